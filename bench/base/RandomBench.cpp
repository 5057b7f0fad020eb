#include "base/Random.h"

#include <benchmark/benchmark.h>

#include <random>

// Baseline: the standard library's Mersenne twister drawing the same kind of value.
static void BM_StdMt19937Range(benchmark::State& state) {
  std::mt19937 mt(1);
  std::uniform_int_distribution<int> dist(0, 99);
  for (auto _ : state) benchmark::DoNotOptimize(dist(mt));
}
BENCHMARK(BM_StdMt19937Range);

static void BM_RandomRange(benchmark::State& state) {
  base::Random rng(1);
  for (auto _ : state) benchmark::DoNotOptimize(rng.Range(0, 100));
}
BENCHMARK(BM_RandomRange);
