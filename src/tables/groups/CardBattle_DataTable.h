// Table group CardBattle_Data: its container and the records of its sheets.
// Readers: datatables::CardBattle_DataTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/UnitEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cCardDisplay(F) \
  F(::nDataTables::UnitType, UnitType, NONE) \
  F(int32_t, Standard, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_CardBattle_Data(SHEET, GATHER, PART) \
  SHEET(CardDisplay)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_CardBattle_Data)

class cCardBattle_DataTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_CardBattle_Data)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cCardBattle_DataTable> CardBattle_DataTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cCardBattle_DataTable> table);
}  // namespace datatables
