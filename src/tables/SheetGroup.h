// The one declaration of a table group's lists, from which its records, its container's list
// fields, its load operation and its sheet catalogue all come.
//
//   // groups/QuestTable.h: the field lists, then the group's lists in load order (one
//   // macro whose lines end in backslashes)
//   #define NDT_REC_cQuest_Normal(F) F(int32_t, QuestIDX, NONE) F(std::string, Icon, NONE)
//   #define NDT_GROUP_Quest(SHEET, GATHER, PART)
//     SHEET(Quest_Normal)                             "Quest/Quest_Normal" into Quest_Normal
//     GATHER(Quest_All, PART(Quest_A) PART(Quest_B))  both sheets appended to Quest_All
//   NDT_GROUP_RECORDS(NDT_GROUP_Quest)
//   class cQuestTable {
//    public:
//     NDT_GROUP_LISTS(NDT_GROUP_Quest)
//     // look-ups of the group, if any
//   };
//
//   // groups/QuestTable.cpp
//   NDT_DEFINE_GROUP(Quest)
//
// A list L holds records cL with the fields NDT_REC_cL, in column order. A SHEET list reads
// "<Group>/L"; a GATHER list appends its PART sheets "<Group>/<sheet>" in the order given, and a
// part that fails ends the group's load there (the lists loaded so far stay). A missing or
// broken SHEET leaves its list empty and the load goes on. Every failure is logged and counted
// by the store (DataTables::FailureCount).
#pragma once

#include <span>
#include <string_view>

#include "base/Record.h"

namespace datatables {

// One list of a group, for the layout check and the benchmarks.
struct SheetListInfo {
  const char* list;
  const base::RecordDesc* desc;
  std::span<const char* const> sheets;  // sheet names inside the group's folder
  bool gathers;
};

}  // namespace datatables

#define NDT_IGNORE_(...)

#define NDT_GROUP_RECORD_SHEET_(list) CLIENT_RECORD(c##list, NDT_REC_c##list)
#define NDT_GROUP_RECORD_GATHER_(list, parts) CLIENT_RECORD(c##list, NDT_REC_c##list)
// The record types of a group's lists (namespace nDataTables).
#define NDT_GROUP_RECORDS(GROUP) \
  GROUP(NDT_GROUP_RECORD_SHEET_, NDT_GROUP_RECORD_GATHER_, NDT_IGNORE_)

#define NDT_GROUP_LIST_SHEET_(list) std::vector<c##list> list;
#define NDT_GROUP_LIST_GATHER_(list, parts) std::vector<c##list> list;
// The list fields, inside the container's class.
#define NDT_GROUP_LISTS(GROUP) GROUP(NDT_GROUP_LIST_SHEET_, NDT_GROUP_LIST_GATHER_, NDT_IGNORE_)
