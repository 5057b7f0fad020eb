// The world's towns: where each lord's stands, moving it, leaving the continent, the troops
// other lords keep in it, and the town commands the world answers.
#include "devserver/continent/ContinentWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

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

void ContinentWorld::MoveTown(const Pos& to) {
  if (viewport_.contains("FieldTownObjs") && viewport_["FieldTownObjs"].is_array())
    for (auto& t : viewport_["FieldTownObjs"])
      if (t.value("LordID", std::string()) == me_->lordID) t["Pos"] = to;
  me_->town = to;
  if (me_->townInfo.is_object() && me_->townInfo["TownInfo"].is_object())
    me_->townInfo["TownInfo"]["FieldPos"] = to;
  me_->watched = base::Json::array();  // nothing was heading for the new tile
  me_->watchedMonsters = base::Json::array();
}

void ContinentWorld::ForceMoveTown(int64_t now, Pushes& out) {
  if (!forced_) return;
  if (forced_->due < 0) forced_->due = now + forced_->after * kSec;
  if (now < forced_->due) return;
  As(owner_);
  RecallAtOnce(now);
  MoveTown(forced_->to);
  me_->forceMoved = forced_->type;
  engine::log::Info("continent world: " + me_->lordID + "'s town moved by the system to X:" +
                    std::to_string(forced_->to[0]) + " Y:" + std::to_string(forced_->to[1]));
  forced_.reset();
  out.emplace_back(NotiID::UpdateChangedFlags,
                   base::Json{{"Flags", uint64_t{1} << static_cast<int>(
                                            nDataTables::ChangeDataFlag::CDF_TownMovedBySystem)}});
}

void ContinentWorld::ChangeMap(int64_t now, Pushes& out) {
  bool changed = false;
  for (auto it = mapChanges_.begin(); it != mapChanges_.end();) {
    if (it->due < 0) it->due = now + it->after * kSec;
    if (now < it->due) {
      ++it;
      continue;
    }
    for (auto& [group, list] : viewport_.items()) {
      if (!list.is_array()) continue;
      for (auto o = list.begin(); o != list.end(); ++o) {
        if (!o->is_object() || ToPos(o->value("Pos", base::Json())) != it->pos) continue;
        changed = true;
        if (it->gone) {
          list.erase(o);
          break;
        }
        for (const auto& [key, value] : it->set.items()) (*o)[key] = value;
        if (it->moveTo.size() == 2) {
          // A lord's town moves with its lord: what heads for it and its own record follow.
          const std::string lordID = o->value("LordID", std::string());
          if (group == "FieldTownObjs" && lords_.count(lordID)) {
            As(lordID);
            MoveTown(it->moveTo);
            As(owner_);
          } else {
            (*o)["Pos"] = it->moveTo;
          }
        }
        break;
      }
    }
    engine::log::Info("continent world: the map changed at X:" + std::to_string(it->pos[0]) +
                      " Y:" + std::to_string(it->pos[1]));
    it = mapChanges_.erase(it);
  }
  if (!changed) return;
  for (const auto& [id, lord] : lords_)
    Emit(out, id, NotiID::UpdateChangedFlags,
         ChangedFlag(nDataTables::ChangeDataFlag::CDF_Fieldobj));
}

uint16_t ContinentWorld::TakeForcedMove(const std::string& lordID) {
  auto it = lords_.find(lordID);  // never the owner's for another lord
  return it == lords_.end() ? 0 : std::exchange(it->second.forceMoved, uint16_t{0});
}

namespace {

// The alliance buildings of the viewport with a timed state, the field naming it, and the
// repair state of the kinds that are repaired (0: none).
struct TimedBuilding {
  const char* group;
  const char* stateKey;
  int repairing;
};
constexpr std::array<TimedBuilding, 3> kTimedBuildings{{
    {"FieldAlFortress", "FortressStateType", 6},  // AFST_Repairing
    {"FieldAlFarm", "FarmStateType", 0},
    {"FieldAlDepot", "DepotStateType", 0},
}};
constexpr int kStateBuilding = 2;  // AFST_Building, AFAST_Building, ADST_Building
constexpr int kStateFinished = 3;  // AFST_Empty, AFAST_Idle, ADST_Active

}  // namespace

void ContinentWorld::StartBuildingWork(int64_t now) {
  for (const auto& work : buildingWork_) {
    if (!work.is_object()) continue;
    const Pos at = ToPos(work.value("Pos", base::Json()));
    for (const auto& [group, stateKey, repairing] : kTimedBuildings) {
      if (!viewport_.contains(group) || !viewport_[group].is_array()) continue;
      for (auto& b : viewport_[group]) {
        if (!b.is_object() || ToPos(b.value("Pos", base::Json())) != at) continue;
        b[stateKey] = work.value("state", kStateBuilding);
        b["CurrentStateStartTick"] = now;
        b["CurrentStateEndTick"] =
            now + std::max<int64_t>(1, work.value("seconds", int64_t{1})) * kSec;
      }
    }
  }
  buildingWork_ = base::Json::array();
}

void ContinentWorld::EndBuildingStates(int64_t now) {
  for (const auto& [group, stateKey, repairing] : kTimedBuildings) {
    if (!viewport_.contains(group) || !viewport_[group].is_array()) continue;
    for (auto& b : viewport_[group]) {
      if (!b.is_object()) continue;
      const int64_t end = b.value("CurrentStateEndTick", int64_t{0});
      if (end == 0 || end > now) continue;
      const int state = b.value(stateKey, 0);
      const Pos at = ToPos(b.value("Pos", base::Json()));
      if (state == kStateBuilding || (repairing && state == repairing)) {
        // The troops that built or mended a fortress hold it when the work is done.
        const bool manned =
            std::string(group) == "FieldAlFortress" &&
            std::any_of(marches_.begin(), marches_.end(), [&at](const March& m) {
              return m.job == Job::Support && m.state == kArrived && m.dst == at;
            });
        b[stateKey] = manned ? int{kFortressOccupied} : kStateFinished;
      }
      b["CurrentStateStartTick"] = end;
      b["CurrentStateEndTick"] = 0;
      engine::log::Info(std::string("continent world: ") + group + " at " +
                        (at.size() == 2 ? std::to_string(at[0]) + "," + std::to_string(at[1])
                                        : std::string("?")) +
                        " left state " + std::to_string(state) + " for " +
                        std::to_string(b.value(stateKey, 0)));
    }
  }
}

bool ContinentWorld::Recallable() const {
  if (std::any_of(rallies_.begin(), rallies_.end(), [&](const Rally& r) { return Leads(r); }))
    return false;
  return std::none_of(marches_.begin(), marches_.end(), [&](const March& m) {
    if (!Mine(m) || m.rally.empty()) return false;
    const auto r = std::find_if(rallies_.begin(), rallies_.end(),
                                [&](const Rally& x) { return x.uuid == m.rally; });
    return r != rallies_.end() && r->state != kWaiting;
  });
}

int ContinentWorld::RecallAtOnce(int64_t now) {
  int recalled = 0;
  for (auto it = marches_.begin(); it != marches_.end();) {
    if (!Mine(*it)) {
      ++it;
      continue;
    }
    // Turned home and home already: its troops, load and finds reach the town.
    TurnHome(*it, now, pending_);
    it->end = now;
    bool gone = false;
    AdvanceMarch(*it, now, pending_, gone);
    ++recalled;
    it = gone ? marches_.erase(it) : it + 1;
  }
  return recalled;
}

int ContinentWorld::RecallHome(const std::string& lordID, int64_t now) {
  As(lordID);
  if (!me_ || me_->lordID != lordID || !Recallable()) return 0;
  return RecallAtOnce(now);
}

std::optional<base::Json> ContinentWorld::LeaveContinent(const std::string& lordID, bool leave) {
  As(lordID);
  if (!me_ || me_->lordID != lordID) return std::nullopt;
  if (std::any_of(marches_.begin(), marches_.end(), [&](const March& m) { return Mine(m); }))
    return std::nullopt;
  base::Json state{
      {"MyWalletInfo", {{"Wallet", me_->wallet}}},
      {"MyTroopInTown", {{"Troop", {{"TroopUUID", "troop-town"}, {"Units", me_->troops}}}}}};
  if (me_->townInfo.is_object()) state["MyTownInfo"] = me_->townInfo;
  if (viewport_.contains("FieldTownObjs") && viewport_["FieldTownObjs"].is_array()) {
    auto& towns = viewport_["FieldTownObjs"];
    for (auto it = towns.begin(); it != towns.end(); ++it)
      if (it->value("LordID", std::string()) == lordID) {
        state["FieldTownObj"] = *it;
        if (leave) towns.erase(it);
        break;
      }
  }
  if (!state.contains("FieldTownObj")) {
    const base::Json info =
        me_->townInfo.is_object() ? me_->townInfo.value("TownInfo", base::Json()) : base::Json();
    state["FieldTownObj"] = {
        {"TownUUID", info.is_object() ? info.value("TownUUID", std::string()) : std::string()},
        {"LordID", lordID},
        {"LordNickname", me_->nickname},
        {"CastleLevel", me_->castleLevel}};
  }
  return state;
}

base::Json ContinentWorld::SupportIn(const std::string& lordID) const {
  base::Json list = base::Json::array();
  const LordState* host = StateOf(lordID);
  if (!host) return list;
  for (const March* m : SupportersAt(*host))
    list.push_back(base::Json{{"MarchUUID", m->uuid},
                              {"LordNickname", m->nickname},
                              {"LordGreatmanType", 1},
                              {"Units", m->units}});
  return list;
}

bool ContinentWorld::SendSupportHome(const std::string& lordID, const std::string& marchUUID,
                                     int64_t now) {
  const LordState* host = StateOf(lordID);
  March* m = FindMarch(marchUUID);
  if (!host || !m || m->job != Job::Support || m->state != kArrived || m->dst != host->town)
    return false;
  TurnHome(*m, now, pending_);
  return true;
}

ContinentWorld::LordState* ContinentWorld::TownLordAt(const Pos& pos) {
  // Towns never share a cell (PlaceTown), so one lord at most lives here.
  for (auto& [id, l] : lords_)
    if (l.town == pos) return &l;
  return nullptr;
}

bool ContinentWorld::TownTaken(const Pos& pos, const std::string& lordID) const {
  for (const auto& [id, l] : lords_)
    if (id != lordID && l.town == pos) return true;
  return false;
}

void ContinentWorld::PlaceTown(LordState& l) {
  base::Json* mapped = nullptr;  // the lord's own town on the map, when the world names it
  if (viewport_.contains("FieldTownObjs") && viewport_["FieldTownObjs"].is_array())
    for (auto& t : viewport_["FieldTownObjs"])
      if (t.is_object() && t.value("LordID", std::string()) == l.lordID) mapped = &t;
  if (mapped)
    if (const Pos at = ToPos(mapped->value("Pos", base::Json())); OnContinent(at)) l.town = at;
  if (!TownTaken(l.town, l.lordID)) return;
  // The nearest free cell a few tiles out from the owner's town, so the towns stay apart.
  const Pos centre = StateOf(owner_) ? StateOf(owner_)->town : Pos{500, 500};
  const Pos from = l.town;
  std::optional<Pos> free;
  for (int r = 4; r < 60 && !free; ++r)
    for (int dy = -r; dy <= r && !free; ++dy)
      for (int dx = -r; dx <= r && !free; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
        const Pos p{centre[0] + dx, centre[1] + dy};
        // A town spans more than its cell: keep a clear cell around it, so it never covers
        // a neighbour's object or town.
        bool clear = OnContinent(p);
        for (int ny = -1; ny <= 1 && clear; ++ny)
          for (int nx = -1; nx <= 1 && clear; ++nx) {
            const Pos q{p[0] + nx, p[1] + ny};
            clear = !TownTaken(q, l.lordID) && ObjectAt(q) == nullptr;
          }
        if (clear) free = p;
      }
  if (!free) {
    engine::log::Warning("continent world: no free cell for the town of " + l.lordID);
    return;
  }
  l.town = *free;
  const std::string uuid = "town-" + l.lordID;
  if (l.townInfo.is_object() && l.townInfo["TownInfo"].is_object()) {
    l.townInfo["TownInfo"]["FieldPos"] = l.town;
    l.townInfo["TownInfo"]["TownUUID"] = uuid;
  }
  base::Json town{{"TownUUID", uuid},
                  {"Pos", l.town},
                  {"LordID", l.lordID},
                  {"LordNickname", l.nickname},
                  {"CastleLevel", l.castleLevel}};
  if (mapped && ToPos(mapped->value("Pos", base::Json())) == from) {
    // The map's town on the cell it shared stays there as the town of the lord who keeps it.
    if (const LordState* keeper = TownLordAt(from)) {
      (*mapped)["LordID"] = keeper->lordID;
      if (!keeper->nickname.empty()) (*mapped)["LordNickname"] = keeper->nickname;
    }
    mapped = nullptr;
  }
  if (mapped) {
    (*mapped)["Pos"] = l.town;
    return;
  }
  if (!viewport_.contains("FieldTownObjs") || !viewport_["FieldTownObjs"].is_array())
    viewport_["FieldTownObjs"] = base::Json::array();
  viewport_["FieldTownObjs"].push_back(std::move(town));
}

std::optional<base::Json> ContinentWorld::TownReply(CommandID cmd, const base::Json& request,
                                                    int64_t now) {
  // The alliance's spot: the first free tile around its fortress.
  auto alliancePos = [&]() -> std::optional<Pos> {
    const base::Json forts = viewport_.value("FieldAlFortress", base::Json::array());
    if (!forts.is_array() || forts.empty()) return std::nullopt;
    const Pos at = ToPos(forts[0].value("Pos", base::Json()));
    if (at.size() != 2) return std::nullopt;
    // The town stands on a 2 x 2 footprint (+x, +y from its cell) that must clear the
    // fortress's own cells as well as every other object's.
    auto fits = [&](const Pos& p) {
      for (int cx = 0; cx < 2; ++cx)
        for (int cy = 0; cy < 2; ++cy) {
          const Pos q{p[0] + cx, p[1] + cy};
          const bool onFortress =
              q[0] >= at[0] && q[0] <= at[0] + 2 && q[1] >= at[1] && q[1] <= at[1] + 2;
          if (onFortress || !FreeTile(q)) return false;
        }
      return true;
    };
    for (int r = 1; r < 6; ++r)
      for (int dx = -r; dx <= r; ++dx)
        for (int dy = -r; dy <= r; ++dy)
          if (Pos p{at[0] + dx, at[1] + dy}; fits(p)) return p;
    return std::nullopt;
  };
  if (cmd == CommandID::GetHomeTownAlliancePos) {
    auto p = alliancePos();
    if (!p) return Error("EC_NeedAllianceTerritory");
    return base::Json{{"Pos", *p}};
  }
  if (cmd == CommandID::MyTownInfo) {
    if (me_->townInfo.is_null()) return std::nullopt;
    return me_->townInfo;
  }
  if (cmd == CommandID::DismissTroopInTown) {
    // The dismissed units leave the town's troops; no more than the town holds.
    const base::Json unit = request.value("Unit", base::Json::object());
    const int64_t count = unit.is_object() ? unit.value("Count", int64_t{0}) : 0;
    const auto type = unit.is_object() ? unit.value("Type", 0) : 0;
    auto held = std::find_if(me_->troops.begin(), me_->troops.end(), [type](const base::Json& u) {
      return u.is_object() && u.value("Type", 0) == type;
    });
    if (count < 1 || held == me_->troops.end() || held->value("Count", int64_t{0}) < count)
      return Error("EC_InvalidParam");
    const int64_t left = held->value("Count", int64_t{0}) - count;
    AddUnits(base::Json::array({unit}), -1);
    engine::log::Info("continent world: " + me_->lordID + " dismissed " + std::to_string(count) +
                      " of unit " + std::to_string(type) + " in town, " + std::to_string(left) +
                      " left");
    return base::Json::object();
  }
  if (cmd != CommandID::MoveHomeTownRandomByItem &&
      cmd != CommandID::MoveHomeTownRandomByGoldCoin && cmd != CommandID::MoveHomeTownXYByItem &&
      cmd != CommandID::MoveHomeTownXYByGoldCoin && cmd != CommandID::MoveHomeTownAlliance)
    return std::nullopt;
  // A move to a chosen cell calls the marches home at once (its confirmation says so); the
  // other moves wait for them. Marches bound up in a rally under way cannot be called back.
  const bool chosenCell =
      cmd == CommandID::MoveHomeTownXYByItem || cmd == CommandID::MoveHomeTownXYByGoldCoin;
  const bool marchesOut =
      std::any_of(marches_.begin(), marches_.end(), [&](const March& m) { return Mine(m); });
  if (marchesOut && (!chosenCell || !Recallable())) return Error("EC_MarchExist");
  Pos to;
  if (chosenCell) {
    to = ToPos(request.value("FieldPos", base::Json()));
    if (!OnContinent(to)) return Error("EC_WrongCoordinate");
    if (!FreeTile(to)) return Error("EC_FieldObjExist");
  } else if (cmd == CommandID::MoveHomeTownAlliance) {
    auto p = alliancePos();
    if (!p) return Error("EC_NeedAllianceTerritory");
    to = *p;
  } else {
    // Random: the first free tile on a ring some way out, so the move shows.
    for (int r = 12; r < 40 && to.empty(); ++r)
      for (int dx = -r; dx <= r && to.empty(); ++dx)
        if (Pos p{me_->town[0] + dx, me_->town[1] + r}; FreeTile(p)) to = p;
    if (to.empty()) return Error("EC_NoSpace");
  }
  const bool gold =
      cmd == CommandID::MoveHomeTownRandomByGoldCoin || cmd == CommandID::MoveHomeTownXYByGoldCoin;
  // Paid in gold, a move costs the relocation item's price, as the client's relocation shows it.
  const uint16_t item = cmd == CommandID::MoveHomeTownRandomByGoldCoin ? 5183   // IT_TownMoveRandom
                                                                       : 5184;  // IT_TownMoveTarget
  if (gold && !PayGold(GoldCost(cmd, item))) return Error("EC_InsufficientWallet");
  if (marchesOut) {
    const int recalled = RecallAtOnce(now);
    engine::log::Info("continent world: " + me_->lordID + " called " + std::to_string(recalled) +
                      " marches home for the town move");
  }
  MoveTown(to);
  engine::log::Info("continent world: " + me_->lordID + " moved the town to X:" +
                    std::to_string(to[0]) + " Y:" + std::to_string(to[1]));
  return base::Json::object();
}

}  // namespace devserver
