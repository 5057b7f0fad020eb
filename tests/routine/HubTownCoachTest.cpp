/*
 * Runs the town coach and shipwreck timers against faked services and compares the hook lines that
 * the fixture's view writes to the journal. Each test fills the town record, starts a timer, moves
 * the clock with steps, then sends a gather request and answers it by hand. The gather reply
 * restarts the timer, so the lines after it also show the order of reward, hook and restart.
 */
#include <memory>
#include <string>
#include <vector>

#include "HubTownFixture.h"

namespace hubtest {
namespace {

using Journal = std::vector<std::string>;

TEST_F(HubTownTest, CoachCountsToTheTimeItStartedWithAndGatherRestartsIt) {
  auto& coach = core::GameData::MyTownInfo->TownCoachInfo_data;
  coach = std::make_shared<pc::RspTownCoachInfo_data>();
  coach->Info->CanGatherTime = svc_.net.time + 1 * kSec;
  coach->Info->NextReward->ItemType = 41;
  coach->Info->NextReward->ItemCount = 3;
  hub_->StartTownCoachTimer();
  // The running timer counts to its own copy of the end: if it read the record again, the journal
  // would show about 101 s instead of 0.
  coach->Info->CanGatherTime += 100 * kSec;  // taken only by the next start
  Step(2);
  EXPECT_EQ(journal_, (Journal{"coach", "coach 1000000000", "coach 0", "coachready"}));

  journal_.clear();
  hub_->ReqGatherTownCoachItem();
  auto rsp = std::make_shared<pc::RspGatherTownCoachItem_data>();
  rsp->Info->CanGatherTime = svc_.net.time + 5 * kSec;
  svc_.net.Reply(0, rsp);
  // The reply sets no reward, so 41x3 can only come from the old Info, read before the reply's
  // Info replaces it.
  EXPECT_EQ(town_.fake.events, (std::vector<std::string>{"increase:41x3", "gathereff:41"}));
  EXPECT_EQ(coach->Info, rsp->Info);
  EXPECT_EQ(journal_, (Journal{"coach", "coach 5000000000", "coachgathered"}));

  svc_.tutorial.forced = true;  // no coach during the forced tutorial
  // The gather reply started a timer again, so it has to be stopped before the next start can
  // prove that nothing runs.
  hub_->StopTownCoachTimer();
  hub_->StartTownCoachTimer();
  EXPECT_FALSE(hub_->IETownCoachTimer.IsRunning());
}

TEST_F(HubTownTest, ShipwreckOpensFromItsCastleLevelAndTellsTheOpenedKind) {
  using G = nDataTables::ContentTypeGroup;
  town_.fake.contents = {{G::CTG_WreckBox, 10, 0}};
  town_.fake.wreckGroups = {{7, 2}, {8, 1}};
  auto& wreck = core::GameData::MyTownInfo->TownShipwreck;
  wreck = std::make_shared<pc::RspTownShipwreckInfo_data>();
  wreck->Info->CanGatherTime = svc_.net.time;  // equal: not yet
  wreck->Info->NextReward = 7;
  hub_->StartWreckBoxTimer();
  EXPECT_FALSE(hub_->IEWreckBoxTimer.IsRunning());  // castle 9
  At(kCastle)->Level = 10;
  hub_->StartWreckBoxTimer();
  EXPECT_TRUE(journal_.empty());
  Step();
  EXPECT_EQ(journal_, Journal{"wreckready"});

  hub_->ReqGatherTownShipwreckItem();
  auto rsp = std::make_shared<pc::RspGatherTownShipwreckItem_data>();
  // The opened kind is 7 and the next is 8; the view reads the live record, so "wreckopened 7"
  // shows the hook runs before the new Info is stored.
  rsp->Info->NextReward = 8;
  rsp->Info->CanGatherTime = svc_.net.time - 1;  // openable at once
  svc_.net.Reply(0, rsp);
  EXPECT_EQ(town_.fake.events, std::vector<std::string>{"documents"});  // a bottle was opened
  EXPECT_EQ(journal_, (Journal{"wreckready", "wreckopened 7", "wreckready"}));

  // A box kind without its wreck row opens as usual but refreshes no documents.
  town_.fake.events.clear();
  journal_.clear();
  wreck->Info->NextReward = 9;
  hub_->ReqGatherTownShipwreckItem();
  auto unknown = std::make_shared<pc::RspGatherTownShipwreckItem_data>();
  unknown->Info->NextReward = 7;
  unknown->Info->CanGatherTime = svc_.net.time - 1;
  // Index 1 is the second gather request, which holds only as long as opening a box sends no
  // request of its own.
  svc_.net.Reply(1, unknown);
  EXPECT_TRUE(town_.fake.events.empty());
  EXPECT_EQ(journal_, (Journal{"wreckopened 9", "wreckready"}));
}

}  // namespace
}  // namespace hubtest
