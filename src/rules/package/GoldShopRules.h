// What the gold package shop offers: the one package a group shows (gold or normal, by the
// same walk over sales order, buy limits and prerequisites), the gold tab's list, the rows of
// each category tab and of the recommended tab (precedence groups of normal packages), the tab
// order and the page order inside a precedence group.
//
//   auto gold = rules::GameUtils::GetDisplayGoldPackageList(*tables, states);
//   auto shop = rules::GameUtils::BuildGoldShopNormalData(buyable, *tables, recommend, castle);
//
// Pure over the rows and states passed in; the short forms read the holders the hub fills.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "rules/package/CashPackageRules.h"

namespace rules::GameUtils {

using packet_client2continent::LordGoldCashPackageState;
using packet_client2continent::NormalRecommendCashPackageInfo;

// A package row as the display pick sees it.
struct PackagePickRow {
  int type = 0;
  int32_t limitBuy = 0;
  int32_t maxBuyCount = 0;
  int32_t limitBuyCondition = 0;
  int limitBuyConditionPackage = 0;
  int64_t bought = 0;
};

// The index of the row a group shows among `rows` (already in sales order), none for an empty
// group or one gated on a prerequisite not yet bought out. `sheet` finds a prerequisite in the
// whole sheet.
std::optional<std::size_t> PickDisplayPackage(
    const std::vector<PackagePickRow>& rows,
    const std::function<std::optional<PackagePickRow>(int type)>& sheet);

struct cDisplayGoldPackageData {
  int DisplayOrder = 0;
  std::optional<LordGoldCashPackageState> StateInfo;
  nDataTables::cGoldCashPackage PackageData;
  nDataTables::cGoldCashPackageDisplay DisplayData;
};

int64_t GoldPackageBoughtCount(const std::vector<LordGoldCashPackageState>& states, int type);
std::optional<nDataTables::cGoldCashPackage> GetDisplayGoldCashPackage(
    std::vector<nDataTables::cGoldCashPackage> groupList,
    const std::vector<nDataTables::cGoldCashPackage>& sheet,
    const std::vector<LordGoldCashPackageState>& states);
// One pick per gold group, by the group's order; a group without an order row comes last.
std::vector<cDisplayGoldPackageData> GetDisplayGoldPackageList(
    const nDataTables::cCashPackageTable& tables,
    const std::vector<LordGoldCashPackageState>& states);
// What a gold cell's buy button may do: unlimited, or buys left.
bool CanBuyGoldPackage(const cDisplayGoldPackageData& data);
int64_t GoldPackageRemainCount(const cDisplayGoldPackageData& data);

// Precedence group -> its entries, in the order the groups were first filled.
using PrecedenceDic = std::vector<std::pair<int32_t, std::vector<cDisplayNormalPackageData>>>;
PrecedenceDic GetPrecedencePackageDic(
    const std::vector<cDisplayNormalPackageData>& saleList,
    const std::vector<nDataTables::cNormalCashPackageCategoryMapping>& mappingList,
    const std::vector<nDataTables::cNormalCashPackagePrecedenceGroup>& precedence);

struct GoldShopNormalData {
  int MyCastleLevel = 0;
  // Categories in tab order (UICategoryOder), each with its rows.
  std::vector<std::pair<nDataTables::NormalCashPackageUIGroupType, PrecedenceDic>> CategoryDic;
  PrecedenceDic RecommendPrecedenceDic;
};
GoldShopNormalData BuildGoldShopNormalData(
    const std::vector<cDisplayNormalPackageData>& buyable,
    const nDataTables::cCashPackageTable& tables,
    const std::vector<NormalRecommendCashPackageInfo>& recommend, int castleLevel);
// The lord's buyable normal packages with their rows; alliance packages only in an alliance.
std::vector<cDisplayNormalPackageData> GetGoldShopBuyableList(bool inAlliance);

// A dictionary's rows in the order of the first mapping row of each precedence group.
void SortPrecedenceDicByMapping(
    PrecedenceDic& dic, const std::vector<nDataTables::cNormalCashPackageCategoryMapping>& mapping);
// A precedence group's pages by the OrderID of their precedence rows.
void SortPrecedencePages(int32_t precedenceGroup, std::vector<cDisplayNormalPackageData>& pages,
                         const std::vector<nDataTables::cNormalCashPackagePrecedenceGroup>& rows);

bool IsAllianceCashPackage(const nDataTables::cCashPackageTable& tables, int type);

}  // namespace rules::GameUtils
