// Shaping a chat history as the chat store does: date dividers added to a page, then the page
// merged into the room. Lines of one hour apart, so a day brings 24; measured at 100, 1,000 and
// 3,000 lines (the most a room keeps), against the baseline of 100: the cost per line must stay
// nearly flat as the history grows. Also a page of 20 merged into rooms of 3,000 and 10,000
// lines (the merge, not a sort of the whole room), and a page of 20 payloads turned into lines.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/ChattingInfo.h"
#include "core/GameData.h"
#include "protocol/SocialRecords.h"
#include "routine/social/HubChat.h"
#include "rules/social/ChatRules.h"

namespace {

namespace pc = packet_client2continent;
using nDataTables::ChattingType;
using routine::HubChat;

std::vector<pc::ChattingMessage> History(int count, int64_t firstId = 1000) {
  constexpr int64_t kHour = 3'600'000'000'000;
  std::vector<pc::ChattingMessage> lines(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    auto& m = lines[static_cast<std::size_t>(i)];
    m.ID = firstId + i;
    m.ChatMessageType = 1;
    m.SendTime = 1'700'000'000'000'000'000 + i * kHour;
    m.Nickname = "Brenna";
    m.Msg = "line " + std::to_string(i) + " at 508:496";
  }
  return lines;
}

void Shape(benchmark::State& state) {
  const std::vector<pc::ChattingMessage> page = History(static_cast<int>(state.range(0)));
  const auto shown = rules::GameUtils::ConvertChattingMessageToClaMessage(
      HubChat::AddChattingMessageForLoadingTime(page));
  for (auto _ : state) {
    HubChat::ClearChattingInfo(ChattingType::CTT_Continent);
    HubChat::AddChattingMessage(shown, ChattingType::CTT_Continent);
    // The same page again adds nothing: every line has its twin.
    HubChat::AddChattingMessage(shown, ChattingType::CTT_Continent);
    benchmark::DoNotOptimize(
        core::GameData::ChattingInfo->Chats[ChattingType::CTT_Continent].data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * state.range(0)));
}

// 20 new lines into a room of range(0) lines; the room keeps at most 3,000 (the oldest go).
void MergePage(benchmark::State& state) {
  const auto room = rules::GameUtils::ConvertChattingMessageToClaMessage(
      History(static_cast<int>(state.range(0))));
  const auto page =
      rules::GameUtils::ConvertChattingMessageToClaMessage(History(20, 1000 + state.range(0)));
  auto& info = *core::GameData::ChattingInfo;
  for (auto _ : state) {
    state.PauseTiming();
    info.Chats[ChattingType::CTT_Alliance] = room;
    state.ResumeTiming();
    info.AddChattingMessage(page, ChattingType::CTT_Alliance);
    benchmark::DoNotOptimize(info.Chats[ChattingType::CTT_Alliance].data());
  }
}

void ConvertPage(benchmark::State& state) {
  const auto page = History(20);
  for (auto _ : state) {
    auto lines = rules::GameUtils::ConvertChattingMessageToClaMessage(page);
    benchmark::DoNotOptimize(lines.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * 20));
}

// Baseline: 100 lines.
void BM_ChatPage_Baseline_100Lines(benchmark::State& state) { Shape(state); }
void BM_ChatPage_Lines(benchmark::State& state) { Shape(state); }
void BM_ChatPage_Merge20Into(benchmark::State& state) { MergePage(state); }
void BM_ChatPage_Convert20(benchmark::State& state) { ConvertPage(state); }

BENCHMARK(BM_ChatPage_Baseline_100Lines)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChatPage_Lines)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChatPage_Merge20Into)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChatPage_Convert20)->Unit(benchmark::kMicrosecond);

}  // namespace
