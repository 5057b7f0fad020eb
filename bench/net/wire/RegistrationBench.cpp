// Start-up preparation of every record the dispatch table names: the budget is 50 ms. The first
// real PrepareAll() is timed once per process (it caches, so later calls do nothing); the same walk is then
// repeated from a fresh visited set, against a baseline that only counts the table's descriptors.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "net/wire/QuillSerializer.h"
#include "protocol/AOTUtil.h"
#include "protocol/Dispatch.h"

namespace bench_net {

namespace {

constexpr double kBudgetMs = 50.0;

template <class Fn>
void ForEachTableRecord(Fn&& fn) {
  for (const protocol::CommandRow& row : protocol::CommandRows()) {
    fn(row.request);
    fn(row.reply);
  }
  for (const protocol::NotiRow& row : protocol::NotiRows()) fn(row.record);
}

// The first real call, timed once per process, before anything else calls PrepareAll(): it
// caches, so a repetition or a second run of the benchmark would time nothing.
double FirstCallMs() {
  static const double ms = [] {
    const auto start = std::chrono::steady_clock::now();
    protocol::AOTUtil::PrepareAll();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  }();
  return ms;
}

void BM_PrepareAllFirstCall(benchmark::State& state) {
  const double ms = FirstCallMs();
  for (auto _ : state) state.SetIterationTime(ms / 1000);
  if (!protocol::AOTUtil::LastError().empty())
    state.SkipWithError(protocol::AOTUtil::LastError().c_str());
  state.counters["records"] = static_cast<double>(protocol::AOTUtil::PreparedCount());
  state.counters["ms"] = ms;
  state.counters["of_budget"] = ms / kBudgetMs;
}
BENCHMARK(BM_PrepareAllFirstCall)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ValidateEveryRecord(benchmark::State& state) {
  std::size_t records = 0;
  for (auto _ : state) {
    std::vector<const base::RecordDesc*> visited;
    visited.reserve(1600);
    std::size_t failed = 0;
    ForEachTableRecord([&](const base::RecordDesc* desc) {
      if (desc && !net::QuillSerializer::ValidateRecord(*desc, visited).empty()) ++failed;
    });
    benchmark::DoNotOptimize(failed);
    records = visited.size();
  }
  state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_ValidateEveryRecord)->Unit(benchmark::kMicrosecond);

// Baseline: the same table walk, only counting descriptors.
void BM_CountTableDescriptors(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t n = 0;
    ForEachTableRecord([&](const base::RecordDesc* desc) {
      benchmark::DoNotOptimize(desc);
      n += desc ? 1 : 0;
    });
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_CountTableDescriptors)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace bench_net
