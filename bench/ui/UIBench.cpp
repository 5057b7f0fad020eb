// The recycling scroll's step over 10,000 items and the popup open/close cycle, each with its
// heap allocations counted (a replaced operator new), against a baseline in the same run: for
// the scroll, a step that crosses no cell's margin; for popups, creating and destroying one
// plain object under the UI root.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "ui/RecyclingScroll.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "widgets/Widget.h"

namespace {

struct World {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  engine::Object* root = nullptr;
  widgets::UIScrollView* scroll = nullptr;
  ui::RecyclingScroll* list = nullptr;

  World() {
    engine.GetScreen().SetSize(1280, 720);
    root = engine.CreateObject("UI Root");
    root->AddComponent<widgets::UIRoot>();
    engine::Object* view = root->CreateChild("Scroll");
    auto* panel = view->AddComponent<widgets::UIPanel>();
    panel->clipping = widgets::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 1000, 600};
    scroll = view->AddComponent<widgets::UIScrollView>();
    scroll->movement = widgets::Movement::Vertical;
    engine::Object* cell = engine.CreateObject("Cell");
    cell->SetActive(false);
    list = view->CreateChild("Grid")->AddComponent<ui::RecyclingScroll>();
    list->itemObject = cell->Weak();
    list->SetScroll(10000, [](engine::Object*, int i) { return i >= 0 && i < 10000; });
    // The middle of the list, so every row step moves cells.
    for (int i = 0; i < 500; ++i) scroll->MoveRelative({0, 100, 0});
    ui::UIManager::instance()->SetUIRoot(root);
  }
  void Flush() {
    clock.Advance(1.0 / 60);
    engine.Frame();
  }
};

World& TheWorld() {
  static World* world = new World();
  return *world;
}

void Count(benchmark::State& state, long long before, const char* name) {
  state.counters[name] = benchmark::Counter(static_cast<double>(bench::Allocations() - before) /
                                            static_cast<double>(state.iterations()));
}

// One row (200 units) down and back: five cells cross the margin each way.
void BM_Scroll_RowStep_10000Items(benchmark::State& state) {
  World& w = TheWorld();
  w.scroll->MoveRelative({0, 200, 0});
  w.scroll->MoveRelative({0, -200, 0});
  long long before = bench::Allocations();
  for (auto _ : state) {
    w.scroll->MoveRelative({0, 200, 0});
    w.scroll->MoveRelative({0, -200, 0});
  }
  Count(state, before, "allocs_per_step");
}

// Baseline: a small move that crosses no margin.
void BM_Scroll_Baseline_NoCrossing(benchmark::State& state) {
  World& w = TheWorld();
  long long before = bench::Allocations();
  for (auto _ : state) {
    w.scroll->MoveRelative({0, 1, 0});
    w.scroll->MoveRelative({0, -1, 0});
  }
  Count(state, before, "allocs_per_step");
}

void BM_Popup_OpenClose(benchmark::State& state) {
  World& w = TheWorld();
  ui::UIManager* ui = ui::UIManager::instance();
  long long before = bench::Allocations();
  for (auto _ : state) {
    ui->MakePopup(ui::PopupType::Mail);
    ui->ClosePopup(ui::PopupType::Mail);
    w.Flush();
  }
  Count(state, before, "allocs_per_cycle");
}

// Baseline: one plain object made and destroyed under the UI root.
void BM_Popup_Baseline_PlainObject(benchmark::State& state) {
  World& w = TheWorld();
  long long before = bench::Allocations();
  for (auto _ : state) {
    w.engine.Destroy(w.engine.CreateObject("Plain", w.root));
    w.Flush();
  }
  Count(state, before, "allocs_per_cycle");
}

BENCHMARK(BM_Scroll_Baseline_NoCrossing);
BENCHMARK(BM_Scroll_RowStep_10000Items);
BENCHMARK(BM_Popup_Baseline_PlainObject);
BENCHMARK(BM_Popup_OpenClose);

}  // namespace
