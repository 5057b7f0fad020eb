// The item use popups (ManyItemUse, OneItemUse) and buy popups (ManyItemBuy, OneItemBuy) that the
// hub opens with what they offer (core::services::ItemUseOffer, ItemBuyOffer): the item's name,
// how many are held or what one costs, a count from 1 up to the most offered (the one-item
// popups offer exactly one), and the button that hands the chosen count to the hub's action.
//
//   hub->OpenPopupItemUseBuy(itemType);   // opens the right one of the four
//
// Parts: Name, Owned, Price, Count, Minus, Plus, and the confirm button ("UseButton" or
// "BuyButton" with its Label). The popup closes once its button was pressed.
#pragma once

#include <any>
#include <vector>

#include "core/services/HubPopups.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace content {

// The count picker both kinds share.
class ItemCountPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> Name{this, "Name"};
  widgets::Part<widgets::UILabel> Count{this, "Count"};
  widgets::Part<widgets::UIButton> Minus{this, "Minus"};
  widgets::Part<widgets::UIButton> Plus{this, "Plus"};

  int64_t count = 1;
  int64_t maxCount = 1;
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void SetItem(uint16_t itemType, int64_t most);
  virtual void ShowCount();
};

class ItemUsePopupUI : public ItemCountPopup {
 public:
  widgets::Part<widgets::UILabel> Owned{this, "Owned"};
  widgets::Part<widgets::UIButton> UseButton{this, "UseButton"};
  widgets::Part<widgets::UILabel> UseLabel{this, "UseButton/Label"};
  core::services::ItemUseOffer offer;

  // {ItemUseOffer}
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnClickUse();
};

class ItemBuyUI : public ItemCountPopup {
 public:
  widgets::Part<widgets::UILabel> Price{this, "Price"};
  widgets::Part<widgets::UIButton> BuyButton{this, "BuyButton"};
  widgets::Part<widgets::UILabel> BuyLabel{this, "BuyButton/Label"};
  core::services::ItemBuyOffer offer;

  // {ItemBuyOffer}
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnClickBuy();

 protected:
  void ShowCount() override;
};

}  // namespace content
