// What the cash-package screens may offer: the lord's buyable normal offers, the offer shown
// for a package group, the limited-package popup's list and countdown, action package starts
// and names, the growth package states, and the order of the limited-package cells.
//
//   for (const auto& info : rules::GameUtils::GetBuyableNormalPackageInLimitedPopup()) ...
//   bool ready = GameUtils::CheckGrowthPackageRewardRelievableState();   // the HUD's mark
//
// They read the holders the hub fills (GameData's package replies, the town's castle level)
// and the cash-package sheets; a lookup takes the first row of the type in table order.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/QuestEventRecords.h"
#include "tables/groups/CashPackageTable.h"

namespace engine {
class Asset;
}
namespace widgets {
class UITexture;
}

namespace rules::GameUtils {

using packet_client2continent::LordActionCashPackageState;
using packet_client2continent::NormalCashPackageInfo;

// One normal offer on screen.
struct cDisplayNormalPackageData {
  int DisplayOrder = 0;
  NormalCashPackageInfo PackageInfo;
  nDataTables::cNormalCashPackage PackageData;
  nDataTables::cNormalCashPackageDisplay DisplayData;
};

// What a limited-package cell sorts by.
struct LimitedPackageSortKey {
  nDataTables::CashSalesGroupType cashSalesGroupType{};
  int64_t startTime = 0;
};

// Rows by type; null without one.
const nDataTables::cNormalCashPackage* NormalCashPackageRow(int type);
const nDataTables::cNormalCashPackageDisplay* NormalCashPackageDisplayRow(int type);
const nDataTables::cActionCashPackage* ActionCashPackageRow(int type);
const nDataTables::cActionCashPackageDisplay* ActionCashPackageDisplayRow(int type);
// The lord's offer of a type in GameData::NormalCashPackageInfoList; null without one.
const NormalCashPackageInfo* MyNormalCashPackageInfo(int type);
// Not bought out: unlimited, or bought fewer times than the row allows.
bool CheckNormalPackageBuyable(const nDataTables::cNormalCashPackage& row,
                               const NormalCashPackageInfo* mine);

std::vector<NormalCashPackageInfo> GetBuyableNormalPackage();
// Sorts `groupList` by sales order; none for an empty list or a group gated on a package not
// yet bought out.
std::optional<cDisplayNormalPackageData> GetDisplayNormalPackage(
    std::vector<cDisplayNormalPackageData>& groupList);
std::vector<NormalCashPackageInfo> GetBuyableNormalPackageInLimitedPopup();
bool CheckLimitedPackageActiveState();
// The end tick of the first action offer, -1 without one (or for a "never" end).
int64_t GetRemainTimeOfEarliestLimitedPackage(int& _displayStandardTime_Day);

int64_t GetStartTimeActionPackage(const LordActionCashPackageState& state);
// The action states the lord can still buy, the most recently started first.
std::vector<LordActionCashPackageState> FilterAndSortActionCashPackage(
    std::vector<LordActionCashPackageState> states);
// Keeps those states, filtered and sorted so, as GameData::lordActionCashPackageStateList.
void SetActionCashPackageStateInfo(std::vector<LordActionCashPackageState> states);
int64_t GetStartTimeActionPackage(std::string_view _UUID);  // 0 for no such offer
std::string GetActionPackageName(nDataTables::ActionCashPackageType type);
// The package picture its display row names: null without a row or a picture.
std::shared_ptr<engine::Asset> GetActionPackageTexture(nDataTables::ActionCashPackageType type);
// Shows that picture on the widget (none when it is missing).
void SetActionPackageTexture(widgets::UITexture* texture, nDataTables::ActionCashPackageType type);
std::string GetActionPackageExplain(nDataTables::ActionCashPackageType type);
std::string GetActionPackageSummaryExplain(nDataTables::ActionCashPackageType type);
// The group package name is GetGroupCashPackageName (rules/social/MailNames.h).

int GetCashSalesGroupTypeSortValue(nDataTables::CashSalesGroupType group);
// Negative when a comes first: action, normal, growth, the rest; then the earlier start.
int LimitedPopupSort(const LimitedPackageSortKey& a, const LimitedPackageSortKey& b);

bool CheckBoughtGrowthPackage(nDataTables::GrowthCashPackageType type);
std::vector<int> GetMyGrowthPackageRemainRewardTownLevel(nDataTables::GrowthCashPackageType type);
std::vector<int> GetMyGrowthPackageRemainRewardTownLevel(int type);
bool CheckGrowthPackageRewardReceivableState(nDataTables::GrowthCashPackageType type);
bool CheckGrowthPackageRewardRelievableState();
bool CheckGrowthPackageRewardRelievableState(int type);
bool CheckGrowthPackageCanBuyState(nDataTables::GrowthCashPackageType type);
bool CheckGrowthPackageCanBuyState(int type);
bool CheckAnyGrowthPackageCanBuyState();

}  // namespace rules::GameUtils
