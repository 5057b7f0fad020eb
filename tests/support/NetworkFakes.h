// Recording fakes of the services the network manager calls (UI popups and game state, the
// request hub, the feature holders, the error tables) and a scoped installer.
//
//   test::ScopedNetworkServices net;                      // every fake installed
//   net.ui.state = core::services::NetGameState::MyTown;
//   net.hub.onReqLogin = [](auto done, auto failed) { ... };
//   net.tables.continent[{CommandID::Login, ErrorCode::EC_Apifail}] = {EPAT_Restart, 7};
//   EXPECT_EQ(net.ui.errorTexts.back(), "String_Explain_NetworkError:10001");
//
// Header-only: only test programs that link net include it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/services/NetworkHub.h"
#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"
#include "net/ErrorTables.h"
#include "net/NetDefine.h"

namespace test {

// Replaces the popups, hub, world state and error tables that network code reaches through the
// service registry. Calls going out are recorded in public counters and lists, while answers
// coming back are read from fields the test sets beforehand. The popup and hub fakes also hold
// callbacks, so a test decides when an error is confirmed or how a login ends. One scoped object
// owns all four fakes and swaps them in and out together.
class FakeNetworkPopups : public core::services::NetworkPopups {
 public:
  using NetPopup = core::services::NetPopup;
  core::services::NetGameState state = core::services::NetGameState::MyTown;
  std::map<NetPopup, bool> open;
  std::vector<std::pair<NetPopup, bool>> popupEvents;  // (popup, opened)
  std::vector<std::string> errorTexts;
  core::voidDelegate errorOk;  // the OK of the newest network error popup
  std::vector<core::services::NetStateChange> stateChanges;
  int reportPopups = 0;
  int closeAll = 0;
  std::vector<std::pair<int64_t, int64_t>> serverChecks;
  bool inputBlocked = false;
  bool canOpenErrorPopup = true;

  core::services::NetGameState CurrentGameState() const override { return state; }
  void ChangeGameState(core::services::NetStateChange change) override {
    // Only records the request; state stays as the test set it, so a test that needs the new state
    // must assign it itself.
    stateChanges.push_back(change);
  }
  bool IsPopupOpen(NetPopup popup) const override {
    auto it = open.find(popup);
    // Looks up without inserting, since operator[] is not available on a const map; a popup never
    // opened counts as closed.
    return it != open.end() && it->second;
  }
  void OpenPopup(NetPopup popup) override {
    open[popup] = true;
    // Recorded on every call, even when the popup is already open, so two opens in a row leave two
    // events.
    popupEvents.emplace_back(popup, true);
  }
  void ClosePopup(NetPopup popup) override {
    // The check has to come before the flag is cleared, or no close would ever be recorded.
    // Closing a popup that is not open adds no event: open, close, close yields one true and one
    // false entry.
    if (IsPopupOpen(popup)) popupEvents.emplace_back(popup, false);
    open[popup] = false;
  }
  void CloseAllPopups() override {
    ++closeAll;
    // Forgets every open popup without adding close events, so tests look at closeAll for this
    // path. The stored errorOk is kept.
    open.clear();
  }
  bool OpenNetworkErrorPopup(const std::string& text, core::voidDelegate ok) override {
    // A refused popup leaves no trace: no text, no new callback and no event, and the caller
    // learns of it from the false result.
    if (!canOpenErrorPopup) return false;
    errorTexts.push_back(text);
    // Replaces the callback of an earlier error popup, so only the newest one can be confirmed,
    // while errorTexts keeps the whole sequence.
    errorOk = std::move(ok);
    OpenPopup(NetPopup::NetworkError);
    return true;
  }
  void OpenPlzReportPopup() override { ++reportPopups; }
  void OpenServerCheckPopup(int64_t startTime, int64_t endTime) override {
    serverChecks.emplace_back(startTime, endTime);
  }
  bool IsInputBlocked() const override { return inputBlocked; }
  void SetInputBlocked(bool blocked) override { inputBlocked = blocked; }

  // Presses OK on the network error popup.
  void PressOk() {
    // Closes before running the callback, so that an error popup opened by the callback itself
    // remains open afterwards.
    ClosePopup(NetPopup::NetworkError);
    // Runs a copy because the callback may open another error popup, which assigns errorOk while
    // the old delegate is still executing. An empty delegate is skipped.
    if (auto ok = errorOk) ok();
  }
  bool IndicatorOpen() const { return IsPopupOpen(NetPopup::ConnectIndicator); }
};

// Logs most calls as strings in one list, so a test can check order across different requests.
// Popup notices go to toasts instead, and the plain queries answer from fields.
class FakeNetworkHub : public core::services::NetworkHub {
 public:
  // Runs in place of a real continent login; without it ReqLogin only records.
  std::function<void(core::voidDelegate done, core::voidDelegate failed)> onReqLogin;
  std::vector<std::string> calls;  // method names (with an argument where one matters)
  std::vector<std::string> toasts;
  bool forcedTutorial = false;
  bool inAlliance = false;
  int quits = 0;
  int finishReconnect = 0;

  int Count(const std::string& call) const {
    int n = 0;
    // Matches the whole string, argument included: "ReqInventory 2" is not counted when asking for
    // "ReqInventory".
    for (const auto& c : calls) n += c == call ? 1 : 0;
    return n;
  }

  void ReqLogin(core::voidDelegate done, core::voidDelegate failed) override {
    calls.push_back("ReqLogin");
    // Without a handler neither delegate runs, so the login stays pending from the caller's point
    // of view. With one, the handler owns both delegates and may call them at once or store them
    // for later.
    if (onReqLogin) onReqLogin(std::move(done), std::move(failed));
  }
  void ReqObserveOtherContinent(int32_t n) override {
    calls.push_back("ReqObserveOtherContinent " + std::to_string(n));
  }
  void NotifyOnReturnMyContinent() override { calls.push_back("NotifyOnReturnMyContinent"); }
  void NotifyFinishReconnect() override {
    ++finishReconnect;
    calls.push_back("NotifyFinishReconnect");
  }
  void NotifyNetworkErrorPopup() override { calls.push_back("NotifyNetworkErrorPopup"); }
  void ClearCallback() override { calls.push_back("ClearCallback"); }
  bool IsInAlliance() const override { return inAlliance; }
  void ReqRecentChatting(nDataTables::ChattingType room) override {
    // The enum is logged as its number, so expectations must use the numeric value after the
    // space.
    calls.push_back("ReqRecentChatting " + std::to_string(static_cast<int>(room)));
  }
  void ReqMarchList() override { calls.push_back("ReqMarchList"); }
  void ReqTroopInTown() override { calls.push_back("ReqTroopInTown"); }
  void ReqFieldViewport() override { calls.push_back("ReqFieldViewport"); }
  void WorldConquestAfterReconnect() override { calls.push_back("WorldConquestAfterReconnect"); }
  void ReqSingleMarchStaying() override { calls.push_back("ReqSingleMarchStaying"); }
  void RestartPeriodTimer() override { calls.push_back("RestartPeriodTimer"); }
  // Notes only that an update arrived; the wallet's content is ignored, and a null pointer would
  // be recorded just the same.
  void UpdateWallet(const std::shared_ptr<packet_client2continent::Wallet>&) override {
    calls.push_back("UpdateWallet");
  }
  void ReqWallet() override { calls.push_back("ReqWallet"); }
  void ReqInventory(nDataTables::InventoryLocationType l) override {
    calls.push_back("ReqInventory " + std::to_string(static_cast<int>(l)));
  }
  void ReqMyLordInfo() override { calls.push_back("ReqMyLordInfo"); }
  void ReqAllianceInfo() override { calls.push_back("ReqAllianceInfo"); }
  void ReqAllianceAdmissionList() override { calls.push_back("ReqAllianceAdmissionList"); }
  void ReqAccumAttendEvent() override { calls.push_back("ReqAccumAttendEvent"); }
  void ResetPower() override { calls.push_back("ResetPower"); }
  void OpenNotifyPopup(const std::string& text) override { toasts.push_back(text); }
  void OpenAllianceHelpNotify(uint16_t helpType, const std::string& helper) override {
    // The prefix keeps help notices apart from plain ones in the shared list: type 3 from "Ann"
    // reads "help 3 Ann".
    toasts.push_back("help " + std::to_string(helpType) + " " + helper);
  }
  void OpenMonsterInvadeNotify(const std::string& text) override {
    toasts.push_back("invade " + text);
  }
  void Quit() override {
    ++quits;
    // Quitting is only recorded and control returns to the caller, so the test program goes on
    // running.
    calls.push_back("Quit");
  }
  void OpenMarketPage() override { calls.push_back("OpenMarketPage"); }
  bool IsForcedTutoState() const override { return forcedTutorial; }
};

// Holds the world state as plain values; clearing the observed continent is the one call here that
// also changes what a later query answers.
class FakeNetworkWorld : public core::services::NetworkWorld {
 public:
  bool observing = false;
  int32_t observedContinent = 0;
  int64_t observerTick = 0;
  bool movingContinent = false;
  // Starts at -1 so a test can tell that no stamina was set from a stamina set to 0.
  int32_t stamina = -1;
  int clearedObserve = 0;
  int clearedProfiles = 0;

  bool IsObservingContinent() const override { return observing; }
  int32_t ObservedContinentNumber() const override { return observedContinent; }
  int64_t ObserverTick() const override { return observerTick; }
  void ClearObservedContinent() override {
    ++clearedObserve;
    // Only the flag drops; the continent number and observer tick keep their values.
    observing = false;
  }
  bool IsMovingContinent() const override { return movingContinent; }
  void SetLordStamina(int32_t s) override { stamina = s; }
  void ClearChatLordProfiles() override { ++clearedProfiles; }
};

// Looks rows up by exact key in three separate maps. There is no fallback row, so a test sees an
// empty result for every error it did not add.
class FakeErrorTables : public net::ErrorTables {
 public:
  std::map<std::pair<packet_client2continent::CommandID, nDataTables::ErrorCode>, net::ErrorRow>
      continent;
  std::map<std::pair<net::WorldPacketType, packet_client2login::Client2LoginErrorCode>,
           net::ErrorRow>
      world;
  std::map<int32_t, net::ErrorRow> get;

  std::optional<net::ErrorRow> FindContinentError(packet_client2continent::CommandID c,
                                                  nDataTables::ErrorCode e) const override {
    // Both halves of the pair must match: a row stored for one command is not found under another
    // command with the same error code.
    auto it = continent.find({c, e});
    // The explicit optional gives both branches a common type, as nullopt and a bare row have
    // none.
    return it == continent.end() ? std::nullopt : std::optional<net::ErrorRow>(it->second);
  }
  std::optional<net::ErrorRow> FindWorldError(
      net::WorldPacketType op, packet_client2login::Client2LoginErrorCode e) const override {
    auto it = world.find({op, e});
    return it == world.end() ? std::nullopt : std::optional<net::ErrorRow>(it->second);
  }
  std::optional<net::ErrorRow> FindGetError(int32_t code) const override {
    auto it = get.find(code);
    return it == get.end() ? std::nullopt : std::optional<net::ErrorRow>(it->second);
  }
};

// Installs the fakes for its lifetime.
class ScopedNetworkServices {
 public:
  FakeNetworkPopups ui;
  FakeNetworkHub hub;
  FakeNetworkWorld world;
  FakeErrorTables tables;

  // The fakes are declared before the saved pointers, so all four are fully built by the time
  // their addresses are registered.
  ScopedNetworkServices()
      : ui_(core::services::Set<core::services::NetworkPopups>(&ui)),
        hub_(core::services::Set<core::services::NetworkHub>(&hub)),
        world_(core::services::Set<core::services::NetworkWorld>(&world)),
        tables_(core::services::Set<net::ErrorTables>(&tables)) {}
  // Restores run while the fakes still exist, because members are destroyed only after this body
  // ends. The registry therefore never points at a destroyed fake.
  ~ScopedNetworkServices() {
    core::services::Set<core::services::NetworkPopups>(ui_);
    core::services::Set<core::services::NetworkHub>(hub_);
    core::services::Set<core::services::NetworkWorld>(world_);
    core::services::Set<net::ErrorTables>(tables_);
  }
  // A copy would carry the same saved pointers and restore them a second time, possibly while
  // another installer is active.
  ScopedNetworkServices(const ScopedNetworkServices&) = delete;
  ScopedNetworkServices& operator=(const ScopedNetworkServices&) = delete;

 private:
  core::services::NetworkPopups* ui_;
  core::services::NetworkHub* hub_;
  core::services::NetworkWorld* world_;
  net::ErrorTables* tables_;
};

}  // namespace test
