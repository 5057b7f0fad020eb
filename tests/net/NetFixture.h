// A network manager on a manual clock, talking over loopback to a local continent server and a
// local login server, with every service it calls replaced by a recording fake. The fake hub's
// continent login sends Login through the manager, as the real hub does.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "devserver/continent/ContinentServer.h"
#include "devserver/login/LoginServer.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "net/LoginServerApi.h"
#include "net/NetworkManager.h"
#include "platform/PlatformSdk.h"
#include "protocol/LoginCommands.h"
#include "protocol/LoginServerRecords.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/LogCapture.h"
#include "support/NetworkFakes.h"

namespace nettest {

using packet_client2continent::CommandID;
using packet_client2continent::NotiID;
namespace pc = packet_client2continent;
namespace pl = packet_client2login;

// Sentinels that must never reach a log line.
inline constexpr const char* kMemberIdSentinel = "MEMBER-SENTINEL-7731";
inline constexpr const char* kTokenSentinel = "TOKEN-SENTINEL-5512";

// What a callback saw.
struct Seen {
  // Counts every invocation, while request and reply keep just the latest pair, so a test can tell
  // a second answer from the first.
  int calls = 0;
  std::any request;
  std::any reply;
  // The returned lambda writes through this object, so the Seen must outlive every request it was
  // handed to.
  core::NetworkCallBack Callback() {
    return [this](const std::any& req, const std::any& rsp) {
      ++calls;
      request = req;
      reply = rsp;
    };
  }
  template <class T>
  std::shared_ptr<T> Reply() const {
    // The pointer form of any_cast gives null instead of throwing. A null result therefore means
    // no reply yet, a reply stored under another type, or a stored null pointer; T has to match
    // the stored type exactly.
    auto* p = std::any_cast<std::shared_ptr<T>>(&reply);
    return p ? *p : nullptr;
  }
};

class NetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>(clock_);
    ASSERT_TRUE(continent_.Start());
    // The continent server has to be running by now, because its port goes into the address that
    // the login server hands to clients. The login server's own URL is read after its start for
    // the same reason.
    login_.SetContinent("127.0.0.1:" + std::to_string(continent_.Port()), 1);
    ASSERT_TRUE(login_.Start());
    net_ = net::NetworkManager::instance();
    ASSERT_NE(net_, nullptr);
    net_->serverSettings.LoginServerAddress[0] = login_.BaseUrl();
    platform::SdkUserInfo user;
    user.MemberId = kMemberIdSentinel;
    user.Token = kTokenSentinel;
    core::GameData::worldLoginData = net::MakeWorldLoginRequest(user, 0);
    // State and reply are stored before done runs, so whatever done starts can already read them.
    // An error code, a null pointer or a reply of another type goes to failed. Both callbacks may
    // be null; LoginChain passes no failed.
    svc_.hub.onReqLogin = [this](core::voidDelegate done, core::voidDelegate failed) {
      net_->Send(
          CommandID::Login, core::GameData::reqLogin_data,
          [done, failed](const std::any&, const std::any& rsp) {
            auto* r = std::any_cast<std::shared_ptr<pc::RspLogin_data>>(&rsp);
            if (r && *r && (*r)->Error == nDataTables::ErrorCode::EC_None) {
              core::GameData::bLoginState = true;
              core::GameData::rspLogin_data = *r;
              if (done) done();
            } else if (failed) {
              failed();
            }
          },
          net::SendType::NotUseCommonErrorAction);
    };
  }

  void TearDown() override {
    // The client side goes first, so its links are closed while both servers still run.
    engine_.reset();  // the manager closes its links with it
    login_.Stop();
    continent_.Stop();
  }

  void Frame(double seconds) {
    // The clock moves before the frame, so the frame already sees the new time.
    clock_.Advance(seconds);
    engine_->Frame();
  }

  // Frames of `dt` game seconds until `done`, waiting on the sockets in between; false after
  // `limit` of real time.
  bool PumpUntil(const std::function<bool()>& done, double dt = 0.001,
                 std::chrono::milliseconds limit = std::chrono::milliseconds(8000)) {
    // Two clocks are in play: the limit runs in real time, while the game gains dt per frame. At
    // the default dt, 500 frames are half a game second however long the sockets took.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      Frame(dt);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
  }

  // Connects the main connection to the continent server.
  void Connect() {
    bool connected = false;
    net_->StartMainConnect("127.0.0.1", continent_.Port(), [&connected] { connected = true; });
    ASSERT_TRUE(PumpUntil([&] { return connected; }));
    // The client's callback tells only of its own end, so the server's session is awaited as well
    // before a test relies on it.
    ASSERT_TRUE(continent_.WaitForSessions(1, std::chrono::seconds(5)));
  }

  // The login screen's chain: world login, connect, server versions, continent login, clock.
  void LoginChain() {
    // Each step is sent from the callback of the one before. If a step fails, done stays false,
    // the pump runs to its limit and the captured log is printed. An ASSERT inside a callback
    // leaves only that callback.
    bool done = false;
    net_->WorldSend(
        net::WorldPacketType::LoginByExtAuth, core::GameData::worldLoginData,
        [this, &done](const std::any&, const std::any& reply) {
          auto rsp = std::any_cast<std::shared_ptr<pl::RspLoginByExtAuthkey>>(reply);
          auto hp = net::ParseConnectionString(rsp->ContinentConn->ConnectionString.value_or(""));
          ASSERT_TRUE(hp);
          net_->StartMainConnect(hp->host, hp->port, [this, &done] {
            net_->Send(CommandID::GetServerVersions, pc::ReqGetServerVersions_data{},
                       [this, &done](const std::any&, const std::any&) {
                         svc_.hub.ReqLogin(
                             [this, &done] {
                               net_->StartGetServerTickTimer();
                               done = true;
                             },
                             nullptr);
                       });
          });
        },
        nullptr);
    ASSERT_TRUE(PumpUntil([&] { return done; })) << logs_.All();
  }

  std::size_t ReceivedOf(CommandID cmd) const {
    std::size_t n = 0;
    // The comparison adds 1 or 0 for each frame in the server's record.
    for (const auto& f : continent_.Received()) n += f.header.cmd == static_cast<uint16_t>(cmd);
    return n;
  }

  std::string PopupText(int key) const {
    return "String_Explain_NetworkError:" + std::to_string(key);
  }
  bool HasPopup(int key) const {
    for (const auto& t : svc_.ui.errorTexts) {
      if (t == PopupText(key)) return true;
    }
    return false;
  }

  // Members are destroyed in reverse order, so the log capture goes last and the clock outlives
  // the engine that was built on it.
  test::LogCapture logs_;
  test::ScopedCoreServices core_;
  test::ScopedCoreReset coreReset_;
  test::ScopedNetworkServices svc_;
  test::ScopedGameDataReset gameData_;
  engine::ManualClock clock_;
  std::unique_ptr<engine::Engine> engine_;
  devserver::ContinentServer continent_;
  devserver::LoginServer login_;
  net::NetworkManager* net_ = nullptr;
};

}  // namespace nettest
