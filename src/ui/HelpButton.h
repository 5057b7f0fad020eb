// The help button of a screen: its topic (a content-help group, and the tab to open first)
// decides which help popup opens — one page (with or without pictures), tabs laid out
// vertically or sideways, or a three-column table.
//
//   auto* help = obj->AddComponent<ui::HelpButton>();   // next to a UIButton
//   help->SetInfo(12);                                   // a ContentHelpGroupType
//
// The help rows come from HelpButton::displayRows and popupRows (the help table group).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "ui/PopupType.h"
#include "widgets/Controls.h"

namespace ui {

class HelpButton : public engine::Clonable<HelpButton> {
 public:
  HelpButton() = default;
  HelpButton(const HelpButton&) = default;

  enum HelpDisplayType {
    HDT_None = 0,
    HDT_Popup = 1,
    HDT_Tab = 2,
    HDT_Matrix = 3,
    HDT_ImgPopup = 4,
    HDT_ImgTabPopup = 5
  };
  struct DisplayRow {
    int32_t ContentHelpGroupType = 0;
    int32_t HelpDisplayType = 0;
    int32_t ContentHelpGroupTitleStringKey = 0;
  };
  struct PopUpRow {
    int32_t ContentHelpGroupType = 0;
    int32_t ContentHelpMiniTitleStringKey = 0;
    std::string HelpPopup_IMG;
    int32_t HelpPopUpExplainStringKey = 0;
  };
  static inline std::vector<DisplayRow> displayRows;
  static inline std::vector<PopUpRow> popupRows;

  int32_t helpGroupType = 0;  // CHGT_None
  int32_t helpType = 0;       // CHT_None: no tab chosen
  widgets::UIButton* button = nullptr;

  void SetInfo(int32_t group) { helpGroupType = group; }
  void SetInfo(int32_t group, int32_t type) {
    helpGroupType = group;
    helpType = type;
  }
  // The first help button below the root of the component's hierarchy, inactive included.
  static HelpButton* FindHelpButton(const engine::Component& component);
  static void SetHelpButton(const engine::Component& component, int32_t group, int32_t type = 0);

  void OpenHelpPopup();
  void OpenHelpOnePopup();
  void OpenHelpTabPopup();
  void OpenHelpMatrixPopup();
  // The popup the tab help of a group opens (None when it opens nothing).
  static PopupType HelpTabPopupType(int32_t group);
  static void OpenPopup_HelpTab(int32_t group, int32_t type);
  static const DisplayRow* DisplayRowOf(int32_t group);

 protected:
  void Start() override;
};

}  // namespace ui
