#include "base/Format.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

// base::Format against std::snprintf producing comparable text, in the same run. Each Format
// benchmark also reports "x_snprintf": its time per call over the baseline's, both timed here.

namespace {

const char* const kName = "Commander";
const int kLevel = 7;
const double kProgress = 42.125;
const int kGold = 1234567;

// snprintf has no grouping; "%d" of the same value is the floor to compare against.
std::string SnprintfInteger() {
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, "%d", kGold);
  return std::string(buf, static_cast<size_t>(n));
}

std::string SnprintfTwoItems() {
  char buf[128];
  int n =
      std::snprintf(buf, sizeof buf, "%s reached level %02d (%.2f%%)", kName, kLevel, kProgress);
  return std::string(buf, static_cast<size_t>(n));
}

// A 16th significant digit of 5 makes the formatter check the exact value for a binary tie.
const double kNearTie = 0.12345678901234551;

std::string SnprintfNearTie() {
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, "%.15g", kNearTie);
  return std::string(buf, static_cast<size_t>(n));
}

std::string FormatNearTie() { return base::Format("{0}", kNearTie); }

std::string FormatN0() { return base::Format("{0:N0}", kGold); }

std::string FormatTwoItems() {
  return base::Format("{0} reached level {1:d2} ({2:F2}%)", kName, kLevel, kProgress);
}

template <class F>
double NanosPerCall(F f) {
  constexpr int kCalls = 200000;
  auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < kCalls; ++k) {
    std::string s = f();
    benchmark::DoNotOptimize(s);
  }
  std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / kCalls;
}

template <std::string (*F)()>
void Run(benchmark::State& state) {
  for (auto _ : state) {
    std::string s = F();
    benchmark::DoNotOptimize(s);
    benchmark::ClobberMemory();
  }
}

template <std::string (*F)(), std::string (*Baseline)()>
void RunAgainst(benchmark::State& state) {
  Run<F>(state);
  state.counters["x_snprintf"] = NanosPerCall(F) / NanosPerCall(Baseline);
}

}  // namespace

BENCHMARK(Run<SnprintfInteger>)->Name("BM_SnprintfInteger");
BENCHMARK(RunAgainst<FormatN0, SnprintfInteger>)->Name("BM_FormatN0");
BENCHMARK(Run<SnprintfTwoItems>)->Name("BM_SnprintfTwoItems");
BENCHMARK(RunAgainst<FormatTwoItems, SnprintfTwoItems>)->Name("BM_FormatTwoItems");
BENCHMARK(Run<SnprintfNearTie>)->Name("BM_SnprintfNearTie");
BENCHMARK(RunAgainst<FormatNearTie, SnprintfNearTie>)->Name("BM_FormatNearTie");
