#include <cmath>
#include <set>
#include <string>

#include "protocol/TroopCommands.h"
#include "tables/groups/ActionButtonTable.h"
#include "town/ActionButtons.h"
#include "town/TownViewTestSupport.h"
#include "ui/UseGoldCoinUI.h"
#include "widgets/ScreenDump.h"

namespace town::testing {
namespace {

using nDataTables::ActionButtonType;
using nDataTables::BuildingState;

class ActionRingTest : public TownViewTest {
 protected:
  engine::Object* Ring(MyTownUI* town) { return town->curBuildingBtns.Get(); }
  void Tap(engine::Object* o) {
    ASSERT_NE(o, nullptr);
    widgets::ScreenDriver(*engine_).Tap(widgets::WidgetPath(*o));
    Frames(1);
  }
};

TEST_F(ActionRingTest, TapOnTheCastleOpensItsRingAndUpgradeOpensTheUpgradeScreen) {
  MyTownUI* town = OpenTown();
  Tap(town->FindBuildPoint(1));
  engine::Object* ring = Ring(town);
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(town->curBuildPointIdx, 1);
  EXPECT_EQ(town->curBuildingObjData.Type, static_cast<uint16_t>(BuildingType::BT_Castle));
  // Detail (3) then upgrade (4), by their order column, left to right.
  ASSERT_NE(ring->Find("3"), nullptr);
  ASSERT_NE(ring->Find("4"), nullptr);
  EXPECT_LT(ring->Find("3")->LocalPosition().x, ring->Find("4")->LocalPosition().x);
  Tap(ring->Find("4"));
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::BuildingUpgrade));
  EXPECT_EQ(Ring(town), nullptr);  // a bound button closes the ring
  // The upgrade screen takes the taps over the town until it closes.
  widgets::ScreenDriver screen(*engine_);
  EXPECT_FALSE(screen.Tap(widgets::WidgetPath(*town->FindBuildPoint(2))));
  EXPECT_NE(screen.LastError().find("covered by the BuildingUpgrade popup"), std::string::npos)
      << screen.LastError();
  ui_->CloseAllPopup();
  Frames(1);
  // Tapping another point closes an open ring first.
  Tap(town->FindBuildPoint(2));
  engine::Object* gateRing = Ring(town);
  Tap(town->FindBuildPoint(3));
  EXPECT_NE(Ring(town), gateRing);
  EXPECT_EQ(town->curBuildPointIdx, 3);
}

TEST_F(ActionRingTest, TheRingFollowsTheBuildingsStateAndLevel) {
  Buildings()[0].State = static_cast<uint16_t>(BuildingState::BuildingState_Upgrading);
  MyTownUI* town = OpenTown();
  town->SelectBuildPoint(1);
  auto* chain = Ring(town)->GetComponent<BuildingBtnChainUI>();
  ASSERT_EQ(chain->BuildingBtnList.size(), 2u);
  EXPECT_EQ(chain->BuildingBtnList[0]->Name(), "11");
  EXPECT_EQ(chain->BuildingBtnList[1]->Name(), "5");
  // At its top level the upgrade button is left out.
  for (auto& row : BuildingSheets().Building_Attribute) {
    if (row.BuildingType == BuildingType::BT_Gate) row.BuildingLimitMaxLevel = 2;
  }
  town->SelectBuildPoint(2);
  chain = Ring(town)->GetComponent<BuildingBtnChainUI>();
  ASSERT_EQ(chain->BuildingBtnList.size(), 2u);
  EXPECT_EQ(chain->BuildingBtnList[0]->Name(), "3");
  EXPECT_EQ(chain->BuildingBtnList[1]->Name(), "21");  // the durability stays
}

TEST_F(ActionRingTest, ButtonsSitOnTheArcBelowTheBuilding) {
  MyTownUI* town = OpenTown();
  town->SelectBuildPoint(1);
  auto* chain = Ring(town)->GetComponent<BuildingBtnChainUI>();
  const float d = chain->distance, y = chain->modifyY, deg = chain->degree;
  auto at = [&](float angle) {
    const float a = angle * 0.017453292f;
    return engine::Vec3{d * std::cos(a), d * std::sin(a) + y, 0};
  };
  struct Case {
    int count;
    std::vector<float> angles;
  };
  for (const Case& c : {Case{1, {270}}, Case{2, {270 - deg / 2, 270 + deg / 2}},
                        Case{3, {270 - deg, 270, 270 + deg}}}) {
    chain->BuildingBtnList.clear();
    for (int i = 0; i < c.count; ++i)
      chain->BuildingBtnList.push_back(Ring(town)->CreateChild("b"));
    chain->ResetPosition();
    for (int i = 0; i < c.count; ++i) {
      const engine::Vec3 p = chain->BuildingBtnList[i]->LocalPosition();
      EXPECT_NEAR(p.x, at(c.angles[i]).x, 1e-3) << c.count << ":" << i;
      EXPECT_NEAR(p.y, at(c.angles[i]).y, 1e-3) << c.count << ":" << i;
    }
  }
}

TEST_F(ActionRingTest, FinishedWorkIsCollectedInsteadOfOpeningTheRing) {
  struct Case {
    BuildingState state;
    const char* request;
  };
  MyTownUI* town = OpenTown();
  for (const Case c :
       {Case{BuildingState::BuildingState_TrainingDone, "ReqCollectTrainedUnit"},
        Case{BuildingState::BuildingState_ResourceGatheringAble, "ReqCollectResource"},
        Case{BuildingState::BuildingState_ProduceResourcehalf, "ReqCollectResource"},
        Case{BuildingState::BuildingState_CraftingDone, "ReqCollectDefenseWeapon"},
        Case{BuildingState::BuildingState_ResearchDone, "ReqCollectTownTech"},
        Case{BuildingState::BuildingState_TreatmentInjuredDone, "ReqCollectTreatedTroop"}}) {
    actions_.requests.clear();
    Buildings()[3].State = static_cast<uint16_t>(c.state);
    town->SelectBuildPoint(4);
    ASSERT_EQ(actions_.requests.size(), 1u) << c.request;
    EXPECT_EQ(actions_.requests[0].first, c.request);
    EXPECT_EQ(actions_.requests[0].second, 4);
    EXPECT_EQ(Ring(town), nullptr);
  }
  // A building being activated takes the tap and does nothing.
  actions_.requests.clear();
  Buildings()[3].State = static_cast<uint16_t>(BuildingState::BuildingState_BuildingActivating);
  town->SelectBuildPoint(4);
  EXPECT_TRUE(actions_.requests.empty());
  EXPECT_EQ(Ring(town), nullptr);
}

TEST_F(ActionRingTest, PointsWithoutABuildingShowTheBuildMenuOrALocalizedNotice) {
  MyTownUI* town = OpenTown();
  // Point 13 (BG_OutField) takes the farm and the lumber camp: the build menu.
  town->SelectBuildPoint(13);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::BuildingBuild));
  ui_->CloseAllPopup();
  Frames(1);
  // A group no building may join is a table error: a localized OK text, never a fixed one.
  for (auto& row : BuildingSheets().BuildingPoint_Attribute) {
    if (row.Buildpoint_IDX == 13)
      row.BuildingGroup = nDataTables::BuildingGroupType::BG_Marketplace;
  }
  test::LogCapture logs;
  town->SelectBuildPoint(13);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::OK));
  EXPECT_NE(Dump().find("String_UI_BuildingBuild"), std::string::npos);
  EXPECT_TRUE(logs.Contains("allows no building type"));
  // The locked point 14 with two types in its group: no notice.
  town->SelectBuildPoint(14);
  EXPECT_TRUE(actions_.toasts.empty());
}

TEST_F(ActionRingTest, EveryBoundButtonRunsItsHandlerThroughTheTable) {
  MyTownUI* town = OpenTown();
  town->curBuildingObjData = Buildings()[0];
  // Work on the castle's point, so the gold-coin handlers find it.
  auto hammers = std::make_shared<packet_client2continent::RspMyHammerInfo_data>();
  hammers->Hammers = std::vector<packet_client2continent::HammerObj>(1);
  (*hammers->Hammers)[0].BuildingPos = 1;
  core::GameData::MyTownInfo->MyHammerInfo_data = hammers;
  auto training = std::make_shared<packet_client2continent::RspMyTownTrainingInfoList_data>();
  training->InfoList = std::vector<packet_client2continent::TownTrainingInfo>(1);
  (*training->InfoList)[0].BuildingPos = 1;
  core::GameData::MyTownInfo->MyTownTrainingInfoList_data = training;
  Buildings().push_back(Building(7, BuildingType::BT_Hospital, 1));
  Buildings().push_back(Building(8, BuildingType::BT_University, 1));

  int bound = 0;
  std::set<std::string> handlers;
  for (const ActionButtonRow& row : ActionButtonRows()) {
    if (!row.Bound()) {
      EXPECT_EQ(row.handler, nullptr);
      continue;
    }
    ++bound;
    handlers.insert(row.handler);
    actions_.requests.clear();
    actions_.toasts.clear();
    ui_->CloseAllPopup();
    Frames(1);
    RunActionButton(*town, row.type);
    const std::string name = base::EnumName(row.type);
    switch (row.kind) {
      case ActionKind::Popup:
      case ActionKind::PopupHiding:
        EXPECT_TRUE(ui_->IsOpenPopup(row.popup)) << name;
        break;
      case ActionKind::Request:
        ASSERT_EQ(actions_.requests.size(), 1u) << name;
        EXPECT_EQ(actions_.requests[0].first, row.request) << name;
        EXPECT_EQ(actions_.requests[0].second, 1) << name;
        break;
      case ActionKind::PopupAfterBuildingCheck:
        // Opens for an idle building, else tells why in a toast.
        EXPECT_TRUE(ui_->IsOpenPopup(row.popup) || actions_.toasts.size() == 1) << name;
        break;
      case ActionKind::Custom:
        if (row.type == ActionButtonType::ABT_Gather) {
          // The castle produces nothing to collect: the tap does nothing visible.
          EXPECT_FALSE(ui_->IsOpenPopup()) << name;
          EXPECT_TRUE(actions_.requests.empty()) << name;
          break;
        }
        EXPECT_TRUE(ui_->IsOpenPopup() || !actions_.requests.empty()) << name;
        break;
      default:
        EXPECT_FALSE(ui_->IsOpenPopup()) << name;
        EXPECT_TRUE(actions_.requests.empty()) << name;
    }
  }
  EXPECT_EQ(bound, 70);
  EXPECT_EQ(handlers.size(), 64u);  // the train and boost handlers serve four buttons each
}

TEST_F(ActionRingTest, BuildingCheckTellsWhyAScreenCannotOpen) {
  MyTownUI* town = OpenTown();
  town->MakePopupAfterBuildingCheck(ui::PopupType::Hospital, BuildingType::BT_Hospital);
  ASSERT_EQ(actions_.toasts.size(), 1u);
  EXPECT_NE(actions_.toasts[0].find("10009"), std::string::npos);
  Buildings()[2].State = static_cast<uint16_t>(BuildingState::BuildingState_Upgrading);
  town->MakePopupAfterBuildingCheck(ui::PopupType::Academy, BuildingType::BT_Academy);
  ASSERT_EQ(actions_.toasts.size(), 2u);
  EXPECT_NE(actions_.toasts[1].find("10008"), std::string::npos);
  Buildings()[2].State = 0;
  town->MakePopupAfterBuildingCheck(ui::PopupType::Academy, BuildingType::BT_Academy);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::Academy));
}

}  // namespace
}  // namespace town::testing

namespace town::testing {
namespace {

TEST_F(ActionRingTest, GoldCoinSpeedUpIsPricedWhenItOpensAndSendsTheHammersSlot) {
  MyTownUI* town = OpenTown();
  auto& rules = ui::UseGoldCoinUI::rules();
  const auto savedTick = rules.serverTick;
  rules.serverTick = [] { return int64_t{1'000'000'000'000}; };
  rules.exchangeNanoSecToGoldCoin = [](int64_t ns) { return ns / 60'000'000'000LL; };
  auto hammers = std::make_shared<packet_client2continent::RspMyHammerInfo_data>();
  hammers->Hammers = std::vector<packet_client2continent::HammerObj>(1);
  auto& h = (*hammers->Hammers)[0];
  h.BuildingPos = 1;
  h.Slot = 2;
  h.EndTick = 1'000'000'000'000 + 900'000'000'000LL;  // 900 s left, 600 s beyond the free window
  core::GameData::MyTownInfo->MyHammerInfo_data = hammers;
  core::GameData::MyTownInfo->MyBuildingInfo_data->Buildings->at(0).State =
      static_cast<uint16_t>(nDataTables::BuildingState::BuildingState_Upgrading);
  town->curBuildingObjData = Buildings()[0];
  RunActionButton(*town, ActionButtonType::ABT_GoldCoinBuildAcc);
  auto* gold = ui_->GetPopupObj<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin);
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->needGoldCoin, 10);  // the 600 s beyond the free window
  // Without a hammer at the point (the work ended meanwhile) nothing opens.
  ui_->CloseAllPopup();
  Frames(1);
  town->curBuildingObjData.Pos = 3;
  RunActionButton(*town, ActionButtonType::ABT_GoldCoinBuildAcc);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::UseGoldCoin));
  rules.serverTick = savedTick;
  rules.exchangeNanoSecToGoldCoin = nullptr;
}

}  // namespace
}  // namespace town::testing
