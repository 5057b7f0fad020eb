// The ticket shop (PopupType::TicketShop): the slot-machine, island-reset and card-game tickets
// under three tabs, each goods a build-item shop cell bought with gold through the hub's
// item-shop flow.
//
//   auto* shop = ui->MakePopup<content::TicketShopUI>(ui::PopupType::TicketShop);
//   shop->SetStartTab(content::TicketShopUI::TicketShopType::CardGameTicket);  // before it shows
//
// Parts: Tabs/<type> (toggles), Scroll/Grid/<n> from 0 (BuildItemShopList: Item/Icon, Item/Name,
// Item/Count, UseBuy/Button), BackButton,
// CloseButton. Main thread only.
#pragma once

#include "content/items/BaseUseItemPopup.h"
#include "widgets/Controls.h"

namespace content {

class TicketShopUI : public BaseUseItemPopup {
 public:
  enum class TicketShopType { SlotmachineTicket = 0, IslandResetTicket = 1, CardGameTicket = 2 };
  static constexpr int kTabs = 3;
  static constexpr int kTabGroup = 395;

  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  std::vector<widgets::UIToggle*> toggleList;
  TicketShopType ticketShopType = TicketShopType::SlotmachineTicket;

  static nDataTables::ItemType TicketOf(TicketShopType type);

  void SetStartTab(TicketShopType type);
  void Init();
  void InitUI();
  void OnClickSlotmachineTicketTab() { OnClickTab(TicketShopType::SlotmachineTicket); }
  void OnClickIslandResetTicketTab() { OnClickTab(TicketShopType::IslandResetTicket); }
  void OnClickCardGameTicketTab() { OnClickTab(TicketShopType::CardGameTicket); }
  void OnClickBackButton() override;
  void OnClickCloseAllButton();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnClickTab(TicketShopType type);
  bool started_ = false;
};

void RegisterTicketShop();

}  // namespace content
