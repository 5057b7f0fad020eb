// Sheet reading: the parse of a 2,500-row, 30-column sheet into records against splitting the
// same bytes into cells only, and the load of every shipped sheet against reading their bytes.
// "per_row" and "per_sheet" are seconds per row or sheet.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ShippedFolder.h"
#include "base/Record.h"
#include "core/CSVReader.h"
#include "core/Resmanager.h"
#include "engine/AssetBundle.h"
#include "engine/Resources.h"
#include "tables/DataTables.h"
#include "tables/TableLoader.h"
#include "tables/enums/TownEnums.h"

namespace bench_tables {

using ::nDataTables::BuildingType;
// clang-format off
#define REC_cWide(F) \
  F(int32_t, I0, NONE) F(int32_t, I1, NONE) F(int32_t, I2, NONE) F(int32_t, I3, NONE) \
  F(int32_t, I4, NONE) F(int32_t, I5, NONE) F(int32_t, I6, NONE) F(int32_t, I7, NONE) \
  F(int32_t, I8, NONE) F(int32_t, I9, NONE) \
  F(int64_t, L0, NONE) F(int64_t, L1, NONE) F(int64_t, L2, NONE) F(int64_t, L3, NONE) \
  F(int64_t, L4, NONE) \
  F(float, F0, NONE) F(float, F1, NONE) F(float, F2, NONE) F(float, F3, NONE) F(float, F4, NONE) \
  F(std::string, S0, NONE) F(std::string, S1, NONE) F(std::string, S2, NONE) \
  F(std::string, S3, NONE) F(std::string, S4, NONE) \
  F(BuildingType, E0, NONE) F(BuildingType, E1, NONE) F(BuildingType, E2, NONE) \
  F(BuildingType, E3, NONE) F(BuildingType, E4, NONE)
// Thirty columns in a fixed order: ten int32, five int64, five float, five string and five enum.
// WideSheet writes its cells in the same order of kinds under the names C0 to C29, which are not
// the field names here, so a change to this list needs the same change there.
CLIENT_RECORD(cWide, REC_cWide)
// clang-format on
CLIENT_RECORD_DEFINE(cWide, REC_cWide)

}  // namespace bench_tables

namespace {

constexpr int kRows = 2500;

// Builds the sheet as a line of 30 "h" cells, a marker line, a name line, kRows data lines and a
// closing marker line, 2,504 lines in all. The marker is "@" followed by 29 commas, which makes 30
// cells like the other lines. The content depends only on the row and column numbers, so each
// benchmark here works on identical bytes.
std::string WideSheet() {
  const auto members = base::EnumMembers<nDataTables::BuildingType>();
  std::string s;
  for (int c = 0; c < 30; ++c) s += c ? ",h" : "h";
  s += "\n@" + std::string(29, ',') + "\n";
  for (int c = 0; c < 30; ++c) s += (c ? ",C" : "C") + std::to_string(c);
  s += "\n";
  for (int r = 0; r < kRows; ++r) {
    // The first four groups end each cell with a comma because more columns follow. Only the last
    // enum cell ends the line.
    for (int c = 0; c < 10; ++c) s += std::to_string(r * 31 + c) + ",";
    // The row is widened before the multiplication. Row 2,148 already gives 2,148,006,444, which
    // is past the int32 maximum, so these cells exercise real 64-bit values.
    for (int c = 0; c < 5; ++c) s += std::to_string(int64_t{r} * 1000003 + c) + ",";
    // Row 7 gives 7.0, 7.25, 7.50, 7.75 and 7.100, so the fractions differ in length and the last
    // one reads as 7.1, not 8.
    for (int c = 0; c < 5; ++c) s += std::to_string(r) + "." + std::to_string(c * 25) + ",";
    for (int c = 0; c < 5; ++c) s += "Name_" + std::to_string(r) + "_" + std::to_string(c) + ",";
    for (int c = 0; c < 5; ++c) {
      // Enum cells hold member names, not numbers, so the parse has to look each one up. Adding
      // the column to the row shifts the choice by one member from column to column, wrapping at
      // the end of the list.
      s += members[(r + c) % members.size()].name;
      s += c < 4 ? "," : "\n";
    }
  }
  s += "@" + std::string(29, ',') + "\n";
  return s;
}

// The invariant-rate flag multiplies kRows by the iteration count and divides by the time, and the
// invert flag turns rows per second into seconds per row. An iteration of 5 ms shows as 2
// microseconds.
void PerRow(benchmark::State& state) {
  state.counters["per_row"] = benchmark::Counter(
      kRows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_WideSheet_SplitCellsOnly(benchmark::State& state) {  // baseline
  const std::string sheet = WideSheet();
  for (auto _ : state) {
    // A reader is used up once ReadCSVLine has returned null, so each iteration needs a new one.
    // Its construction is therefore part of the timing.
    core::CSVReader reader(sheet);
    std::size_t cells = 0;
    while (const auto* row = reader.ReadCSVLine()) cells += row->size();
    benchmark::DoNotOptimize(cells);
  }
  PerRow(state);
}
BENCHMARK(BM_WideSheet_SplitCellsOnly);

void BM_WideSheet_ParseRecords(benchmark::State& state) {
  const std::string sheet = WideSheet();
  for (auto _ : state) {
    core::CSVReader reader(sheet);
    std::vector<bench_tables::cWide> rows;
    // The row count is checked as well as the result, so a dropped row or a layout line taken for
    // data cannot pass as a valid timing.
    if (!datatables::ReadSheet("DATA_TABLE/Bench/Wide", reader, rows) || rows.size() != kRows) {
      state.SkipWithError("the sheet did not load");
      // SkipWithError only marks the run as failed. A range-based benchmark loop has to be left
      // explicitly.
      break;
    }
    benchmark::DoNotOptimize(rows.data());
  }
  PerRow(state);
}
BENCHMARK(BM_WideSheet_ParseRecords);

// The floor: the same bytes cut at line ends and commas with string_view::find, nothing kept.
std::size_t PlainSplit(std::string_view text) {
  // Each comma ends a cell and the rest of the line is one more, so "a,b\nc" counts 2 + 1 = 3. An
  // empty line inside the text counts as one cell, while a newline at the very end adds none
  // because the loop stops on empty text.
  std::size_t cells = 0;
  while (!text.empty()) {
    const std::size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    for (std::size_t comma; (comma = line.find(',')) != std::string_view::npos;) {
      ++cells;
      line.remove_prefix(comma + 1);
    }
    ++cells;
    // Without a final newline eol is npos. The substr above has then taken the whole rest, and eol
    // + 1 would wrap to 0 and remove nothing, so the loop would never end.
    if (eol == std::string_view::npos) break;
    text.remove_prefix(eol + 1);
  }
  return cells;
}

// The reader's split and the whole parse against the plain split, side by side per iteration.
void BM_WideSheet_Ratios(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const std::string sheet = WideSheet();
  // The times are summed over the iterations and divided only at the end, which weighs long
  // iterations more than an average of per-iteration ratios would.
  Clock::duration plain{}, split{}, parse{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(PlainSplit(sheet));
    const auto t1 = Clock::now();
    {
      core::CSVReader reader(sheet);
      std::size_t cells = 0;
      while (const auto* row = reader.ReadCSVLine()) cells += row->size();
      benchmark::DoNotOptimize(cells);
    }
    const auto t2 = Clock::now();
    {
      core::CSVReader reader(sheet);
      std::vector<bench_tables::cWide> rows;
      datatables::ReadSheet("DATA_TABLE/Bench/Wide", reader, rows);
      benchmark::DoNotOptimize(rows.data());
    }
    // Taken after the inner scope has closed, so freeing the reader and the records counts towards
    // the parse, just as freeing the reader counts towards the split before it.
    const auto t3 = Clock::now();
    plain += t1 - t0;
    split += t2 - t1;
    parse += t3 - t2;
  }
  const auto ratio = [](Clock::duration a, Clock::duration b) {
    // The tick counts are integers. Without the casts a ratio of 2.5 would come out as 2.
    return static_cast<double>(a.count()) / static_cast<double>(b.count());
  };
  state.counters["split_over_plain"] = ratio(split, plain);
  state.counters["parse_over_plain"] = ratio(parse, plain);
  state.counters["parse_over_split"] = ratio(parse, split);
}
BENCHMARK(BM_WideSheet_Ratios);

// The folder object is created on the first call and lives until the program exits, but it is
// installed as the built-in resources on every call. Callers may rely on that side effect alone.
engine::Resources& Shipped() {
  static engine::Resources resources(bench::ShippedAssetFolder());
  core::Resmanager::SetBuiltInResources(&resources);
  return resources;
}

std::vector<std::string> ShippedSheetPaths() {
  std::vector<std::string> paths;
  const auto base = Shipped().Root() / "DATA_TABLE";
  for (const auto& e : std::filesystem::recursive_directory_iterator(base)) {
    if (e.is_regular_file()) {
      paths.push_back("DATA_TABLE/" +
                      std::filesystem::relative(e.path(), base).replace_extension().string());
    }
  }
  return paths;
}

// Data rows of the shipped sheets: the non-blank lines beyond the four of the layout.
std::size_t ShippedDataRows() {
  std::size_t rows = 0;
  for (const std::string& p : ShippedSheetPaths()) {
    const auto text = Shipped().LoadText(p, "csv");
    if (!text) continue;
    const std::size_t lines = core::CSVReader::ReadAllLine(*text).size();
    // The sizes are unsigned, so a file of three lines would wrap to a huge count without the
    // test. A file of 104 lines adds 100 rows.
    rows += lines > 4 ? lines - 4 : 0;
  }
  return rows;
}

void BM_ShippedSheets_ReadBytesOnly(benchmark::State& state) {  // baseline
  // Listing the paths also installs the shipped folder through Shipped(), which the Load calls in
  // the loop depend on.
  const std::vector<std::string> paths = ShippedSheetPaths();
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (const std::string& p : paths) {
      if (auto a = core::Resmanager::Load(p, "csv")) bytes += a->Bytes().size();
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["per_sheet"] = benchmark::Counter(
      static_cast<double>(paths.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ShippedSheets_ReadBytesOnly)->Unit(benchmark::kMillisecond);

void BM_ShippedSheets_FullLoad(benchmark::State& state) {
  // Called only to install the shipped folder before the tables load from it.
  Shipped();
  auto& dt = datatables::DataTables::instance();
  // Each entry carries a pointer to a member function of DataTables, which the loop calls on the
  // single instance.
  const auto groups = datatables::DataTables::Catalogue();
  for (auto _ : state) {
    // The 91 steps of the full load, without the frames between them.
    for (const auto& g : groups) (dt.*g.load)();
  }
  if (dt.FailureCount() != 0) state.SkipWithError("a shipped sheet failed");
  // The rows are counted after the timed loop, so reading all sheets again for this figure does
  // not affect the timing.
  state.counters["per_row"] = benchmark::Counter(
      static_cast<double>(ShippedDataRows()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["per_sheet"] = benchmark::Counter(
      764, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ShippedSheets_FullLoad)->Unit(benchmark::kMillisecond);

}  // namespace
