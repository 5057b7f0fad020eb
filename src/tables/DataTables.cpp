/*
 * Keeps one slot per group of data tables and fills it from CSV sheets, either when the group is
 * first asked for or in a full load spread over frames. A group's load reads its sheets through
 * LoadSheet, which finds the sheet, checks its columns and passes the rows to a sink. Failures are
 * not thrown to the caller but added to one counter, and RunGroupLoad and LoadAllDataTables
 * compare it before and after to learn how a load went. A thread can put its own store in place of
 * the shared one, and that store reads built-in sheets or a set handed over beforehand.
 */
#include "tables/DataTables.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <string>

#include "core/CSVReader.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/Resmanager.h"
#include "core/services/Services.h"
#include "core/services/TableStore.h"
#include "engine/AssetBundle.h"
#include "engine/Routine.h"
#include "tables/DataTablesSlots.h"
#include "tables/TileMapTable.h"
#include "widgets/Controls.h"

namespace datatables {

namespace {

// Lets code that knows only the service interface reset the tables. It goes through instance(), so
// on a thread with its own store in use that store is the one reset.
class TableStoreService final : public core::services::TableStore {
 public:
  void Reset() override { DataTables::instance().Reset(); }
};

}  // namespace

namespace {
// Null means the thread uses the shared store. It does not own the store; ThreadStore does.
thread_local DataTables* tThreadStore = nullptr;

// Read by the servers' threads, written once before they start.
std::mutex gThreadSheetsLock;
std::shared_ptr<const std::map<std::string, std::string, std::less<>>> gThreadSheets;

// Returns a copy of the pointer, so the lock is held just for the copy and the map stays alive for
// the reader even if another is set meanwhile.
std::shared_ptr<const std::map<std::string, std::string, std::less<>>> ThreadSheets() {
  std::lock_guard lock(gThreadSheetsLock);
  return gThreadSheets;
}
}  // namespace

// An empty map is kept as null, which sends thread stores to the built-in sheets. The new map is
// made before the lock is taken.
void DataTables::SetThreadStoreSheets(std::map<std::string, std::string, std::less<>> sheets) {
  auto kept = sheets.empty()
                  ? nullptr
                  : std::make_shared<const std::map<std::string, std::string, std::less<>>>(
                        std::move(sheets));
  std::lock_guard lock(gThreadSheetsLock);
  gThreadSheets = std::move(kept);
}

DataTables& DataTables::instance() {
  if (tThreadStore) return *tThreadStore;
  // Never destroyed: readers may still ask during static destruction.
  static DataTables* store = new DataTables();
  static TableStoreService service;
  // A static initialiser runs once, so the service is installed on the first call that reaches the
  // shared store, and by one thread even if several arrive together.
  static const bool installed = (core::services::Set<core::services::TableStore>(&service), true);
  (void)installed;
  return *store;
}

DataTables::DataTables() : slots_(std::make_unique<Slots>()) {}
DataTables::~DataTables() = default;

// The store belongs to this object, which must therefore outlive each Use of it.
DataTables::ThreadStore::ThreadStore() : store_(new DataTables()) { store_->builtInOnly_ = true; }
DataTables::ThreadStore::~ThreadStore() { delete store_; }

// Remembers the store in use before, so uses can nest: with B opened inside A, leaving B brings A
// back, and leaving A brings back the shared store. A Use has to end on the thread that began it,
// the inner before the outer.
DataTables::ThreadStore::Use::Use(ThreadStore& store) : previous_(tThreadStore) {
  tThreadStore = store.store_;
}
DataTables::ThreadStore::Use::~Use() { tThreadStore = previous_; }

std::shared_ptr<nDataTables::cTileMapTable> DataTables::TileMapTable() {
  auto& map = slots_->_TileMapTable;
  if (map) return map;
  map = std::make_shared<nDataTables::cTileMapTable>();
  if (!map->Load(builtInOnly_)) return nullptr;
  return map;
}

// Replaces the map without loading. Installing null empties the slot, so the next TileMapTable()
// loads again.
void DataTables::InstallTileMap(std::shared_ptr<nDataTables::cTileMapTable> map) {
  slots_->_TileMapTable = std::move(map);
}

// Gives each group its getter, Install and Peek. The getter loads when the slot is empty, so a
// slot filled in part by a failing load is returned as it is and not retried. Peek looks without
// loading.
#define DATATABLES_PROPERTY_DEF_(G)                                           \
  std::shared_ptr<nDataTables::c##G##Table> DataTables::G##Table() {          \
    if (!slots_->_##G##Table) RunGroupLoad(&DataTables::Load##G##Data);       \
    return slots_->_##G##Table;                                               \
  }                                                                           \
  void DataTables::Install(std::shared_ptr<nDataTables::c##G##Table> table) { \
    slots_->_##G##Table = std::move(table);                                   \
  }                                                                           \
  std::shared_ptr<const void> DataTables::Peek##G() const { return slots_->_##G##Table; }
DATATABLES_GROUPS(DATATABLES_PROPERTY_DEF_)
#undef DATATABLES_PROPERTY_DEF_

std::span<const DataTables::GroupInfo> DataTables::Catalogue() {
// For a G of Ranking this gives the name "Ranking" with pointers to LoadRankingData, PeekRanking
// and SheetsRanking.
#define DATATABLES_ENTRY_(G) \
  GroupInfo{#G, &DataTables::Load##G##Data, &DataTables::Peek##G, &DataTables::Sheets##G},
  // The order of this array is the index that IsGroupLoaded takes and that groupFailed_ is filled
  // by.
  static const GroupInfo kGroups[] = {DATATABLES_GROUPS(DATATABLES_ENTRY_)};
#undef DATATABLES_ENTRY_
  return kGroups;
}

// Asks through peek, so the question does not start a load. An index past the end gives false.
bool DataTables::IsGroupLoaded(std::size_t index) const {
  const auto groups = Catalogue();
  return index < groups.size() && (this->*groups[index].peek)() != nullptr;
}

// Empties the slots, so the next request loads anew; a caller still holding a table's pointer
// keeps the old table. The flags go too, or LoadAllDataTables would return at once.
void DataTables::Reset() {
#define DATATABLES_RESET_(G) slots_->_##G##Table.reset();
  DATATABLES_GROUPS(DATATABLES_RESET_)
#undef DATATABLES_RESET_
  slots_->_TileMapTable.reset();
  bLoadAllDataTables = false;
  fullLoadResult_ = FullLoadResult::NotStarted;
  failures_ = 0;
  groupFailed_.fill(false);
  core::GameData::_PathData = nullptr;
}

namespace {

// Cuts the first line off the text and drops its line end: "a,b\r\n1,2" gives "a,b" and leaves
// "1,2". A last line without a newline is returned whole and empties the text, which ends the
// callers' loops.
std::string_view NextLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// The sheet's name row against the record's fields: same names, same order, no column more or
// less. Records still without fields take any layout. Empty text when they agree.
std::string CheckColumns(std::string_view text, const base::RecordDesc& desc) {
  const auto fields = desc.Fields();
  if (fields.empty()) return {};
  std::string_view line;
  bool marker = false;
  // Lines before the one whose first cell is "@" are skipped; the names stand in the first line
  // after it that is not empty.
  while (!text.empty() && !marker) {
    line = NextLine(text);
    marker = line.substr(0, line.find(',')) == "@";
  }
  if (!marker) return {};  // the reader reports the missing marker
  do {
    line = NextLine(text);
  } while (line.empty() && !text.empty());
  // Split at each comma, without regard to quotes. Empty cells at the end are then dropped, so
  // "Id,Name,," counts as two columns.
  std::vector<std::string_view> names;
  while (true) {
    const std::size_t comma = line.find(',');
    names.push_back(line.substr(0, comma));
    if (comma == std::string_view::npos) break;
    line.remove_prefix(comma + 1);
  }
  while (!names.empty() && names.back().empty()) names.pop_back();
  // Runs to the longer of the two lists, with empty text for the missing side, so a column too
  // many or too few is found as well. With fields Id, Name, Power and a sheet of Id, Name, column
  // 3 is reported as "" where "Power" is wanted.
  for (std::size_t i = 0; i < std::max(names.size(), fields.size()); ++i) {
    const std::string_view want = i < fields.size() ? fields[i].name : "";
    const std::string_view have = i < names.size() ? names[i] : "";
    if (want != have) {
      return "column " + std::to_string(i + 1) + " is \"" + std::string(have) + "\" where " +
             desc.name + " has \"" + std::string(want) + "\"";
    }
  }
  return {};
}

}  // namespace

namespace {

// Sheets are keyed by file name alone: the path "a/Ranking" looks up "Ranking.csv". Null sends
// LoadSheet on to the built-in sheet.
std::shared_ptr<engine::Asset> ThreadStoreSheet(std::string_view path) {
  const auto sheets = ThreadSheets();
  if (!sheets) return nullptr;
  const std::size_t slash = path.rfind('/');
  const std::string name =
      std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
  const auto it = sheets->find(name + ".csv");
  if (it == sheets->end()) return nullptr;
  return std::make_shared<engine::Asset>(
      name, "csv", std::vector<uint8_t>(it->second.begin(), it->second.end()));
}

}  // namespace

// Each way to fail adds one to failures_ and returns false, which is how the group load learns of
// it. The columns are checked before the reader starts, so a sheet with the wrong layout sends no
// rows to the sink.
bool DataTables::LoadSheet(std::string_view path, bool bResFolder, const base::RecordDesc& desc,
                           RowSink sink) {
  const std::string fullPath = "DATA_TABLE/" + std::string(path);
  std::shared_ptr<engine::Asset> asset;
  try {
    if (builtInOnly_) asset = ThreadStoreSheet(path);
    if (!asset) {
      asset = bResFolder || builtInOnly_ ? core::Resmanager::LoadBuiltIn(fullPath, "csv")
                                         : core::Resmanager::Load(fullPath, "csv");
    }
  } catch (const std::exception& e) {
    LogSheetFailure(fullPath, e.what());
    ++failures_;
    return false;
  }
  if (!asset) {
    core::Debug::LogError("textAsset is null " + fullPath);
    LogSheetFailure(fullPath, "the sheet is missing");
    ++failures_;
    return false;
  }
  if (const std::string mismatch = CheckColumns(asset->Text(), desc); !mismatch.empty()) {
    LogSheetFailure(fullPath, mismatch);
    ++failures_;
    return false;
  }
  core::CSVReader reader(*asset);
  if (!ReadSheetInto(fullPath, reader, desc, sink)) {
    ++failures_;
    return false;
  }
  return true;
}

// Keeps exceptions of a group's load away from the getter's caller. The group is marked failed if
// the counter moved, whether through a sheet or an exception, and a later load without failures
// clears the mark.
void DataTables::RunGroupLoad(void (DataTables::*load)()) {
  const int before = failures_;
  try {
    (this->*load)();
  } catch (const std::exception& e) {
    // The group's slot already holds its new container with the lists loaded so far.
    core::Debug::Log(std::string_view(e.what()));
    ++failures_;
  }
  const auto groups = Catalogue();
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].load == load) groupFailed_[i] = failures_ != before;
  }
}

// Loads one group per frame and moves the bar from begin to end. With 4 groups, begin 0.5 and end
// 0.9, the second group gives t = 0.5 and the bar 0.7. Without a bar it logs an error and loads
// all the same.
engine::Routine DataTables::LoadAllDataTables(float begin, float end,
                                              widgets::UIProgressBar* progress) {
  // Set only by a full load without failures, so after a failed one the next call loads every
  // group again.
  if (bLoadAllDataTables) co_return;
  fullLoadResult_ = FullLoadResult::Running;
  // A load stopped half-way (its owner gone or disabled) must not read as still running.
  struct StopGuard {
    // A reference, so the guard sees the result as it stands when the coroutine ends or is
    // destroyed: a final result is left alone, and Running becomes Failed.
    FullLoadResult& result;
    ~StopGuard() {
      if (result == FullLoadResult::Running) result = FullLoadResult::Failed;
    }
  } stopGuard{fullLoadResult_};
  if (!progress) core::Debug::LogError("LoadAllDataTables: no progress bar given");
  const int failuresBefore = failures_;
  const auto groups = Catalogue();
  const float count = static_cast<float>(groups.size());
  for (std::size_t k = 0; k < groups.size(); ++k) {
    // The load operation itself, not the property: a group already present is replaced.
    RunGroupLoad(groups[k].load);
    const float t = std::clamp(static_cast<float>(k + 1) / count, 0.0f, 1.0f);
    if (progress) progress->SetValue(begin + (end - begin) * t);
    co_await engine::NextFrame{};
  }
  const int failed = failures_ - failuresBefore;
  if (failed == 0) {
    bLoadAllDataTables = true;
    fullLoadResult_ = FullLoadResult::Succeeded;
  } else {
    fullLoadResult_ = FullLoadResult::Failed;
    core::Debug::LogError("LoadAllDataTables: " + std::to_string(failed) +
                          " sheet or group failures; the tables are incomplete");
  }
}

}  // namespace datatables
