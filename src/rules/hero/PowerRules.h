// The lord's power: the shares of buildings, insignia, technologies, troops and defence weapons,
// each read off the table rows of what the lord holds, and their floored sum.
//
//   rules::GameUtils::PowerParts parts;
//   parts.building = rules::GameUtils::GetBuildingPower(table.Build_Buildings, buildings);
//   int64_t total = rules::GameUtils::SumPower(parts);
//
// A holding without its table row adds nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "protocol/CoreRecords.h"
#include "rules/hero/PowerScale.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "tables/groups/InsigniaTable.h"
#include "tables/groups/TechnologyTable.h"
#include "tables/groups/UnitTable.h"

namespace packet_client2continent {
struct SingleMarchInfo;
}

namespace rules::GameUtils {

using packet_client2continent::BuildingObj;
using packet_client2continent::UnitObj;

// Power of the first row of each building's type and level, in list order.
double GetBuildingPower(std::span<const nDataTables::cBuild_Buildings> rows,
                        std::span<const BuildingObj> buildings,
                        PowerScale scale = PowerScale::Ordinary);
// Power of each building's insignia level (buildings without an insignia add nothing).
double GetBuidingInsigniaPower(std::span<const nDataTables::cInsignia_Attribute> rows,
                               std::span<const BuildingObj> buildings,
                               PowerScale scale = PowerScale::Ordinary);
double GetTechnologyPower(const nDataTables::cTechnologyTable& table,
                          std::span<const packet_client2continent::TechnologyInfo> learned,
                          PowerScale scale = PowerScale::Ordinary);
// Power × Count of the unit's row, narrowed to float; 0 without a row.
float GetPower(const nDataTables::cUnitTable& table, const UnitObj& unit);
// The units' powers added in single precision.
float GetPower(const nDataTables::cUnitTable& table,
               const std::optional<std::vector<UnitObj>>& units);
// The units in town, every single march's troop and the marches still being sent, each group
// summed in double precision; the total floored.
double GetTroopPower(const nDataTables::cUnitTable& table,
                     const std::optional<std::vector<UnitObj>>& townUnits,
                     std::span<const packet_client2continent::SingleMarchInfo> marches,
                     std::span<const UnitObj> sending);
// Count × Power of each weapon's row (single precision), summed in double and floored.
double GetDefenseWeaponPower(std::span<const nDataTables::cDefenseWeapon_Attribute> rows,
                             std::span<const packet_client2continent::DefenseWeaponObj> weapons);

struct PowerParts {
  double building = 0;
  double technology = 0;
  double greatman = 0;
  double equipArtifact = 0;
  double troop = 0;
  double defenseWeapon = 0;
  double buildingInsignia = 0;
  double slotEquipment = 0;
};
// The same shares of the lord's own holder (GameData::MyTownInfo) and the table store.
double GetBuildingPower(PowerScale scale = PowerScale::Ordinary);
double GetBuidingInsigniaPower(PowerScale scale = PowerScale::Ordinary);
double GetDefenseWeaponPower();
double GetTechnologyPower(PowerScale scale = PowerScale::Ordinary);

// The floor of the sum of the eight shares.
int64_t SumPower(const PowerParts& parts);
// One debug line with the shares and the total.
std::string PowerLogText(const PowerParts& parts, int64_t total);

}  // namespace rules::GameUtils
