#include "devserver/continent/ContinentWorld.h"

#include <algorithm>
#include <cmath>

#include "base/Enum.h"

namespace devserver {

using packet_client2continent::CommandID;
using packet_client2continent::NotiID;

namespace {

constexpr int64_t kSec = 1000000000;
// SingleMarchCurrentState
constexpr uint16_t kMoving = 1, kArrived = 2, kReturning = 4;
constexpr uint16_t kScout = 2;  // SingleMarchPurpose

std::vector<int32_t> Pos(const base::Json& j) {
  std::vector<int32_t> out;
  if (j.is_array())
    for (const auto& v : j)
      if (v.is_number_integer()) out.push_back(v.get<int32_t>());
  return out;
}

base::Json Line(const std::vector<int32_t>& from, const std::vector<int32_t>& to, int64_t begin,
                int64_t end) {
  auto point = [](const std::vector<int32_t>& p) {
    base::Json j = base::Json::object();
    j["Pos"] =
        base::Json::array({p.size() > 0 ? p[0] + 0.5 : 0.0, p.size() > 1 ? p[1] + 0.5 : 0.0});
    return j;
  };
  base::Json line = base::Json::object();
  line["BaseDuration"] = end - begin;
  line["BeginTick"] = begin;
  line["EndTick"] = end;
  line["PosFrom"] = point(from);
  line["PosTo"] = point(to);
  line["CurrentPos"] = point(from);
  return line;
}

// The wallet resource a field of that kind yields.
uint16_t ResourceOfField(uint16_t foType) {
  switch (foType) {
    case 1:
      return 3;  // food
    case 2:
      return 4;  // wood
    case 3:
      return 2;  // iron
    case 4:
      return 5;  // stone
    default:
      return 0;
  }
}

}  // namespace

std::string ContinentWorld::Load(const base::Json& world,
                                 const std::map<std::string, base::Json>& lord) {
  if (!world.is_object()) return "\"world\" is not an object";
  if (auto it = lord.find("MyTownInfo"); it != lord.end() && it->second.contains("TownInfo"))
    if (auto p = Pos(it->second["TownInfo"].value("FieldPos", base::Json())); p.size() == 2)
      town_ = p;
  if (auto it = lord.find("MyTroopInTown"); it != lord.end() && it->second.contains("Troop"))
    troops_ = it->second["Troop"].value("Units", base::Json::array());
  if (auto it = lord.find("MyWalletInfo"); it != lord.end() && it->second.contains("Wallet"))
    wallet_ = it->second["Wallet"];
  if (auto p = Pos(world.value("townPos", base::Json())); p.size() == 2) town_ = p;
  secondsPerTile_ = world.value("secondsPerTile", secondsPerTile_);
  gatherSeconds_ = world.value("gatherSeconds", gatherSeconds_);
  battleSeconds_ = world.value("battleSeconds", battleSeconds_);
  gatherAmount_ = world.value("gatherAmount", gatherAmount_);
  viewport_ = world.value("viewport", base::Json::object());
  if (!viewport_.is_object()) return "\"world\" \"viewport\" is not an object";
  if (world.contains("marches")) {
    if (!world["marches"].is_array()) return "\"marches\" is not an array";
    sendAtStart_ = world["marches"];
  }
  if (world.contains("hostileMarch")) {
    if (!world["hostileMarch"].is_object()) return "\"hostileMarch\" is not an object";
    hostile_ = world["hostileMarch"];
  }
  if (world.contains("pushes")) {
    if (!world["pushes"].is_array()) return "\"pushes\" is not an array";
    for (const auto& entry : world["pushes"]) {
      if (!entry.is_object()) return "a push is not an object";
      const auto id = base::ParseEnum<NotiID>(entry.value("notification", std::string()));
      if (!id) return "a push names no notification";
      TimedPush push;
      push.id = *id;
      push.body = entry.value("body", base::Json::object());
      push.after = std::max<int64_t>(0, entry.value("after", int64_t{0}));
      push.every = std::max<int64_t>(0, entry.value("every", int64_t{0}));
      pushes_.push_back(std::move(push));
    }
  }
  loaded_ = true;
  return {};
}

int64_t ContinentWorld::Duration(const std::vector<int32_t>& dst) const {
  if (dst.size() < 2) return kSec;
  const double tiles = std::hypot(dst[0] - town_[0], dst[1] - town_[1]);
  // floor(distance / speed x seconds per tile), at least a second
  const auto secs = static_cast<int64_t>(std::floor(tiles * secondsPerTile_));
  return std::max<int64_t>(1, secs) * kSec;
}

uint16_t ContinentWorld::FarmResourceAt(const std::vector<int32_t>& pos, bool& found) const {
  found = false;
  for (const auto& farm : viewport_.value("FieldFarmObjs", base::Json::array())) {
    if (Pos(farm.value("Pos", base::Json())) != pos) continue;
    found = true;
    return ResourceOfField(farm.value("Type", uint16_t{0}));
  }
  return 0;
}

void ContinentWorld::AddUnits(const base::Json& units, int sign) {
  for (const auto& u : units) {
    const auto type = u.value("Type", 0);
    const auto count = u.value("Count", 0) * sign;
    auto it = std::find_if(troops_.begin(), troops_.end(),
                           [&](const base::Json& t) { return t.value("Type", 0) == type; });
    if (it == troops_.end()) {
      if (count > 0) troops_.push_back(base::Json{{"Type", type}, {"Count", count}});
      continue;
    }
    const int total = it->value("Count", 0) + count;
    if (total < 1) {
      troops_.erase(it);
    } else {
      (*it)["Count"] = total;
    }
  }
}

void ContinentWorld::AddResource(uint16_t type, int64_t amount) {
  if (!wallet_.is_object()) wallet_ = base::Json::object();
  auto& list = wallet_["RcsWallet"];
  if (!list.is_array()) list = base::Json::array();
  for (auto& r : list) {
    if (r.value("Type", 0) != type) continue;
    r["Amount"] = r.value("Amount", int64_t{0}) + amount;
    return;
  }
  list.push_back(base::Json{{"Type", type}, {"Amount", amount}});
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
  j["Line"] = m.state == kReturning ? Line(m.dst, town_, m.begin, m.end)
                                    : Line(town_, m.dst, m.begin, m.end);
  return j;
}

base::Json ContinentWorld::FieldMarch(const March& m) const {
  base::Json j = base::Json::object();
  j["MarchUUID"] = m.uuid;
  j["LordID"] = "lord-sample-1";
  j["Troop"] = base::Json{{"Units", m.units}};
  j["DstFOType"] = m.foType;
  j["CurrentState"] = m.state;
  j["Purpose"] = m.purpose;
  j["Line"] = MarchInfo(m)["Line"];
  return j;
}

void ContinentWorld::Send(March m, int64_t now) {
  m.uuid = "march-" + std::to_string(next_++);
  bool farm = false;
  FarmResourceAt(m.dst, farm);
  m.foType = farm ? 1 : 0;
  for (const auto& f : viewport_.value("FieldFarmObjs", base::Json::array()))
    if (Pos(f.value("Pos", base::Json())) == m.dst) m.foType = f.value("Type", uint16_t{1});
  for (const auto& f : viewport_.value("FieldMonsterObjs", base::Json::array()))
    if (Pos(f.value("Pos", base::Json())) == m.dst) m.foType = f.value("Type", uint16_t{0});
  m.gathering = farm;
  m.state = kMoving;
  m.begin = now;
  m.end = now + Duration(m.dst);
  AddUnits(m.units, -1);
  marches_.push_back(m);
}

std::optional<base::Json> ContinentWorld::Reply(CommandID cmd, const base::Json& request,
                                                int64_t now) {
  if (!loaded_) return std::nullopt;
  switch (cmd) {
    case CommandID::SingleMarch: {
      March m;
      m.dst = Pos(request.value("FieldPos", base::Json()));
      m.purpose = request.value("Purpose", uint16_t{0});
      m.units = request.value("Units", base::Json::array());
      Send(m, now);
      return base::Json{{"MarchInfo", MarchInfo(marches_.back())}};
    }
    case CommandID::MyMarchList: {
      base::Json list = base::Json::array();
      for (const March& m : marches_) list.push_back(MarchInfo(m));
      return base::Json{{"SingleInfoList", list}, {"MultiInfoList", base::Json::array()}};
    }
    case CommandID::MySingleMarchStayingInfo: {
      base::Json farms = base::Json::array();
      for (const March& m : marches_)
        if (m.gathering && m.state == kArrived)
          farms.push_back(
              base::Json{{"MarchUUID", m.uuid}, {"StartTick", m.end}, {"EndTick", m.stayEnd}});
      return base::Json{{"FarmInfo", farms}};
    }
    case CommandID::SingleMarchListByViewport: {
      base::Json list = base::Json::array();
      for (const March& m : marches_) list.push_back(FieldMarch(m));
      return base::Json{{"SingleMarchList", list}};
    }
    case CommandID::FieldViewport: {
      base::Json objects = viewport_;
      // A field being gathered shows its occupier.
      if (objects.contains("FieldFarmObjs")) {
        for (auto& f : objects["FieldFarmObjs"]) {
          for (const March& m : marches_) {
            if (m.gathering && m.state == kArrived && Pos(f.value("Pos", base::Json())) == m.dst) {
              f["OccupyingMarchUUID"] = m.uuid;
              f["OccupierLordUUID"] = "lord-sample-1";
              f["GatherStartTick"] = m.end;
              f["GatherEndTick"] = m.stayEnd;
            }
          }
        }
      }
      return objects;
    }
    case CommandID::SearchFO: {
      // The world's monsters and fields of the kind and level asked for; none: not found.
      const auto type = request.value("FOType", 0);
      const auto level = request.value("FOLevel", 0);
      base::Json found = base::Json::array();
      for (const char* group : {"FieldMonsterObjs", "FieldFarmObjs"})
        for (const auto& f : viewport_.value(group, base::Json::array()))
          if (f.value("Type", 0) == type && f.value("Level", 0) == level)
            found.push_back(base::Json{{"Pos", f.value("Pos", base::Json::array())}});
      if (found.empty()) return base::Json{{"Error", "EC_ObjectNotFound"}};
      return base::Json{{"FoundPos", found}};
    }
    case CommandID::MyTroopInTown:
      return base::Json{{"Troop", {{"TroopUUID", "troop-town"}, {"Units", troops_}}}};
    case CommandID::MyWalletInfo:
      return base::Json{{"Wallet", wallet_}};
    case CommandID::DetectMarchingToWatchTower: {
      base::Json list = base::Json::array();
      for (const auto& w : watched_)
        if (w["Line"].value("EndTick", int64_t{0}) >= now) list.push_back(w);
      return base::Json{{"SingleMarchList", list}};
    }
    default:
      return std::nullopt;
  }
}

std::vector<std::pair<NotiID, base::Json>> ContinentWorld::Advance(int64_t now) {
  std::vector<std::pair<NotiID, base::Json>> out;
  if (!loaded_) return out;
  // The fixture's own marches leave at the first moment, as if the lord had sent them.
  for (const auto& entry : sendAtStart_) {
    if (!entry.is_object()) continue;
    March m;
    m.dst = Pos(entry.value("to", base::Json()));
    m.purpose = entry.value("purpose", uint16_t{1});
    m.units = entry.value("units", base::Json::array());
    Send(m, now);
  }
  sendAtStart_ = base::Json::array();
  if (hostile_) {
    // A hostile lord's march at the town, seen by the watch tower from the first moment.
    const auto from = Pos(hostile_->value("from", base::Json()));
    const int64_t end = now + hostile_->value("seconds", int64_t{45}) * kSec;
    base::Json w = base::Json::object();
    w["SingleMarchUUID"] = "hostile-1";
    w["LordID"] = "lord-hostile";
    w["LordNickname"] = hostile_->value("nickname", std::string("Raider"));
    w["LordAllianceUUID"] = hostile_->value("allianceUUID", std::string());
    w["DstPos"] = town_;
    w["Purpose"] = hostile_->value("purpose", uint16_t{1});
    w["Line"] = Line(from, town_, now, end);
    w["WatchTowerLv"] = hostile_->value("towerLevel", 1);
    w["DstFOType"] = 5;  // FO_Town
    w["SrcPos"] = from;
    w["LordTownPos"] = from;
    w["Units"] = hostile_->value("units", base::Json::array());
    watched_.push_back(w);
    out.emplace_back(NotiID::CatchingBeganSingleMarchFromWatchTower, base::Json{{"Info", w}});
    hostile_.reset();
  }
  for (auto it = pushes_.begin(); it != pushes_.end();) {
    if (it->due < 0) it->due = now + it->after * kSec;
    if (now < it->due) {
      ++it;
      continue;
    }
    out.emplace_back(it->id, it->body);
    if (it->every == 0) {
      it = pushes_.erase(it);
      continue;
    }
    it->due = now + it->every * kSec;
    ++it;
  }
  for (auto it = marches_.begin(); it != marches_.end();) {
    March& m = *it;
    bool home = false;
    for (bool changed = true; changed;) {
      changed = false;
      if (m.state == kMoving && now >= m.end) {
        m.state = kArrived;
        m.stayEnd = m.end + (m.gathering ? gatherSeconds_ : battleSeconds_) * kSec;
        m.begin = m.end;
        changed = true;
        out.emplace_back(NotiID::ChangeSingleMarch, base::Json{{"MarchInfo", MarchInfo(m)}});
      } else if (m.state == kArrived && now >= m.stayEnd) {
        m.state = kReturning;
        m.begin = m.stayEnd;
        m.end = m.stayEnd + Duration(m.dst);
        changed = true;
        out.emplace_back(NotiID::ChangeSingleMarch, base::Json{{"MarchInfo", MarchInfo(m)}});
      } else if (m.state == kReturning && now >= m.end) {
        // Home: the push reports the return ended; the march then leaves the lists.
        AddUnits(m.units, +1);
        if (m.gathering) {
          bool farm = false;
          const uint16_t type = FarmResourceAt(m.dst, farm);
          if (type) AddResource(type, gatherAmount_);
        }
        out.emplace_back(NotiID::ChangeSingleMarch, base::Json{{"MarchInfo", MarchInfo(m)}});
        home = true;
      }
    }
    (void)kScout;
    it = home ? marches_.erase(it) : it + 1;
  }
  return out;
}

}  // namespace devserver
