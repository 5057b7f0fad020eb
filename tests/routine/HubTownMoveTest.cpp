/*
 * Drives the boost and move requests of hub_ over a fake network: requests pile up in
 * svc_.net.sent, and a chain goes on only when the test answers one of them by its index or the
 * last one by ReplyLast. The tests then compare the commands sent, the farm and building records
 * in core::GameData, and the lines in journal_ and town_.fake.events. Since indexes count from the
 * start of sent, a test that runs a second chain clears the list first.
 */
#include <memory>
#include <string>
#include <vector>

#include "protocol/AdminCommands.h"
#include "routine/town/HubTownHooks.h"

#include "HubTownFixture.h"

namespace hubtest {
namespace {

using Journal = std::vector<std::string>;

// Both payments share the collect and the wallet refresh that follows it. After the boost, gold
// refreshes the wallet a second time, while an item gives one "inventory" event and no further
// request.
TEST_F(HubTownTest, BoostChainCollectsThenBoostsAndRefreshesByPayment) {
  struct Case {
    bool gold;
    std::vector<std::string> commands;
    int inventory;
  };
  const std::vector<Case> cases = {
      {true,
       {"CollectResource", "MyWalletInfo", "BoostResourceBuildingInPosByGoldCoin", "MyWalletInfo"},
       0},
      {false, {"CollectResource", "MyWalletInfo", "BoostResourceBuildingInPosByItem"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    svc_.net.sent.clear();
    town_.fake.events.clear();
    int called = 0;
    hub_->ReqBoostResourceBuildingInPos(c.gold, kFarm, [&called] { ++called; });
    EXPECT_EQ(svc_.net.sent[0].sendType, net::SendType::None);
    svc_.net.Reply(0, std::make_shared<pc::RspCollectResource_data>());
    // The collect reply has sent the wallet request and then the boost, so sent holds three
    // entries and the boost is at index 2. The index is taken before replying because the gold
    // reply appends another wallet request.
    const std::size_t boost = svc_.net.sent.size() - 1;
    if (c.gold) {
      auto rsp = std::make_shared<pc::RspBoostResourceBuildingInPosByGoldCoin_data>();
      rsp->BoostBeginTick = svc_.net.tick;
      svc_.net.Reply(boost, rsp);
    } else {
      auto rsp = std::make_shared<pc::RspBoostResourceBuildingInPosByItem_data>();
      rsp->BoostBeginTick = svc_.net.tick;
      svc_.net.Reply(boost, rsp);
    }
    EXPECT_EQ(Commands(), c.commands);
    EXPECT_EQ(town_.fake.Count("inventory"), c.inventory);
    // Only the begin tick comes from the reply. The length and the ratio are not set on it, and
    // without the fake's boost row the length stays unwritten, as a later test shows.
    EXPECT_EQ(Farm().BoostBeginTick, svc_.net.tick);
    EXPECT_EQ(Farm().BoostDurSec, 3600);
    EXPECT_EQ(Farm().BoostRatio, 0.5f);
    EXPECT_EQ(called, 1);
  }
}

// A refused collect sends no boost; a refused boost keeps the collect's effects and never calls
// back.
TEST_F(HubTownTest, RefusedStepsEndTheBoostChain) {
  int called = 0;
  hub_->ReqBoostResourceBuildingInPos(true, kFarm, [&called] { ++called; });
  auto refusedCollect = std::make_shared<pc::RspCollectResource_data>();
  refusedCollect->Error = nDataTables::ErrorCode::EC_Apifail;
  svc_.net.Reply(0, refusedCollect);
  EXPECT_EQ(Commands(), std::vector<std::string>{"CollectResource"});

  svc_.net.sent.clear();
  hub_->ReqBoostResourceBuildingInPos(true, kFarm, [&called] { ++called; });
  svc_.net.Reply(0, std::make_shared<pc::RspCollectResource_data>());
  // The accepted collect has already restarted production. Its begin tick is kept here to prove
  // that the refused boost does not roll it back.
  const int64_t collectedFrom = Farm().BeginTick;
  auto refusedBoost = std::make_shared<pc::RspBoostResourceBuildingInPosByGoldCoin_data>();
  refusedBoost->Error = nDataTables::ErrorCode::EC_Apifail;
  // The refused reply carries the current tick on purpose: a handler that wrote the record before
  // looking at Error would fail the EXPECT_NE below.
  refusedBoost->BoostBeginTick = svc_.net.tick;
  svc_.net.Reply(svc_.net.sent.size() - 1, refusedBoost);
  EXPECT_EQ(Commands(), (std::vector<std::string>{"CollectResource", "MyWalletInfo",
                                                  "BoostResourceBuildingInPosByGoldCoin"}));
  EXPECT_EQ(Farm().BeginTick, collectedFrom);
  EXPECT_NE(Farm().BoostBeginTick, svc_.net.tick);
  EXPECT_EQ(called, 0);
}

// A boost reply whose point lacks its farm record or its boost row writes only what it has.
TEST_F(HubTownTest, BoostReplyWithoutFarmOrBoostRowWritesNothingForIt) {
  // Runs one whole gold chain and returns how often its own callback ran, so every call is
  // expected to give 1 and not a running total.
  auto boostByGold = [this] {
    svc_.net.sent.clear();
    int called = 0;
    hub_->ReqBoostResourceBuildingInPos(true, kFarm, [&called] { ++called; });
    svc_.net.Reply(0, std::make_shared<pc::RspCollectResource_data>());
    auto rsp = std::make_shared<pc::RspBoostResourceBuildingInPosByGoldCoin_data>();
    rsp->BoostBeginTick = svc_.net.tick;
    svc_.net.Reply(svc_.net.sent.size() - 1, rsp);
    return called;
  };
  town_.fake.resourceBoost = std::nullopt;
  EXPECT_EQ(boostByGold(), 1);
  EXPECT_EQ(Farm().BoostBeginTick, svc_.net.tick);
  EXPECT_EQ(Farm().BoostDurSec, 0);  // no row: the length stays as it was

  core::GameData::MyTownInfo->MyTownFarmInfoList_data->InfoList->clear();
  journal_.clear();
  EXPECT_EQ(boostByGold(), 1);  // still refreshed, called back and restarted
  // Searched for anywhere in the journal because other lines may follow the restart. The journal
  // was cleared before the chain, so a match can't come from an earlier start.
  EXPECT_NE(std::find(journal_.begin(), journal_.end(),
                      "fstart " + std::to_string(kFarm) + " st" +
                          std::to_string(U16(BuildingState::BuildingState_ProduceResource))),
            journal_.end());
}

// The two buildings trade places in one request. Applied one by one, the first move would put both
// at 21, and a lookup by position could no longer tell them apart; the UUIDs can.
TEST_F(HubTownTest, SwappedBuildingsKeepTheirSlots) {
  Buildings().push_back(Building(21, nDataTables::BuildingType::BT_Farm, 3));
  // Slot 2 once worked on the farm at 20 and is idle; slot 3 upgrades the farm at 21.
  Hammers()[0].BuildingUUID = "b21";
  // Both hammer records name b21, so the UUID alone can't decide which one moves. Only the second
  // has the running State 2 and an end 100 s ahead.
  Hammers()[0].BuildingPos = 20;
  Hammers()[1].BuildingUUID = "b21";
  Hammers()[1].BuildingPos = 21;
  Hammers()[1].State = 2;
  Hammers()[1].EndTick = svc_.net.tick + 100 * kSec;
  // Started before the move so that the dictionary has an entry for 20; the later at(20) would
  // throw without one.
  hub_->StartResourceProductionTimer(*At(kFarm));
  core::GameData::MyTownInfo->townBuildingMoving = true;
  pc::BuildingMoveInfo a, b;
  a.BuildingUUID = "b20";
  a.SrcPos = 20;
  a.DestPos = 21;
  b.BuildingUUID = "b21";
  b.SrcPos = 21;
  b.DestPos = 20;
  std::vector<int> cleared;  // the icons over both points of every move go
  routine::GetTownMoveHooks().clearBuildingParts = [&cleared](int pos) { cleared.push_back(pos); };
  hub_->ReqMoveBuildings({a, b});
  EXPECT_EQ(svc_.net.Request<pc::ReqMoveBuildings_data>(0)->BuildingMoveInfoList->size(), 2u);
  svc_.net.Reply(0, std::make_shared<pc::RspMoveBuildings_data>());
  // The hooks outlive this test, and the lambda refers to the local vector cleared, so it must be
  // taken out before the test returns.
  routine::GetTownMoveHooks().clearBuildingParts = nullptr;
  EXPECT_EQ(cleared, (std::vector<int>{20, 21, 21, 20}));
  EXPECT_EQ(Hammers()[0].BuildingPos, 20);  // the idle record stays where it was
  EXPECT_EQ(Hammers()[1].BuildingPos, 20);  // the running task follows its building
  EXPECT_EQ(At(20)->UUID, "b21");
  EXPECT_EQ(At(21)->UUID, "b20");
  EXPECT_FALSE(hub_->ResourceProductionTimerDic.at(20).IsRunning());
  EXPECT_FALSE(core::GameData::MyTownInfo->townBuildingMoving);
  EXPECT_EQ(svc_.net.sent.back().command, CommandID::MyTownFarmInfoList);
  EXPECT_TRUE(svc_.popups.notices.empty());  // the toast waits for the farm records

  auto farms = std::make_shared<pc::RspMyTownFarmInfoList_data>();
  ReplyLast(farms);
  // Compares pointers: the reply object itself becomes the stored farm list, not a copy of it.
  EXPECT_EQ(core::GameData::MyTownInfo->MyTownFarmInfoList_data, farms);
  EXPECT_EQ(town_.fake.events, (std::vector<std::string>{"moving:off", "closemove"}));
  EXPECT_EQ(svc_.popups.notices.size(), 1u);
  EXPECT_EQ(journal_.back(), "moved");
}

TEST_F(HubTownTest, FailedFarmReloadStillLeavesTheMoveModeAndRestartsBuildTimers) {
  Hammers()[1].State = 2;
  Hammers()[1].BuildingPos = kAcademy;
  Hammers()[1].BuildingUUID = "b30";
  Hammers()[1].EndTick = svc_.net.tick + 2 * kSec;
  // An empty move list is still sent, and its reply still leads to the farm reload.
  hub_->ReqMoveBuildings({});
  svc_.net.Reply(0, std::make_shared<pc::RspMoveBuildings_data>());
  auto failed = std::make_shared<pc::RspMyTownFarmInfoList_data>();
  failed->Error = nDataTables::ErrorCode::EC_InvalidParam;
  ReplyLast(failed);
  EXPECT_EQ(svc_.net.errors.size(), 1u);  // reported through the common error action
  EXPECT_NE(core::GameData::MyTownInfo->MyTownFarmInfoList_data, failed);
  EXPECT_EQ(town_.fake.events, (std::vector<std::string>{"moving:off", "closemove"}));
  EXPECT_EQ(journal_.back(), "moved");
  // The academy's task ends 2 s from the start, so three one-second steps pass its end and the
  // level rises to 3.
  Step(3);
  EXPECT_EQ(At(kAcademy)->Level, 3);  // the build timer ran on
}

}  // namespace
}  // namespace hubtest
