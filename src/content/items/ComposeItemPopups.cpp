/*
 * Lets the player combine event ingredients into a result item. ComposeItemSelectPopup lists the
 * events for an item and passes the chosen event's UUID on; ComposeItemPopup looks that UUID up in
 * the shared event list, shows the recipe against the inventory and sends the chosen count. Both
 * rebuild their rows from scratch in SetInfo, and ComposeItemObserver reruns that to refresh them.
 * ComposeItemInfoPopup stands apart and only shows one item with its count.
 */
#include "content/items/ComposeItemPopups.h"

#include <algorithm>
#include <utility>

#include "base/Format.h"
#include "content/items/ComposeRequests.h"
#include "core/EventInfo.h"
#include "core/GameData.h"
#include "protocol/QuestEventRecords.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "rules/device/TableCache.h"
#include "rules/item/ItemCounts.h"
#include "rules/item/ItemGroups.h"
#include "rules/item/ItemUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/ItemTable.h"
#include "ui/CommonList.h"
#include "ui/UIText.h"

namespace content {

namespace pc = packet_client2continent;
using nDataTables::ItemType;

namespace {

ui::UIManager* ComposeUi() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

const std::vector<pc::ComposeItemEventInfo>& Events() {
  // The empty static list lets this return a reference even when there is no event info, so
  // callers can loop without a null check.
  static const std::vector<pc::ComposeItemEventInfo> none;
  const auto& e = core::GameData::EventInfo;
  return e ? e->composeItemEventList : none;
}

int SortingOrder(uint16_t type) {
  const auto* row = rules::GameUtils::GetItem_List(static_cast<ItemType>(type));
  return row ? row->ItemSortingOrder : 0;
}

void ClearRows(engine::Object& parent) {
  // Loops over a copy of the child list, because destroying a child may change the original.
  for (engine::Object* c : std::vector<engine::Object*>(parent.Children()))
    parent.GetEngine().Destroy(c);
}

engine::Object* AddRow(engine::Object& rowTemplate, engine::Object& parent, int index) {
  engine::Object* o = parent.GetEngine().Instantiate(rowTemplate, &parent);
  o->SetName(std::to_string(index));
  o->SetActive(true);
  if (!o->GetComponent<ui::CommonList>()) o->AddComponent<ui::CommonList>();
  return o;
}

}  // namespace

// --- composition ---

void ComposeItemList::SetInfo(const pc::InvenItem& item) {
  if (auto* list = GetObject().GetComponent<ui::CommonList>()) list->SetInfoForItem(item);
  const int64_t owned = rules::GameUtils::GetItemCount(rules::GameUtils::MyInventories(),
                                                       static_cast<ItemType>(item.ItemType));
  // Text 10053 is used when enough is owned and 10052 when not: owning 3 of 5 picks 10052, owning
  // 5 of 5 picks 10053.
  countLabel->SetText(ui::LocalFormat(
      "String_UI_InventoryShop", owned >= item.ItemCount ? 10053 : 10052, owned, item.ItemCount));
}

void ComposeItemPopup::Awake() {
  PopupController::Awake();
  rowObj->SetActive(false);
  widgets::EventDelegate::Set(slider->onChange, [this] { OnSlider(); });
  widgets::EventDelegate::Set(input->onSubmit, [this] { OnChangeInput(); });
  widgets::EventDelegate::Set(minus->onClick, [this] { OnRepeatDecrease(); });
  widgets::EventDelegate::Set(plus->onClick, [this] { OnRepeatIncrease(); });
  widgets::EventDelegate::Set(fast->onClick, [this] { OnFastSelect(); });
  widgets::EventDelegate::Set(button->onClick, [this] { OnCompose(); });
  // Switched off while nothing can be combined, which needs its collider.
  widgets::EnsureCollider(button.Get());
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  buttonLabel->SetText(ui::LocalText("String_UI_InventoryShop", 10058));
  // Leaving the field submits it too, so a typed count is applied without pressing enter.
  input->submitOnUnselect = true;
  if (!GetObject().GetComponent<ComposeItemObserver>())
    GetObject().AddComponent<ComposeItemObserver>();
}

void ComposeItemPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  // The pointer form of any_cast gives null for another type, so missing or unexpected arguments
  // are ignored instead of throwing.
  if (const auto* id = args.empty() ? nullptr : std::any_cast<std::string>(&args[0])) SetInfo(*id);
}

// Rebuilds the whole popup for one event, and also serves as its refresh. The UUID is stored first
// because Refresh and OnCompose read it later.
void ComposeItemPopup::SetInfo(const std::string& _uuid) {
  uuid = _uuid;
  ClearRows(grid->GetObject());
  // Points into the shared event list, so it is valid only as long as that list is not replaced or
  // resized.
  const pc::ComposeItemEventInfo* event = nullptr;
  for (const auto& e : Events())
    if (e.EventUUID && *e.EventUUID == uuid) event = &e;
  // The event may be gone by the time the popup opens or refreshes. The popup then closes and a
  // notice tells the player.
  if (!event) {
    OnClickBackButton();
    if (auto* hub = routine::Hub<routine::HubCore>())
      hub->OpenNotifyPopup(ui::LocalText("String_UI_InventoryShop", 10055));
    return;
  }
  // Works on a copy, so sorting for display leaves the shared event data in its own order.
  std::vector<pc::ComposeItemRecipeInfo> recipe =
      event->RecipeList.value_or(std::vector<pc::ComposeItemRecipeInfo>{});
  std::stable_sort(recipe.begin(), recipe.end(), [](const auto& a, const auto& b) {
    return SortingOrder(a.ItemType) < SortingOrder(b.ItemType);
  });
  const auto inv = rules::GameUtils::MyInventories();
  std::vector<std::pair<int64_t, int64_t>> ownedNeeded;
  int index = 0;
  for (const auto& r : recipe) {
    engine::Object* o = AddRow(*rowObj, grid->GetObject(), index++);
    pc::InvenItem item;
    item.ItemType = r.ItemType;
    // The record carries the amount needed, not the amount owned; ComposeItemList looks up the
    // owned amount itself.
    item.ItemCount = r.Count;
    auto* row = o->GetComponent<ComposeItemList>();
    if (!row) row = o->AddComponent<ComposeItemList>();
    row->BindParts();
    row->SetInfo(item);
    // Pairs are owned first, needed second, the order in which ComposeMaxCount receives them
    // below.
    ownedNeeded.emplace_back(rules::GameUtils::GetItemCount(inv, static_cast<ItemType>(r.ItemType)),
                             r.Count);
  }
  grid->Reposition();
  scrollView->ResetPosition();
  maxCount = rules::ComposeMaxCount(ownedNeeded);
  maxCountLabel->SetText(
      ui::LocalFormat("String_UI_InventoryShop", 10054, base::Format("{0:##,0}", maxCount)));
  button->SetIsEnabled(maxCount > 0);
  // Starts at 1, or at 0 when nothing can be combined. maxCount has to be set before this, since
  // SetCount clamps against it.
  SetCount(maxCount < 1 ? maxCount : 1);
  helpLabel->SetText(
      ui::LocalFormat("String_UI_InventoryShop", 10051,
                      rules::GameUtils::GetItemName(static_cast<ItemType>(event->ResultItemType))
                          .value_or(std::string())));
}

void ComposeItemPopup::SetCount(int64_t n) {
  // The inner max keeps the upper limit from falling below 0, which std::clamp does not allow.
  // With maxCount 7, a request for 9 becomes 7 and -1 becomes 0.
  count = std::clamp<int64_t>(n, 0, std::max<int64_t>(0, maxCount));
  // While this is set, the slider and input handlers ignore changes, so writing the controls does
  // not call SetCount again.
  showing_ = true;
  slider->SetValue(rules::SliderPosition(count, maxCount, 0.f));
  input->Set(std::to_string(count), false);
  showing_ = false;
}

void ComposeItemPopup::OnSlider() {
  if (!showing_) SetCount(rules::SliderCount(slider->Value(), maxCount));
}

void ComposeItemPopup::OnChangeInput() {
  if (!showing_) SetCount(rules::ParseCount64(input->Value()));
}

// Switches between all and none: with a maximum of 10, a count of 4 goes to 10, and the next press
// goes to 0.
void ComposeItemPopup::OnFastSelect() { SetCount(count != maxCount ? maxCount : 0); }

void ComposeItemPopup::OnCompose() { ReqItemComposeInEvent(uuid, count); }

void ComposeItemPopup::OnClickBackButton() {
  if (auto* m = ComposeUi()) {
    // The same controller serves both popup types and does not record which one it was opened as,
    // so it closes both.
    m->ClosePopup(ui::PopupType::ComposeItem);
    m->ClosePopup(ui::PopupType::ComposeItem2);
  }
}

void ComposeItemPopup::Refresh() {
  // Reads the inventory again and sets the count back to its starting value. The popup closes once
  // the ingredients no longer allow a single combination.
  SetInfo(uuid);
  if (maxCount < 1) OnClickBackButton();
}

// --- the event choice ---

void ComposeItemSelectPopup::Awake() {
  PopupController::Awake();
  rowObj->SetActive(false);
  widgets::EventDelegate::Set(selectButton->onClick, [this] { OnSelect(); });
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  selectLabel->SetText(ui::LocalText("String_UI_InventoryShop", 10059));
  if (!GetObject().GetComponent<ComposeItemObserver>())
    GetObject().AddComponent<ComposeItemObserver>();
}

void ComposeItemSelectPopup::SetInfo(ItemType a) {
  itemType = a;
  ClearRows(grid->GetObject());
  const auto events = rules::GameUtils::GetComposeItemInfoList(Events(), a);
  empty->SetActive(events.empty());
  // Cleared before the rows are made, so with no events OnSelect has nothing to open.
  selectedUUID.clear();
  int index = 0;
  for (const auto& e : events) {
    engine::Object* o = AddRow(*rowObj, grid->GetObject(), index);
    o->GetComponent<ui::CommonList>()->SetInfoForItem(e.ResultItemType);
    engine::Object* t = widgets::FindOrCreatePath(*o, "Toggle");
    auto* toggle = t->GetComponent<widgets::UIToggle>();
    if (!toggle) toggle = t->AddComponent<widgets::UIToggle>();
    toggle->group = 209;
    // An event without a UUID gets an empty id, which OnSelect refuses.
    const std::string id = e.EventUUID.value_or(std::string());
    // The id is captured by value because the events list is local to this method and is gone when
    // the toggle fires.
    widgets::EventDelegate::Set(toggle->onChange, [this, toggle, id] {
      if (toggle->Value()) OnToggle(id);
    });
    toggle->Set(index == 0, true);
    // The first event is preselected here directly, so the choice does not depend on the toggle
    // reporting its change.
    if (index == 0) selectedUUID = id;
    ++index;
  }
  grid->Reposition();
  scrollView->ResetPosition();
}

void ComposeItemSelectPopup::OnSelect() {
  if (selectedUUID.empty()) return;
  OpenPopupForComposeItem(selectedUUID, itemType);
}

void ComposeItemSelectPopup::OnClickBackButton() {
  if (auto* m = ComposeUi()) m->ClosePopup(ui::PopupType::ComposeItemSelect);
}

// --- one item ---

void ComposeItemInfoPopup::Awake() {
  PopupController::Awake();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
}

void ComposeItemInfoPopup::SetInfo(const pc::InvenItem& obj) {
  if (auto* row = GetObject().GetComponent<ui::CommonList>()) row->SetInfoForItem(obj);
  msgLabel->SetText(ui::LocalFormat(
      "String_UI_InventoryShop", 10046,
      rules::GameUtils::GetItemName(static_cast<ItemType>(obj.ItemType)).value_or(std::string()),
      obj.ItemCount));
}

void ComposeItemInfoPopup::OnClickBackButton() {
  if (auto* m = ComposeUi()) m->ClosePopup(ui::PopupType::ComposeItemInfo);
}

void ComposeItemObserver::Refresh() {
  if (auto* p = GetObject().GetComponent<ComposeItemPopup>()) p->Refresh();
  // Rebuilding the list moves the selection back to the first event, even if another was chosen.
  if (auto* s = GetObject().GetComponent<ComposeItemSelectPopup>()) s->SetInfo(s->itemType);
}

void RegisterComposeItemPopups() {
  using ui::PopupType;
  for (PopupType t : {PopupType::ComposeItem, PopupType::ComposeItem2})
    ui::UIManager::RegisterPopupController<ComposeItemPopup>(t);
  ui::UIManager::RegisterPopupController<ComposeItemSelectPopup>(PopupType::ComposeItemSelect);
  ui::UIManager::RegisterPopupController<ComposeItemInfoPopup>(PopupType::ComposeItemInfo);
}

}  // namespace content
