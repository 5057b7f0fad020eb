// The lord's buildings as the rules read them, and the open conditions of table rows.
//
//   std::span<const BuildingObj> buildings = *holder.MyBuildingInfo_data->Buildings;
//   int level = rules::GameUtils::GetBuildingLevel(buildings, BuildingType::BT_Castle);
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "protocol/CoreRecords.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/OpenConditionalUseTable.h"

namespace rules {}  // namespace rules

namespace rules::GameUtils {

using packet_client2continent::BuildingObj;

bool CheckResourceBuilding(uint16_t type);
bool CheckResourceBuilding(nDataTables::BuildingType type);
// Level of the first building of the type; 1 when there is none.
int GetBuildingLevel(std::span<const BuildingObj> buildings, nDataTables::BuildingType type);
// The highest-level building of the type, or none.
const BuildingObj* GetBuildingObj(std::span<const BuildingObj> buildings,
                                  nDataTables::BuildingType type);

bool CheckOpenCondition(std::span<const BuildingObj> buildings, int64_t lordLevel,
                        nDataTables::OpenConditionalType _openConditionalType,
                        std::string_view _purpose, int64_t _count);

// The name of the type's first display row, whatever its nation; the empty text without one.
std::string GetBuildingName(const nDataTables::cBuildingTable& buildings,
                            nDataTables::BuildingType _BuildingType);
// The building a building condition names; the empty text for the other kinds.
std::string GetOpenConditionPurposeStr(const nDataTables::cBuildingTable& buildings,
                                       nDataTables::OpenConditionalType _openConditionalType,
                                       std::string_view _purpose);
std::string GetOpenConditionExplainString(
    std::span<const nDataTables::cOpenConditionalUse_Data> explains,
    const nDataTables::cBuildingTable& buildings,
    nDataTables::OpenConditionalType _openConditionalType, std::string_view _purpose,
    int64_t _count);

}  // namespace rules::GameUtils
