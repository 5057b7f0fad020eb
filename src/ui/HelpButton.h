// The help button of a screen: its topic (a content-help group, and the tab to open first)
// decides which help popup opens — one page (with or without pictures), tabs laid out
// vertically or sideways, or a three-column table (ui/HelpPopups.h).
//
//   auto* help = obj->AddComponent<ui::HelpButton>();   // next to a UIButton
//   help->SetInfo(nDataTables::ContentHelpGroupType::CHGT_Barracks_Main);
//
// The topics come from the help table group; a topic without a display row opens nothing.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "tables/enums/SystemEnums.h"
#include "widgets/Controls.h"

namespace nDataTables {
struct cHelpDisplayMapping;
}

namespace ui {

class HelpButton : public engine::Clonable<HelpButton> {
 public:
  HelpButton() = default;
  HelpButton(const HelpButton&) = default;

  nDataTables::ContentHelpGroupType helpGroupType{};  // CHGT_None
  nDataTables::ContentHelpType helpType{};            // CHT_None: no tab chosen
  widgets::UIButton* button = nullptr;

  void SetInfo(nDataTables::ContentHelpGroupType group) { helpGroupType = group; }
  void SetInfo(nDataTables::ContentHelpGroupType group, nDataTables::ContentHelpType type) {
    helpGroupType = group;
    helpType = type;
  }
  // The first help button below the root of the component's hierarchy, inactive included.
  static HelpButton* FindHelpButton(const engine::Component& component);
  static void SetHelpButton(const engine::Component& component,
                            nDataTables::ContentHelpGroupType group,
                            nDataTables::ContentHelpType type = {});
  // The help button at `path` below a screen, made with its button where the screen's view has
  // none.
  static HelpButton* Ensure(engine::Object& screen, std::string_view path);

  void OpenHelpPopup();
  void OpenHelpOnePopup();
  void OpenHelpTabPopup();
  void OpenHelpMatrixPopup();
  // The group's display row (the first in sheet order), or null.
  static const nDataTables::cHelpDisplayMapping* DisplayRowOf(
      nDataTables::ContentHelpGroupType group);

 protected:
  void Start() override;
};

}  // namespace ui
