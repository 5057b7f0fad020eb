/*
 * Defines the VIP group and its level and point lookups, which are linear scans.
 */
#include "tables/groups/VIPTable.h"

#include <algorithm>

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(VIP)

namespace nDataTables {

bool cVIPTable::CheckMaxVIPLevel(int32_t level) const {
  for (const cVIP_Effect& row : VIP_Effect) {
    // Widened to 64 bits so that level + 1 cannot overflow: for 2147483647 it looks for
    // 2147483648, which no row can hold, and the result is true.
    if (static_cast<int64_t>(row.VipLevel) == static_cast<int64_t>(level) + 1) return false;
  }
  return true;
}

int32_t cVIPTable::GetVIPStartPoint(int32_t level) {
  const auto table = datatables::VIPTable();
  for (const cVIP_Attribute& row : table->VIP_Attribute) {
    // The first matching row wins if a level is repeated.
    if (row.VipLevel == level) return row.VipPointRequired;
  }
  return 0;
}

int32_t cVIPTable::GetMaxVIPPoint() const {
  int32_t most = 0;
  for (const cVIP_Attribute& row : VIP_Attribute) most = std::max(most, row.VipPointRequired);
  return most;
}

}  // namespace nDataTables
