/*
 * Fills the ticket shop with the goods of one ticket type at a time. Awake finds or creates the
 * tab toggles, wires the buttons and picks a first tab, but the rows wait until Start calls Init.
 * After that SetStartTab and a tab click both store the type in ticketShopType and call InitUI,
 * which destroys the old rows and builds new ones from the goods mapping.
 */
#include "content/shop/TicketShopUI.h"

#include "content/shop/BuildItemShopPopup.h"
#include "tables/groups/ShopTable.h"
#include "widgets/Layout.h"

namespace content {

using nDataTables::ItemType;
using ui::PopupType;

namespace {

ui::UIManager* TicketManager() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

}  // namespace

ItemType TicketShopUI::TicketOf(TicketShopType type) {
  switch (type) {
    case TicketShopType::SlotmachineTicket:
      return ItemType::IT_SlotMachineTicket;
    case TicketShopType::IslandResetTicket:
      return ItemType::IT_IslandUpgradeResetTicket;
    case TicketShopType::CardGameTicket:
      return ItemType::IT_CardGameTicket;
  }
  // A value outside the three tabs maps to no ticket type.
  return ItemType::IT_None;
}

void TicketShopUI::Awake() {
  BaseUseItemPopup::Awake();
  // The index in this list is the tab's TicketShopType value; SetStartTab and OnClickTab rely on
  // that match.
  toggleList.clear();
  for (int i = 0; i < kTabs; ++i) {
    engine::Object* o = widgets::FindOrCreatePath(GetObject(), "Tabs/" + std::to_string(i));
    auto* t = o->GetComponent<widgets::UIToggle>();
    if (!t) t = o->AddComponent<widgets::UIToggle>();
    t->group = kTabGroup;
    const auto type = static_cast<TicketShopType>(i);
    widgets::EventDelegate::Set(t->onChange, [weak = WeakAs<TicketShopUI>(), type] {
      if (auto* self = weak.Get()) self->OnClickTab(type);
    });
    toggleList.push_back(t);
  }
  widgets::EventDelegate::Set(backButton->onClick, [weak = WeakAs<TicketShopUI>()] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
  widgets::EventDelegate::Set(closeButton->onClick, [weak = WeakAs<TicketShopUI>()] {
    if (auto* self = weak.Get()) self->OnClickCloseAllButton();
  });
  // started_ is still false here, so this only sets the toggles and builds no rows.
  SetStartTab(TicketShopType::SlotmachineTicket);
}

void TicketShopUI::SetStartTab(TicketShopType type) {
  ticketShopType = type;
  for (std::size_t i = 0; i < toggleList.size(); ++i) {
    toggleList[i]->startsActive = static_cast<int>(i) == static_cast<int>(type);
    toggleList[i]->Set(toggleList[i]->startsActive, false);
  }
  // Chosen after the popup was first shown: the rows follow at once.
  if (started_) InitUI();
}

void TicketShopUI::Start() {
  BaseUseItemPopup::Start();
  Init();
}

void TicketShopUI::Init() {
  started_ = true;
  InitUI();
}

void TicketShopUI::InitUI() {
  for (UseItemList* row : Rows()) GetEngine().Destroy(&row->GetObject());
  // Detached now, so the new rows take the freed names.
  GetEngine().DestroyChildren(&grid->GetObject());
  const nDataTables::ItemType ticket = TicketOf(ticketShopType);
  int n = 0;
  for (const auto& m : datatables::ShopTable()->Item_Goods_Mapping) {
    // n advances only for matching goods, so matches at mapping positions 2, 5 and 6 become rows
    // "0", "1" and "2".
    if (m.ItemType != ticket) continue;
    engine::Object* o = widgets::FindOrCreatePath(grid->GetObject(), std::to_string(n++));
    o->AddComponent<BuildItemShopList>()->SetInfo(m.GoodsType);
  }
  grid->Reposition();
  if (auto* s = scrollView.Get()) s->ResetPosition();
}

void TicketShopUI::OnClickTab(TicketShopType type) {
  const auto i = static_cast<std::size_t>(type);
  // Only a toggle that is now on may change the rows; a change that switches a tab off ends here.
  if (i >= toggleList.size() || !toggleList[i]->Value()) return;
  // Choosing the tab already shown keeps its rows and scroll position.
  if (type == ticketShopType) return;
  ticketShopType = type;
  InitUI();
}

void TicketShopUI::OnClickBackButton() {
  if (auto* m = TicketManager()) m->ClosePopup(PopupType::TicketShop);
}

void TicketShopUI::OnClickCloseAllButton() {
  if (auto* m = TicketManager()) m->CloseAllPopup();
}

void RegisterTicketShop() {
  ui::UIManager::RegisterPopupController<TicketShopUI>(PopupType::TicketShop);
}

}  // namespace content
