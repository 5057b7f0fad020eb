// The local server's shop play: an exchange swaps cost items for the product and counts it, and
// a refusal changes nothing.
#include <gtest/gtest.h>

#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/ContinentShops.h"

namespace {

using packet_client2continent::CommandID;

base::Json ShopExchange(int shop, int product, int count) {
  return {{"ShopType", shop}, {"ProductIdx", product}, {"PurchaseCount", count}};
}

TEST(ContinentShopsTest, ExchangesWithinTheLimitAndRefusesWhatItCannotPlay) {
  devserver::ContinentItems items;
  ASSERT_EQ(items.Load(base::Json::parse(R"({"items": [{"ItemType": 6607, "ItemCount": 100}]})")),
            "");
  devserver::ContinentShops shops;
  ASSERT_EQ(shops.Load(base::Json::parse(R"({
    "open": [{"ShopGroupType": 1, "ShopType": 2, "closeIn": 60}],
    "products": [{"ShopType": 2, "ProductIDX": 1, "BuyItemType": 5960, "BuyCount": 10,
                  "CostItemType": 6607, "CostCount": 20, "LimitedCount": 5, "CastleLv": 1},
                 {"ShopType": 2, "ProductIDX": 2, "BuyItemType": 5184, "CostItemType": 6607,
                  "CostCount": 1, "CastleLv": 30}]})")),
            "");
  auto play = [&](int product, int count, int castle = 3) {
    return shops
        .Reply(CommandID::ExchangeIntegratedShop, ShopExchange(2, product, count), 0, &items,
               castle)
        ->value("Error", std::string());
  };
  EXPECT_EQ(play(2, 1), "EC_NeedBuildingPrerequisite");
  EXPECT_EQ(play(1, 6), "EC_InvalidParam");  // beyond the limit
  EXPECT_EQ(play(1, 0), "EC_InvalidParam");
  EXPECT_EQ(play(1, 3), "EC_None");          // 60 coins spent
  EXPECT_EQ(play(1, 3), "EC_InvalidParam");  // two left of the limit
  EXPECT_EQ(play(1, 2), "EC_None");          // the last 40 coins
  EXPECT_EQ(play(2, 1, 30), "EC_InsufficientItem");
  const auto info =
      shops.Reply(CommandID::GetIntegratedShopInfoByShopType, {{"ShopType", 2}}, 0, &items, 3);
  ASSERT_TRUE(info);
  EXPECT_EQ((*info)["ShopInfo"]["PurchaseInfo"][0]["PurchasedCount"], 5);
  EXPECT_FALSE(items.Take(6607, 1));
  EXPECT_TRUE(items.Take(5960, 50));  // 5 x 10 given
  // Past its close time the shop is named no more.
  const auto later = shops.Reply(CommandID::GetIntegratedShopInfoByShopGroupType,
                                 {{"ShopGroupType", 1}}, 61'000'000'000LL, &items, 3);
  EXPECT_TRUE((*later)["ShopInfoList"].empty());
}

}  // namespace

namespace {

TEST(ContinentItemsSpendTest, AnAllianceBuildingSpeedUpSpendsTheLordsItems) {
  devserver::ContinentItems items;
  ASSERT_EQ(items.Load(base::Json::parse(R"({"items": [{"ItemType": 5962, "ItemCount": 3}]})")),
            "");
  const auto use = [](int64_t count) {
    return base::Json{{"FOType", 26}, {"UseItem", {{"ItemType", 5962}, {"ItemCount", count}}}};
  };
  items.SpendItemOf(packet_client2continent::CommandID::AccelerateAllianceFieldObj, use(2));
  EXPECT_EQ(items.Held(5962), 1);
  items.SpendItemOf(packet_client2continent::CommandID::AccelerateAllianceFieldObj, use(2));
  EXPECT_EQ(items.Held(5962), 1);  // more than held: nothing taken
}

}  // namespace
