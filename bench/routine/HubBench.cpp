#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "core/ApplicationData.h"
#include "core/GameNotification.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"

// What the hub costs per event and per frame, each against a baseline timed in the same run:
// "x_baseline" is the benchmark's time per step over the baseline's.

namespace {

struct Counter : core::GameNotification {
  int64_t calls = 0;
  void OnUpdateLordPower() override { ++calls; }
};

struct Scene {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  routine::HubCore* hub = nullptr;
  std::vector<Counter*> views;

  explicit Scene(int viewCount, float hubStep = 1.0f) {
    core::ApplicationData::UpdateTimeStamp = hubStep;
    hub = routine::Hub<routine::HubCore>();
    for (int i = 0; i < viewCount; ++i) {
      auto* v = engine.CreateObject("view")->AddComponent<Counter>();
      hub->AttachGameNotification(*v);
      views.push_back(v);
    }
  }
  void Frame(double dt) {
    clock.Advance(dt);
    engine.Frame();
  }
};

template <class F>
double NanosPerCall(F f, int n) {
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < n; ++i) f();
  auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::nano>(t1 - t0).count() / n;
}

// One notify over 200 views, against a plain loop of the same virtual calls.
void BM_NotifyFanOut200Views(benchmark::State& state) {
  Scene scene(200);
  std::vector<core::GameNotification*> plain(scene.views.begin(), scene.views.end());
  auto notify = [&] { scene.hub->NotifyUpdateLordPower(); };
  auto loop = [&] {
    for (core::GameNotification* v : plain) v->OnUpdateLordPower();
  };
  for (auto _ : state) notify();
  double ours = NanosPerCall(notify, 20000);
  double base = NanosPerCall(loop, 20000);
  state.counters["x_baseline"] = ours / base;
}
BENCHMARK(BM_NotifyFanOut200Views);

engine::Routine Idle() {
  for (;;) co_await engine::NextFrame{};
}

// A frame with 100 countdowns stepping (the hub step shorter than the frame), against a frame
// with 100 routines that only wait for the next frame.
void BM_CountdownFrame100(benchmark::State& state) {
  Scene countdowns(0, 0.001f);
  std::vector<engine::RoutineHandle> slots(100);
  int64_t sink = 0;
  for (auto& slot : slots) {
    auto c = std::make_shared<routine::HubCore::Countdown>();
    c->now = [] { return int64_t{0}; };
    c->beginTick = [] { return int64_t{0}; };
    c->endTick = [] { return int64_t{1} << 60; };
    c->onUpdate = [&sink](int64_t, int64_t, int64_t, float) { ++sink; };
    countdowns.hub->StartCountdown(slot, c);
  }
  engine::ManualClock clock;
  engine::Engine idle(clock);
  auto* owner = idle.CreateObject("owner")->AddComponent<Counter>();
  for (int i = 0; i < 100; ++i) owner->StartRoutine(Idle());

  auto ours = [&] { countdowns.Frame(0.016); };
  auto base = [&] {
    clock.Advance(0.016);
    idle.Frame();
  };
  for (auto _ : state) ours();
  double o = NanosPerCall(ours, 2000);
  double b = NanosPerCall(base, 2000);
  int running = 0;
  for (auto& slot : slots) running += slot.IsRunning();
  state.counters["running"] = running;
  // Only the countdown scene's frames update: the timed loop's and the 2,000 timed after it.
  state.counters["updates_per_frame"] =
      static_cast<double>(sink) / static_cast<double>(state.iterations() + 2000);
  state.counters["x_baseline"] = o / b;
}
BENCHMARK(BM_CountdownFrame100);

}  // namespace
