// Other lords in the lord's rallies: a scripted lord joins with a march from its own town, and
// every change of that march and of its rally reaches that lord's sessions as a real server
// sends it, while the leader hears each member reach the rally point. The fixture may declare
// the lord's rallies at the first moment (any target: a town, a bandit nest, an alliance monster,
// a wonder, a fortress), and a rally's fight on a bandit nest or an alliance monster files the
// report of that kind.
#include <algorithm>
#include <map>
#include <set>

#include "devserver/continent/ContinentWorld.h"
#include "devserver/continent/WorldCodes.h"
#include "tables/enums/SystemEnums.h"

namespace devserver {

using namespace worldcodes;
using packet_client2continent::NotiID;

namespace {
// The map asks again for the marches in view: another lord's march came or went.
std::pair<NotiID, base::Json> MarchesChanged() {
  return {NotiID::UpdateChangedFlags,
          base::Json{
              {"Flags", uint64_t{1} << static_cast<int>(nDataTables::ChangeDataFlag::CDF_March)}}};
}

// FieldObjType and MailType numbers of the rally targets that report as monsters.
constexpr uint16_t kRallyFoRaidMonster = 18, kRallyFoBanditNest = 37, kRallyFoAllianceMonster = 38;
constexpr uint16_t kMailEliteBanditAttackResult = 65, kMailAllianceMonsterAttackResult = 66;
constexpr uint16_t kMailCategoryPvE = 3;

// The rally's units, summed by type over its members' marches: what the report counts.
base::Json RallyUnitTotals(const base::Json& unitLists) {
  std::map<int, int64_t> byType;
  for (const auto& units : unitLists)
    if (units.is_array())
      for (const auto& u : units)
        if (u.is_object() && u.value("Count", 0) > 0)
          byType[u.value("Type", 0)] += u.value("Count", int64_t{0});
  base::Json out = base::Json::array();
  // One in ten is wounded; nobody dies against monsters here.
  for (const auto& [type, count] : byType)
    out.push_back(base::Json{
        {"Type", type}, {"OriginCount", count}, {"InjuredCount", count / 10}, {"DeathCount", 0}});
  return out;
}
// A cell as the fixture writes it, two integers; empty for anything else.
ContinentWorld::Pos RallyFixturePos(const base::Json& j) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer())
    return {};
  return {j[0].get<int32_t>(), j[1].get<int32_t>()};
}
}  // namespace

uint16_t ContinentWorld::RallyTargetType(const std::string& group, const base::Json& target) {
  if (group == "FieldTownObjs") return kFoTown;
  if (group == "FieldBanditNestObjs") return kRallyFoBanditNest;
  if (group == "FieldAlMonster") return kRallyFoAllianceMonster;
  if (group == "FieldRaidMonsterObjs") return kRallyFoRaidMonster;
  return target.value("Type", target.value("FOType", uint16_t{0}));
}

void ContinentWorld::DeclareRalliesAtStart(int64_t now) {
  for (const auto& entry : myRalliesAtStart_) {
    if (!entry.is_object()) continue;
    base::Json request{{"FieldPos", entry.value("to", base::Json::array())},
                       {"Units", entry.value("units", base::Json::array())},
                       {"Purpose", entry.value("purpose", uint16_t{1})},
                       {"StandbyTimeType", entry.value("standby", uint16_t{1})},
                       {"SubTargetType", entry.value("subTarget", uint16_t{0})},
                       {"UseLeaderBuff", entry.value("leaderBuff", false)}};
    // A rally the world refuses (no target, too few troops) is not declared.
    (void)RallyReply(packet_client2continent::CommandID::RallyMultiMarch, request, now);
  }
  // Another alliance's rallies on the lord's alliance: they wait, march and fight on their own,
  // seen only in the war lists; the defending leader's buff starts on the target with them.
  for (const auto& entry : hostileRalliesAtStart_) {
    std::optional<Rally> r = OthersRally(entry, now, "lord-hostile", 60);
    std::string group;
    if (!r || !ObjectAt(r->dst, &group)) continue;
    r->hostile = true;
    r->allianceUUID = entry.value("allianceUUID", std::string());
    r->allianceInitial = entry.value("initial", std::string());
    r->standby = entry.value("standby", uint16_t{1});
    r->allies.push_back(base::Json{{"SingleMarchUUID", "hostile-" + std::to_string(next_++)},
                                   {"LordNickname", r->nickname},
                                   {"Units", entry.value("units", base::Json::array())}});
    if (const int64_t seconds = entry.value("defenseLeaderSeconds", int64_t{0}); seconds > 0)
      for (auto& [name, list] : viewport_.items())
        if (name == group && list.is_array())
          for (auto& object : list)
            if (object.is_object() && RallyFixturePos(object.value("Pos", base::Json())) == r->dst)
              object["LeaderBuffInfo"] =
                  base::Json{{"LeaderBuffType", 2}, {"LeaderBuffEndTick", now + seconds * kSec}};
    rallies_.push_back(std::move(*r));
  }
}

std::optional<ContinentWorld::Rally> ContinentWorld::OthersRally(const base::Json& entry,
                                                                 int64_t now, const char* lordID,
                                                                 int64_t waitSeconds) {
  if (!entry.is_object()) return std::nullopt;
  Rally r;
  r.mine = false;
  r.lordID = entry.value("lordID", std::string(lordID));
  r.nickname = entry.value("nickname", std::string());
  r.from = RallyFixturePos(entry.value("from", base::Json()));
  r.dst = RallyFixturePos(entry.value("to", base::Json()));
  if (r.from.empty() || r.dst.empty()) return std::nullopt;
  r.uuid = "rally-" + std::to_string(next_++);
  r.purpose = entry.value("purpose", uint16_t{1});
  std::string group;
  if (const base::Json* target = ObjectAt(r.dst, &group))
    r.foType = RallyTargetType(group, *target);
  r.state = kWaiting;
  r.startTick = now + entry.value("waitSeconds", waitSeconds) * kSec;
  r.begin = r.end = now;
  // The centre of its leader's tile, where it gathers.
  r.lineFrom = r.lineTo = {r.from[0] + 0.5, r.from[1] + 0.5};
  return r;
}

std::optional<base::Json> ContinentWorld::RallyMonsterMail(const March& m, int64_t when,
                                                           const Outcome& outcome) {
  const Rally* r = FindRally(m.rally);
  if (!r || (r->foType != kRallyFoBanditNest && r->foType != kRallyFoAllianceMonster))
    return std::nullopt;
  const std::string initial = me_->alliance.value("Initial", std::string());
  base::Json attackers = base::Json::array(), unitLists = base::Json::array();
  int64_t mine = 0, all = 0;
  for (const March& member : marches_) {
    if (member.rally != r->uuid) continue;
    const LordState* lord = member.mine ? StateOf(member.lordID) : nullptr;
    attackers.push_back(
        base::Json{{"AllianceInitial", initial},
                   {"LordID", member.lordID},
                   {"LordNickname", member.nickname},
                   {"LordGreatmanType", lord && lord->greatman ? lord->greatman : 1}});
    unitLists.push_back(member.units);
    for (const auto& u : member.units) {
      const int64_t count = u.is_object() ? u.value("Count", int64_t{0}) : 0;
      all += count;
      if (Mine(member)) mine += count;
    }
  }
  for (const auto& a : r->allies) {
    attackers.push_back(base::Json{{"AllianceInitial", initial},
                                   {"LordNickname", a.value("LordNickname", std::string())},
                                   {"LordGreatmanType", 1}});
    unitLists.push_back(a.value("Units", base::Json::array()));
    for (const auto& u : a.value("Units", base::Json::array()))
      all += u.is_object() ? u.value("Count", int64_t{0}) : 0;
  }
  const base::Json totals = RallyUnitTotals(unitLists);
  base::Json kills = base::Json::array();
  kills.push_back(base::Json{{"Type", 1}, {"KillCount", 100}});
  std::string group;
  const base::Json* target = ObjectAt(r->dst, &group);
  base::Json body = base::Json::object();
  body["Pos"] = r->dst;
  body["ContributionRewardItems"] = base::Json::array();
  body["AllianceInitial"] = initial;
  body["RallyPos"] = r->from;
  body["AttackerLordNickname"] = r->nickname;
  body["Attackers"] = attackers;
  body["AttackerTotalBattleInfo"] = base::Json{{"Units", totals}, {"KillUnit", kills}};
  body["MyBattleLordInfo"] = base::Json{
      {"StartPowerRate", all > 0 ? static_cast<double>(mine) / static_cast<double>(all) : 0.0}};
  // The monster's troop as the fixture has it for this kind of target; else it lost two in five.
  base::Json units = base::Json::array(
      {base::Json{{"Type", 1}, {"OriginCount", 500}, {"InjuredCount", 100}, {"DeathCount", 100}}});
  if (rallyReportUnits_.is_object())
    if (auto it = rallyReportUnits_.find(std::to_string(r->foType));
        it != rallyReportUnits_.end() && it->is_array())
      units = *it;
  base::Json monster = base::Json::array();
  monster.push_back(base::Json{{"Units", units}});
  body["MonsterUnits"] = monster;
  uint16_t mailType = kMailAllianceMonsterAttackResult;
  if (r->foType == kRallyFoBanditNest) {
    mailType = kMailEliteBanditAttackResult;
    body["IsWin"] = true;
    uint16_t bandit = r->subTarget;
    if (bandit == 0 && target) {
      const base::Json list = target->value("EliteBanditList", base::Json::array());
      if (list.is_array() && !list.empty() && list[0].is_number_integer())
        bandit = list[0].get<uint16_t>();
    }
    body["EliteBanditType"] = bandit;
    body["Level"] = target ? target->value("Level", 1) : 1;
    body["WinRewardItems"] = base::Json::array();
  } else {
    body["AllianceMonsterLevel"] = RallyMonsterLevel(*r);
    if (outcome.attackerWins && m.uuid == r->leader && allianceMonsterBeaten)
      allianceMonsterBeaten(r->lordID, r->dst, when);
  }
  FillRallyFight(*r, body);
  base::Json mail = base::Json::object();
  mail["ID"] = nextMail_++;
  mail["UUID"] = "mail-rally-" + r->uuid;
  mail["SendTime"] = when;
  mail["MailType"] = mailType;
  mail["Body"] = body.dump();
  mail["Category"] = kMailCategoryPvE;
  return mail;
}

bool ContinentWorld::JoinWaitingRally(const std::string& nickname, const base::Json& units,
                                      int64_t now) {
  const base::Json* town = nullptr;
  if (auto towns = viewport_.find("FieldTownObjs"); towns != viewport_.end() && towns->is_array())
    for (const auto& t : *towns)
      if (t.is_object() && t.value("LordNickname", std::string()) == nickname) town = &t;
  for (Rally& r : rallies_) {
    if (!r.mine || r.state != kWaiting) continue;
    for (const auto& ally : r.allies)
      if (ally.value("LordNickname", std::string()) == nickname) return false;
    for (const March& m : marches_)
      if (m.rally == r.uuid && !m.mine && m.nickname == nickname) return false;
    const base::Json list = units.is_array() ? units : base::Json::array();
    Pos from;
    if (town && town->contains("Pos")) {
      const auto& p = (*town)["Pos"];
      if (p.is_array() && p.size() == 2 && p[0].is_number_integer() && p[1].is_number_integer())
        from = {p[0].get<int32_t>(), p[1].get<int32_t>()};
    }
    if (from.empty()) {
      // A lord without a town on the map stands in the rally at once.
      r.allies.push_back(base::Json{{"SingleMarchUUID", "ally-" + std::to_string(next_++)},
                                    {"LordNickname", nickname},
                                    {"Units", list}});
    } else {
      March m;
      m.mine = false;
      m.lordID = town->value("LordID", std::string("lord-other"));
      m.nickname = nickname;
      m.from = from;
      m.dst = r.from;  // the leader's town, where the rally gathers
      m.purpose = kJoinRally;
      m.foType = kFoTown;
      m.units = list;
      m.job = Job::Rally;
      m.rally = r.uuid;
      Send(std::move(m), now);
      Emit(pending_, r.lordID, MarchesChanged().first, MarchesChanged().second);
    }
    TellRally(r, pending_);
    return true;
  }
  return false;
}

std::vector<ContinentWorld::LordPush> ContinentWorld::TakeLordPushes() {
  std::vector<LordPush> out;
  out.swap(lordPending_);
  return out;
}

void ContinentWorld::ReportRallyMembers(Pushes& out) {
  std::set<std::string> live;
  for (const March& m : marches_) {
    if (m.mine || m.job != Job::Rally) continue;
    live.insert(m.uuid);
    auto [seen, first] = membersSeen_.try_emplace(m.uuid);
    if (!first && seen->second.state == m.state && seen->second.begin == m.begin) continue;
    seen->second = {m.lordID, m.state, m.begin, MarchInfo(m)};
    lordPending_.push_back(
        {m.lordID, NotiID::ChangeSingleMarch, base::Json{{"MarchInfo", seen->second.info}}});
    if (m.state != kArrived || m.rally.empty()) continue;
    for (const Rally& r : rallies_)
      if (r.uuid == m.rally && r.mine && r.state == kWaiting) {
        TellRally(r, out);
        Emit(out, r.lordID, MarchesChanged().first, MarchesChanged().second);
      }
  }
  // Home: the march leaves the lists with its last report, as the lord's own does.
  for (auto it = membersSeen_.begin(); it != membersSeen_.end();) {
    if (live.count(it->first)) {
      ++it;
      continue;
    }
    lordPending_.push_back(
        {it->second.lordID, NotiID::ChangeSingleMarch, base::Json{{"MarchInfo", it->second.info}}});
    it = membersSeen_.erase(it);
  }
  std::set<std::string> heard;
  for (const Rally& r : rallies_) {
    for (const March& m : marches_) {
      if (m.mine || m.rally != r.uuid) continue;
      const std::string key = r.uuid + "/" + m.lordID;
      heard.insert(key);
      auto [seen, first] = rallySeen_.try_emplace(key);
      if (!first && seen->second.state == r.state && seen->second.begin == r.begin) continue;
      seen->second = {m.lordID, r.state, r.begin, RallyInfo(r)};
      lordPending_.push_back(
          {m.lordID, NotiID::ChangeMultiMarch, base::Json{{"MarchInfo", seen->second.info}}});
    }
  }
  // A rally its member no longer belongs to has dispersed for that member.
  for (auto it = rallySeen_.begin(); it != rallySeen_.end();) {
    if (heard.count(it->first)) {
      ++it;
      continue;
    }
    base::Json info = it->second.info;
    info["CurrentState"] = kDispersed;
    lordPending_.push_back(
        {it->second.lordID, NotiID::ChangeMultiMarch, base::Json{{"MarchInfo", std::move(info)}}});
    it = rallySeen_.erase(it);
  }
}

}  // namespace devserver
