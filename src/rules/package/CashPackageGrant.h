// What a cash package gives, from its reward sheets: gold, bonus gold, items and (vouchers) the
// timed buffs. The result popup shows it and the local servers grant it, so both agree.
//
//   auto grant = rules::GameUtils::GetCashPackageGrant(tables, CSGT_NormalCashPackage, 3);
//   if (grant.Empty()) ...   // nothing to show
//
// A voucher's purchase gives its first receive day; a package without rows gives nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/groups/CashPackageTable.h"

namespace rules::GameUtils {

struct CashPackageGrant {
  int64_t gold = 0;
  int64_t bonusGold = 0;
  std::vector<packet_client2continent::InvenItem> items;
  std::vector<nDataTables::cVoucherCashPackage_Buff> buffs;
  bool Empty() const { return gold <= 0 && bonusGold <= 0 && items.empty() && buffs.empty(); }
};

CashPackageGrant GetCashPackageGrant(const nDataTables::cCashPackageTable& tables,
                                     nDataTables::CashSalesGroupType group, int type);

// The items of one receive day of a voucher group.
std::vector<packet_client2continent::InvenItem> GetVoucherDayRewards(
    const nDataTables::cCashPackageTable& tables, nDataTables::VoucherCashPackageGroupType group,
    int day);

}  // namespace rules::GameUtils
