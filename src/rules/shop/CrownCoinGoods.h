// What crown-coin goods deliver and cost: the goods' item row and its crown-coin price row, as
// the exchange's buy, its reply and the local server all read them.
//
//   const auto goods = rules::GameUtils::GetCrownCoinGoods(GoodsType(601));
//   if (goods.mapping && goods.price) cost = goods.price->CrownCoin * count;
#pragma once

#include "tables/groups/ShopTable.h"

namespace rules::GameUtils {

struct CrownCoinGoods {
  const nDataTables::cItem_Goods_Mapping* mapping = nullptr;         // null: no row
  const nDataTables::cCrownCoinShop_GoodsMapping* price = nullptr;  // null: no row
};

// The first row of each sheet with that goods type, from the store in use.
CrownCoinGoods GetCrownCoinGoods(nDataTables::GoodsType goodsType);

}  // namespace rules::GameUtils
