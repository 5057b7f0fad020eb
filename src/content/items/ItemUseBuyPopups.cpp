#include "content/items/ItemUseBuyPopups.h"

#include <algorithm>
#include <string>

#include "rules/item/ItemUtils.h"
#include "tables/enums/ItemEnums.h"
#include "ui/UIText.h"
#include "ui/UseGoldCoinUI.h"

namespace content {

void ItemCountPopup::Awake() {
  PopupController::Awake();
  widgets::EventDelegate::Set(Minus->onClick, [this] {
    count = std::max<int64_t>(1, count - 1);
    ShowCount();
  });
  widgets::EventDelegate::Set(Plus->onClick, [this] {
    count = std::min(maxCount, count + 1);
    ShowCount();
  });
}

void ItemCountPopup::SetItem(uint16_t itemType, int64_t most) {
  Name->SetText(rules::GameUtils::GetItemName(static_cast<nDataTables::ItemType>(itemType))
                    .value_or(std::string()));
  // Whatever the limit, one can always be chosen.
  maxCount = std::max<int64_t>(1, most);
  count = 1;
  ShowCount();
}

void ItemCountPopup::ShowCount() { Count->SetText(std::to_string(count)); }

void ItemCountPopup::OnClickBackButton() {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->ClosePopup(popupType);
}

void ItemUsePopupUI::SetQueuedArgs(const std::vector<std::any>& args) {
  const auto* given =
      args.empty() ? nullptr : std::any_cast<core::services::ItemUseOffer>(&args[0]);
  if (!given) return;
  offer = *given;
  Owned->SetText(ui::LocalFormat("String_UI_InventoryShop", 10042, offer.held));
  UseLabel->SetText(ui::LocalText("String_UI_InventoryShop", 10030));
  widgets::EventDelegate::Set(UseButton->onClick, [this] { OnClickUse(); });
  SetItem(offer.itemType, offer.maxCount);
}

void ItemUsePopupUI::OnClickUse() {
  const auto use = offer.onUse;
  const int64_t chosen = count;
  OnClickBackButton();
  if (use) use(chosen);
}

void ItemBuyUI::SetQueuedArgs(const std::vector<std::any>& args) {
  const auto* given =
      args.empty() ? nullptr : std::any_cast<core::services::ItemBuyOffer>(&args[0]);
  if (!given) return;
  offer = *given;
  BuyLabel->SetText(ui::LocalText("String_UI_InventoryShop", 10035));
  widgets::EventDelegate::Set(BuyButton->onClick, [this] { OnClickBuy(); });
  SetItem(offer.itemType, offer.maxCount);
}

void ItemBuyUI::ShowCount() {
  ItemCountPopup::ShowCount();
  Price->SetText(ui::UseGoldCoinUI::PriceText(offer.price * count));
}

void ItemBuyUI::OnClickBuy() {
  const auto buy = offer.onBuy;
  const int64_t chosen = count;
  OnClickBackButton();
  if (buy) buy(chosen);
}

}  // namespace content
