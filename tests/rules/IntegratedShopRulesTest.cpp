// What the integrated shop's screens read of the kept shop records: which shops are open, how
// long they stay open, and how many of a product can be bought now.
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "rules/shop/IntegratedShopRules.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "tables/groups/SeasonalEventTable.h"

namespace {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using nDataTables::IntegrateShopGroupType;
using nDataTables::IntegrateShopType;

nDataTables::cIntegratedShop_Attribute ShopProduct(int32_t cost, int32_t limit) {
  nDataTables::cIntegratedShop_Attribute p;
  p.ProductIDX = 1;
  p.CostCount = cost;
  p.LimitedCount = limit;
  return p;
}

TEST(IntegratedShopRulesTest, BuyableCountsByCostAndLimit) {
  struct Case {
    int32_t cost, limit;
    int64_t held, bought, want;
  } cases[] = {
      {50, 5, 120, 4, 1},   // the limit leaves one
      {50, 0, 120, 4, 2},   // no limit: what the items pay for
      {50, 5, 49, 0, 0},    // one short of a single purchase
      {0, 5, 120, 0, 0},    // a cost of 0 buys nothing
      {50, 5, 500, 7, 0},   // over the limit reads as none, never below 0
      {50, -1, 120, 9, 2},  // a limit below 1 is no limit
      {10, 0, -30, 0, 0},   // a negative holding buys nothing
  };
  for (const Case& c : cases)
    EXPECT_EQ(G::BuyableIntegratedProductCount(ShopProduct(c.cost, c.limit), c.held, c.bought),
              c.want)
        << "cost " << c.cost << " limit " << c.limit << " held " << c.held << " bought "
        << c.bought;
}

class IntegratedShopOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto seasonal = std::make_shared<nDataTables::cSeasonalEventTable>();
    nDataTables::cSeasonalEvent_Display row;
    row.DisplayOder = 6;
    row.IntegrateShopType = IntegrateShopType::IST_Event1;
    seasonal->SeasonalEvent_Display.push_back(row);
    datatables::Install(seasonal);
  }
  static void Keep(IntegrateShopGroupType group, IntegrateShopType type, int64_t close,
                   int32_t product = 0, int64_t bought = 0) {
    pc::IntegratedShopInfo info;
    info.ShopGroupType = static_cast<uint16_t>(group);
    info.ShopType = static_cast<uint16_t>(type);
    info.CloseTime = close;
    if (product) info.PurchaseInfo = std::vector<pc::IntegratedPurchaseInfo>{{product, bought}};
    core::GameData::integratedShopInfo->integrateShopInfoList.push_back(info);
  }
  test::ScopedGameDataReset reset_;
  test::ScopedCoreServices services_;
};

TEST_F(IntegratedShopOpenTest, SeasonalShopsNeedTheirEventRow) {
  Keep(IntegrateShopGroupType::ISGT_Always, IntegrateShopType::IST_AllianceCoin, 100, 3, 4);
  Keep(IntegrateShopGroupType::ISGT_Seasonal, IntegrateShopType::IST_Event1, 100);
  Keep(IntegrateShopGroupType::ISGT_Seasonal, IntegrateShopType::IST_Event2, 100);
  EXPECT_TRUE(G::CheckOpenIntegratedShop(IntegrateShopType::IST_AllianceCoin));
  EXPECT_TRUE(G::CheckOpenIntegratedShop(IntegrateShopType::IST_Event1));
  // Sent by the server, but no seasonal row names it: closed.
  EXPECT_FALSE(G::CheckOpenIntegratedShop(IntegrateShopType::IST_Event2));
  EXPECT_FALSE(G::CheckOpenIntegratedShop(IntegrateShopType::IST_CrownCoin));
  EXPECT_EQ(G::GetIntegratedPurchaseCount(IntegrateShopType::IST_AllianceCoin, 3), 4);
  EXPECT_EQ(G::GetIntegratedPurchaseCount(IntegrateShopType::IST_AllianceCoin, 9), 0);
  EXPECT_EQ(G::GetIntegratedPurchaseCount(IntegrateShopType::IST_Event2, 3), 0);
}

TEST_F(IntegratedShopOpenTest, RemainingTimeStopsAtZero) {
  Keep(IntegrateShopGroupType::ISGT_Always, IntegrateShopType::IST_AllianceCoin, 1000);
  EXPECT_EQ(G::GetRemainTimeIntegratedShop(IntegrateShopType::IST_AllianceCoin, 400), 600);
  EXPECT_EQ(G::GetRemainTimeIntegratedShop(IntegrateShopType::IST_AllianceCoin, 1500), 0);
  EXPECT_EQ(G::GetRemainTimeIntegratedShop(IntegrateShopType::IST_CrownCoin, 0), 0);
}

}  // namespace
