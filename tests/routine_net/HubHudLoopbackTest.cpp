// The HUD's openers over loopback: chained and counted replies decoded by the real client open
// their popups.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameData.h"
#include "devserver/continent/ContinentServer.h"
#include "engine/Engine.h"
#include "net/NetworkManager.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "routine/HubCore.h"
#include "routine_net/LoopbackFixture.h"

namespace {

namespace pc = packet_client2continent;
using pc::CommandID;

using HubHudLoopbackTest = test::HubLoopbackFixture;

// Both openers are judged by the popup events recorded in svc_, so each wait watches that list and
// not one particular reply.
TEST_F(HubHudLoopbackTest, GoldShopChainAndWarBoardOpenOnTheirLastReply) {
  ASSERT_EQ(continent_.LoadFixtureText(R"({"replies":{
      "Login":{"LordID":"lord-1"},
      "GetGoldCashPackageStateList":{"StateList":[{"GoldCashPackageType":3,"BuyCnt":2}]}}})"),
            "");
  ASSERT_TRUE(ConnectAndLogIn());

  hub_->OpenGoldShop();
  ASSERT_TRUE(PumpUntil([&] { return !svc_.popups.events.empty(); })) << logs_.All();
  // The whole list is compared, so an extra popup fails the test just as a wrong one does.
  EXPECT_EQ(svc_.popups.events, std::vector<std::string>{"popup:337"});
  EXPECT_TRUE(Received<pc::ReqGetNormalRecommendCashPackageInfo_data>(
      CommandID::GetNormalRecommendCashPackageInfo));
  // The chain must also leave the fixture's package state in GameData. The pointers and the size
  // are asserted first because the next line reads element 0.
  const auto& states = core::GameData::GoldCashPackageStateList;
  ASSERT_TRUE(states && states->StateList && states->StateList->size() == 1u);
  EXPECT_EQ((*states->StateList)[0].BuyCnt, 2);

  // The popup:337 event would otherwise still be in the list and end the next wait at once, before
  // the war board had opened.
  svc_.popups.events.clear();
  hub_->OpenPopupForAllianceWarInfo();
  ASSERT_TRUE(PumpUntil([&] { return !svc_.popups.events.empty(); })) << logs_.All();
  EXPECT_EQ(svc_.popups.events, std::vector<std::string>{"popup:242"});
  EXPECT_TRUE(Received<pc::ReqAllianceCommingMonsterMarchWarInfoList_data>(
      CommandID::AllianceCommingMonsterMarchWarInfoList));
}

}  // namespace
