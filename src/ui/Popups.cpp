/*
 * Fills, answers and closes the game's standard popups, and covers a state change with a cloud
 * animation. The message box setters all end in one shared fill step that writes the labels and
 * stores two callbacks; a press closes the popup by type through the UI manager and then runs the
 * stored callback. The network error popup lifts the manager's input block when it opens and
 * restores the earlier state after a reconnect. The cloud is a coroutine that waits for cover,
 * runs the change routine, uncovers, unblocks input, closes and calls back. The manager may be
 * absent, so its users test for null.
 */
#include "ui/Popups.h"

#include "base/NanoTicks.h"
#include "ui/LoginErrorState.h"
#include "ui/UIText.h"

#include "core/Debug.h"
#include "core/GameNotification.h"
#include "core/services/Localization.h"
#include "core/services/NetworkHub.h"
#include "core/services/Services.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "rules/device/DeviceSettings.h"
#include "tables/groups/LanguageTable.h"
#include "ui/ZoomCamera.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Tween.h"
#include "widgets/View.h"

namespace ui {

namespace {

// Asks HasInstance first, so instance() is not called when there is no manager; callers have to
// accept null.
UIManager* Manager() { return UIManager::HasInstance() ? UIManager::instance() : nullptr; }

// The field view's tile camera, when the field is showing.
ZoomCamera* FieldZoom() {
  UIManager* m = Manager();
  if (!m || m->GetCurGameState() != GameState::Field || !m->GetFieldObject()) return nullptr;
  return m->GetFieldObject()->GetComponentInChildren<ZoomCamera>(true);
}

// The town view's camera, while the town is showing.
engine::Camera* TownCamera() {
  UIManager* m = Manager();
  if (!m || m->GetCurGameState() != GameState::MyTown) return nullptr;
  engine::Object* town = m->GetCurrentUIObject();
  // The current UI object can be missing or have no TownCamera child; both give null, and callers
  // then skip the camera move.
  engine::Object* o = town ? widgets::FindByPath(*town, "TownCamera") : nullptr;
  return o ? o->GetComponent<engine::Camera>() : nullptr;
}

// Moves and zooms a camera by tween; the size tween drives the camera's orthographic size.
void TweenCamera(engine::Camera& cam, engine::Vec3 pos, float size, float duration) {
  engine::Object& o = cam.GetObject();
  // The size tween is wired up once per camera; later calls reuse its getter and setter.
  if (!o.GetComponent<widgets::TweenOrthoSize>()) {
    auto* t = o.AddComponent<widgets::TweenOrthoSize>();
    t->SetEnabled(false);
    // If the camera goes before the tween does, the getter yields 0 and the setter does nothing.
    auto weak = cam.WeakAs<engine::Camera>();
    t->getter = [weak] {
      auto* c = weak.Get();
      return c ? c->orthographicSize : 0.0f;
    };
    t->setter = [weak](float v) {
      if (auto* c = weak.Get()) c->orthographicSize = v;
    };
  }
  // Both tweens share one duration, so movement and zoom end together.
  widgets::TweenPosition::Begin(o, duration, pos);
  widgets::TweenOrthoSize::Begin(o, duration, size);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// OKPopup

void OKPopup::Awake() {
  PopupController::Awake();
  // The handlers hold a weak reference, so a click arriving after the popup is gone does nothing.
  auto weak = WeakAs<OKPopup>();
  widgets::EventDelegate::Set(OKButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickOKButton();
  });
  if (engine::Object* cancel = widgets::FindByPath(GetObject(), "CancelButton")) {
    if (auto* b = cancel->GetComponent<widgets::UIButton>()) {
      widgets::EventDelegate::Set(b->onClick, [weak] {
        if (auto* self = weak.Get()) self->OnClickBackButton();
      });
    }
  }
}

widgets::UILabel* OKPopup::CancelBtnLabel() const {
  engine::Object* o = widgets::FindByPath(GetObject(), "CancelButton/Label");
  return o ? o->GetComponent<widgets::UILabel>() : nullptr;
}

// Popups are closed by type, so this one has to name itself correctly: an OKCancel popupType wins,
// otherwise the presence of a cancel label decides.
PopupType OKPopup::OwnType() const {
  if (popupType == PopupType::OKCancel) return PopupType::OKCancel;
  return CancelBtnLabel() ? PopupType::OKCancel : PopupType::OK;
}

// Clears both callbacks, so a reused popup does not run those of its previous message.
void OKPopup::SetPopup(const std::string& explain) {
  _SetPopup(LocalText("String_UI_OK", 50003), explain, LocalText("String_UI_OK", 50004),
            std::nullopt, nullptr, nullptr);
}

// CloseCallback is passed in by value and stored again, so a close callback set earlier survives
// this call; only the OK callback is replaced.
void OKPopup::SetPopup(const std::string& explain, core::voidDelegate okCB) {
  _SetPopup(LocalText("String_UI_OK", 50003), explain, LocalText("String_UI_OK", 50004),
            std::nullopt, std::move(okCB), CloseCallback);
}

void OKPopup::SetPopup(const std::string& explain, core::voidDelegate okCB,
                       core::voidDelegate closeCB) {
  _SetPopup(LocalText("String_UI_OK", 50003), explain, LocalText("String_UI_OK", 50004),
            std::nullopt, std::move(okCB), std::move(closeCB));
}

// Keeps the CloseCallback already set, like the two-argument SetPopup.
void OKPopup::SetPopupText(const std::string& explain, const std::string& okText,
                           core::voidDelegate okCB) {
  _SetPopup(LocalText("String_UI_OK", 50003), explain, okText, std::nullopt, std::move(okCB),
            CloseCallback);
}

void OKPopup::SetPopupText(const std::string& explain, const std::string& okText,
                           core::voidDelegate okCB, core::voidDelegate closeCB) {
  _SetPopup(LocalText("String_UI_OK", 50003), explain, okText, std::nullopt, std::move(okCB),
            std::move(closeCB));
}

void OKPopup::SetPopupTitle(const std::string& title, const std::string& explain) {
  _SetPopup(title, explain, LocalText("String_UI_OK", 50004), std::nullopt, nullptr, nullptr);
}

void OKPopup::SetPopupTitle(const std::string& title, const std::string& explain,
                            const std::string& okText, core::voidDelegate okCB,
                            core::voidDelegate closeCB) {
  _SetPopup(title, explain, okText, std::nullopt, std::move(okCB), std::move(closeCB));
}

// Stores no close callback, so cancel just closes the popup. On a view without a cancel label,
// cancelText goes unused.
void OKPopup::SetPopupTitle(const std::string& title, const std::string& explain,
                            const std::string& okText, const std::string& cancelText,
                            core::voidDelegate okCB) {
  _SetPopup(title, explain, okText, cancelText, std::move(okCB), nullptr);
}

// Callbacks are taken by value because some setters pass this popup's own CloseCallback; the copy
// is moved back into the member at the end.
void OKPopup::_SetPopup(const std::string& title, const std::string& explain,
                        const std::string& okText, const std::optional<std::string>& cancelText,
                        core::voidDelegate okCB, core::voidDelegate closeCB) {
  if (engine::Object* b = baseText.Get()) b->SetActive(false);
  if (engine::Object* s = setText.Get()) s->SetActive(true);
  TitleLabel->SetText(title);
  ExplainLabel->SetText(explain);
  OKBtnLabel->SetText(okText);
  // A two-button view filled by a one-button setter still gets a readable cancel button.
  if (widgets::UILabel* cancel = CancelBtnLabel())
    cancel->SetText(cancelText ? *cancelText : LocalText("String_UI_OK", 40002));
  OKCallback = std::move(okCB);
  CloseCallback = std::move(closeCB);
}

void OKPopup::SetTimerPopup(const std::string& title, ExplainUpdateCallback getStringCB,
                            const std::string& okText, int64_t _remainTick,
                            core::voidDelegate okCB) {
  // The text starts empty because Countdown writes it from getStringCB in its first step.
  _SetPopup(title, "", okText, std::nullopt, std::move(okCB), nullptr);
  if (!getStringCB) return;
  // An earlier countdown has to end here, or it would go on writing its own text and close the
  // popup at its old time.
  countdown_.Stop();
  countdown_ = StartRoutine(Countdown(this, base::NanoToSec(_remainTick), std::move(getStringCB)));
}

// With seconds = 3 the text is written at 0, 1 and 2 seconds and the popup closes at 3. The test
// comes after the wait, so zero or a negative value still shows the popup for one second. Running
// out calls neither OKCallback nor CloseCallback from here.
engine::Routine OKPopup::Countdown(OKPopup* self, int64_t seconds, ExplainUpdateCallback cb) {
  for (;;) {
    self->ExplainLabel->SetText(cb());
    co_await engine::WaitSeconds{1.0};
    if (--seconds <= 0) break;
  }
  if (UIManager* m = Manager()) m->ClosePopup(PopupType::OK);
}

// The callback is copied to a local before closing, so it can still run if closing destroys the
// popup or clears its members.
void OKPopup::OnClickOKButton() {
  // Closed first, so a callback that opens a message gets a fresh popup.
  core::voidDelegate cb = OKCallback;
  if (UIManager* m = Manager()) m->ClosePopup(OwnType());
  if (cb) cb();
}

// Serves the cancel button as well as the back action, and runs CloseCallback in the same order:
// copy, close, call.
void OKPopup::OnClickBackButton() {
  core::voidDelegate cb = CloseCallback;
  if (UIManager* m = Manager()) m->ClosePopup(OwnType());
  if (cb) cb();
}

// ---------------------------------------------------------------------------------------------
// Network error popups

namespace {

// The popup hears the hub's reconnect-finished notice through its own observer.
class NetworkErrorObserver : public core::GameNotification {
 public:
  void OnFinishReconnect() override {
    if (auto* p = GetObject().GetComponent<NetworkErrorPopup>()) p->OnFinishReconnect();
  }
};

}  // namespace

void NetworkErrorPopup::Awake() {
  PopupController::Awake();
  // Added only if the object lacks one, so a single reconnect notice is not forwarded twice.
  if (!GetObject().GetComponent<NetworkErrorObserver>())
    GetObject().AddComponent<NetworkErrorObserver>();
  if (OKLabel->Text().empty()) OKLabel->SetText("OK");
  auto weak = WeakAs<NetworkErrorPopup>();
  widgets::EventDelegate::Set(OKButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickOKButton();
  });
  // Opening: every observer hears of it (the login screen stops its loading), and the error
  // must be answerable even during a transition.
  if (auto* hub = core::services::Get<core::services::NetworkHub>()) hub->NotifyNetworkErrorPopup();
  // The block state is read after the hub's notice, so it includes what the observers changed, and
  // before the block is lifted, so OnFinishReconnect can restore it.
  if (UIManager* m = Manager()) {
    beforeBlockState = m->IsBlockedInput();
    m->SetBlockInput(false);
  }
}

// The text-only overload leaves OnOK alone, so changing just the text keeps the callback set
// before.
void NetworkErrorPopup::SetPopup(const std::string& explain, core::voidDelegate ok) {
  SetPopup(explain);
  OnOK = std::move(ok);
}

void NetworkErrorPopup::SetPopup(const std::string& explain) {
  core::Debug::Log("Network Error popup SetPopup");
  if (engine::Object* b = basicLabel.Get()) b->SetActive(false);
  explainLabel->GetObject().SetActive(true);
  explainLabel->SetText(explain);
}

// Here the callback runs while the popup is still open, the reverse of OKPopup's order.
void NetworkErrorPopup::OnClickOKButton() {
  core::voidDelegate ok = OnOK;
  if (ok) ok();
  if (UIManager* m = Manager()) m->ClosePopup(PopupType::NetworkError);
  CancelLoginNetworkLoading();
}

void NetworkErrorPopup::CancelLoginNetworkLoading() {
  UIManager* m = Manager();
  if (!m || m->GetCurGameState() != GameState::Login) return;
  engine::Object* screen = m->GetCurrentUIObject();
  if (!screen) return;
  // LoginErrorState is looked for by cast on each component, so the popup need not know the login
  // screen's class; every component that implements it is told.
  for (engine::Component* c : screen->Components()) {
    if (auto* login = dynamic_cast<LoginErrorState*>(c)) login->CancelLoginNetworkLoading();
  }
}

void NetworkErrorPopup::OnFinishReconnect() {
  core::Debug::Log("Network Error popup OnFinishReconnect In!!");
  UIManager* m = Manager();
  if (!m) return;
  GameState s = m->GetCurGameState();
  // In these two states the popup stays up until the player answers it.
  if (s == GameState::Login || s == GameState::GameStart) return;
  // Copied first, because the popup's members may not outlive ClosePopup.
  bool restore = beforeBlockState;
  m->ClosePopup(PopupType::NetworkError);
  m->SetBlockInput(restore);
}

void SDKErrorPopup::Awake() {
  // The base wires the OK button to the virtual OnClickOKButton, so the override below is what a
  // press reaches.
  NetworkErrorPopup::Awake();
  if (HelpLabel->Text().empty()) HelpLabel->SetText(LocalText("String_UI_OptionSetting", 30008));
  auto weak = WeakAs<SDKErrorPopup>();
  widgets::EventDelegate::Set(HelpButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickHelpBtn();
  });
}

void SDKErrorPopup::OnClickHelpBtn() {
  rules::GameUtils::OpenCSWebLink(GetEngine().GetApplication(),
                                  datatables::LanguageTable()->WebSiteLink_LanguageMapping);
}

// Repeats the base steps instead of calling them, since the base closes PopupType::NetworkError
// and this popup is open as SdkError.
void SDKErrorPopup::OnClickOKButton() {
  core::voidDelegate ok = OnOK;
  if (ok) ok();
  if (UIManager* m = Manager()) m->ClosePopup(PopupType::SdkError);
  CancelLoginNetworkLoading();
}

void ConnectIndicatorPopup::Start() {
  UIManager* m = Manager();
  // The field variant needs the field state and no full-display popup over it; any other case, a
  // missing manager included, shows forETC.
  bool field = m && m->GetCurGameState() == GameState::Field && !m->ExistFullDisplayPopup();
  forField->SetActive(field);
  forETC->SetActive(!field);
}

// ---------------------------------------------------------------------------------------------
// The cloud

void CloudPopup::PlayOn(std::function<engine::Routine()> cb, core::voidDelegate end,
                        bool dropPending) {
  // TownCamera is null outside MyTown and FieldZoom is null outside Field, so at most one of the
  // two views moves.
  if (engine::Camera* town = TownCamera())
    TweenCamera(*town, TownOutPos, TownOutZoom, TownOutDuration);
  if (ZoomCamera* z = FieldZoom()) z->Zoom(FieldZoomTownToField, FieldInDuraion);
  bool running = cloudAnimation.IsRunning();
  // Suppose A is running with end callback a, and B arrives with b: the stored callback becomes a
  // then b. A third request with c makes it a, b, c. With dropPending only the newest is kept.
  core::voidDelegate pending = running && !dropPending ? endCallBack : nullptr;
  callBack = std::move(cb);
  if (pending) {
    // The earlier request's follow-up work still runs, first.
    endCallBack = [pending, end] {
      pending();
      if (end) end();
    };
  } else {
    endCallBack = std::move(end);
  }
  // Stopping comes before blocking: the stopped routine's guard unblocks input, which would
  // otherwise undo the new block.
  cloudAnimation.Stop();
  if (UIManager* m = Manager()) m->SetBlockInput(true);
  cloudAnimation = StartRoutine(Transition(this));
}

namespace {
// A transition stopped before its end must not leave input blocked.
struct UnblockUnlessDone {
  bool done = false;
  // Runs when the coroutine's frame is destroyed, also when PlayOn stops it midway. By then the
  // manager may be gone, hence the HasInstance test.
  ~UnblockUnlessDone() {
    if (!done && UIManager::HasInstance()) UIManager::instance()->SetBlockInput(false);
  }
};
}  // namespace

engine::Routine CloudPopup::Transition(CloudPopup* self) {
  UnblockUnlessDone guard;
  self->playingClip = 0;
  // Gives the start clip time to cover the screen before the view changes beneath it.
  co_await engine::WaitSeconds{1.2};
  if (self->callBack) {
    UIManager* m = Manager();
    if (m) {
      // The change runs on the manager, so a later request does not cut it short.
      engine::RoutineHandle change = m->StartRoutine(self->callBack());
      // The cloud stays closed for as long as the change takes; a slow change only lengthens this
      // wait.
      co_await change;
    }
  }
  co_await engine::NextFrame{};
  self->playingClip = 1;
  if (BaseAnimation* ani = self->CameraAni.Get()) ani->PlayAnimation(1);
  if (engine::Camera* town = TownCamera()) {
    // The new town view has placed its camera: start from afar and come down to that pose.
    engine::Object& o = town->GetObject();
    // The target pose must be read before the next two assignments overwrite it, or the tween
    // would have nowhere to go.
    const engine::Vec3 pos = o.LocalPosition();
    const float size = town->orthographicSize;
    o.SetLocalPosition(self->TownOutPos);
    town->orthographicSize = self->TownOutZoom;
    TweenCamera(*town, pos, size, self->TownOutDuration);
  }
  if (ZoomCamera* z = FieldZoom()) z->Zoom(self->FieldZoomFieldToTown, self->FieldOutDuraion);
  // A camera tween of 1.0 second outlasts this wait by 0.3, so the view may still be settling when
  // input returns.
  co_await engine::WaitSeconds{0.7};
  guard.done = true;
  if (AnimationCB* cb = self->AniCB.Get()) cb->SetCallBack(nullptr);
  // Moved out and cleared before the call, so a PlayOn made from `end` does not find it pending
  // and run it again. Being local, it also needs nothing from the popup once that is closed.
  core::voidDelegate end = std::move(self->endCallBack);
  self->endCallBack = nullptr;
  self->callBack = nullptr;
  if (UIManager* m = Manager()) {
    m->SetBlockInput(false);
    m->ClosePopup(PopupType::Cloud);
  }
  if (end) end();
}

}  // namespace ui
