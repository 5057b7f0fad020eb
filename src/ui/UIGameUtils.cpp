#include "ui/UIGameUtils.h"

#include <typeindex>

#include "core/ApplicationData.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "rules/AccountUtils.h"
#include "rules/FieldNames.h"
#include "ui/EffectManager.h"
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
  UIManager* ui = UIManager::instance();
  ui->curScreenOrientation = option;
  engine::Screen& screen = ui->GetEngine().GetScreen();
  if (option == ScreenOrientation::LandscapeLeft) {
    screen.SetOrientation(ui->lastScreenOrientation);
    screen.autorotateToLandscapeLeft = true;
    screen.autorotateToLandscapeRight = true;
    screen.autorotateToPortrait = false;
    screen.autorotateToPortraitUpsideDown = false;
    screen.SetOrientation(ScreenOrientation::AutoRotation);
  } else if (option == ScreenOrientation::Portrait) {
    screen.SetOrientation(ScreenOrientation::Portrait);
    screen.autorotateToPortrait = true;
    screen.autorotateToPortraitUpsideDown = false;
    screen.autorotateToLandscapeLeft = false;
    screen.autorotateToLandscapeRight = false;
  }
}

void Quit() {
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
    const std::type_index type = typeid(*c);
    bool standard = false;
    for (const std::type_index& s : kStandard) standard = standard || s == type;
    if (!standard) return c;
  }
  return nullptr;
}

core::voidDelegate GetMethodInfo(engine::Component* component) {
  auto* controller = dynamic_cast<PopupController*>(component);
  if (!controller) return nullptr;
  // The delegate may outlive the popup: it then does nothing.
  return [weak = controller->WeakAs<PopupController>()] {
    if (PopupController* c = weak.Get()) c->OnClickBackButton();
  };
}

engine::Object* LoadFieldGatheringEffectObj(nDataTables::FieldObjType _foType) {
  const auto effect = rules::GameUtils::FieldGatheringEffect(_foType);
  return effect ? EffectManager::instance()->GetOriginalObject(*effect) : nullptr;
}

}  // namespace ui::GameUtils
