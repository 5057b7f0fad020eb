// The continent grid read (1000 x 1000 cells, generated here: the full map is not shipped)
// against a scan of the same bytes for separators, and the reward group, the widest of the
// world and item sheets (152 columns), at 1,000 rows per sheet against splitting its cells.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Record.h"
#include "core/CSVReader.h"
#include "tables/TableLoader.h"
#include "tables/TileMapTable.h"
#include "tables/groups/RewardTable.h"

namespace {

constexpr int kSide = 1000;
constexpr int kRows = 1000;

std::string ContinentText() {
  // The pattern goes through all byte values, so cells of one, two and three digits are mixed.
  // Cell (10, 20) holds (310 + 140) % 256 = 194. The text comes from the program's own writer,
  // which keeps it in the format that the reader is given.
  datatables::TileGrid grid(kSide, kSide);
  for (int x = 0; x < kSide; ++x) {
    for (int y = 0; y < kSide; ++y) grid.Set(x, y, static_cast<uint8_t>((x * 31 + y * 7) % 256));
  }
  return datatables::ContinentGridText(grid);
}

void BM_ContinentGrid_ScanSeparatorsOnly(benchmark::State& state) {  // baseline
  const std::string text = ContinentText();
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::count(text.begin(), text.end(), ','));
  }
}
BENCHMARK(BM_ContinentGrid_ScanSeparatorsOnly)->Unit(benchmark::kMillisecond);

void BM_ContinentGrid_Read(benchmark::State& state) {
  const std::string text = ContinentText();
  // Allocated once and overwritten in each iteration, so creating the grid is not timed. Its sides
  // have to agree with the kSide passed to the read.
  datatables::TileGrid grid(kSide, kSide);
  for (auto _ : state) {
    if (!datatables::ReadContinentGrid(text, kSide, grid)) {
      state.SkipWithError("the grid did not read");
      break;
    }
    benchmark::DoNotOptimize(grid.At(0, 0));
  }
}
BENCHMARK(BM_ContinentGrid_Read)->Unit(benchmark::kMillisecond);

// A sheet of `rows` rows for any record: the header from its fields, cells of their kinds.
std::string SheetOf(const base::RecordDesc& desc, int rows) {
  // Builds a types line, a marker line, a names line, the rows and a closing marker. A record with
  // fields A, B and C gets "t,t,t", "@,," and "A,B,C".
  std::string types, names, marker = "@";
  const auto fields = desc.Fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    types += i ? ",t" : "t";
    names += (i ? "," : "") + std::string(fields[i].name);
    if (i) marker += ',';
  }
  std::string s = types + "\n" + marker + "\n" + names + "\n";
  for (int r = 0; r < rows; ++r) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i) s += ',';
      const base::TypeDesc& t = *fields[i].type;
      if (t.kind == base::FieldKind::kEnum) {
        const auto members = t.enum_info().Members();
        // Takes names from the enum's own members, moving on by one per row and per column. The
        // enum needs at least one member, since the remainder is taken by their number.
        s += members[(r + i) % members.size()].name;
      } else if (t.kind == base::FieldKind::kString) {
        s += "Text" + std::to_string(r);
      } else if (t.kind == base::FieldKind::kFloat || t.kind == base::FieldKind::kDouble) {
        s += std::to_string(r % 100) + ".25";
      } else {
        // The remaining kinds get whole numbers that differ from column to column: row 999, column
        // 3 gives 6,996.
        s += std::to_string(r * 7 + static_cast<int>(i));
      }
    }
    s += "\n";
  }
  return s + marker + "\n";
}

// Holds the texts of the group's four sheets. They are generated when the object is created,
// before either benchmark starts its loop, and both benchmarks get equal bytes because the cells
// depend only on position.
struct RewardSheets {
  std::string fix = SheetOf(nDataTables::cFixReward::kClientRecordDesc, kRows);
  std::string randomFix = SheetOf(nDataTables::cRandomFixReward::kClientRecordDesc, kRows);
  std::string random = SheetOf(nDataTables::cRandomReward::kClientRecordDesc, kRows);
  std::string attendance =
      SheetOf(nDataTables::cSequentialAttendance_Reward::kClientRecordDesc, kRows);
};

void PerRow(benchmark::State& state) {
  // Four sheets of kRows rows are read per iteration. The figure is an average over records of
  // different widths.
  state.counters["per_row"] = benchmark::Counter(
      4 * kRows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RewardGroup_SplitCellsOnly(benchmark::State& state) {  // baseline
  const RewardSheets sheets;
  for (auto _ : state) {
    std::size_t cells = 0;
    // The list holds pointers because an initializer list of strings would copy all four texts
    // inside the timed loop.
    for (const std::string* s :
         {&sheets.fix, &sheets.randomFix, &sheets.random, &sheets.attendance}) {
      core::CSVReader reader(*s);
      while (const auto* row = reader.ReadCSVLine()) cells += row->size();
    }
    benchmark::DoNotOptimize(cells);
  }
  PerRow(state);
}
BENCHMARK(BM_RewardGroup_SplitCellsOnly)->Unit(benchmark::kMillisecond);

// Reads one sheet into the given vector and accepts it only with exactly kRows records. Clearing
// keeps the vector's capacity, so a caller that passes the same vector again can spare the parse a
// new allocation.
template <class T>
bool Parse(const std::string& text, std::vector<T>& rows) {
  core::CSVReader reader(text);
  rows.clear();
  return datatables::ReadSheet("DATA_TABLE/Bench/Reward", reader, rows) && rows.size() == kRows;
}

void BM_RewardGroup_ParseRecords(benchmark::State& state) {
  const RewardSheets sheets;
  // Lives outside the loop so that its four lists are handed to Parse again in each iteration.
  nDataTables::cRewardTable table;
  for (auto _ : state) {
    // The sheets are parsed in turn and the first failure stops the rest, so an iteration that
    // completes has read all four.
    if (!Parse(sheets.fix, table.FixReward) || !Parse(sheets.randomFix, table.RandomFixReward) ||
        !Parse(sheets.random, table.RandomReward) ||
        !Parse(sheets.attendance, table.SequentialAttendance_Reward)) {
      state.SkipWithError("a sheet did not load");
      break;
    }
    benchmark::DoNotOptimize(table.RandomReward.data());
  }
  PerRow(state);
}
BENCHMARK(BM_RewardGroup_ParseRecords)->Unit(benchmark::kMillisecond);

}  // namespace
