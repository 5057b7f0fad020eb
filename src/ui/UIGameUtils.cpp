/*
 * Bridges rule helpers to the UI: most functions look something up in the rules, tables or
 * components and then open a popup or return what they found. A lookup that fails ends quietly
 * with null or no popup, except the SDK error, which falls back to the report popup.
 * GetCustomeKitlet and GetMethodInfo chain: the first finds a view's own component, the second
 * turns it into a back action.
 */
#include "ui/UIGameUtils.h"

#include <typeindex>

#include "base/Format.h"
#include "core/ApplicationData.h"
#include "core/Resmanager.h"
#include "engine/Application.h"
#include "engine/AssetBundle.h"
#include "engine/Engine.h"
#include "rules/device/AccountUtils.h"
#include "rules/field/FieldNames.h"
#include "tables/groups/ContentHelpTable.h"
#include "tables/groups/FieldTable.h"
#include "ui/EffectManager.h"
#include "ui/HelpButton.h"
#include "ui/HelpPopups.h"
#include "ui/Popups.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/UICamera.h"
#include "widgets/Widget.h"

namespace ui::GameUtils {

using engine::ScreenOrientation;

void SDKErrPopup(platform::SdkErrorCode errCode, core::voidDelegate cb) {
  UIManager* ui = UIManager::instance();
  if (auto* popup = ui->MakePopup<SDKErrorPopup>(PopupType::SdkError)) {
    popup->SetPopup(rules::GameUtils::GetSDKErrString(errCode), std::move(cb));
    return;
  }
  ui->OpenPlzReportPopup();
}

void SetScreenOrientation(ScreenOrientation option) {
  UIManager::instance()->SetScreenOrientation(option);
}

void Quit() {
  // Does nothing when no manager exists.
  if (UIManager::HasInstance()) UIManager::instance()->GetEngine().GetApplication().Quit();
}

std::string GetCountryCode() { return core::ApplicationData::phoneState.Country; }

engine::Component* GetCustomeKitlet(const engine::Object* obj) {
  if (!obj) return nullptr;
  static const std::type_index kStandard[] = {
      typeid(widgets::UIRoot),          typeid(widgets::UISprite),    typeid(widgets::UIPanel),
      typeid(widgets::UIButton),        typeid(widgets::BoxCollider), typeid(PlayButtonSound),
      typeid(widgets::UIDragScrollView)};
  for (engine::Component* c : obj->Components()) {
    // The exact run-time type is compared, so a class derived from UISprite or UIButton counts as
    // the view's own component. With several such components, the first in component order is
    // returned.
    const std::type_index type = typeid(*c);
    bool standard = false;
    for (const std::type_index& s : kStandard) standard = standard || s == type;
    if (!standard) return c;
  }
  return nullptr;
}

core::voidDelegate GetMethodInfo(engine::Component* component) {
  // A null component casts to null, so the result of GetCustomeKitlet can be passed in unchecked.
  auto* controller = dynamic_cast<PopupController*>(component);
  if (!controller) return nullptr;
  // The delegate may outlive the popup: it then does nothing.
  return [weak = controller->WeakAs<PopupController>()] {
    if (PopupController* c = weak.Get()) c->OnClickBackButton();
  };
}

engine::Object* LoadFieldGatheringEffectObj(nDataTables::FieldObjType _foType) {
  // Kinds without a mapped effect stop here, before the effect manager is asked.
  const auto effect = rules::GameUtils::FieldGatheringEffect(_foType);
  return effect ? EffectManager::instance()->GetOriginalObject(*effect) : nullptr;
}

namespace {
bool IsPicture(const engine::Asset& asset) {
  // The leading bytes decide, not the "png" asked for, so JPEG data passes too. The size tests
  // come first and keep the indexing in range.
  const auto& b = asset.Bytes();
  const bool png = b.size() >= 8 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G';
  const bool jpeg = b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
  return png || jpeg;
}
}  // namespace

std::shared_ptr<engine::Asset> GetHelpTexture(const std::string& path) {
  auto asset = core::Resmanager::Load(base::Format("HelpTexture/{0}", path), "png");
  if (!asset || !IsPicture(*asset)) return nullptr;
  return asset;
}

void OpenPopup_HelpTab(nDataTables::ContentHelpGroupType group, nDataTables::ContentHelpType type) {
  // The group's display row picks the layout, so it has to be found before any popup is made.
  const auto* row = HelpButton::DisplayRowOf(group);
  if (!row) return;
  PopupType popup = PopupType::None;
  if (row->HelpDisplayType == nDataTables::HelpDisplayType::HDT_ImgTabPopup) {
    popup = PopupType::HelpTabHorizontal;
  } else if (row->HelpDisplayType == nDataTables::HelpDisplayType::HDT_Tab) {
    popup = PopupType::HelpTabVertical;
  } else {
    return;
  }
  auto* tabs = UIManager::instance()->MakePopup<HelpTabPopup>(popup);
  if (!tabs) return;
  // A concrete type opens the popup on that tab; CHT_None passes the group alone.
  if (type != nDataTables::ContentHelpType::CHT_None) {
    tabs->SetInfo(group, type);
  } else {
    tabs->SetInfo(group);
  }
}

// Follows three tables: field object to category, category to help type, help type to the tab row
// that names its group. The first matching row wins at each step, and the result goes through the
// overload above, so the group still needs a display row.
void OpenPopup_HelpTab(nDataTables::FieldObjType fieldObjType) {
  auto field = datatables::FieldTable();
  auto help = datatables::ContentHelpTable();
  if (!field || !help) return;
  // These pointers refer to rows inside the tables held by field and help, which stay in scope
  // until the function returns.
  const nDataTables::cFieldObject_CategoryMapping* category = nullptr;
  for (const auto& row : field->FieldObject_CategoryMapping) {
    if (row.FieldObject == fieldObjType) {
      category = &row;
      break;
    }
  }
  if (!category) return;
  const nDataTables::cContentHelpTabLink* link = nullptr;
  for (const auto& row : help->ContentHelpTabLink) {
    if (row.FieldObjCategoryType == category->FieldObjCategoryType) {
      link = &row;
      break;
    }
  }
  if (!link) return;
  for (const auto& tab : help->ContentHelpTab) {
    if (tab.ContentHelpType == link->ContentHelpType)
      return OpenPopup_HelpTab(tab.ContentHelpGroupType, tab.ContentHelpType);
  }
}

}  // namespace ui::GameUtils
