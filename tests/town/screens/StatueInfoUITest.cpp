// The statue: icon order, the four states of an icon, the duration raised by effects and the
// use button's gold check.
#include <algorithm>

#include "ScreenTestSupport.h"
#include "protocol/TownCommands.h"
#include "rules/text/TimeUtils.h"
#include "support/TownFakes.h"
#include "tables/groups/StatueTable.h"
#include "town/MyTownUI.h"
#include "town/TownCamera.h"
#include "town/buildings/StatueInfoUI.h"

namespace town::testing {
namespace {

namespace pc = packet_client2continent;
using nDataTables::StatueBuffSkillType;

class StatueInfoUITest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    auto statue = std::make_shared<nDataTables::cStatueTable>();
    for (int type = 1; type <= 4; ++type) {
      nDataTables::cStatueAttribute row;
      row.OrderIDX = 10 - type;  // listed 4, 3, 2, 1 when nothing runs
      row.StatueBuffSkillType = StatueBuffSkillType(type);
      row.StatueBuff1DurationTime = 3600;
      statue->StatueAttribute.push_back(row);
    }
    datatables::Install(statue);
    Text("String_UI_NationalLeaderStatue", 20022, "Lasts {0}");
    services_.transport.serverTick = 1000 * kSec;
  }
  static void SetStatue(int freeUses, std::vector<pc::StatueSkillInfo> skills) {
    auto info = std::make_shared<pc::RspGetStatueInfo_data>();
    info->RemainFreeCount = freeUses;
    info->StatueSkillList = std::move(skills);
    core::GameData::MyTownInfo->StatueInfo = info;
  }
  engine::Object* Open() {
    ui_->MakePopup(ui::PopupType::StatueInfo, true);
    Frames(2);
    return ui_->GetPopupObj(ui::PopupType::StatueInfo);
  }
  static std::vector<std::string> Order(engine::Object* p) {
    std::vector<std::string> out;
    for (engine::Object* c : At(p, "Grid")->Children()) out.push_back(c->Name());
    return out;
  }
};

TEST_F(StatueInfoUITest, RunningSkillsComeFirstLaterEndFirstThenByOrderAndEachShowsItsState) {
  // 1 runs 100 s more, 2 runs 500 s more, 3 was used today and has ended, 4 never used.
  SetStatue(0, {{1100 * kSec, 1, 1}, {1500 * kSec, 2, 1}, {900 * kSec, 3, 1}});
  engine::Object* p = Open();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Order(p), (std::vector<std::string>{"2", "1", "4", "3"}));
  EXPECT_TRUE(Shown(p, "Grid/2/IsUse"));
  EXPECT_TRUE(Shown(p, "Grid/2/Time"));
  EXPECT_FALSE(Enabled(p, "Grid/2/UseButton"));
  EXPECT_TRUE(Shown(p, "Grid/3/Disable"));
  EXPECT_FALSE(Enabled(p, "Grid/3/UseButton"));
  // No free use left: the price, and with no gold the buy-gold offer instead of a request.
  EXPECT_TRUE(Shown(p, "Grid/4/GoldCoin"));
  EXPECT_FALSE(Shown(p, "Grid/4/Free"));
  EXPECT_NE(Label(p, "Grid/4/GoldCoin/Label").find("200"), std::string::npos);
  Tap(p, "Grid/4/UseButton");
  EXPECT_TRUE(actions_.requests.empty());
  // The missing skill joined the live list.
  EXPECT_EQ(core::GameData::MyTownInfo->StatueInfo->StatueSkillList->size(), 4u);

  // When skill 1 ends the list is rebuilt: it is now used today and goes last.
  services_.transport.serverTick = 1101 * kSec;
  Frames(1);
  auto* icon = Get<StatueBuffIcon>(p, "Grid/1");
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->bActive);
  p->GetComponent<StatueObserver>()->OnFinishStatueBuff();
  Frames(1);
  EXPECT_EQ(Order(p), (std::vector<std::string>{"2", "4", "3", "1"}));
}

TEST_F(StatueInfoUITest, FreeUseIsSentAtOnceAndDurationFollowsItsEffect) {
  SetStatue(1, {});
  Bonus(nDataTables::EffectGroupType::EG_StatueBuffDurationTime, 50);
  engine::Object* p = Open();
  EXPECT_TRUE(Shown(p, "Grid/4/Free"));
  EXPECT_EQ(Get<StatueBuffIcon>(p, "Grid/4")->buffDurationSec, 5400);
  const std::string explain = Label(p, "Grid/4/Explain");
  EXPECT_EQ(explain.rfind("Lasts " + rules::GameUtils::GetTimeTextUseSec(int32_t{5400}), 0), 0u)
      << explain;
  Tap(p, "Grid/4/UseButton");
  ASSERT_EQ(actions_.requests.size(), 1u);
  EXPECT_EQ(actions_.requests[0], std::make_pair(std::string("ReqUseStatueSkill"), 4));
}

// A running skill's icon asks nothing even with a free use left (its button is disabled, but
// the guard holds when reached some other way).
TEST_F(StatueInfoUITest, ARunningSkillIsNeverUsedAgain) {
  SetStatue(1, {{1100 * kSec, 1, 1}});
  engine::Object* p = Open();
  auto* icon = Get<StatueBuffIcon>(p, "Grid/1");
  ASSERT_NE(icon, nullptr);
  ASSERT_TRUE(icon->bActive);
  icon->SelectUseBtn();
  EXPECT_TRUE(actions_.requests.empty());
  Get<StatueBuffIcon>(p, "Grid/2")->SelectUseBtn();
  EXPECT_EQ(actions_.requests.size(), 1u);
}

TEST_F(StatueInfoUITest, OpeningPlaysTheStatuesTutorial) {
  test::ScopedHubTown hub;
  SetStatue(1, {});
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(std::count(hub.fake.events.begin(), hub.fake.events.end(), "tuto:CTGT_UILordStatue"),
            1);
}

TEST_F(StatueInfoUITest, OpeningZoomsToTheStatuesCloseMarkerAndClosingGoesBack) {
  SetStatue(1, {});
  Buildings().push_back(Building(18, nDataTables::BuildingType::BT_Statue, 1));
  MyTownUI* town = OpenTown();
  ASSERT_NE(town, nullptr);
  UIDraggableTownCamera* cam = town->TownCamera();
  engine::Object* point = town->FindBuildPoint(18);
  ASSERT_TRUE(cam && point);
  // The template's own markers for the point.
  auto* marks = point->GetComponent<BuildingCamPos>();
  ASSERT_TRUE(marks && marks->BigPos);
  const engine::Vec3 target = marks->BigPos->LocalPosition();
  const engine::Vec3 before = cam->GetObject().LocalPosition();
  const float zoom = cam->ZoomSize();
  ASSERT_NE(zoom, target.z);

  ASSERT_NE(Open(), nullptr);
  Frames(40);
  EXPECT_NEAR(cam->ZoomSize(), target.z, 0.01f) << "the marker's zoom, not the saved one";
  EXPECT_NEAR(cam->GetObject().LocalPosition().x, target.x, 1.0f);
  EXPECT_NEAR(cam->GetObject().LocalPosition().y, target.y, 1.0f);

  ui_->ClosePopup(ui::PopupType::StatueInfo);
  Frames(40);
  EXPECT_NEAR(cam->ZoomSize(), zoom, 0.01f);
  EXPECT_NEAR(cam->GetObject().LocalPosition().x, before.x, 1.0f);
}

}  // namespace
}  // namespace town::testing
