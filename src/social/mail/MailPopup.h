// The mailbox (PopupType::Mail): the lord's mail of one category at a time, chosen by tabs
// named after the categories ("MCT_Notice" ... "MCT_System"), and a tab "QuillTalk" with the
// messenger's groups. Only the rows on screen exist: a few pooled rows are recycled over the
// list as it scrolls (`ui::MailRecyclingScroll`), rebuilt from the stored list on every change;
// the last entry's row at the list end asks for the next older page. Ticked entries are deleted,
// marked read or have their items received together (groups: left or marked read).
//
//   ui::UIManager::instance()->MakePopup(ui::PopupType::Mail);        // the HUD's mail button
//   if (auto* box = social::MailPopup::Open()) box->ResetMailBaseListIcon();
//
// Ticks live on the stored mail and groups, never on rows; at most the shown tab has any. Main
// thread only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/MailInfo.h"
#include "core/SmallHolders.h"
#include "engine/WeakHandle.h"
#include "tables/enums/SystemEnums.h"
#include "ui/ListWidgets.h"
#include "ui/ObjectPool.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"

namespace social {

class MailList;

// A category list's state for paging: whether the server holds nothing older.
bool MailListHasEndMarker(nDataTables::MailCategoryType category);

class MailPopup : public ui::PopupController {
 public:
  using Category = nDataTables::MailCategoryType;

  widgets::Part<widgets::UIToggle> allianceToggle{this, "Tabs/MCT_Alliance"};
  widgets::Part<ui::UITable2> contentTable{this, "Scroll/Table"};
  widgets::Part<ui::ObjectPool> objectPool{this, "Scroll/Table"};  // rows under the table
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<engine::Object> checkMode{this, "CheckMode"};
  widgets::Part<widgets::UISprite> deleteInactiveButton{this, "CheckMode/DeleteButton/Inactive"};
  widgets::Part<widgets::UISprite> readInactiveButton{this, "CheckMode/ReadButton/Inactive"};
  widgets::Part<widgets::UISprite> receiveInactiveButton{this, "CheckMode/ReceiveButton/Inactive"};
  widgets::Part<widgets::UILabel> emptyLabel{this, "Empty"};
  widgets::Part<engine::Object> tScrollViewTop{this, "Top"};
  widgets::Part<engine::Object> tScrollViewBottom{this, "Bottom"};
  Category currentMailCategoryType = Category::MCT_None;
  bool checkNetwork = false;

  // Buttons and tabs of the template.
  widgets::Part<widgets::UIToggle> quillTalkToggle{this, "Tabs/QuillTalk"};
  widgets::Part<widgets::UIButton> deleteButton{this, "CheckMode/DeleteButton"};
  widgets::Part<widgets::UIButton> readButton{this, "CheckMode/ReadButton"};
  widgets::Part<widgets::UIButton> receiveButton{this, "CheckMode/ReceiveButton"};
  widgets::Part<widgets::UIButton> allCheckButton{this, "AllCheckButton"};
  widgets::Part<widgets::UIButton> writeButton{this, "WriteButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};
  widgets::Part<engine::Object> rowTemplate{this, "Scroll/Row"};

  // The open mailbox, or none.
  static MailPopup* Open();

  void OnChangeTab(widgets::UIToggle& toggle);
  void OnToggleQuillTalk();
  void SetScroll(Category _MailCategoryType, bool _CheckRepositionInHere);
  void SetScroll() { SetScroll(currentMailCategoryType, true); }
  void ResetMailBaseListIcon();
  void SetRightButtonGroup();
  void SetActiveScrollView(bool active);
  void NotiCheckedMailReceivePresent();
  void SetAllListCheck(bool _Check, bool _CheckProtected = true);
  void ClearCheck();
  void OnAllCheck();
  void OnRead();
  void OnDelete();
  void OnReceivePresent();
  void OnWriteMail();
  void OnClickBackButton() override;
  void OnCloseAllPopup();
  // The list-end test and the page request of one frame.
  void CheckNextPage();
  // The rows on screen, top first.
  std::vector<MailList*> ShownRows();
  // The entries of the shown tab (mails without the end marker, or groups).
  std::size_t ListedCount() const { return entries_.size(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override { CheckNextPage(); }

 private:
  void BindTabs();
  void SynthesizeLayout();
  void WireCounts();
  std::vector<core::ClaMailObj*> CheckedMails();
  // The ticked groups' ids (with unread messages only, when asked); none ticked: the toast says
  // so.
  std::optional<std::vector<std::string>> TickedGroups(bool unreadOnly);
  void SetUpRecycling();
  // A pooled row showing entry `k` of `entries_`, or none once the list has changed under it.
  MailList* FillRow(std::size_t k);
  // Rows from entry `first` down until one reaches below `bottomY`, stacked from `topY` (both in
  // the table's space).
  void FillDown(std::size_t first, float topY, float bottomY);
  void OnEdgeEmpty(engine::Object* edgeRow, bool above);
  std::optional<std::size_t> EntryOf(const engine::Object* row) const;

  ui::MailRecyclingScroll* recycler_ = nullptr;
  // Indices into the shown tab's stored list, and the entry each pooled row shows.
  std::vector<std::size_t> entries_;
  std::unordered_map<const engine::Object*, std::size_t> rowEntry_;
};

// Installs the mailbox, its rows' hub hook and the stand-in mail popups.
void RegisterMailPopups();
void InstallMailHooks();
void UninstallMailHooks();

}  // namespace social
