/*
 * Times two widget operations, a scroll step of a recycling list and a text change on a label with
 * markup. Each benchmark first runs the framework's own loop, then times 20,000 calls of the
 * operation and 20,000 of its baseline by hand, and reports the ratio. The scroll baseline is the
 * same list without recycling; the label's is stripping the markup from the same text.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Markup.h"

// Costs a list screen and a chat line pay per frame, each against a baseline timed in the
// same run: "x_baseline" is the benchmark's time per step over the baseline's.

namespace {

struct ListScene {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  widgets::UIScrollView* scroll = nullptr;

  explicit ListScene(bool wrap) {
    engine::Object* root = engine.CreateObject("UI Root");
    root->AddComponent<widgets::UIRoot>();
    engine::Object* sv = root->CreateChild("Scroll");
    auto* panel = sv->AddComponent<widgets::UIPanel>();
    panel->clipping = widgets::Clipping::SoftClip;
    panel->baseClipRegion = {0, -250, 400, 500};
    scroll = sv->AddComponent<widgets::UIScrollView>();
    scroll->movement = widgets::Movement::Vertical;
    engine::Object* list = sv->CreateChild("List");
    if (wrap) {
      // Indices 0 to 9999 make 10,000 items shown by 25 cells. The empty callback keeps the cost
      // of filling a cell out of the result.
      auto* w = list->AddComponent<widgets::UIWrapContent>();
      w->minIndex = 0;
      w->maxIndex = 9999;
      w->cullContent = false;
      w->onInitializeItem = [](engine::Object*, int, int) {};
    }
    for (int i = 0; i < 25; ++i) {
      engine::Object* c = list->CreateChild("cell");
      // The cells stack downward from 0 to -2400 and cover 2,500 units, five times the height of
      // the clip region.
      c->SetLocalPosition({0, -100.0f * static_cast<float>(i), 0});
      c->AddComponent<widgets::UIWidget>()->SetDimensions(400, 100);
    }
    clock.Advance(1.0 / 60);
    engine.Frame();
  }
};

// Scrolls down and back so the wrap list keeps recycling.
void Step(widgets::UIScrollView* s, int& i) {
  // Steps 0 to 1999 move by 50 and the next 2000 by -50, so the list travels 100,000 units, or
  // 1,000 cells, before it turns.
  s->MoveRelative({0, (i++ / 2000) % 2 == 0 ? 50.0f : -50.0f, 0});
}

template <class F>
double NanosPerCall(F f, int n) {
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < n; ++i) f();
  auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::nano>(t1 - t0).count() / n;
}

void BM_WrapContentScrollStep(benchmark::State& state) {
  ListScene wrap(true), plain(false);
  int i = 0, j = 0;
  for (auto _ : state) Step(wrap.scroll, i);
  // Goes on with the loop's `i`, so the direction still fits the list's position. 20,000 steps are
  // five full trips down and back.
  double ours = NanosPerCall([&] { Step(wrap.scroll, i); }, 20000);
  double base = NanosPerCall([&] { Step(plain.scroll, j); }, 20000);
  state.counters["x_baseline"] = ours / base;
}
BENCHMARK(BM_WrapContentScrollStep);

// Only the colour and bold tags act as markup; the url tag is escaped as part of the message a
// player typed.
const std::string kChat =
    "[ffcc00]Commander[-]: [b]" +
    widgets::EscapeMarkup(
        "meet at [url=x]the north gate[/url] before the raid starts, bring siege units") +
    "[/b]";

void BM_LabelChatLine(benchmark::State& state) {
  ListScene scene(false);
  auto* label = scene.engine.CreateObject("Label")->AddComponent<widgets::UILabel>();
  label->SetDimensions(300, 100);
  label->SetOverflow(widgets::Overflow::ResizeHeight);
  bool flip = false;
  auto set = [&] {
    // The trailing space on every other call makes each text differ from the last, so the label
    // cannot skip the work as unchanged.
    label->SetText(flip ? kChat : kChat + " ");
    flip = !flip;
  };
  for (auto _ : state) set();
  double ours = NanosPerCall(set, 20000);
  // The result is otherwise unused; DoNotOptimize keeps the compiler from dropping the call.
  double base = NanosPerCall([&] { benchmark::DoNotOptimize(widgets::StripMarkup(kChat)); }, 20000);
  state.counters["x_baseline"] = ours / base;
}
BENCHMARK(BM_LabelChatLine);

}  // namespace
