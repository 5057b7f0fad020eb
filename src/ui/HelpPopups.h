// The help popups a help button opens, filled from the content-help sheets: one page of mini
// titles, pictures and paragraphs (HelpPopup); one page per tab, the tab strip vertical or
// sideways (HelpTabPopup); the three-column table of the whole matrix sheet (HelpTablePopup,
// one HelpTableList per cell).
//
//   auto* tabs = ui->MakePopup<ui::HelpTabPopup>(ui::PopupType::HelpTabHorizontal);
//   tabs->SetInfo(nDataTables::ContentHelpGroupType::CHGT_WorldConquest,
//                 nDataTables::ContentHelpType::CHT_WorldConquest_Ranking);
//
// The entry templates (titleObj, contentObj, imgObj, tabObj, scrollRectObj, helpTableGridObj,
// helpTableListObj) come from the view template; without one each entry is a bare object of
// the same name, so the dump shows the same rows either way. Titles read "String_Name_
// ContentHelp", paragraphs and cells "String_Explain_ContentHelp"; a key of 0 or an empty
// picture name adds nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/Routine.h"
#include "tables/enums/SystemEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace ui {

// Entry templates shared by the one-page and the tab popups.
struct HelpEntryTemplates {
  engine::Object* titleObj = nullptr;
  engine::Object* contentObj = nullptr;
  engine::Object* imgObj = nullptr;
};

class HelpPopup : public PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UITable> table{this, "Scroll/Table"};
  HelpEntryTemplates templates;

  void SetInfo(nDataTables::ContentHelpGroupType group);
  // Closes both one-page types (with and without pictures).
  void OnClickBackButton() override;
};

class HelpTabPopup : public PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UIScrollView> tabScroll{this, "TabScroll"};
  widgets::Part<widgets::UIGrid> tabGrid{this, "TabScroll/TabGrid"};
  widgets::Part<engine::Object> contentRoot{this, "Contents"};
  HelpEntryTemplates templates;
  engine::Object* tabObj = nullptr;           // a toggle with a "Label" child
  engine::Object* scrollRectObj = nullptr;    // a scroll view with a "Table" child
  widgets::UIWidget* standardSize = nullptr;  // the visible part of a sideways strip
  bool horizontal = false;
  nDataTables::ContentHelpGroupType helpGroupType{};
  nDataTables::ContentHelpType helpType{};

  void SetInfo(nDataTables::ContentHelpGroupType group);
  void SetInfo(nDataTables::ContentHelpGroupType group, nDataTables::ContentHelpType type);
  // Brings the remembered tab of a sideways strip into the visible rectangle.
  void SetOverList();
  void OnClickBackButton() override;
  void OnCloseAllPopup();

 private:
  void Build(bool selectType);
  static engine::Routine OverListNextFrame(HelpTabPopup* self);
  engine::Object* selectedTab_ = nullptr;
  engine::RoutineHandle overList_;
};

// One cell of the table help.
class HelpTableList : public engine::Clonable<HelpTableList> {
 public:
  HelpTableList() = default;
  HelpTableList(const HelpTableList&) = default;

  widgets::UILabel* label = nullptr;
  widgets::UISprite* sprite = nullptr;  // the cell's background
  std::string titleSpriteName = "help_table_title";

  void SetInfo(int _Key, int _Width, bool _Title);
};

class HelpTablePopup : public PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UITable> table{this, "Scroll/Table"};
  engine::Object* helpTableGridObj = nullptr;  // one column
  engine::Object* helpTableListObj = nullptr;  // one cell, carrying a HelpTableList

  void SetInfo(nDataTables::ContentHelpGroupType group);
  void OnClickBackButton() override;
};

}  // namespace ui
