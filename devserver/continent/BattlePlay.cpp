/*
 * Turns troops, effects and town defences given as JSON into battle report bodies, has the battle
 * engine play them, and writes the dead, the kills and the winner back into the same body. Around
 * that it answers questions from the data tables: what troop a monster fields, how long a march or
 * a gathering lasts, what a raid carries off, what a box holds. Each method that reads tables
 * first opens a Use scope on the Judge's own store, and the file-local helpers that read tables
 * rely on their caller's scope. A fight goes from merged unit lists through a typed record into
 * the engine, and its survivors are then settled against the starting counts. The random generator
 * is shared by fights and box rewards, and a replayed hunt briefly fixes the starting indices that
 * are otherwise drawn from it.
 */
#include "devserver/continent/BattlePlay.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "base/SaturatingCast.h"
#include "battle/BattleLogicPlayer.h"
#include "core/GameConst.h"
#include "core/Resmanager.h"
#include "devserver/continent/TownWorkRules.h"
#include "engine/Log.h"
#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/MailBodyRecords.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/device/TableCache.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/RuinRewards.h"
#include "rules/item/WalletUtils.h"
#include "rules/march/GatherLoad.h"
#include "rules/march/MarchChecks.h"
#include "rules/march/MarchTime.h"
#include "rules/town/ResourceRules.h"
#include "rules/town/ResourceWeight.h"
#include "tables/DataTables.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/EliteBanditTable.h"
#include "tables/groups/MonsterInvadeTable.h"
#include "tables/groups/MonsterTable.h"
#include "tables/groups/RaidMonsterTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/RewardTable.h"
#include "tables/groups/StoryDungeonTable.h"
#include "tables/groups/TreasureBoxTable.h"
#include "tables/groups/UnitTable.h"

namespace devserver::battleplay {

namespace pc = packet_client2continent;
namespace nd = nDataTables;

// Defined here and held by pointer, so code that only uses Judge need not see the table store's
// type.
struct Judge::Tables {
  datatables::DataTables::ThreadStore store;
};

Judge::Judge() : tables_(std::make_unique<Tables>()) {}
// Has to stay in this file: the unique_ptr can only delete Tables where that type is complete.
Judge::~Judge() = default;

namespace {

// BattleUnitInfo list of a UnitObj list, each type once, nobody lost yet.
base::Json BattleUnits(const base::Json& units) {
  // The map adds up repeated types while `order` keeps the sequence in which they first appeared.
  // {1: 100}, {2: 50}, {1: 20} becomes type 1 with 120, then type 2 with 50.
  std::map<int, int64_t> counts;
  std::vector<int> order;
  if (units.is_array())
    for (const auto& u : units) {
      if (!u.is_object()) continue;
      const int type = u.value("Type", 0);
      const int64_t count = u.value("Count", int64_t{0});
      // Missing fields read as 0, so incomplete entries drop out here together with empty ones.
      // Every OriginCount written is therefore positive, which Settle's clamp depends on.
      if (type <= 0 || count <= 0) continue;
      if (!counts.count(type)) order.push_back(type);
      counts[type] += count;
    }
  base::Json out = base::Json::array();
  for (int type : order)
    out.push_back(base::Json{
        {"Type", type}, {"OriginCount", counts[type]}, {"InjuredCount", 0}, {"DeathCount", 0}});
  return out;
}

// What is left of each unit type of a side after the battle, by type.
std::map<int, int64_t> LeftOf(const battle::BattleInfo_Troop& side) {
  // A type spread over several groups is summed. A type that was wiped out keeps an entry of 0,
  // while one that never had troops gets none.
  std::map<int, int64_t> left;
  for (const auto& group : side.unitGroupList)
    for (const auto& unit : group.unitInfoList)
      if (unit.unitOriginCount > 0) left[static_cast<int>(unit.unitType)] += unit.unitCount;
  return left;
}

// Writes the deaths into a BattleUnitInfo list; fills the side's left and lost UnitObj lists
// and returns the number lost.
int64_t Settle(base::Json& units, const std::map<int, int64_t>& left, base::Json& leftOut,
               base::Json& lostOut) {
  int64_t lostTotal = 0;
  for (auto& u : units) {
    const int type = u.value("Type", 0);
    const int64_t origin = u.value("OriginCount", int64_t{0});
    const auto it = left.find(type);
    // A type the engine does not report counts as entirely dead. The clamp keeps deaths between 0
    // and the starting count: with 100 at the start and 30 left, 70 go to `lostOut` and 30 to
    // `leftOut`.
    const int64_t remain = std::clamp<int64_t>(it == left.end() ? 0 : it->second, 0, origin);
    u["DeathCount"] = origin - remain;
    u["InjuredCount"] = 0;
    if (remain > 0) leftOut.push_back(base::Json{{"Type", type}, {"Count", remain}});
    if (origin > remain) lostOut.push_back(base::Json{{"Type", type}, {"Count", origin - remain}});
    lostTotal += origin - remain;
  }
  return lostTotal;
}

// An Effect list as the body carries it: each effect type once, its values summed, in the
// order of the ids (the order the mailbox sorts them in too).
base::Json EffectsOf(const base::Json& effects) {
  // The ordered map both merges and sorts. Effects 101: 5, 7: 2 and 101: 3 come out as 7: 2, then
  // 101: 8. Values that cancel out to 0 are left out of the result.
  std::map<int, double> sum;
  if (effects.is_array())
    for (const auto& e : effects)
      if (e.is_object() && e.value("EffectTypeID", 0) > 0)
        sum[e.value("EffectTypeID", 0)] += e.value("EffectValue", 0.0);
  base::Json out = base::Json::array();
  for (const auto& [id, value] : sum)
    if (value != 0) out.push_back(base::Json{{"EffectTypeID", id}, {"EffectValue", value}});
  return out;
}

// KillUnitInfo list: what the other side lost, by its unit types.
base::Json Kills(const base::Json& otherLost) {
  base::Json out = base::Json::array();
  for (const auto& u : otherLost)
    out.push_back(base::Json{{"Type", u.value("Type", 0)}, {"KillCount", u.value("Count", 0)}});
  return out;
}

// Reads the JSON into the record type of one kind of report and plays it. False means the JSON did
// not fit the record, with the reason in `fault`. True only means the engine ran: its own failure
// shows in player.Failed(), which the caller has to ask for.
template <class Body>
bool Play(const base::Json& json, battle::BattleLogicPlayer& player, std::string& fault) {
  Body body;
  if (base::ReadStatus st = base::FromJson(json, body); !st) {
    fault = "the report body does not read: " + st.error;
    return false;
  }
  player.SetData(body);
  player.PlayBattle();
  return true;
}

}  // namespace

// Only checks that built-in resources are present. It opens no table and needs no store, so it can
// be asked before anything else.
bool Judge::HasSheets() { return core::Resmanager::BuiltInResources() != nullptr; }

// An unknown monster type or level gives an empty list, not an error.
base::Json Judge::MonsterTroop(uint16_t foType, int level) {
  // Keep this scope as the first statement, ahead of any table accessor, and alive until the last
  // row has been read. The other table-reading methods follow the same pattern.
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  base::Json out = base::Json::array();
  const auto monsters = datatables::MonsterTable();
  const nd::cMonster* row = monsters->GetMonster(static_cast<nd::FieldObjType>(foType), level);
  if (!row) return out;
  // The row stores its troop in eight fixed type and count columns. Gathering them in an array
  // lets one loop skip the unfilled ones.
  const std::pair<nd::UnitType, int32_t> slots[] = {
      {row->UnitType1, row->UnitType1Count}, {row->UnitType2, row->UnitType2Count},
      {row->UnitType3, row->UnitType3Count}, {row->UnitType4, row->UnitType4Count},
      {row->UnitType5, row->UnitType5Count}, {row->UnitType6, row->UnitType6Count},
      {row->UnitType7, row->UnitType7Count}, {row->UnitType8, row->UnitType8Count}};
  for (const auto& [type, count] : slots)
    if (static_cast<int>(type) > 0 && count > 0)
      out.push_back(base::Json{{"Type", static_cast<int>(type)}, {"Count", count}});
  return out;
}

// One row holds the whole composition for a type and level, so the search stops at the first
// match; going on would add a second matching row's units to the troop. The list is empty when no
// row matches.
base::Json Judge::RaidMonsterTroop(uint16_t raidType, int level) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  base::Json out = base::Json::array();
  if (const auto t = datatables::RaidMonsterTable())
    for (const auto& row : t->RaidMonster_Composition)
      if (static_cast<uint16_t>(row.RaidMonsterType) == raidType && row.MonsterLevel == level) {
        for (const auto& u : nd::cRaidMonsterTable::GetCompositionUnitObj(row))
          if (u.Type > 0 && u.Count > 0)
            out.push_back(base::Json{{"Type", u.Type}, {"Count", u.Count}});
        break;
      }
  return out;
}

// Here the table has a row per unit type, so every row of the level is collected and the loop must
// not stop at the first.
base::Json Judge::AllianceMonsterTroop(int level) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  base::Json out = base::Json::array();
  if (const auto t = datatables::AllianceBuildingTable())
    for (const auto& u : t->AllianceMonster_Unit)
      if (u.AllianceMonsterLevel == level && static_cast<int>(u.UnitType) > 0 &&
          u.UnitTypeCount > 0)
        out.push_back(
            base::Json{{"Type", static_cast<int>(u.UnitType)}, {"Count", u.UnitTypeCount}});
  return out;
}

// The bandit's type alone selects its rows; no level takes part.
base::Json Judge::EliteBanditTroop(uint16_t banditType) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  base::Json out = base::Json::array();
  if (const auto t = datatables::EliteBanditTable())
    for (const auto& u : t->EliteBandit_Unit)
      if (static_cast<uint16_t>(u.EliteBanditType) == banditType &&
          static_cast<int>(u.UnitType) > 0 && u.UnitTypeCount > 0)
        out.push_back(
            base::Json{{"Type", static_cast<int>(u.UnitType)}, {"Count", u.UnitTypeCount}});
  return out;
}

// Divides the load by the rate per second that the resource, the castle level and the lord's
// effects give, and drops the fraction. A load of 1000 at 3 per second takes 333 seconds, and a
// load smaller than one second's yield takes 0.
int64_t Judge::GatherSeconds(int64_t load, uint16_t type, int castleLevel,
                             const base::Json& effects, bool allianceFarm) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  if (load <= 0) return 0;
  // LordEffects reads its list from a lord record, so the bare effect list is wrapped in one;
  // anything that is not an array counts as no effects.
  const devserver::townwork::LordEffects lord(
      base::Json{{"LordEffectList", effects.is_array() ? effects : base::Json::array()}});
  const double perSec = rules::GameUtils::GetResourceGatheringAmountPerSec(
      static_cast<nd::StackableType>(type), allianceFarm,
      [&lord](nd::EffectGroupType group) { return lord.Of(group); }, castleLevel);
  // Written as a negation so that a NaN rate is caught along with zero and negative ones, before
  // the division.
  if (!(perSec > 0)) return 0;
  return static_cast<int64_t>(static_cast<double>(load) / perSec);
}

// Returns the points left first and the maximum second. The maximum is the gate level's base value
// raised by the wall effects. With a maximum of 1000, damage of 300 gives {700, 1000} and damage
// of 1200 gives {0, 1000}. A level without a row gives {0, 0}.
std::pair<int32_t, int32_t> Judge::WallPoints(int gateLevel, int64_t wallDamage,
                                              const base::Json& effects) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto t = datatables::BuildingTable();
  if (!t) return {0, 0};
  const auto row = std::find_if(t->BuildingAbility_Gate.begin(), t->BuildingAbility_Gate.end(),
                                [gateLevel](const auto& r) { return r.Level == gateLevel; });
  if (row == t->BuildingAbility_Gate.end()) return {0, 0};
  const devserver::townwork::LordEffects lord(
      base::Json{{"LordEffectList", effects.is_array() ? effects : base::Json::array()}});
  const int32_t max = base::TruncSaturate<int32_t>(
      lord.Of(nd::EffectGroupType::EG_MaxWallPoint).GetEffectedValue(row->MaxWallHP));
  // Subtracting as doubles keeps 64-bit damage from overflowing the 32-bit result, and the lower
  // bound of 0 holds when the damage exceeds the wall.
  const int32_t left = base::TruncSaturate<int32_t>(
      std::max<double>(0.0, static_cast<double>(max) - static_cast<double>(wallDamage)));
  return {left, max};
}

// A buff may have several rows, and each becomes an effect of its own. Repeated effect types are
// not merged here; Fight does that through EffectsOf when it fills the body.
base::Json Judge::BuffEffects(uint16_t buffID) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  base::Json out = base::Json::array();
  if (const auto t = datatables::EffectTable())
    for (const auto& b : t->Buff_Attribute)
      if (static_cast<uint16_t>(b.BuffEffectIDType) == buffID)
        out.push_back(base::Json{{"EffectTypeID", static_cast<int>(b.EffectTypeID)},
                                 {"EffectValue", b.BuffEffectValue}});
  return out;
}

// Uses the same level key as AllianceMonsterTroop and gives the list in the form Fight takes for a
// side's effects.
base::Json Judge::AllianceMonsterEffects(int level) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  base::Json out = base::Json::array();
  if (const auto t = datatables::AllianceBuildingTable())
    for (const auto& e : t->AllianceMonster_Effect)
      if (e.AllianceMonsterLevel == level)
        out.push_back(base::Json{{"EffectTypeID", static_cast<int>(e.EffectTypeID)},
                                 {"EffectValue", e.EffectValue}});
  return out;
}

// The stage is the only key, and all its rows together form the troop. A stage without rows gives
// an empty list.
base::Json Judge::InvasionTroop(int stage) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  base::Json out = base::Json::array();
  if (const auto t = datatables::MonsterInvadeTable())
    for (const auto& u : t->MonsterInvade_Unit)
      if (u.MonsterInvadeStage == stage && static_cast<int>(u.UnitType) > 0 && u.UnitTypeCount > 0)
        out.push_back(
            base::Json{{"Type", static_cast<int>(u.UnitType)}, {"Count", u.UnitTypeCount}});
  return out;
}

base::Json Judge::InvasionEffects(int stage) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  base::Json out = base::Json::array();
  if (const auto t = datatables::MonsterInvadeTable())
    for (const auto& e : t->MonsterInvade_Effect)
      if (e.MonsterInvadeStage == stage)
        out.push_back(base::Json{{"EffectTypeID", static_cast<int>(e.EffectTypeID)},
                                 {"EffectValue", e.EffectValue}});
  return out;
}

// `purpose` matters only for a single march; a rally's cost depends on the target's type and level
// alone.
int Judge::StaminaCost(uint16_t foType, int level, uint16_t purpose, bool rally) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto type = static_cast<nd::FieldObjType>(foType);
  return rally ? rules::GameUtils::GetStaminaForMulti(type, level)
               : rules::GameUtils::GetStaminaForSingle(
                     type, level, static_cast<nd::SingleMarchPurpose>(purpose));
}

// The range check wants a building type. Anything that is not a wonder is measured as
// FO_AllianceFortress1, and any wonder as FO_Wonder1, so the caller's exact building type plays no
// part.
bool Judge::InTerritory(const std::vector<int32_t>& building, bool wonder,
                        const std::vector<int32_t>& tile) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  return rules::GameUtils::CheckInAllianceBuildingRange(
      building, tile,
      wonder ? nd::FieldObjType::FO_Wonder1 : nd::FieldObjType::FO_AllianceFortress1);
}

std::array<double, 2> Judge::CentrePos(const std::vector<int32_t>& tile, uint16_t foType) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto c =
      rules::GameUtils::ConvertCoordinateToCenterPos(tile, static_cast<nd::FieldObjType>(foType));
  // A conversion that yields fewer than two coordinates reads as 0 for the missing ones instead of
  // being indexed past its end.
  return {c.size() > 0 ? c[0] : 0.0, c.size() > 1 ? c[1] : 0.0};
}

// An unknown item and a negative price both give 0, so a caller cannot tell an item without a row
// from one that costs nothing.
int64_t Judge::ItemGoldPrice(uint16_t itemType) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto* row = rules::GameUtils::GetItem_List(static_cast<nd::ItemType>(itemType));
  return row ? std::max<int64_t>(0, row->GoldCoinCost) : 0;
}

// Passes the troop and the amount on the tile to the shared load rule and cuts the answer to a
// whole number.
int64_t Judge::GatherLoad(const base::Json& units, uint16_t type, int64_t farmable) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  std::vector<std::pair<nd::UnitType, int64_t>> list;
  if (units.is_array())
    for (const auto& u : units)
      if (u.is_object())
        list.emplace_back(static_cast<nd::UnitType>(u.value("Type", 0)),
                          u.value("Count", int64_t{0}));
  return static_cast<int64_t>(rules::GameUtils::GatherLoad(
      list, static_cast<nd::StackableType>(type), static_cast<double>(farmable)));
}

// Works out what a winning troop takes: the wallet is first reduced to what the plunder route
// leaves open past the depot, then the resources are taken in priority order until the troop's
// load is full. A wallet that does not read, or a missing table, gives an empty list.
base::Json Judge::Plunder(const base::Json& units, const base::Json& wallet, int depotLevel) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  base::Json out = base::Json::array();
  const auto resources = datatables::ResourceTable();
  const auto buildings = datatables::BuildingTable();
  packet_client2continent::Wallet held;
  if (!resources || !buildings || !wallet.is_object() || !base::FromJson(wallet, held)) return out;
  // A level of 0 or less means the town has no depot, which is passed on as an absent level and
  // not as level 0.
  const auto* depot = rules::GameUtils::FindDepotRow(
      buildings->BuildingAbility_Depot,
      depotLevel > 0 ? std::optional<int32_t>(depotLevel) : std::nullopt);
  const std::vector<packet_client2continent::Resource> open = rules::GameUtils::GetUseWallet(
      resources->UseWallet_Attribute, static_cast<int32_t>(nd::UseWalletRoute::UWR_PlunderResource),
      held, depot);
  std::vector<const nd::cResource_Attribute*> rows;
  for (const auto& row : resources->Resource_Attribute)
    if (row.PossiblePlunder == 1) rows.push_back(&row);
  // The lowest PlunderPriority number is served first. The stable sort keeps table order among
  // equal priorities, so the same input always gives the same plunder.
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
    return a->PlunderPriority < b->PlunderPriority;
  });
  std::vector<std::pair<nd::UnitType, int64_t>> troop;
  if (units.is_array())
    for (const auto& u : units)
      if (u.is_object() && u.value("Count", int64_t{0}) > 0)
        troop.emplace_back(static_cast<nd::UnitType>(u.value("Type", 0)),
                           u.value("Count", int64_t{0}));
  // The share of the troop's load not yet filled: each resource taken fills its part of it.
  double left = 1;
  for (const auto* row : rows) {
    // The open wallet may hold several entries of one type. They are added with saturation, so
    // huge amounts stop at the limit instead of wrapping to negative.
    int64_t amount = 0;
    for (const auto& r : open)
      if (r.Type == static_cast<uint16_t>(row->ResourceType))
        amount = base::SaturatingAdd(amount, r.Amount);
    if (amount <= 0 || left <= 0) continue;
    // How much of this resource alone the troop could carry, asked with a supply so large that it
    // does not set the limit. Resources are compared by share of the load because the same troop
    // may carry different amounts of each.
    const double full = rules::GameUtils::GatherLoad(troop, row->ResourceType, 1e18);
    // A troop that cannot carry even one unit of this resource skips it, which also keeps the
    // division below away from zero.
    if (full < 1) continue;
    // The small addition makes up for rounding in `left`. After a resource fills 0.9 of the load,
    // 1 - 0.9 is stored slightly below 0.1, and 1000 times that would floor to 99 instead of 100.
    const int64_t take = std::min(amount, static_cast<int64_t>(std::floor(full * left + 1e-9)));
    if (take <= 0) continue;
    // Example: with room for 1000 and 600 open, 600 are taken and 0.4 of the load stays free. A
    // next resource the troop could carry 250 of then yields at most 100.
    left -= static_cast<double>(take) / full;
    out.push_back(base::Json{{"Type", static_cast<int>(row->ResourceType)}, {"Amount", take}});
  }
  return out;
}

namespace {

// Each unit type of a UnitObj list once, or none for a march without troops.
std::vector<nd::UnitType> TypesOf(const base::Json& units) {
  std::vector<nd::UnitType> types;
  if (units.is_array())
    for (const auto& u : units)
      if (u.is_object() && u.value("Count", int64_t{0}) > 0) {
        const auto t = static_cast<nd::UnitType>(u.value("Type", 0));
        if (std::find(types.begin(), types.end(), t) == types.end()) types.push_back(t);
      }
  if (types.empty()) types.push_back(nd::UnitType::UT_None);
  return types;
}

}  // namespace

// The rule gives a time per unit type, and the longest one sets the pace: types needing 40, 65 and
// 50 seconds march for 65. The result is never below 1. The start is turned into the town's
// centre, while the target goes in as its tile together with its type.
int64_t Judge::MarchSeconds(uint16_t purpose, const std::vector<int32_t>& from,
                            const std::vector<int32_t>& to, uint16_t foType,
                            const base::Json& units) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto start =
      rules::GameUtils::ConvertCoordinateToCenterPos(from, nd::FieldObjType::FO_Town);
  int slowest = 1;
  for (nd::UnitType t : TypesOf(units))
    slowest = std::max(slowest, rules::GameUtils::CalcEffectedSingleMarchSpeed(
                                    static_cast<nd::SingleMarchPurpose>(purpose), start, to,
                                    static_cast<nd::FieldObjType>(foType), t, {}));
  return slowest;
}

// Works like MarchSeconds, except that the rally rule expects both ends as centre positions, so
// the target is converted here with its own object type.
int64_t Judge::RallySeconds(uint16_t purpose, const std::vector<int32_t>& from,
                            const std::vector<int32_t>& to, uint16_t foType,
                            const base::Json& units) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto start =
      rules::GameUtils::ConvertCoordinateToCenterPos(from, nd::FieldObjType::FO_Town);
  const auto end =
      rules::GameUtils::ConvertCoordinateToCenterPos(to, static_cast<nd::FieldObjType>(foType));
  int slowest = 1;
  for (nd::UnitType t : TypesOf(units))
    slowest =
        std::max(slowest, rules::GameUtils::CalcEffectedMultiMarchSpeed(
                              start, end, static_cast<nd::MultiMarchPurpose>(purpose), t, {}));
  return slowest;
}

// Hands out every fixed reward of the box and one entry from each of the two random groups. A box
// with three fixed items and both groups filled gives up to five. An unknown level gives an empty
// list.
base::Json Judge::BoxRewards(int level) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  base::Json out = base::Json::array();
  const auto boxes = datatables::TreasureBoxTable();
  const auto rewards = datatables::RewardTable();
  const auto* row = boxes ? boxes->GetTreasureBoxAttribute(level) : nullptr;
  if (!row || !rewards) return out;
  // Reward rows without an item or a count are dropped here, so a random pick that lands on one
  // adds nothing.
  auto add = [&](const pc::InvenItem& item) {
    if (item.ItemType != 0 && item.ItemCount > 0)
      out.push_back(base::Json{{"ItemType", item.ItemType}, {"ItemCount", item.ItemCount}});
  };
  for (const auto& item : rewards->GetRewardItemList(nd::CommonRewardTypeGroup::CRTG_FixReward,
                                                     row->FixRandomRewardIDX))
    add(item);
  for (auto group : {nd::CommonRewardTypeGroup::CRTG_RandomReward,
                     nd::CommonRewardTypeGroup::CRTG_FixedRandomReward}) {
    const auto list = rewards->GetRewardItemList(group, row->FixRandomRewardIDX);
    // Must come before the distribution: for an empty list, size() - 1 would wrap around to a huge
    // upper bound.
    if (list.empty()) continue;
    // Each entry of the list is equally likely. The draw advances the same generator Fight uses
    // for its starting indices.
    std::uniform_int_distribution<std::size_t> pick(0, list.size() - 1);
    add(list[pick(rng_)]);
  }
  return out;
}

base::Json Judge::RuinRewards(int32_t startIdx, int64_t startTick, int64_t until, int castleLevel) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  base::Json out = base::Json::array();
  for (const auto& item :
       rules::GameUtils::RuinExploreRewards(startIdx, startTick, until, castleLevel))
    out.push_back(base::Json{{"ItemType", item.ItemType}, {"ItemCount", item.ItemCount}});
  return out;
}

// Sums over towers, not over distinct levels: levels 3, 3 and 5 with attacks of 100 and 180 give
// 380. A level without a row adds nothing.
double Judge::ArcherTowerDamage(const std::vector<int>& levels) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  double damage = 0;
  const auto buildings = datatables::BuildingTable();
  for (int level : levels)
    for (const auto& row : buildings->BuildingAbility_ArcherTower)
      if (row.Level == level) {
        damage += row.ArcherTowerAttack;
        break;
      }
  return damage;
}

namespace {

// The town's weapons the engine can fire: each known type once, with what the town holds.
base::Json FiringWeapons(const base::Json& weapons) {
  // Reads the weapon table under the Use scope its caller already holds.
  const auto table = datatables::DefenseWeaponTable();
  // Repeated entries of a type are added together, and the map puts the result in ascending order
  // of type.
  std::map<int, int64_t> counts;
  if (weapons.is_array())
    for (const auto& w : weapons)
      if (w.is_object() && w.value("Count", int64_t{0}) > 0) {
        const int type = w.value("Type", 0);
        const bool known = std::any_of(
            table->DefenseWeapon_Attribute.begin(), table->DefenseWeapon_Attribute.end(),
            [&](const auto& row) { return static_cast<int>(row.DefenseWeaponType) == type; });
        if (known) counts[type] += w.value("Count", int64_t{0});
      }
  base::Json out = base::Json::array();
  for (const auto& [type, count] : counts)
    out.push_back(base::Json{{"Type", type}, {"Count", count}});
  return out;
}

// What the town's archer towers and weapons did before the first round, from the replay's log:
// the kills of each, and the weapons that fired (the only ones spent).
void WriteTownDefence(const battle::BattleLogicPlayer& player, base::Json& body, Outcome& o) {
  // Needs a played battle and a body whose LoseDefenseWeapon still lists all the weapons the town
  // brought, as Fight wrote it before the battle.
  int64_t towerKills = 0, weaponKills = 0;
  std::map<int, int64_t> byWeapon;
  for (const auto& entry : player.GetBattleLog()) {
    if (const auto* t = std::get_if<battle::BattleLogEntry_ArrowTower>(&entry.logObj))
      towerKills += t->deathCount;
    if (const auto* w = std::get_if<battle::BattleLogEntry_DefenseWeapon>(&entry.logObj)) {
      // The entry is created even when deathCount is 0, so a weapon that fired without killing
      // anyone still counts as fired below.
      byWeapon[static_cast<int>(w->weaponType)] += w->deathCount;
      weaponKills += w->deathCount;
    }
  }
  base::Json fired = base::Json::array(), kills = base::Json::array();
  for (const auto& w : body.value("LoseDefenseWeapon", base::Json::array())) {
    const auto it = byWeapon.find(w.value("Type", 0));
    // Weapons missing from the log never fired and stay with the town. With 10 of type 1 and 4 of
    // type 2, and two log entries of type 1 killing 25 and 5, the spent list holds only the 10 of
    // type 1, with a KillCount of 30.
    if (it == byWeapon.end()) continue;
    fired.push_back(w);
    kills.push_back(base::Json{{"Type", it->first}, {"KillCount", it->second}});
  }
  body["LoseDefenseWeapon"] = fired;
  body["DefenseWeaponKillUnit"] = kills;
  body["KillCountFromArcherTower"] = towerKills;
  body["KillCountFromDefenseWeapon"] = weaponKills;
  o.weaponsSpent = fired;
}

// The attacker's losses less what the town's towers and weapons killed before the first round
// (their log entries name the group struck; a group's kills come off its unit types in order).
base::Json TroopKills(const battle::BattleLogicPlayer& player, const base::Json& attackerLost) {
  // Deaths by towers and weapons are logged per unit group, while losses are kept per unit type,
  // so they are gathered by group first and spread over types afterwards.
  std::map<int, int64_t> byGroup;
  for (const auto& entry : player.GetBattleLog()) {
    if (const auto* t = std::get_if<battle::BattleLogEntry_ArrowTower>(&entry.logObj))
      byGroup[static_cast<int>(t->beHitGroup)] += t->deathCount;
    if (const auto* w = std::get_if<battle::BattleLogEntry_DefenseWeapon>(&entry.logObj))
      byGroup[static_cast<int>(w->beHitGroup)] += w->deathCount;
  }
  std::map<int, int64_t> lost;
  for (const auto& u : attackerLost) lost[u.value("Type", 0)] += u.value("Count", int64_t{0});
  for (const auto& group : player.AttackTroop.unitGroupList) {
    int64_t left = byGroup[static_cast<int>(group.groupType)];
    for (const auto& unit : group.unitInfoList) {
      int64_t& n = lost[static_cast<int>(unit.unitType)];
      // Takes no more than the type lost, so no count goes negative, and what remains moves on to
      // the next type. If 30 of a group fell to towers and its types lost 20 and 50, the troops
      // are credited with 0 and 40.
      const int64_t take = std::min(left, n);
      n -= take;
      left -= take;
    }
  }
  base::Json out = base::Json::array();
  for (const auto& u : attackerLost)
    if (const int64_t n = lost[u.value("Type", 0)]; n > 0)
      out.push_back(base::Json{{"Type", u.value("Type", 0)}, {"Count", n}});
  return out;
}

}  // namespace

// Fills the body with both sides, plays it, then writes the result into it. If the engine cannot
// play it, `played` stays false, both sides are returned whole, and the body keeps the inputs
// already written, so a caller who needs the old body must pass a copy.
Outcome Judge::Fight(Kind kind, base::Json& body, const base::Json& attacker,
                     const base::Json& defender, const base::Json& attackerEffects,
                     const base::Json& defenderEffects, const TownDefence* town) {
  // Defences count only in a town fight: `town` is ignored for other kinds, and a town fight
  // without it is played without towers or weapons.
  const bool defended = kind == Kind::Town && town;
  // Called before this method opens its own Use scope, because ArcherTowerDamage opens one itself;
  // in this order the two do not overlap.
  const double towerDamage = defended ? ArcherTowerDamage(town->archerTowerLevels) : 0;
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  Outcome o;
  if (defended) {
    body["ArcherTowerDmg"] = towerDamage;
    body["LoseDefenseWeapon"] = FiringWeapons(town->weapons);
  }
  base::Json atk = BattleUnits(attacker), def = BattleUnits(defender);
  // Both sides walk the same table of pre-drawn rates, each from its own start.
  const auto rows = static_cast<int>(datatables::UnitTable()->UnitGroupSkillProbability.size());
  // Starting indices count from 1. The upper bound is kept at 1 or more so the distribution stays
  // valid if the table has no rows.
  std::uniform_int_distribution<int> draw(1, std::max(1, rows));
  // ReplayHunt sets both indices to repeat a filed fight; otherwise each side draws its own.
  const int atkIdx = startIdx_ ? startIdx_->first : draw(rng_);
  const int defIdx = startIdx_ ? startIdx_->second : draw(rng_);
  const bool monsterSide = kind != Kind::Field && kind != Kind::Town;
  // A hunting report lists its attackers as an array of entries, while the other kinds hold one
  // total for the side.
  if (kind == Kind::Hunting) {
    body["AttackerUnits"] = base::Json::array({base::Json{{"Units", atk}}});
  } else {
    body["AttackerTotalBattleInfo"]["Units"] = atk;
  }
  body["AttackerStartRandomIdx"] = atkIdx;
  body["AttackerApplyEffect"] = EffectsOf(attackerEffects);
  if (monsterSide) {
    body["MonsterUnits"] = base::Json::array({base::Json{{"Units", def}}});
    body["MonsterStartRandomIdx"] = defIdx;
    body["MonsterApplyEffect"] = EffectsOf(defenderEffects);
  } else {
    body["BattleType"] = kind == Kind::Town ? 2 : 1;
    body["DefenserTotalBattleInfo"]["Units"] = def;
    body["DefenserStartRandomIdx"] = defIdx;
    body["DefenserApplyEffect"] = EffectsOf(defenderEffects);
  }

  battle::BattleLogicPlayer player;
  bool read = false;
  // Each kind is read as its own record type, so the fields written above have to match the type
  // chosen here.
  switch (kind) {
    case Kind::Field:
    case Kind::Town:
      read = Play<pc::BattleReportMailBody>(body, player, o.fault);
      break;
    case Kind::Hunting:
      read = Play<pc::HuntingResultMailBody>(body, player, o.fault);
      break;
    case Kind::AllianceMonster:
      read = Play<pc::AllianceMonsterAttackResultMailBody>(body, player, o.fault);
      break;
    case Kind::EliteBandit:
      read = Play<pc::EliteBanditAttackResultMailBody>(body, player, o.fault);
      break;
  }
  // Asked only after a successful read, so that a reading fault is not overwritten.
  if (read && player.Failed()) o.fault = player.FailureMessage();
  if (!o.fault.empty()) {
    engine::log::Warning("continent server: the battle engine could not play a fight: " + o.fault);
    o.attackerLeft = attacker;
    o.defenderLeft = defender;
    return o;
  }
  o.played = true;
  if (defended) WriteTownDefence(player, body, o);
  // Winning takes a wiped-out defender and at least one surviving attacker. If both sides fall, or
  // defenders are still standing at the end, the attacker has lost.
  o.attackerWins = player.DefenseTroop.IsAllDead() && !player.AttackTroop.IsAllDead();
  Settle(atk, LeftOf(player.AttackTroop), o.attackerLeft, o.attackerLost);
  Settle(def, LeftOf(player.DefenseTroop), o.defenderLeft, o.defenderLost);
  // Monsters wound the troops they strike; nobody dies: the report counts them one way.
  if (monsterSide)
    for (auto& u : atk) {
      // Copy before clearing, or the number is gone. Only the report changes: o.attackerLost was
      // filled by Settle and still lists these units, so the caller decides what becomes of them.
      u["InjuredCount"] = u.value("DeathCount", int64_t{0});
      u["DeathCount"] = 0;
    }
  if (kind == Kind::Hunting) {
    body["AttackerUnits"] =
        base::Json::array({base::Json{{"Units", atk}, {"KillUnit", Kills(o.defenderLost)}}});
  } else {
    body["AttackerTotalBattleInfo"]["Units"] = atk;
    body["AttackerTotalBattleInfo"]["KillUnit"] = Kills(o.defenderLost);
  }
  if (monsterSide) {
    body["MonsterUnits"] =
        base::Json::array({base::Json{{"Units", def}, {"KillUnit", Kills(o.attackerLost)}}});
  } else {
    body["DefenserTotalBattleInfo"]["Units"] = def;
    // The town's troops' own kills: what its towers and weapons struck is theirs, not the troops'.
    body["DefenserTotalBattleInfo"]["KillUnit"] =
        Kills(defended ? TroopKills(player, o.attackerLost) : o.attackerLost);
    body["BattleWinnerRole"] = o.attackerWins ? 1 : 2;  // the attacker, the defender
    // The attacker's own share: a single march's is the whole side.
    body["MyBattleLordInfo"]["Units"] = atk;
    body["MyBattleLordInfo"]["KillUnit"] = body["AttackerTotalBattleInfo"]["KillUnit"];
  }
  // The alliance monster's body gets no win flag here, and field and town reports name the winner
  // through BattleWinnerRole, so o.attackerWins is the one answer common to all kinds.
  if (kind == Kind::Hunting || kind == Kind::EliteBandit) body["IsWin"] = o.attackerWins;
  return o;
}

// Plays a filed hunting report again from its own starting troops, effects and indices, and
// replaces its outcome with the engine's. Several entries on a side are merged into one by Fight.
Outcome Judge::ReplayHunt(base::Json& body) {
  // The starting troop of a side's entries, as a UnitObj list.
  const auto troop = [&](const char* key) {
    // OriginCount is used because the replay has to begin with the full troop, whatever deaths the
    // report already records.
    base::Json units = base::Json::array();
    for (const auto& e : body.value(key, base::Json::array()))
      for (const auto& u : e.value("Units", base::Json::array()))
        units.push_back(base::Json{{"Type", u.value("Type", 0)},
                                   {"Count", u.value("OriginCount", int64_t{0})}});
    return units;
  };
  const base::Json attacker = troop("AttackerUnits"), monsters = troop("MonsterUnits");
  // Has to be set before Fight reads it.
  startIdx_.emplace(body.value("AttackerStartRandomIdx", 1),
                    body.value("MonsterStartRandomIdx", 1));
  // A fight the engine cannot play leaves the report as it was filed.
  base::Json played = body;
  Outcome o = Fight(Kind::Hunting, played, attacker, monsters,
                    body.value("AttackerApplyEffect", base::Json::array()),
                    body.value("MonsterApplyEffect", base::Json::array()));
  // Cleared on success and failure alike, ahead of the early return; otherwise each later fight
  // would reuse these indices instead of drawing.
  startIdx_.reset();
  if (!o.played) return o;
  body = std::move(played);
  // A lost hunt carries nothing home.
  if (!o.attackerWins)
    for (const char* key : {"GainedResource", "FixedItems", "RandomItems"}) body.erase(key);
  return o;
}

namespace {

// Writes a side's deaths into its BattleMonsterInfo entries, each type's dead taken from its
// entries in order, and fills the side's left and lost UnitObj lists.
void SettleEntries(base::Json& entries, const std::map<int, int64_t>& left, base::Json& leftOut,
                   base::Json& lostOut) {
  // First pass: the engine's survivors are known only per type, so the starting counts of all
  // entries are added up by type to find each type's dead.
  std::map<int, int64_t> origin;
  std::vector<int> order;
  for (const auto& e : entries)
    for (const auto& u : e.value("Units", base::Json::array())) {
      const int type = u.value("Type", 0);
      if (!origin.count(type)) order.push_back(type);
      origin[type] += u.value("OriginCount", int64_t{0});
    }
  std::map<int, int64_t> dead;
  for (int type : order) {
    const auto it = left.find(type);
    const int64_t remain = std::clamp<int64_t>(it == left.end() ? 0 : it->second, 0, origin[type]);
    dead[type] = origin[type] - remain;
    if (remain > 0) leftOut.push_back(base::Json{{"Type", type}, {"Count", remain}});
    if (dead[type] > 0) lostOut.push_back(base::Json{{"Type", type}, {"Count", dead[type]}});
  }
  for (auto& e : entries) {
    if (!e.contains("Units") || !e["Units"].is_array()) continue;
    for (auto& u : e["Units"]) {
      int64_t& d = dead[u.value("Type", 0)];
      // Second pass: each entry absorbs as many dead as it had troops, and the rest falls to the
      // next. Entries of 100 and 80 with 60 survivors have 120 dead, recorded as 100 and 20.
      const int64_t take = std::min(d, u.value("OriginCount", int64_t{0}));
      u["DeathCount"] = take;
      u["InjuredCount"] = 0;
      d -= take;
    }
  }
}

}  // namespace

// Expects `result` to hold both sides' units already; it adds the enemy's effects, plays the
// battle and writes deaths and the win flag. Unlike Fight it draws no starting indices, takes the
// number of rounds from the tables, and reports losses as deaths although the enemy are monsters.
Outcome Judge::StoryDungeon(base::Json& result, int32_t stage, bool boss) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  Outcome o;
  const auto table = datatables::StoryDungeonTable();
  // Zero rounds means no usable row yet, which is what sends a normal battle on to the boss table
  // below.
  int rounds = 0, effectIdx = -1;
  // A stage without a row of its own for normal battles fights them at its boss's rounds.
  if (table && !boss)
    for (const auto& row : table->StoryDungeonExplore_BattleResult)
      if (row.StoryDungeonStage_IDX == stage) {
        rounds = row.BattleRound;
        effectIdx = row.BattleEffect_IDX;
        break;
      }
  if (table && rounds <= 0)
    for (const auto& row : table->StoryDungeonExplore_Boss_BattleResult)
      if (row.StoryDungeonStage_IDX == stage) {
        rounds = row.BossBattleRound;
        effectIdx = row.BattleEffect_IDX;
        break;
      }
  // Setting the fault here skips the engine further down, though the effect list is still written
  // to the result.
  if (rounds <= 0) o.fault = "no battle row for story dungeon stage " + std::to_string(stage);
  base::Json effects = base::Json::array();
  if (table)
    for (const auto& e : table->StoryDungeon_Enemy_BattleEffect)
      if (e.Effect_IDX == effectIdx)
        effects.push_back(base::Json{{"EffectTypeID", static_cast<int>(e.EffectTypeID)},
                                     {"EffectValue", e.EffectAmount_1}});
  result["MonsterApplyEffect"] = EffectsOf(effects);
  battle::BattleLogicPlayer player;
  if (o.fault.empty()) {
    pc::StoryDungeonBattleResult read;
    if (base::ReadStatus st = base::FromJson(result, read); !st) {
      o.fault = "the battle result does not read: " + st.error;
    } else {
      // The rounds are passed beside the record because they come from the stage's table row, not
      // from the result.
      player.SetData(read, rounds);
      player.PlayBattle();
      if (player.Failed()) o.fault = player.FailureMessage();
    }
  }
  // The left and lost lists stay empty on this path, unlike in Fight, so check `played` before
  // using them.
  if (!o.fault.empty()) {
    engine::log::Warning("continent server: the battle engine could not play a fight: " + o.fault);
    return o;
  }
  o.played = true;
  o.attackerWins = player.DefenseTroop.IsAllDead() && !player.AttackTroop.IsAllDead();
  // Settled entry by entry, so the result keeps the separate entries it came with instead of one
  // merged list.
  SettleEntries(result["AttackerUnits"], LeftOf(player.AttackTroop), o.attackerLeft,
                o.attackerLost);
  SettleEntries(result["MonsterUnits"], LeftOf(player.DefenseTroop), o.defenderLeft,
                o.defenderLost);
  result["IsWin"] = o.attackerWins;
  return o;
}

}  // namespace devserver::battleplay
