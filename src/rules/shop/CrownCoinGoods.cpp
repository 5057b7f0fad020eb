/*
 * Searches the two sheets independently, so one pointer can be set while the other is null; each
 * needs its own check before use.
 */
#include "rules/shop/CrownCoinGoods.h"

namespace rules::GameUtils {

CrownCoinGoods GetCrownCoinGoods(nDataTables::GoodsType goodsType) {
  CrownCoinGoods out;
  const auto& shop = *datatables::ShopTable();
  for (const auto& r : shop.Item_Goods_Mapping)
    if (r.GoodsType == goodsType) {
      out.mapping = &r;
      break;
    }
  for (const auto& r : shop.CrownCoinShop_GoodsMapping)
    if (r.GoodsType == goodsType) {
      out.price = &r;
      break;
    }
  return out;
}

}  // namespace rules::GameUtils
