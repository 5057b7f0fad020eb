// The process-wide store of the game's static data: one container per table group, loaded on
// first use, all at once during login (one group per frame), or in part from the built-in
// sheets at start-up.
//
//   auto config = datatables::GameConfigTable();   // never null (tables/groups/GameConfigTable.h)
//   for (const nDataTables::cSupportLanguage& row : config->SupportLanguage) ...
//   owner->StartRoutine(DataTables::instance().LoadAllDataTables(0.45f, 0.65f, bar));
//   if (DataTables::instance().LastFullLoadResult() == DataTables::FullLoadResult::Failed) ...
//
// A missing or broken sheet reads as an empty list (the failure is logged with the sheet's
// path); the full load then ends with a failure result and bLoadAllDataTables stays false.
// A container, once handed out, is never changed: a later load replaces it with a new one, and
// whoever holds the old one keeps reading the old rows. A reader includes only its group's
// header (tables/groups/<Group>Table.h), which declares datatables::<Group>Table() and
// datatables::Install for it: a new group then remakes none of them. This header is for the
// loads, the load state and tests' resets. Hazards: main thread only.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/TableGroups.h"
#include "tables/TableLoader.h"

namespace engine {
class Routine;
}

namespace widgets {
class UIProgressBar;
}

namespace nDataTables {
class cTileMapTable;
}

namespace datatables {

class DataTables {
 public:
  // The store; created on first use and never replaced.
  static DataTables& instance();

  DataTables(const DataTables&) = delete;
  DataTables& operator=(const DataTables&) = delete;

  // One property per group: the container, loaded first when absent. Never null: a load that
  // raised is logged and leaves the lists it had filled.
#define DATATABLES_PROPERTY_(G) std::shared_ptr<nDataTables::c##G##Table> G##Table();
  DATATABLES_GROUPS(DATATABLES_PROPERTY_)
#undef DATATABLES_PROPERTY_

  // The continent's tile grids, read on first use (not a group: the full load leaves it alone).
  // Null when that read failed (logged); the slot then keeps the partly read grids.
  std::shared_ptr<nDataTables::cTileMapTable> TileMapTable();
  // Tests put a grid of their own in place of the shipped one.
  void InstallTileMap(std::shared_ptr<nDataTables::cTileMapTable> map);

  // Set once a full load has loaded every group without a failure; never cleared.
  bool bLoadAllDataTables = false;

  enum class FullLoadResult { NotStarted, Running, Succeeded, Failed };
  FullLoadResult LastFullLoadResult() const { return fullLoadResult_; }

  // Loads every group, one per frame in catalogue order, moving `progress` from `begin` to
  // `end` (exactly `end` after the last group). Ends at once, bar untouched, when a full load
  // has already succeeded. A failed sheet or group does not stop it; the result tells.
  // Start it on the bar or on a component that outlives the bar: the routine keeps the pointer.
  engine::Routine LoadAllDataTables(float begin, float end, widgets::UIProgressBar* progress);

  // Start-up loads from the built-in sheets: each stores a new container of its group holding
  // only these lists, until the full load replaces it.
  void LoadSupportLanguageAtResFolder();  // GameConfig: SupportLanguage
  void LoadWebSiteLinkDataAtResFolder();  // Language: WebSiteLink_LanguageMapping
  void LoadGDPRDataAtResFolder();         // GDPR: GDPR_NationList
  void LoadErrorDataAtResFolder();        // ErrorData: ContinentError_Data, WorldError_Data
  void LoadLoginDataAtResFolder();        // TitleMapping: both sheets

  // The rows of "DATA_TABLE/<path>", from the resource resolver (downloaded bundle, else the
  // built-in copy) or, with bResFolder, from the built-in copy only. Empty when the sheet is
  // missing or broken; that counts as a failure.
  template <base::ClientRecord T>
  std::vector<T> TableLoader(std::string_view path, bool bResFolder = false) {
    std::vector<T> rows;
    if (!LoadSheet(path, bResFolder, T::kClientRecordDesc, MakeRowSink(rows))) rows.clear();
    return rows;
  }

  // The catalogue, in load order.
  struct GroupInfo {
    const char* name;
    void (DataTables::*load)();
    std::shared_ptr<const void> (DataTables::*peek)() const;
    std::span<const SheetListInfo> (*sheets)();  // the group's lists in load order
  };
  static std::span<const GroupInfo> Catalogue();
  // Whether group `index` of the catalogue holds a container, without loading it.
  bool IsGroupLoaded(std::size_t index) const;
  // Sheets that failed and group loads that raised, since the start or the last Reset.
  int FailureCount() const { return failures_; }
  // Whether the last load of group `index` had a failed sheet or raised; its container then
  // holds only what was read, and stays so until a later load of the group succeeds.
  bool GroupLoadFailed(std::size_t index) const {
    return index < groupFailed_.size() && groupFailed_[index];
  }

  // Tests: forget every group and the full load's state.
  void Reset();

  // A store of a thread's own, read from the built-in sheets only. While a `Use` of it lives on
  // a thread, `instance()` there gives this store: a local server's thread plays by the same
  // rows as the client without ever touching the client's store or its resolver.
  //
  //   DataTables::ThreadStore tables;               // on any thread; loads on first use
  //   { DataTables::ThreadStore::Use use(tables); battle.PlayBattle(); }
  class ThreadStore {
   public:
    ThreadStore();
    ~ThreadStore();
    ThreadStore(const ThreadStore&) = delete;
    ThreadStore& operator=(const ThreadStore&) = delete;
    class Use {
     public:
      explicit Use(ThreadStore& store);
      ~Use();
      Use(const Use&) = delete;
      Use& operator=(const Use&) = delete;

     private:
      DataTables* previous_;
    };

   private:
    DataTables* store_;  // owned; the store's destructor is its own to call
  };
  // Sheets that thread stores read in place of the built-in file of the same name
  // ("Build_Gate.csv" for "Building/Build_Gate"): the local servers play a world case's
  // published table rows, as the client that downloaded them does. Set before any thread store
  // loads; an empty map restores the built-in sheets.
  static void SetThreadStoreSheets(std::map<std::string, std::string, std::less<>> sheets);
  // Tests: hand the store a container of a group, as a load of it would.
#define DATATABLES_INSTALL_(G) void Install(std::shared_ptr<nDataTables::c##G##Table> table);
  DATATABLES_GROUPS(DATATABLES_INSTALL_)
#undef DATATABLES_INSTALL_

 private:
  DataTables();
  ~DataTables();

  bool LoadSheet(std::string_view path, bool bResFolder, const base::RecordDesc& desc,
                 RowSink sink);
  // Runs one group load, logging (once) and counting what it raises.
  void RunGroupLoad(void (DataTables::*load)());

  // A list read from one sheet of the group's folder: empty when the sheet failed.
  template <class T>
  void LoadList(std::vector<T>& list, std::string_view folder, std::string_view sheet) {
    list = TableLoader<T>(std::string(folder) + "/" + std::string(sheet));
  }
  // Appends one sheet to a gathering list; false when the sheet failed (nothing appended).
  template <class T>
  bool GatherSheet(std::vector<T>& list, std::string_view folder, std::string_view sheet) {
    std::vector<T> rows;
    const std::string path = std::string(folder) + "/" + std::string(sheet);
    if (!LoadSheet(path, false, T::kClientRecordDesc, MakeRowSink(rows))) return false;
    list.insert(list.end(), std::make_move_iterator(rows.begin()),
                std::make_move_iterator(rows.end()));
    return true;
  }

#define DATATABLES_GROUP_OPS_(G)                     \
  void Load##G##Data();                              \
  static std::span<const SheetListInfo> Sheets##G(); \
  std::shared_ptr<const void> Peek##G() const;
  DATATABLES_GROUPS(DATATABLES_GROUP_OPS_)
#undef DATATABLES_GROUP_OPS_

  // The containers sit behind a pointer (tables/DataTablesSlots.h): a reader's unit then
  // instantiates no shared_ptr per group, which made this header cost as much as Record.h.
  struct Slots;
  std::unique_ptr<Slots> slots_;
  FullLoadResult fullLoadResult_ = FullLoadResult::NotStarted;
  bool builtInOnly_ = false;  // a thread's own store: no resolver, no downloaded bundle
  int failures_ = 0;
  std::array<bool, kTableGroupCount> groupFailed_{};
};

}  // namespace datatables
