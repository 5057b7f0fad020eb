// The normal quest's list and reward requests, and the lord profile request, as the hub sends
// them and keeps their replies.
#include <memory>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "core/QuestEventHolders.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/HeroCommands.h"
#include "protocol/NotificationRecords.h"
#include "rules/quest/QuestRules.h"
#include "tables/DataTables.h"
#include "tables/groups/QuestBoardTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/RewardTable.h"

namespace hubtest {
namespace {

using nDataTables::QuestRecycleType;

struct QuestView : core::GameNotification {
  int updates = 0;
  std::vector<int32_t> completeAble;
  int boardUpdates = 0;
  void OnUpdateNormalQuest() override { ++updates; }
  void OnQuestBoardQuestCompleteAble(int32_t idx) override { completeAble.push_back(idx); }
  void OnUpdateQuestBoardData() override { ++boardUpdates; }
  int recommendUpdates = 0;
  void OnUpdateRecommendQuest() override { ++recommendUpdates; }
};

class HubNormalQuestTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    datatables::DataTables::instance().Reset();
    auto quests = std::make_shared<nDataTables::cQuestTable>();
    nDataTables::cQuest_Normal once, daily;
    once.QuestIDX = 1;
    once.QuestRewardIDX = 50;
    once.QuestRecycleTime = QuestRecycleType::QRT_None;
    daily.QuestIDX = 2;
    daily.QuestRecycleTime = QuestRecycleType::QRT_Day;
    quests->Quest_Normal = {once, daily};
    datatables::Install(quests);
    datatables::Install(std::make_shared<nDataTables::cRewardTable>());
    view_ = engine_->CreateObject("quests")->AddComponent<QuestView>();
    Frame(0.01);
  }
  void TearDown() override {
    datatables::DataTables::instance().Reset();
    HubTest::TearDown();
  }
  QuestView* view_ = nullptr;
};

// A repeating quest's reward is not this request's: refused before anything is sent. A one-off
// quest's reward is granted and the list fetched again, which the screens hear of.
TEST_F(HubNormalQuestTest, TheRewardOfARepeatingQuestIsRefusedAndAOneOffRefetchesTheList) {
  hub_->ReqGetNormalQuestReward(2);
  EXPECT_TRUE(svc_.net.sent.empty());
  EXPECT_TRUE(logs_.Contains("ReqGetNormalQuestReward, 잘못된 호출임"));

  hub_->ReqGetNormalQuestReward(1);
  ASSERT_EQ(svc_.net.Count(CommandID::GetQuestReward), 1u);
  EXPECT_EQ(svc_.net.Request<pc::ReqGetQuestReward_data>(0)->QuestID, 1);
  svc_.net.Reply(0, std::make_shared<pc::RspGetQuestReward_data>());
  EXPECT_EQ(svc_.net.Count(CommandID::MyLordInfo), 1u);  // the grant refreshes the lord
  ASSERT_EQ(svc_.net.Count(CommandID::GetQuestList), 1u);
  EXPECT_EQ(view_->updates, 0);

  auto list = std::make_shared<pc::RspGetQuestList_data>();
  list->LordQuestPoint = 7;
  svc_.net.Reply(svc_.net.sent.size() - 1, list);
  EXPECT_EQ(core::GameData::QuestInfo->NormalQuestList_data, list);
  EXPECT_EQ(view_->updates, 1);
}

TEST_F(HubNormalQuestTest, TheLordProfileRequestNamesTheLordsAndHandsTheReplyOn) {
  std::shared_ptr<pc::RspGetLordProfile_data> got;
  hub_->ReqGetLordProfile({"lord-a", "lord-b"},
                          [&](const std::shared_ptr<pc::RspGetLordProfile_data>& r) { got = r; });
  ASSERT_EQ(svc_.net.Count(CommandID::GetLordProfile), 1u);
  EXPECT_EQ(svc_.net.Request<pc::ReqGetLordProfile_data>(0)->LordIDList,
            (std::vector<std::string>{"lord-a", "lord-b"}));
  auto rsp = std::make_shared<pc::RspGetLordProfile_data>();
  svc_.net.Reply(0, rsp);
  EXPECT_EQ(got, rsp);
}

// The board reply is merged into the held entries: a quest the reply no longer lists leaves, a
// new one joins, the counts decide between progress and complete, the list is sorted, and a
// quest is announced complete once only, however many replies list it so.
TEST_F(HubNormalQuestTest, ABoardReplyMergesItsQuestsAndAnnouncesACompletionOnce) {
  using nDataTables::QuestBoardProgressType;
  auto board = std::make_shared<nDataTables::cQuestBoardTable>();
  for (int32_t idx : {10, 11, 12}) {
    nDataTables::cQuestBoard_Quest q;
    q.QuestBoardQuestIDX = idx;
    q.QuestBoardObjectiveType = nDataTables::QuestBoardObjectiveType::QBOT_UserAction;
    board->QuestBoard_Quest.push_back(q);
    nDataTables::cQuestBoard_UserAction a;
    a.QuestBoardQuestIDX = idx;
    a.PurposeCount = 5;
    board->QuestBoard_UserAction.push_back(a);
  }
  datatables::Install(board);
  const auto info = [](int32_t idx, QuestBoardProgressType state, int64_t done) {
    pc::QuestBoardQuestInfo i;
    i.QuestIDX = idx;
    i.Progress = static_cast<uint16_t>(state);
    i.ProgressQuantity = done;
    return i;
  };
  const auto held = [] {
    std::vector<std::pair<int32_t, QuestBoardProgressType>> out;
    for (const auto& e : core::GameData::QuestInfo->QuestBoardData)
      out.emplace_back(e.questIDX, static_cast<QuestBoardProgressType>(e.resData->Progress));
    return out;
  };
  using P = QuestBoardProgressType;
  hub_->QuestBoardDataUpdate({info(10, P::QBPT_Progress, 2), info(11, P::QBPT_Progress, 7)});
  // 11 has reached its purpose: complete, announced once, and sorted first.
  EXPECT_EQ(held(), (std::vector<std::pair<int32_t, P>>{{11, P::QBPT_Complete},
                                                         {10, P::QBPT_Progress}}));
  EXPECT_EQ(core::GameData::QuestInfo->QuestBoardData[0].progressCount, 5);
  EXPECT_EQ(view_->completeAble, std::vector<int32_t>{11});
  EXPECT_EQ(svc_.popups.notices.size(), 1u);

  // 10 is gone from the reply, 12 is new; 11 is still complete and not announced again.
  hub_->QuestBoardDataUpdate({info(11, P::QBPT_Complete, 5), info(12, P::QBPT_Wait, 0)});
  EXPECT_EQ(held(), (std::vector<std::pair<int32_t, P>>{{11, P::QBPT_Complete},
                                                         {12, P::QBPT_Wait}}));
  EXPECT_EQ(view_->completeAble, std::vector<int32_t>{11});
  EXPECT_EQ(svc_.popups.notices.size(), 1u);
  EXPECT_EQ(view_->boardUpdates, 2);
}


// A progress push moves only the chain's current quest, held to its purpose; a push for any other
// recommended quest changes no count, yet the views are told either way.
TEST_F(HubNormalQuestTest, OnlyTheCurrentRecommendedQuestTakesAProgressPushButEveryPushRefreshes) {
  auto quests = std::make_shared<nDataTables::cQuestTable>();
  nDataTables::cQuest_Recommend first, second;
  first.QuestIDX = 1;
  first.QuestPurposeCount = 5;
  second.QuestIDX = 2;
  second.QuestPurposeCount = 5;
  quests->Quest_Recommend = {first, second};
  datatables::Install(quests);
  auto list = std::make_shared<pc::RspGetRecommendQuestList_data>();
  list->LastRewardIdx = 0;
  list->RecommandQuestList.emplace();
  list->RecommandQuestList->push_back(pc::RecommendQuest{});
  list->RecommandQuestList->back().QuestID = 1;
  list->RecommandQuestList->back().CurrentCount = 1;
  core::GameData::QuestInfo->RecommendQuestList_data = list;

  pc::NotiProceedRecommendQuest_data other;
  other.QuestID = 2;
  other.CurrentQuantity = 4;
  hub_->NotifyOnNotiProceedRecommendQuest(other);
  EXPECT_EQ(rules::GameUtils::GetCurrentRecommendQuestCnt(), 1);
  EXPECT_EQ(list->RecommandQuestList->size(), 1u);
  EXPECT_EQ(view_->recommendUpdates, 1);

  pc::NotiProceedRecommendQuest_data current;
  current.QuestID = 1;
  current.CurrentQuantity = 9;
  hub_->NotifyOnNotiProceedRecommendQuest(current);
  EXPECT_EQ(rules::GameUtils::GetCurrentRecommendQuestCnt(), 5);
  EXPECT_EQ(view_->recommendUpdates, 2);
}

}  // namespace
}  // namespace hubtest
