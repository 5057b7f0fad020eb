// Draining a flood of pushed notifications: the server writes `count` changed-flags frames at
// once and the frame loop takes them in budgeted batches. Reported per notification and as the
// number of frames the flood took, against the baseline of a single notification.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "core/GameData.h"
#include "devserver/continent/ContinentServer.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "net/NetworkManager.h"
#include "net/wire/QuillSerializer.h"
#include "protocol/NotificationRecords.h"

namespace {

namespace pc = packet_client2continent;

struct World {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  devserver::ContinentServer server;
  net::NetworkManager* net = nullptr;
  std::size_t handled = 0;
  bool ok = false;

  World() {
    if (!server.Start()) return;
    net = net::NetworkManager::instance();
    bool connected = false;
    net->StartMainConnect("127.0.0.1", server.Port(), [&connected] { connected = true; });
    // The client's connect completes before the server's accept has registered the session, and
    // a push broadcast before that reaches no one.
    for (int i = 0; i < 5000 && !(connected && server.SessionCount() > 0); ++i) {
      Frame();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    core::GameData::bLoginState = true;
    core::GameData::isLoginStateComplete = true;
    // Counted here rather than handed to the hub: the drain itself is measured.
    net->SetNotificationHandler(pc::NotiID::UpdateChangedFlags,
                                [this](const protocol::AnyRecord&) { ++handled; });
    ok = connected && server.SessionCount() > 0;
  }
  // The clock stands still: no deadline of the link may pass while the flood is drained.
  void Frame() { engine.Frame(); }
  std::vector<uint8_t> Flood(std::size_t count) const {
    pc::NotiUpdateChangedFlags_data noti;
    noti.Flags = 1;
    std::vector<uint8_t> body;
    net::QuillSerializer::EncodeRecord(pc::NotiUpdateChangedFlags_data::kClientRecordDesc, &noti,
                                       body);
    const net::PacketHeader h(0, static_cast<uint16_t>(pc::NotiID::UpdateChangedFlags),
                              static_cast<uint16_t>(body.size()), net::PacketType::Notification, 0);
    const auto head = net::PacketHeader::Pack(h);
    std::vector<uint8_t> bytes;
    for (std::size_t i = 0; i < count; ++i) {
      bytes.insert(bytes.end(), head.begin(), head.end());
      bytes.insert(bytes.end(), body.begin(), body.end());
    }
    return bytes;
  }
};

World& TheWorld() {
  static World* world = new World();
  return *world;
}

void Drain(benchmark::State& state, std::size_t count) {
  World& w = TheWorld();
  if (!w.ok) {
    state.SkipWithError("no connection to the local continent server");
    return;
  }
  const std::vector<uint8_t> bytes = w.Flood(count);
  double frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::size_t target = w.handled + count;
    w.server.PushBytes(bytes);
    state.ResumeTiming();
    for (int guard = 0; w.handled < target && guard < 2'000'000; ++guard) {
      w.Frame();
      ++frames;
      if (w.handled < target) std::this_thread::yield();
    }
    if (w.handled < target) {
      state.SkipWithError("the flood was not drained");
      return;
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
  state.counters["frames_per_flood"] = frames / static_cast<double>(state.iterations());
}

// Baseline: one notification.
void BM_Drain_Baseline_OneNotification(benchmark::State& state) { Drain(state, 1); }
void BM_Drain_10000Notifications(benchmark::State& state) { Drain(state, 10000); }

BENCHMARK(BM_Drain_Baseline_OneNotification)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Drain_10000Notifications)->Unit(benchmark::kMillisecond);

}  // namespace
