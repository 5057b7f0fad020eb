#include "tables/groups/CashPackageTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cActionCashPackage, NDT_REC_cActionCashPackage)
CLIENT_RECORD_DEFINE(cActionCashPackage_Gold, NDT_REC_cActionCashPackage_Gold)
CLIENT_RECORD_DEFINE(cActionCashPackageDisplay, NDT_REC_cActionCashPackageDisplay)
CLIENT_RECORD_DEFINE(cActionCashPackageReward_Item, NDT_REC_cActionCashPackageReward_Item)
CLIENT_RECORD_DEFINE(cAllianceCashPackageMapping, NDT_REC_cAllianceCashPackageMapping)
CLIENT_RECORD_DEFINE(cAllianceGroupCashPackageMapping, NDT_REC_cAllianceGroupCashPackageMapping)
CLIENT_RECORD_DEFINE(cBuyGoldActionItemList, NDT_REC_cBuyGoldActionItemList)
CLIENT_RECORD_DEFINE(cBuyGoldPopup, NDT_REC_cBuyGoldPopup)
CLIENT_RECORD_DEFINE(cCashPackage_Pid, NDT_REC_cCashPackage_Pid)
CLIENT_RECORD_DEFINE(cGoldCashPackage, NDT_REC_cGoldCashPackage)
CLIENT_RECORD_DEFINE(cGoldCashPackageDisplay, NDT_REC_cGoldCashPackageDisplay)
CLIENT_RECORD_DEFINE(cGoldCashPackageGroupOder, NDT_REC_cGoldCashPackageGroupOder)
CLIENT_RECORD_DEFINE(cGoldCashPackageReward, NDT_REC_cGoldCashPackageReward)
CLIENT_RECORD_DEFINE(cGreatmanCashPackage_BuyPopup, NDT_REC_cGreatmanCashPackage_BuyPopup)
CLIENT_RECORD_DEFINE(cGroupCashPackage, NDT_REC_cGroupCashPackage)
CLIENT_RECORD_DEFINE(cGroupCashPackage_Display, NDT_REC_cGroupCashPackage_Display)
CLIENT_RECORD_DEFINE(cGroupCashPackageGroup, NDT_REC_cGroupCashPackageGroup)
CLIENT_RECORD_DEFINE(cGroupCashPackageReward_Gold, NDT_REC_cGroupCashPackageReward_Gold)
CLIENT_RECORD_DEFINE(cGroupCashPackageReward_Item, NDT_REC_cGroupCashPackageReward_Item)
CLIENT_RECORD_DEFINE(cGrowthCashPackage, NDT_REC_cGrowthCashPackage)
CLIENT_RECORD_DEFINE(cGrowthCashPackageDisplay, NDT_REC_cGrowthCashPackageDisplay)
CLIENT_RECORD_DEFINE(cGrowthCashPackageImmediatelyReward,
                     NDT_REC_cGrowthCashPackageImmediatelyReward)
CLIENT_RECORD_DEFINE(cGrowthCashPackageTownLevelReward, NDT_REC_cGrowthCashPackageTownLevelReward)
CLIENT_RECORD_DEFINE(cLimitPackageShop_BuffPackage, NDT_REC_cLimitPackageShop_BuffPackage)
CLIENT_RECORD_DEFINE(cLimitPackageShop_Category, NDT_REC_cLimitPackageShop_Category)
CLIENT_RECORD_DEFINE(cLimitPackageShop_LimitPackage, NDT_REC_cLimitPackageShop_LimitPackage)
CLIENT_RECORD_DEFINE(cLimitPackageShop_SupplyPackage, NDT_REC_cLimitPackageShop_SupplyPackage)
CLIENT_RECORD_DEFINE(cNormalCashPackage, NDT_REC_cNormalCashPackage)
CLIENT_RECORD_DEFINE(cNormalCashPackageCategoryDisplay, NDT_REC_cNormalCashPackageCategoryDisplay)
CLIENT_RECORD_DEFINE(cNormalCashPackageCategoryMapping, NDT_REC_cNormalCashPackageCategoryMapping)
CLIENT_RECORD_DEFINE(cNormalCashPackageDisplay, NDT_REC_cNormalCashPackageDisplay)
CLIENT_RECORD_DEFINE(cNormalCashPackagePrecedenceGroup, NDT_REC_cNormalCashPackagePrecedenceGroup)
CLIENT_RECORD_DEFINE(cNormalCashPackagePrecedenceGroupDisplay,
                     NDT_REC_cNormalCashPackagePrecedenceGroupDisplay)
CLIENT_RECORD_DEFINE(cNormalCashPackageReward_Gold, NDT_REC_cNormalCashPackageReward_Gold)
CLIENT_RECORD_DEFINE(cNormalCashPackageReward_Item, NDT_REC_cNormalCashPackageReward_Item)
CLIENT_RECORD_DEFINE(cOriginalPriceString, NDT_REC_cOriginalPriceString)
CLIENT_RECORD_DEFINE(cRepresentativePackage_Data, NDT_REC_cRepresentativePackage_Data)
CLIENT_RECORD_DEFINE(cRepresentativePackageDisplay, NDT_REC_cRepresentativePackageDisplay)
CLIENT_RECORD_DEFINE(cRepresentativePackageSchedule, NDT_REC_cRepresentativePackageSchedule)
CLIENT_RECORD_DEFINE(cVoucherCashPackage, NDT_REC_cVoucherCashPackage)
CLIENT_RECORD_DEFINE(cVoucherCashPackage_Buff, NDT_REC_cVoucherCashPackage_Buff)
CLIENT_RECORD_DEFINE(cVoucherCashPackage_BuyPopup, NDT_REC_cVoucherCashPackage_BuyPopup)
CLIENT_RECORD_DEFINE(cVoucherCashPackageBuffDisplay, NDT_REC_cVoucherCashPackageBuffDisplay)
CLIENT_RECORD_DEFINE(cVoucherCashPackageDisplay, NDT_REC_cVoucherCashPackageDisplay)
CLIENT_RECORD_DEFINE(cVoucherCashPackageFixedReward_Item,
                     NDT_REC_cVoucherCashPackageFixedReward_Item)
CLIENT_RECORD_DEFINE(cVoucherCashPackageGroup, NDT_REC_cVoucherCashPackageGroup)
CLIENT_RECORD_DEFINE(cVoucherCashPackageImmediatelyReward,
                     NDT_REC_cVoucherCashPackageImmediatelyReward)
CLIENT_RECORD_DEFINE(cVoucherCashPackageVariousReward_Item,
                     NDT_REC_cVoucherCashPackageVariousReward_Item)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadCashPackageData() {
  auto table = std::make_shared<nDataTables::cCashPackageTable>();
  _CashPackageTable = table;
  table->ActionCashPackage =
      TableLoader<nDataTables::cActionCashPackage>("CashPackage/ActionCashPackage");
  table->ActionCashPackage_Gold =
      TableLoader<nDataTables::cActionCashPackage_Gold>("CashPackage/ActionCashPackage_Gold");
  table->ActionCashPackageDisplay =
      TableLoader<nDataTables::cActionCashPackageDisplay>("CashPackage/ActionCashPackageDisplay");
  table->ActionCashPackageReward_Item = TableLoader<nDataTables::cActionCashPackageReward_Item>(
      "CashPackage/ActionCashPackageReward_Item");
  table->AllianceCashPackageMapping = TableLoader<nDataTables::cAllianceCashPackageMapping>(
      "CashPackage/AllianceCashPackageMapping");
  table->AllianceGroupCashPackageMapping =
      TableLoader<nDataTables::cAllianceGroupCashPackageMapping>(
          "CashPackage/AllianceGroupCashPackageMapping");
  table->BuyGoldActionItemList =
      TableLoader<nDataTables::cBuyGoldActionItemList>("CashPackage/BuyGoldActionItemList");
  table->BuyGoldPopup = TableLoader<nDataTables::cBuyGoldPopup>("CashPackage/BuyGoldPopup");
  table->CashPackage_Pid =
      TableLoader<nDataTables::cCashPackage_Pid>("CashPackage/CashPackage_Pid");
  table->GoldCashPackage =
      TableLoader<nDataTables::cGoldCashPackage>("CashPackage/GoldCashPackage");
  table->GoldCashPackageDisplay =
      TableLoader<nDataTables::cGoldCashPackageDisplay>("CashPackage/GoldCashPackageDisplay");
  table->GoldCashPackageGroupOder =
      TableLoader<nDataTables::cGoldCashPackageGroupOder>("CashPackage/GoldCashPackageGroupOder");
  table->GoldCashPackageReward =
      TableLoader<nDataTables::cGoldCashPackageReward>("CashPackage/GoldCashPackageReward");
  table->GreatmanCashPackage_BuyPopup = TableLoader<nDataTables::cGreatmanCashPackage_BuyPopup>(
      "CashPackage/GreatmanCashPackage_BuyPopup");
  table->GroupCashPackage =
      TableLoader<nDataTables::cGroupCashPackage>("CashPackage/GroupCashPackage");
  table->GroupCashPackage_Display =
      TableLoader<nDataTables::cGroupCashPackage_Display>("CashPackage/GroupCashPackage_Display");
  table->GroupCashPackageGroup =
      TableLoader<nDataTables::cGroupCashPackageGroup>("CashPackage/GroupCashPackageGroup");
  table->GroupCashPackageReward_Gold = TableLoader<nDataTables::cGroupCashPackageReward_Gold>(
      "CashPackage/GroupCashPackageReward_Gold");
  table->GroupCashPackageReward_Item = TableLoader<nDataTables::cGroupCashPackageReward_Item>(
      "CashPackage/GroupCashPackageReward_Item");
  table->GrowthCashPackage =
      TableLoader<nDataTables::cGrowthCashPackage>("CashPackage/GrowthCashPackage");
  table->GrowthCashPackageDisplay =
      TableLoader<nDataTables::cGrowthCashPackageDisplay>("CashPackage/GrowthCashPackageDisplay");
  table->GrowthCashPackageImmediatelyReward =
      TableLoader<nDataTables::cGrowthCashPackageImmediatelyReward>(
          "CashPackage/GrowthCashPackageImmediatelyReward");
  table->GrowthCashPackageTownLevelReward =
      TableLoader<nDataTables::cGrowthCashPackageTownLevelReward>(
          "CashPackage/GrowthCashPackageTownLevelReward");
  table->LimitPackageShop_BuffPackage = TableLoader<nDataTables::cLimitPackageShop_BuffPackage>(
      "CashPackage/LimitPackageShop_BuffPackage");
  table->LimitPackageShop_Category =
      TableLoader<nDataTables::cLimitPackageShop_Category>("CashPackage/LimitPackageShop_Category");
  table->LimitPackageShop_LimitPackage = TableLoader<nDataTables::cLimitPackageShop_LimitPackage>(
      "CashPackage/LimitPackageShop_LimitPackage");
  table->LimitPackageShop_SupplyPackage = TableLoader<nDataTables::cLimitPackageShop_SupplyPackage>(
      "CashPackage/LimitPackageShop_SupplyPackage");
  table->NormalCashPackage =
      TableLoader<nDataTables::cNormalCashPackage>("CashPackage/NormalCashPackage");
  table->NormalCashPackageCategoryDisplay =
      TableLoader<nDataTables::cNormalCashPackageCategoryDisplay>(
          "CashPackage/NormalCashPackageCategoryDisplay");
  table->NormalCashPackageCategoryMapping =
      TableLoader<nDataTables::cNormalCashPackageCategoryMapping>(
          "CashPackage/NormalCashPackageCategoryMapping");
  table->NormalCashPackageDisplay =
      TableLoader<nDataTables::cNormalCashPackageDisplay>("CashPackage/NormalCashPackageDisplay");
  table->NormalCashPackagePrecedenceGroup =
      TableLoader<nDataTables::cNormalCashPackagePrecedenceGroup>(
          "CashPackage/NormalCashPackagePrecedenceGroup");
  table->NormalCashPackagePrecedenceGroupDisplay =
      TableLoader<nDataTables::cNormalCashPackagePrecedenceGroupDisplay>(
          "CashPackage/NormalCashPackagePrecedenceGroupDisplay");
  table->NormalCashPackageReward_Gold = TableLoader<nDataTables::cNormalCashPackageReward_Gold>(
      "CashPackage/NormalCashPackageReward_Gold");
  table->NormalCashPackageReward_Item = TableLoader<nDataTables::cNormalCashPackageReward_Item>(
      "CashPackage/NormalCashPackageReward_Item");
  table->OriginalPriceString =
      TableLoader<nDataTables::cOriginalPriceString>("CashPackage/OriginalPriceString");
  table->RepresentativePackage_Data = TableLoader<nDataTables::cRepresentativePackage_Data>(
      "CashPackage/RepresentativePackage_Data");
  table->RepresentativePackageDisplay = TableLoader<nDataTables::cRepresentativePackageDisplay>(
      "CashPackage/RepresentativePackageDisplay");
  table->RepresentativePackageSchedule = TableLoader<nDataTables::cRepresentativePackageSchedule>(
      "CashPackage/RepresentativePackageSchedule");
  table->VoucherCashPackage =
      TableLoader<nDataTables::cVoucherCashPackage>("CashPackage/VoucherCashPackage");
  table->VoucherCashPackage_Buff =
      TableLoader<nDataTables::cVoucherCashPackage_Buff>("CashPackage/VoucherCashPackage_Buff");
  table->VoucherCashPackage_BuyPopup = TableLoader<nDataTables::cVoucherCashPackage_BuyPopup>(
      "CashPackage/VoucherCashPackage_BuyPopup");
  table->VoucherCashPackageBuffDisplay = TableLoader<nDataTables::cVoucherCashPackageBuffDisplay>(
      "CashPackage/VoucherCashPackageBuffDisplay");
  table->VoucherCashPackageDisplay =
      TableLoader<nDataTables::cVoucherCashPackageDisplay>("CashPackage/VoucherCashPackageDisplay");
  table->VoucherCashPackageFixedReward_Item =
      TableLoader<nDataTables::cVoucherCashPackageFixedReward_Item>(
          "CashPackage/VoucherCashPackageFixedReward_Item");
  table->VoucherCashPackageGroup =
      TableLoader<nDataTables::cVoucherCashPackageGroup>("CashPackage/VoucherCashPackageGroup");
  table->VoucherCashPackageImmediatelyReward =
      TableLoader<nDataTables::cVoucherCashPackageImmediatelyReward>(
          "CashPackage/VoucherCashPackageImmediatelyReward");
  table->VoucherCashPackageVariousReward_Item =
      TableLoader<nDataTables::cVoucherCashPackageVariousReward_Item>(
          "CashPackage/VoucherCashPackageVariousReward_Item");
}

}  // namespace datatables
