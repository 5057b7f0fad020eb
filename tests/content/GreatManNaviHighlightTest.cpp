// The roster and the dictionary take a quest navigation's great-man hint once: the named man's
// row is lit and no other, and a second opening lights nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/greatmen/GreatManDictionary.h"
#include "content/greatmen/GreatManManage.h"
#include "content/greatmen/GreatmenPopups.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "routine/HubCore.h"
#include "rules/town/TownNoticeRules.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "ui/UITestSupport.h"

namespace {

namespace pc = packet_client2continent;
namespace gm = content;
using nDataTables::GreatManType;

class GreatManNaviHighlightTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    routine::HubCore::InstallServices();
    gm::RegisterGreatmenPopups();
    std::vector<pc::GreatmanInfo> men;
    for (GreatManType t : {GreatManType::GMT_Greatman01, GreatManType::GMT_Greatman02}) {
      pc::GreatmanInfo g;
      g.GreatmanType = static_cast<uint16_t>(t);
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
  // The great men whose rows show the navigation mark.
  template <class Row>
  std::vector<GreatManType> Lit(ui::PopupType type) {
    engine::Object* popup = ui_->MakePopup(type);
    Frames(2);
    std::vector<GreatManType> out;
    engine::Object* grid = popup ? popup->Find("Scroll/Grid") : nullptr;
    if (!grid) return out;
    for (engine::Object* row : grid->Children()) {
      engine::Object* mark = row->Find("QuestNavi");
      auto* r = row->GetComponent<Row>();
      if (r && row->ActiveInHierarchy() && mark && mark->ActiveInHierarchy())
        out.push_back(TypeOf(*r));
    }
    ui_->ClosePopup(type);
    Frames(2);
    return out;
  }
  static GreatManType TypeOf(const gm::GreatManManageList& r) {
    return static_cast<GreatManType>(r.GetGreatmanInfo().GreatmanType);
  }
  static GreatManType TypeOf(const gm::GreatManDictionaryList& r) { return r.greatmanType; }

  test::ScopedRoutineServices svc_;
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
};

TEST_F(GreatManNaviHighlightTest, TheHintLightsTheNamedManOnceInTheRosterAndTheDictionary) {
  const std::vector<GreatManType> named{GreatManType::GMT_Greatman02};
  rules::GameUtils::SetQuestNaviEffectValue(GreatManType::GMT_Greatman02);
  EXPECT_EQ(Lit<gm::GreatManManageList>(ui::PopupType::GreatManManage), named);
  EXPECT_TRUE(Lit<gm::GreatManManageList>(ui::PopupType::GreatManManage).empty());

  rules::GameUtils::SetQuestNaviEffectValue(GreatManType::GMT_Greatman02);
  EXPECT_EQ(Lit<gm::GreatManDictionaryList>(ui::PopupType::GreatManDictionary), named);
  EXPECT_TRUE(Lit<gm::GreatManDictionaryList>(ui::PopupType::GreatManDictionary).empty());
}

}  // namespace
