// The lord's field bookmarks: the add popup (PopupType::AddBookMark), the list popup
// (PopupType::BookMarkList) with one BookMarkList row per bookmark, filtered by type, renamed,
// shared or deleted. Every change edits GameData::FieldInfo.bookMarkInfoList and then saves the
// whole list through FieldRequests::ReqSaveBookMarkData (a refused save puts it back).
//
//   field::OpenAddBookMark({120, 455}, rules::GameUtils::GetFieldData({120, 455}));
//   ui::UIManager::instance()->MakePopup(ui::PopupType::BookMarkList);
//
// Type toggles are known by name: "AllBookMark" (list only, all), "BookMark", "Ally", "Enemy".
// Hazards: main thread only; rows keep an index into the stored list, refreshed on each change.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/FieldInfo.h"
#include "core/GameNotification.h"
#include "rules/field/FieldCoordinates.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace field {

// The type a toggle stands for by its name; `all` also knows "AllBookMark" (tested first).
std::optional<core::BookMarkType> BookMarkTypeOfToggle(std::string_view name, bool all);

// Opens the add popup for a cell; a bookmark already on the cell is renamed after the object
// there instead.
void OpenAddBookMark(const std::vector<int32_t>& coordinate, const rules::FieldData& fieldData);

class AddBookMarkPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIInput> input{this, "Input"};
  widgets::Part<widgets::UILabel> inputLabel{this, "Input/Label"};
  widgets::Part<widgets::UILabel> coordinateLabel{this, "Coordinate"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> byteCountLabel{this, "ByteCount"};
  widgets::Part<widgets::UIToggle> bookMarkToggle{this, "Toggles/tgBookMark"};
  widgets::Part<widgets::UIToggle> allyToggle{this, "Toggles/tgAlly"};
  widgets::Part<widgets::UIToggle> enemyToggle{this, "Toggles/tgEnemy"};
  widgets::Part<widgets::UIButton> saveButton{this, "SaveButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  core::BookMarkInfo bookMarkInfo;

  void SetInfo(const std::vector<int32_t>& _coordinate, const rules::FieldData& fieldData);
  void OnClickToggleButton(const widgets::UIToggle& toggle);
  void OnChangeInput();
  void OnClickSaveButton();
  void SaveBookMarkCB();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Update() override;
};

class BookMarkListPopup;

class BookMarkList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> typeIconSprite{this, "Type"};
  widgets::Part<widgets::UILabel> NameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> coordinateLabel{this, "Coordinate"};
  widgets::Part<engine::Object> changeNameObject{this, "ChangeName"};
  widgets::Part<widgets::UIInput> input{this, "ChangeName/Input"};
  widgets::Part<widgets::UIButton> completeButton{this, "ChangeName/Complete"};
  widgets::Part<widgets::UIButton> cancelButton{this, "ChangeName/Cancel"};
  widgets::Part<widgets::UIButton> renameButton{this, "RenameButton"};
  widgets::Part<widgets::UIButton> shareButton{this, "ShareButton"};
  widgets::Part<widgets::UIButton> deleteButton{this, "DeleteButton"};

  std::size_t storedIndex = 0;  // the row's bookmark in FieldInfo.bookMarkInfoList
  BookMarkListPopup* parentScript = nullptr;

  // Hands a shared bookmark to the mail-and-chat share popup (chat message type 27).
  static inline std::function<void(const core::BookMarkInfo&)> shareBookMark;

  void SetInfo(std::size_t stored);
  void SetSprite();
  void SetLabel();
  void OnClickShareButton();
  void OnClickDeleteButton();
  void OnClickChangeNameTryButton();
  void OnClickChangeNameCompleteButton();
  void OnChangeNameCancle();
  void OnChangeInput();

 protected:
  void Awake() override;

 private:
  core::BookMarkInfo* Record() const;
};

class BookMarkListPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> countLabel{this, "Count"};
  widgets::Part<engine::Object> emptyListLabelObj{this, "Empty"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIToggle> allToggle{this, "Toggles/tgAllBookMark"};
  widgets::Part<widgets::UIToggle> bookMarkToggle{this, "Toggles/tgBookMark"};
  widgets::Part<widgets::UIToggle> allyToggle{this, "Toggles/tgAlly"};
  widgets::Part<widgets::UIToggle> enemyToggle{this, "Toggles/tgEnemy"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  // Indices into the stored list of the rows shown, in stored order.
  std::vector<std::size_t> bookMarkInfoList;
  core::BookMarkType bookMarkType = core::BookMarkType::None;

  void SetBG();
  void SetEmptyListLabel();
  bool SetDataCB(engine::Object& row, int index);
  void ResetRecyclingScroll();
  void OnChangeToggle(const widgets::UIToggle& toggle);
  void DeleteBookMarkList(std::size_t stored);
  void ChangeNameButtonClick(BookMarkList& list);
  void OnClickBackButton() override;
  std::vector<BookMarkList*> Rows();

 protected:
  void Awake() override;
  void Start() override;
};

// Keeps the open list in step with saves and refused saves.
class BookMarkListObserver : public core::GameNotification {
 public:
  void OnUpdateBookMarkInfo() override;
};

void RegisterBookMarkPopups();

}  // namespace field
