// The local server's town market against the shipped sheets: a buy takes the sale price in the
// good's currency and redraws its slot; a redraw takes the rising refresh cost; refusals change
// nothing.
#include <gtest/gtest.h>

#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/ContinentMarket.h"
#include "support/ShippedData.h"

namespace {

using packet_client2continent::CommandID;
constexpr uint16_t kMarketIron = 2, kMarketFood5000 = 11006;
// 2023-11-14 22:13:20 UTC; the market's goods turn at midnight.
constexpr int64_t kEvening = 1700000000000000000, kNextMorning = kEvening + 3LL * 3600 * 1000000000;

std::string MarketError(const std::optional<base::Json>& reply) {
  return reply ? reply->value("Error", std::string("EC_None")) : "none";
}

TEST(ContinentMarketTest, BuysAtTheSalePriceRedrawsForGoldAndRefusesWhatItCannotPlay) {
  test::ShippedData shipped;
  devserver::ContinentItems items;
  ASSERT_EQ(items.Load(base::Json::parse(R"({"items": []})")), "");
  devserver::ContinentMarket market;
  // Good 1: 10 x Food 5000 for 1,000 iron at 30 % off.
  ASSERT_EQ(market.Load(base::Json::parse(
                R"({"seed": 3, "goods": [{"GoodsID": 1, "MarketSaleGradeType": 3}]})")),
            "");
  base::Json wallet = base::Json::parse(
      R"({"RcsWallet": [{"Type": 2, "Amount": 699}], "FreeGoldCoinWallet": [{"Type": 1, "Amount": 120}]})");
  auto info = market.Reply(CommandID::TownMarketInfo, {}, wallet, &items, 5, kEvening);
  ASSERT_TRUE(info);
  const base::Json& goods = (*info)["Info"]["GoodsList"];
  ASSERT_EQ(goods.size(), 4u);
  EXPECT_EQ(goods[0]["GoodsID"], 1);
  const auto buy = [&](int goodsID, int slot) {
    return MarketError(market.Reply(CommandID::BuyTownMarketItem,
                                    {{"GoodsID", goodsID}, {"Slot", slot}}, wallet, &items, 5,
                                    kEvening));
  };
  EXPECT_EQ(buy(1, 0), "EC_InsufficientWallet");  // 699 iron against 700
  EXPECT_EQ(buy(1, 1), "EC_InvalidParam");        // not in that slot
  EXPECT_EQ(items.Held(kMarketFood5000), 0);
  devserver::AddToWallet(wallet, kMarketIron, 1);
  EXPECT_EQ(buy(1, 0), "EC_None");
  EXPECT_EQ(devserver::WalletAmount(wallet, kMarketIron), 0);
  EXPECT_EQ(items.Held(kMarketFood5000), 10);

  // Refresh costs 0, 50, then 100, which 70 coins cannot pay.
  const std::pair<const char*, int64_t> redraws[] = {
      {"EC_None", 120}, {"EC_None", 70}, {"EC_InsufficientWallet", 70}};
  for (const auto& [error, left] : redraws) {
    EXPECT_EQ(
        MarketError(market.Reply(CommandID::TownMarketRefresh, {}, wallet, &items, 5, kEvening)),
        error);
    EXPECT_EQ(devserver::GoldCoinsOf(wallet), left);
  }
  const auto after = market.Reply(CommandID::TownMarketInfo, {}, wallet, &items, 5, kEvening);
  EXPECT_EQ((*after)["Info"]["RefreshCount"], 2);
  EXPECT_EQ((*after)["Info"]["GoodsList"].size(), 4u);

  // Past midnight the shelf is drawn again and the first redraw is free once more.
  const auto morning = market.Reply(CommandID::TownMarketInfo, {}, wallet, &items, 5, kNextMorning);
  EXPECT_EQ((*morning)["Info"]["RefreshCount"], 0);
  EXPECT_EQ((*morning)["Info"]["GoodsList"].size(), 4u);
  EXPECT_NE((*morning)["Info"]["GoodsList"], (*after)["Info"]["GoodsList"]);
  EXPECT_EQ(
      MarketError(market.Reply(CommandID::TownMarketRefresh, {}, wallet, &items, 5, kNextMorning)),
      "EC_None");
  EXPECT_EQ(devserver::GoldCoinsOf(wallet), 70);
}

}  // namespace
