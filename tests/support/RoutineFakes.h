// Recording fakes of what the request hub calls (its road to the network manager, the UI's
// popups, the rules, the tutorial) and a scoped installer that also puts in the network's UI
// fake, a localization fake, the scripted SDKs and a device store.
//
//   test::ScopedRoutineServices svc;
//   hub->UpdateWalletInfo();
//   auto req = svc.net.Request<ReqMyWalletInfo_data>(0);     // what went out
//   svc.net.Reply(0, rsp);                                   // as the transport would answer
//   EXPECT_EQ(svc.popups.Last(), "ok:...");
//
// Header-only: only test programs that link routine include it.
#pragma once

#include <any>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Enum.h"
#include "core/ApplicationData.h"
#include "core/services/HubPopups.h"
#include "core/services/HubRules.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "engine/DeviceStore.h"
#include "platform/AttributionSdk.h"
#include "platform/ScriptedPlatformSdk.h"
#include "routine/HubNet.h"
#include "support/CoreServices.h"
#include "support/NetworkFakes.h"
#include "support/TempDir.h"

namespace test {

// Lets tests run the request hub without a network or a UI. Outgoing requests land in FakeHubNet
// with their callbacks, and nothing is answered until the test calls Reply, which runs the
// callback or records a common error. The popup fake turns UI calls into short strings, while the
// rules and tutorial fakes answer from fields the test sets. ScopedRoutineServices owns all the
// fakes, installs them as the current services and restores the earlier ones when it ends, so it
// must outlive the code under test that uses them.
class FakeHubNet : public routine::HubNet {
 public:
  struct Sent {
    packet_client2continent::CommandID command;
    protocol::AnyRecord record;
    core::NetworkCallBack callback;
    net::SendType sendType;
    net::NetworkClientType clientType;
  };
  // Entries stay after they are answered, so an index keeps naming the same request for the whole
  // test.
  std::vector<Sent> sent;
  // Filled from two sides: by IsError when a callback checks a code, and by Reply when an error
  // skips the callback.
  std::vector<std::pair<packet_client2continent::CommandID, nDataTables::ErrorCode>> errors;
  std::vector<std::string> errorPopups;
  core::voidDelegate errorOk;
  // Both clock values stand still until the test changes them; ReqRspServerTick counts the call
  // but moves neither.
  int64_t tick = 0;
  int64_t time = 0;
  int serverTickRequests = 0;
  int reconnectResets = 0;

  void SendRecord(packet_client2continent::CommandID command, protocol::AnyRecord record,
                  core::NetworkCallBack callback, net::SendType sendType,
                  net::NetworkClientType clientType) override {
    sent.push_back({command, std::move(record), std::move(callback), sendType, clientType});
  }
  bool IsError(packet_client2continent::CommandID command, nDataTables::ErrorCode code) override {
    // Success is not recorded, so an empty `errors` list means that no failing code was seen.
    if (code == nDataTables::ErrorCode::EC_None) return false;
    errors.emplace_back(command, code);
    return true;
  }
  int64_t GetServerTick() override { return tick; }
  int64_t GetServerTime() override { return time; }
  void ReqRspServerTick() override { ++serverTickRequests; }
  void ShowErrorPopup(const std::string& text, core::voidDelegate ok) override {
    errorPopups.push_back(text);
    // Only the newest popup's action is kept, while `errorPopups` keeps the text of each one.
    errorOk = std::move(ok);
  }
  void ResetReconnectCount() override { ++reconnectResets; }

  template <class Req>
  std::shared_ptr<Req> Request(std::size_t i) const {
    // An index past the end gives null, so a test can assert that a request was not sent. Reply
    // differs: its at() throws for such an index.
    return i < sent.size() ? sent[i].record.As<Req>() : nullptr;
  }
  std::size_t Count(packet_client2continent::CommandID command) const {
    std::size_t n = 0;
    // Each comparison adds 1 or 0: three sent records of which two carry the command give 2.
    for (const Sent& s : sent) n += s.command == command;
    return n;
  }
  // Answers request i as the transport does: for the send types that use the common error
  // action, an error reply goes there and the callback does not run.
  template <class Rsp>
  void Reply(std::size_t i, std::shared_ptr<Rsp> rsp) {
    const Sent& s = sent.at(i);
    // `rsp` must not be null, as its Error field is read here. With other send types an error
    // reply goes on to the callback, which then has to handle the code itself.
    if (net::UsesCommonErrorAction(s.sendType) && rsp->Error != nDataTables::ErrorCode::EC_None) {
      errors.emplace_back(s.command, rsp->Error);
      return;
    }
    // The first argument is an empty any. The second holds a std::shared_ptr<Rsp>, and any_cast
    // matches exact types only, so the reply must be passed as a pointer to the very type the
    // callback casts to.
    if (s.callback) s.callback(std::any(), std::any(rsp));
  }
};

// Keeps one `events` list for the different popup calls, so their order can be compared. Queries
// such as IsAnyPopupOpen answer from separate fields: opening or closing a popup here does not
// change them.
class FakeHubPopups : public core::services::HubPopups {
 public:
  std::vector<std::string> events;  // "notify:<text>", "ok:<title>|<text>|<button>", ...
  std::vector<core::services::NotifyObj> notices;
  core::voidDelegate okButton;  // the newest one-button popup's action
  int lastOrientation = 0;
  // Empty until SetUseVerticalUI is called, which tells "never set" apart from "set to false".
  std::optional<bool> verticalUI;
  bool fieldHud = false;
  int clearedMarchUI = 0;
  int lordPowerUnderPopup = 0;
  void SetLordPowerUnderPopup() override { ++lordPowerUnderPopup; }
  std::optional<core::services::HubPopup> topPopup;  // what IsTopPopupOfType sees on top
  // An empty `topPopup` equals no popup type, so the answer is false until the test sets one.
  bool IsTopPopupOfType(core::services::HubPopup popup) const override { return topPopup == popup; }

  std::string Last() const { return events.empty() ? std::string() : events.back(); }
  int Count(const std::string& prefix) const {
    int n = 0;
    // rfind with position 0 can match only at the start of the text. Count("ok:") skips
    // "okcancel:..." because of the colon, while Count("ok") counts both kinds. Likewise "popup:1"
    // also matches "popup:12".
    for (const auto& e : events) n += e.rfind(prefix, 0) == 0;
    return n;
  }

  void OpenNotify(const core::services::NotifyObj& n) override {
    notices.push_back(n);
    events.push_back("notify:" + n.text);
  }
  void OpenOkPopup(const std::string& title, const std::string& text, const std::string& button,
                   core::voidDelegate onButton) override {
    events.push_back("ok:" + title + "|" + text + "|" + button);
    okButton = std::move(onButton);
  }
  void OpenOkCancelPopup(const std::string& title, const std::string& text, const std::string& ok,
                         const std::string& cancel, core::voidDelegate onOk) override {
    events.push_back("okcancel:" + title + "|" + text + "|" + ok + "|" + cancel);
    // Shares the field with OpenOkPopup, so `okButton` is the confirming action of whichever of
    // the two kinds opened last. Cancel brings no action and leaves only its label in the event.
    okButton = std::move(onOk);
  }
  std::function<std::string()> timerText;  // the newest counting popup's text
  void OpenTimerOkPopup(const std::string& title, std::function<std::string()> text,
                        const std::string& button, int64_t remainTick) override {
    // The text is left out of the event because it is a function whose result may change over
    // time. Title "T", button "B" and 500 remaining ticks give "timerok:T|B|500".
    events.push_back("timerok:" + title + "|" + button + "|" + std::to_string(remainTick));
    // Stored without being called, so a test can move the clock and ask for the text again.
    // `okButton` is not touched by this kind of popup.
    timerText = std::move(text);
  }
  void OpenGoldBuy(nDataTables::NormalCashPackageGroupType g) override {
    events.push_back("goldbuy:" + base::EnumName(g));
  }
  void OpenBuyGoldCoin(nDataTables::BuyGoldActionType r) override {
    events.push_back("buygoldcoin:" + base::EnumName(r));
  }
  void OpenResourcesShop(core::services::ResourcesShopTab tab,
                         const std::vector<core::services::NeededResource>& needed) override {
    // Records how many resources are needed, not which: tab value 2 with three entries gives
    // "resshop:2:3".
    events.push_back("resshop:" + std::to_string(static_cast<int>(tab)) + ":" +
                     std::to_string(needed.size()));
  }
  void OpenEventHall() override { events.push_back("eventhall"); }
  void PlaySEOneShot(const std::string& clip) override { events.push_back("se:" + clip); }
  void OpenRepresentativePackage() override { events.push_back("representative"); }
  void QueueAttendanceEvent(int32_t eventNum) override {
    events.push_back("attendance:" + std::to_string(eventNum));
  }
  void QueueContinuousReward() override { events.push_back("continuousreward"); }
  int LastScreenOrientation() const override { return lastOrientation; }
  void SetLastScreenOrientation(int o) override { lastOrientation = o; }
  void SetUseVerticalUI(bool v) override { verticalUI = v; }
  bool ClearAllMarchUI() override {
    // Without a field HUD there is nothing to clear: the caller gets false and the counter stays
    // as it was.
    if (!fieldHud) return false;
    ++clearedMarchUI;
    return true;
  }
  void OpenUrl(const std::string& address) override { events.push_back("url:" + address); }
  void OpenPopupOfType(core::services::HubPopup popup, bool hideBelow) override {
    // The trailing "h" marks that the popups below are hidden: enum value 5 gives "popup:5h" with
    // it and "popup:5" without.
    events.push_back("popup:" + std::to_string(static_cast<int>(popup)) + (hideBelow ? "h" : ""));
  }
  std::vector<std::any> popupArgs;  // the newest popup's arguments
  void OpenPopupWithArgs(core::services::HubPopup popup, bool hideBelow,
                         const std::vector<std::any>& args) override {
    // The arguments are kept apart from the event, which has the same form as for a popup without
    // arguments. A later plain OpenPopupOfType does not clear them.
    popupArgs = args;
    OpenPopupOfType(popup, hideBelow);
  }
  bool anyPopupOpen = false;
  bool IsAnyPopupOpen() const override { return anyPopupOpen; }
  bool mainUI = false;
  bool HasMainUI() const override { return mainUI; }
  void ClosePopupOfType(core::services::HubPopup popup) override {
    events.push_back("close:" + std::to_string(static_cast<int>(popup)));
  }
  void CloseAllPopups() override { events.push_back("closeall"); }
  void SetMainHudContinentChatting() override { events.push_back("continentchat"); }
};

// Answers come from fields instead of table rows. Several methods ignore their argument, so one
// field answers for every value that is passed in.
class FakeHubRules : public core::services::HubRules {
 public:
  // Reset moments by type; a type missing here never comes due.
  std::map<nDataTables::RepeatWorkType, int64_t> nextReset;
  std::map<nDataTables::ConstValueType, int32_t> constants;
  bool inAlliance = false;
  std::optional<nDataTables::NormalCashPackageGroupType> packageOnSale;
  std::map<nDataTables::FirstRecommandPopupType, int32_t> firstPopupLevels;
  bool representativePackage = false;
  bool sequentialRewardTaken = true;
  std::vector<core::services::AccumAttendRewardRow> accumRewards;
  std::string marketAddress = "https://store.example/app";
  int clearedFieldMarch = 0;

  int64_t GetNextResetTime(nDataTables::RepeatWorkType type, int64_t) override {
    auto it = nextReset.find(type);
    // The time passed in is ignored, so a stored moment is returned even when it has already
    // passed. A test that wants a second reset moves the entry on itself. The maximum value stands
    // for "no reset".
    return it == nextReset.end() ? std::numeric_limits<int64_t>::max() : it->second;
  }
  int32_t GetConstIntValue(nDataTables::ConstValueType type) override {
    auto it = constants.find(type);
    // A constant that was not set reads as 0, the same as one set to 0; code that divides by it or
    // uses it as a limit needs an entry.
    return it == constants.end() ? 0 : it->second;
  }
  bool CheckJoinAlliance() override { return inAlliance; }
  std::optional<nDataTables::NormalCashPackageGroupType> CheckOpenPackage(
      nDataTables::BuyGoldActionType) override {
    return packageOnSale;
  }
  std::string GetResourceName(nDataTables::StackableType type) override {
    return "res:" + base::EnumName(type);
  }
  std::string GetBuildingName(nDataTables::BuildingType type) override {
    return "bld:" + base::EnumName(type);
  }
  std::optional<int32_t> FirstPopupCastleLevel(nDataTables::FirstRecommandPopupType type) override {
    auto it = firstPopupLevels.find(type);
    // An absent entry gives an empty optional, which differs from an entry whose level is 0.
    return it == firstPopupLevels.end() ? std::nullopt : std::optional<int32_t>(it->second);
  }
  bool CheckRepresentativePackageState() override { return representativePackage; }
  bool CheckGetSequentialReward() override { return sequentialRewardTaken; }
  std::vector<core::services::AccumAttendRewardRow> AccumAttendRewards() override {
    return accumRewards;
  }
  std::string GetMarketAddress() override { return marketAddress; }
  void ClearFieldMarch() override { ++clearedFieldMarch; }
};

// Playing a tutorial is recorded but does not change `playable`: the same group can be offered
// again until the test sets the flag to false.
class FakeHubTutorial : public core::services::HubTutorial {
 public:
  bool forced = false;
  int cleared = 0;
  bool playable = false;  // every content tutorial is still to be seen
  bool IsForcedTutoState() const override { return forced; }
  bool CheckPlayableTutorial(nDataTables::ContentsTutorialGroupType) const override {
    return playable;
  }
  std::vector<nDataTables::ContentsTutorialGroupType> played;
  void PlayContentsTuto(nDataTables::ContentsTutorialGroupType type) override {
    played.push_back(type);
  }
  void Clear() override { ++cleared; }
};

// Installs every fake for its lifetime, with a device store in a temporary folder.
class ScopedRoutineServices {
 public:
  // The fakes come before the saved pointers further down because members are built in declaration
  // order: each fake exists before the pointer's initializer installs it.
  FakeHubNet net;
  FakeHubPopups popups;
  FakeHubRules rules;
  FakeHubTutorial tutorial;
  FakeNetworkPopups ui;
  FakeLocalization localization;
  platform::ScriptedPlatformSdk sdk;
  platform::ScriptedAttributionSdk attribution;
  TempDir dir;
  // Must follow `dir`, since its path is taken from there. Members are destroyed in reverse order,
  // so the store goes before its folder is removed.
  engine::DeviceStore store{dir.Path() / "device.json"};

  ScopedRoutineServices()
      : net_(core::services::Set<routine::HubNet>(&net)),
        popups_(core::services::Set<core::services::HubPopups>(&popups)),
        rules_(core::services::Set<core::services::HubRules>(&rules)),
        tutorial_(core::services::Set<core::services::HubTutorial>(&tutorial)),
        ui_(core::services::Set<core::services::NetworkPopups>(&ui)),
        localization_(core::services::Set<core::services::Localization>(&localization)),
        sdk_(core::services::Set<platform::PlatformSdk>(&sdk)),
        attribution_(core::services::Set<platform::AttributionSdk>(&attribution)) {
    // Runs in the body, when `store` and all the fakes are already built.
    core::ApplicationData::SetDeviceStore(&store);
  }
  ~ScopedRoutineServices() {
    // Detached first, while `store` still exists. Unlike the services, the device store has no
    // saved predecessor, so it goes back to null.
    core::ApplicationData::SetDeviceStore(nullptr);
    core::services::Set<routine::HubNet>(net_);
    core::services::Set<core::services::HubPopups>(popups_);
    core::services::Set<core::services::HubRules>(rules_);
    core::services::Set<core::services::HubTutorial>(tutorial_);
    core::services::Set<core::services::NetworkPopups>(ui_);
    core::services::Set<core::services::Localization>(localization_);
    core::services::Set<platform::PlatformSdk>(sdk_);
    core::services::Set<platform::AttributionSdk>(attribution_);
  }
  // A copy would hold the same saved pointers and restore them a second time when it is destroyed.
  ScopedRoutineServices(const ScopedRoutineServices&) = delete;
  ScopedRoutineServices& operator=(const ScopedRoutineServices&) = delete;

 private:
  // What each Set call replaced; not owned. A new fake needs its own member, saved pointer,
  // initializer and restoring line in the destructor.
  routine::HubNet* net_;
  core::services::HubPopups* popups_;
  core::services::HubRules* rules_;
  core::services::HubTutorial* tutorial_;
  core::services::NetworkPopups* ui_;
  core::services::Localization* localization_;
  platform::PlatformSdk* sdk_;
  platform::AttributionSdk* attribution_;
};

}  // namespace test
