/*
 * Joins the static unit tables with the lord's town state to answer questions about units: power,
 * head counts, trainability, display order and names. The file-local helpers do the row lookups
 * and yield null, false or 0 when data is absent, and the public functions turn that into neutral
 * results such as 0 or an empty list. No result is cached here, so answers follow the tables and
 * the town data as they stand at the call. Apart from clearing the saved last-trained units, the
 * functions only read shared state.
 */
#include "rules/hero/UnitRules.h"

#include <algorithm>
#include <cmath>

#include "base/SaturatingCast.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/MarchRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "rules/device/LocalSave.h"
#include "rules/hero/EffectTexts.h"
#include "rules/hero/PowerRules.h"
#include "rules/text/LocalText.h"
#include "rules/town/BuildingRules.h"
#include "rules/town/SpiritsAndNation.h"
#include "rules/town/TownHolder.h"
#include "rules/town/TownUtils.h"
#include "tables/groups/UnitTable.h"
#include "tables/groups/VIPTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::BuildingType;
using nDataTables::NationType;
using nDataTables::UnitType;

namespace {

const nDataTables::cUnitTable& Units() { return *datatables::UnitTable(); }

const nDataTables::cUnit_Attribute* Attr(uint16_t type) {
  return Units().FindUnitAttribute(static_cast<UnitType>(type));
}

// Linear scan for the first line-up row of the type, null when there is none. The pointer leads
// into the table's own rows, so use it within the call and don't keep it.
const nDataTables::cUnitLineUp* LineUp(uint16_t type) {
  const auto& rows = Units().UnitLineUp;
  const auto t = static_cast<UnitType>(type);
  auto it = std::find_if(rows.begin(), rows.end(), [t](auto& r) { return r.UnitTypeName == t; });
  return it == rows.end() ? nullptr : &*it;
}

// The zero technology value means no requirement and passes even while there is no town. For a
// real requirement, a missing town, technology record or list counts as not learned.
bool LearnedTechnology(nDataTables::TechnologyType type) {
  if (type == nDataTables::TechnologyType{}) return true;
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLearnedTechnologies_data || !town->MyLearnedTechnologies_data->TechInfoList)
    return false;
  const auto want = static_cast<uint16_t>(type);
  const auto& list = *town->MyLearnedTechnologies_data->TechInfoList;
  return std::any_of(list.begin(), list.end(),
                     [want](const pc::TechnologyInfo& t) { return t.TechnologyType == want; });
}

// Adds the count into the record of the same type, or appends one.
void AddUnit(std::vector<UnitObj>& list, const UnitObj& unit) {
  for (UnitObj& u : list) {
    if (u.Type == unit.Type) {
      u.Count += unit.Count;
      return;
    }
  }
  list.push_back(UnitObj{unit.Type, unit.Count});
}

// Sums the units of the marches by type, in order of first appearance. Two marches with 30 and 20
// of one type give a single record of 50; marches without troop data add nothing.
std::vector<UnitObj> MarchUnits(const pc::RspMyMarchList_data& list) {
  std::vector<UnitObj> sum;
  if (!list.SingleInfoList) return sum;
  for (const pc::SingleMarchInfo& m : *list.SingleInfoList) {
    if (!m.Troop || !m.Troop->Units) continue;
    for (const UnitObj& u : *m.Troop->Units) AddUnit(sum, u);
  }
  return sum;
}

// The first matching row in table order decides the level; 0 means that no row grants the effect.
int VipLevelOf(nDataTables::EffectTypeID effect) {
  for (const auto& row : datatables::VIPTable()->VIP_Effect)
    if (row.VipEffect == effect) return row.VipLevel;
  return 0;
}

}  // namespace

// These overloads pass in the store's unit table, so callers need not hold it.
float GetPower(const UnitObj& unit) { return GetPower(Units(), unit); }
float GetPower(const std::optional<std::vector<UnitObj>>& units) {
  return GetPower(Units(), units);
}
float GetPower(const pc::OccupyingMarchInfo* march) { return march ? GetPower(march->Units) : 0; }

double GetTroopPower() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town) return 0;
  static const std::optional<std::vector<UnitObj>> kNoUnits;
  // Absent town troops fall back to an empty optional, so the marches still count towards the
  // total.
  const auto& townUnits = town->MyTroopInTown_data && town->MyTroopInTown_data->Troop
                              ? town->MyTroopInTown_data->Troop->Units
                              : kNoUnits;
  // Both spans only view lists owned by the holders and stay empty when a holder or list is
  // missing.
  std::span<const pc::SingleMarchInfo> marches;
  if (town->MyMarchList_data && town->MyMarchList_data->SingleInfoList)
    marches = *town->MyMarchList_data->SingleInfoList;
  std::span<const UnitObj> sending;
  // Read without creating: the field holder appears with the world map.
  if (const auto& field = core::GameData::_FieldInfo) sending = field->tempMarchList;
  return GetTroopPower(Units(), townUnits, marches, sending);
}

int GetUnitCount(const std::vector<UnitObj>& units) {
  int sum = 0;
  for (const UnitObj& u : units)
    if (static_cast<UnitType>(u.Type) != UnitType::UT_None) sum = base::SaturatingAdd(sum, u.Count);
  return sum;
}

// Counts every unit record, without the UT_None filter of the overload above. A null list, or a
// march without units, adds 0.
int GetUnitCount(const std::vector<pc::OccupyingMarchInfo>* marches) {
  int sum = 0;
  if (!marches) return sum;
  for (const auto& m : *marches) {
    if (!m.Units) continue;
    for (const UnitObj& u : *m.Units) sum = base::SaturatingAdd(sum, u.Count);
  }
  return sum;
}

// Starts from the leader's MaxStayTroopCnt and adds the leader's own units: 500 with units of 200
// and 100 gives 800. Without a leader the result is 0.
int GetUnitCountForMaxAttackAllianceBuilding(const pc::OccupyingMarchInfo* leader) {
  if (!leader) return 0;
  int sum = leader->MaxStayTroopCnt;
  if (leader->Units)
    for (const UnitObj& u : *leader->Units) sum += u.Count;
  return sum;
}

std::vector<UnitObj> GetSubFieldTroops(const pc::RspMyMarchList_data& earlier,
                                       const pc::RspMyMarchList_data& now) {
  const std::vector<UnitObj> a = MarchUnits(now);
  const std::vector<UnitObj> b = MarchUnits(earlier);
  std::vector<UnitObj> out;
  // Only types of the earlier list are walked. 100 earlier and 60 now leave 40, and a type gone
  // from the new list keeps its 100. An unchanged type stays in the result with 0, a grown one
  // turns negative, and a type found only in the new list does not appear.
  for (const UnitObj& u : b) {
    auto it = std::find_if(a.begin(), a.end(), [&u](const UnitObj& x) { return x.Type == u.Type; });
    out.push_back(UnitObj{u.Type, it == a.end() ? u.Count : u.Count - it->Count});
  }
  return out;
}

std::string GetUnitGrade(UnitType type) {
  const auto* row = Units().FindUnitAttribute(type);
  return std::to_string(row ? row->UnitTier : 0);
}

std::string GetUnitGroupName(nDataTables::UnitGroupType group) {
  for (const auto& row : Units().UnitGroup_Attribute)
    if (row.UnitGroupTypeName == group)
      return LocalText("String_Name_UnitType", row.UnitGroupNameStringKey);
  return {};
}

// Two groups share each barrack. A group outside these eight maps to BT_None, which callers must
// expect.
BuildingType UnitGroupTypeToTrainingBuildingType(nDataTables::UnitGroupType group) {
  using G = nDataTables::UnitGroupType;
  switch (group) {
    case G::UGT_Swordman:
    case G::UGT_Spearman:
      return BuildingType::BT_FootmanBarrack;
    case G::UGT_Archer:
    case G::UGT_Crossbowman:
      return BuildingType::BT_ArcheryBarrack;
    case G::UGT_Cavalry:
    case G::UGT_Mountarcher:
      return BuildingType::BT_RiderBarrack;
    case G::UGT_SiegeRam:
    case G::UGT_Siegeweapon:
      return BuildingType::BT_SiegeBarrack;
    default:
      return BuildingType::BT_None;
  }
}

bool IsTrainingAbleUnit(const pc::BuildingObj& barrack, const nDataTables::cUnitLineUp& lineUp,
                        const nDataTables::cUnit_Attribute& unit) {
  if (barrack.Level < unit.BarrackLevel) return false;
  if (!LearnedTechnology(unit.TechnologyType)) return false;
  const NationType mine = GetMyNationType();
  // A nation's unit is open to that nation alone, so the slot check below concerns only common
  // units.
  if (lineUp.NationType != NationType::NT_None) return lineUp.NationType == mine;
  // Without a nation no replacement can apply, so every common unit that passed the level and
  // technology checks is trainable.
  if (mine == NationType::NT_None) return true;
  // A nation's own unit replaces the common unit of its line-up slot.
  const auto& rows = Units().UnitLineUp;
  return std::none_of(rows.begin(), rows.end(), [&lineUp, mine](const auto& r) {
    return r.UnitLineUp == lineUp.UnitLineUp && r.NationType == mine;
  });
}

// Collects copies of the rows in line-up order, judged by the level of the first building of that
// type; without such a building the list is empty. Nation is not compared here, so the list can
// hold both a common unit and a nation's unit of the same slot, unlike IsTrainingAbleUnit.
std::vector<nDataTables::cUnit_Attribute> GetTrainingAbleUnitList(BuildingType barrack) {
  std::vector<nDataTables::cUnit_Attribute> out;
  const auto* building = FirstBuilding(barrack);
  if (!building) return out;
  for (const auto& lineUp : Units().UnitLineUp) {
    if (lineUp.BuildingType != barrack) continue;
    const auto* unit = Units().FindUnitAttribute(lineUp.UnitTypeName);
    if (!unit || !LearnedTechnology(unit->TechnologyType)) continue;
    if (building->Level >= unit->BarrackLevel) out.push_back(*unit);
  }
  return out;
}

// Three-way comparison, so std::sort needs the result tested with < 0. The keys are compared
// strictly in turn: tier 5 precedes tier 3 whatever the nation or slot, and 0 is returned only
// when all three keys tie. A type without an attribute row counts as tier 0.
int SortUnitObj(const UnitObj& a, const UnitObj& b) {
  const auto* ra = Attr(a.Type);
  const auto* rb = Attr(b.Type);
  const int ta = ra ? ra->UnitTier : 0;
  const int tb = rb ? rb->UnitTier : 0;
  if (ta != tb) return ta > tb ? -1 : 1;
  const auto* la = LineUp(a.Type);
  const auto* lb = LineUp(b.Type);
  // A type without a line-up row is treated as a common unit in slot 0.
  const bool na = la && la->NationType != NationType::NT_None;
  const bool nb = lb && lb->NationType != NationType::NT_None;
  if (na != nb) return na ? -1 : 1;
  const int sa = la ? la->UnitLineUp : 0;
  const int sb = lb ? lb->UnitLineUp : 0;
  return sa == sb ? 0 : (sa < sb ? -1 : 1);
}

// Cargo decides first and a missing row counts as capacity 0. Equal capacities fall through to the
// usual order, which keeps the two comparisons consistent.
int SortResourceUnitObj(const UnitObj& a, const UnitObj& b) {
  const auto* ra = Attr(a.Type);
  const auto* rb = Attr(b.Type);
  const float ca = ra ? ra->CargoCapacity : 0;
  const float cb = rb ? rb->CargoCapacity : 0;
  if (ca != cb) return ca > cb ? -1 : 1;
  return SortUnitObj(a, b);
}

void ResetLastTrainedUnit() {
  for (BuildingType b : {BuildingType::BT_FootmanBarrack, BuildingType::BT_ArcheryBarrack,
                         BuildingType::BT_RiderBarrack, BuildingType::BT_SiegeBarrack}) {
    // The entry is keyed by building position, so each barrack has its own saved value and needs
    // its own write.
    SaveLocalData(nDataTables::LocalSaveKey::LSK_LastTrainedUnit, GetBuildingPos(b), int32_t{0});
  }
}

int GetVipLvIncreaseMonsterMarchSpeed() {
  return VipLevelOf(nDataTables::EffectTypeID::ETI_User_IncreaseMonsterMarchSpeed_Per);
}
// Raid monsters share the monster march-speed effect.
int GetVipLvIncreaseRaidmonsterMarchSpeed() { return GetVipLvIncreaseMonsterMarchSpeed(); }

}  // namespace rules::GameUtils
