// Arbitrary bytes as a run of pushed notifications (a 2-byte id, a 2-byte length and a body,
// repeated), each body decoded into its record and handed to the network manager as the
// protocol client does. The handlers ask the hub for follow-up requests, which it sends; the
// peer never answers, so only merging keeps them bounded: the awaited requests may never
// exceed one per kind of request the hub sends, however many notifications arrive.
#include <algorithm>
#include <any>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/GameData.h"
#include "core/services/NotificationHub.h"
#include "core/services/Services.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "net/NetworkManager.h"
#include "net/wire/QuillSerializer.h"
#include "protocol/Dispatch.h"
#include "protocol/LoginCommands.h"

namespace {

namespace pc = packet_client2continent;
using core::services::HubRequest;

// Each kind of request becomes a heartbeat whose body names it, so kinds stay apart.
class SendingHub : public core::services::NotificationHub {
 public:
  net::NetworkManager* net = nullptr;
  void Request(HubRequest request, core::voidDelegate applied, bool) override {
    pc::ReqServerTick_data body;
    body.Dummy = static_cast<uint8_t>(request);
    net->Send(pc::CommandID::ServerTick, body, [applied](const std::any&, const std::any&) {
      if (applied) applied();
    });
  }
  void HandOver(pc::NotiID, const protocol::AnyRecord&) override {}
  void Notify(core::services::HubEvent, int64_t) override {}
  void SetAssembleEndTick(int64_t) override {}
  void ClearAllianceInfo() override {}
  void ClearAllianceNotiInfo() override {}
  void LoadAllianceNotiInfo() override {}
  void RemoveAllianceShopNotiInfo() override {}
  void RemoveAllianceTechNotiInfo() override {}
  void SetRepresentativePackageData(bool) override {}
  void SetPalaceWarType() override {}
  void RemoveSingleMarchFromWatchTower(const std::string&) override {}
  void RemoveMultiMarchFromWatchTower(const std::string&) override {}
  void EndRecallMarchOfMe(const std::string&) override {}
  void ProgressAfterChagneBuff(uint16_t) override {}
  void ReqForwardChatListByRoom(int64_t, nDataTables::ChattingType) override {}
  void DelayVoidDelegate(float, core::voidDelegate) override {}
  void PlaySEOneShot(const std::string&) override {}
  bool FieldViewportHasPalace() const override { return true; }
  void StartLordStaminaRegenTimer() override {}
};

// A loopback port that takes connections and never reads or answers: the kernel completes the
// handshake from the listen queue, so no server code is needed.
uint16_t SilentPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return 0;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof(addr);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(fd, 8) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    return 0;
  }
  return ntohs(addr.sin_port);  // kept open for the whole run
}

// One silent peer and one connected manager for the whole run.
struct World {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  SendingHub hub;
  net::NetworkManager* net = nullptr;
  bool ok = false;

  World() {
    engine::log::SetSink([](engine::LogLevel, std::string_view) {});
    const uint16_t port = SilentPort();
    if (port == 0) return;
    net = net::NetworkManager::instance();
    hub.net = net;
    core::services::Set<core::services::NotificationHub>(&hub);
    bool connected = false;
    net->StartMainConnect("127.0.0.1", port, [&connected] { connected = true; });
    for (int i = 0; i < 5000 && !connected; ++i) {
      engine.Frame();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    core::GameData::bLoginState = true;
    core::GameData::isLoginStateComplete = true;
    ok = connected;
  }
};

// Every kind the hub can be asked for, and one more for anything else that is awaited.
constexpr std::size_t kBound = 256 + 1;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World* world = new World();
  if (!world->ok) return 0;
  net::NetworkManager& net = *world->net;
  std::size_t at = 0;
  while (at + 4 <= size) {
    const uint16_t id = static_cast<uint16_t>(data[at] | (data[at + 1] << 8));
    const std::size_t len =
        std::min<std::size_t>(data[at + 2] | (data[at + 3] << 8), size - at - 4);
    const std::span<const uint8_t> body(data + at + 4, len);
    at += 4 + len;
    const protocol::NotiRow* row = protocol::FindNotification(id);
    // The double-login kick ends the session on purpose; the rest must not.
    if (!row || row->id == pc::NotiID::KickedByDoubleLogin) continue;
    protocol::AnyRecord record = protocol::AnyRecord::Create(*row->record);
    if (!net::QuillSerializer::DecodeRecord(*row->record, record.ptr.get(), body)) continue;
    net.OnNotification(row->id, record);
    if (net.requestInfoList.Count() > kBound || net.FollowUpCount() > kBound) __builtin_trap();
  }
  net.FrameWork();
  if (net.requestInfoList.Count() > kBound || net.WaitingSendCount() > 0) __builtin_trap();
  return 0;
}
