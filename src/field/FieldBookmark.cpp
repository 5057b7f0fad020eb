/*
 * Adds, lists, renames and deletes the player's bookmarks. Additions, renames and deletions made
 * here go into the one shared list in GameData first; a save request follows, and its callback
 * shows the notice or refreshes the popup. The list popup and its rows hold indexes into that list
 * rather than copies, so the rows must be filled again whenever an entry is removed. Callbacks
 * hold weak handles, because a popup or row can be gone by the time they run.
 */
#include "field/FieldBookmark.h"

#include <algorithm>

#include "core/GameConst.h"
#include "core/GameData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "field/FieldHub.h"
#include "field/FieldPopupBinding.h"
#include "routine/HubCore.h"
#include "rules/field/FieldNames.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "rules/text/TextCheck.h"
#include "rules/text/TextFormat.h"
#include "widgets/View.h"

namespace field {

namespace GU = rules::GameUtils;
using core::BookMarkInfo;
using core::BookMarkType;

namespace {

constexpr int kMaxCount = core::GameConst::MaxBookMarkCount;
constexpr int kMaxName = core::GameConst::MaxBookMarkNameByteLen;

// Returned by reference, so pushes and erases act on the shared list itself. Either can invalidate
// pointers and references to its entries.
std::vector<BookMarkInfo>& Stored() { return core::GameData::FieldInfo()->bookMarkInfoList; }

std::string LinkText(const std::optional<std::vector<int32_t>>& c) {
  if (!c || c->size() < 2) return {};
  return GU::GetCoordinateLinkURLText((*c)[0], (*c)[1]);
}

// Calls the method only for a toggle that is now on, so switching from one to another reports the
// new choice and not the one turned off. The owner is checked before the toggle is read, which
// keeps the raw pointer untouched once the popup is gone.
template <class T>
void OnToggle(widgets::UIToggle* toggle, T* self, void (T::*method)(const widgets::UIToggle&)) {
  if (!toggle) return;
  auto weak = self->template WeakAs<T>();
  toggle->group = 1;
  widgets::EventDelegate::Set(toggle->onChange, [weak, method, toggle] {
    if (T* s = weak.Get(); s && toggle->Value()) (s->*method)(*toggle);
  });
}

}  // namespace

// The order matters: "AllBookMark" also contains "BookMark", so it is tested first. With all set
// to false that same name gives Bookmark, and a name with none of the words gives no type.
std::optional<BookMarkType> BookMarkTypeOfToggle(std::string_view name, bool all) {
  if (all && name.find("AllBookMark") != std::string_view::npos) return BookMarkType::None;
  if (name.find("BookMark") != std::string_view::npos) return BookMarkType::Bookmark;
  if (name.find("Ally") != std::string_view::npos) return BookMarkType::Ally;
  if (name.find("Enemy") != std::string_view::npos) return BookMarkType::Enemy;
  return std::nullopt;
}

// A cell is not added twice from here: when it is already stored, that entry goes to a refresh
// request and the popup stays closed.
void OpenAddBookMark(const std::vector<int32_t>& coordinate, const rules::FieldData& fieldData) {
  for (const BookMarkInfo& b : Stored()) {
    if (b.Coordinate && *b.Coordinate == coordinate) {
      FieldRequests::Get().RefreshBookMarkInfo(
          b, GU::GetBookMarkDefaultText(fieldData, static_cast<int>(Stored().size())),
          [] { rules::ShowToast(rules::LocalText("String_UI_Field", 20026)); });
      return;
    }
  }
  auto* popup = ui::UIManager::instance()->MakePopup<AddBookMarkPopup>(ui::PopupType::AddBookMark);
  if (popup) popup->SetInfo(coordinate, fieldData);
}

// --- Add popup -----------------------------------------------------------------------------

void AddBookMarkPopup::Awake() {
  PopupController::Awake();
  for (widgets::UIToggle* t : {bookMarkToggle.Get(), allyToggle.Get(), enemyToggle.Get()})
    OnToggle(t, this, &AddBookMarkPopup::OnClickToggleButton);
  if (input.Get()) {
    auto weak = WeakAs<AddBookMarkPopup>();
    widgets::EventDelegate::Set(input->onChange, [weak] {
      if (auto* s = weak.Get()) s->OnChangeInput();
    });
  }
  BindClick(saveButton.Get(), this, &AddBookMarkPopup::OnClickSaveButton);
  BindClick(backButton.Get(), this, &AddBookMarkPopup::OnClickBackButton);
}

void AddBookMarkPopup::SetInfo(const std::vector<int32_t>& _coordinate,
                               const rules::FieldData& fieldData) {
  // The default name is built with the count before this entry is added: with four bookmarks
  // stored it receives 4.
  input->SetDefaultText(GU::GetBookMarkDefaultText(fieldData, static_cast<int>(Stored().size())));
  bookMarkInfo.Coordinate = _coordinate;
  coordinateLabel->SetText(LinkText(bookMarkInfo.Coordinate));
  explainLabel->SetText(rules::LocalText("String_UI_Field", 20019, kMaxName));
}

void AddBookMarkPopup::Update() {
  PopupController::Update();
  // Counts the text that would be saved: an empty input shows the default's length, because saving
  // falls back to the default.
  const std::string& shown = input->Value().empty() ? input->DefaultText() : input->Value();
  byteCountLabel->SetText(GU::GetByteCountText(GU::GetByteCount(shown), kMaxName));
}

void AddBookMarkPopup::OnClickToggleButton(const widgets::UIToggle& toggle) {
  // An unknown toggle name leaves the chosen type as it was.
  if (auto type = BookMarkTypeOfToggle(toggle.GetObject().Name(), false))
    bookMarkInfo.BookMarkType = *type;
}

void AddBookMarkPopup::OnChangeInput() { GU::SetUIInputLimitText(*input, kMaxName); }

void AddBookMarkPopup::OnClickSaveButton() {
  // Tested before the push, so saving here never takes the list past kMaxCount: with one place
  // left the entry goes in, with none the player gets a notice.
  if (static_cast<int>(Stored().size()) >= kMaxCount) {
    rules::ShowToast(rules::LocalText("String_UI_Field", 20031));
    return;
  }
  // Puts the default into the input itself, so the check and the saved name below use the same
  // text.
  if (input->Value().empty()) input->Set(input->DefaultText(), false);
  if (!GU::CheckStringBookmark(std::nullopt, input->Value())) return;
  bookMarkInfo.Name = input->Value();
  // The entry is in the shared list before the request is sent, while the popup stays open until
  // SaveBookMarkCB closes it.
  Stored().push_back(bookMarkInfo);
  auto weak = WeakAs<AddBookMarkPopup>();
  FieldRequests::Get().ReqSaveBookMarkData([weak] {
    if (auto* s = weak.Get()) s->SaveBookMarkCB();
  });
}

void AddBookMarkPopup::SaveBookMarkCB() {
  rules::ShowToast(rules::LocalText("String_UI_Field", 20025));
  ui::UIManager::instance()->ClosePopup(ui::PopupType::AddBookMark);
}

void AddBookMarkPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::AddBookMark);
}

// --- List popup ----------------------------------------------------------------------------

void BookMarkListPopup::Awake() {
  PopupController::Awake();
  // The observer sits on the popup's own object because it finds the popup there when the
  // bookmarks change; the test avoids adding a second one.
  if (!GetObject().GetComponent<BookMarkListObserver>())
    GetObject().AddComponent<BookMarkListObserver>();
  for (widgets::UIToggle* t :
       {allToggle.Get(), bookMarkToggle.Get(), allyToggle.Get(), enemyToggle.Get()})
    OnToggle(t, this, &BookMarkListPopup::OnChangeToggle);
  BindClick(backButton.Get(), this, &BookMarkListPopup::OnClickBackButton);
}

void BookMarkListPopup::Start() {
  PopupController::Start();
  // None as a filter lets every type through.
  bookMarkType = BookMarkType::None;
  ResetRecyclingScroll();
  SetBG();
}

void BookMarkListPopup::SetBG() {
  countLabel->SetText(std::to_string(Stored().size()) + "/" + std::to_string(kMaxCount));
}

void BookMarkListPopup::SetEmptyListLabel() {
  emptyListLabelObj->SetActive(bookMarkInfoList.empty());
}

// Includes hidden rows, as it goes through all the grid's children.
std::vector<BookMarkList*> BookMarkListPopup::Rows() {
  std::vector<BookMarkList*> rows;
  if (!grid.Get()) return rows;
  for (engine::Object* c : grid->GetObject().Children())
    if (auto* r = c->GetComponent<BookMarkList>()) rows.push_back(r);
  return rows;
}

// The index counts within the filtered list, and the value found there is the bookmark's place in
// the stored list. The result says whether the row has data and becomes its active state, so false
// hides a surplus row.
bool BookMarkListPopup::SetDataCB(engine::Object& row, int index) {
  if (index < 0 || index >= static_cast<int>(bookMarkInfoList.size())) return false;
  auto* list = row.GetComponent<BookMarkList>();
  if (!list) list = row.AddComponent<BookMarkList>();
  list->parentScript = this;
  list->SetInfo(bookMarkInfoList[static_cast<std::size_t>(index)]);
  return true;
}

// Rows are made as needed and only hidden when the list shrinks.
void BookMarkListPopup::ResetRecyclingScroll() {
  // Collects the stored places that pass the filter. With stored types Bookmark, Ally, Enemy, Ally
  // and the filter on Ally this gives 1 and 3, so the second row shows stored entry 3.
  bookMarkInfoList.clear();
  const auto& stored = Stored();
  for (std::size_t i = 0; i < stored.size(); ++i)
    if (bookMarkType == BookMarkType::None || stored[i].BookMarkType == bookMarkType)
      bookMarkInfoList.push_back(i);
  engine::Object& parent = grid->GetObject();
  std::vector<engine::Object*> cells(parent.Children().begin(), parent.Children().end());
  // With three cells and five entries, cells "3" and "4" are created. If the list later shrinks to
  // two, cells 2 to 4 get no data below and are hidden.
  for (std::size_t i = cells.size(); i < bookMarkInfoList.size(); ++i)
    cells.push_back(GetEngine().CreateObject(std::to_string(i), &parent));
  for (std::size_t i = 0; i < cells.size(); ++i)
    cells[i]->SetActive(SetDataCB(*cells[i], static_cast<int>(i)));
  grid->Reposition();
  SetEmptyListLabel();
}

void BookMarkListPopup::OnChangeToggle(const widgets::UIToggle& toggle) {
  const BookMarkType type =
      BookMarkTypeOfToggle(toggle.GetObject().Name(), true).value_or(BookMarkType::None);
  // Choosing the current filter again changes nothing, so the rows and a rename in progress are
  // left alone.
  if (type == bookMarkType) return;
  bookMarkType = type;
  ResetRecyclingScroll();
}

void BookMarkListPopup::DeleteBookMarkList(std::size_t stored) {
  auto& list = Stored();
  if (stored >= list.size()) return;
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(stored));
  // Rows are refilled at once because the entries behind the erased one move up: after deleting 2,
  // the old 3 is 2, and a row with its old index would act on the wrong bookmark.
  ResetRecyclingScroll();
  auto weak = WeakAs<BookMarkListPopup>();
  FieldRequests::Get().ReqSaveBookMarkData([weak] {
    if (auto* s = weak.Get()) s->SetBG();
  });
}

// Keeps at most one rename open by cancelling it in the other rows.
void BookMarkListPopup::ChangeNameButtonClick(BookMarkList& list) {
  for (BookMarkList* row : Rows())
    if (row != &list) row->OnChangeNameCancle();
}

void BookMarkListPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::BookMarkList);
}

void BookMarkListObserver::OnUpdateBookMarkInfo() {
  // A refused save has put the list back: the rows follow what the server holds.
  if (auto* popup = GetObject().GetComponent<BookMarkListPopup>()) {
    popup->ResetRecyclingScroll();
    popup->SetBG();
  }
}

// --- Row -----------------------------------------------------------------------------------

void BookMarkList::Awake() {
  View::Awake();
  BindClick(shareButton.Get(), this, &BookMarkList::OnClickShareButton);
  BindClick(deleteButton.Get(), this, &BookMarkList::OnClickDeleteButton);
  BindClick(renameButton.Get(), this, &BookMarkList::OnClickChangeNameTryButton);
  BindClick(completeButton.Get(), this, &BookMarkList::OnClickChangeNameCompleteButton);
  BindClick(cancelButton.Get(), this, &BookMarkList::OnChangeNameCancle);
  if (input.Get()) {
    auto weak = WeakAs<BookMarkList>();
    widgets::EventDelegate::Set(input->onChange, [weak] {
      if (auto* s = weak.Get()) s->OnChangeInput();
    });
  }
}

// Looks the entry up anew at each use, since the list may have changed; null when the index is
// past the end, which callers take as nothing to do. Do not keep the pointer across an add or
// delete.
BookMarkInfo* BookMarkList::Record() const {
  auto& list = Stored();
  return storedIndex < list.size() ? &list[storedIndex] : nullptr;
}

void BookMarkList::SetInfo(std::size_t stored) {
  storedIndex = stored;
  // Rows are reused for other bookmarks, so a rename left open must not carry over to the new
  // entry.
  changeNameObject->SetActive(false);
  SetSprite();
  SetLabel();
}

void BookMarkList::SetSprite() {
  const BookMarkInfo* b = Record();
  if (!b) return;
  switch (b->BookMarkType) {
    case BookMarkType::Bookmark:
      typeIconSprite->SetSpriteName("icon_star4");
      break;
    case BookMarkType::Ally:
      typeIconSprite->SetSpriteName("AllianceSupportTown");
      break;
    case BookMarkType::Enemy:
      typeIconSprite->SetSpriteName("battle_center_attack");
      break;
    case BookMarkType::None:
      break;
  }
}

void BookMarkList::SetLabel() {
  const BookMarkInfo* b = Record();
  if (!b) return;
  NameLabel->SetText(b->Name.value_or(""));
  // The current name serves as the default text while the input is emptied, so a rename starts
  // with nothing typed.
  input->SetDefaultText(b->Name.value_or(""));
  input->Set("", false);
  coordinateLabel->SetText(LinkText(b->Coordinate));
}

void BookMarkList::OnClickShareButton() {
  const BookMarkInfo* b = Record();
  if (!b) return;
  // The share action is a replaceable hook; while it is unset the click is only logged.
  if (shareBookMark) {
    shareBookMark(*b);
  } else {
    routine::LogNotInHubYet("field::BookMarkList::shareBookMark");
  }
}

void BookMarkList::OnClickDeleteButton() {
  if (parentScript) parentScript->DeleteBookMarkList(storedIndex);
}

void BookMarkList::OnClickChangeNameTryButton() {
  // Opens this row first; the parent then closes the others and passes over this one.
  changeNameObject->SetActive(true);
  if (parentScript) parentScript->ChangeNameButtonClick(*this);
}

void BookMarkList::OnClickChangeNameCompleteButton() {
  BookMarkInfo* b = Record();
  if (!b) return;
  const std::string typed = input->Value();
  // The old name goes into the check along with the new one. A refused text closes the rename and
  // leaves the stored name untouched.
  if (!GU::CheckStringBookmark(b->Name, typed)) {
    OnChangeNameCancle();
    return;
  }
  b->Name = typed;
  auto weak = WeakAs<BookMarkList>();
  FieldRequests::Get().ReqSaveBookMarkData([weak] {
    // The notice appears even if the row is gone by then; only the refresh needs the row, and it
    // also closes the rename field.
    rules::ShowToast(rules::LocalText("String_UI_Field", 20028));
    if (auto* s = weak.Get()) s->SetInfo(s->storedIndex);
  });
}

void BookMarkList::OnChangeNameCancle() {
  input->Set("", false);
  changeNameObject->SetActive(false);
}

void BookMarkList::OnChangeInput() { GU::SetUIInputLimitText(*input, kMaxName); }

// Ties each popup type to its controller; the types must agree with those used to open and close
// the popups above.
void RegisterBookMarkPopups() {
  ui::UIManager::RegisterPopupController<AddBookMarkPopup>(ui::PopupType::AddBookMark);
  ui::UIManager::RegisterPopupController<BookMarkListPopup>(ui::PopupType::BookMarkList);
}

}  // namespace field
