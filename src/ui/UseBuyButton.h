// The button beside an item or a shop offer: "use" when the lord owns the item, its gold price
// otherwise; shop goods always show their price. Pressing opens the use or the buy popup.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/UIManager.h"

namespace nDataTables {
class cShopTable;
}
#include "widgets/Sprite.h"

namespace ui {

class UseBuyButton : public widgets::View {
 public:
  // What the button asks of the inventory, the tables and the hub (the shared rules and the
  // hub replace these).
  struct Hooks {
    std::function<bool(int32_t itemType)> hasInvenSlot;
    std::function<int64_t(int32_t itemType)> itemGoldCoinCost;
    std::function<int64_t(int32_t goodsType)> GetGoldCoinCost;
    // The item's use popup when the lord holds it, else its buy popup; none until the hub's
    // item family opens them.
    std::function<void(int32_t itemType)> openPopupItemUseBuy;
    std::function<void(int32_t goodsType)> openPopupItemShopBuy;
    // The shop's gold purchase (tab, goods, count); none until the shop requests land.
    std::function<void(int32_t shopTapType, int32_t goodsType, int32_t count)> buyAtShopByGoldCoin;
  };
  static Hooks& hooks();

  widgets::Part<widgets::UIButton> m_Button{this, "Button"};
  widgets::Part<widgets::UISprite> m_ButtonSprite{this, "Button"};
  widgets::Part<widgets::UISprite> m_Sprite_Icon{this, "Button/GoldIcon"};
  widgets::Part<widgets::UILabel> m_Label_Use{this, "Button/Use"};
  widgets::Part<widgets::UILabel> m_Label_Amount{this, "Button/Amount"};
  int32_t ItemType = 0;

  void SetButton(int32_t itemType);
  void SetButtonForGoods(int32_t goodsType);
  // The goods' price in their shop tab's list; 0 for goods of no priced tab.
  static int64_t GetGoldCoinCost(const nDataTables::cShopTable& shop, int32_t goodsType);
  static int64_t GetGoldCoinCost(int32_t goodsType);
  // Buys one of a building-upgrade shop's goods at once; other goods are not sold here.
  static void OnBuyOnShop(int32_t goodsType);

 private:
  void BuyLook(int64_t price);
};

}  // namespace ui
