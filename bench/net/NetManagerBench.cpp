// The network manager's frame step while requests are awaited and nothing arrives: the cost of
// one step, and the heap allocations it makes (a replaced operator new counts them), against
// the same step with nothing awaited.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <thread>

#include "core/GameData.h"
#include "devserver/continent/ContinentServer.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "net/NetworkManager.h"
#include "protocol/LoginCommands.h"

namespace {

using packet_client2continent::CommandID;

// One engine, one manager connected to a silent continent server, for the whole run.
struct World {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  devserver::ContinentServer server;
  net::NetworkManager* net = nullptr;

  World() {
    server.SetSilent(true);
    server.Start();
    net = net::NetworkManager::instance();
    bool connected = false;
    net->StartMainConnect("127.0.0.1", server.Port(), [&connected] { connected = true; });
    for (int i = 0; i < 5000 && !connected; ++i) {
      clock.Advance(0.001);
      engine.Frame();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    core::GameData::bLoginState = true;
  }
  void Await(std::size_t count) {
    while (net->requestInfoList.Count() < count) {
      net->Send(CommandID::MyLordInfo, packet_client2continent::ReqMyLordInfo_data{},
                [](const std::any&, const std::any&) {});
    }
  }
};

World& TheWorld() {
  static World* world = new World();
  return *world;
}

void Step(benchmark::State& state, std::size_t awaited) {
  World& w = TheWorld();
  w.Await(awaited);
  w.net->FrameWork();  // warm: scratch lists reach their size
  const long long before = bench::Allocations();
  for (auto _ : state) w.net->FrameWork();
  const long long allocs = bench::Allocations() - before;
  state.counters["awaited"] = static_cast<double>(w.net->requestInfoList.Count());
  state.counters["allocs_per_step"] =
      benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
}

// Baseline: nothing awaited.
void BM_FrameStep_Baseline_NothingAwaited(benchmark::State& state) { Step(state, 0); }
void BM_FrameStep_100Awaited(benchmark::State& state) { Step(state, 100); }

BENCHMARK(BM_FrameStep_Baseline_NothingAwaited);
BENCHMARK(BM_FrameStep_100Awaited);

}  // namespace
