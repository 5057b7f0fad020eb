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

namespace rules {

// Price rows of the resource table, with the columns the prices read.
struct cAccelerationTimeToGoldCoin {
  int32_t SectionNum = 0;
  int64_t SectionValue = 0;  // seconds
  int32_t GoldCoinAmount = 0;
};
struct cAccelerationResourceToGoldCoin {
  nDataTables::StackableType ResourceType{};
  int32_t SectionNum = 0;
  int64_t SectionValue = 0;  // amount
  int32_t GoldCoinAmount = 0;
};
// The wallets a kind of spending may draw on (1 = yes).
struct cUseWallet_Attribute {
  int32_t UseWalletRoute = 0;
  int32_t WT_NotProtected = 0;
  int32_t WT_Protected = 0;
  int32_t WT_Safe = 0;
  int32_t WT_NotCollected = 0;
  int32_t WT_FreeGoldCoin = 0;
  int32_t WT_PurchasedGoldCoin = 0;
};
struct cResource_Attribute {
  nDataTables::StackableType ResourceType{};
  nDataTables::BuildingType RequireBuildingType{};
  int32_t RequireBuildingLevel = 0;
  int32_t TechnologyLimit = 0;
};
struct cBuildingAbility_Depot {
  int32_t Level = 0;
  int64_t ProtectFoodRes = 0;
  int64_t ProtectWoodRes = 0;
  int64_t ProtectStoneRes = 0;
  int64_t ProtectIronRes = 0;
};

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
std::vector<Resource> GetUseWallet(const cUseWallet_Attribute& route, const Wallet& wallet,
                                   const cBuildingAbility_Depot* depot);
// The first route row of the type; an absent route may spend nothing.
std::vector<Resource> GetUseWallet(std::span<const cUseWallet_Attribute> routes, int32_t type,
                                   const Wallet& wallet, const cBuildingAbility_Depot* depot);
// The protection row of a depot level; none without a depot or a row.
const cBuildingAbility_Depot* FindDepotRow(std::span<const cBuildingAbility_Depot> rows,
                                           std::optional<int32_t> depotLevel);

// Whether the lord's town uses a resource: its required building (the highest of the type)
// has the required level.
bool ResourceUseAbleCheck(std::span<const cResource_Attribute> rows, StackableType _type,
                          std::span<const packet_client2continent::BuildingObj> buildings);

// Gold-coin prices.
int64_t ExchangeNanoSecToGoldCoin(std::span<const cAccelerationTimeToGoldCoin> rows,
                                  int64_t nanoSec);
int64_t ExchangeSecToGoldCoin(std::span<const cAccelerationTimeToGoldCoin> rows, int64_t sec);
int64_t ExchangeSecToGoldCoin(std::span<const cAccelerationTimeToGoldCoin> rows, float sec);
int64_t ExchangeSecToGoldCoin(std::span<const cAccelerationTimeToGoldCoin> rows, double sec);
int64_t ExchangeResourceToGoldCoin(std::span<const cAccelerationResourceToGoldCoin> rows,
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
std::string CheckNeedAmountStr_unRedColor(StackableType type, int64_t amount, bool bUnitStr = true);

// The cash-package offer for a gold purchase: the rows of one action type and the lord's
// buyable normal packages (any record with NormalCashPackageGroupType and EndTime).
struct cBuyGoldPopup {
  int32_t BuyGoldActionType = 0;
  int32_t NormalCashPackageGroupType = 0;
  int32_t DisplayOrder = 0;
};
std::vector<cBuyGoldPopup> SortedBuyGoldRows(std::span<const cBuyGoldPopup> rows, int32_t _Type);
template <class Package>
bool CheckOpenPackage(std::span<const cBuyGoldPopup> rows, int32_t _Type,
                      std::span<const Package> buyable, int64_t serverTime,
                      int32_t& _NormalCashPackageGroupType) {
  for (const cBuyGoldPopup& row : SortedBuyGoldRows(rows, _Type)) {
    for (const Package& package : buyable) {
      if (static_cast<int32_t>(package.NormalCashPackageGroupType) !=
          row.NormalCashPackageGroupType)
        continue;
      if (package.EndTime > serverTime) {
        _NormalCashPackageGroupType = row.NormalCashPackageGroupType;
        return _NormalCashPackageGroupType != 0;
      }
      break;  // only the first package of the group counts
    }
  }
  return false;
}

}  // namespace GameUtils
}  // namespace rules
