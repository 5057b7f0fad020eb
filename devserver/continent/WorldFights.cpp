// The one place the local world decides its fights: every fight is played by the battle engine
// (BattlePlay), so the report a lord reads and the replay the client plays of it agree.
#include <algorithm>
#include <limits>
#include <map>
#include <optional>

#include <array>
#include <cmath>
#include "base/Enum.h"
#include "devserver/continent/BattlePlay.h"
#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/ContinentWorld.h"
#include "devserver/continent/FieldContentPlay.h"
#include "devserver/continent/WorldCodes.h"
#include "devserver/continent/WorldHelpers.h"
#include "engine/Log.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/SystemEnums.h"

namespace devserver {

using namespace worldcodes;
using battleplay::Kind;
using packet_client2continent::CommandID;
using packet_client2continent::NotiID;
using namespace worldhelp;

namespace {

// FieldObjType: the monsters a single march hunts; the rally targets fought as monsters.
constexpr uint16_t kFoSmallMonster = 7, kFoEvent2Monster = 10;
constexpr uint16_t kFightFoBanditNest = 37, kFightFoAllianceMonster = 38;

// The range takes in both ends, so types 7, 8, 9 and 10 are hunted.
bool Hunted(uint16_t foType) { return foType >= kFoSmallMonster && foType <= kFoEvent2Monster; }

// A UnitObj list of a fixture's BattleUnitInfo list (its "OriginCount"s) or UnitObj list.
base::Json TroopOf(const base::Json& units) {
  // Brings both list forms to one shape, Type and Count, that the helpers below can compare and
  // sum. Anything but a list gives an empty troop; entries that are not objects or have no
  // positive count are dropped. Repeated types are kept as separate entries.
  base::Json out = base::Json::array();
  if (!units.is_array()) return out;
  for (const auto& u : units) {
    if (!u.is_object()) continue;
    // "Count" wins when both are written; "OriginCount" is read only in its absence.
    const int64_t count = u.value("Count", u.value("OriginCount", int64_t{0}));
    if (count > 0) out.push_back(base::Json{{"Type", u.value("Type", 0)}, {"Count", count}});
  }
  return out;
}

// Sums over all entries, since a joined side can list one type several times, once per lord.
int64_t CountOf(const base::Json& units, int type) {
  int64_t n = 0;
  for (const auto& u : units)
    if (u.value("Type", 0) == type) n += u.value("Count", int64_t{0});
  return n;
}

// Each part of a side (UnitObj lists) keeps its share of what is left of the side (`left`) by
// unit type: the floors first, then one more each, in part order, until the side's figure is
// reached. Parts left with nothing are empty lists.
std::vector<base::Json> SplitLeft(const std::vector<base::Json>& parts, const base::Json& left) {
  base::Json all = base::Json::array();
  for (const auto& p : parts)
    for (const auto& u : TroopOf(p)) all.push_back(u);
  std::map<int, int64_t> given;
  std::vector<base::Json> shares;
  for (const auto& p : parts) {
    base::Json share = base::Json::array();
    for (const auto& u : TroopOf(p)) {
      const int type = u.value("Type", 0);
      const int64_t origin = CountOf(all, type), remain = CountOf(left, type);
      // Integer division rounds down. With parts of 10 and 5 and 7 left, the floors are 10*7/15 =
      // 4 and 5*7/15 = 2; the one unit still missing goes to the first part below, giving 5 and 2.
      const int64_t n = origin > 0 ? u.value("Count", int64_t{0}) * remain / origin : 0;
      given[type] += n;
      // Entries with 0 stay in for now, so that the next pass can still raise them: two parts of 1
      // with 1 left both have floor 0, and the first then gets the unit.
      share.push_back(base::Json{{"Type", type}, {"Count", n}});
    }
    shares.push_back(std::move(share));
  }
  for (std::size_t i = 0; i < parts.size(); ++i)
    for (auto& s : shares[i]) {
      const int type = s.value("Type", 0);
      // The first test stops once the side's figure for the type is reached, the second keeps a
      // part from ending with more than it brought. One pass is enough because each floor drops
      // less than one unit.
      if (given[type] < CountOf(left, type) &&
          s.value("Count", int64_t{0}) < CountOf(TroopOf(parts[i]), type)) {
        s["Count"] = s.value("Count", int64_t{0}) + 1;
        ++given[type];
      }
    }
  for (auto& share : shares) {
    base::Json kept = base::Json::array();
    for (const auto& s : share)
      if (s.value("Count", 0) > 0) kept.push_back(s);
    share = std::move(kept);
  }
  return shares;
}

// What is left of `troop` after losing `lost` (UnitObj lists).
base::Json Minus(const base::Json& troop, const base::Json& lost) {
  // Repeated types are merged in the order they first appear: 10 and 5 of one type less 8 lost
  // gives a single entry of 7. A type that is used up is left out, and a loss of a type the troop
  // never had is ignored.
  std::map<int, int64_t> left;
  std::vector<int> order;
  for (const auto& u : TroopOf(troop)) {
    const int type = u.value("Type", 0);
    if (!left.count(type)) order.push_back(type);
    left[type] += u.value("Count", int64_t{0});
  }
  for (const auto& u : TroopOf(lost)) left[u.value("Type", 0)] -= u.value("Count", int64_t{0});
  base::Json out = base::Json::array();
  for (int type : order)
    if (left[type] > 0) out.push_back(base::Json{{"Type", type}, {"Count", left[type]}});
  return out;
}

// The town level a fight at `target` counts its rounds by: its castle's, within the sheet's.
int TownLevelOf(const base::Json* target) {
  // Without a target, or without its CastleLevel, the level is 1; a level of 35 is read as 30.
  return std::clamp(target ? target->value("CastleLevel", 1) : 1, 1, 30);
}

}  // namespace

// The judge is made at the first call and kept, so later fights, loads and buff lookups share it.
battleplay::Judge& ContinentWorld::Judge() const {
  if (!judge_) judge_ = std::make_shared<battleplay::Judge>();
  return *judge_;
}

// Tries the possible sources of the defender's troop from the most specific to the most general
// and returns the first that applies. An empty list means no troop is known, which RefuseFight
// turns into a refusal and Decide into a fight not played.
base::Json ContinentWorld::DefendingTroop(const base::Json* target, uint16_t foType) const {
  // A "Units" field settles it even when its list is empty; no other source is tried after it.
  if (target && target->contains("Units")) return TroopOf((*target)["Units"]);
  // A raid monster fights with what its hits left of it, at first its composition row's troop.
  if (foType == kFoRaidMonster && target)
    if (auto it = raidLeft_.find(ToPos(target->value("Pos", base::Json()))); it != raidLeft_.end())
      return TroopOf(it->second);
  // Reached while no hit is recorded for the tile. If the row gives no troop, the sources below
  // are tried.
  if (foType == kFoRaidMonster && target)
    if (base::Json raid = Judge().RaidMonsterTroop(target->value("RaidMonsterType", uint16_t{0}),
                                                   target->value("Level", 1));
        !raid.empty())
      return raid;
  if (target)
    if (auto it = defenders_.find(ToPos(target->value("Pos", base::Json())));
        it != defenders_.end())
      return TroopOf(it->second);
  if (Hunted(foType) && target) return Judge().MonsterTroop(foType, target->value("Level", 1));
  // The key is the object type written as decimal text, such as "18" for a raid monster.
  if (auto it = rallyReportUnits_.find(std::to_string(foType)); it != rallyReportUnits_.end())
    return TroopOf(*it);
  if (foType == kFightFoBanditNest && target) {
    // The nest's first elite bandit defends it.
    const base::Json list = target->value("EliteBanditList", base::Json::array());
    // A nest whose list is missing, empty or does not start with an integer falls through to the
    // fixture's defender.
    if (list.is_array() && !list.empty() && list[0].is_number_integer())
      return Judge().EliteBanditTroop(list[0].get<uint16_t>());
  }
  if (foType == kFightFoAllianceMonster && target)
    return Judge().AllianceMonsterTroop(std::max(1, target->value("AllianceMonsterLevel", 1)));
  // The fixture's fight names the defender's troop for any other target.
  return FixtureDefender();
}

// An empty list when the fixture has no report, or its report has no defender's side.
base::Json ContinentWorld::FixtureDefender() const {
  if (reportBody_.contains("DefenserTotalBattleInfo") &&
      reportBody_["DefenserTotalBattleInfo"].is_object())
    return TroopOf(reportBody_["DefenserTotalBattleInfo"].value("Units", base::Json::array()));
  return base::Json::array();
}

// Works out a march's outcome without changing any march, lord or wallet; Fought applies it. The
// call for a rally member does leave the rally's fight and shares in their caches. A march that
// names a rally not in rallies_ is decided as a lone one.
ContinentWorld::Outcome ContinentWorld::Decide(const March& m, const LordState* defender) const {
  if (!m.rally.empty())
    for (const Rally& r : rallies_)
      if (r.uuid == m.rally) {
        // A copy, because the fields cleared below for the other members must stay whole in the
        // cached fight.
        Outcome share = RallyFight(r);
        const auto it = rallyShares_.find(m.uuid);
        // A march that has no recorded share keeps the units it has.
        share.attackerRemain = it == rallyShares_.end() ? m.units : it->second;
        // The defender's losses and the plunder come once, with the leader's march.
        if (m.uuid != r.leader) {
          share.defenderLost = base::Json::array();
          share.plunder = base::Json::array();
          share.weaponsSpent = base::Json::array();
        }
        return share;
      }
  Outcome o;
  const base::Json* target = ObjectAt(m.dst);
  base::Json troop;
  const LordState* attacker = StateOf(m.lordID);
  base::Json defenderEffects = base::Json::array();
  if (defender) {
    o.kind = Kind::Town;
    // The defending side is the host's troops and those of the supporters standing in the town, as
    // one troop.
    troop = TownSide(*defender);
    o.body["Defensers"] = TownSideLords(*defender);
    defenderEffects = defender->effects;
  } else if (Hunted(m.foType) && reportBody_.empty()) {
    o.kind = Kind::Hunting;
    troop = DefendingTroop(target, m.foType);
  } else {
    // A world whose fixture writes a fight's report names its sides there: the engine plays it.
    o.kind = m.foType == kFoTown ? Kind::Town : Kind::Field;
    o.body = reportBody_;
    troop = reportBody_.empty() ? DefendingTroop(target, m.foType) : FixtureDefender();
  }
  // A level the fixture's report already names stays as it is.
  if (o.kind == Kind::Town || o.kind == Kind::Field)
    if (!o.body.contains("DefenserTownLv")) o.body["DefenserTownLv"] = TownLevelOf(target);
  // Set before the early returns, so a fight that is not played leaves the march its whole troop.
  o.attackerRemain = m.units;
  // A town fights with its towers and weapons even with no troops at home; anything else
  // without a troop is no fight the engine can play.
  if (troop.empty() && !defender) return o;
  const battleplay::TownDefence town =
      defender ? TownDefenceOf(*defender) : battleplay::TownDefence{};
  const battleplay::Outcome fought = Judge().Fight(
      o.kind, o.body, m.units, troop, attacker ? attacker->effects : base::Json::array(),
      defenderEffects, defender ? &town : nullptr);
  // `played` stays false here, which is how the callers know that nobody won and nothing was lost.
  if (!fought.played) return o;
  o.played = true;
  o.attackerWins = fought.attackerWins;
  o.attackerRemain = fought.attackerLeft;
  o.defenderLost = fought.defenderLost;
  o.weaponsSpent = fought.weaponsSpent;
  // Plunder is worked out from the survivors, so attackerRemain has to be set first. The wallet is
  // only read here; Fought takes the amount from it. The copy in the body is for the report.
  if (defender && o.attackerWins) {
    o.plunder = Judge().Plunder(o.attackerRemain, defender->wallet, DepotLevelOf(*defender));
    o.body["AttackerTotalBattleInfo"]["Resources"] = o.plunder;
  }
  return o;
}

// Plays a rally's fight once and keeps it by the rally's UUID. Each member's Decide and
// FillRallyFight come here, and playing it again for each could charge the members different
// losses, or take troops from a side already reduced.
const ContinentWorld::Outcome& ContinentWorld::RallyFight(const Rally& r) const {
  if (auto it = rallyFights_.find(r.uuid); it != rallyFights_.end()) return it->second;
  Outcome& o = rallyFights_[r.uuid];
  std::vector<const March*> members;
  base::Json all = base::Json::array();
  // The pointers stay valid because marches_ is not changed before this method returns.
  for (const March& m : marches_)
    if (m.rally == r.uuid) {
      members.push_back(&m);
      for (const auto& u : m.units) all.push_back(u);
    }
  for (const auto& a : r.allies)
    for (const auto& u : a.value("Units", base::Json::array())) all.push_back(u);
  const LordState* defender = nullptr;
  // A lord of this world defends when the target is their town; the rally's own leader is passed
  // over.
  if (r.foType == kFoTown)
    for (const auto& [id, l] : lords_)
      if (l.town == r.dst && id != r.lordID) defender = &l;
  const base::Json* target = ObjectAt(r.dst);
  base::Json troop;
  base::Json defenderEffects = base::Json::array();
  if (defender) {
    o.kind = Kind::Town;
    troop = TownSide(*defender);
    o.body["Defensers"] = TownSideLords(*defender);
    defenderEffects = defender->effects;
  } else {
    // The target type picks the kind of fight: 37 is an elite bandit nest, 38 an alliance monster,
    // a town without a lord of this world still counts as Town, and the rest is Field.
    o.kind = r.foType == kFightFoBanditNest        ? Kind::EliteBandit
             : r.foType == kFightFoAllianceMonster ? Kind::AllianceMonster
             : r.foType == kFoTown                 ? Kind::Town
                                                   : Kind::Field;
    troop = DefendingTroop(target, r.foType);
    // A summoned alliance monster fights with its level's troop and effects.
    if (const int level = r.foType == kFightFoAllianceMonster ? RallyMonsterLevel(r) : 0;
        level > 0 && battleplay::Judge::HasSheets())
      if (base::Json units = Judge().AllianceMonsterTroop(level); !units.empty()) {
        // Troop and effects change together and only when the level has units; otherwise
        // DefendingTroop's choice stands, without effects.
        troop = std::move(units);
        defenderEffects = Judge().AllianceMonsterEffects(level);
      }
  }
  if (o.kind == Kind::Town || o.kind == Kind::Field) {
    o.body["DefenserTownLv"] = TownLevelOf(target);
    // Whether the attack leader still ran when the rally reached its target.
    o.body["AtkLeaderBuff"] = r.leaderBuffEnd > 0 && r.leaderBuffEnd >= r.end;
  }
  battleplay::Outcome fought;
  // The rally fights with its leader's effects.
  const LordState* leader = StateOf(r.lordID);
  const battleplay::TownDefence town =
      defender ? TownDefenceOf(*defender) : battleplay::TownDefence{};
  // A town fights with its towers and weapons even with no troops at home.
  if (!troop.empty() || defender)
    fought = Judge().Fight(o.kind, o.body, all, troop,
                           r.mine && leader ? leader->effects : base::Json::array(),
                           defenderEffects, defender ? &town : nullptr);
  if (fought.played) {
    o.played = true;
    o.attackerWins = fought.attackerWins;
    o.attackerRemain = fought.attackerLeft;
    o.defenderLost = fought.defenderLost;
    o.weaponsSpent = fought.weaponsSpent;
    // The plunder is worked out once for the whole rally; Decide then leaves it with the leader's
    // march and clears it for the others.
    if (defender && o.attackerWins) {
      o.plunder = Judge().Plunder(o.attackerRemain, defender->wallet, DepotLevelOf(*defender));
      o.body["AttackerTotalBattleInfo"]["Resources"] = o.plunder;
    }
  } else {
    o.attackerRemain = TroopOf(all);
  }
  // Each member keeps its share of what is left of each unit type.
  std::vector<base::Json> parts;
  for (const March* m : members) parts.push_back(m->units);
  const std::vector<base::Json> shares = SplitLeft(parts, o.attackerRemain);
  for (std::size_t i = 0; i < members.size(); ++i) rallyShares_[members[i]->uuid] = shares[i];
  return o;
}

// Gives the error code a march would be refused with, or nothing when it may go. A refusal needs
// three things together: sheets to play with, no fight written in the fixture, and no troop found
// for the target. A town of this world's lord passes first, because it can fight with towers and
// weapons alone.
std::optional<std::string> ContinentWorld::RefuseFight(const Pos& dst, uint16_t foType) const {
  for (const auto& [id, l] : lords_)
    if (l.town == dst && foType == kFoTown) return std::nullopt;  // the lord's own troops
  // A world without sheets plays no fight at all (Fought): its marches go and come back.
  if (!battleplay::Judge::HasSheets()) return std::nullopt;
  const base::Json* target = ObjectAt(dst);
  if (Hunted(foType) && reportBody_.empty()) {
    if (DefendingTroop(target, foType).empty()) return "EC_InvalidObjectState";
    return std::nullopt;
  }
  if (!reportBody_.empty()) return std::nullopt;  // the world case's fight names the defender
  if (DefendingTroop(target, foType).empty()) return "EC_InvalidObjectState";
  return std::nullopt;
}

// A positive level from the hook wins over the one on the map object. 0 means no level is known,
// and RallyFight then keeps the troop it already has.
int ContinentWorld::RallyMonsterLevel(const Rally& r) const {
  if (allianceMonsterLevelAt)
    if (const int level = allianceMonsterLevelAt(r.lordID, r.dst); level > 0) return level;
  const base::Json* target = ObjectAt(r.dst);
  return target ? target->value("AllianceMonsterLevel", 0) : 0;
}

// Counts marches that have arrived at the host's town; those still on the road or returning do not
// fight, nor does a march of the host's own. The pointers refer into marches_, so they must not be
// kept past a change to that list.
std::vector<const ContinentWorld::March*> ContinentWorld::SupportersAt(
    const LordState& host) const {
  std::vector<const March*> list;
  for (const March& m : marches_)
    if (m.job == Job::Support && m.state == kArrived && m.dst == host.town &&
        m.lordID != host.lordID)
      list.push_back(&m);
  return list;
}

// Supporters' entries are appended without merging, so a type can occur several times. CountOf,
// Minus and SplitLeft all sum by type and can take such a list.
base::Json ContinentWorld::TownSide(const LordState& host) const {
  base::Json side = TroopOf(host.troops);
  for (const March* m : SupportersAt(host))
    for (const auto& u : TroopOf(m->units)) side.push_back(u);
  return side;
}

base::Json ContinentWorld::TownSideLords(const LordState& host) const {
  base::Json lords = base::Json::array({base::Json{{"LordID", host.lordID},
                                                   {"LordNickname", host.nickname},
                                                   {"LordGreatmanType", host.greatman}}});
  for (const March* m : SupportersAt(host)) {
    // The state found is used only if it carries the supporter's own ID; otherwise the greatman is
    // sent as 0.
    const LordState* lord = StateOf(m->lordID);
    lords.push_back(
        base::Json{{"LordID", m->lordID},
                   {"LordNickname", m->nickname},
                   {"LordGreatmanType", lord && lord->lordID == m->lordID ? lord->greatman : 0}});
  }
  return lords;
}

// The building's current level wins when the hook has an answer; the level stored with the lord is
// the fallback. It goes into the plunder calculation.
int ContinentWorld::DepotLevelOf(const LordState& host) const {
  if (buildingLevelOf)
    if (const std::optional<int> level = buildingLevelOf(host.lordID, 16))  // BT_Depot
      return *level;
  return host.depotLevel;
}

battleplay::TownDefence ContinentWorld::TownDefenceOf(const LordState& host) {
  battleplay::TownDefence town;
  town.weapons = host.defenseWeapons;
  town.archerTowerLevels = host.archerTowerLevels;
  return town;
}

// Returns early when nothing was spent, so weaponsSpent is set only by a fight that used some. A
// weapon type brought to 0 or below leaves the list: 5 held and 5 spent leaves no entry.
void ContinentWorld::SpendWeapons(LordState& host, const base::Json& spent) {
  if (!spent.is_array() || spent.empty()) return;
  base::Json kept = base::Json::array();
  for (auto w : host.defenseWeapons) {
    int64_t count = w.value("Count", int64_t{0});
    for (const auto& s : spent)
      if (s.value("Type", 0) == w.value("Type", 0)) count -= s.value("Count", int64_t{0});
    if (count <= 0) continue;
    w["Count"] = count;
    kept.push_back(std::move(w));
  }
  host.defenseWeapons = std::move(kept);
  host.weaponsSpent = true;
}

// Charges a loss given for the whole side to the host and the supporters in proportion to what
// each brought, and changes their troops. Returns each lord's own lines for the report.
std::map<std::string, base::Json> ContinentWorld::SettleTownSide(LordState& host,
                                                                 const base::Json& lost,
                                                                 int64_t now, Pushes& out) {
  std::vector<March*> supporters;
  // SupportersAt is const and returns const pointers, but the marches belong to this non-const
  // object, so changing them through the cast is allowed.
  for (const March* m : SupportersAt(host)) supporters.push_back(const_cast<March*>(m));
  // The host is part 0 and supporter i is part i + 1; the indices below depend on this order.
  std::vector<base::Json> parts{host.troops};
  for (const March* m : supporters) parts.push_back(m->units);
  // Has to run before host.troops is replaced, because TownSide reads it.
  const std::vector<base::Json> shares = SplitLeft(parts, Minus(TownSide(host), lost));
  // What each lord brought and kept, as a report's own lines.
  std::map<std::string, base::Json> own;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // A lord with two supporting marches gets the lines of both in one list, since the key is the
    // lord and not the march.
    base::Json& lines = own[i == 0 ? host.lordID : supporters[i - 1]->lordID];
    if (!lines.is_array()) lines = base::Json::array();
    const base::Json brought = TroopOf(parts[i]);
    for (const auto& u : brought) {
      const int type = u.value("Type", 0);
      const int64_t origin = u.value("Count", int64_t{0});
      // The whole loss is written as deaths: 10 brought and 7 kept gives OriginCount 10,
      // DeathCount 3 and InjuredCount 0.
      lines.push_back(base::Json{{"Type", type},
                                 {"OriginCount", origin},
                                 {"InjuredCount", 0},
                                 {"DeathCount", origin - CountOf(shares[i], type)}});
    }
  }
  host.troops = shares[0];
  for (std::size_t i = 0; i < supporters.size(); ++i) {
    March& m = *supporters[i];
    // A supporter that lost nothing is skipped and hears no change.
    if (TroopOf(m.units) == shares[i + 1]) continue;
    m.units = shares[i + 1];
    // A supporter with no units left is sent home at once instead of standing in the town with an
    // empty troop.
    if (m.units.empty()) {
      TurnHome(m, now, out);
    } else if (m.mine) {
      Emit(out, m.lordID, NotiID::ChangeSingleMarch, base::Json{{"MarchInfo", MarchInfo(m)}});
    }
  }
  return own;
}

// Sets how much the march will gather at a resource field. Without sheets the load is 0, which the
// gathering methods here treat as nothing to gather.
void ContinentWorld::LoadAt(March& m, const base::Json& field) const {
  const base::Json remain = field.value("RemainResource", base::Json());
  // A field that names its remaining resource gives both the type and the amount; otherwise the
  // type follows from the kind of field.
  const bool named = remain.is_object() && remain.contains("Type");
  if (!battleplay::Judge::HasSheets()) {
    m.load = 0;
    return;
  }
  const uint16_t type =
      named ? remain.value("Type", uint16_t{0}) : ResourceOfField(field.value("Type", uint16_t{0}));
  // A field that names no amount left holds as much as the troop can carry.
  const int64_t farmable =
      named ? remain.value("Amount", int64_t{0}) : std::numeric_limits<int32_t>::max();
  // The amount passed is the field's own remainder, or the largest 32-bit number when the field
  // names none.
  m.load = Judge().GatherLoad(m.units, type, farmable);
}

int64_t ContinentWorld::GatherStay(const March& m, uint16_t fieldType) const {
  return GatherSecondsOf(m, ResourceOfField(fieldType), false);
}

// The time to gather m.load, at the speed given by the lord's effects, those of running buffs and
// the castle level. Returns 0 without sheets, and Regather then leaves the stay unchanged.
int64_t ContinentWorld::GatherSecondsOf(const March& m, uint16_t resource,
                                        bool allianceFarm) const {
  if (!battleplay::Judge::HasSheets()) return 0;
  const LordState* lord = StateOf(m.lordID);
  // A copy, so that adding the buffs' effects does not make them a lasting part of the lord's own
  // list.
  base::Json effects = lord ? lord->effects : base::Json::array();
  if (lord)
    for (const auto& e : lord->buffEffects) effects.push_back(e);
  return Judge().GatherSeconds(std::max<int64_t>(0, m.load), resource, lord ? lord->castleLevel : 1,
                               effects, allianceFarm);
}

// ObjectAt also reports which list of the map the object came from; anything outside "FieldAlFarm"
// counts as no farm.
const base::Json* ContinentWorld::AllianceFarmAt(const Pos& pos) const {
  std::string group;
  const base::Json* at = ObjectAt(pos, &group);
  return at && group == "FieldAlFarm" ? at : nullptr;
}

void ContinentWorld::GatherAtAllianceFarm(March& m) {
  const base::Json* farm = AllianceFarmAt(m.dst);
  if (!farm || !battleplay::Judge::HasSheets()) return;
  const uint16_t state = farm->value("FarmStateType", uint16_t{0});
  // A farm in any other state, still being built for example, gets no gathering, and the march's
  // load and stay are left alone.
  if (state != kAlFarmIdle && state != kAlFarmGathering) return;
  const uint16_t type = farm->value("ResourceType", uint16_t{0});
  m.load = Judge().GatherLoad(m.units, type, farm->value("RemainResourceAmount", int64_t{0}));
  if (m.load <= 0) return;
  // The stay starts when the march arrives, at m.end, and lasts at least one second. That keeps
  // stayEnd above end, which the methods below take as the sign of a running stay.
  m.stayEnd = m.end + std::max<int64_t>(1, GatherSecondsOf(m, type, true)) * kSec;
  // From now on AllianceFarmDetail answers for this farm from the marches standing there.
  gatheredFarms_.insert(m.dst);
}

namespace {
// What a troop gathering at an alliance farm has taken by `until`, at its even pace.
int64_t FarmGatheredBy(int64_t load, int64_t from, int64_t to, int64_t until) {
  if (load <= 0 || to <= from) return 0;
  // Before the start nothing is gathered and after the end no more than the load: 600 over 60
  // seconds gives 200 after 20 seconds and 600 after 90.
  const int64_t spent = std::clamp<int64_t>(until - from, 0, to - from);
  // Doubles keep the product from overflowing: a load of ten million times an hour in nanoseconds
  // is 3.6e19, beyond a signed 64-bit number.
  return static_cast<int64_t>(static_cast<double>(load) * static_cast<double>(spent) /
                              static_cast<double>(to - from));
}
}  // namespace

// Fills `info` with the farm as it stands at `now`, adding up the stays still running. False means
// the farm is not answered from here, and `info` is then untouched.
bool ContinentWorld::AllianceFarmDetail(const std::string& lordID, base::Json& info,
                                        int64_t now) const {
  const Pos pos = ToPos(info.value("Pos", base::Json()));
  const base::Json* farm = AllianceFarmAt(pos);
  if (!farm || !gatheredFarms_.contains(pos)) return false;
  int64_t remain = farm->value("RemainResourceAmount", int64_t{0});
  double speed = 0;
  base::Json occupying = base::Json::array();
  base::Json mine{{"StartTick", 0}, {"EndTick", 0}, {"GatheringAmountPerSec", 0.0},
                  {"GainAmount", 0}};
  for (const auto& m : marches_) {
    // Counts a march while its stay runs, from m.end up to but not including stayEnd. The farm's
    // stored amount does not yet show what such a march took, because GatheredAtAllianceFarm
    // lowers it at settlement.
    if (m.job != Job::Support || m.state != kArrived || m.dst != pos || m.load <= 0 ||
        m.stayEnd <= m.end || now >= m.stayEnd)
      continue;
    const int64_t gained = FarmGatheredBy(m.load, m.end, m.stayEnd, now);
    // Units per second: a load of 600 over a 60 second stay gives 10.
    const double rate = static_cast<double>(m.load) * static_cast<double>(kSec) /
                        static_cast<double>(m.stayEnd - m.end);
    remain -= gained;
    speed += rate;
    const LordState* lord = StateOf(m.lordID);
    occupying.push_back(base::Json{
        {"MarchUUID", m.uuid},
        {"LordUUID", m.lordID},
        {"LordNickname", lord && !lord->nickname.empty() ? lord->nickname : m.nickname},
        {"LordGreatmanType", lord ? lord->greatman : uint16_t{0}},
        {"AllianceInitial", lord ? lord->alliance.value("Initial", std::string()) : std::string()},
        {"Units", m.units}});
    // EndTick 0 means none has been found yet, so the lord's first gathering march is the one
    // shown.
    if (m.lordID == lordID && mine["EndTick"] == 0)
      mine = base::Json{{"StartTick", m.end},
                        {"EndTick", m.stayEnd},
                        {"GatheringAmountPerSec", rate},
                        {"GainAmount", gained}};
  }
  // Several marches can together have loads above what the farm holds, so the remainder stops at
  // 0.
  info["RemainResourceAmount"] = std::max<int64_t>(0, remain);
  info["TotalFarmingSpeed"] = speed;
  // The remainder above is the one at `now`; the popup runs it down from here.
  info["CurrentStateStartTick"] = now;
  const uint16_t state = farm->value("FarmStateType", uint16_t{0});
  // Only an idle or gathering farm follows its occupants; any other state stays as `info` had it.
  if (state == kAlFarmIdle || state == kAlFarmGathering)
    info["FarmStateType"] = occupying.empty() ? kAlFarmIdle : kAlFarmGathering;
  info["OccupyingMarchInfoList"] = occupying;
  info["MyFarmingInfo"] = mine;
  return true;
}

// Settles a march's gathering at `until`: the part gathered by then becomes cargo and leaves the
// farm's stored amount. Called before stayEnd it gives the share of the time spent, called later
// the full load.
void ContinentWorld::GatheredAtAllianceFarm(March& m, int64_t until) {
  if (m.load <= 0 || m.stayEnd <= m.end || !viewport_.contains("FieldAlFarm") ||
      !viewport_["FieldAlFarm"].is_array())
    return;
  for (auto& farm : viewport_["FieldAlFarm"]) {
    if (ToPos(farm.value("Pos", base::Json())) != m.dst) continue;
    const int64_t spent = std::clamp<int64_t>(until - m.end, 0, m.stayEnd - m.end);
    const auto load =
        static_cast<int64_t>(static_cast<double>(m.load) * static_cast<double>(spent) /
                             static_cast<double>(m.stayEnd - m.end));
    // Clearing the load marks the stay as settled, so a second call returns at the first test and
    // takes nothing more from the farm. The amount has to be worked out before this.
    m.load = 0;
    if (load <= 0) return;
    m.cargo = base::Json::array(
        {base::Json{{"Type", farm.value("ResourceType", uint16_t{0})}, {"Amount", load}}});
    const int64_t had = farm.value("RemainResourceAmount", int64_t{0});
    farm["RemainResourceAmount"] = std::max<int64_t>(0, had - load);
    return;
  }
}

void ContinentWorld::BuffStarted(const std::string& lordID, const base::Json& buff, int64_t now) {
  LordState* lord = StateOf(lordID);
  // Without sheets the buff is not even recorded, so its end later finds nothing to take back.
  if (!lord || !battleplay::Judge::HasSheets()) return;
  const uint16_t id = buff.value("BuffID", uint16_t{0});
  // A lengthened buff keeps the effects it already gave.
  if (!lord->buffs.insert(id).second) return;
  // Buff effects live in a list of their own, apart from lord->effects, so that BuffEnded can take
  // them out again.
  for (const auto& e : Judge().BuffEffects(id)) lord->buffEffects.push_back(e);
  Regather(lordID, now);
}

void ContinentWorld::BuffEnded(const std::string& lordID, const base::Json& buff, int64_t now) {
  LordState* lord = StateOf(lordID);
  const uint16_t id = buff.value("BuffID", uint16_t{0});
  // erase returns 0 for a buff that was never recorded, so an end without a start, or a second
  // end, changes nothing.
  if (!lord || !lord->buffs.erase(id)) return;
  // One entry of each of the buff's effects leaves; another buff's equal ones stay.
  for (const auto& e : Judge().BuffEffects(id)) {
    auto& list = lord->buffEffects;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->value("EffectTypeID", 0) == e.value("EffectTypeID", 0) &&
          it->value("EffectValue", 0.0) == e.value("EffectValue", 0.0)) {
        list.erase(it);
        break;
      }
  }
  Regather(lordID, now);
}

// Moves the end of the lord's running gatherings after a change of effects. Stays at alliance
// farms are support marches, so they are passed over here and keep their end.
void ContinentWorld::Regather(const std::string& lordID, int64_t now) {
  for (March& m : marches_) {
    if (m.lordID != lordID || m.job != Job::Gather || m.state != kArrived || m.load <= 0 ||
        m.stayEnd <= now || m.stayEnd <= m.end)
      continue;
    uint16_t fieldType = 0;
    for (const auto& f : viewport_.value("FieldFarmObjs", base::Json::array()))
      if (ToPos(f.value("Pos", base::Json())) == m.dst) fieldType = f.value("Type", uint16_t{0});
    // What is left on the field goes at the new speed; what was gathered stays gathered.
    const double left =
        static_cast<double>(m.stayEnd - now) / static_cast<double>(m.stayEnd - m.end);
    // A copy carries the remaining part of the load, because GatherStay reads the load from the
    // march; m.load itself keeps the full amount. A 100 second stay with 40 seconds to go and a
    // load of 1000 leaves 400 to time.
    March rest = m;
    // At least 1, so rounding near the end cannot turn a running stay into an empty load.
    rest.load = std::max<int64_t>(1, static_cast<int64_t>(std::llround(m.load * left)));
    const int64_t seconds = GatherStay(rest, fieldType);
    // No time could be worked out, as happens without sheets; the old end stands.
    if (seconds <= 0) continue;
    const int64_t before = (m.stayEnd - now) / kSec;
    m.stayEnd = now + seconds * kSec;
    engine::log::Info("continent server: " + lordID + "'s gathering at " +
                      std::to_string(m.dst[0]) + "," + std::to_string(m.dst[1]) + " ends in " +
                      std::to_string(seconds) + " s at the new speed (was " +
                      std::to_string(before) + " s)");
  }
}

// Takes the fight from RallyFight's cache, so this body tells the same fight the members' reports
// do. Only the keys the engine wrote are copied; the rest of `body` stays.
void ContinentWorld::FillRallyFight(const Rally& r, base::Json& body) const {
  const Outcome& fight = RallyFight(r);
  for (const char* key : {"AttackerTotalBattleInfo", "AttackerStartRandomIdx", "MonsterUnits",
                          "MonsterStartRandomIdx", "IsWin"})
    if (fight.body.contains(key)) body[key] = fight.body[key];
}

void ContinentWorld::Sighted(const March& m, int64_t now) {
  // Rallies and support marches are not sighted here, nor is a march of a lord this world does not
  // play.
  if (!m.mine || m.job == Job::Rally || m.job == Job::Support) return;
  LordState* target = m.foType == kFoTown ? TownLordAt(m.dst) : nullptr;
  if (!target || target->lordID == m.lordID) return;
  base::Json w = base::Json::object();
  w["SingleMarchUUID"] = m.uuid;
  w["LordID"] = m.lordID;
  w["LordNickname"] = m.nickname;
  if (allianceOf) w["LordAllianceUUID"] = allianceOf(m.lordID);
  w["DstPos"] = m.dst;
  w["Purpose"] = m.purpose;
  w["Line"] = Line(m.lineFrom, m.lineTo, m.begin, m.end, now);
  w["WatchTowerLv"] = std::max(1, target->watchTowerLevel);
  w["DstFOType"] = kFoTown;
  w["SrcPos"] = m.from;
  w["LordTownPos"] = m.from;
  w["Units"] = m.units;
  // Kept with the lord under the march's UUID, so the sighting can be found again once the march
  // has fought.
  target->watched.push_back(w);
  // Goes to pending_, since this method is given no push list of its own.
  Emit(pending_, target->lordID, NotiID::CatchingBeganSingleMarchFromWatchTower,
       base::Json{{"Info", w}});
}

void ContinentWorld::Unsighted(LordState& lord, const std::string& marchUUID, Pushes& out) {
  base::Json watching = base::Json::array();
  bool seen = false;
  for (auto& w : lord.watched) {
    if (w.value("SingleMarchUUID", std::string()) == marchUUID)
      seen = true;
    else
      watching.push_back(std::move(w));
  }
  if (!seen) return;
  lord.watched = std::move(watching);
  Emit(out, lord.lordID, NotiID::CancelSingleMarchFromWatchTower,
       base::Json{{"SingleMarchUUID", marchUUID}});
}

// The fight's result for the lord's troop, and its report in the mailbox; a defending lord of
// this world loses what the outcome says and gets the report too.
void ContinentWorld::OthersFoughtWonder(const March& m, int64_t when, Pushes& out) {
  std::string group;
  // ObjectAt fills `group` as it runs, so it has to stand before the test of that name. Fights
  // anywhere but at an alliance wonder end here without effect.
  if (!ObjectAt(m.dst, &group) || group != "FieldAlWonder" || !wonderFought) return;
  const Outcome outcome = Decide(m, nullptr);
  if (!outcome.played) {
    engine::log::Warning("continent world: the fight of march " + m.uuid + " was not played");
    return;
  }
  // The march carries no alliance, so it is read from the attacker's town on the map. Without a
  // town there the alliance stays absent.
  base::Json attacker{{"LordID", m.lordID}, {"LordNickname", m.nickname}};
  for (const auto& town : viewport_.value("FieldTownObjs", base::Json::array()))
    if (town.is_object() && town.value("LordID", std::string()) == m.lordID) {
      attacker["AllianceUUID"] = town.value("AllianceUUID", std::string());
      attacker["AllianceInitial"] = town.value("AllianceInitial", std::string());
    }
  const base::Json news = wonderFought(m.dst, attacker, outcome.attackerWins, when);
  if (!news.is_object()) return;
  // The map's wonder as the fight left it.
  const base::Json& record = news["record"];
  // Keeps the map's copy of the wonder in step with the record the hook returned; otherwise the
  // tile would still show the former holder and state.
  for (auto& w : viewport_["FieldAlWonder"])
    if (w.is_object() && ToPos(w.value("Pos", base::Json())) == m.dst)
      for (const char* key : {"StateType", "OwnerAllianceUUID", "OwnerAllianceInitial"})
        if (record.contains(key)) w[key] = record[key];
  const std::string heldBy = news.value("heldBy", std::string());
  for (const auto& [id, lord] : lords_) {
    // Tells the members of the alliance that held the wonder before the fight; a wonder without a
    // holder has nobody to tell.
    if (heldBy.empty() || AllianceOfLord(id) != heldBy) continue;
    Emit(out, id, NotiID::ChangeWonderState, news["push"]);
    Emit(out, id, NotiID::UpdateChangedFlags,
         ChangedFlag(nDataTables::ChangeDataFlag::CDF_Fieldobj));
  }
}

// Applies the fight of a march that has arrived: Decide gives the outcome, and this method changes
// troops, cargo, wallets, the map and the mailboxes. me_ is first the attacker, then the defender,
// and the attacker again at the end, so the order of the As calls decides whose data each block
// writes.
void ContinentWorld::Fought(March& m, int64_t when, Pushes& out) {
  if (!m.mine) {
    OthersFoughtWonder(m, when, out);
    return;
  }
  As(m.lordID);
  LordState* defender = m.foType == kFoTown ? TownLordAt(m.dst) : nullptr;
  // A lord's march at their own town has no defending lord to charge or to write to.
  if (defender == me_) defender = nullptr;
  const Outcome outcome = Decide(m, defender);
  if (!outcome.played) {
    // No fight the engine could play: nobody won, nothing was lost, no report is written.
    engine::log::Warning("continent world: the fight of march " + m.uuid + " was not played");
    return;
  }
  const base::Json* target = ObjectAt(m.dst);
  if (scoreFight) scoreFight(m.lordID, m.foType, outcome.defenderLost);
  // A raid monster the hit kills leaves the map: the report still reads it.
  std::optional<base::Json> raid;
  if (m.foType == kFoRaidMonster && target && m.rally.empty()) {
    // RaidHit can erase the map entry `target` points to, so the pointer is moved to a copy first.
    raid = *target;
    target = &*raid;
    RaidHit(m, *raid, outcome, out);
  }
  // The fight as the engine played it; the time, place and sides here.
  base::Json report = outcome.body;
  const bool hunting = outcome.kind == battleplay::Kind::Hunting;
  if (hunting) {
    report["IsWin"] = outcome.attackerWins;
    report["MonsterType"] = m.foType;
    report["MonsterLv"] = target ? target->value("Level", 1) : 1;
    report["Pos"] = m.dst;
    report["AttackerNickname"] = me_->nickname;
    report["AttackerLordLv"] = me_->lordLevel;
    report["AttackerTownPos"] = me_->town;
    report["AttackerAlIni"] = me_->alliance.value("Initial", std::string());
    report["AttackerGreatmanType"] = me_->greatman;
  } else {
    report["BattleWinnerRole"] = outcome.attackerWins ? 1 : 2;  // the attacker, the defender
    report["BattleTime"] = when;
    report["BattlePos"] = m.dst;
    report["BattleFOType"] = m.foType;
    report["AttackerLordID"] = me_->lordID;
    report["AttackerLordNickname"] = me_->nickname;
    report["AttackerLordLv"] = me_->lordLevel;
    report["AttackerTownPos"] = me_->town;
    // A list already in the report, such as one from the fixture, is kept.
    if (!report.contains("Attackers"))
      report["Attackers"] = base::Json::array({base::Json{{"LordID", me_->lordID},
                                                          {"LordNickname", me_->nickname},
                                                          {"LordGreatmanType", me_->greatman}}});
    if (target && target->contains("LordID")) {
      report["DefenserLordID"] = target->value("LordID", std::string());
      report["DefenserLordNickname"] = target->value("LordNickname", std::string());
      report["DefenserTownPos"] = m.dst;
    }
    if (defender) report["DefenserGreatmanType"] = defender->greatman;
    // The attacker's own part: what this march carries off.
    if (!outcome.plunder.empty()) {
      // Reading a missing key gives null here, which is not an object, so the same test covers
      // both an absent and a malformed entry.
      if (!report["MyBattleLordInfo"].is_object())
        report["MyBattleLordInfo"] = base::Json::object();
      report["MyBattleLordInfo"]["Resources"] = outcome.plunder;
    }
  }
  base::Json mail = base::Json::object();
  mail["ID"] = nextMail_++;
  mail["UUID"] = "mail-report-" + m.uuid;
  mail["SendTime"] = when;
  // A town's fight is a town battle for both sides, won or lost as each reads it.
  const bool townBattle = outcome.kind == battleplay::Kind::Town && m.foType == kFoTown;
  mail["MailType"] = hunting ? kMailHuntingResult
                     : townBattle
                         ? (outcome.attackerWins ? kMailTownAttackWin : kMailTownAttackLose)
                         : kMailFieldBattle;
  mail["Body"] = report.dump();
  mail["Category"] = m.foType == kFoTown ? 2 : 3;  // MCT_PvPReport, MCT_PvEReport; not sent
  std::optional<base::Json> monster;
  // For a rally, RallyMonsterMail may supply a mail of its own; when it does, that one is stored
  // in place of the ordinary report.
  if (!m.rally.empty()) monster = RallyMonsterMail(m, when, outcome);
  // Reports are kept newest first, so each new one goes to the front.
  me_->reports.insert(me_->reports.begin(), monster ? *monster : mail);
  // A first kill only comes with a won hunt.
  if (target && m.rally.empty())
    if (auto hunt =
            firstKills_.HuntingMail(*target, static_cast<uint16_t>(m.foType), outcome.attackerWins,
                                    when, "mail-hunt-" + m.uuid, nextMail_++))
      me_->reports.insert(me_->reports.begin(), *hunt);
  // Flags is a bit mask with one bit per kind of change, at the position of its enum number.
  const base::Json newMail{
      {"Flags", uint64_t{1} << static_cast<int>(nDataTables::ChangeDataFlag::CDF_NewMail)}};
  Emit(out, m.lordID, NotiID::UpdateChangedFlags, newMail);
  base::Json result = base::Json::object();
  result["TroopUUID"] = "troop-" + m.uuid;
  result["FoType"] = m.foType;
  result["BattleResult"] = outcome.attackerWins ? 1 : 2;
  result["RemainUnits"] = outcome.attackerRemain;
  result["TreatmentUnits"] = base::Json::array();
  // The survivors and the plunder travel on with the march. The same outcome.plunder is merged
  // with -1 into the defender's wallet below, so the two amounts match.
  m.units = outcome.attackerRemain;
  Merge(m.cargo, outcome.plunder, +1);
  Emit(out, m.lordID, NotiID::FieldBattleResult, result);
  if (townBattle && outcome.attackerWins && townBeaten && target && target->contains("LordID"))
    townBeaten(m.lordID, target->value("LordID", std::string()), when);
  // What follows is for a town whose lord this world plays.
  if (!defender) return;
  // The defender: troops and resources lost, the sighting over, the report in their mailbox.
  As(defender->lordID);
  // The supporters' copies, before the losses can send a wiped-out one home.
  std::vector<std::string> supporters;
  // One entry per lord, so two marches of the same supporter bring one report. The attacker is
  // left out.
  for (const March* s : SupportersAt(*defender))
    if (s->mine && s->lordID != m.lordID &&
        std::find(supporters.begin(), supporters.end(), s->lordID) == supporters.end())
      supporters.push_back(s->lordID);
  const std::map<std::string, base::Json> shares =
      SettleTownSide(*me_, outcome.defenderLost, when, out);
  SpendWeapons(*me_, outcome.weaponsSpent);
  Merge(me_->wallet["RcsWallet"], outcome.plunder, -1);
  Unsighted(*me_, m.uuid, out);
  // Each lord of the town's side reads their own share of it; alone, the host's is the side.
  const auto ownCopy = [&](const std::string& lordID) {
    base::Json copy = mail;
    if (townBattle)
      copy["MailType"] = outcome.attackerWins ? kMailTownDefenseLose : kMailTownDefenseWin;
    if (!report.contains("DefenserTotalBattleInfo")) return copy;
    base::Json body = report;
    const auto it = shares.find(lordID);
    // With fewer than two lords on the side, the whole side's figures are the reader's own;
    // otherwise the lines SettleTownSide returned for that lord are used.
    if (shares.size() < 2 || it == shares.end())
      body["MyBattleLordInfo"] = body["DefenserTotalBattleInfo"];
    else
      body["MyBattleLordInfo"] =
          base::Json{{"Units", it->second}, {"KillUnit", base::Json::array()}};
    copy["Body"] = body.dump();
    return copy;
  };
  base::Json theirs = ownCopy(defender->lordID);
  // The copy still carries the attacker's mail ID and UUID, so both are replaced to keep the two
  // mails apart.
  theirs["ID"] = nextMail_++;
  theirs["UUID"] = "mail-report-" + m.uuid + "-defence";
  me_->reports.insert(me_->reports.begin(), theirs);
  const auto flag = [](nDataTables::ChangeDataFlag f) {
    return uint64_t{1} << static_cast<int>(f);
  };
  // Each supporter fought on the town's side: the defence report is theirs too.
  for (const std::string& lordID : supporters) {
    LordState* supporter = StateOf(lordID);
    // Goes on only if the state found is this supporter's own; otherwise the mail would land in
    // another lord's box.
    if (!supporter || supporter->lordID != lordID) continue;
    base::Json copy = ownCopy(lordID);
    copy["ID"] = nextMail_++;
    copy["UUID"] = "mail-report-" + m.uuid + "-support-" + lordID;
    supporter->reports.insert(supporter->reports.begin(), copy);
    Emit(out, lordID, NotiID::UpdateChangedFlags,
         base::Json{{"Flags", flag(nDataTables::ChangeDataFlag::CDF_NewMail)}});
  }
  Emit(out, defender->lordID, NotiID::UpdateChangedFlags,
       base::Json{{"Flags", flag(nDataTables::ChangeDataFlag::CDF_NewMail) |
                                flag(nDataTables::ChangeDataFlag::CDF_ChangeResource)}});
  // Starts from the attacker's result and keeps its BattleResult, where 1 stands for the
  // attacker's win; the troop, the type and the remaining units become the town's.
  base::Json defended = result;
  defended["TroopUUID"] = "troop-town";
  defended["FoType"] = kFoTown;
  defended["RemainUnits"] = me_->troops;
  Emit(out, defender->lordID, NotiID::FieldBattleResult, defended);
  // The town's own side of it: the holdings and the defence weapons the fight left.
  Emit(out, defender->lordID, NotiID::TownBattleResult,
       base::Json{{"Wallet", me_->wallet}, {"RemainDefenseWeapon", me_->defenseWeapons}});
  As(m.lordID);
}

// Records what a hit did to a raid monster. One that had 100 and lost 30 is kept at 70 in
// raidLeft_, and the next hit then meets those 70. A win, or a troop with nothing left, takes it
// off the map.
void ContinentWorld::RaidHit(const March& m, const base::Json& target, const Outcome& outcome,
                             Pushes& out) {
  const Pos at = ToPos(target.value("Pos", base::Json()));
  const base::Json left = Minus(DefendingTroop(&target, kFoRaidMonster), outcome.defenderLost);
  const bool dead = outcome.attackerWins || left.empty();
  if (!dead) {
    raidLeft_[at] = left;
    return;
  }
  // Cleared so that a later monster on the same tile starts with its full troop.
  raidLeft_.erase(at);
  auto& raids = viewport_["FieldRaidMonsterObjs"];
  if (raids.is_array())
    for (auto it = raids.begin(); it != raids.end(); ++it)
      if (ToPos(it->value("Pos", base::Json())) == at) {
        raids.erase(it);
        // The loop has to stop here, because erase invalidates the iterator.
        break;
      }
  const base::Json kill{{"RaidMonsterType", target.value("RaidMonsterType", 0)},
                        {"KillerLordNickname", m.nickname},
                        {"AllianceName", me_->alliance.value("Name", std::string())},
                        {"AllianceIni", me_->alliance.value("Initial", std::string())}};
  // Every lord of this world hears of the kill, since the monster leaves the map for all of them.
  for (const auto& [id, lord] : lords_) {
    Emit(out, id, NotiID::KillRaidMonster, kill);
    Emit(out, id, NotiID::UpdateChangedFlags,
         ChangedFlag(nDataTables::ChangeDataFlag::CDF_Fieldobj));
  }
}

void ContinentWorld::InvasionsArrive(int64_t now, Pushes& out) {
  for (auto& [id, lord] : lords_) {
    base::Json coming = base::Json::array();
    std::vector<base::Json> arrived;
    for (const auto& w : lord.watchedMonsters) {
      const std::string uuid = w.value("MarchUUID", std::string());
      const base::Json line = w.value("Line", base::Json::object());
      // Only the invasion's own waves fight; a world case's sighting stays in view.
      if (uuid.rfind("monster-invade-", 0) == 0 && line.is_object() &&
          line.value("EndTick", int64_t{0}) <= now)
        arrived.push_back(w);
      else
        coming.push_back(w);
    }
    if (arrived.empty()) continue;
    // Arrived waves leave the watch list before they fight, so a later call cannot play them
    // again.
    lord.watchedMonsters = std::move(coming);
    As(id);
    // Waves fight one after another, and the town's side is read anew for each, so the second
    // meets what the first left.
    for (const base::Json& w : arrived) {
      // Parsing runs without exceptions: bad text gives a discarded value that is not an object,
      // and the wave then counts as stage 1.
      const base::Json march =
          base::Json::parse(w.value("MonsterMarchJson", std::string("{}")), nullptr, false);
      const int stage = march.is_object() ? march.value("InvadeStage", 1) : 1;
      const std::string uuid = w.value("MarchUUID", std::string());
      Emit(out, id, NotiID::CancelMonsterMarchFromWatchTower, base::Json{{"MarchUUID", uuid}});
      const base::Json wave = Judge().InvasionTroop(stage);
      const base::Json side = TownSide(*me_);
      // A stage without a troop ends here: its sighting is cancelled, but there is no fight and no
      // report.
      if (wave.empty()) continue;
      base::Json body{{"DefenserTownLv", std::clamp(me_->castleLevel, 1, 30)}};
      const battleplay::TownDefence town = TownDefenceOf(*me_);
      battleplay::Outcome fought;
      if (!side.empty())
        fought = Judge().Fight(battleplay::Kind::Town, body, wave, side,
                               Judge().InvasionEffects(stage), me_->effects, &town);
      if (!side.empty() && !fought.played) {
        engine::log::Warning("continent world: the invasion wave " + uuid + " was not played");
        continue;
      }
      // An empty town cannot hold: the wave is left whole.
      const bool held = fought.played && !fought.attackerWins;
      const base::Json left = fought.played ? fought.attackerLeft : wave;
      if (fought.played) {
        SettleTownSide(*me_, fought.defenderLost, now, out);
        SpendWeapons(*me_, fought.weaponsSpent);
      }
      int64_t lost = 0;
      // Counts the whole side's loss, supporters included, and stays 0 when an empty town was not
      // fought for.
      for (const auto& u : fought.defenderLost) lost += u.value("Count", int64_t{0});
      base::Json report{{"IsWin", held},
                        {"DefenderType", 1},  // MIDT_Owner
                        {"InvadeStage", stage},
                        {"MyLoseCount", lost},
                        {"SummonPos", w.value("SrcPos", base::Json::array())},
                        {"DefenserApplyEffect", me_->effects}};
      if (scoreInvasion) {
        const base::Json scored = scoreInvasion(id, stage, wave, left);
        // The hook's fields are written last, so one with the same name replaces the report's own.
        if (scored.is_object())
          for (const auto& [key, value] : scored.items()) report[key] = value;
      }
      base::Json mail{{"ID", nextMail_++},     {"UUID", "mail-invade-" + uuid},
                      {"SendTime", now},       {"MailType", 82},  // MT_MonsterInvadeBattleResult
                      {"Body", report.dump()}, {"Category", 3}};  // MCT_PvEReport
      me_->reports.insert(me_->reports.begin(), mail);
      Emit(out, id, NotiID::UpdateChangedFlags,
           base::Json{{"Flags",
                       uint64_t{1} << static_cast<int>(nDataTables::ChangeDataFlag::CDF_NewMail)}});
    }
  }
}

}  // namespace devserver
