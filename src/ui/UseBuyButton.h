// The button beside an item or a shop offer: "use" when the lord owns the item, its gold price
// otherwise; shop goods always show their price. Pressing opens the use or the buy popup.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/UIManager.h"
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
    std::function<void(int32_t itemType)> openPopupItemUseBuy;
    std::function<void(int32_t goodsType)> openPopupItemShopBuy;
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

 private:
  void BuyLook(int64_t price);
};

}  // namespace ui
