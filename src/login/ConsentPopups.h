// The first-start consent popups: terms and privacy with their two check boxes, the GDPR
// notice, and the popup that says why the notice cannot be skipped. The start-up opens them
// through core::services::StartupUI (ui::StartupPopups), which hands each its callback.
//
//   login::RegisterConsentPopups();   // once, before the start-up asks
//
// Each consent is stored in the device store as the integer 1 (LSK_Terms, LSK_GDPR) before its
// callback runs. Hazards: main thread only; the terms popup stays open under the GDPR notice
// and closes with the other popups when the Login state comes.
#pragma once

#include "core/Delegates.h"
#include "ui/StartupPopups.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace login {

class AccessTermsPopup : public ui::ConsentPopupController {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UIToggle> TermsCheck{this, "TermsCheck"};
  widgets::Part<widgets::UILabel> TermsLabel{this, "TermsCheck/Label"};
  widgets::Part<widgets::UIButton> TermsDetailBtn{this, "TermsDetailButton"};
  widgets::Part<widgets::UILabel> TermsDetailLabel{this, "TermsDetailButton/Label"};
  widgets::Part<widgets::UIToggle> PrivacyCheck{this, "PrivacyCheck"};
  widgets::Part<widgets::UILabel> PrivacyLabel{this, "PrivacyCheck/Label"};
  widgets::Part<widgets::UIButton> PrivacyDetailBtn{this, "PrivacyDetailButton"};
  widgets::Part<widgets::UILabel> PrivacyDetailLabel{this, "PrivacyDetailButton/Label"};
  widgets::Part<widgets::UIButton> AgreeBtn{this, "AgreeButton"};
  widgets::Part<widgets::UILabel> AgreeLabel{this, "AgreeButton/Label"};

  core::voidDelegate agreeCB;
  bool bCheckTerms = false;
  bool bCheckPrivacy = false;

  void SetCB(core::voidDelegate cb) override { agreeCB = std::move(cb); }
  void OnChangeCheckTerms();
  void OnChangeCheckPrivacy();
  void SetAgreeBtn();
  void OnClickTermsDetail();
  void OnClickPrivacyDetail();
  void OnClickAgree();
  // The terms must be answered; the back key leaves them open.
  void OnClickBackButton() override {}

 protected:
  void Awake() override;
};

class GDPRExplainPopup : public ui::ConsentPopupController {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> ExplainLabel{this, "Explain"};
  widgets::Part<widgets::UIButton> ReadMeBtn{this, "ReadMeButton"};
  widgets::Part<widgets::UILabel> ReadMeLabel{this, "ReadMeButton/Label"};
  widgets::Part<widgets::UIButton> AgreeBtn{this, "AgreeButton"};
  widgets::Part<widgets::UILabel> AgreeLabel{this, "AgreeButton/Label"};
  widgets::Part<widgets::UIButton> BackBtn{this, "BackButton"};

  core::voidDelegate agreeCB;

  void SetCB(core::voidDelegate cb) override { agreeCB = std::move(cb); }
  void OnClickReadMeButton();
  void OnClickAgree();
  // Opens the disagree popup over the notice, which hides meanwhile.
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

class GDPRDisagreePopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> ExplainLabel{this, "Explain"};
  widgets::Part<widgets::UIButton> ReadMeBtn{this, "ReadMeButton"};
  widgets::Part<widgets::UILabel> ReadMeLabel{this, "ReadMeButton/Label"};
  widgets::Part<widgets::UIButton> BackBtn{this, "BackButton"};
  widgets::Part<widgets::UILabel> BackLabel{this, "BackButton/Label"};

  void OnClickReadMeButton();
  // Closes itself; the notice shows again.
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

// The GDPR notice text in the device's browser (ApplicationData::GDPRNoticeURL).
bool OpenGDPRNotice();

void RegisterConsentPopups();

}  // namespace login
