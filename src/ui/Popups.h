// The popups every layer needs before any screen lands: the message box (OK and OKCancel),
// the network error popup and its platform-SDK variant, the connection indicator and the
// cloud that covers a state change.
//
//   auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK);
//   ok->SetPopup("Saved", [] { ... });                 // default title and OK text
//   // a person presses "UI Root/OKPopup(Clone)/OkButton" (screen dump and driver)
//
// Leaving a popup closes it by type first and runs its callback after, so a callback that
// opens another message gets a fresh popup.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Delegates.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "ui/Animations.h"
#include "ui/UIManager.h"

namespace ui {

class OKPopup : public PopupController {
 public:
  using ExplainUpdateCallback = std::function<std::string()>;

  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> ExplainLabel{this, "Explain"};
  widgets::Part<widgets::UIButton> OKButton{this, "OkButton"};
  widgets::Part<widgets::UILabel> OKBtnLabel{this, "OkButton/Label"};
  widgets::Part<engine::Object> baseText{this, "BaseText"};
  widgets::Part<engine::Object> setText{this, "SetText"};
  core::voidDelegate OKCallback;
  core::voidDelegate CloseCallback;

  // The two-button view (OKCancel) has a cancel button; its presence names the type.
  widgets::UILabel* CancelBtnLabel() const;

  virtual void SetPopup(const std::string& explain);
  virtual void SetPopup(const std::string& explain, core::voidDelegate okCB);
  virtual void SetPopup(const std::string& explain, core::voidDelegate okCB,
                        core::voidDelegate closeCB);
  void SetPopupText(const std::string& explain, const std::string& okText, core::voidDelegate okCB);
  void SetPopupText(const std::string& explain, const std::string& okText, core::voidDelegate okCB,
                    core::voidDelegate closeCB);
  void SetPopupTitle(const std::string& title, const std::string& explain);
  void SetPopupTitle(const std::string& title, const std::string& explain,
                     const std::string& okText, core::voidDelegate okCB = nullptr,
                     core::voidDelegate closeCB = nullptr);
  void SetPopupTitle(const std::string& title, const std::string& explain,
                     const std::string& okText, const std::string& cancelText,
                     core::voidDelegate okCB);
  // Counts `_remainTick` (nanoseconds) down in whole seconds, refreshing the text from
  // `getStringCB` once a second, and closes itself.
  void SetTimerPopup(const std::string& title, ExplainUpdateCallback getStringCB,
                     const std::string& okText, int64_t _remainTick, core::voidDelegate okCB);

  void _SetPopup(const std::string& title, const std::string& explain, const std::string& okText,
                 const std::optional<std::string>& cancelText, core::voidDelegate okCB,
                 core::voidDelegate closeCB);
  virtual void OnClickOKButton();
  void OnClickBackButton() override;

 protected:
  void Awake() override;

 private:
  PopupType OwnType() const;
  static engine::Routine Countdown(OKPopup* self, int64_t seconds, ExplainUpdateCallback cb);
  engine::RoutineHandle countdown_;
};

class NetworkErrorPopup : public PopupController {
 public:
  widgets::Part<engine::Object> basicLabel{this, "BasicLabel"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UIButton> OKButton{this, "OkButton"};
  widgets::Part<widgets::UILabel> OKLabel{this, "OkButton/Label"};
  core::voidDelegate OnOK;
  bool beforeBlockState = false;

  void SetPopup(const std::string& explain, core::voidDelegate ok);
  void SetPopup(const std::string& explain);
  virtual void OnClickOKButton();
  void OnClickBackButton() override { OnClickOKButton(); }
  // A reconnect has finished: outside Login and GameStart the popup closes and the input
  // block returns to what it was when the popup opened.
  void OnFinishReconnect();

 protected:
  void Awake() override;
  // In the Login state, tells the login screen to accept input again.
  void CancelLoginNetworkLoading();
};

class SDKErrorPopup : public NetworkErrorPopup {
 public:
  widgets::Part<widgets::UIButton> HelpButton{this, "HelpButton"};
  widgets::Part<widgets::UILabel> HelpLabel{this, "HelpButton/Label"};

  void OnClickOKButton() override;
  // The customer-support page of the game language, in the browser.
  void OnClickHelpBtn();

 protected:
  void Awake() override;
};

class ConnectIndicatorPopup : public PopupController {
 public:
  widgets::Part<engine::Object> forField{this, "ForField"};
  widgets::Part<engine::Object> forETC{this, "ForETC"};
  // The indicator is not closed by the player.
  void OnClickBackButton() override {}

 protected:
  void Start() override;
};

// The cloud over a state change: blocks input, runs the change under cover and uncovers.
class CloudPopup : public PopupController {
 public:
  engine::Vec3 TownOutPos{0, 0, 0};
  float TownOutZoom = 1.5f;
  float TownOutDuration = 1.0f;
  float FieldZoomTownToField = 1.5f;
  float FieldInDuraion = 1.0f;
  float FieldZoomFieldToTown = 1.0f;
  float FieldOutDuraion = 1.0f;
  // The clip playing: 0 the start clip, 1 the uncovering clip.
  int playingClip = 0;
  // The cloud's own animation (its start clip plays as it starts; clip 1 uncovers) and the
  // holder of its animation-event callback, cleared when a transition ends.
  widgets::Part<BaseAnimation> CameraAni{this, "CameraAni"};
  widgets::Part<AnimationCB> AniCB{this, "CameraAni"};

  // Runs `callBack` (the change routine) under cover and `endCallBack` when the cloud lifts.
  // A transition already running is replaced; its end callback runs before this one's unless
  // `dropPending` (a restart) is set.
  void PlayOn(std::function<engine::Routine()> callBack, core::voidDelegate endCallBack,
              bool dropPending = false);
  bool IsPlaying() const { return cloudAnimation.IsRunning(); }
  void OnClickBackButton() override {}

 private:
  static engine::Routine Transition(CloudPopup* self);
  engine::RoutineHandle cloudAnimation;
  std::function<engine::Routine()> callBack;
  core::voidDelegate endCallBack;
};

}  // namespace ui
