// The lord's resources: holdings by wallet, what a cost lacks, which wallets a spending may
// draw on, the gold-coin prices of time and resources, and the amount texts of every cost.
//
//   const auto& wallet = *holder.Wallet;
//   int64_t iron = rules::GameUtils::GetMyTotalResourceAmount(wallet, StackableType::RT_Iron);
//   label.text = GameUtils::CheckNeedAmountStr(wallet, StackableType::RT_Food, 1500);  // "1.5K"
//   int64_t gold = GameUtils::ExchangeNanoSecToGoldCoin(timeRows, endTick - serverTick);
//
// The prices follow the single-precision arithmetic of the servers' price tables.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/CashPackageTable.h"
#include "tables/groups/ResourceTable.h"

namespace rules {

namespace GameUtils {

using nDataTables::StackableType;
using packet_client2continent::InvenItem;
using packet_client2continent::Resource;
using packet_client2continent::Wallet;

inline constexpr std::string_view LESS_COUNT_COLOR = "[FF2424]";

// Holdings; a missing entry counts as 0.
const Resource* GetMyGeneralResource(const Wallet& wallet, StackableType type);
const Resource* GetMySafeResource(const Wallet& wallet, StackableType type);
int64_t GetMySafeResourceAmount(const Wallet& wallet, StackableType type);
Resource GetMyTotalResource(const Wallet& wallet, StackableType type);
int64_t GetMyTotalResourceAmount(const Wallet& wallet, StackableType type);
int64_t GetMyFreeGoldCoinAmount(const Wallet& wallet);
int64_t GetMyPurchasedGoldCoinAmount(const Wallet& wallet);
bool CheckTotalAmount(const Wallet& wallet, StackableType type, int64_t needAmount);
Resource GetScarceResource(const Wallet& wallet, StackableType type, int64_t amount);
std::vector<Resource> GetScarceResourceList(const Wallet& wallet,
                                            std::span<const Resource> needRes);

// True when the total suffices; else the hub offers what is missing and the answer is false.
bool OpenPopupAfterCheckTotalAmount(const Wallet& wallet, StackableType _StackableType,
                                    int64_t _NeedAmount);

// Merges `wallet` into `useWallet` by type, types in the order first met.
void AddUseWallet(std::vector<Resource>& useWallet, std::span<const Resource> wallet);
// What a spending route may use. `depot` is the depot's protection row for the lord's depot
// level, none without a depot.
std::vector<Resource> GetUseWallet(const nDataTables::cUseWallet_Attribute& route,
                                   const Wallet& wallet,
                                   const nDataTables::cBuildingAbility_Depot* depot);
// The first route row of the type; an absent route may spend nothing.
std::vector<Resource> GetUseWallet(std::span<const nDataTables::cUseWallet_Attribute> routes,
                                   int32_t type, const Wallet& wallet,
                                   const nDataTables::cBuildingAbility_Depot* depot);
// The protection row of a depot level; none without a depot or a row.
const nDataTables::cBuildingAbility_Depot* FindDepotRow(
    std::span<const nDataTables::cBuildingAbility_Depot> rows, std::optional<int32_t> depotLevel);

// Whether the lord's town uses a resource: its required building (the highest of the type)
// has the required level.
bool ResourceUseAbleCheck(std::span<const nDataTables::cResource_Attribute> rows,
                          StackableType _type,
                          std::span<const packet_client2continent::BuildingObj> buildings);

// Gold-coin prices.
int64_t ExchangeNanoSecToGoldCoin(std::span<const nDataTables::cAccelerationTimeToGoldCoin> rows,
                                  int64_t nanoSec);
int64_t ExchangeSecToGoldCoin(std::span<const nDataTables::cAccelerationTimeToGoldCoin> rows,
                              int64_t sec);
int64_t ExchangeSecToGoldCoin(std::span<const nDataTables::cAccelerationTimeToGoldCoin> rows,
                              float sec);
int64_t ExchangeSecToGoldCoin(std::span<const nDataTables::cAccelerationTimeToGoldCoin> rows,
                              double sec);
int64_t ExchangeResourceToGoldCoin(
    std::span<const nDataTables::cAccelerationResourceToGoldCoin> rows,
    std::span<const Resource> resList);

// Amount texts.
std::string GetAmountStr(int64_t amount, bool bUnitStr = true);
std::string GetTotalAmountStr(const Wallet& wallet, StackableType type, bool bUnitStr = true);
std::string GetMyFreeGoldCoinAmountStr(const Wallet& wallet, bool bUnitStr = true);
std::string GetMyPurchasedGoldCoinAmountStr(const Wallet& wallet, bool bUnitStr = true);
std::string GetSafeAmountStr(const Wallet& wallet, StackableType type);
std::string CheckAmountStr(const Wallet& wallet, StackableType type, int64_t needAmount,
                           bool bUnitStr = true);
std::string CheckNeedAmountStr(const Wallet& wallet, StackableType type, int64_t needAmount,
                               bool bUnitStr = true);
// The need text against a total the caller already knows (a screen's own wallet source).
std::string CheckNeedAmountStr(int64_t total, StackableType type, int64_t needAmount,
                               bool bUnitStr);
std::string CheckNeedAmountStr_unRedColor(StackableType type, int64_t amount, bool bUnitStr = true);

// The cash-package offer for a gold purchase: the rows of one action type and the lord's
// buyable normal packages (any record with NormalCashPackageGroupType and EndTime).
std::vector<nDataTables::cBuyGoldPopup> SortedBuyGoldRows(
    std::span<const nDataTables::cBuyGoldPopup> rows, int32_t _Type);
template <class Package>
bool CheckOpenPackage(std::span<const nDataTables::cBuyGoldPopup> rows, int32_t _Type,
                      std::span<const Package> buyable, int64_t serverTime,
                      int32_t& _NormalCashPackageGroupType) {
  for (const nDataTables::cBuyGoldPopup& row : SortedBuyGoldRows(rows, _Type)) {
    for (const Package& package : buyable) {
      const auto group = static_cast<int32_t>(row.NormalCashPackageGroupType);
      if (static_cast<int32_t>(package.NormalCashPackageGroupType) != group) continue;
      if (package.EndTime > serverTime) {
        _NormalCashPackageGroupType = group;
        return _NormalCashPackageGroupType != 0;
      }
      break;  // only the first package of the group counts
    }
  }
  return false;
}

}  // namespace GameUtils
}  // namespace rules
