// A recording fake of what the notification handlers ask of the hub, with a scoped installer.
//
//   test::ScopedNotificationHub hub;
//   ... a handler runs ...
//   EXPECT_EQ(hub.fake.requests, (std::vector<HubRequest>{HubRequest::ReqMyMarchList}));
//   hub.fake.ApplyAll();                      // the replies are stored: the `applied` steps run
//
// Header-only: only test programs that link net include it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/services/NotificationHub.h"
#include "core/services/Services.h"
#include "protocol/Client.h"

namespace test {

// Stands in for the notification hub so that a test can check what a handler asked of it. Commands
// are appended to lists and do no real work; order is kept within a list but not between two
// lists. A request gets no reply by itself: its completion step waits in `applied` until the test
// calls ApplyAll. ScopedNotificationHub puts the fake into the service registry and brings the
// earlier hub back when it ends.
class FakeNotificationHub : public core::services::NotificationHub {
 public:
  using HubRequest = core::services::HubRequest;
  using HubEvent = core::services::HubEvent;

  // Request fills `requests`, `notIndicator` and `applied` together, so index i means the same
  // request in the three of them until ApplyAll empties `applied`.
  std::vector<HubRequest> requests;
  std::vector<bool> notIndicator;
  std::vector<core::voidDelegate> applied;
  // Runs parallel to `handedRecords`: the id at index i belongs to the record at index i.
  std::vector<packet_client2continent::NotiID> handedOver;
  std::vector<protocol::AnyRecord> handedRecords;
  std::vector<std::pair<HubEvent, int64_t>> events;
  std::vector<std::string> calls;  // the other operations, with their argument
  // Kept with their delay but not run here; a test that needs the effect calls the second member
  // itself.
  std::vector<std::pair<float, core::voidDelegate>> delayed;
  bool fieldHasPalace = false;

  void Request(HubRequest r, core::voidDelegate done, bool ni) override {
    requests.push_back(r);
    notIndicator.push_back(ni);
    applied.push_back(std::move(done));
  }
  void HandOver(packet_client2continent::NotiID id, const protocol::AnyRecord& record) override {
    handedOver.push_back(id);
    handedRecords.push_back(record);
  }
  void Notify(HubEvent e, int64_t value) override { events.emplace_back(e, value); }
  void SetAssembleEndTick(int64_t tick) override {
    calls.push_back("SetAssembleEndTick " + std::to_string(tick));
  }
  void ClearAllianceInfo() override { calls.push_back("ClearAllianceInfo"); }
  void ClearAllianceNotiInfo() override { calls.push_back("ClearAllianceNotiInfo"); }
  void LoadAllianceNotiInfo() override { calls.push_back("LoadAllianceNotiInfo"); }
  void RemoveAllianceShopNotiInfo() override { calls.push_back("RemoveAllianceShopNotiInfo"); }
  void RemoveAllianceTechNotiInfo() override { calls.push_back("RemoveAllianceTechNotiInfo"); }
  void SetRepresentativePackageData(bool skip) override {
    calls.push_back(std::string("SetRepresentativePackageData ") + (skip ? "true" : "false"));
  }
  void SetPalaceWarType() override { calls.push_back("SetPalaceWarType"); }
  void RemoveSingleMarchFromWatchTower(const std::string& uuid) override {
    calls.push_back("RemoveSingleMarchFromWatchTower " + uuid);
  }
  void RemoveMultiMarchFromWatchTower(const std::string& uuid) override {
    calls.push_back("RemoveMultiMarchFromWatchTower " + uuid);
  }
  void EndRecallMarchOfMe(const std::string& uuid) override {
    calls.push_back("EndRecallMarchOfMe " + uuid);
  }
  void ProgressAfterChagneBuff(uint16_t id) override {
    calls.push_back("ProgressAfterChagneBuff " + std::to_string(id));
  }
  void ReqForwardChatListByRoom(int64_t baseId, nDataTables::ChattingType room) override {
    // Base id 12 and a room whose enum value is 3 give "ReqForwardChatListByRoom 12 3".
    calls.push_back("ReqForwardChatListByRoom " + std::to_string(baseId) + " " +
                    std::to_string(static_cast<int>(room)));
  }
  void DelayVoidDelegate(float seconds, core::voidDelegate call) override {
    delayed.emplace_back(seconds, std::move(call));
  }
  void PlaySEOneShot(const std::string& clip) override { calls.push_back("PlaySEOneShot " + clip); }
  bool FieldViewportHasPalace() const override { return fieldHasPalace; }
  void StartLordStaminaRegenTimer() override { calls.push_back("StartLordStaminaRegenTimer"); }

  // Every request so far is answered and stored: their completion steps run, in order.
  void ApplyAll() {
    // The steps are moved out before they run because a step may call Request again, and that push
    // into `applied` would break a loop over it. Such new steps wait for the next ApplyAll.
    auto steps = std::move(applied);
    applied.clear();
    for (auto& s : steps) {
      // A request sent without a completion step still holds its place in the list; calling an
      // empty std::function would throw.
      if (s) s();
    }
  }
  void Clear() {
    // Waiting completion steps and delayed calls are dropped without running. `fieldHasPalace` is
    // an answer set by the test, not a record, so it stays.
    requests.clear();
    notIndicator.clear();
    applied.clear();
    handedOver.clear();
    handedRecords.clear();
    events.clear();
    calls.clear();
    delayed.clear();
  }
};

class ScopedNotificationHub {
 public:
  // Declared before `previous_`, so the fake is already built when the initializer of `previous_`
  // installs it.
  FakeNotificationHub fake;
  ScopedNotificationHub()
      : previous_(core::services::Set<core::services::NotificationHub>(&fake)) {}
  // Scopes must end in the reverse order of their start, or an outer scope's fake could be put
  // back after it is gone.
  ~ScopedNotificationHub() { core::services::Set<core::services::NotificationHub>(previous_); }
  ScopedNotificationHub(const ScopedNotificationHub&) = delete;
  ScopedNotificationHub& operator=(const ScopedNotificationHub&) = delete;

 private:
  core::services::NotificationHub* previous_;
};

}  // namespace test
