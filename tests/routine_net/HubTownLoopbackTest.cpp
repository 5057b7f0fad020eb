// A construction over loopback: the request goes to the local continent server, its reply
// starts the slot countdown, and the countdown's end on the manual clock raises the building.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "devserver/continent/ContinentServer.h"
#include "engine/Engine.h"
#include "net/NetworkManager.h"
#include "net/wire/QuillSerializer.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "routine/HubCore.h"
#include "routine/HubSend.h"
#include "routine_net/LoopbackFixture.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/NetworkFakes.h"
#include "support/RoutineFakes.h"
#include "support/TownFakes.h"

namespace {

namespace pc = packet_client2continent;
using pc::CommandID;

// A small town: a castle and one idle owned slot.
constexpr const char* kTown = R"({"replies":{
    "Login":{"LordID":"lord-1"},
    "ServerTick":{"Tick":1000000000000,"Time":1700000000000000000},
    "MyBuildingInfo":{"Buildings":[{"UUID":"castle","Pos":1,"Type":1,"Level":5}]},
    "MyHammerInfo":{"Hammers":[{"Type":1,"Slot":2,"State":1,"IsActive":true}]}}})";

class HubTownLoopbackTest : public test::HubLoopbackFixture {
 protected:
  void SetUp() override {
    core::ApplicationData::UpdateTimeStamp = 1.0f;
    HubLoopbackFixture::SetUp();
  }

  test::ScopedHubTown town_;
};

TEST_F(HubTownLoopbackTest, ConstructionReplyAndSlotEndRaiseTheBuildingLevel) {
  ASSERT_EQ(continent_.LoadFixtureText(kTown), "");
  ASSERT_TRUE(ConnectAndLogIn());

  net_->ReqRspServerTick();
  ASSERT_TRUE(PumpUntil([&] { return net_->GetServerTick() >= 1000000000000; })) << logs_.All();

  // What the login chain loads: the town's buildings and slots.
  auto& town = *core::GameData::MyTownInfo;
  town.MyBuildingInfo_data = nullptr;
  town.MyHammerInfo_data = nullptr;
  hub_->Send(pc::ReqMyBuildingInfo_data{},
             [&town](const std::shared_ptr<pc::RspMyBuildingInfo_data>& r) {
               town.MyBuildingInfo_data = r;
             });
  hub_->Send(
      pc::ReqMyHammerInfo_data{},
      [&town](const std::shared_ptr<pc::RspMyHammerInfo_data>& r) { town.MyHammerInfo_data = r; });
  ASSERT_TRUE(PumpUntil([&] { return town.MyHammerInfo_data && town.MyBuildingInfo_data; }))
      << logs_.All();

  // The server's end is 5 s after the client's clock at the reply.
  const int64_t end = net_->GetServerTick() + 5'000'000'000;
  ASSERT_EQ(continent_.LoadFixtureText(
                R"({"replies":{"ConstructBuilding":{"BuildingUUID":"barracks-50","HammerSlot":2,)"
                R"("EndTick":)" +
                std::to_string(end) + "}}}"),
            "");
  hub_->ReqConstructBuilding(nDataTables::BuildingType::BT_FootmanBarrack, 50);
  // The clock stands still until the reply, so the countdown starts a whole 5 s from its end.
  const int64_t sentAt = net_->GetServerTick();
  ASSERT_TRUE(PumpUntil([&] { return town.GetBuildingObjAt(50) != nullptr; }, 0.0)) << logs_.All();
  ASSERT_EQ(net_->GetServerTick(), sentAt);
  auto sent = Received<pc::ReqConstructBuilding_data>(CommandID::ConstructBuilding);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->BuildingType, 3);
  EXPECT_EQ(sent->BuildingPos, 50);
  EXPECT_EQ(town.GetBuildingObjAt(50)->Level, 0);
  EXPECT_EQ((*town.MyHammerInfo_data->Hammers)[0].State, 2);

  // The slot's end on the manual clock: the hub completes the work itself.
  int frames = 0;
  for (; frames < 200 && town.GetBuildingObjAt(50)->Level == 0; ++frames) {
    clock_.Advance(0.05);
    engine_->Frame();
  }
  EXPECT_GE(frames, 99);  // not before the 5 s
  EXPECT_LE(frames, 101);
  EXPECT_EQ(town.GetBuildingObjAt(50)->Level, 1);
  EXPECT_EQ(town.GetBuildingObjAt(50)->UUID, "barracks-50");
  EXPECT_EQ((*town.MyHammerInfo_data->Hammers)[0].State, 1);
  EXPECT_TRUE(hub_->HammerTimerDic.empty());
}

}  // namespace
