/*
 * Puts one static object in place as the service that draws alliance emblems, and adds the lobby
 * popup and the HUD button's news counter. Installing remembers the service it replaced, and
 * uninstalling puts that one back and removes the button hook.
 */
#include "alliance/AllianceScreens.h"

#include "alliance/AllianceLobbyUI.h"
#include "alliance/AllianceNotification.h"
#include "alliance/AllianceSymbol3DIcon.h"
#include "alliance/AllianceSymbolIcon.h"
#include "core/services/Services.h"
#include "ui/MainUI.h"
#include "ui/PopupType.h"
#include "ui/UIManager.h"

namespace alliance {

namespace {

AllianceScreens& Screens() {
  static AllianceScreens screens;
  return screens;
}

core::services::AllianceViews*& Previous() {
  static core::services::AllianceViews* previous = nullptr;
  return previous;
}

}  // namespace

engine::Component* AllianceScreens::CreateAllianceSymbolIcon(
    engine::Object& parent,
    const std::vector<packet_client2continent::AllianceSymbolOptionData>* options) {
  // A null list selects the lord's own emblem, whereas an empty list still goes through SetInfo.
  AllianceSymbolIcon* icon = AllianceSymbolIcon::Create(parent);
  if (options)
    icon->SetInfo(*options);
  else
    icon->SetInfo_Mine();
  return icon;
}

void AllianceScreens::CreateAllianceSymbolEffect(engine::Object& parent, uint16_t valueType,
                                                 int32_t depth) {
  AllianceSymbolIcon::CreateEffect(
      parent, static_cast<nDataTables::AllianceSymbolValueType>(valueType), depth);
}

void AllianceScreens::ShowRecommendAllianceFlag(engine::Object& flag) {
  auto* icon = flag.GetComponent<AllianceSymbol3DIcon>();
  // SetLink runs only when the component is first added; later calls on the same flag just refresh
  // what it shows.
  if (!icon) {
    icon = flag.AddComponent<AllianceSymbol3DIcon>();
    icon->SetLink();
  }
  icon->SetInfo_Recommend();
}

void InstallAllianceScreens() {
  RegisterAllianceTemplateKinds();
  ui::UIManager::RegisterPopupController<AllianceLobbyUI>(ui::PopupType::AllianceLobby);
  // The HUD's alliance button counts the kinds of alliance news.
  ui::MainUI::decorateAllianceButton = [](engine::Object& button) {
    AllianceNotification::Attach(button, AllianceNotification::Notification::Total, true);
  };
  auto* previous = core::services::Set<core::services::AllianceViews>(&Screens());
  // On a repeated install the replaced service is this same object. Storing it would lose the real
  // predecessor and make uninstalling restore this one.
  if (previous != &Screens()) Previous() = previous;
}

void UninstallAllianceScreens() {
  // If another service has been set since, it is left in place; the remembered one is forgotten
  // either way.
  if (core::services::Get<core::services::AllianceViews>() == &Screens())
    core::services::Set<core::services::AllianceViews>(Previous());
  Previous() = nullptr;
  ui::MainUI::decorateAllianceButton = nullptr;
}

}  // namespace alliance
