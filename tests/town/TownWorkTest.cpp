/*
 * Drives the town view through the work that runs in its buildings and checks the parts drawn at a
 * build point and the requests that a tap or a drag sends. Many tests call the view's
 * notifications by hand and write the building's state into the shared town record first, because
 * the view reads it there. Tests on TownWorkHubTest put the real hub behind the view and move the
 * fake server clock, so the countdown itself produces the notifications. Records in GameData have
 * to be in place before the town opens if the opening is to draw them. Times are in nanoseconds.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/ApplicationData.h"
#include "core/MyAllianceInfo.h"
#include "core/SmallHolders.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/HeroCommands.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/HubAccess.h"
#include "routine/town/HubTownTroops.h"
#include "support/RoutineFakes.h"
#include "tables/enums/EffectEnums.h"
#include "tables/groups/UnitTable.h"
#include "tables/groups/WreckBoxTable.h"
#include "town/TownNPC.h"
#include "town/TownPointsTestSupport.h"
#include "town/TownWorkTimers.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace town::testing {
namespace {

namespace pc = packet_client2continent;
using nDataTables::BuildingGroupType;
using nDataTables::BuildingState;

uint16_t St(BuildingState s) { return static_cast<uint16_t>(s); }

// The town view with extra build points, and a look at what a work gauge shows.
class TownWorkTest : public TownPointsTest {
 protected:
  static std::string GaugeText(MyTownUI* town, int pos, std::string_view name = "upgradeGauge") {
    engine::Object* g = town->FindBuildingParts(pos, name);
    engine::Object* t = g ? g->Find("Time") : nullptr;
    auto* l = t ? t->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->Text() : "<none>";
  }
  // Returns -1 when the gauge or its bar is missing. That keeps a missing bar apart from an empty
  // one, which reads 0 and is what the coach test expects.
  static float GaugeBar(MyTownUI* town, int pos, std::string_view name) {
    engine::Object* g = town->FindBuildingParts(pos, name);
    engine::Object* b = g ? g->Find("Bar") : nullptr;
    auto* bar = b ? b->GetComponent<widgets::UIProgressBar>() : nullptr;
    return bar ? bar->Value() : -1.0f;
  }
  // Ticks stay at their defaults: a test that calls the view by hand passes the remaining time
  // itself, while a hub test has to fill BeginTick and EndTick.
  static pc::TownTrainingInfo Training(int pos, nDataTables::UnitType unit) {
    pc::TownTrainingInfo t;
    t.BuildingPos = pos;
    t.Unit = std::make_shared<pc::UnitObj>();
    t.Unit->Type = static_cast<uint16_t>(unit);
    t.Unit->Count = 10;
    return t;
  }

  test::LogCapture logs_;
};

// ---- Which countdowns a starting view restarts ---------------------------------------------

class RecordingTimers : public TownWorkTimers {
 public:
  std::vector<std::string> starts;
  // Installs itself for its own lifetime and then restores the previous timers, so it has to be
  // created before the town opens and to outlive the calls it records.
  RecordingTimers() : previous_(TownWorkTimers::Set(this)) {}
  ~RecordingTimers() override { TownWorkTimers::Set(previous_); }
  void Start(TownTimer timer, int32_t key) override {
    // A negative key means the timer has none and is left out: slot 2 gives "StartHammerTimer 2",
    // the wall burn just "StartWallBurnTimer".
    starts.push_back(std::string(TownTimerName(timer)) +
                     (key >= 0 ? " " + std::to_string(key) : ""));
  }

 private:
  TownWorkTimers* previous_;
};

// Compares the complete list, so a missing, extra or reordered start fails. Keys are hammer slots
// for the hammers and build points for training and production; 11 and 12 are the sample town's
// farm and lumber camp.
TEST_F(TownWorkTest, StartingViewRestartsTheRunningWorkInItsOrder) {
  auto& town = *core::GameData::MyTownInfo;
  town.MyHammerInfo_data = std::make_shared<pc::RspMyHammerInfo_data>();
  auto hammer = [](uint16_t slot, nDataTables::BuildHammerType type,
                   nDataTables::TownBuildHammerWorkState state) {
    pc::HammerObj h;
    h.Slot = slot;
    h.Type = static_cast<uint16_t>(type);
    h.State = static_cast<uint16_t>(state);
    return h;
  };
  using HT = nDataTables::BuildHammerType;
  using HS = nDataTables::TownBuildHammerWorkState;
  // Slot 2 is working and restarts as a hammer. Slot 3 is permanent and idle, so it starts
  // nothing. Slot 4 is idle too but of the period type, whose own countdown starts even while the
  // hammer has no work.
  town.MyHammerInfo_data->Hammers = std::vector<pc::HammerObj>{
      hammer(2, HT::BHT_Permanent, HS::TBHWS_Upgrading),
      hammer(3, HT::BHT_Permanent, HS::TBHWS_Idle), hammer(4, HT::BHT_Period, HS::TBHWS_Idle)};
  town.MyTownTrainingInfoList_data = std::make_shared<pc::RspMyTownTrainingInfoList_data>();
  town.MyTownTrainingInfoList_data->InfoList = std::vector<pc::TownTrainingInfo>{
      Training(4, nDataTables::UnitType::UT_Axeman), Training(5, nDataTables::UnitType::UT_Archer)};
  town.MyTownTreatmentInfo_data = std::make_shared<pc::RspMyTownTreatmentInfo_data>();
  town.MyTownTreatmentInfo_data->Info = std::make_shared<pc::TownTreatmentInfo>();
  town.MyTownTreatmentInfo_data->Info->State =
      static_cast<uint16_t>(nDataTables::TownUnitTreatmentWorkState::TUTWS_Idle);
  town.MyTownTechResearchInfo_data = std::make_shared<pc::RspMyTownTechResearchInfo_data>();
  town.MyTownTechResearchInfo_data->Info = std::make_shared<pc::TownTechResearchInfo>();
  town.MyTownTechResearchInfo_data->Info->State =
      static_cast<uint16_t>(nDataTables::TownTechResearchWorkState::TTRWS_ResearchDone);
  // In place before OpenTown, which makes the starts. OpenTown clears the requests it caused but
  // not this list, so the starts of entering the town stay visible.
  RecordingTimers timers;
  OpenTown();
  const std::vector<std::string> expected = {
      // the redraw of the whole town
      "StartTownCoachTimer", "StartWreckBoxTimer",
      // the work: an idle hammer and an idle treatment start nothing, a done research does
      "StartHammerTimer 2", "StartPeriodHammerTimer 4", "StartUnitTrainingTimer 4",
      "StartUnitTrainingTimer 5", "StartResourceProductionTimer 11",
      "StartResourceProductionTimer 12", "StartResearchTownTechTimer",
      // no university: neither great-man countdown
      "StartCraftDefenseWeaponTimer", "StartStatueBuffTimer", "StartArtifactExploreTimer",
      "StartWallHealTimer", "StartWallBurnTimer", "StartThiefTimer",
      "StartCoroutineGreatmanSkillCoolTime", "StartLordStaminaRegenTimer",
      "StartCoroutineSuggestionAlliance", "StartCoroutineSeasonalEventTimer",
      "StartVIPActiveTimer"};
  EXPECT_EQ(timers.starts, expected);
}

// ---- The hub's countdowns drawn by the view ------------------------------------------------

// The town view hearing the real hub, on a server clock the test steps.
class TownWorkHubTest : public TownWorkTest {
 protected:
  // UpdateTimeStamp is raised to 10 so that the tests can step 10.5 s and meet a countdown's next
  // round once. It is set before the hub services are installed and before a test opens the town.
  void SetUp() override {
    TownWorkTest::SetUp();
    core::ApplicationData::UpdateTimeStamp = 10.0f;
    routine::HubTownTroops::InstallServices();
  }
  // The engine goes first, while the hub services its objects may still call are installed; the
  // base class resets it again without effect. UpdateTimeStamp is static and would carry over to
  // later tests, so it goes back to 1.
  void TearDown() override {
    engine_.reset();
    routine::HubTownTroops::UninstallServices();
    core::ApplicationData::UpdateTimeStamp = 1.0f;
    TownWorkTest::TearDown();
  }
  // Both clocks jump by the whole amount before the first frame, so each of the frames sees the
  // final time. Step(10.5) adds 10,500,000,000 ns and then runs 315 frames, Step(0.5) runs 15.
  void Step(double seconds) {
    net_.tick += static_cast<int64_t>(seconds * 1e9);
    net_.time += static_cast<int64_t>(seconds * 1e9);
    Frames(static_cast<int>(seconds * 30));
  }
};

// Counts the training notifications as a second listener beside the view. It has to be attached
// before the town opens, because the start and the first update come while it opens.
struct TrainingSpy : core::GameNotification {
  int starts = 0, updates = 0, finishes = 0;
  void OnStartUnitTrainingTimer(const pc::TownTrainingInfo&) override { ++starts; }
  void OnUpdateUnitTrainingTimer(const pc::TownTrainingInfo&, int64_t, float) override {
    ++updates;
  }
  void OnFinishUnitTrainingTimer(const pc::TownTrainingInfo&) override { ++finishes; }
};

// Keeps the calls in order with the remaining time in the text, so one comparison covers both the
// order and the clamped value.
struct ResearchSpy : core::GameNotification {
  std::vector<std::string> calls;
  void OnStartResearchTownTechTimer(const pc::BuildingObj&) override { calls.push_back("start"); }
  void OnUpdateResearchTownTechTimer(const pc::BuildingObj&, int64_t remain, float) override {
    calls.push_back("update " + std::to_string(remain));
  }
  void OnFinishResearchTownTechTimer(const pc::BuildingObj&) override { calls.push_back("finish"); }
};

struct GreatmanCoolTimeSpy : core::GameNotification {
  int finishes = 0;
  void OnFinishGreatmanSkillCoolTime(nDataTables::GreatManType,
                                     nDataTables::GreatmanSkillType) override {
    ++finishes;
  }
};

// The town view runs the hub's great-man cool-down countdown: one already over ends at once.
TEST_F(TownWorkHubTest, TheTownViewRunsTheGreatManCoolDowns) {
  pc::GreatmanSkillCoolTimeInfo cool;
  cool.GreatmanType = 3;
  cool.GreatmanSkillSlotType = 1;
  cool.CooldownEndTick = 100 * kSec;  // before the clock
  core::GameData::GreatmanInfo->greatmanSkillCoolTimeInfoList = {cool};
  auto* spy = engine_->CreateObject("spy")->AddComponent<GreatmanCoolTimeSpy>();
  ASSERT_NE(Open(), nullptr);
  Step(0.5);
  EXPECT_EQ(spy->finishes, 1);
  EXPECT_TRUE(core::GameData::GreatmanInfo->greatmanSkillCoolTimeInfoList.empty());
}

// The end lies 100 s before the clock, yet the remaining time reported is 0 and not -100. The
// finish does not come with the opening but in the next round, which Step(10.5) reaches.
TEST_F(TownWorkHubTest, AlreadyExpiredResearchShowsStartOneZeroUpdateThenTheFinish) {
  auto& town = *core::GameData::MyTownInfo;
  town.MyTownTechResearchInfo_data = std::make_shared<pc::RspMyTownTechResearchInfo_data>();
  auto info = std::make_shared<pc::TownTechResearchInfo>();
  info->Tech = std::make_shared<pc::TechnologyInfo>();
  info->Tech->TechnologyType = 7;
  info->State = static_cast<uint16_t>(nDataTables::TownTechResearchWorkState::TTRWS_Researching);
  info->BeginTick = 100 * kSec;
  info->EndTick = 900 * kSec;  // before the clock
  town.MyTownTechResearchInfo_data->Info = info;
  auto* spy = engine_->CreateObject("spy")->AddComponent<ResearchSpy>();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(spy->calls, (std::vector<std::string>{"start", "update 0"}));
  Step(10.5);
  EXPECT_EQ(spy->calls, (std::vector<std::string>{"start", "update 0", "finish"}));
}

// The same sequence seen from the drawn parts: while the finish is pending the barrack shows a
// gauge at 00:00 and no collect icon, afterwards the icon and no gauge.
TEST_F(TownWorkHubTest, AlreadyExpiredTrainingShowsStartOneZeroUpdateThenTheFinish) {
  auto& town = *core::GameData::MyTownInfo;
  town.MyTownTrainingInfoList_data = std::make_shared<pc::RspMyTownTrainingInfoList_data>();
  auto t = Training(4, nDataTables::UnitType::UT_Axeman);
  t.BeginTick = 100 * kSec;
  t.EndTick = 900 * kSec;  // before the clock
  town.MyTownTrainingInfoList_data->InfoList = std::vector<pc::TownTrainingInfo>{t};
  auto* spy = engine_->CreateObject("spy")->AddComponent<TrainingSpy>();
  MyTownUI* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(spy->starts, 1);
  EXPECT_EQ(spy->updates, 1);
  EXPECT_EQ(spy->finishes, 0);
  EXPECT_EQ(GaugeText(view, 4), "00:00");
  EXPECT_EQ(view->FindBuildingParts(4, "collectUnitIcon"), nullptr);
  Step(10.5);
  EXPECT_EQ(spy->updates, 1);
  EXPECT_EQ(spy->finishes, 1);
  EXPECT_EQ(view->FindBuildingParts(4, "upgradeGauge"), nullptr);
  ASSERT_NE(view->FindBuildingParts(4, "collectUnitIcon"), nullptr);
  // The hub marked the barrack done, so the icon's tap asks for the units.
  Tap(view->FindBuildingParts(4, "collectUnitIcon"));
  ASSERT_EQ(actions_.requests.size(), 1u);
  EXPECT_EQ(actions_.requests[0], (std::pair<std::string, int32_t>{"ReqCollectTrainedUnit", 4}));
}

TEST_F(TownWorkHubTest, ARestartedViewDrawsEachRunningGaugeOnce) {
  auto& town = *core::GameData::MyTownInfo;
  town.MyTownTrainingInfoList_data = std::make_shared<pc::RspMyTownTrainingInfoList_data>();
  auto t = Training(4, nDataTables::UnitType::UT_Axeman);
  // The training ends at 1300 s. At 1000 s that leaves 300 s, shown as 05:00; after the step the
  // clock reads 1010.5 s and leaves 289.5 s, shown as 04:49 with the fraction dropped.
  t.BeginTick = 900 * kSec;
  t.EndTick = 1300 * kSec;
  town.MyTownTrainingInfoList_data->InfoList = std::vector<pc::TownTrainingInfo>{t};
  MyTownUI* view = Open();
  EXPECT_EQ(GaugeText(view, 4), "05:00");
  // Starts the running work again while the gauge of the first opening is still there. If the old
  // gauge stayed beside a new one, the count below would be 2.
  view->InitTownUI();  // the town rebuilt, as after a move
  Step(10.5);
  std::vector<std::string> names = PartNames(view, 4);
  EXPECT_EQ(std::count(names.begin(), names.end(), "upgradeGauge"), 1);
  EXPECT_EQ(GaugeText(view, 4), "04:49");
}

// Three kinds of work run at once, and the remaining time is counted from the clock at 1000 s: the
// hammer has 1240 - 1000 = 240 s (04:00), the research 1600 - 1000 = 600 s (10:00) and the
// training 1090 - 1000 = 90 s (01:30).
TEST_F(TownWorkHubTest, TheDumpShowsEachPointsRunningWork) {
  auto& town = *core::GameData::MyTownInfo;
  town.MyHammerInfo_data = std::make_shared<pc::RspMyHammerInfo_data>();
  pc::HammerObj hammer;
  hammer.Type = static_cast<uint16_t>(nDataTables::BuildHammerType::BHT_Permanent);
  hammer.Slot = 2;
  hammer.State = static_cast<uint16_t>(nDataTables::TownBuildHammerWorkState::TBHWS_Upgrading);
  hammer.BuildingPos = 11;
  hammer.BeginTick = 900 * kSec;
  hammer.EndTick = 1240 * kSec;
  town.MyHammerInfo_data->Hammers = std::vector<pc::HammerObj>{hammer};
  town.MyTownTechResearchInfo_data = std::make_shared<pc::RspMyTownTechResearchInfo_data>();
  // The research is given no building here; its gauge appears at point 3, where the academy
  // stands, and is called progressGauge, unlike the upgradeGauge of the other two.
  auto research = std::make_shared<pc::TownTechResearchInfo>();
  research->State =
      static_cast<uint16_t>(nDataTables::TownTechResearchWorkState::TTRWS_Researching);
  research->Tech = std::make_shared<pc::TechnologyInfo>();
  research->BeginTick = 900 * kSec;
  research->EndTick = 1600 * kSec;
  town.MyTownTechResearchInfo_data->Info = research;
  town.MyTownTrainingInfoList_data = std::make_shared<pc::RspMyTownTrainingInfoList_data>();
  auto t = Training(4, nDataTables::UnitType::UT_Axeman);
  t.BeginTick = 990 * kSec;
  t.EndTick = 1090 * kSec;
  town.MyTownTrainingInfoList_data->InfoList = std::vector<pc::TownTrainingInfo>{t};
  Open();
  const std::string dump = Dump();
  for (const char* line :
       {"BuildPoints/11/parts/upgradeGauge/Time UILabel depth=1/9 text=\"04:00\"",
        "BuildPoints/3/parts/progressGauge/Time UILabel depth=1/9 text=\"10:00\"",
        "BuildPoints/4/parts/upgradeGauge/Time UILabel depth=1/9 text=\"01:30\""}) {
    EXPECT_NE(dump.find(line), std::string::npos) << line;
  }
}

// ---- Training, crafting and treatment ------------------------------------------------------

TEST_F(TownWorkTest, TwoBarracksTrainIndependentlyAndTheirCollectIconsAnswerDrags) {
  MyTownUI* town = Open();
  const auto foot = Training(4, nDataTables::UnitType::UT_Axeman);
  const auto arch = Training(5, nDataTables::UnitType::UT_Archer);
  town->OnStartUnitTrainingTimer(foot);
  town->OnStartUnitTrainingTimer(arch);
  // The remaining time decides the text and the last argument the bar. 90 s is 01:30; 3700 s is
  // 3600 + 100, so the hour field appears: 01:01:40.
  town->OnUpdateUnitTrainingTimer(foot, 90 * kSec, 0.5f);
  town->OnUpdateUnitTrainingTimer(arch, 3700 * kSec, 0.1f);
  EXPECT_EQ(GaugeText(town, 4), "01:30");
  EXPECT_EQ(GaugeText(town, 5), "01:01:40");
  // Index 3 is the barrack at point 4. The done state is written before the finish call, in the
  // hub's place, since the icon's tap goes by the building's state.
  Buildings()[3].State = St(BuildingState::BuildingState_TrainingDone);
  town->OnFinishUnitTrainingTimer(foot);
  EXPECT_EQ(town->FindBuildingParts(4, "upgradeGauge"), nullptr);
  EXPECT_EQ(GaugeText(town, 5), "01:01:40");
  // Both a tap and a drag passing over the icon collect through the point's selection.
  engine::Object* collect = town->FindBuildingParts(4, "collectUnitIcon");
  // The drag's request is just recorded and gets no reply, so the icon is still there for the tap
  // and two equal requests follow.
  DragOver(collect);
  Tap(collect);
  ASSERT_EQ(actions_.requests.size(), 2u);
  EXPECT_EQ(actions_.requests[0], (std::pair<std::string, int32_t>{"ReqCollectTrainedUnit", 4}));
  EXPECT_EQ(actions_.requests[1], actions_.requests[0]);
  // The trained soldiers wait beside their collect icon.
  EXPECT_NE(town->FindBuildingParts(4, "trainingUnit"), nullptr);
  // The state goes back to idle before the reply is shown, so the view finds an idle barrack. The
  // reply carries its own unit count, 25 here against the 10 in training.
  Buildings()[3].State = 0;
  pc::RspCollectTrainedUnit_data collected;
  collected.BuildingPos = 4;
  collected.TrainedUnit = std::make_shared<pc::UnitObj>();
  collected.TrainedUnit->Type = static_cast<uint16_t>(nDataTables::UnitType::UT_Axeman);
  collected.TrainedUnit->Count = 25;
  town->OnCollectedUnitTrainining(collected);
  // Only the idle barrack's sleep marker is left.
  EXPECT_EQ(PartNames(town, 4), std::vector<std::string>{"buildingSleep"});
}

TEST_F(TownWorkTest, CraftingDoneForGoldShowsTheCollectIconOnlyWhenWeaponsWait) {
  Buildings().push_back(Building(16, BuildingType::BT_BattleWorkshop, 1));
  MyTownUI* town = Open();
  town->OnNotiBattleWorkShopCraftingStart();
  town->OnNotiBattleWorkShopCrafting(30 * kSec, 0.9f);
  EXPECT_EQ(GaugeText(town, 16), "00:30");
  town->OnNotiBattleWorkShopCraftDone();  // the state was not written: nothing waits
  EXPECT_EQ(town->FindBuildingParts(16, "collectDefenseWeaponIconObj"), nullptr);
  // The same notification now finds the done state, so the icon appears and the gauge goes: the
  // view goes by the building's state, not by the call alone.
  Buildings().back().State = St(BuildingState::BuildingState_CraftingDone);
  town->OnNotiBattleWorkShopCraftDone();
  EXPECT_EQ(town->FindBuildingParts(16, "upgradeGauge"), nullptr);
  DragOver(town->FindBuildingParts(16, "collectDefenseWeaponIconObj"));
  ASSERT_EQ(actions_.requests.size(), 1u);
  EXPECT_EQ(actions_.requests[0].first, "ReqCollectDefenseWeapon");
  town->OnCollectedDefenseWeapon();
  EXPECT_TRUE(PartNames(town, 16).empty());
  town->GoldCoinBoostCraftDefenseWeapone();
  EXPECT_EQ(actions_.requests.back().first, "ReqFinishCraftDefenseWeapon");
}

TEST_F(TownWorkTest, HospitalsShareTheTreatmentAndOneBuiltMeanwhileJoinsIt) {
  AddPoint(20, BuildingGroupType::BG_OutField, BuildingType::BT_Hospital);
  auto& info = core::GameData::MyTownInfo->MyTownTreatmentInfo_data;
  info = std::make_shared<pc::RspMyTownTreatmentInfo_data>();
  info->Info = std::make_shared<pc::TownTreatmentInfo>();
  MyTownUI* town = Open();
  // The building is looked up again at each use and no reference is kept, because AddPoint later
  // appends to the same vector and may move its elements.
  town->GetBuildingObjAtPoint(20)->State = St(BuildingState::BuildingState_TreatmentInjured);
  town->OnStartUnitTreatmentTimer();
  EXPECT_NE(town->FindBuildingParts(20, "upgradeGauge"), nullptr);
  // A second hospital built while the treatment runs: the gauge first, its value next step.
  AddPoint(21, BuildingGroupType::BG_OutField, BuildingType::BT_Hospital);
  // Open has already created the scene objects of the extra points, so a point added afterwards
  // needs its object made and drawn by hand.
  town->GetObject().Find("BuildPoints")->CreateChild("21");
  town->SetBuildingAtPoint(21);
  town->OnUpdateUnitTreatmentTimer(0, 0, 65 * kSec, 0.5f);
  EXPECT_EQ(GaugeText(town, 20), "01:05");
  // The view itself writes the treating state to the new hospital; the test has not set it.
  EXPECT_EQ(town->GetBuildingObjAtPoint(21)->State,
            St(BuildingState::BuildingState_TreatmentInjured));
  ASSERT_NE(town->FindBuildingParts(21, "upgradeGauge"), nullptr);
  town->OnUpdateUnitTreatmentTimer(0, 0, 64 * kSec, 0.5f);
  EXPECT_EQ(GaugeText(town, 21), "01:04");
  // Done: the collect icon is the only part of each hospital, and it answers taps only.
  info->Info->State =
      static_cast<uint16_t>(nDataTables::TownUnitTreatmentWorkState::TUTWS_TreatmentDone);
  for (int pos : {20, 21}) {
    town->GetBuildingObjAtPoint(pos)->State = St(BuildingState::BuildingState_TreatmentInjuredDone);
  }
  town->OnFinishUnitTreatmentTimer();
  EXPECT_EQ(PartNames(town, 20), std::vector<std::string>{"collectUnitIcon"});
  EXPECT_EQ(PartNames(town, 21), std::vector<std::string>{"collectUnitIcon"});
  engine::Object* collect = town->FindBuildingParts(20, "collectUnitIcon");
  DragOver(collect);
  EXPECT_TRUE(actions_.requests.empty());
  Tap(collect);
  ASSERT_EQ(actions_.requests.size(), 1u);
  EXPECT_EQ(actions_.requests[0].first, "ReqCollectTreatedTroop");
}

// The cancel goes out from the hub and its reply returns the hospitals to idle: the open town
// must not keep drawing a treatment that no longer runs.
TEST_F(TownWorkHubTest, CancelledTreatmentTakesTheGaugeOffEveryTreatingHospital) {
  // Point 20 is under treatment and point 21 is being upgraded. The second is there to show that
  // cancelling touches treating hospitals and leaves others alone.
  AddPoint(20, BuildingGroupType::BG_OutField, BuildingType::BT_Hospital, 1,
           St(BuildingState::BuildingState_TreatmentInjured));
  AddPoint(21, BuildingGroupType::BG_OutField, BuildingType::BT_Hospital, 1,
           St(BuildingState::BuildingState_Upgrading));
  auto& info = core::GameData::MyTownInfo->MyTownTreatmentInfo_data;
  info = std::make_shared<pc::RspMyTownTreatmentInfo_data>();
  info->Info = std::make_shared<pc::TownTreatmentInfo>();
  MyTownUI* town = Open();
  town->OnStartUnitTreatmentTimer();
  ASSERT_NE(town->FindBuildingParts(20, "upgradeGauge"), nullptr);
  town->SetBuildingAtPoint(21);
  const auto upgrading = PartNames(town, 21);

  routine::Hub<routine::HubTownTroops>()->ReqCancelTreatment();
  // OpenTown emptied the sent list, so the cancel is entry 0 and Reply(0, ...) answers it.
  ASSERT_EQ(net_.sent.size(), 1u);
  net_.Reply(0, std::make_shared<pc::RspCancelTreatment_data>());
  EXPECT_EQ(town->GetBuildingObjAtPoint(20)->State, St(BuildingState::BuildingState_None));
  EXPECT_EQ(town->FindBuildingParts(20, "upgradeGauge"), nullptr);
  EXPECT_EQ(PartNames(town, 21), upgrading);  // the upgrade keeps its own parts
}

TEST_F(TownWorkTest, WaitingInjuredTroopsMarkTheIdleHospitalUntilTheLastLeaves) {
  AddPoint(20, BuildingGroupType::BG_OutField, BuildingType::BT_Hospital);
  auto& info = core::GameData::MyTownInfo->MyTownTreatmentInfo_data;
  info = std::make_shared<pc::RspMyTownTreatmentInfo_data>();
  info->Info = std::make_shared<pc::TownTreatmentInfo>();
  info->Info->WaitingTroop = std::make_shared<pc::TroopObj>();
  // One default unit is enough: what counts is that the list is not empty.
  info->Info->WaitingTroop->Units = std::vector<pc::UnitObj>{pc::UnitObj{}};
  MyTownUI* town = Open();
  EXPECT_EQ(PartNames(town, 20), std::vector<std::string>{"E_effect_Common_Hospital_00"});
  town->OnUpdateMyWaitTreatmentTroop();  // still waiting: not played twice
  EXPECT_EQ(PartNames(town, 20).size(), 1u);
  // The troop record stays and just its unit list is emptied, so the marker must go by the list
  // and not by the pointer.
  info->Info->WaitingTroop->Units->clear();
  town->OnUpdateMyWaitTreatmentTroop();
  EXPECT_TRUE(PartNames(town, 20).empty());
}

TEST_F(TownWorkTest, GoldFinishOfTrainingAsksForTheRingsBarrackAndClosesPopups) {
  MyTownUI* town = Open();
  // GoldCoinBoostUnitTraining takes no position, so the selected point supplies the 4 in the
  // request.
  town->SelectBuildPoint(4);
  ui_->MakePopup(ui::PopupType::OK);
  town->GoldCoinBoostUnitTraining();
  ASSERT_EQ(actions_.requests.size(), 1u);
  EXPECT_EQ(actions_.requests[0], (std::pair<std::string, int32_t>{"ReqFinishTrainingInPos", 4}));
  EXPECT_FALSE(ui_->IsOpenPopup());
}

// ---- Production, research, exploration, coach, shipwreck, wall fire ------------------------

class TownProductionTest : public TownWorkTest {
 protected:
  // Adds one farm record for point 11, the sample town's farm. The base SetUp has to run first, as
  // it builds the town this record belongs to.
  void SetUp() override {
    TownWorkTest::SetUp();
    auto& t = *core::GameData::MyTownInfo;
    t.MyTownFarmInfoList_data = std::make_shared<pc::RspMyTownFarmInfoList_data>();
    t.MyTownFarmInfoList_data->InfoList = std::vector<pc::TownFarmInfo>{pc::TownFarmInfo{}};
    farm().BuildingPos = 11;
  }
  static pc::TownFarmInfo& farm() {
    return (*core::GameData::MyTownInfo->MyTownFarmInfoList_data->InfoList)[0];
  }
};

TEST_F(TownProductionTest, HarvestIconFollowsTheStoreAndGathersOnTapOrDrag) {
  MyTownUI* town = Open();
  BuildingObj& b = Buildings()[6];  // the farm at 11
  b.State = St(BuildingState::BuildingState_ProduceResource);
  // Producing at a progress of 0.1 makes no icon at all; the two states below do, with the fill
  // equal to the progress passed in.
  town->OnUpdateResourceProductionTimer(b, 0, 0, 0, 0.1f);
  EXPECT_EQ(town->FindBuildingParts(11, "harvestIcon"), nullptr);
  struct Case {
    BuildingState state;
    float progress;
  } cases[] = {{BuildingState::BuildingState_ResourceGatheringAble, 0.2f},
               {BuildingState::BuildingState_ProduceResourcehalf, 0.45f}};
  for (const Case& c : cases) {
    b.State = St(c.state);
    town->OnUpdateResourceProductionTimer(b, 0, 0, 0, c.progress);
    engine::Object* icon = town->FindBuildingParts(11, "harvestIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->ActiveSelf());
    EXPECT_FLOAT_EQ(icon->GetComponent<TownPartIcon>()->progressSprite->FillAmount(), c.progress);
  }
  DragOver(town->FindBuildingParts(11, "harvestIcon"));
  ASSERT_EQ(actions_.requests.size(), 1u);
  EXPECT_EQ(actions_.requests[0], (std::pair<std::string, int32_t>{"ReqCollectResource", 11}));
  // The icon is hidden as soon as the request goes out, without waiting for a reply. It is not
  // removed, so it can still be found.
  EXPECT_FALSE(town->FindBuildingParts(11, "harvestIcon")->ActiveSelf());
  // Producing again: the icon stays hidden.
  b.State = St(BuildingState::BuildingState_ProduceResource);
  town->OnUpdateResourceProductionTimer(b, 0, 0, 0, 0.0f);
  EXPECT_FALSE(town->FindBuildingParts(11, "harvestIcon")->ActiveSelf());
}

TEST_F(TownProductionTest, BoostEffectShowsOnlyWhileTheBoostRuns) {
  MyTownUI* town = Open();
  const auto effect = nDataTables::DisplayEffect::DE_effect_accelate_Farm;
  auto shown = [&] {
    // A missing effect and a hidden one both count as not shown, which is why the first check
    // below looks for the object itself.
    engine::Object* e = town->FindBuildingParts(11, effect);
    return e && e->ActiveSelf();
  };
  town->UpdateProductionAccEff(11);  // no boost ever ran
  EXPECT_EQ(town->FindBuildingParts(11, effect), nullptr);
  // The boost covers 950 s to 1010 s: at 1000 s it runs, at 1011 s it is over.
  farm().BoostBeginTick = 950 * kSec;
  farm().BoostDurSec = 60;
  town->UpdateProductionAccEff(11);
  EXPECT_TRUE(shown());
  net_.tick = 1011 * kSec;  // over: hidden at the next construction or production step
  pc::HammerObj hammer;
  hammer.BuildingPos = 11;
  town->OnUpdateHammerTimer(hammer, 0, 0, 600 * kSec, 0.5f);
  EXPECT_FALSE(shown());
}

TEST_F(TownProductionTest, CollectingShowsTheAmountAndEffectButNothingForZero) {
  MyTownUI* town = Open();
  pc::RspCollectResource_data res;
  res.BuildingPos = 11;
  res.CollectedResource = std::make_shared<pc::CollectedResource>();
  res.CollectedResource->Resource = std::make_shared<pc::Resource>();
  // Amount has not been set yet; this is the zero case, and neither label nor effect may be
  // created.
  town->OnCollectedResource(res);
  EXPECT_EQ(town->FindBuildingParts(11, "IncreaseLabel"), nullptr);
  EXPECT_EQ(town->FindBuildingParts(11, nDataTables::DisplayEffect::DE_complete_food), nullptr);
  res.CollectedResource->Resource->Amount = 1234;
  town->OnCollectedResource(res);
  EXPECT_NE(town->FindBuildingParts(11, nDataTables::DisplayEffect::DE_complete_food), nullptr);
  engine::Object* label = town->FindBuildingParts(11, "IncreaseLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Find("Label")->GetComponent<widgets::UILabel>()->Text(), "+1,234");
}

TEST_F(TownProductionTest, ResearchGaugeComesBackWhenLostAndItsCollectIconTakesTapsOnly) {
  MyTownUI* town = Open();
  BuildingObj& academy = Buildings()[2];
  academy.State = St(BuildingState::BuildingState_Research);
  town->OnStartResearchTownTechTimer(academy);
  EXPECT_EQ(town->FindBuildingParts(3, "allianceHelp"), nullptr);  // in no alliance
  // Removed by hand to imitate a gauge that got lost; the next update has to create it again as
  // well as fill it.
  town->RemoveBuildingParts(3, "progressGauge");
  // Two days and five seconds: the day part appears in front of the clock, giving 02d 00:00:05.
  town->OnUpdateResearchTownTechTimer(academy, 2 * 86400 * kSec + 5 * kSec, 0.3f);
  EXPECT_EQ(GaugeText(town, 3, "progressGauge"), "02d 00:00:05");
  academy.State = St(BuildingState::BuildingState_ResearchDone);
  town->OnFinishResearchTownTechTimer(academy);
  engine::Object* collect = town->FindBuildingParts(3, "collectUnitIcon");
  EXPECT_EQ(town->FindBuildingParts(3, "progressGauge"), nullptr);
  DragOver(collect);
  EXPECT_TRUE(actions_.requests.empty());
  Tap(collect);
  ASSERT_EQ(actions_.requests.size(), 1u);
  EXPECT_EQ(actions_.requests[0].first, "ReqCollectTownTech");
  academy.State = 0;
  town->OnCollectedTownTech(academy);
  EXPECT_EQ(town->FindBuildingParts(3, "collectUnitIcon"), nullptr);
}

TEST_F(TownProductionTest, ResearchInAnAllianceShowsAHelpIconThatGoesOnItsTap) {
  // The embassy and the alliance record are both in place before the research starts, the moment
  // at which the help icon is drawn.
  Buildings().push_back(Building(7, BuildingType::BT_Embassy, 1));
  auto mine = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  mine->Info = std::make_shared<pc::MyAllianceInfo>();
  mine->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
  mine->Info->MyAlliance->UUID = "al-1";
  core::GameData::MyAllianceInfo->MyAllianceInfo_data = mine;
  MyTownUI* town = Open();
  BuildingObj& academy = Buildings()[2];
  academy.State = St(BuildingState::BuildingState_Research);
  town->OnStartResearchTownTechTimer(academy);
  engine::Object* help = town->FindBuildingParts(3, "allianceHelp");
  ASSERT_NE(help, nullptr);
  Tap(help);
  EXPECT_EQ(actions_.requests,
            (std::vector<std::pair<std::string, int32_t>>{
                {"ReqRequestAllianceHelp",
                 static_cast<int32_t>(nDataTables::AllianceHelpType::ALHT_TownTech)}}));
  // The icon goes with the tap itself, before a reply arrives, so help cannot be asked for twice
  // from it.
  EXPECT_EQ(town->FindBuildingParts(3, "allianceHelp"), nullptr);
  // The town fixtures do not clear the alliance record, and the research test above expects to be
  // in no alliance.
  core::GameData::MyAllianceInfo->MyAllianceInfo_data = nullptr;
}

TEST_F(TownProductionTest, FinishedExplorationLeavesTheRuinsGaugeInPlace) {
  AddPoint(20, BuildingGroupType::BG_Ruins, BuildingType::BT_Ruins);
  MyTownUI* town = Open();
  town->OnStartArtifactExploreTimer();
  town->OnUpdateArtifactExploreTimer(42 * kSec, 0.9f);
  // The finish changes nothing on the gauge: the last update's 42 s and 0.9 stay, unlike training,
  // where the finish removes it.
  town->OnFinishArtifactExploreTimer();
  EXPECT_EQ(GaugeText(town, 20, "progressGauge"), "00:42");
  EXPECT_FLOAT_EQ(GaugeBar(town, 20, "progressGauge"), 0.9f);
}

TEST_F(TownProductionTest, CoachGaugeStaysEmptyWhileItsLabelCountsDown) {
  AddPoint(20, BuildingGroupType::BG_Coach, BuildingType::BT_Coach);
  MyTownUI* town = Open();
  town->OnStartTownCoachTimer();
  EXPECT_EQ(town->GetBuildingObjAtPoint(20)->State,
            St(BuildingState::BuildingState_CoachGetRewardWait));
  // 125 s is 02:05 on the label, while the bar stays at 0, which GaugeBar reports for an existing
  // bar and not for a missing one.
  town->OnUpdateTownCoachTimer(125 * kSec);
  EXPECT_EQ(GaugeText(town, 20, "getherTownCoachGauge"), "02:05");
  EXPECT_FLOAT_EQ(GaugeBar(town, 20, "getherTownCoachGauge"), 0.0f);
  town->OnFinishTownCoachTimer();
  EXPECT_EQ(town->GetBuildingObjAtPoint(20)->State,
            St(BuildingState::BuildingState_CoachGetRewardAble));
  EXPECT_EQ(town->FindBuildingParts(20, "getherTownCoachGauge"), nullptr);
  Tap(town->FindBuildingParts(20, "GatherTownCoachIcon"));
  Frames(2);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::GatherTownCoach) ||
              ui_->CheckExistWaitPopup(ui::PopupType::GatherTownCoach));
  town->GatherTownCoachItem();
  EXPECT_EQ(actions_.requests.back().first, "ReqGatherTownCoachItem");
}

TEST_F(TownProductionTest, ShipwreckOpensOnlyWhenDueAndOpenAndLeavesAfterAnyGather) {
  auto wrecks = datatables::WreckBoxTable();
  using WT = nDataTables::WreckItemType;
  using WG = nDataTables::WreckItemGroupType;
  // In place of the shipped rows.
  wrecks->Wreck_Attribute = {
      {.WreckItemType = static_cast<WT>(1), .WreckItemGroupType = WG::WIGT_WreckSecretaryWriting},
      {.WreckItemType = static_cast<WT>(2), .WreckItemGroupType = WG::WIGT_WreckGoods}};
  // Reward type 1 leads to the letter object. Type 2 belongs to the goods group, which gets no
  // object row, so the view has nothing to show for it.
  wrecks->WreckBoxObjMapping = {
      {.WreckItemGroupType = WG::WIGT_WreckSecretaryWriting, .ObjectType = "Wreck_Letter"}};
  // The shipped limit rows go first, so the pushed row with castle level 4 is the one in force.
  std::erase_if(BuildingSheets().ContentLimit_Data, [](const auto& row) {
    return row.ContentTypeGroup == nDataTables::ContentTypeGroup::CTG_WreckBox;
  });
  BuildingSheets().ContentLimit_Data.push_back(
      {.ContentTypeGroup = nDataTables::ContentTypeGroup::CTG_WreckBox, .OpenCastleLevel = 4});
  auto& t = *core::GameData::MyTownInfo;
  t.TownShipwreck = std::make_shared<pc::RspTownShipwreckInfo_data>();
  t.TownShipwreck->Info = std::make_shared<pc::MyTownShipwreckInfo>();
  t.TownShipwreck->Info->NextReward = 1;
  // Due at 2000 s: the clock starts at 1000 s and later jumps to 3000 s. Just net_.time is moved,
  // so the due time is measured on that clock and not on the tick.
  t.TownShipwreck->Info->CanGatherTime = 2000 * kSec;
  MyTownUI* town = Open();
  // A group with no object row shows nothing and must not arm the shipwreck tutorial.
  t.TownShipwreck->Info->NextReward = 2;
  town->OnNotiReciveAbleWreckBox();
  EXPECT_EQ(town->WreckObj.Get(), nullptr);
  EXPECT_EQ(town->wreckGroupType, 0);
  t.TownShipwreck->Info->NextReward = 1;
  town->OnNotiReciveAbleWreckBox();
  ASSERT_NE(town->WreckObj.Get(), nullptr);
  EXPECT_EQ(town->wreckGroupType, static_cast<int32_t>(WG::WIGT_WreckSecretaryWriting));
  Tap(town->WreckObj.Get());  // before its time
  net_.time = 3000 * kSec;
  Tap(town->WreckObj.Get());  // due, but the castle (level 3) has not opened it
  EXPECT_TRUE(actions_.requests.empty());
  // Level 4 equals the limit exactly, so this tap meets both conditions and is the first to send a
  // request.
  Buildings()[0].Level = 4;
  Tap(town->WreckObj.Get());
  ASSERT_EQ(actions_.requests.size(), 1u);
  EXPECT_EQ(actions_.requests[0].first, "ReqGatherTownShipwreckItem");
  town->OnNotiGetCompleteWreckBox(pc::RspGatherTownShipwreckItem_data{});
  Frames(2);
  EXPECT_EQ(town->WreckObj.Get(), nullptr);
  EXPECT_EQ(town->wreckGroupType, 0);
  EXPECT_TRUE(Stack().empty());  // the third group opens no popup
  EXPECT_FALSE(town->GetObject().Find("WreckObjPoint")->ActiveSelf());
}

TEST_F(TownProductionTest, WallFireShowsWhileItBurns) {
  MyTownUI* town = Open();
  // 10 s remain, so the fire shows. WallBurnObject belongs to the scene and is switched on and
  // off, not created and removed.
  town->OnUpdateWallBurnTimer(0, 0, 10 * kSec, 0.5f);
  EXPECT_TRUE(town->GetObject().Find("WallBurnObject")->ActiveSelf());
  town->OnFinishWallBurnTimer();
  EXPECT_FALSE(town->GetObject().Find("WallBurnObject")->ActiveSelf());
}

}  // namespace
}  // namespace town::testing
