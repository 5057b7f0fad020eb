// Table groups: the load of each group from the shipped sheets and from the same sheets at
// 1,000 generated rows each ("per_sheet" is seconds per sheet), and the indexed look-ups that
// run per frame or per list row against a scan of the same list in the same run.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ShippedFolder.h"
#include "base/Record.h"
#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "tables/DataTables.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/TechnologyTable.h"
#include "tables/groups/UnitTable.h"

namespace {

namespace fs = std::filesystem;
using namespace nDataTables;

// Also the range of keys the look-up loops cycle through. Technologies() reaches the same total
// with its own 100 x 10, so the two have to change together.
constexpr int kGeneratedRows = 1000;

fs::path ShippedRoot() { return bench::ShippedAssetFolder(); }

// A cell that every column of that type reads.
std::string Cell(const base::TypeDesc& type, int row) {
  // Whole numbers stay within 0 to 99 so that narrow integer columns can hold them. Row 250 gives
  // "50" for an integer, "250.5" for a float and "Text_250" for a string or an optional, while
  // bool and enum cells are the same in every row.
  switch (type.kind) {
    case base::FieldKind::kBool:
      return "false";
    case base::FieldKind::kFloat:
    case base::FieldKind::kDouble:
      return std::to_string(row) + ".5";
    case base::FieldKind::kString:
    case base::FieldKind::kOptional:
      return "Text_" + std::to_string(row);
    case base::FieldKind::kEnum:
      return "0";
    default:
      return std::to_string(row % 100);
  }
}

// Every sheet of the catalogue rewritten with its record's layout and kGeneratedRows rows.
fs::path GeneratedRoot() {
  // The sheets are written once, on the first call, and shared by all groups. LoadGroup receives
  // the finished path as an argument, so the writing falls outside its timed loop.
  static const fs::path root = [] {
    // The process id in the name keeps two runs at the same time from overwriting or deleting each
    // other's sheets.
    const fs::path dir = fs::temp_directory_path() /
                         ("client_tables_bench_" + std::to_string(::getpid())) / "3_AssetBundle";
    // atexit takes a plain function pointer, so the lambda can capture nothing and has to build
    // the path again, exactly as above. It removes the parent of the returned folder, and the
    // error_code overload keeps a failed removal from throwing during exit.
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(
          fs::temp_directory_path() / ("client_tables_bench_" + std::to_string(::getpid())),
          ignored);
    });
    for (const auto& group : datatables::DataTables::Catalogue()) {
      fs::create_directories(dir / "DATA_TABLE" / group.name);
      for (const auto& list : group.sheets()) {
        const auto fields = list.desc->Fields();
        std::string types, names, marker = "@";
        for (std::size_t i = 0; i < fields.size(); ++i) {
          // Three fields A, B and C give "t,t,t" for the types, "A,B,C" for the names and "@,,"
          // for the marker, so all the layout lines have as many cells as the data rows.
          types += i ? ",t" : "t";
          names += (i ? "," : "") + std::string(fields[i].name);
          if (i) marker += ",";
        }
        // A record without fields still gets a header of one column, but the row loop below then
        // writes no data.
        if (fields.empty()) types = names = "Value";
        std::string text = types + "\n" + marker + "\n" + names + "\n";
        for (int r = 0; r < kGeneratedRows && !fields.empty(); ++r) {
          for (std::size_t i = 0; i < fields.size(); ++i) {
            text += (i ? "," : "") + Cell(*fields[i].type, r);
          }
          text += "\n";
        }
        text += marker + "\n";
        // One list can be filled from several sheets. Each gets the same text, so a list with
        // three sheets has 3,000 rows to read.
        for (const char* sheet : list.sheets) {
          // The stream is a temporary that closes at the end of the statement, so each file is
          // complete before the next one is opened. The group's folder has to exist by now, since
          // ofstream does not create it.
          std::ofstream(dir / "DATA_TABLE" / group.name / (std::string(sheet) + ".csv")) << text;
        }
      }
    }
    return dir;
  }();
  return root;
}

// Installs a folder for the whole process, loads one catalogue group from it again and again, and
// takes the folder out again. The index must be a valid position in the catalogue.
void LoadGroup(benchmark::State& state, const fs::path& root, std::size_t index) {
  engine::Resources resources(root);
  core::Resmanager::SetBuiltInResources(&resources);
  auto& dt = datatables::DataTables::instance();
  const auto& group = datatables::DataTables::Catalogue()[index];
  std::size_t sheets = 0;
  // Counts sheets, not lists, because a list may have more than one and "per_sheet" divides by
  // files read.
  for (const auto& list : group.sheets()) sheets += list.sheets.size();
  // The failure count belongs to the shared instance and may already hold failures from other
  // loads, so only a change during this run marks it as failed.
  const int failuresBefore = dt.FailureCount();
  for (auto _ : state) (dt.*group.load)();
  if (dt.FailureCount() != failuresBefore) state.SkipWithError("a sheet failed");
  state.counters["per_sheet"] = benchmark::Counter(
      static_cast<double>(sheets),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // The resources object is local and is destroyed on return, so the global pointer to it has to
  // be cleared first.
  core::Resmanager::SetBuiltInResources(nullptr);
}

// The initializer runs before main, which puts the benchmarks in place before the library looks
// for them. The catalogue therefore has to be usable during static initialization. Nothing reads
// the value itself.
const bool kRegistered = [] {
  const auto groups = datatables::DataTables::Catalogue();
  for (std::size_t i = 0; i < groups.size(); ++i) {
    // The index is captured by value because the benchmark runs long after this loop has ended.
    // The folder is also resolved only then, so registering opens no sheets.
    benchmark::RegisterBenchmark((std::string("BM_GroupLoad_Shipped/") + groups[i].name).c_str(),
                                 [i](benchmark::State& s) { LoadGroup(s, ShippedRoot(), i); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("BM_GroupLoad_1000Rows/") + groups[i].name).c_str(),
                                 [i](benchmark::State& s) { LoadGroup(s, GeneratedRoot(), i); })
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

// Containers of 1,000 rows with distinct keys; the look-ups ask for keys spread over them.
const cBuildingTable& Buildings() {
  static const cBuildingTable table = [] {
    cBuildingTable t;
    // Levels run from 1 to 1,000 without gaps, matching the keys that the look-up loops produce.
    for (int lv = 1; lv <= kGeneratedRows; ++lv) {
      cBuildingAbility_Effect_Castle row;
      row.Level = lv;
      row.Effect1Value = static_cast<float>(lv);
      t.BuildingAbility_Effect_Castle.push_back(row);
    }
    return t;
  }();
  return table;
}

const cTechnologyTable& Technologies() {
  static const cTechnologyTable table = [] {
    cTechnologyTable t;
    // A hundred types with ten levels each make the 1,000 rows. The attribute row gives the type's
    // category, and the level rows go into the list for that category. The types are numbers cast
    // to the enum, so the keys are distinct whether or not the enum names them.
    for (int k = 1; k <= 100; ++k) {
      cTechnology_Attribute a;
      a.TechnologyType = static_cast<TechnologyType>(k);
      a.TechnologyCategoryType = TechnologyCategoryType::TCT_Combat;
      t.Technology_Attribute.push_back(a);
      for (int lv = 1; lv <= 10; ++lv) {
        cTechnology_Combat row;
        row.TechnologyType = a.TechnologyType;
        row.TechnologyLevel = lv;
        row.Power = lv;
        t.Technology_Combat.push_back(row);
      }
    }
    return t;
  }();
  return table;
}

const cUnitTable& Units() {
  static const cUnitTable table = [] {
    cUnitTable t;
    for (int k = 1; k <= kGeneratedRows; ++k) {
      cUnitDisplay row;
      // The keys are cast from 1 to 1,000, so a scan for key k passes k - 1 rows before its match.
      row.UnitTypeName = static_cast<UnitType>(k);
      t.UnitDisplay.push_back(row);
    }
    return t;
  }();
  return table;
}

void PerLookup(benchmark::State& state) {
  // Has to be called after the loop, when iterations() holds the number of look-ups made. One
  // million in 0.05 s show as 50 ns each.
  state.counters["per_lookup"] =
      benchmark::Counter(static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BuildingEffect_Indexed(benchmark::State& state) {
  const cBuildingTable& t = Buildings();
  int lv = 0;
  for (auto _ : state) {
    // Steps through 1 to 1,000 and starts over: 0 gives 1, 999 gives 1,000 and 1,000 gives 1
    // again.
    lv = lv % kGeneratedRows + 1;
    benchmark::DoNotOptimize(t.GetBuildingEffect(BuildingType::BT_Castle, lv));
  }
  PerLookup(state);
}
BENCHMARK(BM_BuildingEffect_Indexed);

void BM_BuildingEffect_Scan(benchmark::State& state) {  // baseline
  const cBuildingTable& t = Buildings();
  int lv = 0;
  for (auto _ : state) {
    lv = lv % kGeneratedRows + 1;
    // The allocation is part of each scan. Over a full cycle of levels the loop below visits 500.5
    // rows on average.
    auto result = std::make_shared<cBuildingTable::cBuildingAbility_Effect>();
    for (const auto& row : t.BuildingAbility_Effect_Castle) {
      if (row.Level == lv) {
        result->Level = row.Level;
        result->Effect1Value = row.Effect1Value;
        break;
      }
    }
    benchmark::DoNotOptimize(result);
  }
  PerLookup(state);
}
BENCHMARK(BM_BuildingEffect_Scan);

void BM_TechnologyData_Indexed(benchmark::State& state) {
  const cTechnologyTable& t = Technologies();
  int k = 0;
  for (auto _ : state) {
    k = k % kGeneratedRows + 1;
    // Spreads k over type and level: 1 gives type 1 level 1, 10 gives type 1 level 10, 11 gives
    // type 2 level 1, and 1,000 gives type 100 level 10.
    benchmark::DoNotOptimize(
        t.GetTechnologyData(static_cast<TechnologyType>((k - 1) / 10 + 1), (k - 1) % 10 + 1));
  }
  PerLookup(state);
}
BENCHMARK(BM_TechnologyData_Indexed);

void BM_TechnologyData_Scan(benchmark::State& state) {  // baseline
  const cTechnologyTable& t = Technologies();
  int k = 0;
  for (auto _ : state) {
    k = k % kGeneratedRows + 1;
    // Must split k just as the indexed benchmark does, or the two would time different keys.
    const auto type = static_cast<TechnologyType>((k - 1) / 10 + 1);
    const int lv = (k - 1) % 10 + 1;
    cTechnologyTable::cTechnology_Data data;
    for (const auto& a : t.Technology_Attribute) {
      if (a.TechnologyType != type) continue;
      for (const auto& row : t.Technology_Combat) {
        if (row.TechnologyType == type && row.TechnologyLevel == lv) {
          // Assigns through the base part only, so the members that the derived record adds keep
          // their initial values.
          static_cast<cTechnology_Combat&>(data) = row;
          break;
        }
      }
      // Types are distinct in the attribute list, so the search ends at the first match whether or
      // not a level row was found.
      break;
    }
    benchmark::DoNotOptimize(data);
  }
  PerLookup(state);
}
BENCHMARK(BM_TechnologyData_Scan);

void BM_UnitDisplay_Indexed(benchmark::State& state) {
  const cUnitTable& t = Units();
  int k = 0;
  for (auto _ : state) {
    k = k % kGeneratedRows + 1;
    benchmark::DoNotOptimize(t.FindUnitDisplay(static_cast<UnitType>(k)));
  }
  PerLookup(state);
}
BENCHMARK(BM_UnitDisplay_Indexed);

void BM_UnitDisplay_Scan(benchmark::State& state) {  // baseline
  const cUnitTable& t = Units();
  int k = 0;
  for (auto _ : state) {
    k = k % kGeneratedRows + 1;
    // Stays null when no row matches. Otherwise it points into the static table, so no row is
    // copied.
    const cUnitDisplay* found = nullptr;
    for (const auto& row : t.UnitDisplay) {
      if (row.UnitTypeName == static_cast<UnitType>(k)) {
        found = &row;
        break;
      }
    }
    benchmark::DoNotOptimize(found);
  }
  PerLookup(state);
}
BENCHMARK(BM_UnitDisplay_Scan);

}  // namespace
