// The local server's world treasures: the content's start on its clock, the history paged newest
// first from the client's offset, and the holders changing with takes and lapses.
#include <gtest/gtest.h>

#include "devserver/continent/WorldTreasures.h"

namespace world_treasures_test {

constexpr int64_t kSec = 1'000'000'000LL;
// About 1.7e18 nanoseconds, well under the int64 limit of about 9.2e18, so adding a few seconds
// cannot overflow.
constexpr int64_t kNow = 1699185600LL * kSec;

// Initial and position are the same for each owner, so entries differ only by treasure, lord and
// nickname. The position also differs from the taker's {500, 500} below, so a town read after a
// take cannot be the old owner's by accident.
base::Json Owner(int treasure, const char* lord, const char* nickname) {
  return base::Json{{"WorldTreasureType", treasure},
                    {"OwnerUUID", lord},
                    {"Nickname", nickname},
                    {"OwnerAllianceInitial", "IRON"},
                    {"FieldPos", {512, 506}}};
}

TEST(WorldTreasuresTest, ALaterContentIsOffUntilItsStartAndStartsOnce) {
  devserver::WorldTreasures t;
  // Load answers with an error text, and an empty one means the state was accepted. startsAfter
  // counts seconds from the time passed in: 5 gives a start at kNow + 5'000'000'000.
  ASSERT_EQ(t.Load(base::Json{{"startsAfter", 5}}, kNow), "");
  EXPECT_FALSE(t.Info()["IsOn"].get<bool>());
  EXPECT_FALSE(t.TakenInFights());  // holders keep theirs unless the world says so
  EXPECT_EQ(t.Info()["StartTime"].get<int64_t>(), kNow + 5 * kSec);  // the locked countdown's end
  // Advance is true only for the call that reaches the start: at 4 s it is too early, at exactly 5
  // s the content switches on, and at 6 s it is already on, so nothing new is reported.
  EXPECT_FALSE(t.Advance(kNow + 4 * kSec));
  EXPECT_TRUE(t.Advance(kNow + 5 * kSec));
  EXPECT_FALSE(t.Advance(kNow + 6 * kSec));
  EXPECT_TRUE(t.Info()["IsOn"].get<bool>());
}

TEST(WorldTreasuresTest, HistoryPagesNewestFirstFromTheOffset) {
  base::Json history = base::Json::array();
  for (int id = 1; id <= 35; ++id)  // oldest first: the pages still start with the newest
    history.push_back(base::Json{{"ID", id}, {"HistoryType", 1}, {"WorldTreasureType", 1}});
  devserver::WorldTreasures t;
  ASSERT_EQ(t.Load(base::Json{{"history", history}}, kNow), "");
  struct Case {
    int64_t offset;
    std::size_t size;
    int firstID;
  };
  // A page holds at most 30 of the 35 entries. Offset 0 gives IDs 35 down to 6, offset 30 skips
  // those and gives 5 down to 1, offset 35 is past the last entry and gives an empty page, and a
  // negative offset reads like 0.
  for (const Case c : {Case{0, 30, 35}, Case{30, 5, 5}, Case{35, 0, 0}, Case{-4, 30, 35}}) {
    const base::Json page = t.History(c.offset)["Historys"];
    ASSERT_EQ(page.size(), c.size) << c.offset;
    // An empty page has no first entry to look at.
    if (c.size) EXPECT_EQ(page[0]["ID"].get<int>(), c.firstID) << c.offset;
  }
}

TEST(WorldTreasuresTest, TheWinnerTakesEveryTreasureOfTheLoserAndALapseFreesThem) {
  devserver::WorldTreasures t;
  ASSERT_EQ(t.Load(base::Json{{"owners",
                               {Owner(1, "lord-b", "Garrick"), Owner(2, "lord-b", "Garrick"),
                                Owner(3, "lord-c", "Cedric")}},
                              {"history", {{{"ID", 7}, {"HistoryType", 1}}}},
                              {"takenInFights", true}},
                   kNow),
            "");
  EXPECT_TRUE(t.TakenInFights());
  const devserver::WorldTreasures::Holder me{"lord-a", "Aldwin", "al-1", "DAWN", {500, 500}};
  EXPECT_TRUE(t.TakeFrom("lord-a", me, kNow).empty());  // its own town
  EXPECT_TRUE(t.TakeFrom("lord-d", me, kNow).empty());  // holds none

  // The two empty takes above must leave no history behind: the loaded entry has ID 7, this take
  // adds one entry for each of its two treasures, 8 and 9, and the newest is checked to be 9.
  const auto taken = t.TakeFrom("lord-b", me, kNow + kSec);
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0], (base::Json{{"IsByField", false},
                                  {"WorldTreasureType", 1},
                                  {"OldOwnerLordNickname", "Garrick"},
                                  {"OldOwnerAllianceInitial", "IRON"}}));
  EXPECT_EQ(t.HolderOf(1), "lord-a");
  EXPECT_EQ(t.HolderOf(3), "lord-c");
  EXPECT_EQ(t.TownOf("lord-a"), (std::vector<int32_t>{500, 500}));
  const base::Json newest = t.History(0)["Historys"][0];
  EXPECT_EQ(newest["ID"].get<int>(), 9);  // after the loaded ones
  EXPECT_EQ(newest["HistoryType"].get<int>(), 2);
  EXPECT_EQ(newest["OwnerNickname"], "Aldwin");
  EXPECT_EQ(newest["OwnerAllianceInitial"], "DAWN");
  EXPECT_EQ(newest["LostOwnerNickname"], "Garrick");
  EXPECT_EQ(newest["HistoryTime"].get<int64_t>(), kNow + kSec);

  // Treasures 1 and 2 moved to this lord, so two lapse and only treasure 3 is left in OwnerInfos.
  // A treasure without a holder answers with an empty lord.
  EXPECT_EQ(t.LapseFrom("lord-a", kNow + 2 * kSec), 2);
  EXPECT_EQ(t.HolderOf(1), "");
  EXPECT_EQ(t.Info()["OwnerInfos"].size(), 1u);
  const base::Json lapse = t.History(0)["Historys"][0];
  EXPECT_EQ(lapse["HistoryType"].get<int>(), 3);
  EXPECT_EQ(lapse["LostOwnerNickname"], "Aldwin");
  // Nobody gains the treasure in a lapse, so the key is left out altogether.
  EXPECT_FALSE(lapse.contains("OwnerNickname"));
}

TEST(WorldTreasuresTest, AMalformedStateIsRefused) {
  // In turn: a state that is no object, owners that are no array, a history that is a number, and
  // an owner entry that lacks its lord. Each text gets a new object, so one refusal cannot
  // influence the next.
  for (const char* text : {R"([])", R"({"owners": {}})", R"({"history": 3})",
                           R"({"owners": [{"WorldTreasureType": 1}]})"}) {
    devserver::WorldTreasures t;
    EXPECT_NE(t.Load(base::Json::parse(text), kNow), "") << text;
  }
}

}  // namespace world_treasures_test
