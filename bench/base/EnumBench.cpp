// Name-to-value and value-to-name in a 2,000-member enumeration, against a linear scan over the
// same member table in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string_view>
#include <vector>

#include "../../tests/base/Big2000Enum.h"
#include "base/Enum.h"

namespace testenums {
CLIENT_ENUM_DEFINE(Big2000, TEST_ENUM_Big2000)
}  // namespace testenums

namespace {

using testenums::Big2000;

// Every member once, in an order unrelated to declaration or sorting.
std::vector<base::EnumMember> Shuffled() {
  // Copies the table into its own vector, since the shuffle reorders in place and the linear scans
  // still need the members in table order.
  const auto members = base::EnumMembers<Big2000>();
  std::vector<base::EnumMember> out(members.begin(), members.end());
  // The fixed seed gives each benchmark here the same query order, so scan and lookup answer the
  // same questions.
  std::shuffle(out.begin(), out.end(), std::mt19937(7));
  return out;
}

// One pass over the queries hits each member once, so a search averages about half the table: some
// 1,000 comparisons for 2,000 members.
void BM_NameToValue_LinearScan(benchmark::State& state) {
  const auto members = base::EnumMembers<Big2000>();
  const std::vector<base::EnumMember> queries = Shuffled();
  std::size_t i = 0;
  for (auto _ : state) {
    // The modulo wraps round to the first query once all have been asked. Building the view
    // measures the name's length inside the timed loop, as the ParseEnum benchmark's argument also
    // requires.
    const std::string_view name = queries[i++ % queries.size()].name;
    int64_t value = -1;
    for (const base::EnumMember& m : members) {
      if (name == m.name) {
        value = m.value;
        break;
      }
    }
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_NameToValue_LinearScan);

void BM_NameToValue_ParseEnum(benchmark::State& state) {
  const std::vector<base::EnumMember> queries = Shuffled();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(base::ParseEnum<Big2000>(queries[i++ % queries.size()].name));
  }
}
BENCHMARK(BM_NameToValue_ParseEnum);

void BM_ValueToName_LinearScan(benchmark::State& state) {
  const auto members = base::EnumMembers<Big2000>();
  const std::vector<base::EnumMember> queries = Shuffled();
  std::size_t i = 0;
  for (auto _ : state) {
    // Where members share a value, the scan stops at the first of them in table order.
    const int64_t value = queries[i++ % queries.size()].value;
    const char* name = nullptr;
    for (const base::EnumMember& m : members) {
      if (m.value == value) {
        name = m.name;
        break;
      }
    }
    benchmark::DoNotOptimize(name);
  }
}
BENCHMARK(BM_ValueToName_LinearScan);

void BM_ValueToName_EnumNameView(benchmark::State& state) {
  const std::vector<base::EnumMember> queries = Shuffled();
  std::size_t i = 0;
  for (auto _ : state) {
    // The cast from the stored 64-bit value is part of the timed work.
    const auto value = static_cast<Big2000>(queries[i++ % queries.size()].value);
    benchmark::DoNotOptimize(base::EnumNameView(value));
  }
}
BENCHMARK(BM_ValueToName_EnumNameView);

}  // namespace
