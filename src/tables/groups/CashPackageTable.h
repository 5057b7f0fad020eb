// Table group CashPackage: its container and the records of its sheets.
// Readers: DataTables::instance().CashPackageTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cActionCashPackage(F)
#define NDT_REC_cActionCashPackage_Gold(F)
#define NDT_REC_cActionCashPackageDisplay(F)
#define NDT_REC_cActionCashPackageReward_Item(F)
#define NDT_REC_cAllianceCashPackageMapping(F)
#define NDT_REC_cAllianceGroupCashPackageMapping(F)
#define NDT_REC_cBuyGoldActionItemList(F)
#define NDT_REC_cBuyGoldPopup(F)
#define NDT_REC_cCashPackage_Pid(F)
#define NDT_REC_cGoldCashPackage(F)
#define NDT_REC_cGoldCashPackageDisplay(F)
#define NDT_REC_cGoldCashPackageGroupOder(F)
#define NDT_REC_cGoldCashPackageReward(F)
#define NDT_REC_cGreatmanCashPackage_BuyPopup(F)
#define NDT_REC_cGroupCashPackage(F)
#define NDT_REC_cGroupCashPackage_Display(F)
#define NDT_REC_cGroupCashPackageGroup(F)
#define NDT_REC_cGroupCashPackageReward_Gold(F)
#define NDT_REC_cGroupCashPackageReward_Item(F)
#define NDT_REC_cGrowthCashPackage(F)
#define NDT_REC_cGrowthCashPackageDisplay(F)
#define NDT_REC_cGrowthCashPackageImmediatelyReward(F)
#define NDT_REC_cGrowthCashPackageTownLevelReward(F)
#define NDT_REC_cLimitPackageShop_BuffPackage(F)
#define NDT_REC_cLimitPackageShop_Category(F)
#define NDT_REC_cLimitPackageShop_LimitPackage(F)
#define NDT_REC_cLimitPackageShop_SupplyPackage(F)
#define NDT_REC_cNormalCashPackage(F)
#define NDT_REC_cNormalCashPackageCategoryDisplay(F)
#define NDT_REC_cNormalCashPackageCategoryMapping(F)
#define NDT_REC_cNormalCashPackageDisplay(F)
#define NDT_REC_cNormalCashPackagePrecedenceGroup(F)
#define NDT_REC_cNormalCashPackagePrecedenceGroupDisplay(F)
#define NDT_REC_cNormalCashPackageReward_Gold(F)
#define NDT_REC_cNormalCashPackageReward_Item(F)
#define NDT_REC_cOriginalPriceString(F)
#define NDT_REC_cRepresentativePackage_Data(F)
#define NDT_REC_cRepresentativePackageDisplay(F)
#define NDT_REC_cRepresentativePackageSchedule(F)
#define NDT_REC_cVoucherCashPackage(F)
#define NDT_REC_cVoucherCashPackage_Buff(F)
#define NDT_REC_cVoucherCashPackage_BuyPopup(F)
#define NDT_REC_cVoucherCashPackageBuffDisplay(F)
#define NDT_REC_cVoucherCashPackageDisplay(F)
#define NDT_REC_cVoucherCashPackageFixedReward_Item(F)
#define NDT_REC_cVoucherCashPackageGroup(F)
#define NDT_REC_cVoucherCashPackageImmediatelyReward(F)
#define NDT_REC_cVoucherCashPackageVariousReward_Item(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_CashPackage(SHEET, GATHER, PART) \
  SHEET(ActionCashPackage) \
  SHEET(ActionCashPackage_Gold) \
  SHEET(ActionCashPackageDisplay) \
  SHEET(ActionCashPackageReward_Item) \
  SHEET(AllianceCashPackageMapping) \
  SHEET(AllianceGroupCashPackageMapping) \
  SHEET(BuyGoldActionItemList) \
  SHEET(BuyGoldPopup) \
  SHEET(CashPackage_Pid) \
  SHEET(GoldCashPackage) \
  SHEET(GoldCashPackageDisplay) \
  SHEET(GoldCashPackageGroupOder) \
  SHEET(GoldCashPackageReward) \
  SHEET(GreatmanCashPackage_BuyPopup) \
  SHEET(GroupCashPackage) \
  SHEET(GroupCashPackage_Display) \
  SHEET(GroupCashPackageGroup) \
  SHEET(GroupCashPackageReward_Gold) \
  SHEET(GroupCashPackageReward_Item) \
  SHEET(GrowthCashPackage) \
  SHEET(GrowthCashPackageDisplay) \
  SHEET(GrowthCashPackageImmediatelyReward) \
  SHEET(GrowthCashPackageTownLevelReward) \
  SHEET(LimitPackageShop_BuffPackage) \
  SHEET(LimitPackageShop_Category) \
  SHEET(LimitPackageShop_LimitPackage) \
  SHEET(LimitPackageShop_SupplyPackage) \
  SHEET(NormalCashPackage) \
  SHEET(NormalCashPackageCategoryDisplay) \
  SHEET(NormalCashPackageCategoryMapping) \
  SHEET(NormalCashPackageDisplay) \
  SHEET(NormalCashPackagePrecedenceGroup) \
  SHEET(NormalCashPackagePrecedenceGroupDisplay) \
  SHEET(NormalCashPackageReward_Gold) \
  SHEET(NormalCashPackageReward_Item) \
  SHEET(OriginalPriceString) \
  SHEET(RepresentativePackage_Data) \
  SHEET(RepresentativePackageDisplay) \
  SHEET(RepresentativePackageSchedule) \
  SHEET(VoucherCashPackage) \
  SHEET(VoucherCashPackage_Buff) \
  SHEET(VoucherCashPackage_BuyPopup) \
  SHEET(VoucherCashPackageBuffDisplay) \
  SHEET(VoucherCashPackageDisplay) \
  SHEET(VoucherCashPackageFixedReward_Item) \
  SHEET(VoucherCashPackageGroup) \
  SHEET(VoucherCashPackageImmediatelyReward) \
  SHEET(VoucherCashPackageVariousReward_Item)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_CashPackage)

class cCashPackageTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_CashPackage)
};

}  // namespace nDataTables
