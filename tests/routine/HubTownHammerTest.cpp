/*
 * Drives building work through the hub: construction, upgrade, speed-up, cancel, demolition and
 * rented slots. A request is sent and its reply given by hand, which starts a timer for the slot;
 * steps then move the clock until the finish changes the building and frees the slot. Work without
 * a listed slot gets a made-up number, counted down from 65535. The tests compare the journal, the
 * sent commands, the notices and the town record, and often the order between them.
 */
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "HubTownFixture.h"

namespace hubtest {
namespace {

using Journal = std::vector<std::string>;
using nDataTables::BuildingState;
using nDataTables::BuildingType;

TEST_F(HubTownTest, InstantConstructionCompletesInsideTheReplyOnSlot65535) {
  hub_->ReqConstructImmediate(BuildingType::BT_FootmanBarrack, 50);
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.sent[0].command, CommandID::ConstructBuildingImmediately);
  auto req = svc_.net.Request<pc::ReqConstructBuildingImmediately_data>(0);
  EXPECT_EQ(req->BuildingType, U16(BuildingType::BT_FootmanBarrack));
  EXPECT_EQ(req->BuildingPos, 50);
  // On the wire: a map of the two fields in declared order.
  std::vector<uint8_t> bytes{0x82, 0xac};
  // The field names are part of the bytes, so renaming a field or changing their order alters what
  // is sent.
  for (char c : std::string("BuildingType")) bytes.push_back(static_cast<uint8_t>(c));
  bytes.push_back(0x03);
  bytes.push_back(0xab);
  for (char c : std::string("BuildingPos")) bytes.push_back(static_cast<uint8_t>(c));
  bytes.push_back(0x32);
  EXPECT_EQ(routine::GameRoutine::Serialize(*req), bytes);

  // No end tick is set, so the total span is 0. The expected update "0/0 r0 p100" shows that an
  // empty span counts as complete and is not divided by.
  auto rsp = std::make_shared<pc::RspConstructBuildingImmediately_data>();
  rsp->BuildingUUID = "new";
  svc_.net.Reply(0, rsp);
  // Completed before the handler's refreshes went out: level 1, no slot entry left.
  ASSERT_NE(At(50), nullptr);
  EXPECT_EQ(At(50)->Level, 1);
  EXPECT_EQ(At(50)->State, 0);
  EXPECT_TRUE(hub_->HammerTimerDic.empty());
  EXPECT_EQ(journal_, (Journal{"hstart 65535", "hfree 65535", "hupdate 65535 0/0 r0 p100", "power",
                               "hfinish 65535 lv1"}));
  EXPECT_EQ(Commands(), (std::vector<std::string>{"ConstructBuildingImmediately", "MyWalletInfo"}));
  EXPECT_EQ(town_.fake.events, (std::vector<std::string>{"share:3:1", "inventory"}));
  // An assertion that stops the test, because the next lines index the first notice.
  ASSERT_EQ(svc_.popups.notices.size(), 1u);
  EXPECT_EQ(svc_.popups.notices[0].notifyType, core::services::NotifyKind::BuildingAndUpgrade);
  // The value is the building's position here, while a demolition notice carries the type instead.
  EXPECT_EQ(svc_.popups.notices[0].value, 50);
  // The made-up slot never joins the listed slots.
  EXPECT_EQ(Hammers().size(), 2u);
}

TEST_F(HubTownTest, MadeUpSlotsSkipThoseInUse) {
  hub_->ReqActivateLockedBuilding(BuildingType::BT_Bank, 60);
  // The reply type is the one of the immediate construction, yet an activation takes 3 s and so
  // keeps its made-up slot for that time.
  svc_.net.Reply(0, std::make_shared<pc::RspConstructBuildingImmediately_data>());
  EXPECT_EQ(hub_->HammerTimerDic.count(65535), 1u);  // the 3 s activation holds it
  // The search goes down from 65535 and passes over numbers that have an entry in the timer map,
  // hence 65534.
  EXPECT_EQ(hub_->FindUnUsedHammerSlot(), 65534);
  EXPECT_EQ(At(60)->State, U16(BuildingState::BuildingState_BuildingActivating));
  EXPECT_EQ(town_.fake.events,
            (std::vector<std::string>{"se:build_start", "tuto:CTGT_BuildActiveBank"}));
  Step(3);
  EXPECT_EQ(At(60)->Level, 1);
  EXPECT_TRUE(hub_->HammerTimerDic.empty());
}

TEST_F(HubTownTest, TimedUpgradeCountsDownAndFreeFinishFiresOnce) {
  // Work can be finished free near its end. The expected lines place "hfree" once, after the
  // update with exactly 2 s left and before the one with 1 s left.
  town_.fake.freeBuildSec = 2;
  hub_->ReqUpgradeBuilding(kAcademy);
  auto rsp = std::make_shared<pc::RspUpgradeBuilding_data>();
  rsp->HammerSlot = 2;
  rsp->EndTick = svc_.net.tick + 4 * kSec;
  svc_.net.Reply(0, rsp);
  EXPECT_EQ(Hammers()[0].State, 2);
  EXPECT_EQ(At(kAcademy)->State, U16(BuildingState::BuildingState_Upgrading));
  // The building timer finishes in the same step that reports r0, unlike the rented slot timer,
  // which needs one step more.
  Step(4);
  EXPECT_EQ(At(kAcademy)->Level, 3);
  EXPECT_EQ(Hammers()[0].State, 1);
  EXPECT_EQ(journal_,
            (Journal{"hstart 2", "hupdate 2 0/4000000000 r4000000000 p0",
                     "hupdate 2 1000000000/4000000000 r3000000000 p25",
                     "hupdate 2 2000000000/4000000000 r2000000000 p50", "hfree 2",
                     "hupdate 2 3000000000/4000000000 r1000000000 p75",
                     "hupdate 2 4000000000/4000000000 r0 p100", "power", "hfinish 2 lv3"}));
}

TEST_F(HubTownTest, ForcedTutorialBuildRunsOnItsOwnClockAndHoldsWhilePaused) {
  town_.fake.forcedTuto = true;
  town_.fake.pauseTimer = true;
  // If this value survived the start, 7 s would already count against a build of 4 s and it would
  // end at once.
  town_.fake.pauseTick = 7 * kSec;  // left over from an earlier build: cleared at the start
  hub_->ReqUpgradeBuilding(kAcademy);
  auto rsp = std::make_shared<pc::RspUpgradeBuilding_data>();
  rsp->HammerSlot = 2;
  rsp->EndTick = svc_.net.tick + 4 * kSec;
  svc_.net.Reply(0, rsp);
  // Six steps pass the server's end tick by 2 s, so a build still at level 2 proves that the
  // server clock isn't used.
  Step(6);  // the server clock passes the end, the paused tutorial clock does not
  EXPECT_EQ(At(kAcademy)->Level, 2);
  for (const std::string& line : journal_) {
    // A find from position 0 that returns 0 means the line starts with the word. The spaces around
    // r4000000000 make the check match the whole remaining time and not part of a longer number.
    if (line.rfind("hupdate", 0) == 0) {
      EXPECT_NE(line.find(" r4000000000 "), std::string::npos);
    }
  }

  // Counting goes on from the full 4 s, as no time was added during the pause.
  town_.fake.pauseTimer = false;
  Step(4);
  EXPECT_EQ(At(kAcademy)->Level, 3);
  EXPECT_EQ(journal_.back(), "hfinish 2 lv3");
}

// Two tutorial activations side by side, with the field view rewriting the shared tick every
// frame: each counts its own 3 s, so neither the second's start nor the first's end nor the
// field view sets the other back.
TEST_F(HubTownTest, ForcedTutorialActivationsSideBySideEachCountTheirOwnTime) {
  town_.fake.forcedTuto = true;
  Step();  // from here every frame is a hub step that counts 2 s of tutorial time
  // Each request is answered at once, so ReplyLast can't reach the other activation's request.
  auto activate = [&](BuildingType type, int32_t pos) {
    hub_->ReqActivateLockedBuilding(type, pos);
    ReplyLast(std::make_shared<pc::RspConstructBuildingImmediately_data>());
  };
  activate(BuildingType::BT_Bank, 60);
  Step();
  activate(BuildingType::BT_Marketplace, 61);
  // Each step adds 2 s to an activation of 3 s. The bank has 2 s before the loop, so the first
  // pass brings it to 4 s and finishes it while the marketplace stands at 2 s; the second pass
  // finishes the marketplace.
  const struct { int32_t bank, market; } levels[] = {{1, 0}, {1, 1}};
  for (const auto& want : levels) {
    // Plays the part of the field view that sets the shared tick back. An activation that measured
    // itself by this tick would never get past 2 s.
    town_.fake.pauseTick = 0;
    Step();
    EXPECT_EQ(At(60)->Level, want.bank);
    EXPECT_EQ(At(61)->Level, want.market);
  }
  EXPECT_TRUE(hub_->HammerTimerDic.empty());
}

TEST_F(HubTownTest, SpeedUpPastTheEndCompletesAtTheNextStep) {
  // Two items of 60 s take 120 s off an end 100 s away, which puts it 20 s in the past. The hub
  // reports that negative rest as it is, hence "boost -20000000000".
  town_.fake.shorten[7001] = 60;
  hub_->ReqUpgradeBuilding(kAcademy);
  auto rsp = std::make_shared<pc::RspUpgradeBuilding_data>();
  rsp->HammerSlot = 3;
  rsp->EndTick = svc_.net.tick + 100 * kSec;
  svc_.net.Reply(0, rsp);
  pc::InvenItem item;
  item.ItemType = 7001;
  item.ItemCount = 2;
  hub_->ReqAccelerateHammer(Hammers()[1], item);
  auto req = svc_.net.Request<pc::ReqAccelerateHammer_data>(svc_.net.sent.size() - 1);
  EXPECT_EQ(req->HammerSlot, 3);
  EXPECT_EQ(req->UseItem->ItemCount, 2);
  ReplyLast(std::make_shared<pc::RspAccelerateHammer_data>());
  // Only the step after the reply completes the work, so code that runs right after a speed-up
  // still sees the old level.
  EXPECT_EQ(At(kAcademy)->Level, 2);  // not inside the reply
  EXPECT_EQ(journal_.back(), "boost -20000000000");
  EXPECT_EQ(town_.fake.events.back(), "decrease:7001x2");
  Step();
  EXPECT_EQ(At(kAcademy)->Level, 3);
}

// Item counts and end ticks at the ends of their ranges: the speed-up saturates instead of
// wrapping the end around to the other side of the clock.
struct SpeedUpAtTheEnds {
  const char* name;
  int64_t end;  // from now, or absolute when `absolute`
  bool absolute;
  int64_t count;
  int64_t boost;  // what the hub reports, from now unless it saturated
  bool boostFromNow;
  int32_t level;  // after the next step
};

class HubTownSpeedUpTest : public HubTownTest,
                           public testing::WithParamInterface<SpeedUpAtTheEnds> {};

constexpr int64_t kTickMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kTickMin = std::numeric_limits<int64_t>::min();
// Same value as the fixture's kSec, which is protected there and can't be used by the parameter
// list at namespace scope.
constexpr int64_t kSpeedUpSec = 1'000'000'000;

TEST_P(HubTownSpeedUpTest, SaturatesInsteadOfWrapping) {
  const SpeedUpAtTheEnds& c = GetParam();
  const int64_t now = svc_.net.tick;
  town_.fake.shorten[7001] = 60;
  hub_->ReqUpgradeBuilding(kAcademy);
  auto rsp = std::make_shared<pc::RspUpgradeBuilding_data>();
  rsp->HammerSlot = 3;
  // Ends at the limits are taken as they stand, since adding now to the largest tick would
  // overflow in the test itself.
  rsp->EndTick = c.absolute ? c.end : now + c.end;
  svc_.net.Reply(0, rsp);
  pc::InvenItem item;
  item.ItemType = 7001;
  item.ItemCount = c.count;
  hub_->ReqAccelerateHammer(Hammers()[1], item);
  ReplyLast(std::make_shared<pc::RspAccelerateHammer_data>());
  // A boost that isn't counted from now must not have now subtracted: for the smallest tick that
  // subtraction would overflow.
  EXPECT_EQ(journal_.back(), "boost " + std::to_string(c.boostFromNow ? c.boost - now : c.boost));
  Step();
  EXPECT_EQ(At(kAcademy)->Level, c.level);
}

// The most items saturate the shortening at the largest tick, leaving 100 s minus that. The
// negative count turns it into an extension, so the end stops at the largest tick and the work
// goes on at level 2. One item on the last tick simply takes off 60 s. On the first tick both the
// end and the rest stop at the smallest value, and the work completes.
INSTANTIATE_TEST_SUITE_P(Ends, HubTownSpeedUpTest,
                         testing::Values(SpeedUpAtTheEnds{"most items", 100 * kSpeedUpSec, false,
                                                          kTickMax, 100 * kSpeedUpSec - kTickMax,
                                                          false, 3},
                                         SpeedUpAtTheEnds{"negative count", 100 * kSpeedUpSec,
                                                          false, kTickMin, kTickMax, true, 2},
                                         SpeedUpAtTheEnds{"end at the last tick", kTickMax, true, 1,
                                                          kTickMax - 60 * kSpeedUpSec, true, 2},
                                         SpeedUpAtTheEnds{"end at the first tick", kTickMin + 1,
                                                          true, 1, kTickMin, false, 3}),
                         [](const testing::TestParamInfo<SpeedUpAtTheEnds>& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // spaces are replaced.
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

TEST_F(HubTownTest, CancelSendsTheWorkingSlotAndUndoesTheWork) {
  // Slot 2 once worked on the farm and is idle; slot 3 works on it now.
  Hammers()[0].BuildingPos = kFarm;
  // Both slots now name the farm's position, slot 2 from its old work and slot 3 from the new. The
  // cancel must therefore look for the slot that is working; a search by position alone would find
  // slot 2 first.
  hub_->ReqUpgradeBuilding(kFarm);
  auto up = std::make_shared<pc::RspUpgradeBuilding_data>();
  up->HammerSlot = 3;
  up->EndTick = svc_.net.tick + 50 * kSec;
  ReplyLast(up);
  hub_->ReqConstructBuilding(BuildingType::BT_FootmanBarrack, 70);
  auto built = std::make_shared<pc::RspConstructBuilding_data>();
  built->HammerSlot = 2;
  built->BuildingUUID = "barracks";
  built->EndTick = svc_.net.tick + 50 * kSec;
  ReplyLast(built);
  ASSERT_NE(At(70), nullptr);
  core::GameData::MyAllianceInfo->MyRequestAllianceHelpList_data =
      std::make_shared<pc::RspGetMyRequestAllianceHelpList_data>();
  core::GameData::MyAllianceInfo->MyRequestAllianceHelpList_data->AlreadyRequestHelpTypes =
      std::vector<uint16_t>{3, 4};
  // Cleared so that the first and last lines below belong to the cancel alone.
  journal_.clear();

  hub_->ReqCancelHammerTask(kFarm);
  EXPECT_EQ(svc_.net.Request<pc::ReqCancelHammerTask_data>(svc_.net.sent.size() - 1)->HammerSlot,
            3);
  ReplyLast(std::make_shared<pc::RspCancelHammerTask_data>());
  EXPECT_EQ(At(kFarm)->Level, 3);  // an upgrade keeps the building, producing again
  EXPECT_EQ(At(kFarm)->State, U16(BuildingState::BuildingState_ProduceResource));
  // State 5 in the line shows that the farm was already set to producing when its timer started,
  // and the cancel hook comes after that.
  EXPECT_EQ(journal_.front(), "fstart 20 st5");
  EXPECT_EQ(journal_.back(), "hcancel 3");

  hub_->ReqCancelHammerTask(70);
  EXPECT_EQ(svc_.net.Request<pc::ReqCancelHammerTask_data>(svc_.net.sent.size() - 1)->HammerSlot,
            2);
  ReplyLast(std::make_shared<pc::RspCancelHammerTask_data>());
  EXPECT_EQ(At(70), nullptr);  // a construction goes away
  EXPECT_EQ(
      *core::GameData::MyAllianceInfo->MyRequestAllianceHelpList_data->AlreadyRequestHelpTypes,
      std::vector<uint16_t>{});
  // Goes past the 50 s ends of both jobs, so a timer that had survived its cancel would show up as
  // a level 4 farm.
  Step(60);
  EXPECT_EQ(At(kFarm)->Level, 3);  // the stopped slot never completes
}

TEST_F(HubTownTest, CastleUpgradeSwitchesNationAndSendsTheLevelEvent) {
  core::GameData::MyTownInfo->MyTownInfo_data = std::make_shared<pc::RspMyTownInfo_data>();
  auto& myTown = *core::GameData::MyTownInfo->MyTownInfo_data->TownInfo;
  myTown.Nation = 1;
  myTown.WannabeNation = 3;
  // A second listener that notes the nation during the castle hook. The check of the final value
  // alone could not tell whether the switch came before or after the hook.
  struct Order : core::GameNotification {
    uint16_t* nation = nullptr;
    std::vector<uint16_t> seen;
    void OnNotiCastleLevelUp() override { seen.push_back(*nation); }
  };
  Order* order = engine_->CreateObject("order")->AddComponent<Order>();
  order->nation = &myTown.Nation;
  // Lets the new listener register; without this frame it would miss the hook and its list would
  // stay empty.
  Frame(0.01);
  hub_->ReqWannabeNationImmediately(nDataTables::NationType::NT_Korea);
  EXPECT_EQ(svc_.net.Request<pc::ReqWannabeNationImmediately_data>(0)->Nation, 3);
  EXPECT_TRUE(svc_.attribution.Events().empty());  // only once the server accepts
  svc_.net.Reply(0, std::make_shared<pc::RspWannabeNationImmediately_data>());
  // The nation is already 3 when the castle hook fires, so listeners can rely on the new nation
  // there.
  EXPECT_EQ(order->seen, std::vector<uint16_t>{3});
  EXPECT_EQ(myTown.Nation, 3);
  EXPECT_EQ(myTown.WannabeNation, 0);
  EXPECT_EQ(At(kCastle)->Level, 10);
  std::vector<std::string> names;
  for (const auto& e : svc_.attribution.Events()) names.push_back(e.name);
  // The nation event goes out before the level event, and the level is the one reached, 9 + 1 =
  // 10.
  EXPECT_EQ(names, (std::vector<std::string>{"Select_country_NT_Korea", "Level_achieved_10"}));
}

TEST_F(HubTownTest, RefusedNationChangeIsNotAppliedByTheNextCastleUpgrade) {
  core::GameData::MyTownInfo->MyTownInfo_data = std::make_shared<pc::RspMyTownInfo_data>();
  auto& myTown = *core::GameData::MyTownInfo->MyTownInfo_data->TownInfo;
  myTown.Nation = 1;
  // A pending nation that differs from the requested one (3). After the refusal neither may be
  // applied, so the castle upgrade has to leave Nation at 1.
  myTown.WannabeNation = 4;
  hub_->ReqWannabeNation(nDataTables::NationType::NT_Korea);
  auto refused = std::make_shared<pc::RspWannabeNation_data>();
  refused->Error = nDataTables::ErrorCode::EC_InvalidParam;
  svc_.net.Reply(0, refused);
  hub_->ReqUpgradeBuildingImmediately(kCastle);
  ReplyLast(std::make_shared<pc::RspUpgradeBuildingImmediately_data>());
  EXPECT_EQ(At(kCastle)->Level, 10);
  EXPECT_EQ(myTown.Nation, 1);
  // Exactly one event: the refused change reports no nation, only the upgrade reports its level.
  ASSERT_EQ(svc_.attribution.Events().size(), 1u);
  EXPECT_EQ(svc_.attribution.Events()[0].name, "Level_achieved_10");
}

TEST_F(HubTownTest, DemolitionRemovesTheBuildingAndItsFarm) {
  hub_->ReqDemolishBuilding(kFarm);
  auto rsp = std::make_shared<pc::RspDemolishBuilding_data>();
  rsp->HammerSlot = 2;
  rsp->EndTick = svc_.net.tick + 1 * kSec;
  svc_.net.Reply(0, rsp);
  EXPECT_EQ(At(kFarm)->State, U16(BuildingState::BuildingState_Demolishing));
  Step();
  // The finish hook still receives the building with its level, as "lv3 demolish" shows, although
  // the list no longer holds it.
  EXPECT_EQ(At(kFarm), nullptr);
  EXPECT_TRUE(core::GameData::MyTownInfo->MyTownFarmInfoList_data->InfoList->empty());
  EXPECT_EQ(journal_.back(), "hfinish 2 lv3 demolish");
  ASSERT_FALSE(svc_.popups.notices.empty());
  EXPECT_EQ(svc_.popups.notices.back().notifyType, core::services::NotifyKind::BuildingDemolish);
  // Nothing stands at the position any more, so the notice carries the type and not the position.
  EXPECT_EQ(svc_.popups.notices.back().value, static_cast<int64_t>(BuildingType::BT_Farm));
}

TEST_F(HubTownTest, CompletionByBuildingType) {
  // One row for each building type whose completion ends in its own state. The arrange function
  // runs after the building is added and before the upgrade, so the finish already finds the
  // damage or the treatment in the record.
  struct Case {
    const char* name;
    BuildingType type;
    std::function<void()> arrange;
    uint16_t state;       // the building's state after completion
    std::string command;  // a follow-up request, or ""
  };
  auto wallDamaged = [] {
    core::GameData::MyTownInfo->MyTownInfo_data = std::make_shared<pc::RspMyTownInfo_data>();
    core::GameData::MyTownInfo->MyTownInfo_data->TownInfo->WallDamage = 5;
  };
  auto treating = [] {
    auto& t = core::GameData::MyTownInfo->MyTownTreatmentInfo_data;
    t = std::make_shared<pc::RspMyTownTreatmentInfo_data>();
    t->Info->State = 2;
  };
  const std::vector<Case> cases = {
      {"damaged gate", BuildingType::BT_Gate, wallDamaged,
       U16(BuildingState::BuildingState_GateDamaged), ""},
      {"hospital while treating", BuildingType::BT_Hospital, treating,
       U16(BuildingState::BuildingState_TreatmentInjured), "GetRestingPlaceInfo"},
      {"barracks", BuildingType::BT_FootmanBarrack, [] {}, 0, ""},
  };
  // Records made by one row stay for the next ones, so a row must not depend on the wall being
  // whole or the hospital being empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    svc_.net.sent.clear();
    Buildings().push_back(Building(90, c.type, 1));
    c.arrange();
    hub_->ReqUpgradeBuildingImmediately(90);
    ReplyLast(std::make_shared<pc::RspUpgradeBuildingImmediately_data>());
    EXPECT_EQ(At(90)->Level, 2);
    EXPECT_EQ(At(90)->State, c.state);
    if (!c.command.empty()) {
      // Entry 0 is the upgrade request itself, as the list was cleared for this row, so entry 1 is
      // the first request the completion sends.
      EXPECT_EQ(Commands()[1], c.command);
    }
    // Frees position 90 for the next row; otherwise At(90) could return the building of the row
    // before.
    Buildings().pop_back();
  }
}

// A slot finishing over a building in no working state: nothing about the building changes,
// yet the slot is freed and the end told.
TEST_F(HubTownTest, FinishedSlotOverAnIdleBuildingOnlyFreesTheSlot) {
  Buildings().push_back(Building(90, BuildingType::BT_FootmanBarrack, 4));
  // A slot object of its own, not one from the town's list, so the state checked below is the one
  // written to the object passed in.
  auto hammer = std::make_shared<pc::HammerObj>(Slot(3, 1));
  hammer->BuildingPos = 90;
  // An empty handle takes the place of a running timer, so the later count of 0 proves that the
  // finish removes the entry itself.
  hub_->HammerTimerDic[hammer->Slot] = engine::RoutineHandle{};
  journal_.clear();
  hub_->ProgressFinishHammerTimer(hammer);
  EXPECT_EQ(At(90)->Level, 4);
  EXPECT_EQ(At(90)->State, 0);
  EXPECT_EQ(hammer->State, U16(nDataTables::TownBuildHammerWorkState::TBHWS_Idle));
  EXPECT_EQ(hub_->HammerTimerDic.count(3), 0u);
  EXPECT_EQ(journal_.back(), "hfinish 3 lv4");
  Buildings().pop_back();
}

TEST_F(HubTownTest, RentingWithoutARentedSlotSendsNothing) {
  // Both ways to extend look for a rented slot, type 2, and the town has only slots 2 and 3 of
  // type 1. Without a match no request may go out, since there is no slot number to put in it.
  svc_.net.sent.clear();  // the fixture's town holds permanent slots only
  hub_->ReqExtendPeriodHammerByGoldCoin(1);
  hub_->ReqExtendPeriodHammerByItem(
      static_cast<uint16_t>(nDataTables::ItemType::IT_BuildHammer2Day), 1);
  EXPECT_TRUE(svc_.net.sent.empty());
}

TEST_F(HubTownTest, CastleLevelOpensContentAndAsksForDailyMissions) {
  using G = nDataTables::ContentTypeGroup;
  // The castle goes from 9 to 10, so only the first row is reached. The second would open at 11
  // and bring a notice of its own, which the count of one notice below rules out.
  town_.fake.contents = {{G::CTG_WorldConquest, 10, 0}, {G::CTG_WorldConquest, 11, 1}};
  // Keyed by building type and the level reached. This row is what makes the upgrade ask for the
  // quest list.
  town_.fake.dailyQuests = {{static_cast<int>(BuildingType::BT_Castle), 10}};
  hub_->ReqUpgradeBuildingImmediately(kCastle);
  ReplyLast(std::make_shared<pc::RspUpgradeBuildingImmediately_data>());
  EXPECT_EQ(Commands(),
            (std::vector<std::string>{"UpgradeBuildingImmediately", "GetPhaseQuestInfo",
                                      "GetLordConquestInfo", "GetQuestList", "MyWalletInfo"}));
  // The row without the top notice opens no notice; the upgrade's own notice remains.
  ASSERT_EQ(svc_.popups.notices.size(), 1u);
  EXPECT_EQ(svc_.popups.notices[0].notifyType, core::services::NotifyKind::BuildingAndUpgrade);
}

TEST_F(HubTownTest, RentedSlotDeactivatesOneStepAfterItsEnd) {
  Hammers().push_back(Slot(4, 2));
  // Starts inactive, as after a rent that ran out, so the reply has to switch the slot on as well
  // as set its end.
  Hammers().back().IsActive = false;
  // Called without a count, so the single item expected below comes from the default argument.
  hub_->ReqExtendPeriodHammerByGoldCoin();
  auto req = svc_.net.Request<pc::ReqExtendPeriodHammerByGoldCoin_data>(0);
  EXPECT_EQ(req->HammerSlot, 4);
  EXPECT_EQ(req->UseItem->ItemType, 6230);
  EXPECT_EQ(req->UseItem->ItemCount, 1);
  auto rsp = std::make_shared<pc::RspExtendPeriodHammerByGoldCoin_data>();
  rsp->ActiveEndTick = svc_.net.tick + 2 * kSec;
  svc_.net.Reply(0, rsp);
  EXPECT_TRUE(Hammers().back().IsActive);
  // The first update, 2 s, comes inside the reply. These two steps report 1 s and then 0, and the
  // third switches the slot off, so a rented slot stays usable for one step past its end.
  Step(2);
  EXPECT_TRUE(Hammers().back().IsActive);  // the step that finds the rent over only reports it
  Step();
  EXPECT_FALSE(Hammers().back().IsActive);
  EXPECT_EQ(journal_, (Journal{"pextend", "pstart", "pupdate 2000000000", "pupdate 1000000000",
                               "pupdate 0", "power", "pfinish"}));
  EXPECT_EQ(town_.fake.events, (std::vector<std::string>{"se:buy_goldhammer"}));
  // A permanent slot has no period timer.
  hub_->StartPeriodHammerTimer(std::make_shared<pc::HammerObj>(Slot(2, 1)));
  // The rented slot's timer ended in the steps above, so a running timer here could only come from
  // the permanent slot.
  EXPECT_FALSE(hub_->IEPeriodHammerTimer.IsRunning());
}

}  // namespace
}  // namespace hubtest
