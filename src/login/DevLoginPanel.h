// Developer tools that sit in the HUD's template (UI/Common/MainUI): the typed-id switch (shown on
// the developer server set only: it switches the process to the typed-id login and restarts), and
// the share button (the hub only logs the share request).
#pragma once

#include "widgets/Controls.h"
#include "widgets/UIInput.h"
#include "widgets/View.h"

namespace login {

class MainUI_LoginIDTest : public widgets::View {
 public:
  widgets::Part<widgets::UIInput> input{this, "Panel/IdInput"};
  widgets::Part<engine::Object> active{this, "Panel"};
  widgets::Part<widgets::UIButton> saveButton{this, "Panel/Save"};
  widgets::Part<widgets::UIButton> closeButton{this, "Panel/Close"};
  widgets::Part<widgets::UIButton> continueCloseButton{this, "Panel/ContinueClose"};
  bool continueClose = false;

  // The device key of the last typed id.
  static constexpr const char* kSavedIdKey = "SavedID";

  void SetActive(bool show);
  void OnSaveID();
  void OnClose() { SetActive(false); }
  void OnContinueClose() {
    continueClose = true;
    SetActive(false);
  }

 protected:
  void Awake() override;
  void Start() override;
};

class FacebookShareBtn : public widgets::View {
 public:
  void OnClickFacebookShareBtn();

 protected:
  void Awake() override;
};

// The two as component kinds of the HUD's template ("MainUI_LoginIDTest", "FacebookShareBtn").
void RegisterDeveloperPanel();

}  // namespace login
