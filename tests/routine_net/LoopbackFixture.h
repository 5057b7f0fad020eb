// The hub over the real network manager, with the local continent server on loopback: frames of
// 1 ms are pumped until a condition holds, and what the server received decodes by command.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/GameData.h"
#include "devserver/continent/ContinentServer.h"
#include "engine/Engine.h"
#include "net/NetworkManager.h"
#include "net/wire/QuillSerializer.h"
#include "protocol/LoginCommands.h"
#include "routine/GameRoutine.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/NetworkFakes.h"
#include "support/RoutineFakes.h"
#include "support/Ticks.h"

namespace test {

class HubLoopbackFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    core::services::Set<routine::HubNet>(nullptr);  // the network manager's road
    core::services::Set<net::ErrorTables>(&tables_);
    engine_ = std::make_unique<engine::Engine>(clock_);
    ASSERT_TRUE(continent_.Start());
    routine::GameRoutine::InstallServices();
    hub_ = routine::GameRoutine::instance();
    net_ = net::NetworkManager::instance();
    ASSERT_TRUE(hub_ && net_);
  }
  void TearDown() override {
    engine_.reset();
    routine::GameRoutine::UninstallServices();
    core::services::Set<net::ErrorTables>(nullptr);
    continent_.Stop();
  }
  // Frames of 1 ms until done; the socket threads answer meanwhile. A frame of 0 s keeps the
  // manual clock still, so how long a reply takes on the wall clock changes no client time.
  bool PumpUntil(const std::function<bool()>& done, double frameSeconds = 0.001) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (std::chrono::steady_clock::now() < end) {
      clock_.Advance(frameSeconds);
      engine_->Frame();
      if (done()) return true;
      std::this_thread::yield();
    }
    return false;
  }
  // Connects the main connection to the local server and logs in; false (with the log) when
  // either does not finish.
  ::testing::AssertionResult ConnectAndLogIn() {
    bool connected = false;
    net_->StartMainConnect("127.0.0.1", continent_.Port(), [&connected] { connected = true; });
    if (!PumpUntil([&] { return connected; })) return ::testing::AssertionFailure() << "no link";
    auto login = std::make_shared<packet_client2continent::ReqLogin_data>();
    login->DataVer = "1";
    core::GameData::reqLogin_data = login;
    bool loggedIn = false;
    hub_->ReqLogin([&loggedIn] { loggedIn = true; });
    if (!PumpUntil([&] { return loggedIn; })) {
      return ::testing::AssertionFailure() << "no login\n" << logs_.All();
    }
    return ::testing::AssertionSuccess();
  }
  template <class Req>
  std::shared_ptr<Req> Received(packet_client2continent::CommandID cmd) {
    for (const auto& f : continent_.Received()) {
      if (f.header.cmd != static_cast<uint16_t>(cmd)) continue;
      auto r = std::make_shared<Req>();
      if (!net::QuillSerializer::DeserializePacketBody(f.body, *r)) return nullptr;
      return r;
    }
    return nullptr;
  }

  ScopedCoreReset coreReset_;
  ScopedGameDataReset gameData_;
  LogCapture logs_;
  ScopedRoutineServices svc_;
  FakeErrorTables tables_;
  ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  devserver::ContinentServer continent_;
  routine::GameRoutine* hub_ = nullptr;
  net::NetworkManager* net_ = nullptr;
};

// The same with the local server's world on one clock the test moves for the client and the
// server together.
class HubWorldLoopbackFixture : public HubLoopbackFixture {
 protected:
  static constexpr int64_t kWorldStart = 1700000060000000000;  // the sample lord's "now"

  static std::string FixturePath(const std::string& name) { return FixturePathOf(name); }

 public:
  static std::string FixturePathOf(const std::string& name) {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    return (std::filesystem::path(source ? source : ".") / "devserver/fixtures" / name).string();
  }

 protected:
  void SetUp() override {
    HubLoopbackFixture::SetUp();
    continent_.SetClock([this] { return serverNow_.load(); });
  }
  // Moves both clocks in steps (0.1 s unless given) and lets the replies and pushes of each step
  // arrive with the clock held still.
  void Advance(double seconds, double step = 0.1) {
    for (double done = 0; done < seconds - 1e-9; done += step) {
      serverNow_ += static_cast<int64_t>(step * testsupport::kSec);
      clock_.Advance(step);
      engine_->Frame();
      Settle();
    }
  }
  void Settle() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
    while (std::chrono::steady_clock::now() < until) {
      engine_->Frame();
      std::this_thread::yield();
    }
  }
  std::atomic<int64_t> serverNow_{kWorldStart};
};

}  // namespace test
