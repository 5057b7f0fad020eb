// The lucky box popups (LuckyBox15, LuckyBoxRulet, LuckyBoxSlotMachine): one box at a time, shown
// in the style its row names. Its open button spends one box through the use request (a random
// fixed reward box) or, with enough keys, through the gacha request; the drawn items are listed
// and fly to the inventory once shown.
//
//   hub->OpenUILuckyBox(boxType, 1);   // the hub picks the popup by the box's expression type
//
// Parts: Style (the expression type's name), Name, Owned, Keys, OpenButton with its Label, and
// the drawn items as "Rewards/<n>" labels. Input is blocked while a gacha request is out.
#pragma once

#include <any>
#include <vector>

#include "core/GameNotification.h"
#include "core/services/HubPopups.h"
#include "protocol/CoreRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace content {

class UseGachaBoxPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> Style{this, "Style"};
  widgets::Part<widgets::UILabel> Name{this, "Name"};
  widgets::Part<widgets::UILabel> Owned{this, "Owned"};
  widgets::Part<widgets::UILabel> Keys{this, "Keys"};
  widgets::Part<widgets::UIButton> OpenButton{this, "OpenButton"};
  widgets::Part<widgets::UILabel> OpenLabel{this, "OpenButton/Label"};
  widgets::Part<engine::Object> Rewards{this, "Rewards"};
  core::services::LuckyBoxOffer offer;
  bool waiting = false;

  // {LuckyBoxOffer}
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnClickOpen();
  // The show of what one opening gave, then the flight to the inventory.
  void ShowRewards(const std::vector<packet_client2continent::InvenItem>& items);
  void Refresh();
  void OnClickBackButton() override;
};

class UseGachaBoxObserver : public core::GameNotification {
 public:
  void OnNotiRecieveGachaItem(
      const std::vector<packet_client2continent::InvenItem>& recieveItems) override;
  void OnNotiUseItem(const packet_client2continent::InvenItem& useItem,
                     const std::vector<packet_client2continent::InvenItem>& recievedItems) override;
  void OnChangeInvenItem() override;
};

}  // namespace content
