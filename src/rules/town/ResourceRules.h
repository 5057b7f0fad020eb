// Resource production, storage and gathering: the hourly output and storage limit of the four
// resource buildings, whether a farm may be collected, a gathering march's rate, the depot's
// protection, the troops' food upkeep, the fountain's wish yield and the trading post's cargo.
//
//   double perHour = rules::GameUtils::GetResourceCapacity(farm, eResourceValueType::Total);
//   bool ready = rules::GameUtils::CheckResourceGatherAble(info, row.CollectIconActiveRes);
//
// Missing buildings give 0 (false for the collect check).
#pragma once

#include <cstdint>
#include <functional>

#include "protocol/CoreRecords.h"
#include "rules/hero/EffectValueData.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/TownEnums.h"

namespace rules::GameUtils {

enum class eResourceValueType { Basic = 0, Effect = 1, Total = 2 };

// The hourly production (the name is the game's own).
double GetResourceCapacity(const packet_client2continent::BuildingObj* _buildingObj,
                           eResourceValueType _type);
double GetResourceCapacityAll(nDataTables::BuildingType _buildingType, eResourceValueType _type);
// The storage limit (the name is the game's own); _type is not used.
double GetResourceProduceAmountPerHour(const packet_client2continent::BuildingObj* _buildingObj,
                                       eResourceValueType _type);
double GetResourceProduceAmountPerHourAll(nDataTables::BuildingType _buildingType,
                                          eResourceValueType _type);
// Elapsed whole seconds since BeginTick exceed the time the building needs for the amount.
bool CheckResourceGatherAble(const packet_client2continent::TownFarmInfo& _farmInfo,
                             int _needResouceAmount, int64_t serverTick);
bool CheckResourceGatherAble(const packet_client2continent::TownFarmInfo& _farmInfo,
                             int _needResouceAmount);
double GetResourceGatheringAmountPerSec(nDataTables::StackableType _stackableType, bool _AlFarm);
// The same for any lord: its effect sum of a group and its castle level (below 0 for none). The
// local server times its lords' gathering with it.
double GetResourceGatheringAmountPerSec(
    nDataTables::StackableType _stackableType, bool _AlFarm,
    const std::function<EffectValueData(nDataTables::EffectGroupType)>& effectOf, int castleLevel);
double GetDepotsProtectableMaxAmount(nDataTables::StackableType _resourceType);
double GetTroopConsumeFood();
int GetWishResourceAmount(nDataTables::StackableType _StackableType, int _WishCount);
int GetSupportResourceCargo();
float GetResourceSupportExchangeRate();

}  // namespace rules::GameUtils
