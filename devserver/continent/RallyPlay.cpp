// Other lords in the lord's rallies: a scripted lord joins with a march from its own town, and
// every change of that march and of its rally reaches that lord's sessions as a real server
// sends it, while the leader hears each member reach the rally point. The fixture may declare
// the lord's rallies at the first moment (any target: a town, a bandit nest, an alliance monster,
// a wonder, a fortress), and a rally's fight on a bandit nest or an alliance monster files the
// report of that kind.
#include <algorithm>
#include <map>
#include <set>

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
#include "rules/device/TableCache.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/SystemEnums.h"

namespace devserver {

using namespace worldcodes;
using packet_client2continent::CommandID;
using packet_client2continent::NotiID;
using namespace worldhelp;

namespace {
// The map asks again for the marches in view: another lord's march came or went.
std::pair<NotiID, base::Json> MarchesChanged() {
  // Flags is a bit mask and the enum value is the bit's position, so the shift turns it into the
  // one set bit.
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
  // Adds up troops of one type across members and leaves out empty entries: 100 of type 1 from one
  // lord and 50 from another become one entry of 150. The map also puts the types in rising order.
  std::map<int, int64_t> byType;
  for (const auto& units : unitLists)
    if (units.is_array())
      for (const auto& u : units)
        if (u.is_object() && u.value("Count", 0) > 0)
          byType[u.value("Type", 0)] += u.value("Count", int64_t{0});
  base::Json out = base::Json::array();
  // What the rally brought; the fight's figures replace these once the engine played it.
  for (const auto& [type, count] : byType)
    out.push_back(
        base::Json{{"Type", type}, {"OriginCount", count}, {"InjuredCount", 0}, {"DeathCount", 0}});
  return out;
}
// A cell as the fixture writes it, two integers; empty for anything else.
ContinentWorld::Pos RallyFixturePos(const base::Json& j) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number_integer() || !j[1].is_number_integer())
    return {};
  return {j[0].get<int32_t>(), j[1].get<int32_t>()};
}
}  // namespace

// The list an object stands in tells its type where it can; the object's own Type, then FOType, is
// read just for the other lists, and 0 means neither was there.
uint16_t ContinentWorld::RallyTargetType(const std::string& group, const base::Json& target) {
  if (group == "FieldTownObjs") return kFoTown;
  if (group == "FieldBanditNestObjs") return kRallyFoBanditNest;
  if (group == "FieldAlMonster") return kRallyFoAllianceMonster;
  if (group == "FieldRaidMonsterObjs") return kRallyFoRaidMonster;
  return target.value("Type", target.value("FOType", uint16_t{0}));
}

void ContinentWorld::DeclareRalliesAtStart(int64_t now) {
  // An entry is turned into the request a client would send and played by RallyReply, so a
  // declared rally passes the same checks as a requested one. It is declared by the lord the world
  // is acting for at the time.
  for (const auto& entry : myRalliesAtStart_) {
    if (!entry.is_object()) continue;
    base::Json request{{"FieldPos", entry.value("to", base::Json::array())},
                       {"Units", entry.value("units", base::Json::array())},
                       {"Purpose", entry.value("purpose", uint16_t{1})},
                       {"StandbyTimeType", entry.value("standby", uint16_t{1})},
                       {"SubTargetType", entry.value("subTarget", uint16_t{0})},
                       {"UseLeaderBuff", entry.value("leaderBuff", false)},
                       // The world starts with it: its leader was paid before.
                       {"LeaderBuffPaid", true}};
    // A rally the world refuses (no target, too few troops) is not declared.
    (void)RallyReply(packet_client2continent::CommandID::RallyMultiMarch, request, now);
  }
  // Another alliance's rallies on the lord's alliance: they wait, march and fight on their own,
  // seen only in the war lists; the defending leader's buff starts on the target with them.
  for (const auto& entry : hostileRalliesAtStart_) {
    // These rallies do not go through RallyReply: they are built directly, and one with a bad cell
    // or with nothing standing on its target is dropped. It waits 60 seconds unless the entry says
    // otherwise.
    std::optional<Rally> r = OthersRally(entry, now, "lord-hostile", 60);
    std::string group;
    if (!r || !ObjectAt(r->dst, &group)) continue;
    r->hostile = true;
    r->allianceUUID = entry.value("allianceUUID", std::string());
    r->allianceInitial = entry.value("initial", std::string());
    r->standby = entry.value("standby", uint16_t{1});
    // Its leader paid for the attack leader before the world started.
    if (entry.value("leaderBuff", false)) r->leaderBuffEnd = now + attackLeaderSeconds_ * kSec;
    // The hostile leader gets no march in marches_, so his troops are stored as an ally entry;
    // WatchedRally and FieldRally read units from there.
    r->allies.push_back(base::Json{{"SingleMarchUUID", "hostile-" + std::to_string(next_++)},
                                   {"LordNickname", r->nickname},
                                   {"Units", entry.value("units", base::Json::array())}});
    // Puts the defence buff on the target object in the viewport. Without a positive number of
    // seconds the object is left as it is.
    if (const int64_t seconds = entry.value("defenseLeaderSeconds", int64_t{0}); seconds > 0) {
      const auto lead = [&](base::Json& object) {
        if (object.is_object() && RallyFixturePos(object.value("Pos", base::Json())) == r->dst)
          object["LeaderBuffInfo"] =
              base::Json{{"LeaderBuffType", 2}, {"LeaderBuffEndTick", now + seconds * kSec}};
      };
      // A group is a list, but for the one palace.
      for (auto& [name, list] : viewport_.items())
        if (name == group && list.is_array())
          for (auto& object : list) lead(object);
        else if (name == group)
          lead(list);
    }
    rallies_.push_back(std::move(*r));
  }
}

// Builds a waiting rally of a lord who is not played here, or nothing when either cell is not two
// integers. The lordID and waitSeconds arguments are defaults, used where the entry is silent.
std::optional<ContinentWorld::Rally> ContinentWorld::OthersRally(const base::Json& entry,
                                                                 int64_t now, const char* lordID,
                                                                 int64_t waitSeconds) {
  if (!entry.is_object()) return std::nullopt;
  Rally r;
  // This keeps the rally's leader out of RallyLords, and the rally out of the watch tower warnings
  // and out of RecordRallyBattle.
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
  // startTick is when the rally leaves. Until then begin and end are both now, so its line has no
  // length in time.
  r.startTick = now + entry.value("waitSeconds", waitSeconds) * kSec;
  r.begin = r.end = now;
  // The centre of its leader's tile, where it gathers.
  r.lineFrom = r.lineTo = CentreOf(r.from);
  return r;
}

std::optional<base::Json> ContinentWorld::RallyMonsterMail(const March& m, int64_t when,
                                                           const Outcome& outcome) {
  // FindRally skips dispersed rallies and needs the march's rally ID, so this must run before the
  // rally ends and its members' links are cleared. AdvanceRally keeps to that by doing both after
  // the fights.
  const Rally* r = FindRally(m.rally);
  if (!r || (r->foType != kRallyFoBanditNest && r->foType != kRallyFoAllianceMonster))
    return std::nullopt;
  const std::string initial = me_->alliance.value("Initial", std::string());
  base::Json attackers = base::Json::array(), unitLists = base::Json::array();
  int64_t mine = 0, all = 0;
  // Both sums feed the share below: "all" counts the whole rally, "mine" just the marches of the
  // lord the world is acting for.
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
  // Allies that stand in the rally without a march have no lord ID to report, but their troops
  // still count toward the total.
  for (const auto& a : r->allies) {
    attackers.push_back(base::Json{{"AllianceInitial", initial},
                                   {"LordNickname", a.value("LordNickname", std::string())},
                                   {"LordGreatmanType", 1}});
    unitLists.push_back(a.value("Units", base::Json::array()));
    for (const auto& u : a.value("Units", base::Json::array()))
      all += u.is_object() ? u.value("Count", int64_t{0}) : 0;
  }
  const base::Json totals = RallyUnitTotals(unitLists);
  std::string group;
  const base::Json* target = ObjectAt(r->dst, &group);
  base::Json body = base::Json::object();
  body["Pos"] = r->dst;
  body["ContributionRewardItems"] = base::Json::array();
  body["AllianceInitial"] = initial;
  body["RallyPos"] = r->from;
  body["AttackerLordNickname"] = r->nickname;
  if (r->lordID == me_->lordID) body["AttackerLordLv"] = me_->lordLevel;
  body["Attackers"] = attackers;
  body["AttackerTotalBattleInfo"] =
      base::Json{{"Units", totals}, {"KillUnit", base::Json::array()}};
  // The lord's share of the rally's troops: 300 of 1200 gives 0.25. The test keeps a rally with no
  // troops from dividing by zero.
  body["MyBattleLordInfo"] = base::Json{
      {"StartPowerRate", all > 0 ? static_cast<double>(mine) / static_cast<double>(all) : 0.0}};
  // The monster's side as the engine fought it (FillRallyFight below).
  body["MonsterUnits"] = base::Json::array();
  uint16_t mailType = kMailAllianceMonsterAttackResult;
  if (r->foType == kRallyFoBanditNest) {
    mailType = kMailEliteBanditAttackResult;
    body["IsWin"] = outcome.attackerWins;
    // The bandit chosen at the declaration; 0 means none was chosen, and then the nest's first
    // listed bandit is reported, or 0 if there is no list.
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
    // This method works per march, so the win is passed on just for the leader's one; otherwise a
    // single fight could be counted once per member.
    if (outcome.attackerWins && m.uuid == r->leader && allianceMonsterBeaten)
      allianceMonsterBeaten(r->lordID, r->dst, when);
  }
  // Runs before the body is dumped to text below, or the engine's figures would miss the mail.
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

// Lets a scripted lord join the first waiting rally that a played lord leads. False means no such
// rally waits or the lord is already in it; later rallies are not tried then.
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
      // This ID ties the march to the rally. The rally keeps no list of its marches, so
      // RallyLords, FieldRally and AdvanceRally find them by it.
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
  // Swapping empties the queue as it is read, so a push is handed out once.
  std::vector<LordPush> out;
  out.swap(lordPending_);
  return out;
}

// Compares the scripted lords' marches and rallies with what was last reported and queues a push
// for what changed. membersSeen_ holds the last report per march, rallySeen_ per rally and lord;
// entries that no longer turn up get a closing report and are dropped.
void ContinentWorld::ReportRallyMembers(Pushes& out) {
  std::set<std::string> live;
  for (const March& m : marches_) {
    if (m.mine || m.job != Job::Rally) continue;
    live.insert(m.uuid);
    auto [seen, first] = membersSeen_.try_emplace(m.uuid);
    // A change in state or in start time counts as news; a repeat of both sends nothing, so the
    // method can run again and again without flooding the sessions.
    if (!first && seen->second.state == m.state && seen->second.begin == m.begin) continue;
    seen->second = {m.lordID, m.state, m.begin, MarchInfo(m)};
    lordPending_.push_back(
        {m.lordID, NotiID::ChangeSingleMarch, base::Json{{"MarchInfo", seen->second.info}}});
    // A member reaching the gathering point matters to the leader too, but just while the rally
    // still waits. Since the check above lets an unchanged march through once, the leader hears of
    // it once.
    if (m.state != kArrived || m.rally.empty()) continue;
    for (const Rally& r : rallies_)
      if (r.uuid == m.rally && r.mine && r.state == kWaiting) {
        TellRally(r, out);
        Emit(out, r.lordID, MarchesChanged().first, MarchesChanged().second);
      }
  }
  // Home: the march leaves the lists with its last report, as the lord's own does.
  for (auto it = membersSeen_.begin(); it != membersSeen_.end();) {
    // live holds the marches seen in this pass, so a missing one is gone from the world and its
    // last stored info is what is left to send.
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
      // Rally and lord together form the key, so two lords in one rally are tracked apart and a
      // lord in two rallies has two entries.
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
    // The rally itself may already be gone, so the stored info is sent again with the state
    // changed.
    base::Json info = it->second.info;
    info["CurrentState"] = kDispersed;
    lordPending_.push_back(
        {it->second.lordID, NotiID::ChangeMultiMarch, base::Json{{"MarchInfo", std::move(info)}}});
    it = rallySeen_.erase(it);
  }
}

// The played lords to tell about a rally: the leader first if he is played, then the members with
// marches, no lord twice. Scripted members are left to ReportRallyMembers.
std::vector<std::string> ContinentWorld::RallyLords(const Rally& r) const {
  std::vector<std::string> out;
  if (r.mine) out.push_back(r.lordID);
  for (const March& m : marches_)
    if (m.mine && m.rally == r.uuid && std::find(out.begin(), out.end(), m.lordID) == out.end())
      out.push_back(m.lordID);
  return out;
}

// Tells the leader's alliance that the war lists changed; moreFlags adds bits to the same push,
// and 0 adds nothing.
void ContinentWorld::FlagRallyAlliance(const std::string& leaderID, uint64_t moreFlags) {
  const uint64_t war = uint64_t{1}
                       << static_cast<int>(nDataTables::ChangeDataFlag::CDF_AllianceWarUpdated);
  const base::Json flags{{"Flags", war | moreFlags}};
  for (const std::string& id : LordIDs())
    if (SameAlliance(leaderID, id)) Emit(pending_, id, NotiID::UpdateChangedFlags, flags);
}

void ContinentWorld::TellRally(const Rally& r, Pushes& out) {
  for (const std::string& lord : RallyLords(r))
    Emit(out, lord, NotiID::ChangeMultiMarch, base::Json{{"MarchInfo", RallyInfo(r)}});
}

// Finds a rally that still runs; a dispersed one counts as gone although it may still be in the
// list. The pointer leads into rallies_, so callers change the rally through it.
ContinentWorld::Rally* ContinentWorld::FindRally(const std::string& uuid) {
  for (Rally& r : rallies_)
    if (r.uuid == uuid && r.state != kDispersed) return &r;
  return nullptr;
}

base::Json ContinentWorld::RallyInfo(const Rally& r) const {
  base::Json j = base::Json::object();
  j["MultiMarchUUID"] = r.uuid;
  j["CommanderLordNickname"] = r.nickname;
  j["CurrentState"] = r.state;
  j["Purpose"] = r.purpose;
  j["FOType"] = r.foType;
  j["DstPos"] = r.dst;
  j["MultiMarchStartTick"] = r.startTick;
  j["RallyStandbyType"] = r.standby;
  j["Line"] = Line(r.lineFrom, r.lineTo, r.begin, r.end, r.end);
  return j;
}

base::Json ContinentWorld::FieldRally(const Rally& r) const {
  base::Json j = base::Json::object();
  j["MultiMarchUUID"] = r.uuid;
  j["LordID"] = r.lordID;
  j["LordNickname"] = r.nickname;
  // Starts with a copy of the allies and adds the marches, so both kinds of member show up as
  // entries and the rally's own list stays unchanged.
  base::Json entries = r.allies;
  for (const March& m : marches_)
    if (m.rally == r.uuid)
      entries.push_back(base::Json{
          {"SingleMarchUUID", m.uuid}, {"LordNickname", m.nickname}, {"Units", m.units}});
  j["EntryMarchObjs"] = entries;
  j["DstFOType"] = r.foType;
  j["CurrentState"] = r.state;
  j["Purpose"] = r.purpose;
  j["Line"] = Line(r.lineFrom, r.lineTo, r.begin, r.end, r.end);
  // A hostile rally carries its alliance itself; for other rallies it is read from the leader's
  // town, and left out when that town is not in the viewport.
  if (r.hostile) {
    j["AllianceUUID"] = r.allianceUUID;
  } else {
    for (const auto& town : viewport_.value("FieldTownObjs", base::Json::array()))
      if (town.is_object() && town.value("LordID", std::string()) == r.lordID) {
        TownAlliance(town, j);
        break;
      }
  }
  // The map shows the leader's mark and warns before a recall ends the buff.
  if (r.leaderBuffEnd > 0)
    j["LeaderBuffInfo"] = base::Json{{"LeaderBuffType", 1}, {"LeaderBuffEndTick", r.leaderBuffEnd}};
  return j;
}

base::Json ContinentWorld::WatchedRally(const Rally& r, const LordState& watcher,
                                        int64_t now) const {
  base::Json j = base::Json::object();
  // A town without a tower of its own sees at the first level, as with single marches.
  j["WatchTowerLv"] = std::max(1, watcher.watchTowerLevel);
  j["LordID"] = r.lordID;
  j["LordNickname"] = r.nickname;
  j["LordAllianceInitial"] = r.allianceInitial;
  j["LordAllianceUUID"] = r.allianceUUID;
  j["MultiMarchUUID"] = r.uuid;
  j["MultiMarchCurrentState"] = r.state;
  j["RallyStandbyTimeType"] = r.standby;
  j["MarchStartTick"] = r.startTick;
  // While the rally gathers, end is still the time it was declared, so the departure time is given
  // instead of a past moment.
  j["MarchEndPredictionTick"] = r.state == kWaiting ? r.startTick : r.end;
  j["DstFOType"] = r.foType;
  j["SrcPos"] = r.from;
  j["DstPos"] = r.dst;
  j["Line"] = Line(r.lineFrom, r.lineTo, r.begin, r.end, now);
  base::Json units = base::Json::array();
  for (const auto& a : r.allies)
    for (const auto& u : a.value("Units", base::Json::array())) units.push_back(u);
  j["Units"] = units;
  j["Purpose"] = r.purpose;
  return j;
}

// The lord to warn, or null: the rally must be a played lord's, aimed at a town, and that town
// must belong to some other lord. WatchRally and UnwatchRally both ask here, so a warning and its
// cancelling follow the same rule.
ContinentWorld::LordState* ContinentWorld::RallyTargetLord(const Rally& r) {
  if (!r.mine || r.foType != kFoTown) return nullptr;
  LordState* target = TownLordAt(r.dst);
  return target && target->lordID != r.lordID ? target : nullptr;
}

void ContinentWorld::WatchRally(const Rally& r, int64_t now, Pushes& out) {
  if (LordState* target = RallyTargetLord(r))
    Emit(out, target->lordID, NotiID::CatchingBeganMultiMarchFromWatchTower,
         base::Json{{"Info", WatchedRally(r, *target, now)}});
}

void ContinentWorld::UnwatchRally(const Rally& r, Pushes& out) {
  if (LordState* target = RallyTargetLord(r))
    Emit(out, target->lordID, NotiID::CancelMultiMarchFromWatchTower,
         base::Json{{"MultiMarchUUID", r.uuid}});
}

// The rally ends: its members' marches go home, each on its own.
void ContinentWorld::Disperse(Rally& r, int64_t now, Pushes& out) {
  // The state is set before the push so that it reports the end, and the push goes out while the
  // marches still carry the rally ID, by which TellRally finds its lords.
  r.state = kDispersed;
  r.begin = r.end = now;
  TellRally(r, out);
  UnwatchRally(r, out);
  for (March& m : marches_)
    if (m.rally == r.uuid) TurnHome(m, now, out);
}

// Plays the rally commands for the lord the world acts for. A branch runs its checks first, then
// takes payment, then changes marches and rallies, so a refused request leaves the rally as it
// was. Other commands get no reply from here.
std::optional<base::Json> ContinentWorld::RallyReply(CommandID cmd, const base::Json& request,
                                                     int64_t now) {
  const std::string rallyUUID = request.value(
      cmd == CommandID::JoinMultiMarch ? "TargetMultiMarchUUID" : "MultiMarchUUID", std::string());
  switch (cmd) {
    case CommandID::RallyMultiMarch: {
      const Pos dst = ToPos(request.value("FieldPos", base::Json()));
      const base::Json units = request.value("Units", base::Json::array());
      if (auto why = RefuseSend(units, dst)) return Error(why->c_str());
      std::string group;
      const base::Json* target = ObjectAt(dst, &group);
      if (!target) return Error("EC_ObjectNotFound");
      if (target->value("IsShieldOn", false)) return Error("EC_ActionProhibited");
      // The last check that costs nothing; gold is taken after it, and no refusal follows a
      // payment that went through.
      if (auto why = RefuseFight(dst, RallyTargetType(group, *target))) return Error(why->c_str());
      // The attack leader's buff is bought with the rally, at the sheet's price.
      if (request.value("UseLeaderBuff", false) && !request.value("LeaderBuffPaid", false) &&
          !PayGold(rules::GameUtils::GetConstIntValue(
              nDataTables::ConstValueType::CVT_AttackLeaderGoldCost)))
        return Error("EC_InsufficientWallet");
      Rally r;
      r.uuid = "rally-" + std::to_string(next_++);
      r.lordID = me_->lordID;
      r.nickname = me_->nickname.empty() ? std::string("Aldwin") : me_->nickname;
      r.from = me_->town;
      r.dst = dst;
      r.foType = RallyTargetType(group, *target);
      r.purpose = request.value("Purpose", uint16_t{1});
      r.standby = request.value("StandbyTimeType", uint16_t{0});
      r.subTarget = request.value("SubTargetType", uint16_t{0});
      engine::log::Info("continent world: " + r.nickname + " declares a rally of purpose " +
                        std::to_string(r.purpose) + " on object type " + std::to_string(r.foType) +
                        " at X:" + std::to_string(dst.size() > 0 ? dst[0] : 0) +
                        " Y:" + std::to_string(dst.size() > 1 ? dst[1] : 0));
      if (request.value("UseLeaderBuff", false))
        r.leaderBuffEnd = now + attackLeaderSeconds_ * kSec;
      // The configured waits are keyed by the standby type as text; a type that is missing there
      // or has no number falls back to the default wait.
      const std::string key = std::to_string(r.standby);
      const int64_t wait = standbySeconds_.contains(key) && standbySeconds_[key].is_number()
                               ? standbySeconds_[key].get<int64_t>()
                               : DefaultStandbySeconds(r.standby);
      r.state = kWaiting;
      r.startTick = now + wait * kSec;
      r.begin = r.end = now;
      r.lineFrom = r.lineTo = CentreOf(me_->town);
      for (const auto& a : allyJoins_)
        if (a.is_object())
          r.allies.push_back(base::Json{{"SingleMarchUUID", "ally-" + std::to_string(next_++)},
                                        {"LordNickname", a.value("nickname", std::string())},
                                        {"Units", a.value("units", base::Json::array())}});
      // The leader's own troop waits in the town for the others.
      March m;
      // It already carries the final target, unlike the marches of joining members, which first
      // head for the leader's town.
      m.dst = dst;
      m.purpose = kJoinRally;
      m.foType = r.foType;
      m.units = units;
      m.job = Job::Rally;
      m.rally = r.uuid;
      March& leader = Send(std::move(m), now);
      r.leader = leader.uuid;
      // Overrides the trip Send set up: the leader is at the gathering point already, and a march
      // that is not kArrived would be sent home when the rally leaves.
      leader.state = kArrived;
      leader.end = now;
      leader.lineFrom = leader.lineTo = CentreOf(me_->town);
      // A copy goes into the list, so r must be complete by now, its leader included; the pushes
      // below use the stored one.
      rallies_.push_back(r);
      TellRally(rallies_.back(), pending_);
      WatchRally(rallies_.back(), now, pending_);
      // Every member of the leader's alliance learns that an assembly runs, and that its war
      // lists changed.
      FlagRallyAlliance(r.lordID, uint64_t{1} << static_cast<int>(
                                      nDataTables::ChangeDataFlag::CDF_MyAllianceMultiMarchNoti));
      return base::Json{{"SingleMarchInfo", MarchInfo(leader)},
                        {"MultiMarchStartTick", r.startTick}};
    }
    case CommandID::JoinMultiMarch: {
      Rally* r = FindRally(rallyUUID);
      if (!r) return Error("EC_ObjectNotFound");
      // A lord's rally takes the members of the leader's alliance only.
      if (r->mine && !SameAlliance(r->lordID, me_->lordID)) return Error("EC_ObjectNotFound");
      if (r->state != kWaiting) return Error("EC_InvalidObjectState");
      if (std::any_of(marches_.begin(), marches_.end(),
                      [&](const March& m) { return Mine(m) && m.rally == r->uuid; }))
        return Error("EC_MarchExist");
      const base::Json units = request.value("Units", base::Json::array());
      if (auto why = RefuseSend(units, r->from)) return Error(why->c_str());
      March m;
      m.dst = r->from;  // the leader's town, where the rally gathers
      m.purpose = kJoinRally;
      m.foType = kFoTown;
      m.units = units;
      m.job = Job::Rally;
      m.rally = r->uuid;
      // The rally is looked up again by ID after Send instead of reusing the pointer taken before
      // the march was added.
      const std::string joined = r->uuid;
      base::Json info = MarchInfo(Send(std::move(m), now));
      if (Rally* again = FindRally(joined)) TellRally(*again, pending_);
      return base::Json{{"MarchInfo", info}};
    }
    case CommandID::CancelRallyMultiMarch:
    case CommandID::CancelMultiMarchByItem:
    case CommandID::CancelMultiMarchByGoldCoin: {
      Rally* r = FindRally(rallyUUID);
      if (!r || !Leads(*r)) return Error("EC_ObjectNotFound");
      // Called off while it gathers; turned back while it moves.
      const bool callOff = cmd == CommandID::CancelRallyMultiMarch;
      // callOff picks the one state allowed: kWaiting for calling off, kRallyMoving for the two
      // ways of turning back. Once the rally has arrived, neither works.
      if (r->state != (callOff ? kWaiting : kRallyMoving)) return Error("EC_InvalidObjectState");
      if (cmd == CommandID::CancelMultiMarchByGoldCoin) {
        const int64_t gold = GoldCost(cmd);
        if (!PayGold(gold)) return Error("EC_InsufficientWallet");
        engine::log::Info("continent world: " + r->nickname + " turns the rally back for " +
                          std::to_string(gold) + " gold");
      } else if (cmd == CommandID::CancelMultiMarchByItem) {
        engine::log::Info("continent world: " + r->nickname + " turns the rally back by an item");
      }
      const std::string leader = r->lordID;
      Disperse(*r, now, pending_);
      FlagRallyAlliance(leader, 0);
      return base::Json::object();
    }
    case CommandID::KickSingleMarchInRally: {
      Rally* r = FindRally(rallyUUID);
      if (!r || !Leads(*r)) return Error("EC_ObjectNotFound");
      if (r->state != kWaiting) return Error("EC_InvalidObjectState");
      const std::string kick = request.value("SingleMarchUUID", std::string());
      // Allies have no march, so removing the entry is the whole kick. If none matches, the
      // marches are tried, and a kicked march has to walk home.
      for (auto it = r->allies.begin(); it != r->allies.end(); ++it) {
        if (it->value("SingleMarchUUID", std::string()) != kick) continue;
        r->allies.erase(it);
        TellRally(*r, pending_);
        return base::Json::object();
      }
      March* m = FindMarch(kick);
      if (!m || m->rally != r->uuid) return Error("EC_ObjectNotFound");
      // The leader's own march cannot be kicked, as the rally would go on without its leader;
      // cancelling the rally is his way out.
      if (m->uuid == r->leader) return Error("EC_InvalidParam");
      TurnHome(*m, now, pending_);
      TellRally(*r, pending_);
      return base::Json::object();
    }
    case CommandID::MultiMarchAccelerationByItem:
    case CommandID::MultiMarchAccelerationByGoldCoin: {
      Rally* r = FindRally(rallyUUID);
      if (!r || !Leads(*r)) return Error("EC_ObjectNotFound");
      if (r->state != kRallyMoving || r->end <= now) return Error("EC_InvalidObjectState");
      if (cmd == CommandID::MultiMarchAccelerationByGoldCoin &&
          !PayGold(GoldCost(cmd, request.value("UseItemType", uint16_t{0}))))
        return Error("EC_InsufficientWallet");
      // Changes the rally's own line in place; the loop below copies it to the members, whose
      // marches would otherwise show a different place and arrival.
      SpeedUpLine(r->lineFrom, r->lineTo, r->begin, r->end, now,
                  SpeedUpPercent(request.value("UseItemType", uint16_t{0})));
      for (March& m : marches_) {
        if (m.rally != r->uuid) continue;
        m.lineFrom = r->lineFrom;
        m.begin = r->begin;
        m.end = r->end;
        m.unsped = 0;
      }
      TellRally(*r, pending_);
      WatchRally(*r, now, pending_);
      return base::Json{{"MultiMarchEndTick", r->end}};
    }
    case CommandID::MultiMarchParticipantAccelerationByItem:
    case CommandID::MultiMarchParticipantAccelerationByGoldCoin: {
      Rally* r = FindRally(rallyUUID);
      March* m = FindMarch(request.value("SingleMarchUUID", std::string()));
      // The march's own lord or the rally's leader hurries a member on the way to the rally.
      if (!r || !m || m->rally != r->uuid || !(Mine(*m) || Leads(*r)))
        return Error("EC_ObjectNotFound");
      // Hurrying applies between setting out and reaching the gathering point, while the rally
      // still waits: a member that arrived, or a rally that left, is refused.
      if (m->state != kMoving || r->state != kWaiting || m->end <= now)
        return Error("EC_InvalidObjectState");
      if (cmd == CommandID::MultiMarchParticipantAccelerationByGoldCoin &&
          !PayGold(GoldCost(cmd, request.value("UseItemType", uint16_t{0}))))
        return Error("EC_InsufficientWallet");
      SpeedUpLine(m->lineFrom, m->lineTo, m->begin, m->end, m->unsped, now,
                  SpeedUpPercent(request.value("UseItemType", uint16_t{0})));
      // Goes to the march's own lord, who may not be the one asking, as the leader can hurry him
      // too.
      Emit(pending_, m->lordID, NotiID::ChangeSingleMarch,
           base::Json{{"MarchInfo", MarchInfo(*m)}});
      return base::Json{{"ParticipantEndTick", m->end}};
    }
    default:
      return std::nullopt;
  }
}

// Moves a rally through gathering, marching and fighting as time passes. Late calls catch up: the
// loop runs until no step is due and takes its times from the rally, not from now. Leaving at 100
// with a walk of 30 and a fight of 5, a single call at 200 plays departure at 100, arrival at 130
// and the fight at 135.
void ContinentWorld::AdvanceRally(Rally& r, int64_t now, Pushes& out, bool& gone) {
  As(r.mine ? r.lordID : owner_);
  auto changed = [&] { TellRally(r, out); };
  for (bool again = true; again;) {
    again = false;
    if (r.state == kWaiting && now >= r.startTick) {
      // It leaves with the members that have reached it; the late ones go home.
      r.state = kRallyMoving;
      r.begin = r.startTick;
      r.end = r.startTick + RallyWalk(r);
      r.lineFrom = CentreOf(r.from);
      r.lineTo = CentreOf(r.dst);
      for (March& m : marches_) {
        if (m.rally != r.uuid) continue;
        if (m.state != kArrived) {
          TurnHome(m, now, out);
          continue;
        }
        m.state = kMoving;
        // Until now a joining member's target was the leader's town; from here the march shares
        // the rally's target, times and line.
        m.dst = r.dst;
        m.foType = r.foType;
        m.begin = r.begin;
        m.end = r.end;
        m.lineFrom = r.lineFrom;
        m.lineTo = r.lineTo;
        if (m.mine)
          Emit(out, m.lordID, NotiID::ChangeSingleMarch, base::Json{{"MarchInfo", MarchInfo(m)}});
      }
      changed();
      WatchRally(r, now, out);  // on its way now, with its arrival
      again = true;
    } else if (r.state == kRallyMoving && now >= r.end) {
      r.state = kRallyArrived;
      r.stayEnd = r.end + battleSeconds_ * kSec;
      for (March& m : marches_)
        if (m.rally == r.uuid) m.state = kArrived;
      changed();
      again = true;
    } else if (r.state == kRallyArrived && now >= r.stayEnd) {
      for (March& m : marches_)
        if (m.rally == r.uuid) Fought(m, r.stayEnd, out);
      // Set again because the fights ran in between and RecordRallyBattle must work for the
      // rally's lord, whichever lord was acted for last.
      As(r.mine ? r.lordID : owner_);
      if (r.mine) RecordRallyBattle(r, r.stayEnd);
      // Taken before the loop clears the members' rally IDs; afterwards RallyLords would find the
      // leader at most.
      const std::vector<std::string> told = RallyLords(r);
      // Each member goes home from the target, the whole way.
      for (March& m : marches_) {
        if (m.rally != r.uuid) continue;
        m.rally.clear();
        // Made before ReturnTo changes the march. Its purpose was to join a rally, so the copy is
        // set to an attack on the target for WayOut to time; with ruleTimes_ off the copy plays no
        // part and Duration decides.
        March back = m;  // the member's own way from the target, by its own troop
        back.from = m.from;
        back.dst = r.dst;
        back.foType = r.foType;
        back.purpose = 1;  // SMPP_Attack
        ReturnTo(m, r.stayEnd, ruleTimes_ ? WayOut(back) : Duration(r.dst, m.from),
                 CentreOf(r.dst));
        if (m.mine)
          Emit(out, m.lordID, NotiID::ChangeSingleMarch, base::Json{{"MarchInfo", MarchInfo(m)}});
      }
      r.state = kDispersed;
      r.begin = r.end = r.stayEnd;
      // Uses the saved lords, not TellRally, which looks for members by the IDs just cleared.
      for (const std::string& lord : told)
        Emit(out, lord, NotiID::ChangeMultiMarch, base::Json{{"MarchInfo", RallyInfo(r)}});
      UnwatchRally(r, out);
      // The rally is not erased here; the flag leaves that to the caller.
      gone = true;
      return;
    }
  }
}

}  // namespace devserver
