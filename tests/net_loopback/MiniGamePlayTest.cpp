// The local server's mini-games against the shipped sheets: the free tickets once a day, the
// play's limit and cost by priority, the seeded results with the jackpot pool, and crown-coin
// purchases refused when short.
#include <gtest/gtest.h>

#include <optional>

#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/MiniGamePlay.h"
#include "support/ReplyError.h"
#include "support/ShippedData.h"

namespace {

using packet_client2continent::CommandID;
constexpr int64_t kMiniGameDay = 86'400'000'000'000;
constexpr uint16_t kFreeSlot = 6511, kCoin = 6510;

TEST(MiniGamePlayTest, ChargesOnceADayPlaysWithinTheLimitAndPaysTheJackpot) {
  test::ShippedData shipped;
  devserver::ContinentItems items;
  ASSERT_EQ(items.Load(base::Json::parse(R"({"items": [{"ItemType": 6512, "ItemCount": 20}]})")),
            "");
  devserver::MiniGamePlay play;
  ASSERT_EQ(play.Load(base::Json::parse(R"({"jackpot": 4200,
      "counters": {"1": {"TotalPlayCount": 5, "DailyPlayCount": 8}},
      "plays": {"1": [{"SelectedSymbolList": [3], "RewardItemList": [{"ItemType": 6510, "ItemCount": 7}]},
                      {"SelectedSymbolList": [2], "jackpot": true}]}})")),
            "");
  ASSERT_NE(play.Load(base::Json::parse(R"({"counters": {"x": {}}})")), "");

  const int64_t now = 3 * kMiniGameDay + 10;
  auto charge = play.Reply(CommandID::ResetMiniGameFreeTicket, {}, now, &items);
  EXPECT_EQ((*charge)["ChargedMiniGameList"], base::Json::parse("[1, 2]"));
  EXPECT_TRUE(play.Reply(CommandID::ResetMiniGameFreeTicket, {}, now + 5, &items)
                  ->at("ChargedMiniGameList")
                  .empty());
  EXPECT_EQ(items.Held(kFreeSlot), 3);

  const base::Json slot{{"MiniGameType", 1}};
  std::optional<devserver::MiniGamePlay::Jackpot> won;
  // The free ticket goes before the paid one; the seeded results come in turn.
  auto first = play.Reply(CommandID::PlayMiniGame, slot, now, &items, &won);
  ASSERT_EQ(test::ReplyError(first), "EC_None");
  EXPECT_EQ((*first)["MiniGamePlayResult"]["MiniGameModeType"], 3);
  EXPECT_EQ((*first)["MiniGamePlayResult"]["JackpotRewardValue"], 4210);
  EXPECT_EQ(items.Held(kFreeSlot), 2);
  EXPECT_EQ(items.Held(kCoin), 7);
  EXPECT_FALSE(won);
  auto second = play.Reply(CommandID::PlayMiniGame, slot, now, &items, &won);
  ASSERT_TRUE(won);
  EXPECT_EQ(won->value, 4220);
  EXPECT_EQ((*second)["MiniGamePlayResult"]["JackpotRewardItem"]["ItemCount"], 4220);
  EXPECT_EQ((*second)["MiniGamePlayResult"]["JackpotRewardValue"], 1000);
  EXPECT_FALSE((*second)["MiniGamePlayResult"].contains("jackpot"));
  EXPECT_EQ(items.Held(kCoin), 4227);
  // Ten a day: the fixture's eight and these two; the next day starts again.
  EXPECT_EQ(test::ReplyError(play.Reply(CommandID::PlayMiniGame, slot, now, &items)),
            "EC_NoNeedAction");
  auto counter = play.Reply(CommandID::GetLordMiniGameInfo, slot, now, &items);
  EXPECT_EQ((*counter)["DailyPlayCount"], 10);
  EXPECT_EQ((*counter)["TotalPlayCount"], 7);
  EXPECT_EQ(test::ReplyError(play.Reply(CommandID::PlayMiniGame, slot, now + kMiniGameDay, &items)),
            "EC_None");
  EXPECT_EQ(
      test::ReplyError(play.Reply(CommandID::PlayMiniGame, {{"MiniGameType", 2}}, now, &items)),
      "EC_InvalidParam");  // no seeded result for that game

  devserver::ContinentItems empty;
  ASSERT_EQ(empty.Load(base::Json::parse(R"({"items": []})")), "");
  EXPECT_EQ(test::ReplyError(play.Reply(CommandID::PlayMiniGame, slot, now + kMiniGameDay, &empty)),
            "EC_InsufficientItem");
}

TEST(MiniGamePlayTest, CrownCoinGoodsCostPriceTimesCountOrAreRefused) {
  test::ShippedData shipped;
  devserver::ContinentItems items;
  ASSERT_EQ(items.Load(base::Json::parse(R"({"items": [{"ItemType": 6510, "ItemCount": 29}]})")),
            "");
  devserver::MiniGamePlay play;
  ASSERT_EQ(play.Load(base::Json::object()), "");
  auto buy = [&](int goods, int count) {
    return test::ReplyError(play.Reply(CommandID::BuyAtShopByCrownCoin,
                                       {{"GoodsType", goods}, {"Count", count}}, 0, &items));
  };
  EXPECT_EQ(buy(601, 3), "EC_InsufficientItem");  // one coin short of 30: nothing taken
  EXPECT_EQ(items.Held(kCoin), 29);
  EXPECT_EQ(buy(601, 0), "EC_InvalidParam");
  EXPECT_EQ(buy(9999, 1), "EC_InvalidParam");
  EXPECT_EQ(buy(601, 2), "EC_None");
  EXPECT_EQ(items.Held(kCoin), 9);
  EXPECT_EQ(items.Held(11006), 10);  // 2 x 5 food boxes
}

}  // namespace
