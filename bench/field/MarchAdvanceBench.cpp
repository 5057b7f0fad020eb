// The march model's cost: the per-frame advance of 200 marches in view and 2,000 outside it
// over mixed terrain (counted allocations must stay at 0 once they walk), against a plain
// multiply-add per march; and building 100 models over 1,000-cell diagonals, against the path
// split alone for the same lines.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "AllocationCounter.h"
#include "core/FieldMarches.h"
#include "field/MarchInfo.h"
#include "protocol/MarchRecords.h"
#include "rules/march/MarchPath.h"
#include "tables/DataTables.h"
#include "tables/TileMapTable.h"
#include "tables/groups/FieldTable.h"

namespace {

namespace pc = packet_client2continent;
constexpr int64_t kSec = 1000000000;
// Integer division gives 16,666,666 ns, so 60 frames end 40 ns short of a second.
constexpr int64_t kFrame = kSec / 60;
constexpr double kFrameBudgetNs = 16.7e6;

// Terrain of two speeds in patches, as the continent has it.
void InstallTerrain() {
  auto& tables = datatables::DataTables::instance();
  auto field = std::make_shared<nDataTables::cFieldTable>();
  // The first element spells out the pair type and the second brace list takes it over. The row
  // ids 2 and 3 are the two values the grid below is filled with, so both places must change
  // together.
  for (auto [idx, speed] : {std::pair{2, 1.0f}, {3, 0.5f}}) {
    nDataTables::cTile_Attribute row;
    row.Tile_IDX = idx;
    row.Tile_MarchSpeed = speed;
    field->Tile_Attribute.push_back(row);
  }
  datatables::Install(field);
  auto map = std::make_shared<nDataTables::cTileMapTable>(1000);
  auto* grid = &map->GetTileMapInfo(datatables::TileMapType::Attribute)->tileData;
  *grid = datatables::TileGrid(1000, 1000);
  // Patches are 7 cells wide and 5 high, and every third one along either axis is slow. Cell (0,
  // 0) gives 0 and gets 3; (7, 0) gives 1 and gets 2; (14, 5) gives 2 + 1 = 3 and gets 3 again.
  for (int x = 0; x < 1000; ++x)
    for (int y = 0; y < 1000; ++y) grid->Set(x, y, ((x / 7) + (y / 5)) % 3 == 0 ? 3 : 2);
  tables.InstallTileMap(map);
}

core::FieldSingleMarch_Cla Line(float x0, float y0, float x1, float y1, double seconds) {
  core::FieldSingleMarch_Cla m;
  m.MarchUUID = "m";
  m.CurrentState = 1;
  m.Purpose = 2;
  // Line, both ends and both Pos must be set: BM_MarchBuildBaseline dereferences them without a
  // check.
  m.Line = std::make_shared<pc::MarchLineInfo>();
  m.Line->PosFrom = std::make_shared<pc::MarchLinePos>();
  m.Line->PosFrom->Pos = std::vector<float>{x0, y0};
  m.Line->PosTo = std::make_shared<pc::MarchLinePos>();
  m.Line->PosTo->Pos = std::vector<float>{x1, y1};
  // Ticks are nanoseconds counted from 0, so the base duration equals the end tick: 600 s becomes
  // 600,000,000,000.
  m.Line->EndTick = static_cast<int64_t>(seconds * kSec);
  m.Line->BaseDuration = m.Line->EndTick;
  return m;
}

// 200 marches in view around (500, 500) and 2,000 elsewhere, a few cells a second each.
std::vector<field::MarchInfo> Marches() {
  // The fixed seed repeats the same marches in each run of one build.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> near(492, 508), far(20, 980), turn(-40, 40);
  std::vector<field::MarchInfo> out;
  for (int i = 0; i < 2200; ++i) {
    const bool inView = i < 200;
    const float x = inView ? near(rng) : far(rng), y = inView ? near(rng) : far(rng);
    // The clamp keeps targets on the 1,000-cell map: 980 + 40 would be 1,020 and becomes 998. Both
    // turn draws are arguments of one call, so the compiler picks which comes first.
    out.emplace_back(Line(x, y, std::clamp(x + turn(rng), 1.f, 998.f),
                          std::clamp(y + turn(rng), 1.f, 998.f), 600),
                     0);
  }
  return out;
}

void BM_MarchAdvance(benchmark::State& state) {
  InstallTerrain();
  auto marches = Marches();
  int64_t now = 0;
  // These frames run before the counter is read, so what the models allocate on their first steps
  // stays out of allocs/frame.
  for (int f = 0; f < 10; ++f) {  // settle: every model has its position
    now += kFrame;
    for (auto& m : marches) m.SetCurpos(now);
  }
  const long long before = bench::Allocations();
  long frames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // Time runs on from the settle frames and is not reset between iterations. The marches end at
    // 600 s, which is about 36,000 frames of this clock.
    now += kFrame;
    for (auto& m : marches) m.SetCurpos(now);
    benchmark::DoNotOptimize(marches.front().curPos.data());
    ++frames;
  }
  const double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  // This is an average, so a single allocation in 1,000 frames still shows, as 0.001.
  state.counters["allocs/frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
  // A frame of 167,000 ns reads as 1 %.
  state.counters["frame share %"] = 100.0 * ns / static_cast<double>(frames) / kFrameBudgetNs;
  // The tables are shared by the whole process, so each benchmark takes its terrain out again once
  // its timed loop is over.
  datatables::DataTables::instance().InstallTileMap(nullptr);
  datatables::DataTables::instance().Reset();
}
BENCHMARK(BM_MarchAdvance);

// Baseline: one multiply-add per coordinate of each march, the advance inside one cell.
void BM_MarchAdvanceBaseline(benchmark::State& state) {
  // The size must follow the number of marches in Marches(), or the two benchmarks no longer
  // compare.
  std::vector<double> x(2200, 1.0), y(2200, 1.0);
  for (auto _ : state) {
    for (std::size_t i = 0; i < x.size(); ++i) {
      x[i] += 0.7 * 0.016;
      y[i] += 0.7 * 0.016;
    }
    benchmark::DoNotOptimize(x.data());
    benchmark::DoNotOptimize(y.data());
  }
}
BENCHMARK(BM_MarchAdvanceBaseline);

std::vector<core::FieldSingleMarch_Cla> Diagonals() {
  std::vector<core::FieldSingleMarch_Cla> out;
  for (int i = 0; i < 100; ++i) {
    // The shift runs from 0 to 0.297, so the ends stay in the same corner cells while each line
    // crosses the cell borders at slightly different points. The unshifted line runs exactly
    // through the cell corners.
    const float shift = static_cast<float>(i) * 0.003f;
    out.push_back(Line(0.5f + shift, 0.5f, 999.5f - shift, 999.5f, 7200));
  }
  return out;
}

void BM_MarchBuild(benchmark::State& state) {
  InstallTerrain();
  const auto lines = Diagonals();
  for (auto _ : state)
    for (const auto& r : lines) {
      // The time is halfway through the 7,200 s march. The model is also destroyed inside the
      // loop, so one iteration is the building and freeing of 100 models.
      field::MarchInfo m(r, 3600 * kSec);
      benchmark::DoNotOptimize(m.curPos.data());
    }
  datatables::DataTables::instance().InstallTileMap(nullptr);
  datatables::DataTables::instance().Reset();
}
BENCHMARK(BM_MarchBuild)->Unit(benchmark::kMillisecond);

// Baseline: the path split alone for the same lines.
void BM_MarchBuildBaseline(benchmark::State& state) {
  InstallTerrain();
  const auto lines = Diagonals();
  for (auto _ : state)
    for (const auto& r : lines) {
      // Begin 0, the end tick and the time of 3,600 s match what BM_MarchBuild uses, so the
      // difference between the two is what the model adds to the split.
      auto walk = rules::GameUtils::GetMarchSpeedByTile(*r.Line->PosFrom->Pos, *r.Line->PosTo->Pos,
                                                        r.Line->BaseDuration, 0, r.Line->EndTick,
                                                        false, 3600 * kSec);
      benchmark::DoNotOptimize(walk);
    }
  datatables::DataTables::instance().InstallTileMap(nullptr);
  datatables::DataTables::instance().Reset();
}
BENCHMARK(BM_MarchBuildBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
