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

namespace rules {

// Rows with the columns the condition texts read.
struct cBuildingDisplay_Data {
  nDataTables::BuildingType BuildingType{};
  int32_t Building_Name = 0;  // key in "String_Name_Building"
};
struct cOpenConditionalUse_Data {
  nDataTables::OpenConditionalType OpenConditionalType{};
  int32_t ExplainStringKey = 0;
};

}  // namespace rules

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

// The name of the first display row of the type, whatever its nation.
std::string GetBuildingName(std::span<const cBuildingDisplay_Data> rows,
                            nDataTables::BuildingType _BuildingType);
// The building a building condition names; the empty text for the other kinds.
std::string GetOpenConditionPurposeStr(std::span<const cBuildingDisplay_Data> rows,
                                       nDataTables::OpenConditionalType _openConditionalType,
                                       std::string_view _purpose);
std::string GetOpenConditionExplainString(std::span<const cOpenConditionalUse_Data> explains,
                                          std::span<const cBuildingDisplay_Data> rows,
                                          nDataTables::OpenConditionalType _openConditionalType,
                                          std::string_view _purpose, int64_t _count);

}  // namespace rules::GameUtils
