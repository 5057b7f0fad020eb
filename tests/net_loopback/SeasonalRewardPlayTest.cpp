// The local server's seasonal item rewards: a lord's actions count toward each running event's
// rows, each value reached grants once and carries the rest on, and the history pages what was
// granted, newest first, per lord.
#include <gtest/gtest.h>

#include "devserver/continent/SeasonalRewardPlay.h"

namespace {

using devserver::SeasonalRewardPlay;
using packet_client2continent::CommandID;

// Two rows of one event. Every 10 units of type 1 trained (action type 2) give 2 of item 10200;
// every building action (type 1) gives 1 of item 10201, as purpose 0 matches any.
const base::Json kRunning = base::Json::parse(R"([
  {"DisplayType": 1, "Rows": [
    {"EventID": "ev", "UserActionType": 2, "Purpose": 1, "CompleteValue": 10,
     "RewardItemType": 10200, "RewardItemCount": 2},
    {"EventID": "ev", "UserActionType": 1, "Purpose": 0, "CompleteValue": 1,
     "RewardItemType": 10201, "RewardItemCount": 1}]}])");

// The steps share one play object, so their order matters: 7 and 4 make 11, which grants 2 and
// leaves 1; then 1 and 29 make 30, which is three times the value and grants 3 * 2 = 6 in a single
// entry.
TEST(SeasonalRewardPlayTest, ActionsGrantEachValueReachedAndCarryTheRest) {
  SeasonalRewardPlay play;
  struct Step {
    SeasonalRewardPlay::Action action;
    int64_t granted;  // of the row's item, 0 for none
  };
  const Step steps[] = {
      {{2, 1, 7}, 0},    // below the value
      {{2, 3, 50}, 0},   // another unit: the row's purpose is axemen
      {{2, 1, 4}, 2},    // 11 reached 10; 1 carried on
      {{2, 1, 29}, 6},   // 30: three times at once, one grant
      {{1, 9, 1}, 1},    // purpose 0 takes any building
      {{5, 1, 100}, 0},  // no row counts it
  };
  for (const Step& st : steps) {
    const auto grants = play.Observe("lord-1", st.action, kRunning, 100);
    // Names the failing step by type and amount, for instance 2029 for 29 units trained.
    SCOPED_TRACE(st.action.type * 1000 + st.action.amount);
    if (st.granted == 0) {
      EXPECT_TRUE(grants.empty());
    } else {
      ASSERT_EQ(grants.size(), 1u);
      EXPECT_EQ(grants[0].count, st.granted);
      EXPECT_EQ(grants[0].action, st.action.type);
    }
  }
  // A running list of nothing grants nothing.
  EXPECT_TRUE(play.Observe("lord-1", {2, 1, 10}, base::Json::array(), 100).empty());
}

TEST(SeasonalRewardPlayTest, HistoryPagesTheLordsOwnGrantsNewestFirst) {
  SeasonalRewardPlay play;
  // Each action reaches a value of 1 and adds one entry, with times from 1000 to 1024. Pages hold
  // 20, so page 0 covers 1024 down to 1005 and page 1 covers 1004 down to 1000.
  for (int i = 0; i < 25; ++i) play.Observe("lord-1", {1, 1, 1}, kRunning, 1000 + i);
  const base::Json first = play.History("lord-1", 0)["HistoryList"];
  ASSERT_EQ(first.size(), 20u);
  EXPECT_EQ(first[0]["RewardTime"], 1024);
  EXPECT_EQ(first[0]["DisplayType"], 1);
  EXPECT_EQ(first[0]["RewardItemType"], 10201);
  const base::Json second = play.History("lord-1", 1)["HistoryList"];
  ASSERT_EQ(second.size(), 5u);
  EXPECT_EQ(second[4]["RewardTime"], 1000);
  // A page past the end, a negative page and a lord without grants all give an empty list. Only
  // the first element spells out std::pair; the others take its type.
  for (const auto& [lord, page] : {std::pair{"lord-1", 2}, {"lord-1", -1}, {"lord-2", 0}})
    EXPECT_TRUE(play.History(lord, page)["HistoryList"].empty()) << lord << " " << page;
  // Asking for a history must not create one for that lord.
  EXPECT_FALSE(play.Holds("lord-2"));
}

TEST(SeasonalRewardPlayTest, ASeededHistoryStartsEveryLordsOwnAndGrantsFollowIt) {
  SeasonalRewardPlay play;
  // Seed returns an empty string on success and a message otherwise. DisplayType and Purpose may
  // be left out, as the second entry does; Purpose then reads as 0.
  ASSERT_EQ(play.Seed(base::Json::parse(R"([
    {"count": 3, "newestTime": 5000000000000, "stepSeconds": 60, "DisplayType": 1,
     "UserActionType": 1, "Purpose": 1, "RewardItemType": 10200, "RewardItemCount": 1},
    {"count": 20, "newestTime": 4000000000000, "stepSeconds": 1,
     "UserActionType": 2, "RewardItemType": 10201, "RewardItemCount": 5}])")),
            "");
  EXPECT_TRUE(play.Holds("lord-2"));
  base::Json first = play.History("lord-2", 0)["HistoryList"];
  ASSERT_EQ(first.size(), 20u);
  EXPECT_EQ(first[0]["RewardTime"], int64_t{5000000000000});
  // Times are in nanoseconds while stepSeconds is in seconds: two steps of 60 make 120 seconds, or
  // 120000000000. The seed holds 3 + 20 = 23 entries, so index 3 is the first of the second group
  // and page 1 has 3 left.
  EXPECT_EQ(first[2]["RewardTime"], int64_t{5000000000000} - 120000000000);
  EXPECT_EQ(first[3]["RewardItemType"], 10201);
  EXPECT_EQ(first[3]["Purpose"], 0);
  EXPECT_EQ(play.History("lord-2", 1)["HistoryList"].size(), 3u);
  // A grant goes on top of the lord's own history, not the other lords'.
  play.Observe("lord-1", {1, 1, 1}, kRunning, 6000000000000);
  EXPECT_EQ(play.History("lord-1", 0)["HistoryList"][0]["RewardTime"], int64_t{6000000000000});
  EXPECT_EQ(play.History("lord-1", 1)["HistoryList"].size(), 4u);
  EXPECT_EQ(play.History("lord-2", 1)["HistoryList"].size(), 3u);

  // In order: not an array, required fields absent, a negative count, a count that is too large
  // and a negative step. A refused seed must leave nothing behind, hence the fresh object and the
  // Holds check.
  for (const char* bad : {R"({"count": 1})", R"([{"count": 1, "newestTime": 1}])",
                          R"([{"count": -1, "newestTime": 1, "stepSeconds": 1,
                               "UserActionType": 1, "RewardItemType": 1, "RewardItemCount": 1}])",
                          R"([{"count": 200000, "newestTime": 1, "stepSeconds": 1,
                               "UserActionType": 1, "RewardItemType": 1, "RewardItemCount": 1}])",
                          R"([{"count": 1, "newestTime": 1, "stepSeconds": -1,
                               "UserActionType": 1, "RewardItemType": 1, "RewardItemCount": 1}])"}) {
    SeasonalRewardPlay fresh;
    EXPECT_NE(fresh.Seed(base::Json::parse(bad)), "") << bad;
    EXPECT_FALSE(fresh.Holds("lord-1")) << bad;
  }
}

// ActionOf turns a request into what the rows count: for training, the unit's type becomes the
// purpose and its count the amount; for construction, the building type becomes the purpose. A
// negative count or another command gives no action.
TEST(SeasonalRewardPlayTest, CountedActionsComeFromTrainingAndBuilding) {
  const auto train = SeasonalRewardPlay::ActionOf(
      CommandID::TrainUnit, base::Json{{"Unit", {{"Type", 1}, {"Count", 10}}}});
  ASSERT_TRUE(train);
  EXPECT_EQ(train->type, 2);
  EXPECT_EQ(train->purpose, 1);
  EXPECT_EQ(train->amount, 10);
  EXPECT_FALSE(SeasonalRewardPlay::ActionOf(CommandID::TrainUnit,
                                            base::Json{{"Unit", {{"Type", 1}, {"Count", -5}}}}));
  const auto build =
      SeasonalRewardPlay::ActionOf(CommandID::ConstructBuilding, base::Json{{"BuildingType", 3}});
  ASSERT_TRUE(build);
  EXPECT_EQ(build->purpose, 3);
  EXPECT_FALSE(SeasonalRewardPlay::ActionOf(CommandID::MyLordInfo, base::Json::object()));
}

}  // namespace
