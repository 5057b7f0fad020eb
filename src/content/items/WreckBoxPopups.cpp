/*
 * Shows the goods of a wreck or bottle, and lets the player page through documentary texts and
 * read them. Goods arrive through SetQueuedArgs or SetData, are kept in the popup, and are handed
 * to CollectWreck when the back button closes it. Page texts come from the wreck box table, while
 * the found and unread states come from the collection in GameData. The library joins the two by
 * documentary type, reuses one set of cells for its pages, and opens the reading popup from a cell
 * click.
 */
#include "content/items/WreckBoxPopups.h"

#include <algorithm>
#include <string_view>

#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "core/services/HubTutorial.h"
#include "protocol/HeroCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/item/HubItems.h"
#include "tables/enums/ItemEnums.h"
#include "tables/groups/WreckBoxTable.h"
#include "ui/CommonList.h"
#include "ui/UIText.h"
#include "widgets/ClippedScroll.h"
#include "widgets/Sprite.h"
#include "widgets/UICamera.h"

namespace content {

namespace pc = packet_client2continent;

namespace {

// The handler holds a weak handle to its view, so a click that arrives after the view is gone does
// nothing. A null button is skipped.
template <class T>
void WreckOnClick(widgets::UIButton* button, T* self, void (T::*method)()) {
  if (!button) return;
  auto weak = self->template WeakAs<T>();
  widgets::EventDelegate::Set(button->onClick, [weak, method] {
    if (T* s = weak.Get()) (s->*method)();
  });
}

void CloseWreckPopup(ui::PopupType type) {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->ClosePopup(type);
}

// One reward row per item under `grid`, in order; rows of a longer list before are hidden.
void ShowRewardRows(engine::Object& grid, const std::vector<pc::InvenItem>& items) {
  // The counter outlives the loop because the hiding pass below starts from where it stopped.
  size_t n = 0;
  for (; n < items.size(); ++n) {
    engine::Object* o = widgets::FindOrCreatePath(grid, std::to_string(n + 1));
    o->SetActive(true);
    auto* row = o->GetComponent<ui::CommonList>();
    if (!row) {
      // The row's item parts, made bare when no row template gives them.
      for (const char* part : {"ItemIcon", "ItemName", "ItemCount"}) {
        engine::Object* p = widgets::FindOrCreatePath(*o, part);
        if (std::string_view(part) == "ItemIcon") {
          if (!p->GetComponent<widgets::UISprite>()) p->AddComponent<widgets::UISprite>();
        } else if (!p->GetComponent<widgets::UILabel>()) {
          p->AddComponent<widgets::UILabel>();
        }
      }
      row = o->AddComponent<ui::CommonList>();
    }
    row->SetInfoForItem(items[n]);
  }
  // Rows are named from 1 without gaps, so the first missing name ends the pass. After five rows,
  // a list of three leaves n at 3, hides rows 4 and 5, and stops at 6.
  for (size_t i = n + 1;; ++i) {
    engine::Object* o = widgets::FindByPath(grid, std::to_string(i));
    if (!o) break;
    o->SetActive(false);
  }
}

// The goods are already the lord's: the three lists the server may have filled are read again
// and the items fly to the inventory button.
void CollectWreck(const std::vector<pc::InvenItem>& items) {
  auto* hub = routine::Hub<routine::HubItems>();
  if (!hub) return;
  using L = nDataTables::InventoryLocationType;
  for (L list : {L::ILT_Inventory, L::ILT_Ticket, L::ILT_SlotEquipmentMaterial})
    hub->UpdateInventory(list);
  // The effect is started after the three lists are asked to refresh. Both popups with goods come
  // through here from their back buttons.
  hub->MakeGatheringItemEff(items);
}

// The static holder keeps the table alive behind the raw pointer that is returned. A later call
// may replace the table, so callers fetch the rows again and do not store the pointer.
const std::vector<nDataTables::cGreatmanDocumentary_Diplay>* DocumentaryRows() {
  static std::shared_ptr<nDataTables::cWreckBoxTable> held;
  held = datatables::WreckBoxTable();
  return held ? &held->GreatmanDocumentary_Diplay : nullptr;
}

// Null means either that the collection is not loaded or that the page is not in it, and the
// library shows both as locked. The pointer leads into the shared GameData list, so a change made
// through it is seen by later draws.
pc::GreatmanDocumentaryCollection* CollectionEntry(uint16_t type) {
  const auto& info = core::GameData::GreatmanInfo;
  if (!info || !info->greatDocumentaryCollection ||
      !info->greatDocumentaryCollection->CollectionList)
    return nullptr;
  for (auto& e : *info->greatDocumentaryCollection->CollectionList)
    if (e.GreatmanDocumentaryType == type) return &e;
  return nullptr;
}

// The pointer form of any_cast gives null on a wrong type and does not throw, and a short list
// also gives null. The type must match exactly: uint16_t{3} is found as a uint16_t, but a plain 3
// is stored as an int and is not.
template <class T>
const T* ArgAt(const std::vector<std::any>& args, size_t i) {
  return i < args.size() ? std::any_cast<T>(&args[i]) : nullptr;
}

}  // namespace

// The first row of the type wins. An unknown type, or no table, gives three empty texts.
DocumentaryTexts DocumentaryTextsOf(uint16_t type) {
  DocumentaryTexts out;
  if (const auto* rows = DocumentaryRows()) {
    for (const auto& row : *rows) {
      if (static_cast<uint16_t>(row.GreatmanDocumentaryType) != type) continue;
      out.title = ui::LocalText("String_Name_GreatmanDocument", row.DocumentName);
      out.body = ui::LocalText("String_Explain_GreatmanDocument", row.DocumentExplain);
      out.writer = ui::LocalText("String_Name_DocumentWriter", row.DocumentWriter);
      break;
    }
  }
  return out;
}

// --- goods ---

void WreckBoxItemPopup::Awake() {
  PopupController::Awake();
  WreckOnClick(backButton.Get(), this, &WreckBoxItemPopup::OnClickBackButton);
}

void WreckBoxItemPopup::SetData(const std::vector<pc::InvenItem>& items) {
  // The popup keeps its own copy because the goods are needed again when it closes.
  itemList = items;
  ShowRewardRows(ItemListGrid->GetObject(), itemList);
  ItemListGrid->Reposition();
}

void WreckBoxItemPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  // A missing or differently typed argument leaves the popup as it was.
  if (const auto* items = ArgAt<std::vector<pc::InvenItem>>(args, 0)) SetData(*items);
}

void WreckBoxItemPopup::OnClickBackButton() {
  // The list belongs to this popup, so it is used before the popup is asked to close.
  CollectWreck(itemList);
  CloseWreckPopup(ui::PopupType::WreckBoxItem);
}

// --- bottle ---

void WreckBoxRecievePopup::Awake() {
  PopupController::Awake();
  WreckOnClick(backButton.Get(), this, &WreckBoxRecievePopup::OnClickBackButton);
}

void WreckBoxRecievePopup::SetData(uint16_t type, const std::vector<pc::InvenItem>& items) {
  const DocumentaryTexts texts = DocumentaryTextsOf(type);
  titleLabel->SetText(texts.title);
  bodyLabel->SetText(texts.body);
  WriterLabel->SetText(texts.writer);
  itemList = items;
  ShowRewardRows(itemGrid->GetObject(), itemList);
  itemGrid->Reposition();
}

void WreckBoxRecievePopup::SetQueuedArgs(const std::vector<std::any>& args) {
  const auto* items = ArgAt<std::vector<pc::InvenItem>>(args, 1);
  // The page type comes first and the goods second. Nothing is drawn unless both are present, so a
  // page never appears with the goods of another call.
  if (const auto* type = ArgAt<uint16_t>(args, 0); type && items) SetData(*type, *items);
}

void WreckBoxRecievePopup::OnClickBackButton() {
  CollectWreck(itemList);
  CloseWreckPopup(ui::PopupType::WreckBoxRecieve);
}

// --- the library ---

void WreckBoxCollectionIcon::SetData(const std::string& titleStr, uint16_t type, bool _isLocked,
                                     bool isNew) {
  titleLabel->SetText(titleStr);
  curType = type;
  isLocked = _isLocked;
  // The default sprites are set only where the part has no sprite name yet.
  if (lockPart->SpriteName().empty()) lockPart->SetSpriteName("icon_lock");
  if (newMark->SpriteName().empty()) newMark->SetSpriteName("icon_new");
  lockPart->GetObject().SetActive(isLocked);
  newMark->GetObject().SetActive(isNew);
  // A cell is filled again for each library page, but its button is made and wired once. The
  // handler reads curType and isLocked at the click, so it follows whatever page the cell shows
  // then.
  if (!GetObject().GetComponent<widgets::UIButton>()) {
    if (!GetObject().GetComponent<widgets::BoxCollider>())
      GetObject().AddComponent<widgets::BoxCollider>();
    auto* button = GetObject().AddComponent<widgets::UIButton>();
    WreckOnClick(button, this, &WreckBoxCollectionIcon::OnClickIconBtn);
  }
}

void WreckBoxCollectionIcon::OnClickIconBtn() {
  // Read here, not on the server: the mark returns only if the list is fetched again.
  if (auto* entry = CollectionEntry(curType)) entry->IsNew = false;
  newMark->GetObject().SetActive(false);
  // A locked cell has no collection entry, so the player gets a notice instead of the text.
  if (isLocked) {
    if (auto* hub = routine::Hub<routine::HubCore>())
      hub->OpenNotifyPopup(ui::LocalText("String_UI_GreatMan", 20037));
    return;
  }
  auto* read = ui::UIManager::instance()->MakePopup<GreatmanDocumentaryReadPopup>(
      ui::PopupType::GreatmanDocumentaryRead);
  if (read) read->SetPopup(curType);
}

void GreatmanDocumentaryCollectionPopup::Awake() {
  PopupController::Awake();
  widgets::MakeVerticalScroll(*scrollView, 900, 560);
  WreckOnClick(rightButton.Get(), this, &GreatmanDocumentaryCollectionPopup::OnClickRightButton);
  WreckOnClick(leftButton.Get(), this, &GreatmanDocumentaryCollectionPopup::OnClickLeftButton);
  WreckOnClick(backButton.Get(), this, &GreatmanDocumentaryCollectionPopup::OnClickBackButton);
  WreckOnClick(closeButton.Get(), this, &GreatmanDocumentaryCollectionPopup::OnClickCloseButton);
}

void GreatmanDocumentaryCollectionPopup::Start() {
  PopupController::Start();
  Init();
  // The tutorial is requested after Init, when the cells of the first page are in place.
  if (auto* tutor = core::services::Get<core::services::HubTutorial>())
    tutor->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_UIUniversityLibrary);
}

void GreatmanDocumentaryCollectionPopup::Init() {
  const auto* rows = DocumentaryRows();
  const int count = rows ? static_cast<int>(rows->size()) : 0;
  curPage = 0;
  // Pages count from 0, so lastPage is an index: 40 rows give 39 / 20 = 1, and 41 rows give 40 /
  // 20 = 2. No rows leave the single page 0.
  lastPage = count > 0 ? (count - 1) / oncePagingCount : 0;
  InitButton();
  SetScroll();
}

void GreatmanDocumentaryCollectionPopup::InitButton() {
  const auto* rows = DocumentaryRows();
  leftButton->GetObject().SetActive(false);
  // The right button needs more than one full page: 20 rows hide it and 21 show it. It must agree
  // with lastPage, as the click handlers only adjust the buttons from this starting state.
  rightButton->GetObject().SetActive(rows && static_cast<int>(rows->size()) > oncePagingCount);
}

void GreatmanDocumentaryCollectionPopup::SetScroll() {
  // The cells are made on the first call and kept, so this loop does nothing on later page turns.
  // They are named from 1, while scriptList counts from 0.
  while (static_cast<int>(scriptList.size()) < oncePagingCount) {
    engine::Object* o =
        widgets::FindOrCreatePath(grid->GetObject(), std::to_string(scriptList.size() + 1));
    auto* cell = o->GetComponent<WreckBoxCollectionIcon>();
    if (!cell) cell = o->AddComponent<WreckBoxCollectionIcon>();
    scriptList.push_back(cell);
  }
  const auto* rows = DocumentaryRows();
  for (int i = 0; i < oncePagingCount; ++i) {
    // On page 2 the fourth cell, i = 3, shows row 20 * 2 + 3 = 43. Cells past the last row are
    // hidden but stay in scriptList for fuller pages.
    const size_t at = static_cast<size_t>(oncePagingCount * curPage + i);
    WreckBoxCollectionIcon* cell = scriptList[static_cast<size_t>(i)];
    if (!rows || at >= rows->size()) {
      cell->GetObject().SetActive(false);
      continue;
    }
    const auto& row = (*rows)[at];
    const auto type = static_cast<uint16_t>(row.GreatmanDocumentaryType);
    const pc::GreatmanDocumentaryCollection* entry = CollectionEntry(type);
    cell->GetObject().SetActive(true);
    // A page without an entry is locked but still shows its title, and it can't be marked new.
    cell->SetData(ui::LocalText("String_Name_GreatmanDocument", row.DocumentName), type, !entry,
                  entry && entry->IsNew);
  }
  // The grid is laid out after the cells are shown or hidden, and then the view returns to the
  // top.
  grid->Reposition();
  scrollView->ResetPosition();
}

void GreatmanDocumentaryCollectionPopup::OnClickRightButton() {
  leftButton->GetObject().SetActive(true);
  // The clamp keeps the page in range even if a click comes after the last page is reached. With
  // lastPage 2, clicks go from 0 to 1 to 2, and the button hides at 2.
  curPage = std::min(curPage + 1, lastPage);
  if (curPage >= lastPage) rightButton->GetObject().SetActive(false);
  SetScroll();
}

void GreatmanDocumentaryCollectionPopup::OnClickLeftButton() {
  rightButton->GetObject().SetActive(true);
  // This mirrors the right button: the page stops at 0, where the left button hides.
  curPage = std::max(curPage - 1, 0);
  if (curPage <= 0) leftButton->GetObject().SetActive(false);
  SetScroll();
}

void GreatmanDocumentaryCollectionPopup::OnClickBackButton() {
  CloseWreckPopup(ui::PopupType::GreatmanDocumentaryCollection);
}

void GreatmanDocumentaryCollectionPopup::OnClickCloseButton() {
  // Back closes the library alone, while this closes all popups.
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->CloseAllPopup();
}

void GreatmanDocumentaryReadPopup::Awake() {
  PopupController::Awake();
  WreckOnClick(backButton.Get(), this, &GreatmanDocumentaryReadPopup::OnClickBackButton);
}

void GreatmanDocumentaryReadPopup::SetPopup(uint16_t type) {
  const DocumentaryTexts texts = DocumentaryTextsOf(type);
  titleLabel->SetText(texts.title);
  bodyLabel->SetText(texts.body);
  WriterLabel->SetText(texts.writer);
}

void GreatmanDocumentaryReadPopup::OnClickBackButton() {
  CloseWreckPopup(ui::PopupType::GreatmanDocumentaryRead);
}

// Ties each popup type to its class. A popup class added here needs its own registration.
void RegisterWreckBoxPopups() {
  using ui::PopupType;
  ui::UIManager::RegisterPopupController<WreckBoxItemPopup>(PopupType::WreckBoxItem);
  ui::UIManager::RegisterPopupController<WreckBoxRecievePopup>(PopupType::WreckBoxRecieve);
  ui::UIManager::RegisterPopupController<GreatmanDocumentaryCollectionPopup>(
      PopupType::GreatmanDocumentaryCollection);
  ui::UIManager::RegisterPopupController<GreatmanDocumentaryReadPopup>(
      PopupType::GreatmanDocumentaryRead);
}

}  // namespace content
