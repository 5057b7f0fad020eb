// The effect engine: the lord's effect values (own, alliance, territory tiles) summed into one
// ratio and fixed pair per effect group, applied to a base value; and the checks of running
// buffs.
//
//   double secs = rules::GameUtils::CalcEffectedValue(300, EffectGroupType::EG_FreeBuildTime);
//   rules::EffectValueData cost = rules::GameUtils::GetEffectValue(EffectGroupType(110));
//   double food = cost.GetEffectedValue(row.FoodCost);
//
// The forms without sources read GameData::MyTownInfo and the table store at the call; the
// forms with an EffectSources read only what it names (tests and callers that hold the rows).
// Nothing is cached: callers recompute when an effect or buff hook fires. Missing data counts as
// zero; a result is never clamped here.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "protocol/CoreRecords.h"
#include "rules/hero/EffectValueData.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/EffectTable.h"

namespace rules::GameUtils {

// Everything an effect sum reads. Spans over the holder's lists and the store's sheets.
struct EffectSources {
  std::span<const packet_client2continent::Effect> lordEffects;
  std::span<const packet_client2continent::Effect> allianceEffects;
  std::span<const packet_client2continent::TerritoryInfo> territories;
  std::span<const nDataTables::cAllianceTerritory_AllyEffect> allyTileRows;
  std::span<const nDataTables::cAllianceTerritory_EnemyEffect> enemyTileRows;
  std::span<const nDataTables::cEffect_Attribute> attributes;
  // The store's containers the spans point into, kept while the sources live.
  std::shared_ptr<const void> keepEffectTable, keepTerritoryTable;
};

// The lord's current sources: GameData::MyTownInfo's effect and territory lists and the store's
// sheets. The lists stay valid until the holder's next reply replaces them.
EffectSources MyEffectSources();

// The first own entry of the id, plus the first alliance entry, plus each territory tile's value.
double GetEffectTypeIDTotalValue(const EffectSources& sources, nDataTables::EffectTypeID _ETID);
// The ratio and fixed sums over the types in list order (a type listed twice counts twice).
EffectValueData GetEffectValue(const EffectSources& sources,
                               std::span<const nDataTables::EffectType> types);

// Non-zero EffectType1..5 of the group's first row, in column order.
std::vector<nDataTables::EffectType> GetEffectTypeList(nDataTables::EffectGroupType _EGT);
// Non-zero EffectType1..8 of the display line's first mapping row.
std::vector<nDataTables::EffectType> GetEffectTypeList(nDataTables::LordEffectGroupDisplay _EGT);

double GetEffectTypeIDTotalValue(nDataTables::EffectTypeID _ETID);
EffectValueData GetEffectValue(nDataTables::EffectGroupType _EGT);
EffectValueData GetEffectValue(nDataTables::LordEffectGroupDisplay _EGT);
// GetEffectValue(_EGT).GetEffectedValue(_baseValue); with base 1 a multiplier.
double CalcEffectedValue(double _baseValue, nDataTables::EffectGroupType _EGT);

// The effect group that speeds up the kind of work; EG_None for the others.
nDataTables::EffectGroupType GetMatchedEffectGroupType(nDataTables::TechnologyCategoryType type);
nDataTables::EffectGroupType GetMatchedEffectGroupType(nDataTables::UnitGroupType type);
nDataTables::EffectGroupType GetMatchedEffectGroupType(nDataTables::WorkSpeedTypeGroup type);

// A buff of the group (or carrying the type, or any type of the group) runs at the server tick.
bool CheckApplyEffect(nDataTables::BuffEffectGroupType _BuffEffectGroupType, int64_t serverTick);
bool CheckApplyEffect(nDataTables::EffectType _EffectType, int64_t serverTick);
bool CheckApplyEffect(nDataTables::EffectGroupType _EffectGroupType, int64_t serverTick);
// The same at the network manager's current server tick.
bool CheckApplyEffect(nDataTables::BuffEffectGroupType _BuffEffectGroupType);
bool CheckApplyEffect(nDataTables::EffectType _EffectType);
bool CheckApplyEffect(nDataTables::EffectGroupType _EffectGroupType);
// The per-cent gathering group of the four resources; false for any other type.
bool CheckApplyEffectForGatherResource(nDataTables::StackableType _StackableType);

// A time-buff item that may not be used on hostile territory while the town stands on some.
bool CheckUnderEnemyAlTerritory(nDataTables::ItemType _ItemType);

// The current server tick (0 before the network manager runs).
int64_t CurrentServerTick();

}  // namespace rules::GameUtils
