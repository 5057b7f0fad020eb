/*
 * Builds the content of the help popups from the content-help sheets. Each SetInfo picks the rows
 * it needs, makes an object per entry from a template or bare, fills in its text or picture, and
 * lays out the containers once they are full. The tab popup also ties each tab to a page through
 * the toggle's change event, and a frame later scrolls a chosen tab into view. The helpers at the
 * top are shared by the popups, so a change there shows in several of them.
 */
#include "ui/HelpPopups.h"

#include <array>

#include "engine/Engine.h"
#include "tables/groups/ContentHelpTable.h"
#include "ui/HelpButton.h"
#include "ui/ListWidgets.h"
#include "ui/UIGameUtils.h"
#include "ui/UIText.h"
#include "widgets/Label.h"
#include "widgets/Widget.h"

namespace ui {

namespace {

using nDataTables::ContentHelpGroupType;
using nDataTables::ContentHelpType;

constexpr const char* kNameSheet = "String_Name_ContentHelp";
constexpr const char* kExplainSheet = "String_Explain_ContentHelp";
// Tabs of one popup switch each other off.
constexpr int kHelpTabToggleGroup = 358;

std::shared_ptr<const nDataTables::cContentHelpTable> Sheets() {
  return datatables::ContentHelpTable();
}

std::string GroupTitle(ContentHelpGroupType group) {
  const auto* row = HelpButton::DisplayRowOf(group);
  return row ? LocalText(kNameSheet, row->ContentHelpGroupTitleStringKey) : std::string();
}

engine::Object* MakeEntry(engine::Object* tmpl, engine::Object& under, const char* name) {
  // The copy is switched on below because a template may itself be inactive in the view.
  engine::Object* o = tmpl ? under.GetEngine().Instantiate(*tmpl, &under) : under.CreateChild(name);
  o->SetActive(true);
  return o;
}

// A row from the list's template, or a bare row of that name when the view has none.
engine::Object* AddEntry(ListGroup& list, const char* name) {
  engine::Object* o = list.Add();
  if (!o) {
    // A list has either a grid or a table set, and the bare row goes under whichever it is: the
    // table for the column list, the grid for a column's cells.
    engine::Component* holder = list.grid ? static_cast<engine::Component*>(list.grid) : list.table;
    o = holder->GetObject().CreateChild(name);
  }
  o->SetActive(true);
  return o;
}

template <class T>
T* PartOf(engine::Object& o) {
  // The part may sit on a child of the template, even an inactive one; only when none is found is
  // it added to the object itself.
  if (auto* c = o.GetComponentInChildren<T>(true)) return c;
  return o.AddComponent<T>();
}

void AddText(engine::Object* tmpl, engine::Object& under, const char* name, const char* sheet,
             int key) {
  if (key == 0) return;
  PartOf<widgets::UILabel>(*MakeEntry(tmpl, under, name))->SetText(LocalText(sheet, key));
}

void AddPicture(engine::Object* tmpl, engine::Object& under, const std::string& picture) {
  // A name without a texture is skipped before the entry is made, so it leaves no empty gap in the
  // layout.
  if (picture.empty() || !GameUtils::GetHelpTexture(picture)) return;
  PartOf<widgets::UITexture>(*MakeEntry(tmpl, under, "Image"))->mainTexture =
      "HelpTexture/" + picture;
}

// A mini title, a picture and a paragraph, each only when the row names it.
void AddEntries(const HelpEntryTemplates& t, engine::Object& under, int titleKey,
                const std::string& picture, int explainKey) {
  AddText(t.titleObj, under, "MiniTitle", kNameSheet, titleKey);
  AddPicture(t.imgObj, under, picture);
  AddText(t.contentObj, under, "Content", kExplainSheet, explainKey);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void HelpPopup::SetInfo(ContentHelpGroupType group) {
  titleLabel->SetText(GroupTitle(group));
  if (auto sheets = Sheets()) {
    for (const auto& row : sheets->ContentHelpPopUp) {
      if (row.ContentHelpGroupType != group) continue;
      AddEntries(templates, table->GetObject(), row.ContentHelpMiniTitleStringKey,
                 row.HelpPopup_IMG, row.HelpPopUpExplainStringKey);
    }
  }
  // The table is laid out after its last entry, and the scroll view reset after that, since its
  // range depends on the finished content.
  table->Reposition();
  scrollView->ResetPosition();
}

void HelpPopup::OnClickBackButton() {
  if (!UIManager::HasInstance()) return;
  // One class serves both types, so both are closed without asking which one is open.
  UIManager::instance()->ClosePopup(PopupType::HelpText);
  UIManager::instance()->ClosePopup(PopupType::Help);
}

// ---------------------------------------------------------------------------------------------

void HelpTabPopup::SetInfo(ContentHelpGroupType group) {
  helpGroupType = group;
  helpType = ContentHelpType::CHT_None;
  // No tab is chosen: the toggles keep the state they were made with, and the strip is not
  // scrolled.
  Build(false);
}

void HelpTabPopup::SetInfo(ContentHelpGroupType group, ContentHelpType type) {
  helpGroupType = group;
  helpType = type;
  Build(true);
}

void HelpTabPopup::Build(bool selectType) {
  if (popupType == PopupType::HelpTabHorizontal) horizontal = true;
  // Only bare tabs get their direction here; with a tab template the grid keeps the view's own
  // arrangement.
  if (!tabObj) {
    tabGrid->arrangement =
        horizontal ? widgets::Arrangement::Horizontal : widgets::Arrangement::Vertical;
  }
  titleLabel->SetText(GroupTitle(helpGroupType));
  // Cleared before the early return, so that SetOverList cannot use a tab from an earlier build.
  selectedTab_ = nullptr;
  auto sheets = Sheets();
  if (!sheets) return;
  int index = 0;
  for (const auto& tabRow : sheets->ContentHelpTab) {
    if (tabRow.ContentHelpGroupType != helpGroupType) continue;
    // Counts this group's tabs only, so the names run from Tab1 and Page1 without gaps, whatever
    // other groups' rows lie between.
    ++index;
    engine::Object* tab = MakeEntry(tabObj, tabGrid->GetObject(), "Tab");
    tab->SetName("Tab" + std::to_string(index));
    auto* toggle = tab->GetComponent<widgets::UIToggle>();
    if (!toggle) {
      // Bare tabs start with the first one on, as a strip of tabs is drawn.
      toggle = tab->AddComponent<widgets::UIToggle>();
      toggle->group = kHelpTabToggleGroup;
      toggle->Set(index == 1, false);
    }
    engine::Object* labelObj = widgets::FindByPath(*tab, "Label");
    if (!labelObj) labelObj = tab->CreateChild("Label");
    PartOf<widgets::UILabel>(*labelObj)->SetText(LocalText(kNameSheet, tabRow.HelpTabStringKey));

    engine::Object* page = MakeEntry(scrollRectObj, *contentRoot, "Page");
    page->SetName("Page" + std::to_string(index));
    auto* pageScroll = PartOf<widgets::UIScrollView>(*page);
    engine::Object* tableObj = widgets::FindByPath(*page, "Table");
    if (!tableObj) tableObj = page->CreateChild("Table");
    auto* pageTable = PartOf<widgets::UITable>(*tableObj);
    for (const auto& row : sheets->ContentHelpTabExplain) {
      // Paragraphs are matched by the tab's type, not by the group; several matching rows stack up
      // in one page.
      if (row.ContentHelpType != tabRow.ContentHelpType) continue;
      AddEntries(templates, pageTable->GetObject(), row.HelpTabTitleStringKey, row.HelpTab_IMG,
                 row.HelpTabExplainStringKey);
    }
    pageTable->Reposition();
    pageScroll->ResetPosition();

    auto weakPage = page->Weak();
    auto weakScroll = pageScroll->WeakAs<widgets::UIScrollView>();
    auto weakToggle = toggle->WeakAs<widgets::UIToggle>();
    // The page follows its toggle and returns to its start each time it is shown. The handles are
    // weak because the toggle's list may outlive the page, and the lambda must not keep either
    // alive.
    widgets::EventDelegate::Add(toggle->onChange, [weakPage, weakScroll, weakToggle] {
      auto* t = weakToggle.Get();
      auto* p = weakPage.Get();
      if (!t || !p) return;
      p->SetActive(t->Value());
      if (t->Value())
        if (auto* s = weakScroll.Get()) s->ResetPosition();
    });
    if (selectType) {
      const bool on = tabRow.ContentHelpType == helpType;
      // The starting state is set along with the current value so that the two agree. The change
      // is made without notifying, which is why the page is switched by hand below.
      toggle->startsActive = on;
      toggle->Set(on, false);
      if (on) selectedTab_ = tab;
      page->SetActive(on);
    } else {
      page->SetActive(toggle->Value());
    }
  }
  tabGrid->Reposition();
  // A routine left from an earlier build is dropped, so only one adjustment is pending. The new
  // one waits a frame to measure the tabs after the layout has settled.
  overList_.Stop();
  if (IsActiveAndEnabled()) overList_ = StartRoutine(OverListNextFrame(this));
}

engine::Routine HelpTabPopup::OverListNextFrame(HelpTabPopup* self) {
  co_await engine::NextFrame{};
  self->SetOverList();
}

void HelpTabPopup::SetOverList() {
  if (!horizontal || !selectedTab_ || !standardSize) return;
  auto* strip = tabGrid->GetObject().GetComponentInParent<widgets::UIScrollView>(true);
  if (!strip) return;
  const engine::Object& frame = standardSize->GetObject();
  // Both rectangles are taken relative to the frame, so their edges can be compared directly.
  const widgets::Bounds visible = widgets::CalculateRelativeWidgetBounds(frame, frame);
  const widgets::Bounds tab = widgets::CalculateRelativeWidgetBounds(frame, *selectedTab_);
  // Only a tab that ends past the right edge is moved, and its left edge then meets the frame's.
  // With a frame from -300 to 300 and a tab from 350 to 500, the strip moves by -300 - 350 = -650.
  if (tab.Max().x > visible.Max().x) strip->MoveRelative({visible.Min().x - tab.Min().x, 0, 0});
}

void HelpTabPopup::OnClickBackButton() {
  if (!UIManager::HasInstance()) return;
  UIManager::instance()->ClosePopup(PopupType::HelpTabVertical);
  UIManager::instance()->ClosePopup(PopupType::HelpTabHorizontal);
}

void HelpTabPopup::OnCloseAllPopup() {
  if (UIManager::HasInstance()) UIManager::instance()->CloseAllPopup();
}

// ---------------------------------------------------------------------------------------------

void HelpTableList::SetInfo(int _Key, int _Width, bool _Title) {
  // Parts set by the template are used as they are; a bare cell finds or makes its own on the
  // first call.
  if (!sprite) sprite = PartOf<widgets::UISprite>(GetObject());
  if (!label) {
    engine::Object* o = widgets::FindByPath(GetObject(), "Label");
    label = PartOf<widgets::UILabel>(o ? *o : *GetObject().CreateChild("Label"));
  }
  sprite->SetWidth(_Width);
  label->SetText(LocalText(kExplainSheet, _Key));
  if (_Title) sprite->SetSpriteName(titleSpriteName);
  // The anchors are refreshed after the width has changed, background first, so that a label
  // anchored to it follows the new size.
  sprite->UpdateAnchors();
  label->UpdateAnchors();
}

void HelpTablePopup::SetInfo(ContentHelpGroupType group) {
  titleLabel->SetText(GroupTitle(group));
  const widgets::UIPanel* panel = scrollView->Panel();
  const float panelWidth = panel ? panel->GetViewSize().x : 0.0f;
  const int tableWidth = static_cast<int>(panelWidth - 2 * table->padding.x);
  // Slightly under a third, cut to whole units, so three columns fit. A view 640 wide with a
  // padding of 5 leaves 630, and each column gets 207.
  const int columnWidth = static_cast<int>(static_cast<float>(tableWidth) * 0.33f);
  // The table holds three columns, each a grid of cells; each list adds from its template.
  ListGroup columnList{table.Get(), helpTableGridObj, nullptr};
  std::array<ListGroup, 3> columns{};
  for (std::size_t c = 0; c < columns.size(); ++c) {
    engine::Object* o = AddEntry(columnList, "Column");
    o->SetName("Column" + std::to_string(c + 1));
    auto* grid = o->GetComponent<widgets::UIGrid>();
    if (!grid) {
      grid = o->AddComponent<widgets::UIGrid>();
      // Only a grid made here is set to vertical; one from the column template keeps its own
      // arrangement.
      grid->arrangement = widgets::Arrangement::Vertical;
    }
    columns[c] = {nullptr, helpTableListObj, grid};
  }
  if (auto sheets = Sheets()) {
    bool first = true;
    // The rows are not filtered by group, which affects only the title. The first row of the sheet
    // gets the title background.
    for (const auto& row : sheets->ContentHelpMatrix) {
      const int keys[] = {row.Column1StringKey, row.Column2StringKey, row.Column3StringKey};
      for (std::size_t c = 0; c < columns.size(); ++c) {
        engine::Object* cell = AddEntry(columns[c], "Cell");
        PartOf<HelpTableList>(*cell)->SetInfo(keys[c], columnWidth, first);
      }
      first = false;
    }
  }
  // The columns are laid out before the table that holds them, because the table places them by
  // their size; the scroll view comes last.
  for (auto& column : columns) column.Reposition();
  columnList.Reposition();
  columnList.RepositionScrollView();
}

void HelpTablePopup::OnClickBackButton() {
  if (UIManager::HasInstance()) UIManager::instance()->ClosePopup(PopupType::HelpTable);
}

}  // namespace ui
