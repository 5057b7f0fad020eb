// The great-man skill card and the change carousel on the shipped sheets: a skill of a group the
// card has no rows for shows none and no lock, and a centring that lands on nothing goes back to
// the first great man.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/greatmen/GreatManChange.h"
#include "content/greatmen/GreatManSkillInfo.h"
#include "content/greatmen/GreatmenPopups.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "protocol/SocialRecords.h"
#include "routine/HubCore.h"
#include "support/LogCapture.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "tables/groups/GreatmanTable.h"
#include "ui/UITestSupport.h"

namespace {

namespace pc = packet_client2continent;
using nDataTables::GreatManType;
using SkillGroup = nDataTables::GreatmanSkillTypeGroup;

class GreatManPopupsTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    routine::HubCore::InstallServices();
    content::RegisterGreatmenPopups();
    std::vector<pc::GreatmanInfo> men;
    for (GreatManType t : {GreatManType::GMT_Greatman01, GreatManType::GMT_Greatman02}) {
      pc::GreatmanInfo g;
      g.GreatmanType = static_cast<uint16_t>(t);
      g.Level = 1;
      men.push_back(g);
    }
    core::GameData::GreatmanInfo->greatmanInfoList = men;
  }
  void TearDown() override {
    engine_.reset();
    routine::HubCore::UninstallServices();
    shipped_.reset();
    UITest::TearDown();
  }
  static bool Shown(engine::Object& popup, const std::string& path) {
    engine::Object* o = popup.Find(path);
    return o && o->ActiveInHierarchy();
  }

  test::ScopedRoutineServices svc_;
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
};

TEST_F(GreatManPopupsTest, ASkillOfAnotherGroupShowsNoRowsAndNoLock) {
  const auto& passive = datatables::GreatmanTable()->GreatmanSkill_Passive;
  ASSERT_FALSE(passive.empty());
  const auto* row = &passive.front();
  for (const auto& r : passive)
    if (r.ActivSkillGreatmanLv > row->ActivSkillGreatmanLv) row = &r;
  ASSERT_GT(row->ActivSkillGreatmanLv, 0);
  auto* p = ui_->MakePopup<content::GreatManSkillInfoPopup>(ui::PopupType::GreatManSkillInfo);
  ASSERT_NE(p, nullptr);
  Frames(1);
  engine::Object& o = p->GetObject();
  // As a passive skill below its level: its effect row and the lock.
  p->SetData(row->GreatmanSkillType, SkillGroup::GSTG_Passive, 0);
  EXPECT_TRUE(Shown(o, "Grid/1"));
  EXPECT_TRUE(Shown(o, "Locked"));
  // The same skill under a group without rows: none shown, unlocked at level 0.
  for (SkillGroup g : {SkillGroup::GSTG_None, static_cast<SkillGroup>(9)}) {
    p->SetData(row->GreatmanSkillType, g, 0);
    EXPECT_FALSE(Shown(o, "Grid/1")) << static_cast<int>(g);
    EXPECT_FALSE(Shown(o, "Locked")) << static_cast<int>(g);
  }
}

TEST_F(GreatManPopupsTest, ACentringOnNothingGoesBackToTheFirstGreatMan) {
  auto* p = ui_->MakePopup<content::GreatManChangePopup>(ui::PopupType::GreatManChange);
  ASSERT_NE(p, nullptr);
  Frames(2);
  ASSERT_GE(p->greatManChangeList.size(), 2u);
  const auto first = content::GreatManChangePopup::ChangeOrder().front();
  const auto second = content::GreatManChangePopup::ChangeOrder()[1];
  p->OnCenter(&p->greatManChangeList[1]->GetObject());
  EXPECT_EQ(p->GetCurGreatmanType(), second);
  test::LogCapture logs;
  p->OnCenter(nullptr);
  Frames(2);
  EXPECT_EQ(p->GetCurGreatmanType(), first);
  EXPECT_TRUE(logs.Contains("nothing centred")) << logs.All();
}

}  // namespace
