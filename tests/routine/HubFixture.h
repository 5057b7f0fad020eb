// A hub on a manual clock with every service it calls replaced by a recording fake; views are
// GameNotification components that write what they hear into a journal.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/services/ErrorTables.h"
#include "core/services/Services.h"
#include "core/services/UI.h"
#include "engine/Engine.h"
#include "protocol/CoreRecords.h"
#include "routine/GameRoutine.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/RoutineFakes.h"

namespace hubtest {

namespace pc = packet_client2continent;

inline pc::UnitObj Unit(uint16_t type, int32_t count) {
  pc::UnitObj u;
  u.Type = type;
  u.Count = count;
  return u;
}

// Takes scoped enums as well as integers. A value above 65535 wraps, so 65536 becomes 0.
inline uint16_t U16(auto v) { return static_cast<uint16_t>(v); }
using packet_client2continent::CommandID;

// Views made by one test share a journal, so it also shows the order in which different views were
// called. The journal pointer must be set before a hook fires, because the hooks write through it
// without a check.
struct View : core::GameNotification {
  std::vector<std::string>* journal = nullptr;
  std::string name;
  std::function<void()> onPower;

  void Write(const std::string& what) { journal->push_back(name + ":" + what); }
  // Writes the bare name with no colon and suffix, unlike the other hooks. The entry goes in
  // before onPower runs, so whatever the callback sets off is journaled after it.
  void OnUpdateLordPower() override {
    journal->push_back(name);
    if (onPower) onPower();
  }
  void OnUpdateWalletInfo() override { Write("wallet"); }
  void OnExistFullPopupInField() override { Write("full"); }
  void OnNotExistFullPopupInField() override { Write("notfull"); }
  void OnNotifySDK_Init() override { Write("sdkinit"); }
  void OnNotifySDK_LoginSuccess() override { Write("sdklogin"); }
  void OnNotifySDK_LoginFailure(const platform::SdkError& e) override {
    Write("sdkfail " + e.Message);
  }
  void OnChangeWorkingListCount() override { Write("worklist"); }
  void OnFinishMissionEvent() override { Write("missionend"); }
  void OnNotiUpdateDailyMission() override { Write("dailymission"); }
};

// The error tables with the continent rows a test sets; installed for its lifetime, the world and
// coupon tables empty.
class ContinentErrorRows : public core::services::ErrorTables {
 public:
  std::map<std::pair<CommandID, nDataTables::ErrorCode>, core::services::ErrorRow> rows;

  // Set hands back the table installed until now, and the destructor puts it back. Two of these
  // alive at once must therefore end in reverse order of their creation.
  ContinentErrorRows() : previous_(core::services::Set<core::services::ErrorTables>(this)) {}
  ~ContinentErrorRows() override { core::services::Set<core::services::ErrorTables>(previous_); }
  std::optional<core::services::ErrorRow> FindContinentError(
      CommandID command, nDataTables::ErrorCode error) const override {
    // A pair the test never set gives nullopt. The lookup uses find because operator[] would
    // insert a row and could not be called from a const method.
    const auto it = rows.find({command, error});
    return it == rows.end() ? std::nullopt : std::optional(it->second);
  }
  std::optional<core::services::ErrorRow> FindWorldError(
      packet_client2login::WorldPacketType,
      packet_client2login::Client2LoginErrorCode) const override {
    return std::nullopt;
  }
  std::optional<core::services::ErrorRow> FindGetError(int32_t) const override {
    return std::nullopt;
  }

 private:
  core::services::ErrorTables* previous_;
};

// The item-gain flight as the hub hands it to the UI.
struct RecordedFlight : core::services::GatheringFlight {
  std::vector<std::vector<pc::InvenItem>> flights;
  // Keeps a copy of the items for each call, so flights.size() is the number of calls. The engine
  // object is not recorded.
  void MakeGatheringItemEff(const std::vector<pc::InvenItem>& items, engine::Object*) override {
    flights.push_back(items);
  }
};

// A derived fixture calls this SetUp first and this TearDown last, since its own steps use the
// hub, the fakes and the engine made here.
class HubTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::ApplicationData::UpdateTimeStamp = 1.0f;
    engine_ = std::make_unique<engine::Engine>(clock_);
    svc_.sdk.AttachTo(*engine_);
    // The hub is fetched only after the services are installed. The assertion below keeps a test
    // body from running with a null hub.
    routine::GameRoutine::InstallServices();
    hub_ = routine::GameRoutine::instance();
    ASSERT_NE(hub_, nullptr);
  }
  void TearDown() override {
    // The engine and its components go first, while the routine services are still installed.
    engine_.reset();
    routine::GameRoutine::UninstallServices();
  }

  // Moves the manual clock and both network counters by the same span before the frame runs, so
  // code in that frame already sees the new time. Seconds become nanoseconds: 0.01 adds
  // 10,000,000. Zero seconds runs a frame without moving time.
  void Frame(double seconds) {
    clock_.Advance(seconds);
    svc_.net.tick += static_cast<int64_t>(seconds * 1e9);
    svc_.net.time += static_cast<int64_t>(seconds * 1e9);
    engine_->Frame();
  }
  void Frames(int n, double seconds) {
    for (int i = 0; i < n; ++i) Frame(seconds);
  }

  View* MakeView(const std::string& name) {
    View* v = engine_->CreateObject(name)->AddComponent<View>();
    v->journal = &journal_;
    v->name = name;
    return v;
  }

  // Members are destroyed in reverse order, so the two scoped resets outlive the fakes, the clock
  // and the engine.
  test::ScopedCoreReset coreReset_;
  test::ScopedGameDataReset gameData_;
  test::LogCapture logs_;
  test::ScopedRoutineServices svc_;
  test::ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  routine::GameRoutine* hub_ = nullptr;
  std::vector<std::string> journal_;
};

}  // namespace hubtest
