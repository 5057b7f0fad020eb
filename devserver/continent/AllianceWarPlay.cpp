// The alliance's war lists as the world makes them: each of the lord's rallies that has not yet
// dispersed is an outgoing rally with the leader's and the members' marches, the hostile lords'
// and the monsters' marches on the town are the incoming attacks and invasions, and each rally
// that fought leaves a battle in the alliance's war history.
#include "devserver/continent/ContinentWorld.h"
#include "devserver/continent/WorldCodes.h"

namespace devserver {

using namespace worldcodes;
using packet_client2continent::CommandID;

namespace {

constexpr uint16_t kWarFoPalace = 17, kWarFoRaidMonster = 18, kWarFoBanditNest = 37,
                   kWarFoAllianceMonster = 38;

bool WarTargetIsFortress(uint16_t t) { return t >= 19 && t <= 23; }
bool WarTargetIsWonder(uint16_t t) { return t >= 30 && t <= 36; }
bool WarTargetIsPalace(uint16_t t) { return t >= 13 && t <= kWarFoPalace; }
constexpr uint16_t kWarFoFood = 1;

// The rally list (outgoing or incoming) a rally on that kind of target belongs in.
const char* RallyWarList(uint16_t foType) {
  if (foType == kFoTown) return "TownWarList";
  if (WarTargetIsFortress(foType)) return "AllianceBuildingWarList";
  if (WarTargetIsWonder(foType)) return "WonderWarList";
  if (WarTargetIsPalace(foType)) return "PalaceWarList";
  if (foType == kWarFoBanditNest) return "BanditNestWarList";
  if (foType == kWarFoAllianceMonster) return "AlMonsterWarList";
  // A raid monster names no type in the viewport.
  if (foType == kWarFoRaidMonster || foType == 0) return "RaidMonsterWarList";
  return nullptr;
}

base::Json WarLine(int64_t begin, int64_t end) {
  return base::Json{{"BaseDuration", end - begin}, {"BeginTick", begin}, {"EndTick", end}};
}

int64_t Troops(const base::Json& units) {
  int64_t n = 0;
  if (units.is_array())
    for (const auto& u : units)
      if (u.is_object() && u.contains("Count") && u["Count"].is_number_integer())
        n += u["Count"].get<int64_t>();
  return n;
}

// One march of a rally or of a target's defence (EntryMarchInfo).
base::Json EntryMarch(const std::string& nickname, const std::string& uuid, base::Json line,
                      const base::Json& units) {
  return base::Json{{"LordNickname", nickname},         {"LordLordGreatmanType", 1},
                    {"SingleMarchUUID", uuid},          {"Line", std::move(line)},
                    {"TotalTroopCount", Troops(units)}, {"Units", units}};
}

}  // namespace

base::Json ContinentWorld::WarEntry(const Rally& r) const {
  const LordState* leader = StateOf(r.mine ? r.lordID : owner_);
  const std::string initial =
      r.hostile ? r.allianceInitial : leader->alliance.value("Initial", std::string());
  base::Json entries = base::Json::array();
  for (const March& m : marches_) {
    if (m.rally != r.uuid) continue;
    const std::string nickname = m.nickname.empty() ? r.nickname : m.nickname;
    entries.push_back(EntryMarch(nickname, m.uuid, WarLine(m.begin, m.end), m.units));
  }
  for (const auto& a : r.allies)
    entries.push_back(EntryMarch(a.value("LordNickname", std::string()),
                                 a.value("SingleMarchUUID", std::string()),
                                 WarLine(r.begin, r.begin), a.value("Units", base::Json::array())));
  base::Json base = base::Json::object();
  base["MarchUUID"] = r.uuid;
  base["MarchStartTick"] = r.startTick;
  base["MarchCurrentState"] = r.state;
  base["RallyStandbyType"] = r.standby;
  base["RallyEndTick"] = r.startTick;
  // The attack leader the rally was declared with; the client judges whether it still runs.
  base["LeaderBuffInfo"] =
      r.leaderBuffEnd > 0
          ? base::Json{{"LeaderBuffType", 1}, {"LeaderBuffEndTick", r.leaderBuffEnd}}
          : base::Json{{"LeaderBuffType", 0}, {"LeaderBuffEndTick", 0}};
  base["SubTargetType"] = r.subTarget;
  base["Line"] = r.state == kWaiting ? WarLine(r.startTick, r.startTick) : WarLine(r.begin, r.end);
  base["SrcLordLordNickname"] = r.nickname;
  base["SrcLordLordGreatmanType"] = 1;
  base["SrcAllianceUUID"] =
      r.hostile ? r.allianceUUID : leader->alliance.value("UUID", std::string());
  base["SrcAllianceInitial"] = initial;
  base["SrcTownPos"] = r.from;
  base["SrcMaxTroopCount"] = 1000;
  base["SrcMaxPassengerCount"] = 5;
  base["SrcEntries"] = entries;
  base["DstFieldPos"] = r.dst;
  base["DstFOType"] = r.foType;
  base::Json entry{{"BaseWarInfo", base}, {"DstFieldPos", r.dst}};
  entry["DstSupportMarches"] = TargetDefenders(r);
  std::string group;
  if (const base::Json* target = ObjectAt(r.dst, &group)) {
    base["DstFOLevel"] = target->value("CastleLevel", target->value("Level", 1));
    entry["BaseWarInfo"] = base;
    entry["DstFOLv"] = base["DstFOLevel"];
    entry["DstLordNickname"] = target->value("LordNickname", std::string());
    entry["DstAllianceInitial"] = target->value("AllianceInitial", std::string());
    entry["DstLordGreatmanType"] = 1;
    entry["DstNationType"] = target->value("NationType", 0);
    entry["DstRaidMonsterType"] = target->value("RaidMonsterType", 0);
    // The alliance buildings' owner, state and defending leader.
    entry["DstFOType"] = r.foType;
    entry["OwnAllianceUUID"] = target->value("OwnerAllianceUUID", std::string());
    entry["OwnAllianceInitial"] = target->value("OwnerAllianceInitial", std::string());
    entry["OwnAllianceName"] = target->value("OwnerAllianceName", std::string());
    entry["FortressName"] = target->value("FortressName", std::string());
    entry["FortressStateType"] = target->value("FortressStateType", 0);
    entry["StateType"] = target->value("StateType", 0);
    if (WarTargetIsFortress(r.foType) || WarTargetIsWonder(r.foType)) {
      entry["DstLordNickname"] = target->value("OccupierLordNickname", std::string());
      entry["DstAllianceInitial"] = target->value("OccupierAllianceInitial", std::string());
    }
    // The palace and its ballistas name their holder their own way.
    if (WarTargetIsPalace(r.foType))
      entry["DstLordNickname"] = target->value("OccupierNickname", std::string());
    if (target->contains("LeaderBuffInfo")) entry["LeaderBuffInfo"] = (*target)["LeaderBuffInfo"];
    // -1: the gate holds no monster. A monster the alliance summoned there counts only while it
    // is out (it may flee or fall while the rally waits); else the map's record tells.
    entry["AllianceMonsterLevel"] = target->value("AllianceMonsterLevel", -1);
    if (r.foType == kWarFoAllianceMonster && allianceMonsterLevelAt)
      if (const int level = allianceMonsterLevelAt(r.lordID, r.dst); level > 0)
        entry["AllianceMonsterLevel"] = level;
  }
  return entry;
}

base::Json ContinentWorld::TargetDefenders(const Rally& r) const {
  base::Json list = base::Json::array();
  const auto add = [&](const March& m) {
    const LordState* lord = StateOf(m.lordID);
    const std::string nickname =
        !m.nickname.empty() ? m.nickname : (lord ? lord->nickname : std::string());
    list.push_back(EntryMarch(nickname, m.uuid, WarLine(m.begin, m.end), m.units));
  };
  // A town's are the marches other lords keep there, as its support count tells (its own troops
  // are its lord's, not a march).
  if (r.foType == kFoTown) {
    for (const auto& [id, host] : lords_)
      if (host.town == r.dst)
        for (const March* m : SupportersAt(host)) add(*m);
    return list;
  }
  // An alliance building's, a wonder's or a palace tile's are every march stationed on it, the
  // holder's among them; a monster, a bandit nest or a raid monster has none.
  if (!WarTargetIsFortress(r.foType) && !WarTargetIsWonder(r.foType) &&
      !WarTargetIsPalace(r.foType))
    return list;
  for (const March& m : marches_)
    if (m.job == Job::Support && m.state == kArrived && m.dst == r.dst) add(m);
  return list;
}

std::optional<base::Json> ContinentWorld::WarReply(CommandID cmd, int64_t now) const {
  switch (cmd) {
    case CommandID::AllianceGoingMultiMarchWarInfoList:
    case CommandID::AllianceCommingMultiMarchWarInfoList: {
      base::Json lists = base::Json::object();
      for (const char* name :
           {"TownWarList", "RaidMonsterWarList", "BanditNestWarList", "AllianceBuildingWarList",
            "PalaceWarList", "WonderWarList", "AlMonsterWarList"})
        lists[name] = base::Json::array();
      const bool coming = cmd == CommandID::AllianceCommingMultiMarchWarInfoList;
      bool any = false;
      for (const Rally& r : rallies_) {
        // The outgoing rallies are those the lord's alliance leads (a fixture's ally among
        // them once seated in it); the incoming, another alliance's on the owner's.
        const bool ours = coming ? r.hostile && SameAlliance(owner_, me_->lordID)
                                 : !r.hostile && SameAlliance(r.lordID, me_->lordID);
        if (r.state == kDispersed || !ours) continue;
        if (const char* list = RallyWarList(r.foType)) {
          lists[list].push_back(WarEntry(r));
          any = true;
        }
      }
      // Without another alliance's rally the scripted incoming list answers.
      if (coming && !any) return std::nullopt;
      return base::Json{{"MultiWarInfo", lists}};
    }
    case CommandID::AllianceGoingSingleMarchWarInfoList:
      return base::Json{{"SingleWarInfo", GoingSingleWars(now)}};
    case CommandID::AllianceCommingSingleMarchWarInfoList: {
      // The hostile marches the watch tower sees coming at the town.
      base::Json towns = base::Json::array();
      for (const auto& w : me_->watched) {
        const base::Json line = w.value("Line", base::Json::object());
        if (line.value("EndTick", int64_t{0}) <= now) continue;
        base::Json base{{"MarchUUID", w.value("SingleMarchUUID", std::string())},
                        {"Line", line},
                        {"SrcTownPos", w.value("LordTownPos", base::Json::array())},
                        {"SrcLordLordNickname", w.value("LordNickname", std::string())},
                        {"SrcLordLordGreatmanType", 1}};
        towns.push_back(
            base::Json{{"BaseWarInfo", base},
                       {"DstFieldPos", me_->town},
                       {"DstLordNickname", me_->nickname},
                       {"DstLordGreatmanType", 1},
                       {"DstAllianceInitial", me_->alliance.value("Initial", std::string())}});
      }
      return base::Json{{"SingleWarInfo", {{"TownWarList", towns}}}};
    }
    case CommandID::AllianceCommingMonsterMarchWarInfoList: {
      base::Json monsters = base::Json::array();
      for (const auto& w : me_->watchedMonsters) {
        const base::Json line = w.value("Line", base::Json::object());
        if (line.value("EndTick", int64_t{0}) <= now) continue;
        base::Json base{{"MarchUUID", w.value("MarchUUID", std::string())},
                        {"Line", line},
                        {"SrcPos", w.value("SrcPos", base::Json::array())},
                        {"MarchType", w.value("MarchType", 1)},
                        {"MonsterMarchJson", w.value("MonsterMarchJson", std::string())}};
        monsters.push_back(
            base::Json{{"BaseWarInfo", base},
                       {"DstFieldPos", me_->town},
                       {"DstLordNickname", me_->nickname},
                       {"DstLordGreatmanType", 1},
                       {"DstAllianceInitial", me_->alliance.value("Initial", std::string())}});
      }
      return base::Json{{"MonsterWarInfo", {{"MonsterWarList", monsters}}}};
    }
    case CommandID::AllianceWarHistoryList:
      // Without a fought rally the alliance's own history answers.
      if (warHistory_.empty()) return std::nullopt;
      return base::Json{{"WarList", warHistory_}};
    default:
      return std::nullopt;
  }
}

base::Json ContinentWorld::GoingSingleWars(int64_t now) const {
  base::Json lists = base::Json::object();
  for (const char* name : {"TownWarList", "CampWarList", "FarmWarList", "AllianceFortressWarList",
                           "PalaceWarList", "WonderWarList"})
    lists[name] = base::Json::array();
  for (const March& m : marches_) {
    // The members' own attacks still on their way; a rally's marches are the rally's.
    if (!m.mine || !m.rally.empty() || m.purpose != kAttack || m.state != kMoving || m.end <= now ||
        !SameAlliance(m.lordID, me_->lordID))
      continue;
    const LordState* src = StateOf(m.lordID);
    if (!src) continue;
    base::Json base{{"MarchUUID", m.uuid},
                    {"Line", WarLine(m.begin, m.end)},
                    {"SrcTownPos", m.from},
                    {"SrcLordAllianceInitial", src->alliance.value("Initial", std::string())},
                    {"SrcLordLordNickname", m.nickname.empty() ? src->nickname : m.nickname},
                    {"SrcLordLordGreatmanType", std::max<uint16_t>(src->greatman, 1)}};
    base::Json entry{{"BaseWarInfo", base}, {"DstFieldPos", m.dst}, {"DstFOType", m.foType}};
    const auto lordAt = [&](const LordState& l) {
      entry["DstLordNickname"] = l.nickname;
      entry["DstAllianceInitial"] = l.alliance.value("Initial", std::string());
      entry["DstLordGreatmanType"] = std::max<uint16_t>(l.greatman, 1);
    };
    const char* list = nullptr;
    for (const auto& [id, l] : lords_)
      if (l.town == m.dst && id != m.lordID) {
        lordAt(l);
        entry["DstFOLv"] = l.castleLevel;
        list = "TownWarList";
      }
    if (!list)
      // A lord's troop camping or gathering food on the tile.
      for (const March& held : marches_) {
        if (held.dst != m.dst || held.state != kArrived || held.lordID == m.lordID) continue;
        const bool camp = held.job == Job::Camp;
        if (!camp && !(held.job == Job::Gather && held.foType == kWarFoFood)) continue;
        if (const LordState* l = StateOf(held.lordID)) lordAt(*l);
        list = camp ? "CampWarList" : "FarmWarList";
        break;
      }
    // A march on a camp site nobody holds is listed too, with no lord on the other side: the
    // members' boards leave it out.
    if (!list && m.foType == kFoCamp) {
      entry["DstLordNickname"] = "";
      list = "CampWarList";
    }
    if (!list)
      if (const base::Json* target = ObjectAt(m.dst)) {
        if (WarTargetIsFortress(m.foType)) list = "AllianceFortressWarList";
        if (WarTargetIsPalace(m.foType)) list = "PalaceWarList";
        if (WarTargetIsWonder(m.foType)) list = "WonderWarList";
        entry["DstLordNickname"] = target->value("OccupierLordNickname", std::string());
        entry["DstAllianceInitial"] = target->value("OccupierAllianceInitial", std::string());
        if (WarTargetIsPalace(m.foType)) {
          entry["DstLordNickname"] = target->value("OccupierNickname", std::string());
          entry["DstAllianceInitial"] = target->value("AllianceInitial", std::string());
          entry["DstLordGreatmanType"] = target->value("OccupierGreatmanType", 1);
        }
        entry["OwnAllianceName"] = target->value("OwnerAllianceName", std::string());
        entry["FortressName"] = target->value("FortressName", std::string());
      }
    if (list) lists[list].push_back(std::move(entry));
  }
  return lists;
}

void ContinentWorld::RecordRallyBattle(const Rally& r, int64_t when) {
  int32_t lords = static_cast<int32_t>(r.allies.size());
  for (const March& m : marches_)
    if (m.rally == r.uuid) ++lords;
  const Outcome& fight = RallyFight(r);
  base::Json record = base::Json::object();
  record["IsAttack"] = true;
  record["IsWin"] = fight.attackerWins;
  record["WarTime"] = when;
  record["SrcAllianceInitial"] = me_->alliance.value("Initial", std::string());
  record["SrcLordNickname"] = r.nickname;
  record["SrcLordCount"] = lords;
  // A town's side counts its lord and the lords whose troops stood with it.
  const base::Json defenders = fight.body.value("Defensers", base::Json::array());
  record["DstLordCount"] = std::max<int32_t>(1, static_cast<int32_t>(defenders.size()));
  if (const base::Json* target = ObjectAt(r.dst)) {
    record["DstAllianceInitial"] = target->value("AllianceInitial", std::string());
    record["DstLordNickname"] = target->value("LordNickname", std::string());
  }
  warHistory_.insert(warHistory_.begin(), std::move(record));
}

}  // namespace devserver
