// Table group CashPackage: its container and the records of its sheets.
// Readers: datatables::CashPackageTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cActionCashPackage(F) \
  F(::nDataTables::ActionCashPackageType, ActionCashPackageType, NONE) \
  F(std::string, GoogleProudctID, NONE) \
  F(std::string, OneStoreProudctID, NONE) \
  F(std::string, IOSProductID, NONE) \
  F(::nDataTables::UserActionType, UserActionType, NONE) \
  F(std::string, Purpose, NONE) \
  F(int32_t, ComplateValue, NONE) \
  F(int32_t, MaxBuyCount, NONE) \
  F(int32_t, BuyTimeHour, NONE)
// Shares ActionCashPackageType with cActionCashPackage and holds no reference to that record, so a
// reader takes the value from one list and searches the other with it.
#define NDT_REC_cActionCashPackage_Gold(F) \
  F(::nDataTables::ActionCashPackageType, ActionCashPackageType, NONE) \
  F(int32_t, GoldAmount, NONE)
// The name, explanation and price fields are int32_t and hold no text themselves, while the
// prefab, icon and texture names are strings.
#define NDT_REC_cActionCashPackageDisplay(F) \
  F(::nDataTables::ActionCashPackageType, ActionCashPackageType, NONE) \
  F(std::string, PrefabName, NONE) \
  F(std::string, SmallPrefabName, NONE) \
  F(std::string, DeteilInfoPrefabName, NONE) \
  F(std::string, IconName, NONE) \
  F(std::string, PackageTexture, NONE) \
  F(int32_t, PackageName, NONE) \
  F(int32_t, PackageShortExplain, NONE) \
  F(int32_t, PackageExplain, NONE) \
  F(int32_t, PriceString, NONE) \
  F(int32_t, SaleValue, NONE) \
  F(int32_t, GoldValue, NONE) \
  F(int32_t, DisplayStandardTime_Day, NONE)
// One row has room for one item and its amount. A package that grants three items therefore needs
// three rows with the same ActionCashPackageType, and a reader must collect the matches instead of
// stopping at the first.
#define NDT_REC_cActionCashPackageReward_Item(F) \
  F(::nDataTables::ActionCashPackageType, ActionCashPackageType, NONE) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(int32_t, Amount, NONE)
// Has the same four fields as cNormalCashPackageReward_Item but is a list of its own, so a field
// added to one does not appear in the other.
#define NDT_REC_cAllianceCashPackageMapping(F) \
  F(::nDataTables::NormalCashPackageType, NormalCashPackageType, NONE) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(int32_t, Amount, NONE) \
  F(int32_t, EffectUse, NONE)
// Counterpart of cAllianceCashPackageMapping keyed by GroupCashPackageType. The two key enums are
// different types, so a search value for one list does not fit the other.
#define NDT_REC_cAllianceGroupCashPackageMapping(F) \
  F(::nDataTables::GroupCashPackageType, GroupCashPackageType, NONE) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(int32_t, Amount, NONE) \
  F(int32_t, EffectUse, NONE)
// The second member is called BuyItemType although its type is ItemType; readers must use the
// member name.
#define NDT_REC_cBuyGoldActionItemList(F) \
  F(::nDataTables::BuyGoldActionType, BuyGoldActionType, NONE) \
  F(::nDataTables::ItemType, BuyItemType, NONE)
// Names a package group, not a package. To reach packages, search NormalCashPackage for the same
// NormalCashPackageGroupType, which several rows may share.
#define NDT_REC_cBuyGoldPopup(F) \
  F(::nDataTables::BuyGoldActionType, BuyGoldActionType, NONE) \
  F(::nDataTables::NormalCashPackageGroupType, NormalCashPackageGroupType, NONE) \
  F(int32_t, DisplayOrder, NONE)
// No package enum is stored here, so a row can be tied to a package record only through its
// strings. The two amounts are double, unlike the int32_t amounts of the reward records: a value
// such as 4.99 is held as the nearest binary fraction, so exact comparison is unreliable.
#define NDT_REC_cCashPackage_Pid(F) \
  F(::nDataTables::AppMarketType, AppMarketType, NONE) \
  F(std::string, Product_name, NONE) \
  F(std::string, PID, NONE) \
  F(double, AmountPaymentLog, NONE) \
  F(std::string, Currency, NONE) \
  F(double, Amount, NONE) \
  F(std::string, Region, NONE) \
  F(std::string, Out_trade_no, NONE) \
  F(::nDataTables::CashSalesGroupType, CashSalesGroupType, NONE)
// GoldCashPackageType occurs twice: first as the row's own package, then as
// LimitBuyConditionPackage. The compiler cannot tell the two apart, so searching on the wrong
// member still builds.
#define NDT_REC_cGoldCashPackage(F) \
  F(::nDataTables::GoldCashPackageType, GoldCashPackageType, NONE) \
  F(::nDataTables::GoldCashPackageGroupType, GoldCashPackageGroupType, NONE) \
  F(std::string, GoogleProudctID, NONE) \
  F(std::string, OneStoreProudctID, NONE) \
  F(std::string, IOSProductID, NONE) \
  F(int32_t, LimitBuy, NONE) \
  F(int32_t, MaxBuyCount, NONE) \
  F(::nDataTables::RepeatWorkType, RepeatWorkType, NONE) \
  F(int32_t, LimitBuyCondition, NONE) \
  F(::nDataTables::GoldCashPackageType, LimitBuyConditionPackage, NONE) \
  F(int32_t, GoldPakageSalesOder, NONE)
// PackageNameIDX is a string here, whereas PackageName in the other display records is an int32_t,
// so code that handles those names cannot be reused unchanged.
#define NDT_REC_cGoldCashPackageDisplay(F) \
  F(::nDataTables::GoldCashPackageType, GoldCashPackageType, NONE) \
  F(std::string, PrefabName, NONE) \
  F(std::string, IconName, NONE) \
  F(std::string, PackageNameIDX, NONE) \
  F(int32_t, IsBest, NONE)
// Orders groups, not single packages: go from a GoldCashPackage row through its
// GoldCashPackageGroupType to OrderNum. The spelling of the list name has to match in this macro,
// the SHEET entry and the readers.
#define NDT_REC_cGoldCashPackageGroupOder(F) \
  F(::nDataTables::GoldCashPackageGroupType, GoldCashPackageGroupType, NONE) \
  F(int32_t, OrderNum, NONE)
// Carries a CashUItype beside the gold amount, which the other gold reward records do not have.
#define NDT_REC_cGoldCashPackageReward(F) \
  F(::nDataTables::GoldCashPackageType, GoldCashPackageType, NONE) \
  F(int32_t, GoldAmount, NONE) \
  F(::nDataTables::CashUItype, CashUItype, NONE)
// Leads from an IntegrateShopType to a BuyGoldActionType, which can then be searched for in
// BuyGoldPopup and BuyGoldActionItemList.
#define NDT_REC_cGreatmanCashPackage_BuyPopup(F) \
  F(::nDataTables::IntegrateShopType, IntegrateShopType, NONE) \
  F(::nDataTables::BuyGoldActionType, BuyGoldActionType, NONE)
// Purchase count and town level bounds are not stored per package; look them up in
// GroupCashPackageGroup through GroupCashPackageGroupType.
#define NDT_REC_cGroupCashPackage(F) \
  F(::nDataTables::GroupCashPackageType, GroupCashPackageType, NONE) \
  F(::nDataTables::GroupCashPackageGroupType, GroupCashPackageGroupType, NONE) \
  F(std::string, GoogleProudctID, NONE) \
  F(std::string, OneStoreProudctID, NONE) \
  F(std::string, IOSProductID, NONE)
// Holds the detail prefab for one package, while the PrefabName of its group sits in
// cGroupCashPackageGroup. Drawing both takes a search in each list.
#define NDT_REC_cGroupCashPackage_Display(F) \
  F(::nDataTables::GroupCashPackageType, GroupCashPackageType, NONE) \
  F(std::string, DeteilInfoPrefabName, NONE) \
  F(int32_t, DetailPackageName, NONE) \
  F(int32_t, SaleValue, NONE) \
  F(int32_t, GoldValue, NONE) \
  F(int32_t, PriceString, NONE)
// Packages with the same GroupCashPackageGroupType share this row's limits, so editing it affects
// them together. Whether the town level bounds are inclusive is decided by the code that compares
// them.
#define NDT_REC_cGroupCashPackageGroup(F) \
  F(::nDataTables::GroupCashPackageGroupType, GroupCashPackageGroupType, NONE) \
  F(int32_t, MaxBuyCount, NONE) \
  F(::nDataTables::RepeatWorkType, RepeatWorkType, NONE) \
  F(int32_t, TownLevelMin, NONE) \
  F(int32_t, TownLevelMax, NONE) \
  F(int32_t, Available, NONE) \
  F(int32_t, DisplayStandardTime_Day, NONE) \
  F(std::string, PrefabName, NONE) \
  F(int32_t, AllianceCondition, NONE)
// Gold is kept apart from items, so the full reward of a package means searching this list and
// GroupCashPackageReward_Item with the same type.
#define NDT_REC_cGroupCashPackageReward_Gold(F) \
  F(::nDataTables::GroupCashPackageType, GroupCashPackageType, NONE) \
  F(int32_t, GoldAmount, NONE)
// Holds one item per row, so the same GroupCashPackageType may occur repeatedly and the rows have
// to be gathered.
#define NDT_REC_cGroupCashPackageReward_Item(F) \
  F(::nDataTables::GroupCashPackageType, GroupCashPackageType, NONE) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(int32_t, Amount, NONE) \
  F(int32_t, EffectUse, NONE)
// Has an upper town level but no lower one, unlike the normal, group and voucher records, which
// carry a pair.
#define NDT_REC_cGrowthCashPackage(F) \
  F(::nDataTables::GrowthCashPackageType, GrowthCashPackageType, NONE) \
  F(std::string, GoogleProudctID, NONE) \
  F(std::string, OneStoreProudctID, NONE) \
  F(std::string, IOSProductID, NONE) \
  F(int32_t, MaxTownLevel, NONE) \
  F(int32_t, DisplayOder, NONE) \
  F(int32_t, IsTownLvelLimitDisplay, NONE)
// Matches cActionCashPackageDisplay field for field after the key, then adds GoldLabelStringKey. A
// display field meant for both kinds must be added to both macros.
#define NDT_REC_cGrowthCashPackageDisplay(F) \
  F(::nDataTables::GrowthCashPackageType, GrowthCashPackageType, NONE) \
  F(std::string, PrefabName, NONE) \
  F(std::string, SmallPrefabName, NONE) \
  F(std::string, DeteilInfoPrefabName, NONE) \
  F(std::string, IconName, NONE) \
  F(std::string, PackageTexture, NONE) \
  F(int32_t, PackageName, NONE) \
  F(int32_t, PackageShortExplain, NONE) \
  F(int32_t, PackageExplain, NONE) \
  F(int32_t, PriceString, NONE) \
  F(int32_t, SaleValue, NONE) \
  F(int32_t, GoldValue, NONE) \
  F(int32_t, DisplayStandardTime_Day, NONE) \
  F(int32_t, GoldLabelStringKey, NONE)
// Has no town level field; rewards that depend on a level are in GrowthCashPackageTownLevelReward.
#define NDT_REC_cGrowthCashPackageImmediatelyReward(F) \
  F(::nDataTables::GrowthCashPackageType, GrowthCashPackageType, NONE) \
  F(int32_t, GoldAmount, NONE)
// A lookup needs both GrowthCashPackageType and TownLevel. If one package has rows for levels 5
// and 10, searching by type alone would mix the two rewards, and one level can still have several
// item rows.
#define NDT_REC_cGrowthCashPackageTownLevelReward(F) \
  F(::nDataTables::GrowthCashPackageType, GrowthCashPackageType, NONE) \
  F(int32_t, TownLevel, NONE) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(int32_t, Amount, NONE) \
  F(int32_t, MainDisplayImg, NONE) \
  F(int32_t, EffectUse, NONE)
// Works as a membership list: the single field names a voucher group whose details are in
// VoucherCashPackageGroup.
#define NDT_REC_cLimitPackageShop_BuffPackage(F) \
  F(::nDataTables::VoucherCashPackageGroupType, VoucherCashPackageGroupType, NONE)
// OrderID is separate from the row's position, so a reader that needs that order has to sort by
// it.
#define NDT_REC_cLimitPackageShop_Category(F) \
  F(::nDataTables::PackageCategoryType, PackageCategoryType, NONE) \
  F(int32_t, OrderID, NONE) \
  F(int32_t, CategoryNameCSV, NONE)
// Refers to a single NormalCashPackageType, while the buff and supply lists of this shop refer to
// voucher groups.
#define NDT_REC_cLimitPackageShop_LimitPackage(F) \
  F(::nDataTables::NormalCashPackageType, NormalCashPackageType, NONE) \
  F(int32_t, OrderID, NONE)
// Same shape as cLimitPackageShop_BuffPackage; which of the two lists a group is found in is the
// only difference the data expresses.
#define NDT_REC_cLimitPackageShop_SupplyPackage(F) \
  F(::nDataTables::VoucherCashPackageGroupType, VoucherCashPackageGroupType, NONE)
// Carries three separate keys: the package, its NormalCashPackageGroupType and its
// NormalCashPackageUIGroupType. Rewards and display rows are found by the first, precedence rows
// by the second and category rows by the third. LimitBuyConditionPackage has the first key's type
// but names a package for the purchase condition.
#define NDT_REC_cNormalCashPackage(F) \
  F(::nDataTables::NormalCashPackageType, NormalCashPackageType, NONE) \
  F(::nDataTables::NormalCashPackageGroupType, NormalCashPackageGroupType, NONE) \
  F(::nDataTables::NormalCashPackageUIGroupType, NormalCashPackageUIGroupType, NONE) \
  F(std::string, GoogleProudctID, NONE) \
  F(std::string, OneStoreProudctID, NONE) \
  F(std::string, IOSProductID, NONE) \
  F(int32_t, LimitBuy, NONE) \
  F(int32_t, MaxBuyCount, NONE) \
  F(::nDataTables::RepeatWorkType, RepeatWorkType, NONE) \
  F(int32_t, LimitBuyCondition, NONE) \
  F(::nDataTables::NormalCashPackageType, LimitBuyConditionPackage, NONE) \
  F(int32_t, TownLevelMin, NONE) \
  F(int32_t, TownLevelMax, NONE) \
  F(int32_t, NormalCashPackageSalesOder, NONE) \
  F(int32_t, InitialLimitUse, NONE)
// Describes a category by its NormalCashPackageUIGroupType. The category name is an int32_t, so it
// is not displayable text by itself.
#define NDT_REC_cNormalCashPackageCategoryDisplay(F) \
  F(::nDataTables::NormalCashPackageUIGroupType, NormalCashPackageUIGroupType, NONE) \
  F(int32_t, UICategoryOder, NONE) \
  F(int32_t, UICategoryName, NONE) \
  F(int32_t, CastleLv, NONE)
// Links categories to precedence groups: take NormalCashPackageUIGroupType, read the int32_t
// NormalCashPackagePrecedenceGroupType, then search NormalCashPackagePrecedenceGroup with it.
// OrderID here belongs to the link and is distinct from the OrderID in that list.
#define NDT_REC_cNormalCashPackageCategoryMapping(F) \
  F(::nDataTables::NormalCashPackageUIGroupType, NormalCashPackageUIGroupType, NONE) \
  F(int32_t, NormalCashPackagePrecedenceGroupType, NONE) \
  F(int32_t, OrderID, NONE)
// Prefab members differ in name from those of the action and growth displays, and there is no
// short explanation field, so generic code cannot treat the records alike.
#define NDT_REC_cNormalCashPackageDisplay(F) \
  F(::nDataTables::NormalCashPackageType, NormalCashPackageType, NONE) \
  F(std::string, PrefabName_LimitedPackage, NONE) \
  F(std::string, PrefabName_Small, NONE) \
  F(std::string, DeteilInfoPrefabName, NONE) \
  F(std::string, IconName, NONE) \
  F(std::string, PackageTexture, NONE) \
  F(int32_t, PackageName, NONE) \
  F(int32_t, PackageExplain, NONE) \
  F(int32_t, PriceString, NONE) \
  F(int32_t, SaleValue, NONE) \
  F(int32_t, GoldValue, NONE) \
  F(int32_t, DisplayStandardTime_Day, NONE)
// Places package groups inside a precedence group. NormalCashPackagePrecedenceGroupType is a plain
// int32_t despite its name, so the compiler will not catch another integer, such as OrderID, being
// compared with it.
#define NDT_REC_cNormalCashPackagePrecedenceGroup(F) \
  F(::nDataTables::NormalCashPackageGroupType, NormalCashPackageGroupType, NONE) \
  F(int32_t, NormalCashPackagePrecedenceGroupType, NONE) \
  F(int32_t, OrderID, NONE)
// Found by the same integer that the precedence group and category mapping lists carry; it has no
// enum key.
#define NDT_REC_cNormalCashPackagePrecedenceGroupDisplay(F) \
  F(int32_t, NormalCashPackagePrecedenceGroupType, NONE) \
  F(std::string, PrefabName, NONE) \
  F(std::string, PrefabName_Recommend, NONE)
// A package can have gold here, items in NormalCashPackageReward_Item, or both, so an empty search
// result in one list does not mean there is no reward.
#define NDT_REC_cNormalCashPackageReward_Gold(F) \
  F(::nDataTables::NormalCashPackageType, NormalCashPackageType, NONE) \
  F(int32_t, GoldAmount, NONE)
// Each row adds one ItemType and amount, so a reader showing a package's contents goes on past the
// first match.
#define NDT_REC_cNormalCashPackageReward_Item(F) \
  F(::nDataTables::NormalCashPackageType, NormalCashPackageType, NONE) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(int32_t, Amount, NONE) \
  F(int32_t, EffectUse, NONE)
// If a PID is listed under several currencies, PID alone is ambiguous and Currency has to be
// matched too. The amount is numeric and the two sign strings are separate, so the reader must
// assemble the final text.
#define NDT_REC_cOriginalPriceString(F) \
  F(std::string, PID, NONE) \
  F(std::string, Currency, NONE) \
  F(std::string, BefSign, NONE) \
  F(double, Amount, NONE) \
  F(std::string, AftSign, NONE)
// Three members share the type NormalCashPackageType: the package itself and two exposure
// conditions. Mixing them up compiles, so check the member name. RepresentativePackageSalesGroup
// is the integer that leads to RepresentativePackageSchedule.
#define NDT_REC_cRepresentativePackage_Data(F) \
  F(::nDataTables::NormalCashPackageType, NormalCashPackageType, NONE) \
  F(::nDataTables::NormalCashPackageType, ExposureConditionPackage1, NONE) \
  F(::nDataTables::NormalCashPackageType, ExposureConditionPackage2, NONE) \
  F(int32_t, RepresentativePackageSalesOder, NONE) \
  F(int32_t, RepresentativePackageSalesGroup, NONE)
// Adds icon and background names for a package that also has its own row type in
// NormalCashPackageDisplay; the two are separate searches on the same key.
#define NDT_REC_cRepresentativePackageDisplay(F) \
  F(::nDataTables::NormalCashPackageType, NormalCashPackageType, NONE) \
  F(std::string, RepresentativePackageIcon, NONE) \
  F(std::string, RepresentativePackageBackground, NONE)
// Keyed by sales group, not by package, so packages of one group share the schedule value.
#define NDT_REC_cRepresentativePackageSchedule(F) \
  F(int32_t, RepresentativePackageSalesGroup, NONE) \
  F(int32_t, RepresentativePackageScheduleMin, NONE)
// Purchase conditions, town level bounds and the reward kind are in VoucherCashPackageGroup,
// reached through VoucherCashPackageGroupType.
#define NDT_REC_cVoucherCashPackage(F) \
  F(::nDataTables::VoucherCashPackageType, VoucherCashPackageType, NONE) \
  F(::nDataTables::VoucherCashPackageGroupType, VoucherCashPackageGroupType, NONE) \
  F(std::string, GoogleProudctID, NONE) \
  F(std::string, OneStoreProudctID, NONE) \
  F(std::string, IOSProductID, NONE) \
  F(int32_t, RewardDayCount, NONE)
// Keyed by the single voucher package, while voucher rewards are keyed by its group; take care to
// pass the right enum when reading both.
#define NDT_REC_cVoucherCashPackage_Buff(F) \
  F(::nDataTables::VoucherCashPackageType, VoucherCashPackageType, NONE) \
  F(::nDataTables::BuffEffectIDType, BuffEffectIDType, NONE) \
  F(int32_t, BuffEffectApplySecond, NONE) \
  F(int32_t, BuffMainDisplayImg, NONE)
// One popup value may list several voucher groups, with DisplayOrder giving their sequence
// independently of row order.
#define NDT_REC_cVoucherCashPackage_BuyPopup(F) \
  F(::nDataTables::VoucherPackageBuyPopup, VoucherPackageBuyPopup, NONE) \
  F(::nDataTables::VoucherCashPackageGroupType, VoucherCashPackageGroupType, NONE) \
  F(int32_t, DisplayOrder, NONE)
// Shares only VoucherCashPackageType with cVoucherCashPackage_Buff and has no BuffEffectIDType, so
// a package with several buffs offers no key here for pairing a display row with one effect.
#define NDT_REC_cVoucherCashPackageBuffDisplay(F) \
  F(::nDataTables::VoucherCashPackageType, VoucherCashPackageType, NONE) \
  F(int32_t, OrderID, NONE) \
  F(std::string, BuffIconName, NONE) \
  F(int32_t, BuffNameCSV, NONE) \
  F(int32_t, BuffValueCSV, NONE)
// Belongs to one voucher package; the name and sale value for the whole group are GroupName and
// GroupSaleValue in cVoucherCashPackageGroup.
#define NDT_REC_cVoucherCashPackageDisplay(F) \
  F(::nDataTables::VoucherCashPackageType, VoucherCashPackageType, NONE) \
  F(std::string, PrefabName, NONE) \
  F(std::string, DeteilInfoPrefabName, NONE) \
  F(std::string, IconName, NONE) \
  F(std::string, RewardDayIconName, NONE) \
  F(std::string, PackageTexture, NONE) \
  F(int32_t, PackageName, NONE) \
  F(int32_t, PackageExplain, NONE) \
  F(int32_t, PackageExplain2, NONE) \
  F(int32_t, PriceString, NONE) \
  F(int32_t, SaleValue, NONE) \
  F(int32_t, GoldValue, NONE) \
  F(int32_t, BuyTypeString, NONE)
// Has no RewardDay, so its items cannot be told apart by day. Packages of the same voucher group
// share these rows.
#define NDT_REC_cVoucherCashPackageFixedReward_Item(F) \
  F(::nDataTables::VoucherCashPackageGroupType, VoucherCashPackageGroupType, NONE) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(int32_t, Amount, NONE) \
  F(int32_t, MainDisplayImg, NONE) \
  F(int32_t, EffectUse, NONE)
// Central record for vouchers: the package, reward, shop and popup lists all carry its
// VoucherCashPackageGroupType. LimitBuyConditionPackageGroup has that same type but names a group
// for the purchase condition, so it must not be used as the row's key. The Is... flags are
// int32_t, not bool.
#define NDT_REC_cVoucherCashPackageGroup(F) \
  F(::nDataTables::VoucherCashPackageGroupType, VoucherCashPackageGroupType, NONE) \
  F(::nDataTables::VoucherCashPackageRewardType, VoucherCashPackageRewardType, NONE) \
  F(int32_t, IsImmediatelyReward, NONE) \
  F(int32_t, LimitBuyCondition, NONE) \
  F(::nDataTables::VoucherCashPackageGroupType, LimitBuyConditionPackageGroup, NONE) \
  F(int32_t, TownLevelMin, NONE) \
  F(int32_t, TownLevelMax, NONE) \
  F(int32_t, IsPackageBundle, NONE) \
  F(int32_t, GroupName, NONE) \
  F(int32_t, GroupSaleValue, NONE) \
  F(int32_t, DisplayOrder, NONE) \
  F(int32_t, IsTownLvelLimitDisplay, NONE) \
  F(int32_t, PackageExplainStringKey, NONE)
// Holds gold only, by voucher group; cVoucherCashPackageGroup has its own IsImmediatelyReward
// flag, and nothing in these declarations keeps the two in step.
#define NDT_REC_cVoucherCashPackageImmediatelyReward(F) \
  F(::nDataTables::VoucherCashPackageGroupType, VoucherCashPackageGroupType, NONE) \
  F(int32_t, GoldAmount, NONE)
// Differs from the fixed reward record by RewardDay, so a lookup needs the group and the day. If
// day 1 has two items, it takes two rows with RewardDay 1.
#define NDT_REC_cVoucherCashPackageVariousReward_Item(F) \
  F(::nDataTables::VoucherCashPackageGroupType, VoucherCashPackageGroupType, NONE) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(int32_t, Amount, NONE) \
  F(int32_t, RewardDay, NONE) \
  F(int32_t, MainDisplayImg, NONE) \
  F(int32_t, EffectUse, NONE)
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
  // The lists need the record types from the NDT_GROUP_RECORDS expansion, so that line has to stay
  // above this class.
  NDT_GROUP_LISTS(NDT_GROUP_CashPackage)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
// Keep the returned pointer in a local variable while using records from its lists: shared
// ownership then keeps the container alive even if the store is handed another one meanwhile.
std::shared_ptr<nDataTables::cCashPackageTable> CashPackageTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cCashPackageTable> table);
}  // namespace datatables
