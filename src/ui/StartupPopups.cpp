#include "ui/StartupPopups.h"

#include "core/ApplicationData.h"
#include "core/services/Services.h"
#include "engine/DeviceStore.h"

namespace ui {

void ConsentPopupView::SetPopup(const std::string& title, const char* storeKey,
                                core::voidDelegate agree) {
  TitleLabel->SetText(title);
  AgreeLabel->SetText("Agree");
  const PopupType type = popupType;
  widgets::EventDelegate::Set(AgreeButton->onClick, [type, storeKey, agree = std::move(agree)] {
    // Consents persist as the integer 1, as the device options keep bools.
    if (engine::DeviceStore* store = core::ApplicationData::DeviceStore())
      store->SetInt(storeKey, 1);
    if (UIManager::HasInstance()) UIManager::instance()->ClosePopup(type);
    if (agree) agree();
  });
}

StartupPopups::~StartupPopups() {
  if (installed_ && core::services::Get<core::services::StartupUI>() == this)
    core::services::Set<core::services::StartupUI>(nullptr);
}

void StartupPopups::Install() {
  installed_ = true;
  core::services::Set<core::services::StartupUI>(this);
}

void StartupPopups::MakeConsentPopup(core::services::ConsentPopup popup, core::voidDelegate agree) {
  const bool terms = popup == core::services::ConsentPopup::AccessTerms;
  const PopupType type = terms ? PopupType::AccessTerms : PopupType::GDPRExplain;
  auto* view = UIManager::instance()->MakePopup<ConsentPopupView>(type);
  if (!view) return;
  view->SetPopup(terms ? "Terms of service" : "Personal data (GDPR)",
                 terms ? "LSK_Terms" : "LSK_GDPR", std::move(agree));
}

void StartupPopups::SetStandardDepthPopup(engine::Object* popupRoot) {
  if (!popupRoot) return;
  auto* depth = popupRoot->GetComponent<StandardDepthPopup>();
  if (!depth) depth = popupRoot->AddComponent<StandardDepthPopup>();
  UIManager::instance()->SetStandardDepthPopup(depth);
}

void StartupPopups::SetStandardUIRatioPopup(engine::Object* ratioPopup) {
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
