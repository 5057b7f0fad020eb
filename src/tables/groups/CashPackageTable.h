// Table group CashPackage: its container and the records of its sheets.
// Readers: DataTables::instance().CashPackageTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cActionCashPackage(F)
CLIENT_RECORD(cActionCashPackage, NDT_REC_cActionCashPackage)
#define NDT_REC_cActionCashPackage_Gold(F)
CLIENT_RECORD(cActionCashPackage_Gold, NDT_REC_cActionCashPackage_Gold)
#define NDT_REC_cActionCashPackageDisplay(F)
CLIENT_RECORD(cActionCashPackageDisplay, NDT_REC_cActionCashPackageDisplay)
#define NDT_REC_cActionCashPackageReward_Item(F)
CLIENT_RECORD(cActionCashPackageReward_Item, NDT_REC_cActionCashPackageReward_Item)
#define NDT_REC_cAllianceCashPackageMapping(F)
CLIENT_RECORD(cAllianceCashPackageMapping, NDT_REC_cAllianceCashPackageMapping)
#define NDT_REC_cAllianceGroupCashPackageMapping(F)
CLIENT_RECORD(cAllianceGroupCashPackageMapping, NDT_REC_cAllianceGroupCashPackageMapping)
#define NDT_REC_cBuyGoldActionItemList(F)
CLIENT_RECORD(cBuyGoldActionItemList, NDT_REC_cBuyGoldActionItemList)
#define NDT_REC_cBuyGoldPopup(F)
CLIENT_RECORD(cBuyGoldPopup, NDT_REC_cBuyGoldPopup)
#define NDT_REC_cCashPackage_Pid(F)
CLIENT_RECORD(cCashPackage_Pid, NDT_REC_cCashPackage_Pid)
#define NDT_REC_cGoldCashPackage(F)
CLIENT_RECORD(cGoldCashPackage, NDT_REC_cGoldCashPackage)
#define NDT_REC_cGoldCashPackageDisplay(F)
CLIENT_RECORD(cGoldCashPackageDisplay, NDT_REC_cGoldCashPackageDisplay)
#define NDT_REC_cGoldCashPackageGroupOder(F)
CLIENT_RECORD(cGoldCashPackageGroupOder, NDT_REC_cGoldCashPackageGroupOder)
#define NDT_REC_cGoldCashPackageReward(F)
CLIENT_RECORD(cGoldCashPackageReward, NDT_REC_cGoldCashPackageReward)
#define NDT_REC_cGreatmanCashPackage_BuyPopup(F)
CLIENT_RECORD(cGreatmanCashPackage_BuyPopup, NDT_REC_cGreatmanCashPackage_BuyPopup)
#define NDT_REC_cGroupCashPackage(F)
CLIENT_RECORD(cGroupCashPackage, NDT_REC_cGroupCashPackage)
#define NDT_REC_cGroupCashPackage_Display(F)
CLIENT_RECORD(cGroupCashPackage_Display, NDT_REC_cGroupCashPackage_Display)
#define NDT_REC_cGroupCashPackageGroup(F)
CLIENT_RECORD(cGroupCashPackageGroup, NDT_REC_cGroupCashPackageGroup)
#define NDT_REC_cGroupCashPackageReward_Gold(F)
CLIENT_RECORD(cGroupCashPackageReward_Gold, NDT_REC_cGroupCashPackageReward_Gold)
#define NDT_REC_cGroupCashPackageReward_Item(F)
CLIENT_RECORD(cGroupCashPackageReward_Item, NDT_REC_cGroupCashPackageReward_Item)
#define NDT_REC_cGrowthCashPackage(F)
CLIENT_RECORD(cGrowthCashPackage, NDT_REC_cGrowthCashPackage)
#define NDT_REC_cGrowthCashPackageDisplay(F)
CLIENT_RECORD(cGrowthCashPackageDisplay, NDT_REC_cGrowthCashPackageDisplay)
#define NDT_REC_cGrowthCashPackageImmediatelyReward(F)
CLIENT_RECORD(cGrowthCashPackageImmediatelyReward, NDT_REC_cGrowthCashPackageImmediatelyReward)
#define NDT_REC_cGrowthCashPackageTownLevelReward(F)
CLIENT_RECORD(cGrowthCashPackageTownLevelReward, NDT_REC_cGrowthCashPackageTownLevelReward)
#define NDT_REC_cLimitPackageShop_BuffPackage(F)
CLIENT_RECORD(cLimitPackageShop_BuffPackage, NDT_REC_cLimitPackageShop_BuffPackage)
#define NDT_REC_cLimitPackageShop_Category(F)
CLIENT_RECORD(cLimitPackageShop_Category, NDT_REC_cLimitPackageShop_Category)
#define NDT_REC_cLimitPackageShop_LimitPackage(F)
CLIENT_RECORD(cLimitPackageShop_LimitPackage, NDT_REC_cLimitPackageShop_LimitPackage)
#define NDT_REC_cLimitPackageShop_SupplyPackage(F)
CLIENT_RECORD(cLimitPackageShop_SupplyPackage, NDT_REC_cLimitPackageShop_SupplyPackage)
#define NDT_REC_cNormalCashPackage(F)
CLIENT_RECORD(cNormalCashPackage, NDT_REC_cNormalCashPackage)
#define NDT_REC_cNormalCashPackageCategoryDisplay(F)
CLIENT_RECORD(cNormalCashPackageCategoryDisplay, NDT_REC_cNormalCashPackageCategoryDisplay)
#define NDT_REC_cNormalCashPackageCategoryMapping(F)
CLIENT_RECORD(cNormalCashPackageCategoryMapping, NDT_REC_cNormalCashPackageCategoryMapping)
#define NDT_REC_cNormalCashPackageDisplay(F)
CLIENT_RECORD(cNormalCashPackageDisplay, NDT_REC_cNormalCashPackageDisplay)
#define NDT_REC_cNormalCashPackagePrecedenceGroup(F)
CLIENT_RECORD(cNormalCashPackagePrecedenceGroup, NDT_REC_cNormalCashPackagePrecedenceGroup)
#define NDT_REC_cNormalCashPackagePrecedenceGroupDisplay(F)
CLIENT_RECORD(cNormalCashPackagePrecedenceGroupDisplay, NDT_REC_cNormalCashPackagePrecedenceGroupDisplay)
#define NDT_REC_cNormalCashPackageReward_Gold(F)
CLIENT_RECORD(cNormalCashPackageReward_Gold, NDT_REC_cNormalCashPackageReward_Gold)
#define NDT_REC_cNormalCashPackageReward_Item(F)
CLIENT_RECORD(cNormalCashPackageReward_Item, NDT_REC_cNormalCashPackageReward_Item)
#define NDT_REC_cOriginalPriceString(F)
CLIENT_RECORD(cOriginalPriceString, NDT_REC_cOriginalPriceString)
#define NDT_REC_cRepresentativePackage_Data(F)
CLIENT_RECORD(cRepresentativePackage_Data, NDT_REC_cRepresentativePackage_Data)
#define NDT_REC_cRepresentativePackageDisplay(F)
CLIENT_RECORD(cRepresentativePackageDisplay, NDT_REC_cRepresentativePackageDisplay)
#define NDT_REC_cRepresentativePackageSchedule(F)
CLIENT_RECORD(cRepresentativePackageSchedule, NDT_REC_cRepresentativePackageSchedule)
#define NDT_REC_cVoucherCashPackage(F)
CLIENT_RECORD(cVoucherCashPackage, NDT_REC_cVoucherCashPackage)
#define NDT_REC_cVoucherCashPackage_Buff(F)
CLIENT_RECORD(cVoucherCashPackage_Buff, NDT_REC_cVoucherCashPackage_Buff)
#define NDT_REC_cVoucherCashPackage_BuyPopup(F)
CLIENT_RECORD(cVoucherCashPackage_BuyPopup, NDT_REC_cVoucherCashPackage_BuyPopup)
#define NDT_REC_cVoucherCashPackageBuffDisplay(F)
CLIENT_RECORD(cVoucherCashPackageBuffDisplay, NDT_REC_cVoucherCashPackageBuffDisplay)
#define NDT_REC_cVoucherCashPackageDisplay(F)
CLIENT_RECORD(cVoucherCashPackageDisplay, NDT_REC_cVoucherCashPackageDisplay)
#define NDT_REC_cVoucherCashPackageFixedReward_Item(F)
CLIENT_RECORD(cVoucherCashPackageFixedReward_Item, NDT_REC_cVoucherCashPackageFixedReward_Item)
#define NDT_REC_cVoucherCashPackageGroup(F)
CLIENT_RECORD(cVoucherCashPackageGroup, NDT_REC_cVoucherCashPackageGroup)
#define NDT_REC_cVoucherCashPackageImmediatelyReward(F)
CLIENT_RECORD(cVoucherCashPackageImmediatelyReward, NDT_REC_cVoucherCashPackageImmediatelyReward)
#define NDT_REC_cVoucherCashPackageVariousReward_Item(F)
CLIENT_RECORD(cVoucherCashPackageVariousReward_Item, NDT_REC_cVoucherCashPackageVariousReward_Item)
// clang-format on

class cCashPackageTable {
 public:
  std::vector<cActionCashPackage> ActionCashPackage;
  std::vector<cActionCashPackage_Gold> ActionCashPackage_Gold;
  std::vector<cActionCashPackageDisplay> ActionCashPackageDisplay;
  std::vector<cActionCashPackageReward_Item> ActionCashPackageReward_Item;
  std::vector<cAllianceCashPackageMapping> AllianceCashPackageMapping;
  std::vector<cAllianceGroupCashPackageMapping> AllianceGroupCashPackageMapping;
  std::vector<cBuyGoldActionItemList> BuyGoldActionItemList;
  std::vector<cBuyGoldPopup> BuyGoldPopup;
  std::vector<cCashPackage_Pid> CashPackage_Pid;
  std::vector<cGoldCashPackage> GoldCashPackage;
  std::vector<cGoldCashPackageDisplay> GoldCashPackageDisplay;
  std::vector<cGoldCashPackageGroupOder> GoldCashPackageGroupOder;
  std::vector<cGoldCashPackageReward> GoldCashPackageReward;
  std::vector<cGreatmanCashPackage_BuyPopup> GreatmanCashPackage_BuyPopup;
  std::vector<cGroupCashPackage> GroupCashPackage;
  std::vector<cGroupCashPackage_Display> GroupCashPackage_Display;
  std::vector<cGroupCashPackageGroup> GroupCashPackageGroup;
  std::vector<cGroupCashPackageReward_Gold> GroupCashPackageReward_Gold;
  std::vector<cGroupCashPackageReward_Item> GroupCashPackageReward_Item;
  std::vector<cGrowthCashPackage> GrowthCashPackage;
  std::vector<cGrowthCashPackageDisplay> GrowthCashPackageDisplay;
  std::vector<cGrowthCashPackageImmediatelyReward> GrowthCashPackageImmediatelyReward;
  std::vector<cGrowthCashPackageTownLevelReward> GrowthCashPackageTownLevelReward;
  std::vector<cLimitPackageShop_BuffPackage> LimitPackageShop_BuffPackage;
  std::vector<cLimitPackageShop_Category> LimitPackageShop_Category;
  std::vector<cLimitPackageShop_LimitPackage> LimitPackageShop_LimitPackage;
  std::vector<cLimitPackageShop_SupplyPackage> LimitPackageShop_SupplyPackage;
  std::vector<cNormalCashPackage> NormalCashPackage;
  std::vector<cNormalCashPackageCategoryDisplay> NormalCashPackageCategoryDisplay;
  std::vector<cNormalCashPackageCategoryMapping> NormalCashPackageCategoryMapping;
  std::vector<cNormalCashPackageDisplay> NormalCashPackageDisplay;
  std::vector<cNormalCashPackagePrecedenceGroup> NormalCashPackagePrecedenceGroup;
  std::vector<cNormalCashPackagePrecedenceGroupDisplay> NormalCashPackagePrecedenceGroupDisplay;
  std::vector<cNormalCashPackageReward_Gold> NormalCashPackageReward_Gold;
  std::vector<cNormalCashPackageReward_Item> NormalCashPackageReward_Item;
  std::vector<cOriginalPriceString> OriginalPriceString;
  std::vector<cRepresentativePackage_Data> RepresentativePackage_Data;
  std::vector<cRepresentativePackageDisplay> RepresentativePackageDisplay;
  std::vector<cRepresentativePackageSchedule> RepresentativePackageSchedule;
  std::vector<cVoucherCashPackage> VoucherCashPackage;
  std::vector<cVoucherCashPackage_Buff> VoucherCashPackage_Buff;
  std::vector<cVoucherCashPackage_BuyPopup> VoucherCashPackage_BuyPopup;
  std::vector<cVoucherCashPackageBuffDisplay> VoucherCashPackageBuffDisplay;
  std::vector<cVoucherCashPackageDisplay> VoucherCashPackageDisplay;
  std::vector<cVoucherCashPackageFixedReward_Item> VoucherCashPackageFixedReward_Item;
  std::vector<cVoucherCashPackageGroup> VoucherCashPackageGroup;
  std::vector<cVoucherCashPackageImmediatelyReward> VoucherCashPackageImmediatelyReward;
  std::vector<cVoucherCashPackageVariousReward_Item> VoucherCashPackageVariousReward_Item;
};

}  // namespace nDataTables
