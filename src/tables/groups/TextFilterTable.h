// Table group TextFilter: its container and the records of its sheets.
// Readers: DataTables::instance().TextFilterTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cAllowableFilterList(F) \
  F(std::string, AllowablefilterList, NONE)
#define NDT_REC_cChatFilterList(F) \
  F(std::string, ChatfilterList, NONE)
#define NDT_REC_cNameFilterList(F) \
  F(std::string, NamefilterList, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_TextFilter(SHEET, GATHER, PART) \
  SHEET(AllowableFilterList) \
  SHEET(ChatFilterList) \
  SHEET(NameFilterList)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_TextFilter)

class cTextFilterTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_TextFilter)
};

}  // namespace nDataTables
