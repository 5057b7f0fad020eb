// Shaping a chat history as the login chain does: date dividers added to a page, then the page
// merged into the room. Lines of one hour apart, so a day brings 24; measured at 100, 1,000 and
// 3,000 lines (the most a room keeps), against the baseline of 100: the cost per line must stay
// nearly flat as the history grows.
#include <benchmark/benchmark.h>

#include <vector>

#include "login/SocialData.h"

namespace {

namespace pc = packet_client2continent;

std::vector<pc::ChattingMessage> History(int count) {
  constexpr int64_t kHour = 3'600'000'000'000;
  std::vector<pc::ChattingMessage> lines(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    auto& m = lines[static_cast<std::size_t>(i)];
    m.ID = 1000 + i;
    m.SendTime = 1'700'000'000'000'000'000 + i * kHour;
    m.Msg = "line " + std::to_string(i);
  }
  return lines;
}

void Shape(benchmark::State& state) {
  const std::vector<pc::ChattingMessage> page = History(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::vector<pc::ChattingMessage> room;
    login::AddChattingMessage(room, login::AddChattingMessageForLoadingTime(page));
    // The same page again adds nothing: every line has its twin.
    login::AddChattingMessage(room, page);
    benchmark::DoNotOptimize(room.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * state.range(0)));
}

// Baseline: 100 lines.
void BM_ChatPage_Baseline_100Lines(benchmark::State& state) { Shape(state); }
void BM_ChatPage_Lines(benchmark::State& state) { Shape(state); }

BENCHMARK(BM_ChatPage_Baseline_100Lines)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChatPage_Lines)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
