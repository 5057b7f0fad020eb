// NDT_DEFINE_GROUP(G): the definitions that a group's declaration (tables/SheetGroup.h) implies,
// written once in groups/<G>Table.cpp after including the group's header: the record
// descriptors, DataTables::Load<G>Data and DataTables::Sheets<G>.
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "tables/DataTables.h"
#include "tables/DataTablesSlots.h"
#include "tables/SheetGroup.h"

#define NDT_DEF_RECORD_SHEET_(list) CLIENT_RECORD_DEFINE(c##list, NDT_REC_c##list)
// The parts are dropped here: they all fill one list, so they share its single record type.
#define NDT_DEF_RECORD_GATHER_(list, parts) CLIENT_RECORD_DEFINE(c##list, NDT_REC_c##list)

// For list Quest_Normal of group Quest this reads "Quest/Quest_Normal". A failed sheet assigns an
// empty list and the load carries on with the next one.
#define NDT_DEF_LOAD_SHEET_(list) LoadList(table->list, kFolder, #list);
// The braces give each GATHER list a gathered_ of its own, so one group can have several. The
// expanded PART lines append to the list through that name.
#define NDT_DEF_LOAD_GATHER_(list, parts) \
  {                                       \
    auto& gathered_ = table->list;        \
    parts                                 \
  }
// The return leaves the whole Load function, not just the block. If the first part gives 10 rows
// and the second fails, the list keeps those 10 and the lists after it stay empty.
#define NDT_DEF_LOAD_PART_(sheet) \
  if (!GatherSheet(gathered_, kFolder, #sheet)) return;

#define NDT_DEF_NAMES_SHEET_(list) static constexpr const char* kSheetsOf_##list[] = {#list};
#define NDT_DEF_NAMES_GATHER_(list, parts) \
  static constexpr const char* kSheetsOf_##list[] = {parts};
// The comma separates array elements: PART(Quest_A) PART(Quest_B) becomes "Quest_A", "Quest_B",
// and C++ accepts the one left at the end.
#define NDT_DEF_NAMES_PART_(sheet) #sheet,

#define NDT_DEF_INFO_SHEET_(list)                                                                  \
  ::datatables::SheetListInfo{#list, &::nDataTables::c##list::kClientRecordDesc, kSheetsOf_##list, \
                              false},
#define NDT_DEF_INFO_GATHER_(list, parts)                                                          \
  ::datatables::SheetListInfo{#list, &::nDataTables::c##list::kClientRecordDesc, kSheetsOf_##list, \
                              true},

// Use it at global scope, since it opens both namespaces itself. Load puts the new container in
// its slot before reading, so a return or exception midway leaves the lists read so far in place.
// Sheets expands the group twice, first into the name arrays and then into kLists, whose entries
// point at them; all are static, so the returned span outlives the call.
#define NDT_DEFINE_GROUP(G)                                                        \
  namespace nDataTables {                                                          \
  NDT_GROUP_##G(NDT_DEF_RECORD_SHEET_, NDT_DEF_RECORD_GATHER_, NDT_IGNORE_)        \
  }                                                                                \
  namespace datatables {                                                           \
  void DataTables::Load##G##Data() {                                               \
    auto table = std::make_shared<nDataTables::c##G##Table>();                     \
    slots_->_##G##Table = table;                                                   \
    [[maybe_unused]] constexpr std::string_view kFolder = #G;                      \
    NDT_GROUP_##G(NDT_DEF_LOAD_SHEET_, NDT_DEF_LOAD_GATHER_, NDT_DEF_LOAD_PART_)   \
  }                                                                                \
  std::span<const SheetListInfo> DataTables::Sheets##G() {                         \
    NDT_GROUP_##G(NDT_DEF_NAMES_SHEET_, NDT_DEF_NAMES_GATHER_,                     \
                  NDT_DEF_NAMES_PART_) static constexpr SheetListInfo kLists[] = { \
        NDT_GROUP_##G(NDT_DEF_INFO_SHEET_, NDT_DEF_INFO_GATHER_, NDT_IGNORE_)};    \
    return kLists;                                                                 \
  }                                                                                \
  std::shared_ptr<nDataTables::c##G##Table> G##Table() {                           \
    return DataTables::instance().G##Table();                                      \
  }                                                                                \
  void Install(std::shared_ptr<nDataTables::c##G##Table> table) {                  \
    DataTables::instance().Install(std::move(table));                              \
  }                                                                                \
  }
