/*
 * Stands in for the UI with bare labelled panels, and serves both the network popups and the
 * startup UI from one object. Open popups sit in one list keyed by name, which Open and Close edit
 * and which the queries and the screen dump read. A game state change replaces the single state
 * screen and leaves the popups alone, except on a restart. Each of these changes moves one shared
 * counter. Install must run before the services can find the object, and the destructor takes the
 * registrations back.
 */
#include "app/PlaceholderUI.h"

#include <algorithm>

#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "core/services/Services.h"
#include "engine/DeviceStore.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/ScreenDump.h"
#include "widgets/Widget.h"

namespace app {

namespace {

using core::services::NetPopup;

// The text is the popup's key in the list as well as its title, so opening, closing and querying
// must all go through this function.
const char* PopupName(NetPopup popup) {
  switch (popup) {
    case NetPopup::ConnectIndicator:
      return "ConnectIndicator";
    case NetPopup::NetworkError:
      return "NetworkError";
    case NetPopup::SdkError:
      return "SdkError";
    case NetPopup::GoldPackageShop:
      return "GoldPackageShop";
    case NetPopup::InventoryShop:
      return "InventoryShop";
    case NetPopup::SignAccount:
      return "SignAccount";
  }
  // Values the switch does not name share this key, so opening one of them replaces another.
  return "Popup";
}

// Consents persist as the integer 1, as the device options keep bools.
void StoreConsent(const char* key) {
  // Without a device store the consent is not recorded, yet the caller carries on.
  if (engine::DeviceStore* store = core::ApplicationData::DeviceStore()) store->SetInt(key, 1);
}

}  // namespace

PlaceholderUI::PlaceholderUI(engine::Engine& engine, engine::Object* uiRoot)
    : engine_(engine), uiRoot_(uiRoot) {}

PlaceholderUI::~PlaceholderUI() {
  if (!installed_) return;
  // The slot is emptied only while it still points here; a UI installed later stays registered.
  if (core::services::Get<core::services::NetworkPopups>() == this) {
    core::services::Set<core::services::NetworkPopups>(nullptr);
  }
  if (core::services::Get<core::services::StartupUI>() == this) {
    core::services::Set<core::services::StartupUI>(nullptr);
  }
  // The provider captured `this`, so it must not outlive the object.
  widgets::ScreenDump::SetPopupProvider(nullptr);
}

void PlaceholderUI::Install() {
  installed_ = true;
  core::services::Set<core::services::NetworkPopups>(this);
  core::services::Set<core::services::StartupUI>(this);
  widgets::ScreenDump::SetPopupProvider([this] {
    std::vector<std::string> names;
    for (const auto& p : popups_) names.push_back(p.first);
    return names;
  });
}

// Closing the same name first keeps one popup per name; a reopened popup therefore moves the
// counter twice. An empty `button` builds no button and drops `onButton`.
engine::Object* PlaceholderUI::Open(const std::string& name, const std::string& title,
                                    const std::string& button, core::voidDelegate onButton) {
  Close(name);
  engine::Object* popup = engine_.CreateObject(name, uiRoot_);
  // The depth is taken before this popup joins the list: the first gets 10, and one opened over
  // two others gets 12.
  popup->AddComponent<widgets::UIPanel>()->depth = static_cast<int>(popups_.size()) + 10;
  engine_.CreateObject("Title", popup)->AddComponent<widgets::UILabel>()->SetText(title);
  if (!button.empty()) {
    engine::Object* b = engine_.CreateObject(button + "Button", popup);
    b->AddComponent<widgets::UIButton>();
    engine_.CreateObject("Label", b)->AddComponent<widgets::UILabel>()->SetText(button);
    widgets::EventDelegate::Set(b->GetComponent<widgets::UIButton>()->onClick, std::move(onButton));
  }
  popups_.emplace_back(name, popup);
  ++changes_;
  return popup;
}

void PlaceholderUI::Close(const std::string& name) {
  auto it =
      std::find_if(popups_.begin(), popups_.end(), [&](const auto& p) { return p.first == name; });
  if (it == popups_.end()) return;
  engine_.Destroy(it->second);
  // `name` may refer to the string inside this entry, as it does when CloseAllPopups calls, so it
  // must not be read after the erase.
  popups_.erase(it);
  ++changes_;
}

void PlaceholderUI::ShowState(const std::string& screenName, const std::string& title) {
  engine_.Destroy(stateScreen_);
  stateScreen_ = engine_.CreateObject(screenName, uiRoot_);
  stateScreen_->AddComponent<widgets::UIPanel>();
  engine_.CreateObject("Title", stateScreen_)->AddComponent<widgets::UILabel>()->SetText(title);
  ++changes_;
}

void PlaceholderUI::ChangeGameState(core::services::NetStateChange change) {
  using core::services::NetGameState;
  using core::services::NetStateChange;
  switch (change) {
    case NetStateChange::Login:
    case NetStateChange::Restart:
      // Restart does the login work too, but first clears the popups and the game data. The
      // account reset then runs before the login screen is built, so the builder sees renewed
      // holders.
      if (change == NetStateChange::Restart) {
        CloseAllPopups();
        core::GameData::OnRestart();
      }
      // The login screen starts: its account data reset renews the holders and forgets any
      // reconnect.
      core::GameData::NewAccount_DataReset();
      state_ = NetGameState::Login;
      ShowState("LoginScreen", "Login");
      if (onLoginScreen && stateScreen_) onLoginScreen(*stateScreen_);
      break;
    case NetStateChange::MyTown:
      state_ = NetGameState::MyTown;
      ShowState("TownScreen", "Town");
      break;
    case NetStateChange::Field:
      state_ = NetGameState::Field;
      ShowState("FieldScreen", "Field");
      break;
  }
  engine::log::Info("game state changed");
}

bool PlaceholderUI::IsPopupOpen(NetPopup popup) const {
  const std::string name = PopupName(popup);
  return std::any_of(popups_.begin(), popups_.end(),
                     [&](const auto& p) { return p.first == name; });
}

// No button is made, so the popup stays until code closes it.
void PlaceholderUI::OpenPopup(NetPopup popup) { Open(PopupName(popup), PopupName(popup), "", {}); }

void PlaceholderUI::ClosePopup(NetPopup popup) { Close(PopupName(popup)); }

void PlaceholderUI::CloseAllPopups() {
  while (!popups_.empty()) Close(popups_.back().first);
}

bool PlaceholderUI::OpenNetworkErrorPopup(const std::string& text, core::voidDelegate ok) {
  // The popup closes before `ok` runs, so a callback that opens a new network error does not have
  // it closed again.
  Open(PopupName(NetPopup::NetworkError), text, "Ok", [this, ok = std::move(ok)] {
    ClosePopup(NetPopup::NetworkError);
    if (ok) ok();
  });
  return true;
}

void PlaceholderUI::OpenPlzReportPopup() {
  Open("PlzReport", "Please report the problem", "Ok", [this] { Close("PlzReport"); });
}

void PlaceholderUI::OpenServerCheckPopup(int64_t, int64_t) {
  Open("ServerCheck", "Server maintenance", "Ok", [this] { Close("ServerCheck"); });
}

// Any value other than AccessTerms is treated as the GDPR consent. The handler keeps its own copy
// of `name`, because it runs after this call has returned.
void PlaceholderUI::MakeConsentPopup(core::services::ConsentPopup popup, core::voidDelegate agree) {
  const bool terms = popup == core::services::ConsentPopup::AccessTerms;
  const std::string name = terms ? "AccessTerms" : "GDPRExplain";
  const char* key = terms ? "LSK_Terms" : "LSK_GDPR";
  Open(name, terms ? "Terms of service" : "Personal data (GDPR)", "Agree",
       [this, name, key, agree = std::move(agree)] {
         // Stored before `agree` runs, so whatever follows can already read the consent.
         StoreConsent(key);
         Close(name);
         if (agree) agree();
       });
}

}  // namespace app
