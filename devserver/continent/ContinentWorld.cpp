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

namespace devserver {

using packet_client2continent::CommandID;
using packet_client2continent::NotiID;

namespace {

using namespace worldcodes;
constexpr int32_t kContinentSize = 1000;
const base::Json kNoFields = base::Json::object();

base::Json Error(const char* code) { return base::Json{{"Error", code}}; }

ContinentWorld::Pos ToPos(const base::Json& j) {
  ContinentWorld::Pos out;
  if (j.is_array())
    for (const auto& v : j)
      if (v.is_number_integer()) out.push_back(v.get<int32_t>());
  return out;
}

bool OnContinent(const ContinentWorld::Pos& p) {
  return p.size() == 2 && p[0] >= 0 && p[1] >= 0 && p[0] < kContinentSize && p[1] < kContinentSize;
}

using Point = std::array<double, 2>;

Point Centre(const ContinentWorld::Pos& p) {
  return {p.size() > 0 ? p[0] + 0.5 : 0.0, p.size() > 1 ? p[1] + 0.5 : 0.0};
}

base::Json PointJson(const Point& p) {
  return base::Json{{"Pos", base::Json::array({p[0], p[1]})}};
}

base::Json Line(const Point& from, const Point& to, int64_t begin, int64_t end, int64_t now) {
  const double f =
      end > begin ? std::clamp(double(now - begin) / double(end - begin), 0.0, 1.0) : 1.0;
  const Point at{from[0] + (to[0] - from[0]) * f, from[1] + (to[1] - from[1]) * f};
  base::Json line = base::Json::object();
  line["BaseDuration"] = end - begin;
  line["BeginTick"] = begin;
  line["EndTick"] = end;
  line["PosFrom"] = PointJson(from);
  line["PosTo"] = PointJson(to);
  line["CurrentPos"] = PointJson(at);
  return line;
}

// The rest of a line's way takes `percent` less, from where it stands at `now`.
void SpeedUpLine(Point& from, const Point& to, int64_t& begin, int64_t& end, int64_t now,
                 int percent) {
  const base::Json line = Line(from, to, begin, end, now);
  from = {line["CurrentPos"]["Pos"][0].get<double>(), line["CurrentPos"]["Pos"][1].get<double>()};
  end = now + (end - now) * (100 - percent) / 100;
  begin = now;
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

// Of the speed-up items, the share of the remaining time each takes off ("IT_MarchAcc50per"
// halves it); any other type halves it.
int SpeedUpPercent(uint16_t itemType) {
  const std::string_view name = base::EnumNameView(static_cast<nDataTables::ItemType>(itemType));
  constexpr std::string_view prefix = "IT_MarchAcc";
  if (!name.starts_with(prefix)) return 50;
  int percent = 0;
  for (char c : name.substr(prefix.size())) {
    if (c < '0' || c > '9') break;
    percent = percent * 10 + (c - '0');
  }
  return percent > 0 && percent < 100 ? percent : 50;
}

int64_t ExploreSeconds(uint16_t exploreTime) {
  switch (exploreTime) {  // RuinsExploreTimeType
    case 2:
      return 60 * 60;
    case 3:
      return 240 * 60;
    case 4:
      return 480 * 60;
    default:
      return 15 * 60;
  }
}

int64_t DefaultStandbySeconds(uint16_t standby) {
  // RallyStandbyTimeType, in minutes
  constexpr int minutes[] = {5, 5, 10, 30, 60, 3, 5, 10, 15, 3, 5, 10, 15};
  return int64_t{minutes[standby < std::size(minutes) ? standby : 0]} * 60;
}

}  // namespace

void ContinentWorld::ReadLord(LordState& l, const std::map<std::string, base::Json>& lord) {
  if (auto it = lord.find("MyTownInfo"); it != lord.end() && it->second.contains("TownInfo")) {
    l.townInfo = it->second;
    if (auto p = ToPos(it->second["TownInfo"].value("FieldPos", base::Json())); p.size() == 2)
      l.town = p;
  }
  if (auto it = lord.find("MyTroopInTown"); it != lord.end() && it->second.contains("Troop"))
    l.troops = it->second["Troop"].value("Units", base::Json::array());
  if (auto it = lord.find("MyWalletInfo"); it != lord.end() && it->second.contains("Wallet"))
    l.wallet = it->second["Wallet"];
  if (auto it = lord.find("GetMyAllianceInfo");
      it != lord.end() && it->second.contains("Info") && it->second["Info"].is_object())
    l.alliance = it->second["Info"].value("MyAlliance", base::Json::object());
  if (auto it = lord.find("MyLordInfo");
      it != lord.end() && it->second.contains("LordInfo") && it->second["LordInfo"].is_object())
    l.nickname = it->second["LordInfo"].value("Nickname", std::string());
  if (auto it = lord.find("MyLordInfo");
      it != lord.end() && it->second.contains("LordInfo") && it->second["LordInfo"].is_object())
    l.greatman = it->second["LordInfo"].value("MainGreatManType", uint16_t{0});
  if (l.nickname.empty() && l.townInfo.is_object() && l.townInfo["TownInfo"].is_object())
    l.nickname = l.townInfo["TownInfo"].value("LordNickname", std::string());
  if (auto it = lord.find("MyBuildingInfo"); it != lord.end() && it->second.is_object())
    for (const auto& b : it->second.value("Buildings", base::Json::array())) {
      if (!b.is_object()) continue;
      const int type = b.value("Type", 0);
      if (type == 1) l.castleLevel = b.value("Level", 1);       // BT_Castle
      if (type == 25) l.watchTowerLevel = b.value("Level", 1);  // BT_WatchTower
      if (type == 22 || type == 35)                             // BT_ArcherTower, BT_ArcherTower2
        l.archerTowerLevels.push_back(b.value("Level", 1));
    }
  if (auto it = lord.find("GetMyDefenseWeaponInfo"); it != lord.end() && it->second.is_object() &&
                                                     it->second.contains("DefenseWeapon") &&
                                                     it->second["DefenseWeapon"].is_array())
    l.defenseWeapons = it->second["DefenseWeapon"];
  // The effects the lord's own client is told of are the ones its fights are fought with.
  if (auto it = lord.find("MyBuffEffectInfo"); it != lord.end() && it->second.is_object()) {
    const base::Json info = it->second.value("BuffEffectInfo", base::Json::object());
    for (const char* list : {"LordEffectList", "AllianceEffectList"})
      if (info.is_object() && info.contains(list) && info[list].is_array())
        for (const auto& e : info[list]) l.effects.push_back(e);
  }
}

void ContinentWorld::AddLord(const std::string& lordID,
                             const std::map<std::string, base::Json>& lord) {
  if (lordID.empty() || lordID == owner_) return;
  LordState& l = lords_[lordID];
  l = LordState{};
  l.lordID = lordID;
  ReadLord(l, lord);
  HomeTroopsOf(l);
  me_ = StateOf(owner_);  // the map may have moved
}

void ContinentWorld::HomeTroopsOf(LordState& l) const {
  if (auto it = homeTroops_.find(l.lordID); it != homeTroops_.end() && it->is_array())
    l.troops = *it;
  if (auto it = homeWeapons_.find(l.lordID); it != homeWeapons_.end() && it->is_array())
    l.defenseWeapons = *it;
}

ContinentWorld::LordState* ContinentWorld::StateOf(const std::string& lordID) {
  if (auto it = lords_.find(lordID); it != lords_.end()) return &it->second;
  auto it = lords_.find(owner_);
  return it == lords_.end() ? nullptr : &it->second;
}

const ContinentWorld::LordState* ContinentWorld::StateOf(const std::string& lordID) const {
  return const_cast<ContinentWorld*>(this)->StateOf(lordID);
}

const base::Json& ContinentWorld::Wallet(const std::string& lordID) const {
  return StateOf(lordID.empty() ? owner_ : lordID)->wallet;
}

base::Json& ContinentWorld::MutableWallet(const std::string& lordID) {
  return StateOf(lordID.empty() ? owner_ : lordID)->wallet;
}

const base::Json& ContinentWorld::Reports(const std::string& lordID) const {
  return StateOf(lordID.empty() ? owner_ : lordID)->reports;
}

std::vector<std::string> ContinentWorld::LordIDs() const {
  std::vector<std::string> out{owner_};
  for (const auto& [id, l] : lords_)
    if (id != owner_) out.push_back(id);
  return out;
}

void ContinentWorld::Emit(Pushes& out, const std::string& lordID, NotiID id, base::Json body) {
  if (lordID == owner_ || !lords_.count(lordID)) {
    out.emplace_back(id, std::move(body));
    return;
  }
  lordPending_.push_back({lordID, id, std::move(body)});
}

bool ContinentWorld::SameAlliance(const std::string& a, const std::string& b) const {
  if (a == b) return true;
  if (!allianceOf) return false;
  const std::string mine = allianceOf(a);
  return !mine.empty() && mine == allianceOf(b);
}

std::string ContinentWorld::Load(const base::Json& world,
                                 const std::map<std::string, base::Json>& lord,
                                 const std::string& lordID) {
  if (!world.is_object()) return "\"world\" is not an object";
  owner_ = lordID;
  LordState& owner = lords_[owner_];
  owner.lordID = owner_;
  ReadLord(owner, lord);
  me_ = &owner;
  if (auto p = ToPos(world.value("townPos", base::Json())); p.size() == 2) me_->town = p;
  secondsPerTile_ = world.value("secondsPerTile", secondsPerTile_);
  ruleTimes_ = !world.contains("secondsPerTile") && battleplay::Judge::HasSheets();
  gatherSeconds_ = world.value("gatherSeconds", gatherSeconds_);
  battleSeconds_ = world.value("battleSeconds", battleSeconds_);
  gatherAmount_ = world.value("gatherAmount", gatherAmount_);
  marchSlots_ = world.value("marchSlots", marchSlots_);
  attackLeaderSeconds_ = world.value("attackLeaderSeconds", attackLeaderSeconds_);
  rallyReportUnits_ = world.value("rallyReportUnits", base::Json::object());
  homeTroops_ = world.value("homeTroops", base::Json::object());
  if (!homeTroops_.is_object()) homeTroops_ = base::Json::object();
  homeWeapons_ = world.value("homeWeapons", base::Json::object());
  if (!homeWeapons_.is_object()) homeWeapons_ = base::Json::object();
  HomeTroopsOf(owner);
  ruinRewardStarts_ = world.value("ruinRewardStart", base::Json::array());
  viewport_ = world.value("viewport", base::Json::object());
  if (!viewport_.is_object()) return "\"world\" \"viewport\" is not an object";
  for (const char* key : {"goldCosts", "standbySeconds"}) {
    if (world.contains(key) && !world[key].is_object())
      return std::string("\"") + key + "\" is not an object";
  }
  goldCosts_ = world.value("goldCosts", base::Json::object());
  standbySeconds_ = world.value("standbySeconds", base::Json::object());
  depot_ = world.value("depotStock", base::Json::array());
  alliancePost_ = world.value("alliancePost", base::Json::object());
  if (!alliancePost_.is_object()) return "\"alliancePost\" is not an object";
  reportBody_ = world.value("reportBody", base::Json::object());
  if (!reportBody_.is_object()) return "\"reportBody\" is not an object";
  if (std::string err = firstKills_.Load(world.value("firstKillRewards", base::Json::array()));
      !err.empty())
    return err;
  struct ListKey {
    const char* name;
    base::Json* into;
  };
  for (const ListKey& k :
       {ListKey{"marches", &sendAtStart_}, ListKey{"otherMarches", &othersAtStart_},
        ListKey{"stationed", &stationedAtStart_}, ListKey{"allyRallies", &ralliesAtStart_},
        ListKey{"allyJoins", &allyJoins_}, ListKey{"depotStock", &depot_},
        ListKey{"rallies", &myRalliesAtStart_},
        ListKey{"hostileRallies", &hostileRalliesAtStart_}}) {
    if (!world.contains(k.name)) continue;
    if (!world[k.name].is_array()) return std::string("\"") + k.name + "\" is not an array";
    *k.into = world[k.name];
  }
  for (const char* key : {"hostileMarch", "monsterMarch"}) {
    if (!world.contains(key)) continue;
    if (!world[key].is_object()) return std::string("\"") + key + "\" is not an object";
    (std::string(key) == "hostileMarch" ? hostile_ : monster_) = world[key];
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
      push.count = std::clamp<int64_t>(entry.value("count", int64_t{1}), 1, 200000);
      pushes_.push_back(std::move(push));
    }
  }
  loaded_ = true;
  return {};
}

int64_t ContinentWorld::Duration(const Pos& from, const Pos& to) const {
  if (from.size() < 2 || to.size() < 2) return kSec;
  const double tiles = std::hypot(to[0] - from[0], to[1] - from[1]);
  // floor(distance x seconds per tile), at least a second
  const auto secs = static_cast<int64_t>(std::floor(tiles * secondsPerTile_));
  return std::max<int64_t>(1, secs) * kSec;
}

base::Json ContinentWorld::TakeHomeItems(const std::string& lordID) {
  LordState* lord = lords_.count(lordID) ? &lords_[lordID] : nullptr;
  if (!lord) return base::Json::array();
  base::Json items = std::move(lord->homeItems);
  lord->homeItems = base::Json::array();
  return items;
}

void ContinentWorld::AddTownUnits(const std::string& lordID, const base::Json& units) {
  As(lordID);
  AddUnits(units, +1);
}

int64_t ContinentWorld::WayOut(const March& m) const {
  if (!ruleTimes_) return Duration(m.from, m.dst);
  return Judge().MarchSeconds(m.purpose, m.from, m.dst, m.foType, m.units) * kSec;
}

int64_t ContinentWorld::RallyWalk(const Rally& r) const {
  if (!ruleTimes_) return Duration(r.from, r.dst);
  base::Json all = base::Json::array();
  for (const March& m : marches_)
    if (m.rally == r.uuid)
      for (const auto& u : m.units) all.push_back(u);
  return Judge().RallySeconds(r.purpose, r.from, r.dst, r.foType, all) * kSec;
}

void ContinentWorld::AddUnits(const base::Json& units, int sign) {
  for (const auto& u : units) {
    const auto type = u.value("Type", 0);
    const auto count = u.value("Count", 0) * sign;
    auto it = std::find_if(me_->troops.begin(), me_->troops.end(),
                           [&](const base::Json& t) { return t.value("Type", 0) == type; });
    if (it == me_->troops.end()) {
      if (count > 0) me_->troops.push_back(base::Json{{"Type", type}, {"Count", count}});
      continue;
    }
    const int total = it->value("Count", 0) + count;
    if (total < 1) {
      me_->troops.erase(it);
    } else {
      (*it)["Count"] = total;
    }
  }
}

void ContinentWorld::AddResource(uint16_t type, int64_t amount) {
  if (!me_->wallet.is_object()) me_->wallet = base::Json::object();
  auto& list = me_->wallet["RcsWallet"];
  if (!list.is_array()) list = base::Json::array();
  for (auto& r : list) {
    if (r.value("Type", 0) != type) continue;
    r["Amount"] = r.value("Amount", int64_t{0}) + amount;
    return;
  }
  list.push_back(base::Json{{"Type", type}, {"Amount", amount}});
}

namespace {

int64_t AmountIn(const base::Json& list, uint16_t type) {
  int64_t total = 0;
  if (list.is_array())
    for (const auto& r : list)
      if (r.value("Type", 0) == type) total += r.value("Amount", int64_t{0});
  return total;
}

// Adds `sign` x each of `resources` into the Resource list `into`.
void Merge(base::Json& into, const base::Json& resources, int sign) {
  if (!into.is_array()) into = base::Json::array();
  for (const auto& r : resources) {
    const auto type = r.value("Type", 0);
    const int64_t amount = r.value("Amount", int64_t{0}) * sign;
    auto it = std::find_if(into.begin(), into.end(),
                           [&](const base::Json& e) { return e.value("Type", 0) == type; });
    if (it == into.end()) {
      into.push_back(base::Json{{"Type", type}, {"Amount", amount}});
    } else {
      (*it)["Amount"] = it->value("Amount", int64_t{0}) + amount;
    }
  }
}

// A list of positive counts or amounts, none of them out of range.
bool Positive(const base::Json& list, const char* key) {
  if (!list.is_array() || list.empty()) return false;
  for (const auto& e : list)
    if (!e.is_object() || e.value(key, int64_t{0}) <= 0) return false;
  return true;
}

}  // namespace

bool ContinentWorld::HasUnits(const base::Json& units) const {
  if (!Positive(units, "Count")) return false;
  for (const auto& u : units) {
    int64_t have = 0;
    for (const auto& t : me_->troops)
      if (t.value("Type", 0) == u.value("Type", 0)) have = t.value("Count", int64_t{0});
    int64_t want = 0;
    for (const auto& v : units)
      if (v.value("Type", 0) == u.value("Type", 0)) want += v.value("Count", int64_t{0});
    if (want > have) return false;
  }
  return true;
}

bool ContinentWorld::HasResources(const base::Json& resources) const {
  if (!Positive(resources, "Amount")) return false;
  const base::Json& list = me_->wallet.is_object()
                               ? me_->wallet.value("RcsWallet", base::Json::array())
                               : base::Json::array();
  for (const auto& r : resources)
    if (AmountIn(resources, r.value("Type", 0)) > AmountIn(list, r.value("Type", 0))) return false;
  return true;
}

// Free coins are spent before bought ones.
bool ContinentWorld::PayGold(int64_t amount) { return PayGoldFrom(me_->wallet, amount); }

int64_t ContinentWorld::GoldCost(CommandID cmd) const {
  const std::string name(base::EnumNameView(cmd));
  if (goldCosts_.contains(name) && goldCosts_[name].is_number_integer())
    return goldCosts_[name].get<int64_t>();
  switch (cmd) {
    case CommandID::MoveHomeTownRandomByGoldCoin:
      return 200;
    case CommandID::MoveHomeTownXYByGoldCoin:
      return 400;
    default:
      return 50;
  }
}

const base::Json* ContinentWorld::ObjectAt(const Pos& pos, std::string* group) const {
  for (const auto& [key, list] : viewport_.items()) {
    if (list.is_object() && ToPos(list.value("Pos", base::Json())) == pos) {
      if (group) *group = key;
      return &list;
    }
    if (!list.is_array()) continue;
    for (const auto& f : list) {
      if (!f.is_object() || ToPos(f.value("Pos", base::Json())) != pos) continue;
      if (group) *group = key;
      return &f;
    }
  }
  return nullptr;
}

bool ContinentWorld::FreeTile(const Pos& pos) const {
  return OnContinent(pos) && pos != me_->town && ObjectAt(pos) == nullptr;
}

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
  m.lineFrom = Centre(m.from);
  m.lineTo = Centre(m.dst);
  if (m.mine) AddUnits(m.units, -1);
  marches_.push_back(std::move(m));
  Sighted(marches_.back(), now);
  ShowToOthers(marches_.back(), pending_);
  return marches_.back();
}

std::vector<std::string> ContinentWorld::RallyLords(const Rally& r) const {
  std::vector<std::string> out;
  if (r.mine) out.push_back(r.lordID);
  for (const March& m : marches_)
    if (m.mine && m.rally == r.uuid && std::find(out.begin(), out.end(), m.lordID) == out.end())
      out.push_back(m.lordID);
  return out;
}

void ContinentWorld::ShowToOthers(const March& m, Pushes& out) {
  if (!m.mine) return;
  const base::Json flag{
      {"Flags", uint64_t{1} << static_cast<int>(nDataTables::ChangeDataFlag::CDF_March)}};
  for (const auto& [id, l] : lords_)
    if (id != m.lordID) Emit(out, id, NotiID::UpdateChangedFlags, flag);
}

void ContinentWorld::TellRally(const Rally& r, Pushes& out) {
  for (const std::string& lord : RallyLords(r))
    Emit(out, lord, NotiID::ChangeMultiMarch, base::Json{{"MarchInfo", RallyInfo(r)}});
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

ContinentWorld::March* ContinentWorld::FindMarch(const std::string& uuid) {
  for (March& m : marches_)
    if (m.uuid == uuid) return &m;
  return nullptr;
}

ContinentWorld::Rally* ContinentWorld::FindRally(const std::string& uuid) {
  for (Rally& r : rallies_)
    if (r.uuid == uuid && r.state != kDispersed) return &r;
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
  if (!m.rally.empty()) j["MultiMarchUUID"] = m.rally;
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
  if (!m.rally.empty()) j["DstMultiMarchUUID"] = m.rally;
  return j;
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
  return j;
}

base::Json ContinentWorld::WatchedRally(const Rally& r, int64_t now) const {
  base::Json j = base::Json::object();
  // A town without a tower of its own sees at the first level, as with single marches.
  j["WatchTowerLv"] = std::max(1, me_->watchTowerLevel);
  j["LordID"] = r.lordID;
  j["LordNickname"] = r.nickname;
  j["LordAllianceInitial"] = r.allianceInitial;
  j["LordAllianceUUID"] = r.allianceUUID;
  j["MultiMarchUUID"] = r.uuid;
  j["MultiMarchCurrentState"] = r.state;
  j["RallyStandbyTimeType"] = r.standby;
  j["MarchStartTick"] = r.startTick;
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

// The march heads home from where it stands now; what it carries stays with it.
void ContinentWorld::TurnHome(March& m, int64_t now, Pushes& out) {
  const Point at = [&] {
    const base::Json line = Line(m.lineFrom, m.lineTo, m.begin, m.end, now);
    return Point{line["CurrentPos"]["Pos"][0].get<double>(),
                 line["CurrentPos"]["Pos"][1].get<double>()};
  }();
  if (m.state == kReturning) return;
  // Called back while exploring: it brings what the rounds so far found.
  if (m.job == Job::Explore && m.state == kArrived) Explored(m, now, out);
  // Moving out, it takes as long back as it has been out; staying, the way from its tile.
  const Pos tile{static_cast<int32_t>(std::floor(at[0])), static_cast<int32_t>(std::floor(at[1]))};
  const int64_t back = m.state == kMoving ? std::max<int64_t>(now - m.begin, kSec / 10)
                       : ruleTimes_ && m.way > 0 && tile == m.dst ? m.way
                                                                  : Duration(tile, m.from);
  m.rally.clear();
  ReturnTo(m, now, back, at);
  if (m.mine)
    Emit(out, m.lordID, NotiID::ChangeSingleMarch, base::Json{{"MarchInfo", MarchInfo(m)}});
}

void ContinentWorld::ReturnTo(March& m, int64_t begin, int64_t duration, const Point& from) {
  m.state = kReturning;
  m.begin = begin;
  m.end = begin + duration;
  m.lineFrom = from;
  m.lineTo = Centre(m.from);
  m.stayEnd = 0;
}

// The rally ends: its members' marches go home, each on its own.
void ContinentWorld::Disperse(Rally& r, int64_t now, Pushes& out) {
  r.state = kDispersed;
  r.begin = r.end = now;
  TellRally(r, out);
  for (March& m : marches_)
    if (m.rally == r.uuid) TurnHome(m, now, out);
}

ContinentWorld::LordState* ContinentWorld::TownLordAt(const Pos& pos) {
  for (auto& [id, l] : lords_)
    if (l.town == pos) return &l;
  return nullptr;
}

void ContinentWorld::Sighted(const March& m, int64_t now) {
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
  target->watched.push_back(w);
  Emit(pending_, target->lordID, NotiID::CatchingBeganSingleMarchFromWatchTower,
       base::Json{{"Info", w}});
}

// The fight's result for the lord's troop, and its report in the mailbox; a defending lord of
// this world loses what the outcome says and gets the report too.
void ContinentWorld::Fought(March& m, int64_t when, Pushes& out) {
  if (!m.mine) return;
  As(m.lordID);
  LordState* defender = m.foType == kFoTown ? TownLordAt(m.dst) : nullptr;
  if (defender == me_) defender = nullptr;
  const Outcome outcome = Decide(m, defender);
  const base::Json* target = ObjectAt(m.dst);
  // The fight as the engine played it; the time, place and sides here.
  base::Json report = outcome.body;
  const bool hunting = outcome.kind == battleplay::Kind::Hunting;
  if (hunting) {
    report["IsWin"] = outcome.attackerWins;
    report["MonsterType"] = m.foType;
    report["MonsterLv"] = target ? target->value("Level", 1) : 1;
    report["Pos"] = m.dst;
    report["AttackerNickname"] = me_->nickname;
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
    report["AttackerTownPos"] = me_->town;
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
  }
  base::Json mail = base::Json::object();
  mail["ID"] = nextMail_++;
  mail["UUID"] = "mail-report-" + m.uuid;
  mail["SendTime"] = when;
  mail["MailType"] = hunting ? 8 : 5;  // MT_HuntingResult, MT_FieldBattle
  mail["Body"] = report.dump();
  mail["Category"] = m.foType == kFoTown ? 2 : 3;  // MCT_PvPReport, MCT_PvEReport; not sent
  std::optional<base::Json> monster;
  if (!m.rally.empty()) monster = RallyMonsterMail(m, when, outcome);
  me_->reports.insert(me_->reports.begin(), monster ? *monster : mail);
  // A first kill only comes with a won hunt.
  if (target && m.rally.empty() && outcome.attackerWins)
    if (auto hunt = firstKills_.HuntingMail(*target, static_cast<uint16_t>(m.foType), when,
                                            "mail-hunt-" + m.uuid, nextMail_++))
      me_->reports.insert(me_->reports.begin(), *hunt);
  const base::Json newMail{
      {"Flags", uint64_t{1} << static_cast<int>(nDataTables::ChangeDataFlag::CDF_NewMail)}};
  Emit(out, m.lordID, NotiID::UpdateChangedFlags, newMail);
  base::Json result = base::Json::object();
  result["TroopUUID"] = "troop-" + m.uuid;
  result["FoType"] = m.foType;
  result["BattleResult"] = outcome.attackerWins ? 1 : 2;
  result["RemainUnits"] = outcome.attackerRemain;
  result["TreatmentUnits"] = base::Json::array();
  m.units = outcome.attackerRemain;
  Merge(m.cargo, outcome.plunder, +1);
  Emit(out, m.lordID, NotiID::FieldBattleResult, result);
  if (!defender) return;
  // The defender: troops and resources lost, the sighting over, the report in their mailbox.
  As(defender->lordID);
  // The supporters' copies, before the losses can send a wiped-out one home.
  std::vector<std::string> supporters;
  for (const March* s : SupportersAt(*defender))
    if (s->mine && s->lordID != m.lordID &&
        std::find(supporters.begin(), supporters.end(), s->lordID) == supporters.end())
      supporters.push_back(s->lordID);
  const std::map<std::string, base::Json> shares =
      SettleTownSide(*me_, outcome.defenderLost, when, out);
  SpendWeapons(*me_, outcome.weaponsSpent);
  Merge(me_->wallet["RcsWallet"], outcome.plunder, -1);
  base::Json watching = base::Json::array();
  for (auto& w : me_->watched)
    if (w.value("SingleMarchUUID", std::string()) != m.uuid) watching.push_back(std::move(w));
  me_->watched = std::move(watching);
  // Each lord of the town's side reads their own share of it; alone, the host's is the side.
  const auto ownCopy = [&](const std::string& lordID) {
    base::Json copy = mail;
    if (!report.contains("DefenserTotalBattleInfo")) return copy;
    base::Json body = report;
    const auto it = shares.find(lordID);
    if (shares.size() < 2 || it == shares.end())
      body["MyBattleLordInfo"] = body["DefenserTotalBattleInfo"];
    else
      body["MyBattleLordInfo"] =
          base::Json{{"Units", it->second}, {"KillUnit", base::Json::array()}};
    copy["Body"] = body.dump();
    return copy;
  };
  base::Json theirs = ownCopy(defender->lordID);
  theirs["ID"] = nextMail_++;
  theirs["UUID"] = "mail-report-" + m.uuid + "-defence";
  me_->reports.insert(me_->reports.begin(), theirs);
  const auto flag = [](nDataTables::ChangeDataFlag f) {
    return uint64_t{1} << static_cast<int>(f);
  };
  // Each supporter fought on the town's side: the defence report is theirs too.
  for (const std::string& lordID : supporters) {
    LordState* supporter = StateOf(lordID);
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
  base::Json defended = result;
  defended["TroopUUID"] = "troop-town";
  defended["FoType"] = kFoTown;
  defended["RemainUnits"] = me_->troops;
  Emit(out, defender->lordID, NotiID::FieldBattleResult, defended);
  As(m.lordID);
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
             support = base::Json::array();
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
      case Job::Support:
        support.push_back(base::Json{{"MarchUUID", m.uuid}});
        break;
      default:
        break;
    }
  }
  return base::Json{{"FarmInfo", farms},
                    {"RuinsInfo", ruins},
                    {"CampInfo", camps},
                    {"TroopSupportInfo", support}};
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
      const bool farm = group == "FieldFarmObjs";
      m.job = m.purpose == kScout          ? Job::Scout
              : m.purpose == kSupportTroop ? Job::Support
              : farm                       ? Job::Gather
              : m.foType == kFoCamp        ? Job::Camp
              : m.foType == kFoTreasureBox ? Job::Scout
                                           : Job::Fight;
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
      return sent(std::move(m));
    }
    case CommandID::SingleMarchToCamp: {
      if (auto why = RefuseSend(units, dst)) return Error(why->c_str());
      if (group != "FieldCampObjs") return Error("EC_ObjectNotFound");
      if (!target->value("OccupierLordUUID", std::string()).empty())
        return Error("EC_InvalidObjectState");
      March m;
      m.dst = dst;
      m.purpose = kAttack;
      m.foType = kFoCamp;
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
      return base::Json{{"MarchInfo", MarchInfo(*m)}};
    }
    case CommandID::SingleMarchAccelerationByItem:
    case CommandID::SingleMarchAccelerationByGoldCoin: {
      March* m = FindMarch(uuid);
      if (!m || !Mine(*m)) return Error("EC_ObjectNotFound");
      if ((m->state != kMoving && m->state != kReturning) || m->end <= now)
        return Error("EC_InvalidObjectState");
      if (cmd == CommandID::SingleMarchAccelerationByGoldCoin && !PayGold(GoldCost(cmd)))
        return Error("EC_InsufficientWallet");
      SpeedUpLine(m->lineFrom, m->lineTo, m->begin, m->end, now,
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
      const std::string key = std::to_string(r.standby);
      const int64_t wait = standbySeconds_.contains(key) && standbySeconds_[key].is_number()
                               ? standbySeconds_[key].get<int64_t>()
                               : DefaultStandbySeconds(r.standby);
      r.state = kWaiting;
      r.startTick = now + wait * kSec;
      r.begin = r.end = now;
      r.lineFrom = r.lineTo = Centre(me_->town);
      for (const auto& a : allyJoins_)
        if (a.is_object())
          r.allies.push_back(base::Json{{"SingleMarchUUID", "ally-" + std::to_string(next_++)},
                                        {"LordNickname", a.value("nickname", std::string())},
                                        {"Units", a.value("units", base::Json::array())}});
      // The leader's own troop waits in the town for the others.
      March m;
      m.dst = dst;
      m.purpose = kJoinRally;
      m.foType = r.foType;
      m.units = units;
      m.job = Job::Rally;
      m.rally = r.uuid;
      March& leader = Send(std::move(m), now);
      r.leader = leader.uuid;
      leader.state = kArrived;
      leader.end = now;
      leader.lineFrom = leader.lineTo = Centre(me_->town);
      rallies_.push_back(r);
      TellRally(rallies_.back(), pending_);
      // Every member of the leader's alliance learns that an assembly runs.
      const base::Json assemble{
          {"Flags", uint64_t{1} << static_cast<int>(
                        nDataTables::ChangeDataFlag::CDF_MyAllianceMultiMarchNoti)}};
      for (const std::string& id : LordIDs())
        if (SameAlliance(r.lordID, id)) Emit(pending_, id, NotiID::UpdateChangedFlags, assemble);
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
      if (r->state != (callOff ? kWaiting : kRallyMoving)) return Error("EC_InvalidObjectState");
      if (cmd == CommandID::CancelMultiMarchByGoldCoin && !PayGold(GoldCost(cmd)))
        return Error("EC_InsufficientWallet");
      Disperse(*r, now, pending_);
      return base::Json::object();
    }
    case CommandID::KickSingleMarchInRally: {
      Rally* r = FindRally(rallyUUID);
      if (!r || !Leads(*r)) return Error("EC_ObjectNotFound");
      if (r->state != kWaiting) return Error("EC_InvalidObjectState");
      const std::string kick = request.value("SingleMarchUUID", std::string());
      for (auto it = r->allies.begin(); it != r->allies.end(); ++it) {
        if (it->value("SingleMarchUUID", std::string()) != kick) continue;
        r->allies.erase(it);
        TellRally(*r, pending_);
        return base::Json::object();
      }
      March* m = FindMarch(kick);
      if (!m || m->rally != r->uuid) return Error("EC_ObjectNotFound");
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
      if (cmd == CommandID::MultiMarchAccelerationByGoldCoin && !PayGold(GoldCost(cmd)))
        return Error("EC_InsufficientWallet");
      SpeedUpLine(r->lineFrom, r->lineTo, r->begin, r->end, now,
                  SpeedUpPercent(request.value("UseItemType", uint16_t{0})));
      for (March& m : marches_) {
        if (m.rally != r->uuid) continue;
        m.lineFrom = r->lineFrom;
        m.begin = r->begin;
        m.end = r->end;
      }
      TellRally(*r, pending_);
      return base::Json{{"MultiMarchEndTick", r->end}};
    }
    case CommandID::MultiMarchParticipantAccelerationByItem:
    case CommandID::MultiMarchParticipantAccelerationByGoldCoin: {
      Rally* r = FindRally(rallyUUID);
      March* m = FindMarch(request.value("SingleMarchUUID", std::string()));
      if (!r || !m || !Mine(*m) || m->rally != r->uuid) return Error("EC_ObjectNotFound");
      if (m->state != kMoving || r->state != kWaiting || m->end <= now)
        return Error("EC_InvalidObjectState");
      if (cmd == CommandID::MultiMarchParticipantAccelerationByGoldCoin && !PayGold(GoldCost(cmd)))
        return Error("EC_InsufficientWallet");
      SpeedUpLine(m->lineFrom, m->lineTo, m->begin, m->end, now,
                  SpeedUpPercent(request.value("UseItemType", uint16_t{0})));
      Emit(pending_, m->lordID, NotiID::ChangeSingleMarch,
           base::Json{{"MarchInfo", MarchInfo(*m)}});
      return base::Json{{"ParticipantEndTick", m->end}};
    }
    default:
      return std::nullopt;
  }
}

std::optional<base::Json> ContinentWorld::TownReply(CommandID cmd, const base::Json& request,
                                                    int64_t now) {
  (void)now;
  // The alliance's spot: the first free tile around its fortress.
  auto alliancePos = [&]() -> std::optional<Pos> {
    const base::Json forts = viewport_.value("FieldAlFortress", base::Json::array());
    if (!forts.is_array() || forts.empty()) return std::nullopt;
    const Pos at = ToPos(forts[0].value("Pos", base::Json()));
    if (at.size() != 2) return std::nullopt;
    for (int r = 1; r < 6; ++r)
      for (int dx = -r; dx <= r; ++dx)
        for (int dy = -r; dy <= r; ++dy)
          if (Pos p{at[0] + dx, at[1] + dy}; FreeTile(p)) return p;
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
  // A town with troops out stays where they will come back to.
  if (std::any_of(marches_.begin(), marches_.end(), [&](const March& m) { return Mine(m); }))
    return Error("EC_MarchExist");
  Pos to;
  if (cmd == CommandID::MoveHomeTownXYByItem || cmd == CommandID::MoveHomeTownXYByGoldCoin) {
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
  if (gold && !PayGold(GoldCost(cmd))) return Error("EC_InsufficientWallet");
  MoveTown(to);
  return base::Json::object();
}

std::optional<base::Json> ContinentWorld::Reply(const std::string& lordID, CommandID cmd,
                                                const base::Json& body, int64_t now) {
  if (!loaded_) return std::nullopt;
  As(lordID);
  // A request that did not decode reads as one with every field absent.
  const base::Json& request = body.is_object() ? body : kNoFields;
  if (auto r = MarchReply(cmd, request, now)) return r;
  if (auto r = RallyReply(cmd, request, now)) return r;
  if (auto r = WarReply(cmd, now)) return r;
  if (auto r = TownReply(cmd, request, now)) return r;
  switch (cmd) {
    case CommandID::MyMarchList: {
      base::Json list = base::Json::array(), multi = base::Json::array();
      for (const March& m : marches_)
        if (Mine(m)) list.push_back(MarchInfo(m));
      for (const Rally& r : rallies_)
        if (r.state != kDispersed &&
            (Leads(r) || std::any_of(marches_.begin(), marches_.end(),
                                     [&](const March& m) { return Mine(m) && m.rally == r.uuid; })))
          multi.push_back(RallyInfo(r));
      return base::Json{{"SingleInfoList", list}, {"MultiInfoList", multi}};
    }
    case CommandID::MySingleMarchStayingInfo:
      return Staying();
    case CommandID::RecentMailList: {
      // The reports of this world's fights; a category without any keeps its scripted mail.
      base::Json mails = base::Json::array();
      for (const auto& m : me_->reports)
        if (m["Category"] == request.value("MailCategoryType", 0)) {
          base::Json mail = m;
          mail.erase("Category");
          mails.push_back(std::move(mail));
        }
      if (mails.empty()) return std::nullopt;
      return base::Json{{"Mails", mails}};
    }
    case CommandID::SingleMarchListByViewport: {
      base::Json list = base::Json::array();
      for (const March& m : marches_) list.push_back(FieldMarch(m));
      base::Json monsters = base::Json::array();
      for (const auto& w : me_->watchedMonsters)
        if (w["Line"].value("EndTick", int64_t{0}) >= now)
          monsters.push_back(base::Json{{"MonsterMarchUUID", w["MarchUUID"]},
                                        {"MarchType", w["MarchType"]},
                                        {"MonsterMarchJson", w["MonsterMarchJson"]},
                                        {"Line", w["Line"]}});
      return base::Json{{"SingleMarchList", list}, {"MonsterMarchList", monsters}};
    }
    case CommandID::MultiMarchListByViewport: {
      base::Json list = base::Json::array();
      for (const Rally& r : rallies_)
        if (r.state != kDispersed) list.push_back(FieldRally(r));
      return base::Json{{"MultiMarchList", list}};
    }
    case CommandID::FieldViewport: {
      base::Json objects = viewport_;
      // A tile a march of the lord stays on shows its occupier.
      for (const char* group : {"FieldFarmObjs", "FieldCampObjs"}) {
        if (!objects.contains(group)) continue;
        for (auto& f : objects[group]) {
          for (const March& m : marches_) {
            if (!m.mine || m.state != kArrived || ToPos(f.value("Pos", base::Json())) != m.dst)
              continue;
            f["OccupierLordUUID"] = m.lordID;
            if (m.job == Job::Gather) {
              f["OccupyingMarchUUID"] = m.uuid;
              f["GatherStartTick"] = m.end;
              f["GatherEndTick"] = m.stayEnd;
              // The whole load over the stay; the sample's fields weigh 1 a unit.
              if (gatherSeconds_ > 0)
                f["GatheringWeightPerSec"] =
                    static_cast<double>(m.load < 0 ? gatherAmount_ : m.load) / gatherSeconds_;
              f["LordNickname"] = m.nickname;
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
      if (found.empty()) return Error("EC_ObjectNotFound");
      return base::Json{{"FoundPos", found}};
    }
    case CommandID::MyTroopInTown:
      return base::Json{{"Troop", {{"TroopUUID", "troop-town"}, {"Units", me_->troops}}}};
    case CommandID::MyWalletInfo:
      return base::Json{{"Wallet", me_->wallet}};
    case CommandID::GetMyDefenseWeaponInfo:
      // Until a fight spends some, the town holds its scripted weapons.
      if (!me_->weaponsSpent) return std::nullopt;
      return base::Json{{"DefenseWeapon", me_->defenseWeapons}};
    case CommandID::DetectMarchingToWatchTower: {
      base::Json list = base::Json::array(), monsters = base::Json::array();
      for (const auto& w : me_->watched)
        if (w["Line"].value("EndTick", int64_t{0}) >= now) list.push_back(w);
      for (const auto& w : me_->watchedMonsters)
        if (w["Line"].value("EndTick", int64_t{0}) >= now) monsters.push_back(w);
      base::Json rallies = base::Json::array();
      for (const Rally& r : rallies_)
        if (r.lordID != me_->lordID && r.dst == me_->town && r.foType == kFoTown &&
            (r.state == kWaiting || r.state == kRallyMoving))
          rallies.push_back(WatchedRally(r, now));
      return base::Json{
          {"SingleMarchList", list}, {"MultiMarchList", rallies}, {"MonsterMarchList", monsters}};
    }
    default:
      return std::nullopt;
  }
}

// What the fixture sets going at the first moment of the clock.
void ContinentWorld::Start(int64_t now, Pushes& out) {
  As(owner_);
  DeclareRalliesAtStart(now);
  for (const auto& entry : sendAtStart_) {
    if (!entry.is_object()) continue;
    March m;
    m.dst = ToPos(entry.value("to", base::Json()));
    m.purpose = entry.value("purpose", uint16_t{1});
    m.units = entry.value("units", base::Json::array());
    std::string group;
    if (const base::Json* f = ObjectAt(m.dst, &group)) m.foType = f->value("Type", uint16_t{0});
    if (group == "FieldTownObjs") m.foType = kFoTown;
    m.job = group == "FieldFarmObjs" ? Job::Gather : Job::Fight;
    if (group == "FieldRuinsObjs") {
      m.foType = kFoRuins;
      m.purpose = kExplore;
      m.job = Job::Explore;
      m.exploreSeconds = ExploreSeconds(entry.value("exploreTime", uint16_t{1}));
      m.ruinRewardStart = fieldcontent::RuinRewardStart(ruinRewardStarts_, explorations_++);
    }
    March& sent = Send(std::move(m), now);
    // An exploration already under way at the start: "explored" seconds of it are behind.
    if (sent.job == Job::Explore && entry.contains("explored")) {
      const int64_t explored =
          std::clamp<int64_t>(entry.value("explored", int64_t{0}), 0, sent.exploreSeconds - 1);
      sent.state = kArrived;
      sent.end = now - explored * kSec;
      sent.begin = sent.end - sent.way;
      sent.stayEnd = sent.end + sent.exploreSeconds * kSec;
    }
  }
  // A lord of this world whose troop already stays in another lord's town.
  for (const auto& entry : stationedAtStart_) {
    if (!entry.is_object()) continue;
    const std::string lordID = entry.value("lordID", std::string());
    const LordState* lord = StateOf(lordID);
    if (!lord || lord->lordID != lordID) continue;
    As(lordID);
    March m;
    m.dst = ToPos(entry.value("to", base::Json()));
    m.from = ToPos(entry.value("from", base::Json()));
    m.purpose = kSupportTroop;
    m.job = Job::Support;
    m.foType = kFoTown;
    m.units = entry.value("units", base::Json::array());
    if (m.dst.size() != 2) continue;
    March& s = Send(std::move(m), now);
    s.state = kArrived;
    s.end = now;
    s.begin = now - s.way;
    s.stayEnd = 0;
  }
  As(owner_);
  for (const auto& entry : othersAtStart_) {
    if (!entry.is_object()) continue;
    March m;
    m.mine = false;
    m.lordID = entry.value("lordID", std::string("lord-other"));
    m.nickname = entry.value("nickname", std::string());
    m.from = ToPos(entry.value("from", base::Json()));
    m.dst = ToPos(entry.value("to", base::Json()));
    m.purpose = entry.value("purpose", uint16_t{1});
    m.units = entry.value("units", base::Json::array());
    if (const base::Json* f = ObjectAt(m.dst)) m.foType = f->value("Type", uint16_t{0});
    if (m.from.size() == 2 && m.dst.size() == 2) Send(std::move(m), now);
  }
  for (const auto& entry : ralliesAtStart_) {
    std::optional<Rally> r = OthersRally(entry, now, "lord-ally", 0);
    if (!r) continue;
    for (const auto& a : entry.value("members", base::Json::array()))
      r->allies.push_back(base::Json{{"SingleMarchUUID", "ally-" + std::to_string(next_++)},
                                     {"LordNickname", a.value("nickname", std::string())},
                                     {"Units", a.value("units", base::Json::array())}});
    rallies_.push_back(std::move(*r));
  }
  if (hostile_) {
    // A hostile lord's march at the town, seen by the watch tower from the first moment.
    const auto from = ToPos(hostile_->value("from", base::Json()));
    const int64_t end = now + hostile_->value("seconds", int64_t{45}) * kSec;
    base::Json w = base::Json::object();
    w["SingleMarchUUID"] = "hostile-1";
    w["LordID"] = "lord-hostile";
    w["LordNickname"] = hostile_->value("nickname", std::string("Raider"));
    w["LordAllianceUUID"] = hostile_->value("allianceUUID", std::string());
    w["DstPos"] = me_->town;
    w["Purpose"] = hostile_->value("purpose", uint16_t{1});
    w["Line"] = Line(Centre(from), Centre(me_->town), now, end, now);
    w["WatchTowerLv"] = hostile_->value("towerLevel", 1);
    w["DstFOType"] = kFoTown;
    w["SrcPos"] = from;
    w["LordTownPos"] = from;
    w["Units"] = hostile_->value("units", base::Json::array());
    me_->watched.push_back(w);
    out.emplace_back(NotiID::CatchingBeganSingleMarchFromWatchTower, base::Json{{"Info", w}});
    hostile_.reset();
  }
  if (monster_) {
    // A monster invasion heading for the town: in the viewport and in the watch tower's list.
    out.emplace_back(WatchMonster(*monster_, "monster-march-1", now));
    monster_.reset();
  }
}

std::pair<NotiID, base::Json> ContinentWorld::WatchMonster(const base::Json& march,
                                                           const std::string& uuid, int64_t now) {
  const auto from = ToPos(march.value("from", base::Json()));
  const int64_t seconds = march.value("seconds", int64_t{0});
  const int64_t end = now + (seconds > 0 ? seconds * kSec : Duration(from, me_->town));
  base::Json w = base::Json::object();
  w["MarchUUID"] = uuid;
  w["WatchTowerLv"] = march.value("towerLevel", 1);
  w["SrcPos"] = from;
  w["DstPos"] = me_->town;
  w["Line"] = Line(Centre(from), Centre(me_->town), now, end, now);
  w["MarchType"] = march.value("marchType", 1);
  w["MonsterMarchJson"] = base::Json{{"InvadeStage", march.value("stage", 1)}}.dump();
  me_->watchedMonsters.push_back(w);
  return {NotiID::CatchingBeganMonsterMarchFromWatchTower, base::Json{{"Info", w}}};
}

void ContinentWorld::SendMonsterMarch(const std::string& lordID, const base::Json& march,
                                      int64_t now) {
  if (!loaded_ || !march.is_object()) return;
  As(lordID);
  if (!me_) return;
  auto push = WatchMonster(march, "monster-invade-" + std::to_string(next_++), now);
  Emit(pending_, lordID, push.first, std::move(push.second));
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
    if (m.state == kMoving && now >= m.end) {
      m.state = kArrived;
      again = true;
      if (m.job == Job::Rally) {
        // At the rally point: it waits there for the rally to leave.
        m.stayEnd = 0;
        changed();
        continue;
      }
      const int64_t stay = m.job == Job::Gather    ? gatherSeconds_ * kSec
                           : m.job == Job::Fight   ? battleSeconds_ * kSec
                           : m.job == Job::Explore ? m.exploreSeconds * kSec
                                                   : 0;
      m.stayEnd = m.job == Job::Camp || m.job == Job::Support ? 0 : m.end + stay;
      if (m.job == Job::Gather)
        for (const auto& f : viewport_.value("FieldFarmObjs", base::Json::array()))
          if (ToPos(f.value("Pos", base::Json())) == m.dst) LoadAt(m, f);
      if (m.job == Job::Deliver && m.foType == kFoAllianceDepot) Merge(depot_, m.cargo, +1);
      if (m.job == Job::Deliver) m.cargo = base::Json::array();
      if (m.job == Job::Withdraw) Merge(depot_, m.cargo, -1);
      if (m.job == Job::Scout && m.foType == kFoTreasureBox) {
        // The box's rewards from the reward sheets its level names, carried home.
        if (const base::Json* box = ObjectAt(m.dst); box && battleplay::Judge::HasSheets())
          m.items = Judge().BoxRewards(box->value("Level", 1));
        fieldcontent::TakeTreasureBox(viewport_, m.dst);
      } else if (m.job == Job::Scout)
        Scouted(m, m.end, out);
      changed();
      fieldChanged();
    } else if (m.state == kArrived && m.stayEnd > 0 && now >= m.stayEnd && m.job != Job::Rally) {
      if (m.job == Job::Fight) Fought(m, m.stayEnd, out);
      if (m.job == Job::Explore) Explored(m, m.stayEnd, out);
      if (m.job == Job::Gather) {
        bool farm = false;
        if (viewport_.contains("FieldFarmObjs") && viewport_["FieldFarmObjs"].is_array())
          for (auto& f : viewport_["FieldFarmObjs"]) {
            if (ToPos(f.value("Pos", base::Json())) != m.dst) continue;
            farm = true;
            if (const uint16_t type = ResourceOfField(f.value("Type", uint16_t{0}))) {
              if (m.load < 0) LoadAt(m, f);
              m.cargo = base::Json::array({base::Json{{"Type", type}, {"Amount", m.load}}});
              // The field is lowered by what the march carries away.
              if (f.contains("RemainResource") && f["RemainResource"].is_object()) {
                auto& left = f["RemainResource"]["Amount"];
                const int64_t had = left.is_number_integer() ? left.get<int64_t>() : 0;
                left = std::max<int64_t>(0, had - m.load);
              }
            }
          }
        (void)farm;
      }
      ReturnTo(m, m.stayEnd, ruleTimes_ && m.way > 0 ? m.way : Duration(m.dst, m.from),
               Centre(m.dst));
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
      r.lineFrom = Centre(r.from);
      r.lineTo = Centre(r.dst);
      for (March& m : marches_) {
        if (m.rally != r.uuid) continue;
        if (m.state != kArrived) {
          TurnHome(m, now, out);
          continue;
        }
        m.state = kMoving;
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
      As(r.mine ? r.lordID : owner_);
      if (r.mine) RecordRallyBattle(r, r.stayEnd);
      const std::vector<std::string> told = RallyLords(r);
      // Each member goes home from the target, the whole way.
      for (March& m : marches_) {
        if (m.rally != r.uuid) continue;
        m.rally.clear();
        March back = m;  // the member's own way from the target, by its own troop
        back.from = m.from;
        back.dst = r.dst;
        back.foType = r.foType;
        back.purpose = 1;  // SMPP_Attack
        ReturnTo(m, r.stayEnd, ruleTimes_ ? WayOut(back) : Duration(r.dst, m.from), Centre(r.dst));
        if (m.mine)
          Emit(out, m.lordID, NotiID::ChangeSingleMarch, base::Json{{"MarchInfo", MarchInfo(m)}});
      }
      r.state = kDispersed;
      r.begin = r.end = r.stayEnd;
      for (const std::string& lord : told)
        Emit(out, lord, NotiID::ChangeMultiMarch, base::Json{{"MarchInfo", RallyInfo(r)}});
      gone = true;
      return;
    }
  }
}

ContinentWorld::Pushes ContinentWorld::Advance(int64_t now) {
  Pushes out;
  if (!loaded_) return out;
  if (!started_) {
    started_ = true;
    Start(now, out);
  }
  out.insert(out.end(), std::make_move_iterator(pending_.begin()),
             std::make_move_iterator(pending_.end()));
  pending_.clear();
  for (auto it = pushes_.begin(); it != pushes_.end();) {
    if (it->due < 0) it->due = now + it->after * kSec;
    if (now < it->due) {
      ++it;
      continue;
    }
    for (int64_t i = 0; i < it->count; ++i) out.emplace_back(it->id, it->body);
    if (it->every == 0) {
      it = pushes_.erase(it);
      continue;
    }
    it->due = now + it->every * kSec;
    ++it;
  }
  // Rallies first: a rally that leaves or ends moves its members' marches.
  for (auto it = rallies_.begin(); it != rallies_.end();) {
    bool gone = it->state == kDispersed;
    if (!gone) AdvanceRally(*it, now, out, gone);
    it = gone ? rallies_.erase(it) : it + 1;
  }
  for (auto it = marches_.begin(); it != marches_.end();) {
    bool gone = false;
    AdvanceMarch(*it, now, out, gone);
    it = gone ? marches_.erase(it) : it + 1;
  }
  ReportRallyMembers(out);
  As(owner_);
  return out;
}

}  // namespace devserver
