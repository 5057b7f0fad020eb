/*
 * Drives the hub's ranking requests against a fake network and checks what goes out, which popup
 * opens and what the views or the caller receive. Each test calls the hub, finds the recorded
 * request by its place in the sent list and answers it by that same index, so the order of the
 * calls decides which reply belongs to which request. The results appear with the replies, and
 * some only after a further one. How many places a ranking shows comes from a table that the tests
 * install themselves.
 */
#include "HubFixture.h"
#include "protocol/AllianceCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/QuestEventRecords.h"
#include "rules/event/RankingRows.h"
#include "tables/DataTables.h"
#include "tables/groups/RankingTable.h"

namespace hubtest {
namespace {

using nDataTables::ActionPointRankingType;
using rules::GameUtils::eRankingInfoType;

// The data tables are one instance shared by the whole process. They are reset before each test,
// so that no earlier row counts, and again afterwards, so that the rows installed here don't reach
// other tests.
class HubRankingsTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    datatables::DataTables::instance().Reset();
  }
  void TearDown() override {
    datatables::DataTables::instance().Reset();
    HubTest::TearDown();
  }
  // Installs a table whose single row is the lords' raid ranking. Any other ranking type then has
  // no row, which one of the tests below relies on.
  static void ShowPlaces(int shown) {
    auto t = std::make_shared<nDataTables::cRankingTable>();
    nDataTables::cRanking_Attribute a;
    a.ActionPointRankingType = ActionPointRankingType::APRT_RaidEvent_Lord;
    a.RankDisplay = shown;
    t->Ranking_Attribute = {a};
    datatables::Install(t);
  }
  // Builds a reply with count rows of consecutive places: Page(16, 2) holds lord16 and lord17 with
  // the places 16 and 17.
  static std::shared_ptr<pc::RspGetCurrentRankingList_data> Page(int first, int count) {
    auto rsp = std::make_shared<pc::RspGetCurrentRankingList_data>();
    // The list is optional and must exist before rows are added. With a count of 0 the reply
    // therefore has an empty list, not a missing one.
    rsp->RankingInfoList.emplace();
    for (int i = 0; i < count; ++i) {
      pc::RankingInfoForActionPoint r;
      r.TargetName = "lord" + std::to_string(first + i);
      r.Ranking = first + i;
      rsp->RankingInfoList->push_back(r);
    }
    return rsp;
  }
};

// 20 places in pages of 15: two pages at once, joined in arrival order and padded with bare
// places; the popup opens only with the last reply.
TEST_F(HubRankingsTest, CurrentRankingJoinsItsPagesAndPadsToThePlacesShown) {
  ShowPlaces(20);
  hub_->OpenEventHallRankInfoPopup(ActionPointRankingType::APRT_RaidEvent_Lord, false, "T", "G");
  ASSERT_EQ(svc_.net.Count(CommandID::GetCurrentRankingList), 2u);
  // Pages are counted from 0.
  EXPECT_EQ(svc_.net.Request<pc::ReqGetCurrentRankingList_data>(0)->Page, 0);
  EXPECT_EQ(svc_.net.Request<pc::ReqGetCurrentRankingList_data>(1)->Page, 1);
  // The second page is answered first and holds 2 rows where 5 would fit. Together with the 15 of
  // the first page that makes 17, so 3 places are left to pad.
  svc_.net.Reply(1, Page(16, 2));
  EXPECT_TRUE(svc_.popups.events.empty());
  svc_.net.Reply(0, Page(1, 15));
  EXPECT_EQ(svc_.popups.Last(), "popup:298");
  ASSERT_EQ(svc_.popups.popupArgs.size(), 3u);
  const auto rows =
      std::any_cast<std::vector<pc::RankingInfoForActionPoint>>(svc_.popups.popupArgs[0]);
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_EQ(rows[0].TargetName.value_or(""), "lord16");  // the first reply's rows come first
  // Rows 17 to 19 are the padding. Each has its place, 18 to 20, and no name.
  for (int k = 17; k < 20; ++k) {
    EXPECT_EQ(rows[k].Ranking, k + 1);
    EXPECT_FALSE(rows[k].TargetName.has_value());
  }
}

// Two ways to have nothing to show: a row with 0 places, and the alliance type, which has no row
// at all. The second call also takes the path for past rankings.
TEST_F(HubRankingsTest, NoPlacesOrNoRowSendsNothing) {
  ShowPlaces(0);
  hub_->OpenEventHallRankInfoPopup(ActionPointRankingType::APRT_RaidEvent_Lord, false, "T", "G");
  hub_->OpenEventHallRankInfoPopup(ActionPointRankingType::APRT_RaidEvent_Alliance, true, "T", "G");
  EXPECT_TRUE(svc_.net.sent.empty());
  EXPECT_TRUE(svc_.popups.events.empty());
}

TEST_F(HubRankingsTest, PastRankingOpensWithItsCyclesOrANoticeWhenNoneIsKept) {
  ShowPlaces(20);
  hub_->OpenEventHallRankInfoPopup(ActionPointRankingType::APRT_RaidEvent_Lord, true, "T", "G");
  // This reply has no list of cycles, so a notice comes up. Comparing rfind from position 0 with 0
  // checks that the last event starts with "notify:".
  svc_.net.Reply(0, std::make_shared<pc::RspGetRankingHistoryList_data>());
  EXPECT_EQ(svc_.popups.Last().rfind("notify:", 0), 0u);

  hub_->OpenEventHallRankInfoPopup(ActionPointRankingType::APRT_RaidEvent_Lord, true, "T", "G");
  auto rsp = std::make_shared<pc::RspGetRankingHistoryList_data>();
  rsp->RankingHistoryInfoList = std::vector<pc::RankingHistoryInfoForActionPoint>(2);
  // The list of requests still holds the first one, so the second request has index 1.
  svc_.net.Reply(1, rsp);
  EXPECT_EQ(svc_.popups.Last(), "popup:298");
  ASSERT_EQ(svc_.popups.popupArgs.size(), 4u);
  // The popup for past rankings gets a fourth argument, the 20 places from the table.
  EXPECT_EQ(std::any_cast<int>(svc_.popups.popupArgs[3]), 20);
}

// A page that lists 10^5 rows keeps the rows a page shows; the rest are freed with the reply.
TEST_F(HubRankingsTest, AFloodedPageKeepsItsPageSize) {
  hub_->ReqRankingData(eRankingInfoType::LordRankingByGreatman, 1);
  hub_->ReqRankingData(eRankingInfoType::AllianceRankingByKillCount, 1);
  auto lords = std::make_shared<pc::RspRankLordListBy_data>();
  lords->LordList = std::vector<pc::LordInfo4Ranking>(100'000);
  auto alliances = std::make_shared<pc::RspRankingAllianceListBy_data>();
  alliances->AllianceList = std::vector<pc::AllianceInfo4Ranking>(100'000);
  // The test keeps its own pointer to the reply, so it can see that the hub shortens the list in
  // place.
  svc_.net.Reply(0, lords);
  svc_.net.Reply(1, alliances);
  const auto rows = static_cast<std::size_t>(rules::GameUtils::kRankingPageRows);
  EXPECT_EQ(lords->LordList->size(), rows);
  // A plain resize would lower the size and keep the storage for 100,000 rows. The capacity shows
  // that the storage was given back too.
  EXPECT_EQ(lords->LordList->capacity(), rows);
  EXPECT_EQ(alliances->AllianceList->size(), rows);
}

// The first page opens the screen with its request; a later page reaches the views with the
// request it answers, so a screen of another kind can leave it.
TEST_F(HubRankingsTest, StandingRankingsAskByKindAndHandLaterPagesOn) {
  struct PageView : View {
    std::vector<std::any> pages;
    void OnUpdateRankingData(const std::any& r) override { pages.push_back(r); }
  };
  auto* v = engine_->CreateObject("v")->AddComponent<PageView>();
  v->journal = &journal_;
  // The view has to be registered before the replies arrive, or it would miss the later page.
  Frame(0.01);

  // Opening the screen asks for page 0, while the direct request passes its page 3 on unchanged.
  hub_->OpenUI_RankingInfoUI(eRankingInfoType::LordRankingByGreatman);
  hub_->ReqRankingData(eRankingInfoType::AllianceRankingByKillCount, 3);
  ASSERT_EQ(svc_.net.sent.size(), 2u);
  auto lordReq = svc_.net.Request<pc::ReqRankLordListBy_data>(0);
  ASSERT_TRUE(lordReq);
  EXPECT_EQ(lordReq->RankingType, 5);
  EXPECT_EQ(lordReq->Page, 0);
  auto alReq = svc_.net.Request<pc::ReqRankingAllianceListBy_data>(1);
  ASSERT_TRUE(alReq);
  EXPECT_EQ(alReq->RankingType, 2);
  EXPECT_EQ(alReq->Page, 3);

  svc_.net.Reply(0, std::make_shared<pc::RspRankLordListBy_data>());
  EXPECT_EQ(svc_.popups.Last(), "popup:22");
  // The first page goes to the popup alone and is not announced to the views.
  EXPECT_TRUE(v->pages.empty());
  svc_.net.Reply(1, std::make_shared<pc::RspRankingAllianceListBy_data>());
  ASSERT_EQ(v->pages.size(), 1u);
  const auto* page = std::any_cast<rules::GameUtils::RankingReply>(&v->pages[0]);
  ASSERT_TRUE(page);
  // any_cast on a pointer gives null when the type differs, so this checks that the request handed
  // on is the alliance one.
  EXPECT_TRUE(std::any_cast<std::shared_ptr<pc::ReqRankingAllianceListBy_data>>(&page->request));
}

// A full group (EC_ActionProhibited) refreshes the tickets like a charge and shows no error;
// another error goes to the error check and asks for nothing.
TEST_F(HubRankingsTest, TicketChargeTakesAFullGroupAsCharged) {
  using nDataTables::ErrorCode;
  const struct {
    ErrorCode error;
    bool refreshed;
  } cases[] = {{ErrorCode::EC_None, true},
               {ErrorCode::EC_ActionProhibited, true},
               {ErrorCode::EC_InvalidParam, false}};
  for (const auto& c : cases) {
    // Both lists are emptied for each row, so index 0 and the counts belong to this charge.
    svc_.net.sent.clear();
    svc_.net.errors.clear();
    hub_->ReqChargeItemkForRankingByLord(nDataTables::ActionPointRankingGroupType::APRGT_RaidEvent);
    ASSERT_EQ(svc_.net.sent.size(), 1u);
    // The hub must see the error code itself to tell a full group from other failures, so the
    // request is sent with this type.
    EXPECT_EQ(svc_.net.sent[0].sendType, net::SendType::NotUseCommonErrorAction);
    auto rsp = std::make_shared<pc::RspChargeItemForRankingByLord_data>();
    rsp->Error = c.error;
    svc_.net.Reply(0, rsp);
    // The refresh of the tickets is seen as a request for the inventory.
    EXPECT_EQ(svc_.net.Count(CommandID::Inventory), c.refreshed ? 1u : 0u);
    EXPECT_EQ(svc_.net.errors.size(), c.refreshed ? 0u : 1u);
  }
}

// The start push asks for the group's times first; the tickets and the views follow its reply.
TEST_F(HubRankingsTest, StartPushRefreshesTheTimesThenChargesAndTellsTheViews) {
  struct StartView : View {
    void OnStartRankingEvent(nDataTables::ActionPointRankingGroupType g) override {
      Write("start " + std::to_string(static_cast<int>(g)));
    }
  };
  auto* v = engine_->CreateObject("v")->AddComponent<StartView>();
  v->journal = &journal_;
  v->name = "v";
  Frame(0.01);
  pc::NotiStartRankingEvent_data noti;
  noti.RankingGroupType = 1;
  hub_->OnNotiStartRankingEvent(noti);
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.sent[0].command, CommandID::GetRankingEventTime);
  // Until the times are in, the views hear nothing.
  EXPECT_TRUE(journal_.empty());
  auto time = std::make_shared<pc::RspGetRankingEventTime_data>();
  time->RankingGroupType = 1;
  svc_.net.Reply(0, time);
  // Counted by command, so the check doesn't depend on where the charge stands among the requests
  // sent after the reply.
  EXPECT_EQ(svc_.net.Count(CommandID::ChargeItemForRankingByLord), 1u);
  EXPECT_EQ(journal_, std::vector<std::string>{"v:start 1"});
}

// A page of the latest cycle is trimmed to a page's length before the caller gets it.
TEST_F(HubRankingsTest, ALastRankingPageGoesToTheCallerTrimmedToAPage) {
  std::vector<pc::RankingInfoForActionPoint> got;
  int calls = 0;
  hub_->ReqGetLastRankingList(ActionPointRankingType::APRT_RaidEvent_Lord, 2,
                              [&](std::vector<pc::RankingInfoForActionPoint> rows) {
                                got = std::move(rows);
                                ++calls;
                              });
  ASSERT_EQ(svc_.net.Count(CommandID::GetLastRankingList), 1u);
  const auto req = svc_.net.Request<pc::ReqGetLastRankingList_data>(0);
  EXPECT_EQ(req->Page, 2);
  EXPECT_EQ(req->RankingType, static_cast<uint16_t>(ActionPointRankingType::APRT_RaidEvent_Lord));
  auto rsp = std::make_shared<pc::RspGetLastRankingList_data>();
  // Three rows more than a page, starting at place 31. The surplus must go from the end, so the
  // first row the caller gets is still 31.
  rsp->RankingInfoList = Page(31, core::GameConst::RankingListCount + 3)->RankingInfoList;
  svc_.net.Reply(0, rsp);
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(got.size(), static_cast<size_t>(core::GameConst::RankingListCount));
  EXPECT_EQ(got[0].Ranking, 31);
}

}  // namespace
}  // namespace hubtest
