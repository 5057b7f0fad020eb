/*
 * Checks how troops move between training, the town, the wounded who wait and the hospital as
 * server replies arrive. A request goes into the fake net, the test answers it by index or as the
 * latest one, then steps time so that the hub's timers run. Results are read from the records in
 * MyTownInfo, the state of the building and the journal, whose order is part of what is checked.
 * Records and journal last through a test, so cases that share one test reset them.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/DeviceStore.h"

#include "HubTownFixture.h"

namespace hubtest {
namespace {

using Journal = std::vector<std::string>;
using nDataTables::BuildingState;
using nDataTables::UnitType;

constexpr int32_t kBarracks = 80;

// Creates the record on first use and returns the live list, so assigning to the result changes
// what the hub sees.
std::vector<pc::UnitObj>& TownUnits() {
  auto& data = core::GameData::MyTownInfo->MyTroopInTown_data;
  if (!data) data = std::make_shared<pc::RspMyTroopInTown_data>();
  return *data->Troop->Units;
}

pc::TownTreatmentInfo& Treatment() {
  auto& data = core::GameData::MyTownInfo->MyTownTreatmentInfo_data;
  if (!data) data = std::make_shared<pc::RspMyTownTreatmentInfo_data>();
  return *data->Info;
}

// Order and the trailing space are part of the text: 40 units of type 101 give "101x40 ", and an
// empty list gives an empty string.
std::string Units(const std::vector<pc::UnitObj>& units) {
  std::string out;
  for (const auto& u : units) out += std::to_string(u.Type) + "x" + std::to_string(u.Count) + " ";
  return out;
}

class HubTownTroopsTest : public HubTownTest {
 protected:
  void SetUp() override {
    HubTownTest::SetUp();
    Buildings().push_back(Building(kBarracks, nDataTables::BuildingType::BT_FootmanBarrack, 1));
    Buildings().push_back(Building(kHospital, nDataTables::BuildingType::BT_Hospital, 1));
  }
};

TEST_F(HubTownTroopsTest, TimedTrainingCountsDownAndCollectTakesTheServerTotals) {
  hub_->ReqTrainUnit(kBarracks, static_cast<UnitType>(101), 30, 900);
  auto req = svc_.net.Request<pc::ReqTrainUnit_data>(0);
  EXPECT_EQ(req->BuildingPos, kBarracks);
  EXPECT_EQ(req->Unit->Type, 101);
  EXPECT_EQ(req->Unit->Count, 30);
  EXPECT_EQ(req->ItemType, 900);
  auto rsp = std::make_shared<pc::RspTrainUnit_data>();
  rsp->EndTick = svc_.net.tick + 1 * kSec;
  svc_.net.Reply(0, rsp);
  // One item 900 pays for the whole batch of 30.
  EXPECT_EQ(town_.fake.events, (std::vector<std::string>{"decrease:900x1"}));
  EXPECT_EQ(At(kBarracks)->State, static_cast<uint16_t>(BuildingState::BuildingState_Training));
  Step(2);
  EXPECT_EQ(At(kBarracks)->State, static_cast<uint16_t>(BuildingState::BuildingState_TrainingDone));
  ASSERT_EQ(svc_.popups.notices.size(), 1u);
  EXPECT_EQ(svc_.popups.notices[0].notifyType, core::services::NotifyKind::UnitTrainning);
  // The first update comes with the start, before a step is taken, and shows the full second; the
  // two steps bring the 0 and the finish.
  EXPECT_EQ(journal_, (Journal{"tstart 80", "tupdate 1000000000", "tupdate 0", "tfinish"}));

  TownUnits() = {Unit(101, 5)};
  journal_.clear();
  hub_->ReqCollectTrainedUnit(kBarracks);
  auto collected = std::make_shared<pc::RspCollectTrainedUnit_data>();
  collected->BuildingPos = kBarracks;
  *collected->TrainedUnit = Unit(101, 30);
  collected->TotalTroop->Units = std::vector<pc::UnitObj>{Unit(101, 40)};
  ReplyLast(collected);
  EXPECT_EQ(Units(TownUnits()), "101x40 ");  // not the local 35
  EXPECT_EQ(At(kBarracks)->State, 0);
  EXPECT_TRUE(core::GameData::MyTownInfo->MyTownTrainingInfoList_data->InfoList->empty());
  EXPECT_EQ(journal_, (Journal{"power", "townunit", "tcollect"}));
  EXPECT_EQ(svc_.popups.lordPowerUnderPopup, 1);  // a popup would hide the town's power flight
}

TEST_F(HubTownTroopsTest, ImmediateTrainingGivesOnlyTheCollectNotice) {
  hub_->ReqTrainUnitImmediately(kBarracks, static_cast<UnitType>(101), 10);
  svc_.net.Reply(0, std::make_shared<pc::RspTrainUnitImmediately_data>());
  // The test asks for the training alone; the hub sends the wallet and collect requests itself
  // once the reply is in. Collect is the newest, so ReplyLast further down answers it.
  EXPECT_EQ(Commands(), (std::vector<std::string>{"TrainUnitImmediately", "MyWalletInfo",
                                                  "CollectTrainedUnit"}));
  EXPECT_TRUE(town_.fake.events.empty());  // no training-count item used
  // The key ends in the building's position, so the last trained type is kept per building.
  EXPECT_EQ(svc_.store.GetInt("_LSK_LastTrainedUnit_80"), 101);
  auto collected = std::make_shared<pc::RspCollectTrainedUnit_data>();
  collected->BuildingPos = kBarracks;
  *collected->TrainedUnit = Unit(101, 10);
  collected->TotalTroop->Units = std::vector<pc::UnitObj>{Unit(101, 10)};
  ReplyLast(collected);
  // These extra steps would bring timer entries into the journal if the immediate path had started
  // a countdown.
  Step(3);
  EXPECT_EQ(journal_, (Journal{"power", "townunit", "tcollect"}));
  EXPECT_EQ(Units(TownUnits()), "101x10 ");
}

TEST_F(HubTownTroopsTest, CancelledTrainingStopsWithoutFinish) {
  hub_->ReqTrainUnit(kBarracks, static_cast<UnitType>(101), 7);
  auto rsp = std::make_shared<pc::RspTrainUnit_data>();
  rsp->EndTick = svc_.net.tick + 10 * kSec;
  svc_.net.Reply(0, rsp);
  hub_->ReqCancelTrainingInPos(kBarracks);
  ReplyLast(std::make_shared<pc::RspCancelTrainingInPos_data>());
  // Twelve steps pass the ten-second end, so a timer that survived the cancel would have written
  // more updates or a finish. The 7 in the cancel entry is the number of units that were in
  // training.
  Step(12);
  EXPECT_EQ(journal_, (Journal{"tstart 80", "tupdate 10000000000", "tcancel 7"}));
  EXPECT_EQ(At(kBarracks)->State, 0);
  EXPECT_TRUE(svc_.popups.notices.empty());
}

// The tutorial's cancel asks the server nothing; without its barrack it tells no one.
TEST_F(HubTownTroopsTest, TutorialCancelStopsLocallyAndTellsOnlyWithItsBuilding) {
  for (const bool withBuilding : {true, false}) {
    SCOPED_TRACE(withBuilding);
    // At gives a pointer into the building vector, so subtracting data() yields the index to
    // erase.
    if (!withBuilding)
      Buildings().erase(Buildings().begin() + (At(kBarracks) - Buildings().data()));
    hub_->ReqTrainUnit(kBarracks, static_cast<UnitType>(101), 7);
    auto rsp = std::make_shared<pc::RspTrainUnit_data>();
    rsp->EndTick = svc_.net.tick + 10 * kSec;
    ReplyLast(rsp);
    // Counted after the training reply, so requests caused by the training are left out and the
    // one more comes from the cancel.
    const std::size_t sent = svc_.net.sent.size();
    journal_.clear();
    hub_->CancelTraingingInPos_Tuto(kBarracks);
    ASSERT_EQ(svc_.net.sent.size(), sent + 1);
    EXPECT_EQ(svc_.net.sent.back().command, CommandID::MyWalletInfo);  // the wallet, no cancel
    Step(12);
    EXPECT_EQ(journal_, withBuilding ? Journal{"tcancel 7"} : Journal{});
    if (withBuilding) EXPECT_EQ(At(kBarracks)->State, 0);
    EXPECT_TRUE(svc_.popups.notices.empty());
  }
}

TEST_F(HubTownTroopsTest, TreatmentStartCancelAndCollectMoveTheCounts) {
  Treatment().WaitingTroop->Units = std::vector<pc::UnitObj>{Unit(1, 10), Unit(2, 4)};
  core::GameData::MyAllianceInfo->MyRequestAllianceHelpList_data =
      std::make_shared<pc::RspGetMyRequestAllianceHelpList_data>();
  auto& help = *core::GameData::MyAllianceInfo->MyRequestAllianceHelpList_data;
  help.AlreadyRequestHelpTypes = std::vector<uint16_t>{1};

  // The entry with count 0 is dropped before sending. The reply then moves the counts: type 1
  // keeps 10 - 3 = 7 waiting, while type 2 reaches 4 - 4 = 0 and leaves the list.
  hub_->ReqTreatTroop({Unit(1, 3), Unit(2, 4), Unit(3, 0)});
  EXPECT_EQ(Units(*svc_.net.Request<pc::ReqTreatTroop_data>(0)->Units), "1x3 2x4 ");
  auto rsp = std::make_shared<pc::RspTreatTroop_data>();
  rsp->EndTick = svc_.net.tick + 5 * kSec;
  svc_.net.Reply(0, rsp);
  EXPECT_EQ(Units(*Treatment().WaitingTroop->Units), "1x7 ");
  EXPECT_EQ(Units(*Treatment().TreatingTroop->Units), "1x3 2x4 ");
  EXPECT_TRUE(help.AlreadyRequestHelpTypes->empty());
  EXPECT_EQ(At(kHospital)->State,
            static_cast<uint16_t>(BuildingState::BuildingState_TreatmentInjured));

  // Help asked for the running treatment; the cancel takes the first such entry back.
  help.AlreadyRequestHelpTypes = std::vector<uint16_t>{1, 3, 1};
  hub_->ReqCancelTreatment();
  ReplyLast(std::make_shared<pc::RspCancelTreatment_data>());
  EXPECT_EQ(*help.AlreadyRequestHelpTypes, (std::vector<uint16_t>{3, 1}));
  // Type 1 goes back to 7 + 3 = 10; type 2 had no entry left, so it is added anew.
  EXPECT_EQ(Units(*Treatment().WaitingTroop->Units), "1x10 2x4 ");
  EXPECT_TRUE(Treatment().TreatingTroop->Units->empty());
  EXPECT_EQ(Treatment().State, 1);
  EXPECT_EQ(At(kHospital)->State, 0);
  EXPECT_EQ(journal_,
            (Journal{"injured", "hsstart", "hsupdate 5000000000", "injured", "hscancel"}));

  // A second treatment runs to its end and is collected into the town troops.
  journal_.clear();
  TownUnits() = {Unit(1, 1)};
  hub_->ReqTreatTroop({Unit(1, 10)});
  // The first reply object is used again, so its end must be moved before it is delivered.
  rsp->EndTick = svc_.net.tick + 1 * kSec;
  ReplyLast(rsp);
  Step(2);
  EXPECT_EQ(Treatment().State, 3);
  EXPECT_EQ(At(kHospital)->State,
            static_cast<uint16_t>(BuildingState::BuildingState_TreatmentInjuredDone));
  hub_->ReqCollectTreatedTroop();
  ReplyLast(std::make_shared<pc::RspCollectTreatedTroop_data>());
  EXPECT_EQ(Units(TownUnits()), "1x11 ");
  EXPECT_EQ(Units(*Treatment().WaitingTroop->Units), "2x4 ");
  EXPECT_EQ(Treatment().State, 1);
  EXPECT_EQ(At(kHospital)->State, 0);
  EXPECT_EQ(journal_.back(), "hscollect");
  // Counted over the whole test: the finished treatment gives one notice and the cancelled one
  // none.
  EXPECT_EQ(svc_.popups.Count("notify:"), 1);
}

TEST_F(HubTownTroopsTest, DismissalRemovesAndStillRefreshesPower) {
  struct Case {
    const char* name;
    pc::UnitObj unit;
    std::string left;
  };
  // The town starts each case with 10 of type 1 and 3 of type 2. Taking 4 leaves 6, taking 50
  // drops the entry instead of going to -40, and type 9 changes nothing, yet journal and notice
  // are the same in all three.
  const std::vector<Case> cases = {
      {"some", Unit(1, 4), "1x6 2x3 "},
      {"over-dismiss removes the type", Unit(1, 50), "2x3 "},
      {"a type the town lacks", Unit(9, 1), "1x10 2x3 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TownUnits() = {Unit(1, 10), Unit(2, 3)};
    journal_.clear();
    svc_.popups.notices.clear();
    hub_->ReqDismissTroopInTown(c.unit);
    ReplyLast(std::make_shared<pc::RspDismissTroopInTown_data>());
    EXPECT_EQ(Units(TownUnits()), c.left);
    EXPECT_EQ(journal_, (Journal{"power", "townunit", "drill"}));
    ASSERT_EQ(svc_.popups.notices.size(), 1u);
    EXPECT_EQ(svc_.popups.notices[0].notifyType, core::services::NotifyKind::UnitDismissal);
  }
  // Dismissing the wounded works on the waiting list and writes just the injured entry, with no
  // power or town unit refresh. 2 - 2 = 0 removes the entry.
  Treatment().WaitingTroop->Units = std::vector<pc::UnitObj>{Unit(1, 2)};
  journal_.clear();
  hub_->ReqDismissTroopWaitTreatmentTroop(Unit(1, 2));
  ReplyLast(std::make_shared<pc::RspDismissTroopWaitTreatmentTroop_data>());
  EXPECT_TRUE(Treatment().WaitingTroop->Units->empty());
  EXPECT_EQ(journal_, Journal{"injured"});
}

}  // namespace
}  // namespace hubtest
