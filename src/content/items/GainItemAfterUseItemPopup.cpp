/*
 * Fills a grid with one cloned row per received item and closes itself under the popup type its
 * object is named after. Items arrive either as queued arguments or through SetInfo, and both end
 * in SetUI, which runs its body once per popup. Awake has to come first, because it completes the
 * row template and hides it before any clone is made.
 */
#include "content/items/GainItemAfterUseItemPopup.h"

#include <string>

#include "base/Enum.h"
#include "ui/CommonList.h"
#include "widgets/Label.h"

namespace content {

namespace pc = packet_client2continent;

namespace {

// The search restarts from the beginning after each cut, so a match formed by the joined remains
// is removed too. `part` must not be empty: an empty string is found at every pass and the loop
// would not end.
void EraseAllOf(std::string& text, const std::string& part) {
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part))
    text.erase(at, part.size());
}

}  // namespace

ui::PopupType GainItemPopupTypeOfName(std::string name) {
  // "_Ar" goes first so that "MailTextItemReceivePopup_Ar(Clone)" becomes
  // "MailTextItemReceivePopup(Clone)", which the next cut can match and reduce to
  // "MailTextItemReceive".
  EraseAllOf(name, "_Ar");
  EraseAllOf(name, "Popup(Clone)");
  // A number is not a name: only member names stand for a type here.
  const bool letter =
      !name.empty() && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
  if (!letter) return ui::PopupType::None;
  return base::ParseEnum<ui::PopupType>(name).value_or(ui::PopupType::None);
}

void GainItemAfterUseItemPopup::Awake() {
  PopupController::Awake();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  // A row without its template still carries the parts an item row fills.
  engine::Object& cell = *gainItemAfterUseItemListObj;
  for (const char* name : {"ItemName", "ItemCount"}) {
    engine::Object* o = widgets::FindOrCreatePath(cell, name);
    if (!o->GetComponent<widgets::UILabel>()) o->AddComponent<widgets::UILabel>();
  }
  cell.SetActive(false);
}

void GainItemAfterUseItemPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  // The pointer form of any_cast gives null for another type instead of throwing, so wrong
  // arguments leave the popup without rows.
  const auto* items = args.empty() ? nullptr : std::any_cast<std::vector<pc::InvenItem>>(&args[0]);
  if (items) SetInfo(*items);
}

void GainItemAfterUseItemPopup::SetInfo(const std::vector<pc::InvenItem>& _InvenItemList) {
  // It keeps showing the list it was opened with.
  if (rowsAdded_) return;
  invenItemList = _InvenItemList;
  SetUI();
}

void GainItemAfterUseItemPopup::SetUI() {
  if (rowsAdded_) return;
  rowsAdded_ = true;
  engine::Object& cell = *gainItemAfterUseItemListObj;
  widgets::UIGrid& rows = *grid;
  int index = 0;
  for (const auto& item : invenItemList) {
    engine::Object* o = GetEngine().Instantiate(cell, &rows.GetObject());
    o->SetName(std::to_string(index++));
    // Awake switched the template off, so each clone has to be switched on.
    o->SetActive(true);
    auto* list = o->GetComponent<ui::CommonList>();
    if (!list) list = o->AddComponent<ui::CommonList>();
    list->SetInfoForItem(item);
  }
  rows.Reposition();
}

void GainItemAfterUseItemPopup::OnClickBackButton() {
  const ui::PopupType named = GainItemPopupTypeOfName(GetObject().Name());
  // An object name that yields no type falls back to the type the popup itself carries.
  const ui::PopupType type = named != ui::PopupType::None ? named : popupType;
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->ClosePopup(type);
}

void RegisterGainItemAfterUseItemPopup() {
  for (ui::PopupType type :
       {ui::PopupType::GainItemAfterUseItem, ui::PopupType::MailTextItemReceive})
    ui::UIManager::RegisterPopupController<GainItemAfterUseItemPopup>(type);
}

}  // namespace content
