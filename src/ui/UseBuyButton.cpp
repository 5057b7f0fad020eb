/*
 * Dresses one button either as "use" or as a gold price, and sends its press to a popup hook.
 * SetButton picks the look from the inventory, while SetButtonForGoods goes straight to BuyLook
 * with the shop price. Ownership and prices come through the shared hooks() table, whose popup and
 * purchase entries start empty and are tested before use. OnBuyOnShop is a separate static path
 * that buys without touching a button.
 */
#include "ui/UseBuyButton.h"

#include <algorithm>

#include "rules/device/TableCache.h"
#include "rules/item/ItemUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/ShopTable.h"
#include "tables/readers/ShopReaders.h"
#include "ui/UIText.h"
#include "ui/UseGoldCoinUI.h"
#include "widgets/Controls.h"

namespace ui {

// Built on the first call and returned by reference, so an entry replaced later takes effect for
// every button.
UseBuyButton::Hooks& UseBuyButton::hooks() {
  static Hooks h = [] {
    Hooks d;
    d.hasInvenSlot = [](int32_t type) {
      return rules::GameUtils::GetInvenSlot(rules::GameUtils::MyInventories(),
                                            static_cast<nDataTables::ItemType>(type)) != nullptr;
    };
    d.itemGoldCoinCost = [](int32_t type) {
      const auto* row = rules::GameUtils::GetItem_List(static_cast<nDataTables::ItemType>(type));
      return row ? int64_t{row->GoldCoinCost} : int64_t{0};
    };
    d.GetGoldCoinCost = [](int32_t goods) { return UseBuyButton::GetGoldCoinCost(goods); };
    // The use and buy popups are the hub's to open with their item's data; an empty popup
    // would sell nothing, so a press does nothing until they land (app/Seams.cpp).
    return d;
  }();
  return h;
}

// Reverses each visibility change of the use look in SetButton, so a reused button carries nothing
// over from it.
void UseBuyButton::BuyLook(int64_t price) {
  m_Label_Use->GetObject().SetActive(false);
  m_Label_Amount->GetObject().SetActive(true);
  m_Sprite_Icon->GetObject().SetActive(true);
  m_ButtonSprite->SetSpriteName("button_gold");
  m_Label_Amount->SetText(UseGoldCoinUI::PriceText(price));
}

void UseBuyButton::SetButton(int32_t itemType) {
  ItemType = itemType;
  // The press captures just the item number and looks the hook up when pressed, so a popup hook
  // installed after SetButton still works.
  widgets::EventDelegate::Set(m_Button->onClick, [itemType] {
    if (const auto& open = hooks().openPopupItemUseBuy) open(itemType);
  });
  // Ownership is read once here; the look follows a later inventory change only when SetButton is
  // called again.
  if (hooks().hasInvenSlot(itemType)) {
    m_Label_Use->GetObject().SetActive(true);
    m_Label_Use->SetText(LocalText("String_UI_InventoryShop", 10030));
    m_Label_Amount->GetObject().SetActive(false);
    m_Sprite_Icon->GetObject().SetActive(false);
    m_ButtonSprite->SetSpriteName("button_blue");
    return;
  }
  BuyLook(hooks().itemGoldCoinCost(itemType));
}

int64_t UseBuyButton::GetGoldCoinCost(const nDataTables::cShopTable& shop, int32_t goodsType) {
  const auto goods = static_cast<nDataTables::GoodsType>(goodsType);
  const auto* mapping = datatables::GoodsMapping(shop, goods);
  // The goods popup's tab and unknown tabs have no list price.
  if (!mapping || mapping->ShopTapType == nDataTables::ShopTapType::STT_GoodsPopup) return 0;
  // Goods mapped to a tab but absent from its price list also cost 0.
  const auto price = datatables::GoodsPriceOnTab(shop, mapping->ShopTapType, goods);
  return price ? price->price : 0;
}

int64_t UseBuyButton::GetGoldCoinCost(int32_t goodsType) {
  return GetGoldCoinCost(*datatables::ShopTable(), goodsType);
}

void UseBuyButton::OnBuyOnShop(int32_t goodsType) {
  const auto shop = datatables::ShopTable();
  const auto goods = static_cast<nDataTables::GoodsType>(goodsType);
  const bool sold = std::any_of(shop->BuildingUpgradeItemShop_Attribute.begin(),
                                shop->BuildingUpgradeItemShop_Attribute.end(),
                                [goods](const auto& row) { return row.GoodsType == goods; });
  const auto* mapping = datatables::GoodsMapping(*shop, goods);
  if (!sold || !hooks().buyAtShopByGoldCoin) return;
  // Goods can be listed in that shop without a tab mapping; the purchase then goes out with
  // STT_None.
  const auto tab = mapping ? mapping->ShopTapType : nDataTables::ShopTapType::STT_None;
  hooks().buyAtShopByGoldCoin(static_cast<int32_t>(tab), goodsType, 1);
}

void UseBuyButton::SetButtonForGoods(int32_t goodsType) {
  widgets::EventDelegate::Set(m_Button->onClick, [goodsType] {
    if (const auto& open = hooks().openPopupItemShopBuy) open(goodsType);
  });
  BuyLook(hooks().GetGoldCoinCost(goodsType));
}

}  // namespace ui
