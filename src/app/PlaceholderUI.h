// The executable's UI manager until the real one takes its place: it keeps the game state and
// the open popups, shows the two consent popups (an Agree button each) and a placeholder
// screen per game state, and tells the screen dump which popups are open.
//
//   app::PlaceholderUI ui(engine, uiRoot);
//   ui.Install();                              // NetworkPopups and StartupUI
//   ui.StateChangeCount();                     // grows with every state or popup change
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/services/NetworkPopups.h"
#include "core/services/UI.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace app {

class PlaceholderUI final : public core::services::NetworkPopups, public core::services::StartupUI {
 public:
  PlaceholderUI(engine::Engine& engine, engine::Object* uiRoot);
  ~PlaceholderUI() override;
  PlaceholderUI(const PlaceholderUI&) = delete;
  PlaceholderUI& operator=(const PlaceholderUI&) = delete;

  void Install();

  // Builds the login screen on the placeholder's login state object.
  std::function<void(engine::Object& screen)> onLoginScreen;

  // A counter that moves whenever the game state changes or a popup opens or closes.
  int StateChangeCount() const { return changes_; }

  // NetworkPopups
  core::services::NetGameState CurrentGameState() const override { return state_; }
  void ChangeGameState(core::services::NetStateChange change) override;
  bool IsPopupOpen(core::services::NetPopup popup) const override;
  void OpenPopup(core::services::NetPopup popup) override;
  void ClosePopup(core::services::NetPopup popup) override;
  void CloseAllPopups() override;
  bool OpenNetworkErrorPopup(const std::string& text, core::voidDelegate ok) override;
  void OpenPlzReportPopup() override;
  void OpenServerCheckPopup(int64_t startTime, int64_t endTime) override;
  bool IsInputBlocked() const override { return inputBlocked_; }
  void SetInputBlocked(bool blocked) override { inputBlocked_ = blocked; }

  // StartupUI
  void MakeConsentPopup(core::services::ConsentPopup popup, core::voidDelegate agree) override;
  void SetStandardDepthPopup(engine::Object* popupRoot) override { depthPopup_ = popupRoot; }
  void SetStandardUIRatioPopup(engine::Object* ratioPopup) override { ratioPopup_ = ratioPopup; }
  int BasicUIRootManualWidth() const override { return 1024; }
  void SetSafeArea(bool isNotchPhone, float ratio) override {
    notch_ = isNotchPhone;
    ratio_ = ratio;
  }

 private:
  engine::Object* Open(const std::string& name, const std::string& title, const std::string& button,
                       core::voidDelegate onButton);
  void Close(const std::string& name);
  void ShowState(const std::string& screenName, const std::string& title);

  engine::Engine& engine_;
  engine::Object* uiRoot_;
  engine::Object* depthPopup_ = nullptr;
  engine::Object* ratioPopup_ = nullptr;
  engine::Object* stateScreen_ = nullptr;
  core::services::NetGameState state_ = core::services::NetGameState::GameStart;
  std::vector<std::pair<std::string, engine::Object*>> popups_;  // bottom to top
  bool inputBlocked_ = false;
  bool notch_ = false;
  float ratio_ = 1.f;
  int changes_ = 0;
  bool installed_ = false;
};

}  // namespace app
