// Table group Bank: its container and the records of its sheets.
// Readers: datatables::BankTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/ShopEventEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cBank_Data(F) \
  F(::nDataTables::BankDepositDayType, BankDepositDayType, NONE) \
  F(std::string, BankDisplayIcon, NONE) \
  F(int32_t, Day, NONE) \
  F(int32_t, Interest, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Bank(SHEET, GATHER, PART) \
  SHEET(Bank_Data)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Bank)

class cBankTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Bank)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cBankTable> BankTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cBankTable> table);
}  // namespace datatables
