/*
 * Draws the lord's item shop from the item tables and redraws it when the tab, the lord or the
 * inventory changes. Awake wires the tabs and buttons, SetInfo picks the tab before Start runs,
 * and Start marks that tab and draws the first list. After that both a tab click and the observer
 * lead to SetPopup, which rebuilds the header, the item list and the rows from nothing. The
 * methods share tabType, which decides the header texts and the item table that is read.
 */
#include "content/lord/LordItemShopUI.h"

#include "content/artifacts/ArtifactKit.h"
#include "field/FieldShopPopup.h"
#include "protocol/CoreRecords.h"
#include "rules/device/TableCache.h"
#include "rules/hero/LordStatusRules.h"
#include "rules/item/ItemUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/LordTable.h"
#include "ui/UIText.h"

namespace content::lord {

namespace GU = rules::GameUtils;
using Tab = LordItemShopTabType;

namespace {
constexpr const char* kLordShopSheet = "String_UI_LordShop";
constexpr int kLordShopTabGroup = 119;
}  // namespace

void LordItemShopUI::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<LordItemShopObserver>())
    GetObject().AddComponent<LordItemShopObserver>();
  tabButtonList.clear();
  auto weak = WeakAs<LordItemShopUI>();
  // The loop index doubles as the tab's enum value: Start and OnClickTabButton cast between the
  // two, so 0 has to stay LordEXP and 1 LordStamina.
  for (int i = 0; i < 2; ++i) {
    engine::Object* o = widgets::FindOrCreatePath(GetObject(), "Tabs/" + std::to_string(i));
    auto* t = o->GetComponent<widgets::UIToggle>();
    // Only a toggle created here gets the group; one already on the object keeps its own.
    if (!t) {
      t = o->AddComponent<widgets::UIToggle>();
      t->group = kLordShopTabGroup;
    }
    // The callback holds a weak handle, so a toggle that fires after the popup is gone does
    // nothing.
    widgets::EventDelegate::Set(t->onChange, [weak, i] {
      if (auto* s = weak.Get()) s->OnClickTabButton(i);
    });
    tabButtonList.push_back(t);
  }
  artifacts::OnClickAt(this, "BackButton", &LordItemShopUI::OnClickBackButton);
  artifacts::OnClickAt(this, "CloseButton", &LordItemShopUI::OnClickCloseButton);
}

void LordItemShopUI::SetInfo(Tab tab) { tabType = tab; }

void LordItemShopUI::Start() {
  PopupController::Start();
  const int current = static_cast<int>(tabType);
  for (std::size_t i = 0; i < tabButtonList.size(); ++i) {
    tabButtonList[i]->startsActive = static_cast<int>(i) == current;
    tabButtonList[i]->Set(tabButtonList[i]->startsActive, false);
  }
  SetPopup(true);
}

void LordItemShopUI::OnClickTabButton(int index) {
  if (index < 0 || index >= static_cast<int>(tabButtonList.size())) return;
  // Switching a toggle off is a change as well, so only the one that is now on may choose the
  // list.
  if (!tabButtonList[index]->Value()) return;
  tabType = static_cast<Tab>(index);
  SetPopup(true);
}

void LordItemShopUI::SetInfoLabel() {
  const auto* lord = MyLord();
  const int level = lord ? lord->Level : 0;
  if (tabType == Tab::LordStamina) {
    const auto* row = GU::GetLordStatus(level);
    infoLabel->SetText(ui::LocalFormat(kLordInfoSheet, 10086, lord ? lord->Stamina : 0,
                                       row ? row->LordMaxRegenStamina : 0));
    infoTitleLabel->SetText(ui::LocalText(kLordShopSheet, 3));
    // Key 4 is the experience header's pattern; the stamina tab's empty text has a key of its own.
    emptyListLabel->SetText(ui::LocalText(kLordShopSheet, 6));
    return;
  }
  // Experience is measured against the next level's row: at level 9 the header reads row 10 and
  // shows its LordRequiredExp. With no such row, a fixed text replaces the numbers.
  if (const auto* next = GU::GetLordStatus(level + 1))
    infoLabel->SetText(
        ui::LocalFormat(kLordShopSheet, 4, lord ? lord->Experience : 0, next->LordRequiredExp));
  else
    infoLabel->SetText(ui::LocalText(kLordShopSheet, 8));
  infoTitleLabel->SetText(ui::LocalText(kLordShopSheet, 2));
  emptyListLabel->SetText(ui::LocalText(kLordShopSheet, 5));
}

void LordItemShopUI::AddItemData(nDataTables::ItemType itemType) {
  const auto* row = GU::GetItem_List(itemType);
  if (!row) return;
  const bool have = GU::GetItemCount(itemType) >= 1;
  // An item the lord has none of shows only while it can be bought.
  if (!have && row->Buyable != 1) return;
  lordItemInfoList.push_back({row->ItemTypeNum, row->ItemSortingOrder, have});
}

void LordItemShopUI::SetPopup(bool resetScrollView) {
  SetInfoLabel();
  // List and grid are emptied together before refilling; otherwise each refresh would add the same
  // items again.
  lordItemInfoList.clear();
  artifacts::DestroyChildren(grid->GetObject());
  if (auto items = datatables::ItemTable()) {
    if (tabType == Tab::LordStamina)
      for (const auto& r : items->Item_Stamina) AddItemData(r.ItemTypeNum);
    else
      for (const auto& r : items->Item_ExpItem) AddItemData(r.ItemTypeNum);
  }
  for (const auto& info : lordItemInfoList) {
    engine::Object* o =
        grid->GetObject().CreateChild(std::to_string(static_cast<int32_t>(info.itemType)));
    auto* row = o->AddComponent<field::FieldShopList>();
    row->BindParts();
    row->SetList(info.itemType);
  }
  artifacts::Show(emptyObj.Get(), lordItemInfoList.empty());
  grid->Reposition();
  // Runs after the rows are laid out. The observer passes false, so using or buying an item leaves
  // the player's scroll position alone.
  if (resetScrollView) scrollView->ResetPosition();
}

void LordItemShopUI::OnClickBackButton() { artifacts::Close(ui::PopupType::LordItemShop); }
void LordItemShopUI::OnClickCloseButton() { artifacts::CloseAll(); }

// Awake adds the observer to the shop's own object, which is why a plain component lookup finds
// the shop.
void LordItemShopObserver::Refresh() {
  if (auto* s = GetObject().GetComponent<LordItemShopUI>()) s->SetPopup(false);
}

}  // namespace content::lord
