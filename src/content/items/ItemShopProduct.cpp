/*
 * Fills one shop cell from a goods type and reports taps on it. SetData finds the item and amount
 * through the shop table, shows them with price and ribbon, and keeps the values that
 * SelectProduct later passes to the installed callback.
 */
#include "content/items/ItemShopProduct.h"

#include <string>

#include "core/Debug.h"
#include "protocol/CoreRecords.h"
#include "rules/device/TableCache.h"
#include "rules/item/RewardUtils.h"
#include "rules/item/WalletUtils.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/ShopTable.h"
#include "tables/readers/ShopReaders.h"

namespace content {

void ItemShopProduct::Awake() {
  View::Awake();
  widgets::EventDelegate::Set(button->onClick, [this] { SelectProduct(); });
}

void ItemShopProduct::SetData(nDataTables::GoodsType _goodsType,
                              nDataTables::GoodsRibbonType ribbonType, int dcRate, int price) {
  goodsType = _goodsType;
  Item_Goods_Mapping = datatables::GoodsMapping(*datatables::ShopTable(), _goodsType);
  const auto* display = Item_Goods_Mapping
                            ? rules::GameUtils::GetItem_Display(Item_Goods_Mapping->ItemType)
                            : nullptr;
  // Reached both when the goods have no mapping and when the mapped item has no display row; the
  // log gives type 0 in the first case.
  if (!display) {
    core::Debug::Log(
        "ItemShopProduct: no display row for item type " +
        std::to_string(Item_Goods_Mapping ? static_cast<int>(Item_Goods_Mapping->ItemType) : 0));
    return;
  }
  packet_client2continent::InvenItem item;
  item.ItemType = static_cast<uint16_t>(Item_Goods_Mapping->ItemType);
  item.ItemCount = Item_Goods_Mapping->Amount;
  commonList->SetInfoForItem(item);
  goodsRibbonType = ribbonType;
  discountRate = dcRate;
  salesPrice = price;
  PriceLabel->SetText(rules::GameUtils::GetAmountStr(price, false));
  rules::GameUtils::SetRibbonSpriteName(static_cast<int32_t>(ribbonType), RibbonSprite.Get());
  rules::GameUtils::SetRibbonName(static_cast<int32_t>(ribbonType), RibbonLabel.Get(), dcRate);
}

void ItemShopProduct::SelectProduct() {
  // The callback is copied before the call, so it may install another one while it runs; with none
  // installed a tap does nothing.
  if (auto cb = onSelect)
    cb(goodsType, goodsRibbonType, discountRate, salesPrice, iconSprite.Get());
}

}  // namespace content
