#include "ui/UseBuyButton.h"

#include "base/Format.h"
#include "ui/UseGoldCoinUI.h"
#include "widgets/Controls.h"

namespace ui {

UseBuyButton::Hooks& UseBuyButton::hooks() {
  static Hooks h = [] {
    Hooks d;
    d.hasInvenSlot = [](int32_t) { return false; };
    d.itemGoldCoinCost = [](int32_t) { return int64_t{0}; };
    d.GetGoldCoinCost = [](int32_t) { return int64_t{0}; };
    d.openPopupItemUseBuy = [](int32_t) {
      if (UIManager::HasInstance()) UIManager::instance()->MakePopup(PopupType::OneItemBuy);
    };
    d.openPopupItemShopBuy = [](int32_t) {
      if (UIManager::HasInstance()) UIManager::instance()->MakePopup(PopupType::OneItemBuy);
    };
    return d;
  }();
  return h;
}

void UseBuyButton::BuyLook(int64_t price) {
  m_Label_Use->GetObject().SetActive(false);
  m_Label_Amount->GetObject().SetActive(true);
  m_Sprite_Icon->GetObject().SetActive(true);
  m_ButtonSprite->SetSpriteName("button_gold");
  std::string amount = base::Format("{0:N0}", price);
  // Red when the lord has less gold.
  m_Label_Amount->SetText(UseGoldCoinUI::rules().goldCoins() < price ? "[FF2424]" + amount + "[-]"
                                                                     : amount);
}

void UseBuyButton::SetButton(int32_t itemType) {
  ItemType = itemType;
  widgets::EventDelegate::Set(m_Button->onClick,
                              [itemType] { hooks().openPopupItemUseBuy(itemType); });
  if (hooks().hasInvenSlot(itemType)) {
    m_Label_Use->GetObject().SetActive(true);
    m_Label_Amount->GetObject().SetActive(false);
    m_Sprite_Icon->GetObject().SetActive(false);
    m_ButtonSprite->SetSpriteName("button_blue");
    return;
  }
  BuyLook(hooks().itemGoldCoinCost(itemType));
}

void UseBuyButton::SetButtonForGoods(int32_t goodsType) {
  widgets::EventDelegate::Set(m_Button->onClick,
                              [goodsType] { hooks().openPopupItemShopBuy(goodsType); });
  BuyLook(hooks().GetGoldCoinCost(goodsType));
}

}  // namespace ui
