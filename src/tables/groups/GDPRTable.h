// Table group GDPR: its container and the records of its sheets.
// Readers: datatables::GDPRTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cGDPR_NationList(F) \
  F(std::string, LanguageCode, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_GDPR(SHEET, GATHER, PART) \
  SHEET(GDPR_NationList)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_GDPR)

class cGDPRTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_GDPR)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cGDPRTable> GDPRTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cGDPRTable> table);
}  // namespace datatables
