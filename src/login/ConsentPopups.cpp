/*
 * Fills the consent popups with text, wires their buttons and stores the player's answers on the
 * device. Each Awake reads its labels from one text sheet and binds its clicks. The two check
 * boxes meet in one enabled state of the agree button. An agree click writes its consent key and
 * saves the store before it runs the callback that leads the start-up on, while the detail and
 * notice links go out through the running application.
 */
#include "login/ConsentPopups.h"

#include "core/ApplicationData.h"
#include "engine/DeviceStore.h"
#include "engine/Engine.h"
#include "rules/device/DeviceSettings.h"
#include "rules/device/LocalSave.h"
#include "tables/DataTables.h"
#include "text/QorLocal.h"
#include "ui/UIManager.h"
#include "widgets/UICamera.h"

namespace login {

namespace {

using ui::PopupType;
namespace GU = rules::GameUtils;

constexpr const char* kLoginSheet = "String_UI_Login";

std::string LoginText(int key) { return text::QorLocal::Format(kLoginSheet, key); }

// Null while no engine is current, so each caller tests the result before it opens a link.
engine::Application* RunningApp() {
  engine::Engine* e = engine::Engine::Current();
  return e ? &e->GetApplication() : nullptr;
}

// Written through at once: a consent must survive a kill right after the tap.
void StoreConsent(nDataTables::LocalSaveKey key) {
  // The option must be set before the save, or the save would write the store without it.
  GU::SaveDeviceOption(key, true);
  if (engine::DeviceStore* store = core::ApplicationData::DeviceStore()) store->Save();
}

std::span<const nDataTables::cWebSiteLink_LanguageMapping> WebLinks() {
  auto& tables = datatables::DataTables::instance();
  // The start-up runs before the bundles: read the built-in sheet on first use.
  if (datatables::LanguageTable()->WebSiteLink_LanguageMapping.empty())
    tables.LoadWebSiteLinkDataAtResFolder();
  // Fetched again after a possible load, so the first call already returns the loaded rows. The
  // span owns nothing and must not be kept across a reload of the table.
  return datatables::LanguageTable()->WebSiteLink_LanguageMapping;
}

// A button that may be disabled needs a touch area to switch off.
void GiveTouchArea(widgets::UIButton& button) {
  // Added only when absent, so a button that already has a collider keeps it and gets no second
  // one.
  if (!button.GetObject().GetComponent<widgets::BoxCollider>())
    button.GetObject().AddComponent<widgets::BoxCollider>();
}

template <class Popup>
void OnClick(Popup* popup, widgets::UIButton* button, void (Popup::*action)()) {
  // The handler holds a bare popup pointer, so this suits only buttons that live and die with
  // their popup.
  widgets::EventDelegate::Set(button->onClick, [popup, action] { (popup->*action)(); });
}

}  // namespace

// False when no engine runs, otherwise what the application reports for the link.
bool OpenGDPRNotice() {
  engine::Application* app = RunningApp();
  return app && app->OpenURL(core::ApplicationData::GDPRNoticeURL);
}

// ---------------------------------------------------------------------------------------------

void AccessTermsPopup::Awake() {
  ConsentPopupController::Awake();
  TitleLabel->SetText(LoginText(20));
  TermsLabel->SetText(LoginText(21));
  PrivacyLabel->SetText(LoginText(22));
  TermsDetailLabel->SetText(LoginText(23));
  PrivacyDetailLabel->SetText(LoginText(23));
  AgreeLabel->SetText(LoginText(24));
  // Both boxes are cleared before their change handlers are attached, matching the false start
  // values of bCheckTerms and bCheckPrivacy.
  TermsCheck->Set(false, false);
  PrivacyCheck->Set(false, false);
  widgets::EventDelegate::Set(TermsCheck->onChange, [this] { OnChangeCheckTerms(); });
  widgets::EventDelegate::Set(PrivacyCheck->onChange, [this] { OnChangeCheckPrivacy(); });
  OnClick(this, TermsDetailBtn.Get(), &AccessTermsPopup::OnClickTermsDetail);
  OnClick(this, PrivacyDetailBtn.Get(), &AccessTermsPopup::OnClickPrivacyDetail);
  OnClick(this, AgreeBtn.Get(), &AccessTermsPopup::OnClickAgree);
  GiveTouchArea(*AgreeBtn);
  // Applies the starting state: both flags are false, so the button begins disabled.
  SetAgreeBtn();
}

void AccessTermsPopup::OnChangeCheckTerms() {
  bCheckTerms = TermsCheck->Value();
  SetAgreeBtn();
}

void AccessTermsPopup::OnChangeCheckPrivacy() {
  bCheckPrivacy = PrivacyCheck->Value();
  SetAgreeBtn();
}

// Terms ticked and privacy not gives true && false, so the button stays off; clearing either box
// later turns it off again.
void AccessTermsPopup::SetAgreeBtn() { AgreeBtn->SetIsEnabled(bCheckTerms && bCheckPrivacy); }

void AccessTermsPopup::OnClickTermsDetail() {
  if (auto* app = RunningApp()) GU::OpenTermsWebLink(*app, WebLinks());
}

void AccessTermsPopup::OnClickPrivacyDetail() {
  if (auto* app = RunningApp()) GU::OpenPrivacyWebLink(*app, WebLinks());
}

void AccessTermsPopup::OnClickAgree() {
  // Tests the flags again instead of relying on the button being disabled, so a call from
  // elsewhere cannot store a consent with a box still open.
  if (!bCheckTerms || !bCheckPrivacy) return;
  StoreConsent(nDataTables::LocalSaveKey::LSK_Terms);
  // Stays open under the GDPR notice; the Login state closes it with the others.
  if (agreeCB) agreeCB();
}

// ---------------------------------------------------------------------------------------------

void GDPRExplainPopup::Awake() {
  ConsentPopupController::Awake();
  TitleLabel->SetText(LoginText(25));
  ExplainLabel->SetText(LoginText(26));
  ReadMeLabel->SetText(LoginText(27));
  AgreeLabel->SetText(LoginText(24));
  OnClick(this, ReadMeBtn.Get(), &GDPRExplainPopup::OnClickReadMeButton);
  OnClick(this, AgreeBtn.Get(), &GDPRExplainPopup::OnClickAgree);
  OnClick(this, BackBtn.Get(), &GDPRExplainPopup::OnClickBackButton);
}

void GDPRExplainPopup::OnClickReadMeButton() { OpenGDPRNotice(); }

void GDPRExplainPopup::OnClickAgree() {
  StoreConsent(nDataTables::LocalSaveKey::LSK_GDPR);
  // The callback may change the state; keep it past the close.
  core::voidDelegate cb = agreeCB;
  // The notice closes before the callback runs, so whatever the callback opens does not meet it.
  // Without a UI manager the callback still runs.
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->ClosePopup(PopupType::GDPRExplain);
  if (cb) cb();
}

// Going back stores no consent and does not run agreeCB, so the start-up is not led on from here.
void GDPRExplainPopup::OnClickBackButton() {
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->MakePopup(PopupType::GDPRDisagree, true);
}

// ---------------------------------------------------------------------------------------------

void GDPRDisagreePopup::Awake() {
  PopupController::Awake();
  TitleLabel->SetText(LoginText(25));
  ExplainLabel->SetText(LoginText(28));
  ReadMeLabel->SetText(LoginText(27));
  BackLabel->SetText(LoginText(29));
  OnClick(this, ReadMeBtn.Get(), &GDPRDisagreePopup::OnClickReadMeButton);
  OnClick(this, BackBtn.Get(), &GDPRDisagreePopup::OnClickBackButton);
}

void GDPRDisagreePopup::OnClickReadMeButton() { OpenGDPRNotice(); }

void GDPRDisagreePopup::OnClickBackButton() {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->ClosePopup(PopupType::GDPRDisagree);
}

void RegisterConsentPopups() {
  ui::UIManager::RegisterPopupController<AccessTermsPopup>(PopupType::AccessTerms);
  ui::UIManager::RegisterPopupController<GDPRExplainPopup>(PopupType::GDPRExplain);
  ui::UIManager::RegisterPopupController<GDPRDisagreePopup>(PopupType::GDPRDisagree);
}

}  // namespace login
