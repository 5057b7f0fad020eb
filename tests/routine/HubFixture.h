// A hub on a manual clock with every service it calls replaced by a recording fake; views are
// GameNotification components that write what they hear into a journal.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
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

inline uint16_t U16(auto v) { return static_cast<uint16_t>(v); }
using packet_client2continent::CommandID;

struct View : core::GameNotification {
  std::vector<std::string>* journal = nullptr;
  std::string name;
  std::function<void()> onPower;

  void Write(const std::string& what) { journal->push_back(name + ":" + what); }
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

class HubTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::ApplicationData::UpdateTimeStamp = 1.0f;
    engine_ = std::make_unique<engine::Engine>(clock_);
    svc_.sdk.AttachTo(*engine_);
    routine::GameRoutine::InstallServices();
    hub_ = routine::GameRoutine::instance();
    ASSERT_NE(hub_, nullptr);
  }
  void TearDown() override {
    engine_.reset();
    routine::GameRoutine::UninstallServices();
  }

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
