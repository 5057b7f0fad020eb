// The ranking screen's paging: a page reply of another ranking, lord or alliance, that arrives
// while the screen is open is left alone, so the screen's own list neither mixes in another
// kind's rows nor loses its place in its own pages.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "protocol/AllianceCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/SocialRecords.h"
#include "routine/HubFixture.h"
#include "rules/event/RankingKinds.h"
#include "social/ranking/RankingScreens.h"

namespace social {
namespace {

namespace pc = packet_client2continent;

std::shared_ptr<pc::ReqRankLordListBy_data> LordAsk(uint16_t type, int page) {
  auto req = std::make_shared<pc::ReqRankLordListBy_data>();
  req->RankingType = type;
  req->Page = page;
  return req;
}

std::shared_ptr<pc::RspRankLordListBy_data> LordPage(const std::string& nickname) {
  auto rsp = std::make_shared<pc::RspRankLordListBy_data>();
  pc::LordInfo4Ranking lord;
  lord.LordID = "id-" + nickname;
  lord.Nickname = nickname;
  rsp->LordList = std::vector{lord};
  return rsp;
}

using RankingPagesTest = hubtest::HubTest;

TEST_F(RankingPagesTest, APageOfAnotherKindIsLeftAloneAndTheOwnPagesGoOn) {
  auto* screen = engine_->CreateObject("Ranking")->AddComponent<RankingInfoUI>();
  Frame(0.01);
  constexpr uint16_t kPower = 3, kTownLevel = 1;
  screen->SetData(std::any(LordAsk(kPower, 0)), std::any(LordPage("Aldwin")));
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  auto next = svc_.net.Request<pc::ReqRankLordListBy_data>(0);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->RankingType, kPower);
  EXPECT_EQ(next->Page, 2);

  // The town-level ranking's page and an alliance page, asked for by someone else.
  screen->OnUpdateRankingData(
      std::any(rules::GameUtils::RankingReply{LordAsk(kTownLevel, 2), LordPage("Stranger")}));
  auto allianceAsk = std::make_shared<pc::ReqRankingAllianceListBy_data>();
  allianceAsk->RankingType = 1;
  auto alliancePage = std::make_shared<pc::RspRankingAllianceListBy_data>();
  alliancePage->AllianceList.emplace(1);
  screen->OnUpdateRankingData(std::any(rules::GameUtils::RankingReply{allianceAsk, alliancePage}));
  EXPECT_EQ(svc_.net.sent.size(), 1u);
  ASSERT_EQ(screen->LordRankingList.size(), 1u);
  EXPECT_TRUE(screen->AllianceRankingList.empty());
  EXPECT_EQ(screen->currentPage, 2);

  // The screen's own next page is still taken as its second page.
  screen->OnUpdateRankingData(
      std::any(rules::GameUtils::RankingReply{LordAsk(kPower, 2), LordPage("Brenna")}));
  ASSERT_EQ(screen->LordRankingList.size(), 2u);
  EXPECT_EQ(screen->LordRankingList[1].Nickname, "Brenna");
  ASSERT_EQ(svc_.net.sent.size(), 2u);
  auto third = svc_.net.Request<pc::ReqRankLordListBy_data>(1);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->Page, 3);
}

}  // namespace
}  // namespace social
