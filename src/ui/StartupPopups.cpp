/*
 * Hands the start-up's requests to the UI manager: consent popups go onto its stack, the depth
 * popup and safe-area facts into its settings. Install publishes the object as the StartupUI
 * service, and the destructor withdraws it, so the object has to outlive its callers' use of that
 * service.
 */
#include "ui/StartupPopups.h"

#include "core/services/Services.h"
#include "engine/Log.h"

namespace ui {

StartupPopups::~StartupPopups() {
  // The slot is cleared only while it still points here, so an instance installed later keeps its
  // registration.
  if (installed_ && core::services::Get<core::services::StartupUI>() == this)
    core::services::Set<core::services::StartupUI>(nullptr);
}

void StartupPopups::Install() {
  installed_ = true;
  core::services::Set<core::services::StartupUI>(this);
}

void StartupPopups::MakeConsentPopup(core::services::ConsentPopup popup, core::voidDelegate agree) {
  const PopupType type = popup == core::services::ConsentPopup::AccessTerms
                             ? PopupType::AccessTerms
                             : PopupType::GDPRExplain;
  engine::Object* popupObj = UIManager::instance()->MakePopup(type);
  auto* view = popupObj ? popupObj->GetComponent<ConsentPopupController>() : nullptr;
  // Without its controller the popup could never be agreed to: say so rather than hang.
  if (!view) {
    engine::log::Error("StartupPopups: no consent controller for " + base::EnumName(type));
    return;
  }
  view->SetCB(std::move(agree));
}

void StartupPopups::SetStandardDepthPopup(engine::Object* popupRoot) {
  if (!popupRoot) return;
  auto* depth = popupRoot->GetComponent<StandardDepthPopup>();
  // A root that already carries the component keeps it, so a repeated call does not stack a second
  // one.
  if (!depth) depth = popupRoot->AddComponent<StandardDepthPopup>();
  UIManager::instance()->SetStandardDepthPopup(depth);
}

void StartupPopups::SetStandardUIRatioPopup(engine::Object* ratioPopup) {
  // Held weakly: once the root is gone, StandardUIRatioPopup() gives null.
  ratioPopup_ = ratioPopup ? ratioPopup->Weak() : engine::WeakHandle<engine::Object>();
}

int StartupPopups::BasicUIRootManualWidth() const {
  return UIManager::instance()->basicUIRootManualWidth;
}

void StartupPopups::SetSafeArea(bool isNotchPhone, float safeareaWidthRatio) {
  UIManager* ui = UIManager::instance();
  ui->isNotchPhone = isNotchPhone;
  ui->safeareaWidthRatio = safeareaWidthRatio;
}

}  // namespace ui
