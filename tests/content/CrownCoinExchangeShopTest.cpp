/*
 * Checks which goods the crown coin exchange lists for a tab and a castle level. It installs a
 * small hand-made shop table, asks the popup's static GoodsOf for several pairs of tab and level,
 * and compares the goods numbers in order. No popup is opened; the installed table is the one link
 * between the rows and the call, so it must be in place before the first case runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/shop/CrownCoinExchangeShop.h"
#include "tables/DataTables.h"
#include "tables/groups/ShopTable.h"

namespace {

using nDataTables::CrownCoinShopTapType;

// The goods a tab shows: hidden above the castle level on every tab, the tab's own unless it is
// the all tab, in sorting order whatever the sheet's order.
TEST(CrownCoinExchangeGoods, TabAndCastleLevelFilterInSortingOrder) {
  auto shop = std::make_shared<nDataTables::cShopTable>();
  auto add = [&](int order, int goods, int level, CrownCoinShopTapType tab) {
    nDataTables::cCrownCoinShop_GoodsMapping row{};
    row.SortingOrder = order;
    row.GoodsType = static_cast<nDataTables::GoodsType>(goods);
    row.VisibleTownLevel = level;
    row.CrownCoinShopTapType = tab;
    shop->CrownCoinShop_GoodsMapping.push_back(row);
  };
  // The rows go in with sorting orders 3, 1, 2, 4, so returning them in sheet order would fail. At
  // castle level 3 the all tab drops 602, which needs level 4, and leaves 601, 603, 604.
  add(3, 603, 1, CrownCoinShopTapType::CCSTT_Etc);
  add(1, 601, 1, CrownCoinShopTapType::CCSTT_Battle);
  add(2, 602, 4, CrownCoinShopTapType::CCSTT_Battle);
  add(4, 604, 3, CrownCoinShopTapType::CCSTT_Battle);
  datatables::Install(shop);
  auto goods = [](CrownCoinShopTapType tab, int castle) {
    std::vector<int> out;
    for (const auto& row : content::CrownCoinExchangeShopPopup::GoodsOf(tab, castle))
      out.push_back(static_cast<int>(row.GoodsType));
    return out;
  };
  struct Case {
    CrownCoinShopTapType tab;
    int castle;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {CrownCoinShopTapType::CCSTT_All, 3, {601, 603, 604}},
      {CrownCoinShopTapType::CCSTT_All, 4, {601, 602, 603, 604}},
      {CrownCoinShopTapType::CCSTT_Battle, 3, {601, 604}},  // exactly the level shows
      {CrownCoinShopTapType::CCSTT_Battle, 2, {601}},
      {CrownCoinShopTapType::CCSTT_Resource, 9, {}},
  };
  for (const Case& c : cases) {
    // The trace joins tab and level in one number: the tab's value times 100, plus the castle
    // level.
    SCOPED_TRACE(static_cast<int>(c.tab) * 100 + c.castle);
    EXPECT_EQ(goods(c.tab, c.castle), c.shown);
  }
  // DataTables is shared by the whole process, so it is emptied for the tests that follow.
  datatables::DataTables::instance().Reset();
}

}  // namespace
