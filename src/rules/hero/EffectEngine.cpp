/*
 * Works out how strongly an effect applies to the player and whether a buff is running.
 * MyEffectSources gathers the lord's and alliance's effects, the territories and the table rows
 * into one bundle, and the calculations take that bundle as a parameter, so they can also run on
 * other sources. Values are summed per effect id and then folded into a ratio and a fixed part per
 * effect type; an effect group is first expanded into its types. The CheckApplyEffect overloads
 * follow a separate path: they find matching buff rows and ask the town whether one applies at a
 * given server tick.
 */
#include "rules/hero/EffectEngine.h"

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/AllianceWarCommands.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/LordTable.h"

namespace rules::GameUtils {
using nDataTables::AllianceTerritoryIdentificationType;
using nDataTables::EffectArgApplyType;
using nDataTables::EffectGroupType;
using nDataTables::EffectType;
using nDataTables::EffectTypeID;
namespace pc = packet_client2continent;

namespace {

// Each step of the chain may be absent, and null then means that no effects are known. The pointer
// is borrowed from the town data.
const pc::MyBuffEffectObj* MyBuffEffects() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyBuffEffectInfo_data) return nullptr;
  return town->MyBuffEffectInfo_data->BuffEffectInfo.get();
}

// Makes an absent list look like an empty one. The span only views the vector, so the optional
// passed in must outlive it.
template <class T>
std::span<const T> ListOf(const std::optional<std::vector<T>>& list) {
  return list ? std::span<const T>(*list) : std::span<const T>();
}

std::span<const pc::TerritoryInfo> MyTerritories() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyTownTerritoryInfoList) return {};
  return ListOf(town->MyTownTerritoryInfoList->TerritoryInfoList);
}

// The first entry of the id counts; later ones are ignored.
double FirstEffectValue(std::span<const pc::Effect> list, EffectTypeID id) {
  for (const pc::Effect& e : list) {
    if (e.EffectTypeID == static_cast<uint16_t>(id)) return e.EffectValue;
  }
  return 0;
}

// The fortress level must match exactly; a level without a row is worth 0, not the value of the
// nearest level. The first matching row wins.
template <class Row>
double TileValue(std::span<const Row> rows, EffectTypeID id, int fortressLevel) {
  for (const Row& row : rows) {
    if (row.EffectTypeID == id && row.AllianceFortressLevel == fortressLevel) {
      return row.EffectValuePerTile;
    }
  }
  return 0;
}

// Takes the columns as member pointers, so one function serves row types with different numbers of
// effect columns. Zero marks an unused column and is dropped, while the order of the others is
// kept.
template <class Row, size_t N>
std::vector<EffectType> NonZero(const Row& row, EffectType Row::*const (&columns)[N]) {
  std::vector<EffectType> types;
  for (auto column : columns) {
    if (row.*column != EffectType{}) types.push_back(row.*column);
  }
  return types;
}

}  // namespace

EffectSources MyEffectSources() {
  EffectSources s;
  if (const auto* effects = MyBuffEffects()) {
    s.lordEffects = ListOf(effects->LordEffectList);
    s.allianceEffects = ListOf(effects->AllianceEffectList);
  }
  s.territories = MyTerritories();
  auto effectTable = datatables::EffectTable();
  s.attributes = effectTable->Effect_Attribute;
  // The spans over table rows do not own them. Keeping the table pointer in the bundle keeps those
  // rows alive as long as the bundle; the spans over town data have no such holder, so use the
  // bundle before that data changes.
  s.keepEffectTable = effectTable;
  // Tile rows are read only while looping over territories, so without territories the table is
  // not fetched and the spans stay empty.
  if (!s.territories.empty()) {
    auto territory = datatables::AllianceBuildingTable();
    s.allyTileRows = territory->AllianceTerritory_AllyEffect;
    s.enemyTileRows = territory->AllianceTerritory_EnemyEffect;
    s.keepTerritoryTable = territory;
  }
  return s;
}

// Adds the lord's value, the alliance's value and one share per territory tile. A lord value of 5,
// an alliance value of 3 and two ally tiles worth 0.5 each give 9. Tiles that are neither ally nor
// enemy add nothing.
double GetEffectTypeIDTotalValue(const EffectSources& sources, EffectTypeID _ETID) {
  double total = FirstEffectValue(sources.lordEffects, _ETID);
  total += FirstEffectValue(sources.allianceEffects, _ETID);
  for (const pc::TerritoryInfo& tile : sources.territories) {
    const auto kind =
        static_cast<AllianceTerritoryIdentificationType>(tile.TerritoryIdentificationType);
    if (kind == AllianceTerritoryIdentificationType::ATIT_Enemy) {
      total += TileValue(sources.enemyTileRows, _ETID, tile.FortressLv);
    } else if (kind == AllianceTerritoryIdentificationType::ATIT_Ally) {
      total += TileValue(sources.allyTileRows, _ETID, tile.FortressLv);
    }
  }
  return total;
}

// Visits each attribute row of each requested type and adds its total to the ratio or the fixed
// part. A type listed twice is counted twice, so the list should hold no duplicates.
EffectValueData GetEffectValue(const EffectSources& sources, std::span<const EffectType> types) {
  double ratio = 0;
  double fixed = 0;
  for (const EffectType type : types) {
    for (const nDataTables::cEffect_Attribute& row : sources.attributes) {
      if (row.EffectType != type) continue;
      const double t = GetEffectTypeIDTotalValue(sources, row.EffectTypeID);
      // Totals are added or subtracted according to the row, so the minus kinds lower the result:
      // a plus ratio of 10 and a minus ratio of 4 leave 6. Rows with another kind are ignored.
      switch (row.EffectArgApplyType) {
        case EffectArgApplyType::EAAT_PlusFixedValue:
          fixed += t;
          break;
        case EffectArgApplyType::EAAT_MinusFixedValue:
          fixed -= t;
          break;
        case EffectArgApplyType::EAAT_PlusRatio:
          ratio += t;
          break;
        case EffectArgApplyType::EAAT_MinusRatio:
          ratio -= t;
          break;
        default:
          break;
      }
    }
  }
  EffectValueData data;
  data.ratioValue = ratio;
  data.fixedValue = fixed;
  return data;
}

// The first row of the group supplies the types. An unknown group gives an empty list, which the
// callers take as no effect.
std::vector<EffectType> GetEffectTypeList(EffectGroupType _EGT) {
  using Row = nDataTables::cEffectGroupAttribute;
  static constexpr EffectType Row::*kColumns[] = {&Row::EffectType1, &Row::EffectType2,
                                                  &Row::EffectType3, &Row::EffectType4,
                                                  &Row::EffectType5};
  for (const Row& row : datatables::EffectTable()->EffectGroupAttribute) {
    if (row.EffectGroupType == _EGT) return NonZero(row, kColumns);
  }
  return {};
}

// Works like the overload above, but reads the lord table, whose rows have eight type columns
// instead of five.
std::vector<EffectType> GetEffectTypeList(nDataTables::LordEffectGroupDisplay _EGT) {
  using Row = nDataTables::cLordEffectGroupDisplay_Mapping;
  static constexpr EffectType Row::*kColumns[] = {
      &Row::EffectType1, &Row::EffectType2, &Row::EffectType3, &Row::EffectType4,
      &Row::EffectType5, &Row::EffectType6, &Row::EffectType7, &Row::EffectType8};
  for (const Row& row : datatables::LordTable()->LordEffectGroupDisplay_Mapping) {
    if (row.LordEffectGroupDisplay == _EGT) return NonZero(row, kColumns);
  }
  return {};
}

double GetEffectTypeIDTotalValue(EffectTypeID _ETID) {
  return GetEffectTypeIDTotalValue(MyEffectSources(), _ETID);
}

EffectValueData GetEffectValue(EffectGroupType _EGT) {
  const auto types = GetEffectTypeList(_EGT);
  // Returns before the sources are gathered, as there is nothing to add up without types.
  if (types.empty()) return {};
  return GetEffectValue(MyEffectSources(), types);
}

EffectValueData GetEffectValue(nDataTables::LordEffectGroupDisplay _EGT) {
  const auto types = GetEffectTypeList(_EGT);
  if (types.empty()) return {};
  return GetEffectValue(MyEffectSources(), types);
}

// Fetches the sources anew on each call. To process many values of one group, get the
// EffectValueData once and apply it to each.
double CalcEffectedValue(double _baseValue, EffectGroupType _EGT) {
  return GetEffectValue(_EGT).GetEffectedValue(_baseValue);
}

EffectGroupType GetMatchedEffectGroupType(nDataTables::TechnologyCategoryType type) {
  using T = nDataTables::TechnologyCategoryType;
  switch (type) {
    case T::TCT_Resource:
      return EffectGroupType::EG_ResourceTechResearchSpeed;
    case T::TCT_Technique:
      return EffectGroupType::EG_TechniqueTechResearchSpeed;
    case T::TCT_Combat:
      return EffectGroupType::EG_BattleTechResearchSpeed;
    case T::TCT_DefenseCastle:
      return EffectGroupType::EG_DefCastleTechResearchSpeed;
    default:
      return EffectGroupType::EG_None;
  }
}

EffectGroupType GetMatchedEffectGroupType(nDataTables::UnitGroupType type) {
  const int g = static_cast<int>(type);
  // The bounds check keeps the arithmetic below inside the eight training groups. Unit group 1
  // gives the swordman group itself and unit group 8 the one seven places later, so the two enums
  // must keep the same order.
  if (g < 1 || g > 8) return EffectGroupType::EG_None;
  // The training-speed groups follow the unit groups in order.
  return static_cast<EffectGroupType>(static_cast<int>(EffectGroupType::EG_SwordmanTrainingSpeed) +
                                      (g - 1));
}

EffectGroupType GetMatchedEffectGroupType(nDataTables::WorkSpeedTypeGroup type) {
  using W = nDataTables::WorkSpeedTypeGroup;
  switch (type) {
    case W::WSTG_TownBuildingSpeed:
      return EffectGroupType::EG_BuildingUpgradeSpeed;
    case W::WSTG_TreatmentSpeed:
      return EffectGroupType::EG_TreatmentSpeed;
    case W::WSTG_ArtifactRestorationSpeed:
      return EffectGroupType::EG_ArtifactRestorationSpeed;
    case W::WSTG_DefenseWeaponCraftSpeed:
      return EffectGroupType::EG_DefenseWeaponCraftSpeed;
    case W::WSTG_GreatmanResearchSpeed:
      return EffectGroupType::EG_GreatmanResearchSpeed;
    case W::WSTG_LordStaminaRegenSpeed:
      return EffectGroupType::EG_StaminaRegenSpeed;
    default:
      return EffectGroupType::EG_None;
  }
}

// Without a transport service the tick is 0, and the buff checks then run against that tick.
int64_t CurrentServerTick() {
  const auto* transport = core::services::Get<core::services::Transport>();
  return transport ? transport->CurServerTick() : 0;
}

// One applying buff of the group is enough, so the search stops at the first hit. Without a town
// the answer is false.
bool CheckApplyEffect(nDataTables::BuffEffectGroupType group, int64_t serverTick) {
  const auto& town = core::GameData::MyTownInfo;
  if (!town) return false;
  for (const auto& row : datatables::EffectTable()->Buff_Attribute) {
    if (row.BuffEffectGroupType == group &&
        town->CheckApplyBuffEff(row.BuffEffectIDType, serverTick)) {
      return true;
    }
  }
  return false;
}

// Buff rows refer to effect ids, not effect types, so the type is first translated through the
// attribute table.
bool CheckApplyEffect(EffectType type, int64_t serverTick) {
  const auto& town = core::GameData::MyTownInfo;
  if (!town) return false;
  auto table = datatables::EffectTable();
  const nDataTables::cEffect_Attribute* first = nullptr;
  for (const auto& row : table->Effect_Attribute) {
    if (row.EffectType == type) {
      // Only the first attribute row of the type is used, so buffs tied to another effect id of
      // the same type are not found. The pointer stays valid because the local table pointer is
      // held until the function returns.
      first = &row;
      break;
    }
  }
  if (!first) return false;
  for (const auto& row : table->Buff_Attribute) {
    if (row.EffectTypeID == first->EffectTypeID &&
        town->CheckApplyBuffEff(row.BuffEffectIDType, serverTick)) {
      return true;
    }
  }
  return false;
}

// True as soon as one type of the group has an applying buff; a group without types gives false.
bool CheckApplyEffect(EffectGroupType group, int64_t serverTick) {
  for (const EffectType type : GetEffectTypeList(group)) {
    if (CheckApplyEffect(type, serverTick)) return true;
  }
  return false;
}

bool CheckApplyEffect(nDataTables::BuffEffectGroupType group) {
  return CheckApplyEffect(group, CurrentServerTick());
}
bool CheckApplyEffect(EffectType type) { return CheckApplyEffect(type, CurrentServerTick()); }
// The tick is read once here and passed down, so the types of the group are all tested against the
// same moment.
bool CheckApplyEffect(EffectGroupType group) {
  return CheckApplyEffect(group, CurrentServerTick());
}

// Covers the four resources that have a gathering effect group; any other type gives false without
// a look at the buffs.
bool CheckApplyEffectForGatherResource(nDataTables::StackableType type) {
  using S = nDataTables::StackableType;
  switch (type) {
    case S::RT_Iron:
      return CheckApplyEffect(EffectGroupType::EG_GatherIron_Per);
    case S::RT_Food:
      return CheckApplyEffect(EffectGroupType::EG_GatherFood_Per);
    case S::RT_Wood:
      return CheckApplyEffect(EffectGroupType::EG_GatherWood_Per);
    case S::RT_Stone:
      return CheckApplyEffect(EffectGroupType::EG_GatherStone_Per);
    default:
      return false;
  }
}

// True means that the item is barred at the moment: its row does not permit use on enemy alliance
// territory, and at least one of the town's territory entries is marked as enemy.
bool CheckUnderEnemyAlTerritory(nDataTables::ItemType _ItemType) {
  const nDataTables::cItem_TimeBuffItem* item = nullptr;
  auto items = datatables::ItemTable();
  for (const auto& row : items->Item_TimeBuffItem) {
    if (row.ItemTypeNum == _ItemType) {
      item = &row;
      break;
    }
  }
  // Items without a time-buff row are not restricted by this rule, and neither are those whose
  // flag is 1, so the territories need not be searched for them.
  if (!item || item->UseOnEnemyAllianceTerritory == 1) return false;
  for (const pc::TerritoryInfo& tile : MyTerritories()) {
    if (tile.TerritoryIdentificationType ==
        static_cast<uint16_t>(AllianceTerritoryIdentificationType::ATIT_Enemy)) {
      return true;
    }
  }
  return false;
}

}  // namespace rules::GameUtils
