// Recording fakes of the services core calls (the hub, localization, the transport) and a
// scoped installer that puts the previous services back when the test ends.
//
//   test::ScopedCoreServices services;              // every fake installed
//   services.hub.list.Notify([](core::GameNotification& v) { v.OnUpdateLordInfo(); });
//   services.localization.texts[{"String_UI_Login", 3}] = "Loading";
//   services.transport.developerServer = true;
//
// Header-only: only test programs that link core include it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ApplicationData.h"
#include "core/Debug.h"
#include "core/GameNotificationList.h"
#include "core/Resmanager.h"
#include "core/services/Hub.h"
#include "core/services/Localization.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"

namespace test {

class FakeHub : public core::services::Hub {
 public:
  core::GameNotificationList list;
  bool initialized = true;
  int attachCalls = 0;
  int detachCalls = 0;

  void AttachGameNotification(core::GameNotification& observer) override {
    ++attachCalls;
    list.Attach(observer);
  }
  void DetachGameNotification(core::GameNotification& observer) override {
    ++detachCalls;
    list.Detach(observer);
  }
  bool IsInitialized() const override { return initialized; }

  int logCallbackRegistrations = 0;
  int attributionStarts = 0;  // the key itself is never kept, only whether one was given
  int attributionKeyed = 0;
  void RegisterLogCallback() override { ++logCallbackRegistrations; }
  void InitAttribution(const std::string& developerKey, const std::string&) override {
    ++attributionStarts;
    attributionKeyed += developerKey.empty() ? 0 : 1;
  }
  int routineStops = 0;
  void StopRoutines() override { ++routineStops; }
  std::vector<std::string> timersStarted;  // "voucher", "action", "ranking"
  void StartVoucherCashPackageTimer() override { timersStarted.push_back("voucher"); }
  void LordActionCashPackageTimer() override { timersStarted.push_back("action"); }
  void StartEndActionRankingTimer() override { timersStarted.push_back("ranking"); }
  std::vector<nDataTables::BuyGoldActionType> buyGoldReasons;
  void OpenUI_BuyGoldCoinPopup(nDataTables::BuyGoldActionType reason) override {
    buyGoldReasons.push_back(reason);
  }
};

class FakeLocalization : public core::services::Localization {
 public:
  std::map<std::pair<std::string, int>, std::string> texts;
  std::vector<std::pair<std::string, int>> asked;
  std::vector<std::shared_ptr<engine::AssetBundle>> localizeBundles;

  // A text nobody set reads "<sheet>:<key>", so tests see which key was asked.
  std::string Get(std::string_view sheet, int key) override {
    asked.emplace_back(std::string(sheet), key);
    auto it = texts.find({std::string(sheet), key});
    return it != texts.end() ? it->second : std::string(sheet) + ":" + std::to_string(key);
  }
  void SetAssetLocalizeFile(const std::shared_ptr<engine::AssetBundle>& bundle) override {
    localizeBundles.push_back(bundle);
  }
};

class FakeTransport : public core::services::Transport {
 public:
  bool networkManagerInitialized = false;
  int64_t serverTick = 0;
  bool developerServer = false;
  bool saveDebug = false;

  bool IsNetworkManagerInitialized() const override { return networkManagerInitialized; }
  int64_t CurServerTick() const override { return serverTick; }
  bool IsDeveloperServer() const override { return developerServer; }
  bool SaveDebug() const override { return saveDebug; }
  int reconnectClears = 0;
  void ClearReconnect() override { ++reconnectClears; }
};

// Installs the fakes for its lifetime.
class ScopedCoreServices {
 public:
  FakeHub hub;
  FakeLocalization localization;
  FakeTransport transport;

  ScopedCoreServices()
      : previousHub_(core::services::Set<core::services::Hub>(&hub)),
        previousLocalization_(core::services::Set<core::services::Localization>(&localization)),
        previousTransport_(core::services::Set<core::services::Transport>(&transport)) {}
  ~ScopedCoreServices() {
    core::services::Set<core::services::Hub>(previousHub_);
    core::services::Set<core::services::Localization>(previousLocalization_);
    core::services::Set<core::services::Transport>(previousTransport_);
  }
  ScopedCoreServices(const ScopedCoreServices&) = delete;
  ScopedCoreServices& operator=(const ScopedCoreServices&) = delete;

 private:
  core::services::Hub* previousHub_;
  core::services::Localization* previousLocalization_;
  core::services::Transport* previousTransport_;
};

// Puts the process-wide core state back to its defaults at the start and at the end of a test:
// settings and both log switches, the collected debug text and stopwatches, the preload cache,
// the device store and built-in resources pointers.
class ScopedCoreReset {
 public:
  ScopedCoreReset() { Reset(); }
  ~ScopedCoreReset() { Reset(); }
  ScopedCoreReset(const ScopedCoreReset&) = delete;
  ScopedCoreReset& operator=(const ScopedCoreReset&) = delete;

 private:
  static void Reset() {
    core::ApplicationData::ResetToDefaults();
    core::ApplicationData::SetDeviceStore(nullptr);
    core::EditorUtil::Reset();
    core::Resmanager::ClearPreLoadObjects();
    core::Resmanager::SetBuiltInResources(nullptr);
  }
};

}  // namespace test
