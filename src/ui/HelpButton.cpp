/*
 * Opens the help popup that suits a button's topic. A click reaches OpenHelpPopup, which looks up
 * the topic's display row and passes on to the one-page, tab or table popup. The static helpers
 * let a screen find its button, give it a topic or create it.
 */
#include "ui/HelpButton.h"

#include "engine/Object.h"
#include "tables/groups/ContentHelpTable.h"
#include "ui/HelpPopups.h"
#include "ui/UIGameUtils.h"
#include "ui/UIManager.h"
#include "widgets/View.h"

namespace ui {

using nDataTables::ContentHelpGroupType;
using nDataTables::HelpDisplayType;

const nDataTables::cHelpDisplayMapping* HelpButton::DisplayRowOf(ContentHelpGroupType group) {
  auto sheets = datatables::ContentHelpTable();
  if (!sheets) return nullptr;
  for (const auto& row : sheets->HelpDisplayMapping) {
    if (row.ContentHelpGroupType == group) return &row;
  }
  return nullptr;
}

HelpButton* HelpButton::FindHelpButton(const engine::Component& component) {
  const engine::Object* root = &component.GetObject();
  while (root->Parent()) root = root->Parent();
  return root->GetComponentInChildren<HelpButton>(true);
}

void HelpButton::SetHelpButton(const engine::Component& component, ContentHelpGroupType group,
                               nDataTables::ContentHelpType type) {
  if (HelpButton* b = FindHelpButton(component)) b->SetInfo(group, type);
}

HelpButton* HelpButton::Ensure(engine::Object& screen, std::string_view path) {
  engine::Object* o = widgets::FindOrCreatePath(screen, path);
  // Parts that exist are kept, so a second call for the same path returns the same help button.
  if (!o->GetComponent<widgets::UIButton>()) o->AddComponent<widgets::UIButton>();
  auto* help = o->GetComponent<HelpButton>();
  return help ? help : o->AddComponent<HelpButton>();
}

void HelpButton::Start() {
  if (!button) button = GetObject().GetComponent<widgets::UIButton>();
  if (!button) return;
  // The callback sits in the button's list and may outlive this component, hence the weak handle.
  auto weak = WeakAs<HelpButton>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* self = weak.Get()) self->OpenHelpPopup();
  });
}

void HelpButton::OpenHelpPopup() {
  if (helpGroupType == ContentHelpGroupType::CHGT_None) return;
  const auto* row = DisplayRowOf(helpGroupType);
  if (!row) return;
  switch (row->HelpDisplayType) {
    case HelpDisplayType::HDT_Popup:
      return OpenHelpOnePopup();
    case HelpDisplayType::HDT_Tab:
    // These three kinds share one call, which also hands over helpType as the tab to open.
    case HelpDisplayType::HDT_ImgPopup:
    case HelpDisplayType::HDT_ImgTabPopup:
      return OpenHelpTabPopup();
    case HelpDisplayType::HDT_Matrix:
      return OpenHelpMatrixPopup();
    default:
      return;
  }
}

void HelpButton::OpenHelpOnePopup() {
  // One row with a picture is enough: if only the second of three rows names one, the whole topic
  // opens as PopupType::Help. The popup class is the same either way; only the type differs.
  bool pictures = false;
  if (auto sheets = datatables::ContentHelpTable()) {
    for (const auto& row : sheets->ContentHelpPopUp) {
      if (row.ContentHelpGroupType == helpGroupType && !row.HelpPopup_IMG.empty()) pictures = true;
    }
  }
  auto* popup =
      UIManager::instance()->MakePopup<HelpPopup>(pictures ? PopupType::Help : PopupType::HelpText);
  // The popup shows nothing of the topic until SetInfo fills it, so this follows a successful
  // MakePopup.
  if (popup) popup->SetInfo(helpGroupType);
}

void HelpButton::OpenHelpTabPopup() { GameUtils::OpenPopup_HelpTab(helpGroupType, helpType); }

void HelpButton::OpenHelpMatrixPopup() {
  if (auto* popup = UIManager::instance()->MakePopup<HelpTablePopup>(PopupType::HelpTable))
    popup->SetInfo(helpGroupType);
}

}  // namespace ui
