#include <cmath>
#include <set>
#include <string>

#include "base/Format.h"
#include "core/QuestEventHolders.h"
#include "core/services/Tutorial.h"
#include "protocol/EventCommands.h"
#include "protocol/LoginServerRecords.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/TroopCommands.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/ActionButtonTable.h"
#include "tables/groups/QuestTable.h"
#include "text/QorLocal.h"
#include "town/ActionButtons.h"
#include "town/TownCamera.h"
#include "town/TownViewTestSupport.h"
#include "town/buildings/WorkingListPopup.h"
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
  // The upgrade keeps the zoom it was opened at, for the camera to come back to (the screen's
  // own move then sets the place).
  town->TownCamera()->ZoomSize(123);
  Tap(ring->Find("4"));
  EXPECT_FLOAT_EQ(town->TownCamera()->OriginZoom, 123);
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
  // The two speed-ups, then the details, where the upgrade can be cancelled.
  ASSERT_EQ(chain->BuildingBtnList.size(), 3u);
  EXPECT_EQ(chain->BuildingBtnList[0]->Name(), "11");
  EXPECT_EQ(chain->BuildingBtnList[1]->Name(), "5");
  EXPECT_EQ(chain->BuildingBtnList[2]->Name(), "3");
  // At its top level the upgrade button is left out.
  for (auto& row : BuildingSheets().Building_Attribute) {
    if (row.BuildingType == BuildingType::BT_Gate) row.BuildingLimitMaxLevel = 2;
  }
  town->SelectBuildPoint(2);
  chain = Ring(town)->GetComponent<BuildingBtnChainUI>();
  ASSERT_EQ(chain->BuildingBtnList.size(), 4u);
  EXPECT_EQ(chain->BuildingBtnList[0]->Name(), "3");
  EXPECT_EQ(chain->BuildingBtnList[1]->Name(), "21");  // the durability stays
  EXPECT_EQ(chain->BuildingBtnList[2]->Name(), "72");  // insignia and emblems
  EXPECT_EQ(chain->BuildingBtnList[3]->Name(), "73");
}

// A button with a preceding building shows only once that building reaches the level.
TEST_F(ActionRingTest, AButtonWaitsForItsPrecedingBuildingsLevel) {
  BuildingObj& castle = Buildings()[0];
  for (auto& row : datatables::ActionButtonTable()->ActionButton_Display) {
    if (row.ActionButtonType != ActionButtonType::ABT_Emblem) continue;
    row.PrecedeBuildingType = BuildingType::BT_Castle;
    row.PrecedeBuildingLevel = castle.Level + 1;
  }
  MyTownUI* town = OpenTown();
  town->SelectBuildPoint(2);
  EXPECT_EQ(Ring(town)->Find("73"), nullptr);  // the castle one level short
  EXPECT_NE(Ring(town)->Find("72"), nullptr);  // a button without a precondition stays
  castle.Level += 1;
  town->SelectBuildPoint(2);
  EXPECT_NE(Ring(town)->Find("73"), nullptr);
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
  // A point without its row, or a number with no point, opens nothing and tells nothing.
  for (int missing : {0, 999}) {
    town->SelectBuildPoint(missing);
    EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::OK)) << missing;
    EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::BuildingBuild)) << missing;
    EXPECT_TRUE(actions_.toasts.empty()) << missing;
  }
  // A point the castle is still too low to build on is a table error too: its own localized text.
  {
    int saved = 0;
    for (auto& row : BuildingSheets().BuildingPoint_Attribute) {
      if (row.Buildpoint_IDX != 13) continue;
      saved = row.InactiveBuildingActiveLevel;
      row.InactiveBuildingActiveLevel = 99;
    }
    test::LogCapture notYet;
    town->SelectBuildPoint(13);
    EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::OK));
    EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::BuildingBuild));
    EXPECT_NE(Dump().find("10002"), std::string::npos) << Dump();
    EXPECT_TRUE(notYet.Contains("build point 13 is not buildable yet"));
    for (auto& row : BuildingSheets().BuildingPoint_Attribute) {
      if (row.Buildpoint_IDX == 13) row.InactiveBuildingActiveLevel = saved;
    }
    ui_->CloseAllPopup();
    Frames(1);
  }
  // A group no building may join is a table error: a localized OK text, never a fixed one.
  for (auto& row : BuildingSheets().BuildingPoint_Attribute) {
    if (row.Buildpoint_IDX == 13) row.BuildingGroup = nDataTables::BuildingGroupType::BG_Docks;
  }
  test::LogCapture logs;
  town->SelectBuildPoint(13);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::OK));
  EXPECT_NE(Dump().find("String_UI_BuildingBuild"), std::string::npos);
  EXPECT_TRUE(logs.Contains("allows no building type"));
  ui_->CloseAllPopup();
  Frames(1);
  // A point in no group at all tells the player only when its row asks for the notice.
  for (auto [notice, toasts] : {std::pair{1, 1u}, {0, 0u}}) {
    for (auto& row : BuildingSheets().BuildingPoint_Attribute) {
      if (row.Buildpoint_IDX != 13) continue;
      row.BuildingGroup = nDataTables::BuildingGroupType::BG_None;
      row.UseBuildNotiPopup = notice;
    }
    actions_.toasts.clear();
    town->SelectBuildPoint(13);
    ASSERT_EQ(actions_.toasts.size(), toasts) << notice;
    if (toasts) {
      EXPECT_NE(actions_.toasts[0].find("56"), std::string::npos) << actions_.toasts[0];
    }
    EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::BuildingBuild));
  }
  EXPECT_TRUE(logs.Contains("build point without a group: 13"));
  actions_.toasts.clear();
  // A locked point names its building and opening level; point 14, for two kinds, stays silent.
  town->SelectBuildPoint(14);
  EXPECT_TRUE(actions_.toasts.empty());
  Buildings()[0].Level = 1;  // the archery barrack's point 5 opens at castle level 2
  town->SelectBuildPoint(5);
  ASSERT_EQ(actions_.toasts.size(), 1u);
  EXPECT_NE(actions_.toasts[0].find("20005"), std::string::npos) << actions_.toasts[0];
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

TEST_F(ActionRingTest, ItemSpeedUpsOpenTheItemPopupForTheRingsBuildingAndWork) {
  MyTownUI* town = OpenTown();
  const WorkingListHooks saved = GetWorkingListHooks();
  std::vector<std::pair<BoostItemKind, int32_t>> filled;
  GetWorkingListHooks().setBoostItem = [&filled](engine::Object&, BoostItemKind kind,
                                                 const packet_client2continent::BuildingObj* b) {
    filled.emplace_back(kind, b ? b->Pos : -1);
  };
  town->curBuildingObjData = Buildings()[3];  // the footman barrack at 4
  const std::pair<ActionButtonType, BoostItemKind> rows[] = {
      {ActionButtonType::ABT_BuildAcc, BoostItemKind::BuildingUpgrade},
      {ActionButtonType::ABT_DemolishAcc, BoostItemKind::BuildingDemolish},
      {ActionButtonType::ABT_TrainAcc, BoostItemKind::UnitTraining},
      {ActionButtonType::ABT_TechAcc, BoostItemKind::TownTechResearch},
      {ActionButtonType::ABT_CureAcc, BoostItemKind::UnitTreatment},
      {ActionButtonType::ABT_CraftAcc, BoostItemKind::DefenseWeaponCraft}};
  for (const auto& [button, kind] : rows) {
    filled.clear();
    RunActionButton(*town, button);
    EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::UseBoostItem));
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0].first, kind);
    EXPECT_EQ(filled[0].second, 4);
    ui_->CloseAllPopup();
    Frames(1);
  }
  GetWorkingListHooks() = saved;
}

}  // namespace
}  // namespace town::testing

namespace town::testing {
namespace {

namespace pc = packet_client2continent;

// Rows of the castle's idle ring for one test, after the shipped details and upgrade.
void AddCastleButtons(std::initializer_list<ActionButtonType> types) {
  auto table = datatables::ActionButtonTable();
  // A button the shipped ring already gives the castle is laid out once, in the order asked.
  std::erase_if(table->ActionButton_BuildingState, [&](const auto& row) {
    return row.BuildingName == BuildingType::BT_Castle &&
           std::find(types.begin(), types.end(), row.ActionButtonName) != types.end();
  });
  int order = 10;
  for (ActionButtonType t : types) {
    table->ActionButton_BuildingState.push_back(
        {BuildingType::BT_Castle, BuildingState::BuildingState_None, t, order++});
    table->ActionButton_Display.push_back({t, "Btn", 1, BuildingType::BT_None, 0});
  }
}

std::vector<std::string> Names(const BuildingBtnChainUI& chain) {
  std::vector<std::string> out;
  for (engine::Object* b : chain.BuildingBtnList) out.push_back(b->Name());
  return out;
}

TEST_F(ActionRingTest, ButtonsWithNothingBehindThemAreLeftOutAndTheRestCloseUp) {
  using AQ = nDataTables::AchievementQuestType;
  AddCastleButtons({ActionButtonType::ABT_MonthlyAttendance, ActionButtonType::ABT_SlotMachine,
                    ActionButtonType::ABT_LevelUpReward, ActionButtonType::ABT_CardGame});
  auto quests = datatables::QuestTable();
  quests->Achievement_UI_Display = {
      {nDataTables::AchievementUIType::AUIT_CastleLevelUpReward_UI, static_cast<AQ>(1)}};
  quests->Quest_Achievement.push_back({.AchievementQuestType = static_cast<AQ>(1),
                                       .AchievementSequence = 1,
                                       .AchievementPurposeCount = 3});
  auto& held = core::GameData::QuestInfo;
  held->AchievementList_data = std::make_shared<pc::RspGetAchievementList_data>();
  pc::Achievement a;
  a.AchievementType = 1;
  a.LastRewardAchievementIdx = 1;  // every castle reward taken
  held->AchievementList_data->AchievementList = std::vector<pc::Achievement>{a};
  // Monthly attendance without day rewards, mini-games hidden by the login server.
  auto& town = *core::GameData::MyTownInfo;
  town.MonthlyRewardInfo = std::make_shared<pc::RspGetLordMonthlyRewardInfo_data>();
  town.MonthlyRewardInfo->Schedule = std::make_shared<pc::MonthlyRewardInfo>();
  core::GameData::rspLoginByExtAuthkey =
      std::make_shared<packet_client2login::RspLoginByExtAuthkey>();

  MyTownUI* view = OpenTown();
  view->SelectBuildPoint(1);
  auto* chain = Ring(view)->GetComponent<BuildingBtnChainUI>();
  EXPECT_EQ(Names(*chain), (std::vector<std::string>{"3", "4", "17", "72", "73"}));
  EXPECT_EQ(Ring(view)->Find("59"), nullptr);  // the dropped button is gone, not hidden
  // Laid out as five buttons, closed up: the outer two mirror each other.
  EXPECT_NEAR(chain->BuildingBtnList[0]->LocalPosition().x,
              -chain->BuildingBtnList[4]->LocalPosition().x, 1e-3);

  town.MonthlyRewardInfo->Schedule->DayRewards = std::vector<pc::MonthlyRewardDayInfo>(1);
  core::GameData::rspLoginByExtAuthkey->IsShowMiniGame = true;
  (*held->AchievementList_data->AchievementList)[0].LastRewardAchievementIdx = 0;
  view->SelectBuildPoint(1);
  chain = Ring(view)->GetComponent<BuildingBtnChainUI>();
  EXPECT_EQ(Names(*chain),
            (std::vector<std::string>{"3", "4", "17", "72", "73", "55", "65", "59", "77"}));
  core::GameData::rspLoginByExtAuthkey.reset();
}

TEST_F(ActionRingTest, TheQuestHighlightShowsOnTheNamedButtonOnce) {
  core::GameData::QuestNaviEffect[typeid(ActionButtonType)] =
      static_cast<uint16_t>(ActionButtonType::ABT_Upgrade);
  MyTownUI* view = OpenTown();
  view->SelectBuildPoint(1);
  EXPECT_NE(Ring(view)->Find("4/QuestEff"), nullptr);
  EXPECT_EQ(Ring(view)->Find("3/QuestEff"), nullptr);
  view->SelectBuildPoint(1);
  EXPECT_EQ(Ring(view)->Find("4/QuestEff"), nullptr);
}

TEST_F(ActionRingTest, GoldButtonsShowThePriceFromTheirTimersNextTick) {
  Buildings()[3].State = static_cast<uint16_t>(BuildingState::BuildingState_Training);
  MyTownUI* view = OpenTown();
  view->SelectBuildPoint(4);
  Frames(1);  // the ring has started and hears the hub
  auto* chain = Ring(view)->GetComponent<BuildingBtnChainUI>();
  auto label = [&](const char* button) {
    return Ring(view)
        ->Find(std::string(button) + "/Label")
        ->GetComponent<widgets::UILabel>()
        ->Text();
  };
  const std::string finish = text::QorLocal::Get("String_Name_ActionButton", 4);
  EXPECT_EQ(label("6"), "[b]" + finish + "[/b]");
  constexpr int64_t kRemain = 1830LL * 1'000'000'000;
  const std::string price =
      base::Format("[b]{0}\n{1}[/b]", rules::GameUtils::ExchangeNanoSecToGoldCoin(kRemain), finish);
  pc::TownTrainingInfo other;
  other.BuildingPos = 5;
  chain->OnUpdateUnitTrainingTimer(other, kRemain, 0.5f);
  EXPECT_EQ(label("6"), "[b]" + finish + "[/b]");  // another barrack's countdown
  pc::TownTrainingInfo own;
  own.BuildingPos = 4;
  chain->OnUpdateUnitTrainingTimer(own, kRemain, 0.5f);
  EXPECT_EQ(label("6"), price);
  // A barrack that is not training keeps its labels.
  Buildings()[3].State = 0;
  view->SelectBuildPoint(4);
  Frames(1);
  chain = Ring(view)->GetComponent<BuildingBtnChainUI>();
  const std::string before = label("3");
  chain->OnUpdateUnitTrainingTimer(own, kRemain, 0.5f);
  EXPECT_EQ(label("3"), before);
}

}  // namespace
}  // namespace town::testing

namespace town::testing {
namespace {

TEST_F(ActionRingTest, TheCameraGlidesUntilARingAtTheEdgeIsOnScreen) {
  MyTownUI* view = OpenTown();
  engine::Object& camera = view->TownCamera()->GetObject();
  const engine::Vec3 before = camera.Position();
  view->SelectBuildPoint(1);  // the castle's ring fits the screen
  Frames(10);
  EXPECT_NEAR(camera.Position().y, before.y, 1e-4);
  view->SelectBuildPoint(11);  // the farm's buttons hang below the screen's lower edge
  Frames(1);
  const float start = camera.Position().y;
  Frames(20);
  EXPECT_LT(camera.Position().y, start);
}

}  // namespace
}  // namespace town::testing

namespace town::testing {
namespace {

class PlayingTutorial : public core::services::Tutorial {
 public:
  bool playing = true;
  bool IsPlayingTuto() const override { return playing; }
  bool IsPlayingContentsTuto() const override { return false; }
  int PlayingForcedTutorialGroup() const override { return -1; }
  bool CheckSuddenlyTutorial(int) const override { return false; }
};

TEST_F(ActionRingTest, WhileATutorialPlaysTheRingNamesItsButtonsForIt) {
  MyTownUI* view = OpenTown();
  PlayingTutorial tutorial;
  auto* previous = core::services::Set<core::services::Tutorial>(&tutorial);
  view->SelectBuildPoint(1);
  auto* chain = Ring(view)->GetComponent<BuildingBtnChainUI>();
  ASSERT_EQ(chain->tutorialTarget.targetList.size(), 1u);  // the upgrade; details has none
  EXPECT_EQ(chain->tutorialTarget.targetList[0].target.Get(), Ring(view)->Find("4"));
  EXPECT_EQ(chain->tutorialTarget.targetList[0].action,
            nDataTables::TutorialSpecialAtionType::TSAT_Cursor_ActionButton_Upgrade);
  tutorial.playing = false;
  view->SelectBuildPoint(1);
  EXPECT_TRUE(Ring(view)->GetComponent<BuildingBtnChainUI>()->tutorialTarget.targetList.empty());
  core::services::Set<core::services::Tutorial>(previous);
}

}  // namespace
}  // namespace town::testing
