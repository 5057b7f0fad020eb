#include "ui/HelpButton.h"

#include "engine/Object.h"
#include "ui/UIManager.h"

namespace ui {

const HelpButton::DisplayRow* HelpButton::DisplayRowOf(int32_t group) {
  for (const auto& row : displayRows) {
    if (row.ContentHelpGroupType == group) return &row;
  }
  return nullptr;
}

HelpButton* HelpButton::FindHelpButton(const engine::Component& component) {
  const engine::Object* root = &component.GetObject();
  while (root->Parent()) root = root->Parent();
  return root->GetComponentInChildren<HelpButton>(true);
}

void HelpButton::SetHelpButton(const engine::Component& component, int32_t group, int32_t type) {
  if (HelpButton* b = FindHelpButton(component)) b->SetInfo(group, type);
}

void HelpButton::Start() {
  if (!button) button = GetObject().GetComponent<widgets::UIButton>();
  if (!button) return;
  auto weak = WeakAs<HelpButton>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* self = weak.Get()) self->OpenHelpPopup();
  });
}

void HelpButton::OpenHelpPopup() {
  if (helpGroupType == 0) return;
  const DisplayRow* row = DisplayRowOf(helpGroupType);
  if (!row) return;
  switch (row->HelpDisplayType) {
    case HDT_Popup:
      return OpenHelpOnePopup();
    case HDT_Tab:
    case HDT_ImgPopup:
    case HDT_ImgTabPopup:
      return OpenHelpTabPopup();
    case HDT_Matrix:
      return OpenHelpMatrixPopup();
    default:
      return;
  }
}

void HelpButton::OpenHelpOnePopup() {
  bool pictures = false;
  for (const auto& row : popupRows) {
    if (row.ContentHelpGroupType == helpGroupType && !row.HelpPopup_IMG.empty()) pictures = true;
  }
  UIManager::instance()->MakePopup(pictures ? PopupType::Help : PopupType::HelpText);
}

PopupType HelpButton::HelpTabPopupType(int32_t group) {
  const DisplayRow* row = DisplayRowOf(group);
  if (!row) return PopupType::None;
  if (row->HelpDisplayType == HDT_ImgTabPopup) return PopupType::HelpTabHorizontal;
  if (row->HelpDisplayType == HDT_Tab) return PopupType::HelpTabVertical;
  return PopupType::None;
}

void HelpButton::OpenPopup_HelpTab(int32_t group, int32_t type) {
  (void)type;  // the tab to select; the tab popup's own screen reads it
  const PopupType popup = HelpTabPopupType(group);
  if (popup != PopupType::None) UIManager::instance()->MakePopup(popup);
}

void HelpButton::OpenHelpTabPopup() { OpenPopup_HelpTab(helpGroupType, helpType); }

void HelpButton::OpenHelpMatrixPopup() { UIManager::instance()->MakePopup(PopupType::HelpTable); }

}  // namespace ui
