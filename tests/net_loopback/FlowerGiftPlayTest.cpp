// The local server's flower gift contest: a gift spends the sender's material and moves both
// lords' points at the shipped sheet's rates, files both histories, reorders the ranking; every
// refusal changes nothing; the season counts from the first request.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/Resmanager.h"
#include "engine/Resources.h"

#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/ContinentLords.h"
#include "devserver/continent/FlowerGiftPlay.h"
#include "support/ReplyError.h"

namespace {

using packet_client2continent::CommandID;

// Plays the contest in-process as one sender, lord-a, against two lords with seeded popularity.
// SetUp installs the shipped sheets, registers the lords and stocks the material; each test then
// calls Start with its own season before it asks anything. Requests go through Ask and Send with
// an explicit moment, so the season's clock moves only as a test says. Gifts draw on the shared
// items, and the results are read back through the contest's own replies.
constexpr int64_t kFlowerPlaySec = 1'000'000'000LL;
constexpr int64_t kFlowerNow = 1699185600LL * kFlowerPlaySec;

std::filesystem::path FlowerPlaySourceDir() {
  const char* source = std::getenv("CLIENT_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".");
}

// The play reads the sheets the client ships.
class FlowerGiftPlayTest : public ::testing::Test {
 protected:
  // gtest runs this even when an ASSERT in SetUp fails, so the global pointer does not outlast
  // shipped_.
  void TearDown() override { core::Resmanager::SetBuiltInResources(previous_); }
  void SetUp() override {
    // Saved before anything can fail, so that TearDown has the right pointer to restore.
    previous_ = core::Resmanager::BuiltInResources();
    core::Resmanager::SetBuiltInResources(&shipped_);
    ASSERT_EQ(lords_.AddLord({"lord-a", "Aldwin"}), "");
    ASSERT_EQ(lords_.AddLord({"lord-b", "Brenna"}), "");
    ASSERT_EQ(lords_.AddLord({"lord-c", "Cedric"}), "");
    ASSERT_EQ(items_.Load(base::Json::parse(R"({"items": [{"ItemType": 6631, "ItemCount": 15}]})")),
              "");
  }
  // The season is spliced in as raw JSON. The seeded points put lord-c ahead of lord-b, 150 to
  // 120, and leave lord-a without any; "repeat" turns one history entry into 31, one more than a
  // page holds.
  void Start(const char* season) {
    ASSERT_EQ(play_.Load(base::Json::parse(std::string(R"({"season": )") + season + R"(,
      "lords": [{"LordID": "lord-b", "PopularPoint": 120}, {"LordID": "lord-c", "PopularPoint": 150}],
      "history": [{"from": "lord-b", "to": "lord-a", "ItemType": 6631, "ItemCount": 1, "repeat": 31}]})"),
                         kFlowerNow),
              "");
  }
  // Asks as lord-a. An empty result means that the request does not belong to this play, which is
  // different from a refusal.
  std::optional<base::Json> Ask(CommandID cmd, const base::Json& request, int64_t at = kFlowerNow) {
    return play_.Reply("lord-a", cmd, request, at, &items_, lords_);
  }
  // Dereferences the reply at once, as a gift is expected to get an answer even when it is
  // refused.
  base::Json Send(const char* nickname, int count, int64_t at = kFlowerNow) {
    return *Ask(CommandID::SendBouquetGift,
                {{"TargetLordNickName", nickname}, {"GifType", 1}, {"ItemCount", count}}, at);
  }

  engine::Resources shipped_{FlowerPlaySourceDir() / "resources/3_AssetBundle"};
  const engine::Resources* previous_ = nullptr;
  devserver::ContinentLords lords_;
  devserver::ContinentItems items_;
  devserver::FlowerGiftPlay play_;
};

TEST_F(FlowerGiftPlayTest, AGiftMovesBothLordsPointsAndBothHistories) {
  Start(R"({"startedSecondsAgo": 60})");
  // The request names the target by nickname; the reply gives back the lord's id.
  EXPECT_EQ(Send("Brenna", 10).value("LordUUID", ""), "lord-b");
  EXPECT_EQ(items_.Held(6631), 5);
  const auto me = (*Ask(CommandID::GetLordBouquetGiftInfo, {}))["MyBouquetGiftInfo"];
  // The sender earns passion, 2 x 10 = 20, while the receiver's gain is popularity, 10 for each
  // item.
  EXPECT_EQ(me["PassionPoint"], 20);  // 2 a rose
  EXPECT_EQ(me["PassionGrade"], 1);   // 10 points reach grade 1
  EXPECT_EQ(me["Ranking"], 0);        // no popularity of its own
  // Brenna's 120 + 10 x 10 passes Cedric's 150.
  const auto list = (*Ask(CommandID::GetCurrentRankingList,
                          {{"RankingType", 5}, {"Page", 0}}))["RankingInfoList"];
  // Two rows for three lords: lord-a has no popularity and is not listed.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["TargetName"], "Brenna");
  EXPECT_EQ(list[0]["Point"], 220);
  // Listed ranks start at 1, so the 0 read above for lord-a means unranked.
  EXPECT_EQ(list[1]["Ranking"], 2);
  // Brenna's side of it, read as a neighbour's history.
  const auto theirs = (*Ask(CommandID::GetNeighborBouquetGiftHistoryList,
                            {{"LordUUID", "lord-b"},
                             {"GiftHistorySaveType", 2},
                             {"Page", 0}}))["LordBouquetGiftHistoryInfoList"];
  // Save type 2 holds gifts received: lord-b's 31 seeded gifts to lord-a are absent here, while
  // the same type lists them for lord-a in the paging test.
  ASSERT_EQ(theirs.size(), 1u);
  EXPECT_EQ(theirs[0]["TargetNickname"], "Aldwin");
  EXPECT_EQ(theirs[0]["ItemCount"], 10);
  // Starts without a PopularPoint, so the value checked below can come only from the overlay.
  base::Json info = {{"LordInfo", {{"Nickname", "Brenna"}}}};
  play_.Overlay(CommandID::GetNeighborLordInfo, {{"LordID", "lord-b"}}, info);
  EXPECT_EQ(info["LordInfo"]["PopularPoint"], 220);
}

TEST_F(FlowerGiftPlayTest, RefusalsChangeNothing) {
  Start(R"({"startedSecondsAgo": 60})");
  EXPECT_EQ(test::ReplyError(Send("Nobody", 1)), "EC_ObjectNotFound");
  // Aldwin is the sender himself, so a gift to oneself is refused.
  EXPECT_EQ(test::ReplyError(Send("Aldwin", 1)), "EC_InvalidParam");
  EXPECT_EQ(test::ReplyError(Send("Brenna", 0)), "EC_InvalidParam");
  // One more than the 15 held; the gift is refused whole, not cut down to the stock.
  EXPECT_EQ(test::ReplyError(Send("Brenna", 16)), "EC_InsufficientItem");
  EXPECT_EQ(items_.Held(6631), 15);
  const auto list = (*Ask(CommandID::GetCurrentRankingList,
                          {{"RankingType", 5}, {"Page", 0}}))["RankingInfoList"];
  // Brenna is still second with her seeded 120, so no refused gift moved her points.
  EXPECT_EQ(list[1]["Point"], 120);
  // Another ranking type is not this play's.
  EXPECT_FALSE(Ask(CommandID::GetCurrentRankingBy, {{"RankingType", 1}}));
}

TEST_F(FlowerGiftPlayTest, TheSeasonStartsOnTheClockAndGiftsWaitForIt) {
  Start(R"({"startsInSeconds": 20})");
  auto season = *Ask(CommandID::GetBouquetGiftInfo, {});
  EXPECT_FALSE(season["IsStartPopularRankEvent"]);
  // The start is given as an absolute time in nanoseconds, not as seconds left.
  EXPECT_EQ(season["NextStartPopularRankEventTime"], kFlowerNow + 20 * kFlowerPlaySec);
  EXPECT_EQ(test::ReplyError(Send("Brenna", 1)), "EC_ActionProhibited");
  // Exactly at the start moment the season already counts as open: the bound is inclusive.
  season = *Ask(CommandID::GetBouquetGiftInfo, {}, kFlowerNow + 20 * kFlowerPlaySec);
  EXPECT_TRUE(season["IsStartPopularRankEvent"]);
  EXPECT_EQ(season["StartPopularRankEventTime"], kFlowerNow + 20 * kFlowerPlaySec);
  EXPECT_EQ(test::ReplyError(Send("Brenna", 1, kFlowerNow + 21 * kFlowerPlaySec)), "EC_None");
}

TEST_F(FlowerGiftPlayTest, HistoriesComeNewestFirstInPagesOfThirty) {
  Start(R"({"startedSecondsAgo": 60})");
  auto page = [&](int p) {
    return (*Ask(CommandID::GetBouquetGiftHistoryList,
                 {{"GiftHistorySaveType", 2}, {"Page", p}}))["LordBouquetGiftHistoryInfoList"];
  };
  const auto first = page(0);
  ASSERT_EQ(first.size(), 30u);
  // Strictly later, so the repeated entries must each be filed at a time of their own and not
  // share one.
  EXPECT_GT(first[0]["ActionTime"].get<int64_t>(), first[29]["ActionTime"].get<int64_t>());
  // 31 entries less a full page of 30 leave one.
  EXPECT_EQ(page(1).size(), 1u);
  EXPECT_TRUE(page(2).empty());
  // A page out of range, past the end or negative, gives an empty list and not an error.
  EXPECT_TRUE(page(-1).empty());
}

}  // namespace
