// The local server's world conquest: the day's area comes from the fixture's clock, an upgrade
// try is used either way and refused outside the day's area or without a try, a reset takes
// free tickets first, and a profit is taken once, never for the day's area or at 0.
#include "devserver/continent/ContinentConquest.h"

#include <gtest/gtest.h>

#include "devserver/continent/ContinentItems.h"

namespace {

using devserver::ContinentConquest;
using devserver::ContinentItems;
using packet_client2continent::CommandID;

// 2023-11-14 22:14:20 UTC, a Tuesday (schedule day 3).
constexpr int64_t kConquestTuesday = 1700000060000000000;
// Item ids the tests look up in ContinentItems. The fixture names the tickets only as free and
// bought, so these ids come from ContinentConquest itself.
constexpr uint16_t kConquestFree = 6617, kConquestBought = 6616, kConquestCoin = 6618;

// Only area 3 is on Tuesday's day, so upgrades aim there. Its islands have rates 1.0 and 0.0,
// which fixes one success and one failure whatever the seed. Area 2 has no profit and no
// ExploreCount, for the zero cases.
base::Json ConquestFixture(int free, int bought) {
  base::Json f = base::Json::parse(R"({
    "seed": 3, "freeTicketsPerDay": 1,
    "areas": [
      {"ExplorationType": 1, "Day": 1, "Profit": 1200, "ExploreCount": 5},
      {"ExplorationType": 2, "Day": 2, "Profit": 0},
      {"ExplorationType": 3, "Day": 3, "Profit": 300,
       "islands": [{"IslandType": 1, "UpgradeStep": 3, "steps": 5, "tries": 2, "resetCost": 3,
                    "rate": 1.0},
                   {"IslandType": 2, "UpgradeStep": 0, "steps": 3, "tries": 1, "rate": 0.0}]}]})");
  f["tickets"] = {{"free", free}, {"bought", bought}};
  return f;
}

// A conquest and the item store it pays from and into, fresh for each test so that ticket and coin
// counts start known.
struct ConquestPlay {
  ContinentConquest conquest;
  ContinentItems items;
  // The fixture must be loaded before GrantStartItems, which puts its tickets into the items.
  // EXPECT is used because ASSERT returns from the function, which a constructor does not allow; a
  // failed load is reported and the test runs on.
  ConquestPlay(int free, int bought) {
    EXPECT_EQ(items.Load(base::Json{{"items", base::Json::array()}}), "");
    EXPECT_EQ(conquest.Load(ConquestFixture(free, bought)), "");
    conquest.GrantStartItems(items);
  }
  // A command the conquest does not answer comes back as a default Json, so a test that must see
  // the missing reply calls Reply directly.
  base::Json Ask(CommandID cmd, base::Json request, int64_t now = kConquestTuesday) {
    return conquest.Reply(cmd, request, now, &items).value_or(base::Json());
  }
};

base::Json ConquestIsland(int area, int island) {
  return base::Json{{"ExplorationType", area}, {"IslandType", island}};
}

// An empty string means the reply carries no Error, which is how the tests read success.
std::string ConquestError(const base::Json& reply) { return reply.value("Error", std::string()); }

TEST(ContinentConquestTest, TheDaysAreaComesFromTheFixturesClock) {
  EXPECT_EQ(ContinentConquest::DayOf(0), 5);  // 1970-01-01, a Thursday
  EXPECT_EQ(ContinentConquest::DayOf(kConquestTuesday), 3);
  // A time before the epoch must round down to the earlier day; division that truncates toward
  // zero would give Thursday again.
  EXPECT_EQ(ContinentConquest::DayOf(-1), 4);  // the Wednesday before
  ConquestPlay p(1, 5);
  const base::Json info = p.Ask(CommandID::GetLordConquestInfo, base::Json::object());
  EXPECT_EQ(info["ContentScheduleDayType"], 3);
  ASSERT_EQ(info["ConquestInfo"].size(), 3u);
  EXPECT_FALSE(info.contains("FreeTicket"));
}

TEST(ContinentConquestTest, AnUpgradeTryIsUsedEitherWayAndRefusedOutsideTheDay) {
  ConquestPlay p(0, 0);
  EXPECT_EQ(p.Ask(CommandID::ConquestUpgradeIsland, ConquestIsland(3, 1))["IsSuccess"], true);
  EXPECT_EQ(p.Ask(CommandID::ConquestUpgradeIsland, ConquestIsland(3, 2))["IsSuccess"], false);
  // No try left on either island now, and no area of the day elsewhere.
  EXPECT_EQ(ConquestError(p.Ask(CommandID::ConquestUpgradeIsland, ConquestIsland(3, 2))),
            "EC_InvalidObjectState");
  EXPECT_EQ(ConquestError(p.Ask(CommandID::ConquestUpgradeIsland, ConquestIsland(3, 9))),
            "EC_InvalidParam");
  // A day later is schedule day 4, which no area in the fixture has, so the date alone refuses a
  // known island.
  EXPECT_EQ(ConquestError(p.Ask(CommandID::ConquestUpgradeIsland, ConquestIsland(3, 1),
                                kConquestTuesday + 86400LL * 1000000000LL)),
            "EC_ActionProhibited");
  const base::Json info = p.Ask(CommandID::GetLordConquestInfo, base::Json::object());
  const base::Json& island = info["ConquestInfo"][2]["IslandList"][0];
  // Step 3 plus the one success; the refused Wednesday request left the count at 1.
  EXPECT_EQ(island["UpgradeStep"], 4);
  EXPECT_EQ(island["UseUpgradeCount"], 1);
}

TEST(ContinentConquestTest, AResetTakesFreeTicketsFirst) {
  struct Case {
    int free, bought, freeLeft, boughtLeft;
    const char* error;
  };
  // The reset costs 3. With 1 free and 5 bought it takes 1 and 2, leaving 0 and 3; with 4 free it
  // takes no bought ones; with 1 and 1 it is refused and takes neither.
  for (const Case& c :
       {Case{1, 5, 0, 3, ""}, Case{4, 5, 1, 5, ""}, Case{1, 1, 1, 1, "EC_InsufficientItem"}}) {
    SCOPED_TRACE(c.free * 10 + c.bought);
    ConquestPlay p(c.free, c.bought);
    p.Ask(CommandID::ConquestUpgradeIsland, ConquestIsland(3, 1));
    EXPECT_EQ(
        ConquestError(p.Ask(CommandID::ConquestResetUpgradeByUseTicket, ConquestIsland(3, 1))),
        c.error);
    EXPECT_EQ(p.items.Held(kConquestFree), c.freeLeft);
    EXPECT_EQ(p.items.Held(kConquestBought), c.boughtLeft);
  }
}

TEST(ContinentConquestTest, AProfitIsTakenOnceAndNeverForTheDaysAreaOrAtZero) {
  ConquestPlay p(0, 0);
  const base::Json taken =
      p.Ask(CommandID::TakeConquestDailyProfitReward, base::Json{{"ExplorationType", 1}});
  EXPECT_EQ(taken["Profit"]["ItemCount"], 1200);
  EXPECT_EQ(p.items.Held(kConquestCoin), 1200);
  // Each area is refused for its own reason: 1 was just taken, 2 has profit 0, and 3 is the day's
  // area although its profit is 300.
  for (int area : {1, 2, 3})
    EXPECT_EQ(ConquestError(p.Ask(CommandID::TakeConquestDailyProfitReward,
                                  base::Json{{"ExplorationType", area}})),
              "EC_ActionProhibited");
  EXPECT_EQ(p.items.Held(kConquestCoin), 1200);
}

TEST(ContinentConquestTest, TheRankingsScoreEachAreasExploredTiles) {
  ConquestPlay p(0, 0);
  // The places are the rankings' (RankingPlay); the conquest only counts the tiles.
  EXPECT_FALSE(p.conquest.Reply(CommandID::LordRankInfoListBy, {{"RankingTypeList", {6}}},
                                kConquestTuesday, &p.items));
  const auto counts = p.conquest.ExploreCounts();
  EXPECT_EQ(counts.at(1), 5);
  // An area without an ExploreCount still has an entry, at 0.
  EXPECT_EQ(counts.at(2), 0);
}

TEST(ContinentConquestTest, ANewDayTopsTheFreeTicketsUp) {
  ConquestPlay p(0, 0);
  p.Ask(CommandID::GetLordConquestInfo, base::Json::object());
  const base::Json next = p.Ask(CommandID::GetLordConquestInfo, base::Json::object(),
                                kConquestTuesday + 86400LL * 1000000000LL);
  EXPECT_EQ(next["FreeTicket"]["ItemCount"], 1);
  // One ticket after two looks shows that the first look, on Tuesday, granted none.
  EXPECT_EQ(p.items.Held(kConquestFree), 1);

  // A lord who last looked yesterday is topped up by the run's first information, once.
  ContinentConquest yesterday;
  // Built by hand because ConquestPlay loads its fixture unchanged. GrantStartItems is not called,
  // so the ticket held later can only be the top-up.
  ContinentItems items;
  ASSERT_EQ(items.Load(base::Json{{"items", base::Json::array()}}), "");
  base::Json fixture = ConquestFixture(0, 0);
  fixture["lastInfoDaysAgo"] = 1;
  ASSERT_EQ(yesterday.Load(fixture), "");
  const auto first = yesterday.Reply(CommandID::GetLordConquestInfo, base::Json::object(),
                                     kConquestTuesday, &items);
  ASSERT_TRUE(first);
  EXPECT_EQ((*first)["FreeTicket"]["ItemType"], kConquestFree);
  EXPECT_EQ((*first)["FreeTicket"]["ItemCount"], 1);
  EXPECT_EQ(items.Held(kConquestFree), 1);
  const auto again = yesterday.Reply(CommandID::GetLordConquestInfo, base::Json::object(),
                                     kConquestTuesday, &items);
  ASSERT_TRUE(again);
  // With nothing granted the field is left out, not sent with a count of 0.
  EXPECT_FALSE(again->contains("FreeTicket"));
}

}  // namespace
