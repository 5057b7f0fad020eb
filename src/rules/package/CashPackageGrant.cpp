/*
 * Builds the contents of a cash package by picking the sheets that belong to its sales group and
 * gathering the rows of the given type. Gold comes from a single row per sheet, whereas items are
 * gathered from every matching row. Vouchers take one step more: the package row names a voucher
 * group, and that group keys both the gold and the day's items. Nothing here reads or changes the
 * lord's state, so the result depends only on the tables and arguments.
 */
#include "rules/package/CashPackageGrant.h"

#include "rules/package/PackageRows.h"
#include "tables/readers/ShopReaders.h"

namespace rules::GameUtils {

namespace {

using namespace nDataTables;
using namespace package_rows;
using packet_client2continent::InvenItem;

// Appends in table order and merges nothing: two matching rows of the same item give two entries.
// The member pointer names the sheet's type column, so one loop serves sheets whose columns differ
// in name and enum.
template <class Row, class Type>
void AddItemsOfType(std::vector<InvenItem>& out, const std::vector<Row>& rows, Type Row::*column,
                    int type) {
  for (const auto& r : rows) {
    if (static_cast<int>(r.*column) != type) continue;
    InvenItem item;
    // The record is given a 16-bit item type, so sheet values have to stay within 65535.
    item.ItemType = static_cast<uint16_t>(r.ItemType);
    item.ItemCount = r.Amount;
    out.push_back(item);
  }
}

// Only the first matching row counts, and no sum is made: rows of 500 and 300 for one type give
// 500. No row gives 0.
template <class Row, class Type>
int64_t GoldOfType(const std::vector<Row>& rows, Type Row::*column, int type) {
  const auto* row = FirstOfType(rows, column, type);
  return row ? row->GoldAmount : 0;
}

}  // namespace

std::vector<InvenItem> GetVoucherDayRewards(const cCashPackageTable& t,
                                            VoucherCashPackageGroupType group, int day) {
  std::vector<InvenItem> out;
  const auto* g =
      FirstOfType(t.VoucherCashPackageGroup, &cVoucherCashPackageGroup::VoucherCashPackageGroupType,
                  static_cast<int>(group));
  if (!g) return out;
  if (g->VoucherCashPackageRewardType == VoucherCashPackageRewardType::VCPRT_FixedReward) {
    // Fixed rewards do not look at the day, so each receive day yields the same items.
    AddItemsOfType(out, t.VoucherCashPackageFixedReward_Item,
                   &cVoucherCashPackageFixedReward_Item::VoucherCashPackageGroupType,
                   static_cast<int>(group));
  } else if (g->VoucherCashPackageRewardType == VoucherCashPackageRewardType::VCPRT_VariousReward) {
    for (const auto& r : t.VoucherCashPackageVariousReward_Item) {
      // Various rewards must match both group and day: with rows for days 1, 1 and 2, day 1 gives
      // two items and day 3 gives none.
      if (r.VoucherCashPackageGroupType != group || r.RewardDay != day) continue;
      InvenItem item;
      item.ItemType = static_cast<uint16_t>(r.ItemType);
      item.ItemCount = r.Amount;
      out.push_back(item);
    }
  }
  return out;
}

CashPackageGrant GetCashPackageGrant(const cCashPackageTable& t, CashSalesGroupType group,
                                     int type) {
  CashPackageGrant g;
  switch (group) {
    case CashSalesGroupType::CSGT_GoldCashPackage: {
      const auto gold = datatables::GoldPackageGold(
          t.GoldCashPackageReward, static_cast<nDataTables::GoldCashPackageType>(type));
      g.gold = gold.main;
      g.bonusGold = gold.bonus;
      break;
    }
    case CashSalesGroupType::CSGT_NormalCashPackage:
      g.gold = GoldOfType(t.NormalCashPackageReward_Gold,
                          &cNormalCashPackageReward_Gold::NormalCashPackageType, type);
      // Both sheets append to the same list, so the alliance items stand ahead of the package's
      // own.
      AddItemsOfType(g.items, t.AllianceCashPackageMapping,
                     &cAllianceCashPackageMapping::NormalCashPackageType, type);
      AddItemsOfType(g.items, t.NormalCashPackageReward_Item,
                     &cNormalCashPackageReward_Item::NormalCashPackageType, type);
      break;
    case CashSalesGroupType::CSGT_GrowthCashPackage:
      g.gold = GoldOfType(t.GrowthCashPackageImmediatelyReward,
                          &cGrowthCashPackageImmediatelyReward::GrowthCashPackageType, type);
      break;
    case CashSalesGroupType::CSGT_VoucherCashPackage:
      if (const auto* v = FirstOfType(t.VoucherCashPackage,
                                      &cVoucherCashPackage::VoucherCashPackageType, type)) {
        g.items = GetVoucherDayRewards(t, v->VoucherCashPackageGroupType, 1);
        // Keyed by the voucher group found above, not by the package type, so this lookup needs
        // the package row first.
        g.gold = GoldOfType(t.VoucherCashPackageImmediatelyReward,
                            &cVoucherCashPackageImmediatelyReward::VoucherCashPackageGroupType,
                            static_cast<int>(v->VoucherCashPackageGroupType));
      }
      // Buffs are keyed by the package type itself, so they are gathered even when no voucher row
      // was found.
      for (const auto& b : t.VoucherCashPackage_Buff) {
        if (static_cast<int>(b.VoucherCashPackageType) == type) g.buffs.push_back(b);
      }
      break;
    case CashSalesGroupType::CSGT_ActionCashPackage:
      g.gold = GoldOfType(t.ActionCashPackage_Gold, &cActionCashPackage_Gold::ActionCashPackageType,
                          type);
      AddItemsOfType(g.items, t.ActionCashPackageReward_Item,
                     &cActionCashPackageReward_Item::ActionCashPackageType, type);
      break;
    case CashSalesGroupType::CSGT_GroupCashPackage:
      AddItemsOfType(g.items, t.AllianceGroupCashPackageMapping,
                     &cAllianceGroupCashPackageMapping::GroupCashPackageType, type);
      AddItemsOfType(g.items, t.GroupCashPackageReward_Item,
                     &cGroupCashPackageReward_Item::GroupCashPackageType, type);
      break;
    // A group without a case leaves the grant at its defaults, for which Empty() is true.
    default:
      break;
  }
  return g;
}

}  // namespace rules::GameUtils
