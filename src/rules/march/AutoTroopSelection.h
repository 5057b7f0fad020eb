// Automatic troop selection: fill a selection of at most `max` units from the units on offer,
// strongest tiers first. The automatic pick spreads the last, partly taken tier evenly over its
// unit types; the balanced pick spreads it over its unit groups, strongest units first.
//
//   auto pick = rules::GameUtils::GetAutoUnitObj(rows, onceMarchMax);   // rows stay as they are
//   auto all = rules::GameUtils::GetTotalUnitObjList();                 // town plus marches
//
// Both picks return new records and leave their input unchanged; a maximum of 0 or less gives
// an empty list. A unit type without its table row counts as tier 0, common, power 0.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/enums/UnitEnums.h"

namespace rules::GameUtils {

using packet_client2continent::UnitObj;

std::vector<UnitObj> GetAutoUnitObj(const std::vector<UnitObj>& units, int32_t max);
std::vector<UnitObj> GetBalanceUnitObj(const std::vector<UnitObj>* units, int32_t max);
// Entries with a count above 0 by the tier of their row, in list order; the lists point into
// `units`.
std::map<int32_t, std::vector<UnitObj*>> GetTierGroupedUnitDic(std::vector<UnitObj>& units);
std::map<nDataTables::UnitGroupType, std::vector<UnitObj*>> GetUnitGroupTypeGroupedUnitDic(
    const std::vector<UnitObj*>& units);
// Every unit the lord owns: the town's, then each single march's added in (rallies aside).
std::vector<UnitObj> GetTotalUnitObjList();

}  // namespace rules::GameUtils
