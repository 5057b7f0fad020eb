// Table group TextFilter: its container and the records of its sheets.
// Readers: datatables::TextFilterTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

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

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cTextFilterTable> TextFilterTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cTextFilterTable> table);
}  // namespace datatables
