// Installs a constant-table copy with one more integer row, for tests of a rule that reads it.
//
//   test::InstallConstInt(nDataTables::ConstValueType::CVT_ChatSendCoolTime, 30);
#pragma once

#include <memory>

#include "tables/DataTables.h"
#include "tables/groups/ConstValueTable.h"

namespace test {

inline void InstallConstInt(nDataTables::ConstValueType type, int32_t value) {
  auto table = std::make_shared<nDataTables::cConstValueTable>(*datatables::ConstValueTable());
  nDataTables::cConstValue row;
  row.ConstValueType = type;
  row.Int_value = value;
  table->ConstValue.push_back(row);
  datatables::Install(table);
}

}  // namespace test
