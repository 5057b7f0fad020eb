// Single marches and the field: sending, moving, the tiles they stay on, coming home.
#include "devserver/continent/ContinentWorld.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Enum.h"
#include "devserver/continent/BattlePlay.h"
#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/FieldContentPlay.h"
#include "devserver/continent/WorldCodes.h"
#include "engine/Log.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/SystemEnums.h"

#include "devserver/continent/WorldHelpers.h"

namespace devserver {

using packet_client2continent::CommandID;
using packet_client2continent::NotiID;
using namespace worldhelp;

// Why a march of these units to `dst` cannot leave; none when it can.
std::optional<std::string> ContinentWorld::RefuseSend(const base::Json& units, const Pos& dst,
                                                      bool needUnits) const {
  if (!OnContinent(dst)) return "EC_WrongCoordinate";
  if (needUnits && !HasUnits(units)) return "EC_InvalidParam";
  const auto out =
      std::count_if(marches_.begin(), marches_.end(), [&](const March& m) { return Mine(m); });
  if (out >= marchSlots_) return "EC_NoSpace";
  return std::nullopt;
}

ContinentWorld::March& ContinentWorld::Send(March m, int64_t now) {
  m.uuid = "march-" + std::to_string(next_++);
  if (m.from.empty()) m.from = me_->town;
  if (m.mine) {
    m.lordID = me_->lordID;
    m.nickname = me_->nickname;
  }
  m.state = kMoving;
  m.begin = now;
  m.way = WayOut(m);
  m.end = now + m.way;
  m.lineFrom = CentreOf(m.from);
  m.lineTo = CentreOf(m.dst);
  m.aimed = ObjectAt(m.dst) != nullptr;
  if (m.mine) AddUnits(m.units, -1);
  marches_.push_back(std::move(m));
  TellTerritory(marches_.back());
  Sighted(marches_.back(), now);
  ShowToOthers(marches_.back(), pending_);
  return marches_.back();
}

std::string ContinentWorld::AllianceOfLord(const std::string& lordID) const {
  if (lords_.count(lordID)) return allianceOf ? allianceOf(lordID) : std::string();
  for (const auto& town : viewport_.value("FieldTownObjs", base::Json::array()))
    if (town.is_object() && town.value("LordID", std::string()) == lordID)
      return town.value("AllianceUUID", std::string());
  return {};
}

void ContinentWorld::TellTerritory(const March& m) {
  if (!battleplay::Judge::HasSheets() || m.dst.size() != 2) return;
  const std::string comer = AllianceOfLord(m.lordID);
  for (const bool wonder : {false, true})
    for (const auto& b :
         viewport_.value(wonder ? "FieldAlWonder" : "FieldAlFortress", base::Json::array())) {
      const std::string owner = b.is_object() ? b.value("OwnerAllianceUUID", std::string()) : "";
      if (owner.empty() || owner == comer || b.value("ConstructedTick", int64_t{0}) <= 0 ||
          !Judge().InTerritory(ToPos(b.value("Pos", base::Json())), wonder, m.dst))
        continue;
      for (const auto& [id, lord] : lords_)
        if (AllianceOfLord(id) == owner)
          Emit(pending_, id, NotiID::EnemyMoveOnAllianceTerritory,
               base::Json{{"Pos", m.dst}, {"LordNickname", m.nickname}});
      return;
    }
}

void ContinentWorld::ShowToOthers(const March& m, Pushes& out) {
  if (!m.mine) return;
  const base::Json flag{
      {"Flags", uint64_t{1} << static_cast<int>(nDataTables::ChangeDataFlag::CDF_March)}};
  for (const auto& [id, l] : lords_)
    if (id != m.lordID) Emit(out, id, NotiID::UpdateChangedFlags, flag);
}

ContinentWorld::March* ContinentWorld::FindMarch(const std::string& uuid) {
  for (March& m : marches_)
    if (m.uuid == uuid) return &m;
  return nullptr;
}

base::Json ContinentWorld::MarchInfo(const March& m) const {
  base::Json j = base::Json::object();
  j["MarchUUID"] = m.uuid;
  j["Troop"] = base::Json{{"TroopUUID", "troop-" + m.uuid}, {"Units", m.units}};
  j["CurrentState"] = m.state;
  j["StateChangedTick"] = m.begin;
  j["Purpose"] = m.purpose;
  j["FOType"] = m.foType;
  j["DstPos"] = m.dst;
  // A march staying on its tile reports the line it came by, ended.
  j["Line"] = Line(m.lineFrom, m.lineTo, m.begin, m.end, m.end);
  if (m.unsped > 0 && m.state != kArrived) j["Line"]["BaseDuration"] = m.unsped;
  if (!m.rally.empty()) j["MultiMarchUUID"] = m.rally;
  // The leader's own troop carries the rally's attack leader, as its owner's march list shows.
  for (const Rally& r : rallies_)
    if (r.uuid == m.rally && r.leader == m.uuid && r.leaderBuffEnd > 0)
      j["LeaderBuffInfo"] =
          base::Json{{"LeaderBuffType", 1}, {"LeaderBuffEndTick", r.leaderBuffEnd}};
  return j;
}

base::Json ContinentWorld::FieldMarch(const March& m) const {
  base::Json j = base::Json::object();
  j["MarchUUID"] = m.uuid;
  j["LordID"] = m.lordID;
  // A lord's own marches carry the lord's name, so the client knows them for its own.
  j["LordNickname"] = m.nickname;
  j["Troop"] = base::Json{{"Units", m.units}};
  j["DstFOType"] = m.foType;
  j["CurrentState"] = m.state;
  j["Purpose"] = m.purpose;
  // A march staying for a while on its tile shows the stay: its line runs from the arrival to
  // the stay's end, so the map counts the stay down.
  if (m.state == kArrived && m.stayEnd > m.end)
    j["Line"] = Line(m.lineFrom, m.lineTo, m.end, m.stayEnd, m.stayEnd);
  else
    j["Line"] = Line(m.lineFrom, m.lineTo, m.begin, m.end, m.end);
  if (m.unsped > 0 && m.state != kArrived) j["Line"]["BaseDuration"] = m.unsped;
  if (!m.rally.empty()) j["DstMultiMarchUUID"] = m.rally;
  if (m.lootedGreatman != 0) j["LootedGreatmanType"] = m.lootedGreatman;
  // Coming home with a load, its wagon shows the goods of the resource it carries.
  if (m.state == kReturning)
    for (const auto& c : m.cargo)
      if (const int type = c.is_object() ? c.value("Type", 0) : 0;
          type >= 2 && type <= 5 && c.value("Amount", int64_t{0}) > 0) {
        j["CargoStackableType"] = type;
        break;
      }
  // A march flies its lord's decoration and alliance, the ones the lord's town shows: an ally's
  // march is told from a stranger's by them.
  for (const auto& town : viewport_.value("FieldTownObjs", base::Json::array()))
    if (town.is_object() && town.value("LordID", std::string()) == m.lordID) {
      if (const auto deck = town.value("DecorationFlag", uint64_t{0})) j["DecorationFlag"] = deck;
      TownAlliance(town, j);
      break;
    }
  return j;
}

// The march heads home from where it stands now; what it carries stays with it.
void ContinentWorld::TurnHome(March& m, int64_t now, Pushes& out) {
  const Point at = [&] {
    const base::Json line = Line(m.lineFrom, m.lineTo, m.begin, m.end, now);
    return Point{line["CurrentPos"]["Pos"][0].get<double>(),
                 line["CurrentPos"]["Pos"][1].get<double>()};
  }();
  if (m.state == kReturning) return;
  // Called back while exploring: it brings what the rounds so far found; gathering, what it
  // has gathered so far.
  if (m.job == Job::Explore && m.state == kArrived) Explored(m, now, out);
  if (m.job == Job::Gather && m.state == kArrived) Gathered(m, now);
  if (m.job == Job::Support && m.state == kArrived) GatheredAtAllianceFarm(m, now);
  // Moving out, it takes as long back as it has been out; staying, the way from its tile.
  const Pos tile{static_cast<int32_t>(std::floor(at[0])), static_cast<int32_t>(std::floor(at[1]))};
  const int64_t back = m.state == kMoving ? std::max<int64_t>(now - m.begin, kSec / 10)
                       : ruleTimes_ && m.way > 0 && tile == m.dst ? m.way
                                                                  : Duration(tile, m.from);
  m.rally.clear();
  // Called back on its way, it no longer threatens the town it was heading for.
  if (m.state == kMoving && m.foType == kFoTown)
    if (LordState* target = TownLordAt(m.dst)) Unsighted(*target, m.uuid, out);
  ReturnTo(m, now, back, at);
  if (m.mine)
    Emit(out, m.lordID, NotiID::ChangeSingleMarch, base::Json{{"MarchInfo", MarchInfo(m)}});
}

// The load taken off the field by `until`: all of it at the stay's end, the share of the stay
// gone before; the field is lowered by what the march carries away.
void ContinentWorld::Gathered(March& m, int64_t until) {
  if (!viewport_.contains("FieldFarmObjs") || !viewport_["FieldFarmObjs"].is_array()) return;
  for (auto& f : viewport_["FieldFarmObjs"]) {
    if (ToPos(f.value("Pos", base::Json())) != m.dst) continue;
    const uint16_t type = ResourceOfField(f.value("Type", uint16_t{0}));
    if (!type) continue;
    if (m.load < 0) LoadAt(m, f);
    int64_t load = m.load;
    if (m.stayEnd > m.end && until < m.stayEnd)
      load = static_cast<int64_t>(static_cast<double>(m.load) *
                                  static_cast<double>(std::max<int64_t>(0, until - m.end)) /
                                  static_cast<double>(m.stayEnd - m.end));
    if (load <= 0) continue;
    m.cargo = base::Json::array({base::Json{{"Type", type}, {"Amount", load}}});
    if (f.contains("RemainResource") && f["RemainResource"].is_object()) {
      auto& left = f["RemainResource"]["Amount"];
      const int64_t had = left.is_number_integer() ? left.get<int64_t>() : 0;
      left = std::max<int64_t>(0, had - load);
    }
  }
}

void ContinentWorld::ReturnTo(March& m, int64_t begin, int64_t duration, const Point& from) {
  m.state = kReturning;
  m.begin = begin;
  m.end = begin + duration;
  m.lineFrom = from;
  m.lineTo = CentreOf(m.from);
  m.stayEnd = 0;
  m.unsped = 0;
}

void ContinentWorld::Explored(March& m, int64_t until, Pushes& out) {
  if (!m.mine || !battleplay::Judge::HasSheets()) return;
  LordState* lord = StateOf(m.lordID);
  if (!lord) return;
  m.items =
      Judge().RuinRewards(m.ruinRewardStart, m.end, std::min(until, m.stayEnd), lord->castleLevel);
  base::Json body{{"Pos", m.dst},
                  {"ExploreStartTick", m.end},
                  {"ExploreEndTick", until},
                  {"GainItemList", m.items},
                  {"InjuredUnits", base::Json::array()}};
  base::Json mail = base::Json::object();
  mail["ID"] = nextMail_++;
  mail["UUID"] = "mail-ruin-" + m.uuid;
  mail["SendTime"] = until;
  mail["MailType"] = 18;  // MT_RuinsResult
  mail["Body"] = body.dump();
  mail["Category"] = 4;  // MCT_GatherReport; not sent
  lord->reports.insert(lord->reports.begin(), mail);
  Emit(out, m.lordID, NotiID::UpdateChangedFlags,
       base::Json{
           {"Flags", uint64_t{1} << static_cast<int>(nDataTables::ChangeDataFlag::CDF_NewMail)}});
}

base::Json ContinentWorld::Staying() const {
  base::Json farms = base::Json::array(), ruins = base::Json::array(), camps = base::Json::array(),
             support = base::Json::array(), fortresses = base::Json::array(),
             farmsOfAlliance = base::Json::array();
  for (const March& m : marches_) {
    if (!Mine(m) || m.state != kArrived) continue;
    switch (m.job) {
      case Job::Gather:
        farms.push_back(
            base::Json{{"MarchUUID", m.uuid}, {"StartTick", m.end}, {"EndTick", m.stayEnd}});
        break;
      case Job::Explore:
        ruins.push_back(base::Json{{"MarchUUID", m.uuid},
                                   {"RandomRewardStartedIndex", m.ruinRewardStart},
                                   {"ExploreStartTick", m.end},
                                   {"ExploreEndTick", m.stayEnd}});
        break;
      case Job::Camp:
        camps.push_back(base::Json{{"MarchUUID", m.uuid}});
        break;
      case Job::Support: {
        support.push_back(base::Json{{"MarchUUID", m.uuid}});
        // Troops stationed in an alliance fortress stay with the fortress's state; a built
        // fortress without a state of its own counts as occupied by them.
        std::string group;
        const base::Json* at = ObjectAt(m.dst, &group);
        if (at && group == "FieldAlFarm") {
          // A gathering troop shows the farm gathering for its own stay; one at a farm under
          // construction shows the farm's own state and times.
          const bool gathering = m.stayEnd > 0;
          farmsOfAlliance.push_back(
              base::Json{{"MarchUUID", m.uuid},
                         {"FarmStateType",
                          gathering ? kAlFarmGathering : at->value("FarmStateType", uint16_t{0})},
                         {"CurrentStateStartTick",
                          gathering ? m.end : at->value("CurrentStateStartTick", int64_t{0})},
                         {"CurrentStateEndTick",
                          gathering ? m.stayEnd : at->value("CurrentStateEndTick", int64_t{0})}});
        }
        if (at && group == "FieldAlFortress")
          fortresses.push_back(
              base::Json{{"MarchUUID", m.uuid},
                         {"FortressStateType", at->value("FortressStateType", kFortressOccupied)},
                         {"CurrentStateStartTick", at->value("CurrentStateStartTick", int64_t{0})},
                         {"CurrentStateEndTick", at->value("CurrentStateEndTick", int64_t{0})}});
        break;
      }
      default:
        break;
    }
  }
  return base::Json{{"FarmInfo", farms},
                    {"RuinsInfo", ruins},
                    {"CampInfo", camps},
                    {"TroopSupportInfo", support},
                    {"AlFortressInfo", fortresses},
                    {"AlFarmInfo", farmsOfAlliance}};
}

int64_t ContinentWorld::StaminaCost(CommandID cmd, const base::Json& request) {
  std::string group;
  switch (cmd) {
    case CommandID::SingleMarch: {
      const base::Json* target = ObjectAt(ToPos(request.value("FieldPos", base::Json())), &group);
      if (!target) return 0;
      return Judge().StaminaCost(target->value("Type", target->value("FOType", uint16_t{0})),
                                 target->value("Level", 0), request.value("Purpose", uint16_t{0}),
                                 false);
    }
    case CommandID::SearchAndHuntMonster:
      return Judge().StaminaCost(request.value("FOType", uint16_t{0}), request.value("FOLevel", 0),
                                 8 /* SMPP_AutoHunt */, false);
    case CommandID::RallyMultiMarch:
    case CommandID::JoinMultiMarch: {
      Pos at = ToPos(request.value("FieldPos", base::Json()));
      if (cmd == CommandID::JoinMultiMarch) {
        const Rally* r = FindRally(request.value("TargetMultiMarchUUID", std::string()));
        if (!r) return 0;
        at = r->dst;
      }
      const base::Json* target = ObjectAt(at, &group);
      if (!target) return 0;
      return Judge().StaminaCost(RallyTargetType(group, *target), target->value("Level", 0), 0,
                                 true);
    }
    default:
      return 0;
  }
}

std::optional<base::Json> ContinentWorld::MarchReply(CommandID cmd, const base::Json& request,
                                                     int64_t now) {
  const Pos dst = ToPos(request.value("FieldPos", base::Json()));
  const base::Json units = request.value("Units", base::Json::array());
  const base::Json resources = request.value("Resources", base::Json::array());
  std::string group;
  const base::Json* target = ObjectAt(dst, &group);
  const std::string uuid = request.value("MarchUUID", std::string());
  auto sent = [&](March m) {
    return base::Json{{"MarchInfo", MarchInfo(Send(std::move(m), now))}};
  };
  // A march carrying resources: they leave the wallet as it leaves.
  auto carry = [&](March m) -> base::Json {
    if (!HasResources(resources)) return Error("EC_InsufficientWallet");
    if (std::count_if(marches_.begin(), marches_.end(), [&](const March& x) { return Mine(x); }) >=
        marchSlots_)
      return Error("EC_NoSpace");
    Merge(me_->wallet["RcsWallet"], resources, -1);
    m.cargo = resources;
    return sent(std::move(m));
  };
  switch (cmd) {
    case CommandID::SingleMarch: {
      March m;
      m.dst = dst;
      m.purpose = request.value("Purpose", uint16_t{0});
      m.units = units;
      const bool bare = fieldcontent::GoesWithoutUnits(
          m.purpose, group == "FieldTreasureBoxObjs" ? kFoTreasureBox : uint16_t{0});
      if (auto why = RefuseSend(units, dst, !bare)) return Error(why->c_str());
      if (!target) return Error("EC_ObjectNotFound");
      if (target->value("IsShieldOn", false) && m.purpose != kSupportTroop)
        return Error("EC_ActionProhibited");
      m.foType = target->value("Type", target->value("FOType", uint16_t{0}));
      if (group == "FieldTownObjs") m.foType = kFoTown;
      if (group == "FieldCampObjs") m.foType = kFoCamp;
      if (group == "FieldRuinsObjs") m.foType = kFoRuins;
      if (group == "FieldTreasureBoxObjs") m.foType = kFoTreasureBox;
      if (group == "FieldAlDepot") m.foType = kFoAllianceDepot;
      if (group == "FieldRaidMonsterObjs") m.foType = kFoRaidMonster;
      const bool farm = group == "FieldFarmObjs";
      m.job = m.purpose == kScout          ? Job::Scout
              : m.purpose == kSupportTroop ? Job::Support
              : farm                       ? Job::Gather
              : m.foType == kFoCamp        ? Job::Camp
              : m.foType == kFoTreasureBox ? Job::Scout
                                           : Job::Fight;
      if (m.job == Job::Fight)
        if (auto why = RefuseFight(dst, m.foType)) return Error(why->c_str());
      // Every raid hit costs a ticket.
      if (m.job == Job::Fight && m.foType == kFoRaidMonster && spendRaidTicket &&
          !spendRaidTicket(me_->lordID))
        return Error("EC_InsufficientItem");
      return sent(std::move(m));
    }
    case CommandID::SearchAndHuntMonster: {
      // The nearest monster of the kind and level asked for, past the tiles the lord's marches
      // already head for, hunted by the troop sent.
      const auto type = request.value("FOType", 0);
      const auto level = request.value("FOLevel", 0);
      std::vector<Pos> exclude;
      for (const auto& e : request.value("ExcludePos", base::Json::array()))
        if (e.is_object()) exclude.push_back(ToPos(e.value("Pos", base::Json())));
      Pos at;
      double bestDistance = 0;
      for (const auto& f : viewport_.value("FieldMonsterObjs", base::Json::array())) {
        const Pos p = ToPos(f.value("Pos", base::Json()));
        if (f.value("Type", 0) != type || f.value("Level", 0) != level || p.size() < 2 ||
            std::find(exclude.begin(), exclude.end(), p) != exclude.end())
          continue;
        const double d = std::hypot(p[0] - me_->town[0], p[1] - me_->town[1]);
        if (at.empty() || d < bestDistance) {
          at = p;
          bestDistance = d;
        }
      }
      if (at.empty()) return Error("EC_ObjectNotFound");
      if (auto why = RefuseSend(units, at)) return Error(why->c_str());
      March m;
      m.dst = at;
      m.purpose = 8;  // SMPP_AutoHunt
      m.foType = static_cast<uint16_t>(type);
      m.units = units;
      m.job = Job::Fight;
      if (auto why = RefuseFight(at, m.foType)) return Error(why->c_str());
      return sent(std::move(m));
    }
    case CommandID::SingleMarchToCamp: {
      if (auto why = RefuseSend(units, dst)) return Error(why->c_str());
      // A camp site, or the palace or a ballista nobody holds: the march stays and holds it.
      const bool palaceTile = group == "FieldPalace" || group == "FieldPalaceFortress";
      if (group != "FieldCampObjs" && !palaceTile) return Error("EC_ObjectNotFound");
      if (!target->value("OccupierLordUUID", std::string()).empty())
        return Error("EC_InvalidObjectState");
      March m;
      m.dst = dst;
      m.purpose = kAttack;
      m.foType = palaceTile ? target->value("FOType", uint16_t{0}) : kFoCamp;
      m.units = units;
      m.job = Job::Camp;
      return sent(std::move(m));
    }
    case CommandID::SingleMarchToRuins: {
      if (auto why = RefuseSend(units, dst)) return Error(why->c_str());
      if (group != "FieldRuinsObjs") return Error("EC_ObjectNotFound");
      March m;
      m.dst = dst;
      m.purpose = kExplore;
      m.foType = kFoRuins;
      m.units = units;
      m.job = Job::Explore;
      m.exploreSeconds = ExploreSeconds(request.value("ExploreTime", uint16_t{1}));
      m.ruinRewardStart = fieldcontent::RuinRewardStart(ruinRewardStarts_, explorations_++);
      return sent(std::move(m));
    }
    case CommandID::SingleMarchToTradingpost: {
      if (group != "FieldTownObjs" || target->value("LordID", std::string()) == me_->lordID)
        return Error("EC_ObjectNotFound");
      March m;
      m.dst = dst;
      m.purpose = kSupportResource;
      m.foType = kFoTown;
      m.job = Job::Deliver;
      return carry(std::move(m));
    }
    case CommandID::SingleMarchDepositToAllianceDepot:
    case CommandID::SingleMarchDonateToAllianceDepot:
    case CommandID::SingleMarchWithdrawToAllianceDepot: {
      if (group != "FieldAlDepot") return Error("EC_ObjectNotFound");
      March m;
      m.dst = dst;
      m.foType = kFoAllianceDepot;
      if (cmd != CommandID::SingleMarchWithdrawToAllianceDepot) {
        m.purpose = cmd == CommandID::SingleMarchDonateToAllianceDepot ? kDonate : kSupportResource;
        m.job = Job::Deliver;
        return carry(std::move(m));
      }
      if (!Positive(resources, "Amount")) return Error("EC_InvalidParam");
      for (const auto& r : resources)
        if (AmountIn(resources, r.value("Type", 0)) > AmountIn(depot_, r.value("Type", 0)))
          return Error("EC_ResourceNotAvailable");
      m.purpose = kWithdraw;
      m.job = Job::Withdraw;
      m.cargo = resources;  // what it will take out
      return sent(std::move(m));
    }
    case CommandID::RecallSingleMarch:
    case CommandID::CancelSingleMarchByItem:
    case CommandID::CancelSingleMarchByGoldCoin: {
      March* m = FindMarch(uuid);
      if (!m || !Mine(*m)) return Error("EC_ObjectNotFound");
      // A recall calls back a march that stays; a cancel turns back one on its way out.
      const bool recall = cmd == CommandID::RecallSingleMarch;
      if (m->state != (recall ? kArrived : kMoving)) return Error("EC_InvalidObjectState");
      if (!m->rally.empty())
        if (Rally* r = FindRally(m->rally); r && r->state != kWaiting)
          return Error("EC_InvalidObjectState");
      // Paid only once the recall is sure to be played.
      if (cmd == CommandID::CancelSingleMarchByGoldCoin && !PayGold(GoldCost(cmd)))
        return Error("EC_InsufficientWallet");
      TurnHome(*m, now, pending_);
      if (recall) LeavePalaceTile(*m);
      return base::Json{{"MarchInfo", MarchInfo(*m)}};
    }
    case CommandID::SingleMarchAccelerationByItem:
    case CommandID::SingleMarchAccelerationByGoldCoin: {
      March* m = FindMarch(uuid);
      if (!m || !Mine(*m)) return Error("EC_ObjectNotFound");
      if ((m->state != kMoving && m->state != kReturning) || m->end <= now)
        return Error("EC_InvalidObjectState");
      if (cmd == CommandID::SingleMarchAccelerationByGoldCoin &&
          !PayGold(GoldCost(cmd, request.value("UseItemType", uint16_t{0}))))
        return Error("EC_InsufficientWallet");
      SpeedUpLine(m->lineFrom, m->lineTo, m->begin, m->end, m->unsped, now,
                  SpeedUpPercent(request.value("UseItemType", uint16_t{0})));
      Emit(pending_, m->lordID, NotiID::ChangeSingleMarch,
           base::Json{{"MarchInfo", MarchInfo(*m)}});
      return base::Json{{"MarchEndTick", m->end}};
    }
    case CommandID::ImmediatelyScout: {
      if (!target) return Error("EC_ObjectNotFound");
      // A scout by insight: no march, the report is filed at once.
      March m;
      m.uuid = "insight-" + std::to_string(next_++);
      m.lordID = me_->lordID;
      m.nickname = me_->nickname;
      m.from = me_->town;
      m.dst = dst;
      m.foType = group == "FieldTownObjs" ? kFoTown : target->value("FOType", uint16_t{0});
      m.purpose = 2;  // SMPP_Scout
      m.job = Job::Scout;
      Scouted(m, now, pending_);
      return base::Json::object();
    }
    default:
      return std::nullopt;
  }
}

bool ContinentWorld::TargetGone(const March& m) const {
  const bool aimsAtObject = m.job == Job::Fight || m.job == Job::Gather || m.job == Job::Scout;
  return m.mine && m.aimed && m.rally.empty() && aimsAtObject && ObjectAt(m.dst) == nullptr;
}

void ContinentWorld::AdvanceMarch(March& m, int64_t now, Pushes& out, bool& gone) {
  As(m.mine ? m.lordID : owner_);
  auto changed = [&] {
    if (!m.mine) return;
    Emit(out, m.lordID, NotiID::ChangeSingleMarch, base::Json{{"MarchInfo", MarchInfo(m)}});
    ShowToOthers(m, out);
  };
  // The lord's march takes or leaves a field or a ruin, or takes a treasure box: the map asks
  // again for the field's objects (its occupier and gathering times) and the marches on it.
  auto fieldChanged = [&] {
    if (m.mine && (m.job == Job::Gather || m.job == Job::Camp || m.job == Job::Explore ||
                   (m.job == Job::Scout && m.foType == kFoTreasureBox)))
      Emit(out, m.lordID, NotiID::UpdateChangedFlags,
           base::Json{
               {"Flags", uint64_t{1} << static_cast<int>(nDataTables::ChangeDataFlag::CDF_March)}});
  };
  for (bool again = true; again;) {
    again = false;
    if (m.state == kMoving && now >= m.end && TargetGone(m)) {
      // Its target left the map on the way (another lord took it, a town moved): the lord hears
      // why, and the march turns home from the empty tile.
      Emit(out, m.lordID, NotiID::MarchFail, base::Json{{"FailReason", kFailTargetChanged}});
      ReturnTo(m, m.end, ruleTimes_ && m.way > 0 ? m.way : Duration(m.dst, m.from),
               CentreOf(m.dst));
      again = true;
      changed();
      Emit(out, m.lordID, NotiID::UpdateChangedFlags,
           ChangedFlag(nDataTables::ChangeDataFlag::CDF_Fieldobj));
    } else if (m.state == kMoving && now >= m.end) {
      m.state = kArrived;
      again = true;
      if (m.job == Job::Rally) {
        // At the rally point: it waits there for the rally to leave.
        m.stayEnd = 0;
        changed();
        continue;
      }
      uint16_t fieldType = 0;
      if (m.job == Job::Gather)
        for (const auto& f : viewport_.value("FieldFarmObjs", base::Json::array()))
          if (ToPos(f.value("Pos", base::Json())) == m.dst) {
            LoadAt(m, f);
            fieldType = f.value("Type", uint16_t{0});
          }
      const int64_t stay = m.job == Job::Gather    ? GatherStay(m, fieldType) * kSec
                           : m.job == Job::Fight   ? battleSeconds_ * kSec
                           : m.job == Job::Explore ? m.exploreSeconds * kSec
                                                   : 0;
      m.stayEnd = m.job == Job::Camp || m.job == Job::Support ? 0 : m.end + stay;
      if (m.job == Job::Support && m.mine) GatherAtAllianceFarm(m);
      if (m.job == Job::Camp && m.mine) HoldPalaceTile(m);
      if (m.job == Job::Deliver && m.foType == kFoAllianceDepot) Merge(depot_, m.cargo, +1);
      if (m.job == Job::Deliver) m.cargo = base::Json::array();
      if (m.job == Job::Withdraw) Merge(depot_, m.cargo, -1);
      if (m.job == Job::Scout && m.foType == kFoTreasureBox) {
        // The box's rewards from the reward sheets its level names, carried home.
        if (const base::Json* box = ObjectAt(m.dst); box && battleplay::Judge::HasSheets())
          m.items = Judge().BoxRewards(box->value("Level", 1));
        // Taken by another lord: the box leaves the lord's map too.
        if (fieldcontent::TakeTreasureBox(viewport_, m.dst) && !m.mine)
          Emit(out, owner_, NotiID::UpdateChangedFlags,
               ChangedFlag(nDataTables::ChangeDataFlag::CDF_Fieldobj));
      } else if (m.job == Job::Scout)
        Scouted(m, m.end, out);
      changed();
      fieldChanged();
    } else if (m.state == kArrived && m.stayEnd > 0 && now >= m.stayEnd && m.job != Job::Rally) {
      if (m.job == Job::Fight) Fought(m, m.stayEnd, out);
      if (m.job == Job::Explore) Explored(m, m.stayEnd, out);
      if (m.job == Job::Gather) Gathered(m, m.stayEnd);
      if (m.job == Job::Support) GatheredAtAllianceFarm(m, m.stayEnd);
      ReturnTo(m, m.stayEnd, ruleTimes_ && m.way > 0 ? m.way : Duration(m.dst, m.from),
               CentreOf(m.dst));
      again = true;
      changed();
      fieldChanged();
    } else if (m.state == kReturning && now >= m.end) {
      // Home: the push reports the return ended; the march then leaves the lists.
      if (m.mine) {
        AddUnits(m.units, +1);
        if (!m.cargo.empty()) Merge(me_->wallet["RcsWallet"], m.cargo, +1);
        if (LordState* lord = StateOf(m.lordID))
          for (const auto& item : m.items) lord->homeItems.push_back(item);
      }
      changed();
      gone = true;
      return;
    }
  }
}

}  // namespace devserver
