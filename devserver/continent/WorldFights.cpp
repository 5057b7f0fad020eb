// The one place the local world decides its fights: every fight is played by the battle engine
// (BattlePlay), so the report a lord reads and the replay the client plays of it agree.
#include <algorithm>
#include <map>

#include "devserver/continent/ContinentWorld.h"
#include "devserver/continent/WorldCodes.h"

namespace devserver {

using namespace worldcodes;
using battleplay::Kind;

namespace {

// FieldObjType: the monsters a single march hunts; the rally targets fought as monsters.
constexpr uint16_t kFoSmallMonster = 7, kFoEvent2Monster = 10;
constexpr uint16_t kFightFoBanditNest = 37, kFightFoAllianceMonster = 38;

bool Hunted(uint16_t foType) { return foType >= kFoSmallMonster && foType <= kFoEvent2Monster; }

// A tenth of each count or amount of a list, by its key ("Count" or "Amount").
base::Json Tenth(const base::Json& list, const char* key) {
  base::Json out = base::Json::array();
  if (list.is_array())
    for (const auto& e : list)
      if (const int64_t n = e.value(key, int64_t{0}) / 10; n > 0)
        out.push_back(base::Json{{"Type", e.value("Type", 0)}, {key, n}});
  return out;
}

// A UnitObj list of a fixture's BattleUnitInfo list (its "OriginCount"s) or UnitObj list.
base::Json TroopOf(const base::Json& units) {
  base::Json out = base::Json::array();
  if (!units.is_array()) return out;
  for (const auto& u : units) {
    if (!u.is_object()) continue;
    const int64_t count = u.value("Count", u.value("OriginCount", int64_t{0}));
    if (count > 0) out.push_back(base::Json{{"Type", u.value("Type", 0)}, {"Count", count}});
  }
  return out;
}

int64_t CountOf(const base::Json& units, int type) {
  int64_t n = 0;
  for (const auto& u : units)
    if (u.value("Type", 0) == type) n += u.value("Count", int64_t{0});
  return n;
}

// The town level a fight at `target` counts its rounds by: its castle's, within the sheet's.
int TownLevelOf(const base::Json* target) {
  return std::clamp(target ? target->value("CastleLevel", 1) : 1, 1, 30);
}

}  // namespace

battleplay::Judge& ContinentWorld::Judge() const {
  if (!judge_) judge_ = std::make_shared<battleplay::Judge>();
  return *judge_;
}

base::Json ContinentWorld::DefendingTroop(const base::Json* target, uint16_t foType) const {
  if (target && target->contains("Units")) return TroopOf((*target)["Units"]);
  if (Hunted(foType) && target) return Judge().MonsterTroop(foType, target->value("Level", 1));
  if (auto it = rallyReportUnits_.find(std::to_string(foType)); it != rallyReportUnits_.end())
    return TroopOf(*it);
  if (foType == kFightFoBanditNest || foType == kFightFoAllianceMonster)
    return base::Json::array({base::Json{{"Type", 1}, {"Count", 500}}});
  // The fixture's fight names the defender's troop for any other target.
  return FixtureDefender();
}

base::Json ContinentWorld::FixtureDefender() const {
  if (reportBody_.contains("DefenserTotalBattleInfo") &&
      reportBody_["DefenserTotalBattleInfo"].is_object())
    return TroopOf(reportBody_["DefenserTotalBattleInfo"].value("Units", base::Json::array()));
  return base::Json::array();
}

ContinentWorld::Outcome ContinentWorld::Decide(const March& m, const LordState* defender) const {
  if (!m.rally.empty())
    for (const Rally& r : rallies_)
      if (r.uuid == m.rally) {
        Outcome share = RallyFight(r);
        const auto it = rallyShares_.find(m.uuid);
        share.attackerRemain = it == rallyShares_.end() ? m.units : it->second;
        // The defender's losses and the plunder come once, with the leader's march.
        if (m.uuid != r.leader) {
          share.defenderLost = base::Json::array();
          share.plunder = base::Json::array();
        }
        return share;
      }
  Outcome o;
  const base::Json* target = ObjectAt(m.dst);
  base::Json troop;
  if (defender) {
    o.kind = Kind::Town;
    troop = defender->troops;
  } else if (Hunted(m.foType) && reportBody_.empty()) {
    o.kind = Kind::Hunting;
    troop = DefendingTroop(target, m.foType);
  } else {
    // A world whose fixture writes a fight's report names its sides there: the engine plays it.
    o.kind = m.foType == kFoTown ? Kind::Town : Kind::Field;
    o.body = reportBody_;
    troop = reportBody_.empty() ? DefendingTroop(target, m.foType) : FixtureDefender();
  }
  if (o.kind == Kind::Town || o.kind == Kind::Field)
    if (!o.body.contains("DefenserTownLv")) o.body["DefenserTownLv"] = TownLevelOf(target);
  o.attackerRemain = m.units;
  if (troop.empty()) return o;  // nobody defends: no fight to play
  const battleplay::Outcome fought = Judge().Fight(o.kind, o.body, m.units, troop);
  if (!fought.played) return o;
  o.attackerWins = fought.attackerWins;
  o.attackerRemain = fought.attackerLeft;
  o.defenderLost = fought.defenderLost;
  if (defender && o.attackerWins)
    o.plunder = Tenth(defender->wallet.value("RcsWallet", base::Json::array()), "Amount");
  return o;
}

const ContinentWorld::Outcome& ContinentWorld::RallyFight(const Rally& r) const {
  if (auto it = rallyFights_.find(r.uuid); it != rallyFights_.end()) return it->second;
  Outcome& o = rallyFights_[r.uuid];
  std::vector<const March*> members;
  base::Json all = base::Json::array();
  for (const March& m : marches_)
    if (m.rally == r.uuid) {
      members.push_back(&m);
      for (const auto& u : m.units) all.push_back(u);
    }
  for (const auto& a : r.allies)
    for (const auto& u : a.value("Units", base::Json::array())) all.push_back(u);
  const LordState* defender = nullptr;
  if (r.foType == kFoTown)
    for (const auto& [id, l] : lords_)
      if (l.town == r.dst && id != r.lordID) defender = &l;
  const base::Json* target = ObjectAt(r.dst);
  base::Json troop;
  if (defender) {
    o.kind = Kind::Town;
    troop = defender->troops;
  } else {
    o.kind = r.foType == kFightFoBanditNest        ? Kind::EliteBandit
             : r.foType == kFightFoAllianceMonster ? Kind::AllianceMonster
             : r.foType == kFoTown                 ? Kind::Town
                                                   : Kind::Field;
    troop = DefendingTroop(target, r.foType);
  }
  if (o.kind == Kind::Town || o.kind == Kind::Field) o.body["DefenserTownLv"] = TownLevelOf(target);
  battleplay::Outcome fought;
  if (!troop.empty()) fought = Judge().Fight(o.kind, o.body, all, troop);
  if (fought.played) {
    o.attackerWins = fought.attackerWins;
    o.attackerRemain = fought.attackerLeft;
    o.defenderLost = fought.defenderLost;
    if (defender && o.attackerWins)
      o.plunder = Tenth(defender->wallet.value("RcsWallet", base::Json::array()), "Amount");
  } else {
    o.attackerRemain = TroopOf(all);
  }
  // Each member keeps its share of what is left of each unit type: the floors first, then one
  // more each, in march order, until the side's figure is reached.
  std::map<int, int64_t> given;
  for (const March* m : members) {
    base::Json share = base::Json::array();
    for (const auto& u : TroopOf(m->units)) {
      const int type = u.value("Type", 0);
      const int64_t origin = CountOf(TroopOf(all), type), left = CountOf(o.attackerRemain, type);
      const int64_t n = origin > 0 ? u.value("Count", int64_t{0}) * left / origin : 0;
      given[type] += n;
      share.push_back(base::Json{{"Type", type}, {"Count", n}});
    }
    rallyShares_[m->uuid] = std::move(share);
  }
  for (const March* m : members)
    for (auto& s : rallyShares_[m->uuid]) {
      const int type = s.value("Type", 0);
      if (given[type] < CountOf(o.attackerRemain, type) &&
          s.value("Count", int64_t{0}) < CountOf(TroopOf(m->units), type)) {
        s["Count"] = s.value("Count", int64_t{0}) + 1;
        ++given[type];
      }
    }
  for (const March* m : members) {
    base::Json kept = base::Json::array();
    for (const auto& s : rallyShares_[m->uuid])
      if (s.value("Count", 0) > 0) kept.push_back(s);
    rallyShares_[m->uuid] = std::move(kept);
  }
  return o;
}

void ContinentWorld::LoadAt(March& m, const base::Json& field) const {
  const base::Json remain = field.value("RemainResource", base::Json());
  if (!remain.is_object() || !remain.contains("Type") || !battleplay::Judge::HasSheets()) {
    m.load = gatherAmount_;
    return;
  }
  m.load = Judge().GatherLoad(m.units, remain.value("Type", uint16_t{0}),
                              remain.value("Amount", int64_t{0}));
}

void ContinentWorld::FillRallyFight(const Rally& r, base::Json& body) const {
  const Outcome& fight = RallyFight(r);
  for (const char* key : {"AttackerTotalBattleInfo", "AttackerStartRandomIdx", "MonsterUnits",
                          "MonsterStartRandomIdx", "IsWin"})
    if (fight.body.contains(key)) body[key] = fight.body[key];
}

}  // namespace devserver
