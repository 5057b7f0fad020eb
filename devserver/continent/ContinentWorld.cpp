/*
 * Plays a continent map in memory: it takes a JSON world, answers client commands from that state,
 * and turns the passing of time into notifications. Load fills the owner's LordState and the
 * starting lists, AddLord adds further lords, and Reply and Advance do nothing before a Load has
 * succeeded. Much of the work goes through me_, the lord being played, so As(lordID) has to come
 * before calls that read or change troops, wallet or town. The first Advance runs Start, which
 * sends what the world lists; each later one moves pushes, rallies and marches on. The owner's
 * pushes are returned by Advance, while Emit sets other lords' aside in lordPending_.
 */
#include "devserver/continent/ContinentWorld.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Enum.h"
#include "devserver/continent/BattlePlay.h"
#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/FieldContentPlay.h"
#include "devserver/continent/TownWorkRules.h"
#include "devserver/continent/WorldCodes.h"
#include "engine/Log.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/SystemEnums.h"

#include "devserver/continent/WorldHelpers.h"

namespace devserver {

using packet_client2continent::CommandID;
using packet_client2continent::NotiID;
using namespace worldhelp;

// Copies what it needs out of a lord's replies, keyed by command name; a reply that is absent
// leaves its fields as they were. Effects and archer tower levels are appended, not replaced, so
// the state handed in has to be a fresh one.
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
      it != lord.end() && it->second.contains("LordInfo") && it->second["LordInfo"].is_object()) {
    l.greatman = it->second["LordInfo"].value("MainGreatManType", uint16_t{0});
    l.lordLevel = it->second["LordInfo"].value("Level", 0);
  }
  // The town's record is the second source of the name, so it is read only after MyLordInfo gave
  // none.
  if (l.nickname.empty() && l.townInfo.is_object() && l.townInfo["TownInfo"].is_object())
    l.nickname = l.townInfo["TownInfo"].value("LordNickname", std::string());
  if (auto it = lord.find("MyBuildingInfo"); it != lord.end() && it->second.is_object())
    for (const auto& b : it->second.value("Buildings", base::Json::array())) {
      if (!b.is_object()) continue;
      const int type = b.value("Type", 0);
      if (type == 1) l.castleLevel = b.value("Level", 1);                       // BT_Castle
      if (type == 2) l.gateLevel = b.value("Level", 1);                         // BT_Gate
      if (type == 25) l.watchTowerLevel = b.value("Level", 1);                  // BT_WatchTower
      // The first depot listed sets the level, as the test needs it still at 0. Castle, gate and
      // watch tower instead take the last one listed.
      if (type == 16 && l.depotLevel == 0) l.depotLevel = b.value("Level", 1);  // BT_Depot
      // Both tower types go into one list, one level per tower in the order of the buildings, so
      // two towers at level 3 give two entries.
      if (type == 22 || type == 35)  // BT_ArcherTower, BT_ArcherTower2
        l.archerTowerLevels.push_back(b.value("Level", 1));
    }
  if (auto it = lord.find("GetMyDefenseWeaponInfo"); it != lord.end() && it->second.is_object() &&
                                                     it->second.contains("DefenseWeapon") &&
                                                     it->second["DefenseWeapon"].is_array())
    l.defenseWeapons = it->second["DefenseWeapon"];
  // The effects the lord's own client is told of are the ones its fights are fought with.
  if (auto it = lord.find("MyBuffEffectInfo"); it != lord.end() && it->second.is_object()) {
    // Lord and alliance effects end up in a single list, l.effects, which EatFood also hands to
    // the food upkeep rule.
    const base::Json info = it->second.value("BuffEffectInfo", base::Json::object());
    for (const char* list : {"LordEffectList", "AllianceEffectList"})
      if (info.is_object() && info.contains(list) && info[list].is_array())
        for (const auto& e : info[list]) l.effects.push_back(e);
  }
}

// Adding an ID again starts that lord over. Load has to come first: it sets owner_ and the
// per-lord troops, weapons and towers that HomeTroopsOf lays over the replies. The owner is turned
// away here because Load has already read its state.
void ContinentWorld::AddLord(const std::string& lordID,
                             const std::map<std::string, base::Json>& lord) {
  if (lordID.empty() || lordID == owner_) return;
  LordState& l = lords_[lordID];
  // Without this reset a second add of the same lord would append its effects and tower levels to
  // the old ones and count them twice.
  l = LordState{};
  l.lordID = lordID;
  ReadLord(l, lord);
  HomeTroopsOf(l);
  PlaceTown(l);
  me_ = StateOf(owner_);  // the map may have moved
}

// The world's own entries for a lord win over what its replies said, so this runs after ReadLord.
// An entry that is missing or not an array leaves the lord's value alone.
void ContinentWorld::HomeTroopsOf(LordState& l) const {
  if (auto it = homeTroops_.find(l.lordID); it != homeTroops_.end() && it->is_array())
    l.troops = *it;
  if (auto it = homeWeapons_.find(l.lordID); it != homeWeapons_.end() && it->is_array())
    l.defenseWeapons = *it;
  if (auto it = archerTowers_.find(l.lordID); it != archerTowers_.end() && it->is_array()) {
    // The list is replaced as a whole: an empty array means a town without archer towers, not one
    // that keeps the towers it read.
    l.archerTowerLevels.clear();
    for (const auto& level : *it)
      if (level.is_number_integer()) l.archerTowerLevels.push_back(level.get<int>());
  }
}

// An unknown ID yields the owner, not null; null comes back only while the owner has no state
// either. A caller that must have exactly the lord it named has to compare lordID on the result,
// as Start does for stationed troops.
ContinentWorld::LordState* ContinentWorld::StateOf(const std::string& lordID) {
  if (auto it = lords_.find(lordID); it != lords_.end()) return &it->second;
  auto it = lords_.find(owner_);
  return it == lords_.end() ? nullptr : &it->second;
}

// The cast only shares the lookup above, which uses find and so never adds a lord to the map.
const ContinentWorld::LordState* ContinentWorld::StateOf(const std::string& lordID) const {
  return const_cast<ContinentWorld*>(this)->StateOf(lordID);
}

// An empty ID stands for the owner, and an unknown one ends there too through StateOf. The owner's
// state must exist by then, which Load sees to.
const base::Json& ContinentWorld::Wallet(const std::string& lordID) const {
  return StateOf(lordID.empty() ? owner_ : lordID)->wallet;
}

base::Json& ContinentWorld::MutableWallet(const std::string& lordID) {
  return StateOf(lordID.empty() ? owner_ : lordID)->wallet;
}

const base::Json& ContinentWorld::Reports(const std::string& lordID) const {
  return StateOf(lordID.empty() ? owner_ : lordID)->reports;
}

// The owner is put first and skipped in the loop, so it is not listed twice; the others follow in
// the order of lords_.
std::vector<std::string> ContinentWorld::LordIDs() const {
  std::vector<std::string> out{owner_};
  for (const auto& [id, l] : lords_)
    if (id != owner_) out.push_back(id);
  return out;
}

// Pushes for the owner, and for an ID that is not in lords_, go to the caller's list. Those for
// another known lord wait in lordPending_ together with the ID, since the caller's list does not
// say whom a push is for.
void ContinentWorld::Emit(Pushes& out, const std::string& lordID, NotiID id, base::Json body) {
  if (lordID == owner_ || !lords_.count(lordID)) {
    out.emplace_back(id, std::move(body));
    return;
  }
  lordPending_.push_back({lordID, id, std::move(body)});
}

// A lord is always on its own side. Two lords without an alliance both have an empty ID, and the
// check for empty keeps them from passing as allies of each other. Without the allianceOf callback
// only the same lord counts.
bool ContinentWorld::SameAlliance(const std::string& a, const std::string& b) const {
  if (a == b) return true;
  if (!allianceOf) return false;
  const std::string mine = allianceOf(a);
  return !mine.empty() && mine == allianceOf(b);
}

// Returns an empty string on success, else the reason the world was refused. Values are stored as
// they are read and loaded_ is set last, so a first Load that fails partway leaves Reply and
// Advance idle.
std::string ContinentWorld::Load(const base::Json& world,
                                 const std::map<std::string, base::Json>& lord,
                                 const std::string& lordID) {
  if (!world.is_object()) return "\"world\" is not an object";
  owner_ = lordID;
  LordState& owner = lords_[owner_];
  owner.lordID = owner_;
  ReadLord(owner, lord);
  me_ = &owner;
  // Comes after ReadLord so that a townPos in the world wins over the position in the owner's
  // MyTownInfo.
  if (auto p = ToPos(world.value("townPos", base::Json())); p.size() == 2) me_->town = p;
  secondsPerTile_ = world.value("secondsPerTile", secondsPerTile_);
  // A world that names secondsPerTile gets plain distance times. Otherwise the sheets' march rules
  // apply, provided the sheets are there. WayOut and RallyWalk choose by this flag.
  ruleTimes_ = !world.contains("secondsPerTile") && battleplay::Judge::HasSheets();
  battleSeconds_ = world.value("battleSeconds", battleSeconds_);
  upkeep_ = world.value("troopUpkeep", false);
  marchSlots_ = world.value("marchSlots", marchSlots_);
  attackLeaderSeconds_ = world.value("attackLeaderSeconds", attackLeaderSeconds_);
  rallyReportUnits_ = world.value("rallyReportUnits", base::Json::object());
  for (const char* key : {"defenders", "raidLeft"}) {
    if (world.contains(key) && !world[key].is_array())
      return std::string("\"") + key + "\" is not an array";
    // Units are filed by tile: a later entry for the same tile replaces the earlier one, and an
    // entry whose Pos is not a pair is passed over.
    for (const auto& d : world.value(key, base::Json::array()))
      if (const Pos at = d.is_object() ? ToPos(d.value("Pos", base::Json())) : Pos{};
          at.size() == 2 && d["Units"].is_array())
        (key == std::string("defenders") ? defenders_ : raidLeft_)[at] = d["Units"];
  }
  homeTroops_ = world.value("homeTroops", base::Json::object());
  // Home troops or weapons of the wrong kind count as none given, while archerTowers of the wrong
  // kind makes the whole load fail.
  if (!homeTroops_.is_object()) homeTroops_ = base::Json::object();
  homeWeapons_ = world.value("homeWeapons", base::Json::object());
  if (!homeWeapons_.is_object()) homeWeapons_ = base::Json::object();
  archerTowers_ = world.value("archerTowers", base::Json::object());
  if (!archerTowers_.is_object()) return "\"archerTowers\" is not an object";
  // Must follow the three maps above, which it reads, and ReadLord, whose values it replaces.
  HomeTroopsOf(owner);
  ruinRewardStarts_ = world.value("ruinRewardStart", base::Json::array());
  viewport_ = world.value("viewport", base::Json::object());
  if (!viewport_.is_object()) return "\"world\" \"viewport\" is not an object";
  palaceTiles_.clear();
  if (auto tile = lord.find("GetPalaceFieldObjDetailInfo");
      tile != lord.end() && tile->second.is_object())
    palaceTileSeed_ = tile->second;
  else
    palaceTileSeed_ = base::Json();
  palaceTaken_ = world.value("palaceTaken", base::Json());
  // Below zero means no time is set yet. Load is given no clock, so Advance works out the due time
  // at its first step.
  palaceTakenDue_ = -1;
  if (!palaceTaken_.is_null() && !palaceTaken_.is_object())
    return "\"palaceTaken\" is not an object";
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
  // A key the world lacks leaves its member as it is, and one that is not an array fails the load.
  // The depot stock was already copied above and goes through here for that array check.
  for (const ListKey& k :
       {ListKey{"marches", &sendAtStart_}, ListKey{"otherMarches", &othersAtStart_},
        ListKey{"stationed", &stationedAtStart_}, ListKey{"allyRallies", &ralliesAtStart_},
        ListKey{"allyJoins", &allyJoins_}, ListKey{"depotStock", &depot_},
        ListKey{"rallies", &myRalliesAtStart_}, ListKey{"hostileRallies", &hostileRalliesAtStart_},
        ListKey{"buildingWork", &buildingWork_}}) {
    if (!world.contains(k.name)) continue;
    if (!world[k.name].is_array()) return std::string("\"") + k.name + "\" is not an array";
    *k.into = world[k.name];
  }
  if (world.contains("thiefEscapes")) {
    if (!world["thiefEscapes"].is_number_integer()) return "\"thiefEscapes\" is not a number";
    thiefEscapes_ = world["thiefEscapes"].get<int>();
  }
  for (const char* key : {"hostileMarch", "monsterMarch"}) {
    if (!world.contains(key)) continue;
    // Several hostile marches may head for the town at once; the watch tower lists each.
    const bool list = std::string(key) == "hostileMarch" && world[key].is_array();
    if (!world[key].is_object() && !list) return std::string("\"") + key + "\" is not an object";
    (std::string(key) == "hostileMarch" ? hostile_ : monster_) = world[key];
  }
  if (world.contains("pushes")) {
    if (!world["pushes"].is_array()) return "\"pushes\" is not an array";
    for (const auto& entry : world["pushes"]) {
      if (!entry.is_object()) return "a push is not an object";
      const auto id = base::ParseEnum<NotiID>(entry.value("notification", std::string()));
      if (!id) return "a push names no notification";
      // Times are in seconds, and negative ones become 0. With after 5, every 10 and count 2, two
      // copies go out five seconds after the first Advance and two more every ten seconds; an
      // every of 0 sends the push once. The cap on count bounds how many copies one step can send.
      TimedPush push;
      push.id = *id;
      push.body = entry.value("body", base::Json::object());
      push.after = std::max<int64_t>(0, entry.value("after", int64_t{0}));
      push.every = std::max<int64_t>(0, entry.value("every", int64_t{0}));
      push.count = std::clamp<int64_t>(entry.value("count", int64_t{1}), 1, 200000);
      pushes_.push_back(std::move(push));
    }
  }
  if (world.contains("forcedMove")) {
    const base::Json& f = world["forcedMove"];
    if (!f.is_object()) return "\"forcedMove\" is not an object";
    ForcedMove move;
    move.to = ToPos(f.value("to", base::Json()));
    if (move.to.size() != 2) return "\"forcedMove\" names no \"to\" tile";
    move.type = f.value("type", move.type);
    move.after = std::max<int64_t>(0, f.value("after", int64_t{0}));
    forced_ = std::move(move);
  }
  if (world.contains("mapChanges")) {
    if (!world["mapChanges"].is_array()) return "\"mapChanges\" is not an array";
    for (const auto& entry : world["mapChanges"]) {
      if (!entry.is_object()) return "a map change is not an object";
      // Only pos has to be a full tile; moveTo goes in unchecked, so a change may leave it out.
      MapChange change;
      change.pos = ToPos(entry.value("pos", base::Json()));
      if (change.pos.size() != 2) return "a map change names no \"pos\" tile";
      change.moveTo = ToPos(entry.value("moveTo", base::Json()));
      change.set = entry.value("set", base::Json::object());
      if (!change.set.is_object()) return "a map change's \"set\" is not an object";
      change.gone = entry.value("gone", false);
      change.after = std::max<int64_t>(0, entry.value("after", int64_t{0}));
      mapChanges_.push_back(std::move(change));
    }
  }
  loaded_ = true;
  return {};
}

// Gives ticks, kSec to the second. From (0,0) to (3,4) is 5 tiles, which at 1.5 seconds a tile
// makes 7.5, floored to 7 seconds. The same tile, or a position without two coordinates, gives one
// second, so a march never takes no time.
int64_t ContinentWorld::Duration(const Pos& from, const Pos& to) const {
  if (from.size() < 2 || to.size() < 2) return kSec;
  const double tiles = std::hypot(to[0] - from[0], to[1] - from[1]);
  // floor(distance x seconds per tile), at least a second
  const auto secs = static_cast<int64_t>(std::floor(tiles * secondsPerTile_));
  return std::max<int64_t>(1, secs) * kSec;
}

// Hands the items over once: a second call finds an empty list. The lookup avoids StateOf on
// purpose of its result, as an unknown lord must get nothing here instead of the owner's items.
base::Json ContinentWorld::TakeHomeItems(const std::string& lordID) {
  LordState* lord = lords_.count(lordID) ? &lords_[lordID] : nullptr;
  if (!lord) return base::Json::array();
  base::Json items = std::move(lord->homeItems);
  // A moved-from value need not be an array any more, so the list is set up again for the next
  // items.
  lord->homeItems = base::Json::array();
  return items;
}

// As makes this lord the current one, and it stays so after the call; whoever works on me_ next
// has to select its own lord.
void ContinentWorld::AddTownUnits(const std::string& lordID, const base::Json& units) {
  As(lordID);
  AddUnits(units, +1);
}

// Distance alone decides when the world sets the pace; under the sheets' rules the purpose, the
// target's type and the units count as well.
int64_t ContinentWorld::WayOut(const March& m) const {
  if (!ruleTimes_) return Duration(m.from, m.dst);
  return Judge().MarchSeconds(m.purpose, m.from, m.dst, m.foType, m.units) * kSec;
}

// A rally walks as one body, so the units of every march that carries its uuid are pooled before
// the rule is asked. The same type from two marches stays as two entries.
int64_t ContinentWorld::RallyWalk(const Rally& r) const {
  if (!ruleTimes_) return Duration(r.from, r.dst);
  base::Json all = base::Json::array();
  for (const March& m : marches_)
    if (m.rally == r.uuid)
      for (const auto& u : m.units) all.push_back(u);
  return Judge().RallySeconds(r.purpose, r.from, r.dst, r.foType, all) * kSec;
}

// Sign +1 adds and -1 takes away. Taking 40 from 100 leaves 60; taking 100 or more removes the
// entry, so no type stays at zero or below. Taking a type that is not at home does nothing, so
// HasUnits has to be asked first where the full number matters.
void ContinentWorld::AddUnits(const base::Json& units, int sign) {
  for (const auto& u : units) {
    const auto type = u.value("Type", 0);
    const auto count = u.value("Count", 0) * sign;
    // Searched afresh for each unit, because the push_back and erase below can invalidate an
    // iterator kept from the last round.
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

// Creates the wallet and its resource list when they are missing, then adds to the entry of that
// type or appends one. A negative amount is applied without a floor, so the balance has to be
// checked beforehand.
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

// A request may name a type twice, so its counts are summed before the comparison: 60 and 60 of
// one type against 100 at home is 120 and fails, though each entry alone would pass. A type not at
// home counts as 0.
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
  // A wallet that is not an object counts as holding nothing. Either branch makes a temporary,
  // which the const reference keeps alive to the end of the function.
  const base::Json& list = me_->wallet.is_object()
                               ? me_->wallet.value("RcsWallet", base::Json::array())
                               : base::Json::array();
  for (const auto& r : resources)
    if (AmountIn(resources, r.value("Type", 0)) > AmountIn(list, r.value("Type", 0))) return false;
  return true;
}

// Free coins are spent before bought ones.
bool ContinentWorld::PayGold(int64_t amount) { return PayGoldFrom(me_->wallet, amount); }

// The first source with a price wins: the world's goldCosts by command name, the itemGoldCost
// callback, the item sheet, then the fixed prices. A goldCosts number is taken as it stands, so 0
// makes a command free, whereas a 0 from the callback or the sheet means no price and the search
// goes on.
int64_t ContinentWorld::GoldCost(CommandID cmd, uint16_t boughtItem) const {
  const std::string name(base::EnumNameView(cmd));
  if (goldCosts_.contains(name) && goldCosts_[name].is_number_integer())
    return goldCosts_[name].get<int64_t>();
  // A command that buys an item costs that item's price: the one the client's button shows.
  const uint16_t item = boughtItem != 0                                 ? boughtItem
                        : cmd == CommandID::CancelSingleMarchByGoldCoin ? 5510  // IT_ReturnMarch
                        : cmd == CommandID::CancelMultiMarchByGoldCoin  ? 5511  // IT_ReturnRegion
                                                                        : 0;
  if (item != 0 && itemGoldCost)
    if (const int64_t price = itemGoldCost(item); price > 0) return price;
  // An item the lord's shop list does not sell costs the item sheet's price.
  if (item != 0 && battleplay::Judge::HasSheets())
    if (const int64_t price = Judge().ItemGoldPrice(item); price > 0) return price;
  // Reached also for an item that neither the shop nor the sheet has a price for.
  switch (cmd) {
    case CommandID::MoveHomeTownRandomByGoldCoin:
      return 200;
    case CommandID::MoveHomeTownXYByGoldCoin:
      return 400;
    default:
      return 50;
  }
}

// Removes the alliance's first match and says whether there was one. Type 24 searches FieldAlFarm
// for an entry of exactly that type, while 26 takes the first FieldAlDepot entry the alliance
// owns. It returns right after the erase, which invalidates the loop's iterator.
bool ContinentWorld::RemoveAllianceBuilding(const std::string& allianceUUID, int64_t foType) {
  // The depot and the monster gate carry no type: one of each per alliance.
  const char* group = foType >= 19 && foType <= 23   ? "FieldAlFortress"
                      : foType == 24 || foType == 25 ? "FieldAlFarm"
                      : foType == 26                 ? "FieldAlDepot"
                      : foType == 38                 ? "FieldAlMonster"
                                                     : nullptr;
  if (!group || !viewport_.contains(group) || !viewport_[group].is_array()) return false;
  const bool typed = foType != 26 && foType != 38;
  auto& list = viewport_[group];
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (!it->is_object() || it->value("OwnerAllianceUUID", std::string()) != allianceUUID) continue;
    if (typed && it->value("Type", int64_t{0}) != foType) continue;
    list.erase(it);
    return true;
  }
  return false;
}

// A group may be a single object or a list, so both shapes are tried, and the first hit wins. The
// pointer leads into viewport_ and holds only until that changes; the group name is written on a
// hit only.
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

// The rule wants to know what stands on the tile, so towns are told apart first: the current
// lord's own, another lord's, or one on the map. A wonder passes its own type, and everything else
// goes in as 0.
std::array<double, 2> ContinentWorld::CentreOf(const Pos& pos) const {
  if (!battleplay::Judge::HasSheets() || pos.size() != 2) return Centre(pos);
  std::string group;
  const base::Json* at = ObjectAt(pos, &group);
  uint16_t type = 0;
  if (pos == me_->town || TownTaken(pos, std::string()) || group == "FieldTownObjs")
    type = kFoTown;
  else if (at && at->is_object() && group == "FieldAlWonder")
    type = at->value("Type", uint16_t{0});
  return Judge().CentrePos(pos, type);
}

// Judged for the current lord, whose own town is tested separately from the other lords' towns. As
// has to have selected that lord.
bool ContinentWorld::FreeTile(const Pos& pos) const {
  return OnContinent(pos) && pos != me_->town && !TownTaken(pos, me_->lordID) &&
         ObjectAt(pos) == nullptr;
}

// No value means this world has nothing of its own to say, and the scripted reply stands. An error
// reply is a value too, and so replaces the script.
std::optional<base::Json> ContinentWorld::Reply(const std::string& lordID, CommandID cmd,
                                                const base::Json& body, int64_t now) {
  if (!loaded_) return std::nullopt;
  As(lordID);
  // A request that did not decode reads as one with every field absent.
  const base::Json& request = body.is_object() ? body : kNoFields;
  // The handlers are asked in turn and the first answer ends the search, so the switch below sees
  // only commands that all of them passed on.
  if (auto r = MarchReply(cmd, request, now)) return r;
  if (auto r = RallyReply(cmd, request, now)) return r;
  if (auto r = WarReply(cmd, now)) return r;
  if (auto r = TownReply(cmd, request, now)) return r;
  if (auto r = PalaceTileReply(cmd, request)) return r;
  switch (cmd) {
    case CommandID::MyMarchList: {
      // A rally is listed for its leader and for any lord with a march in it. Dispersed rallies
      // are left out here because they stay in rallies_ until the next Advance drops them.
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
      // A building whose time is over stays so for the troops inside it too.
      EndBuildingStates(now);
      return Staying();
    case CommandID::RecentMailList: {
      // The reports of this world's fights; a category without any keeps its scripted mail.
      base::Json mails = base::Json::array();
      for (const auto& m : me_->reports)
        if (m["Category"] == request.value("MailCategoryType", 0)) {
          // The category serves only to choose the mail, so it is taken off a copy; the stored
          // report needs it for the next request.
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
      // An invasion stays listed up to and including its end tick. Later it is merely skipped
      // here, not removed from the lord's list.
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
      // Both run before the copy is taken, so whatever they change on the map is already in this
      // reply.
      EndBuildingStates(now);
      NextBallistaShot(now);
      // Occupiers are written into a copy. The stored map stays free of them, and a tile shows as
      // empty again once the march has left, with nothing to clean up.
      base::Json objects = viewport_;
      // A tile a march of the lord stays on shows its occupier.
      for (const char* group : {"FieldFarmObjs", "FieldCampObjs"}) {
        if (!objects.contains(group)) continue;
        for (auto& f : objects[group]) {
          // Any lord of this world can hold a tile, not just the one asking. Marches made by
          // SendOthers have mine set to false and mark none.
          for (const March& m : marches_) {
            if (!m.mine || m.state != kArrived || ToPos(f.value("Pos", base::Json())) != m.dst)
              continue;
            f["OccupierLordUUID"] = m.lordID;
            // Every viewer reads the holder's side by name and alliance, not by the id alone.
            if (const LordState* holder = StateOf(m.lordID)) {
              f["LordNickname"] = m.nickname.empty() ? holder->nickname : m.nickname;
              // A holder without a great man reads as 0 and is shown with type 1 instead.
              f["LordGreatmanType"] = std::max<uint16_t>(holder->greatman, 1);
              f["AllianceUUID"] = holder->alliance.value("UUID", std::string());
              f["AllianceInitial"] = holder->alliance.value("Initial", std::string());
            }
            // Gathering starts when the march arrives, at m.end, and lasts until stayEnd. A load
            // of 3600 over a stay of 1800 seconds shows as 2 per second; a stay of no length gets
            // no rate, which also avoids dividing by zero.
            if (m.job == Job::Gather) {
              f["OccupyingMarchUUID"] = m.uuid;
              f["GatherStartTick"] = m.end;
              f["GatherEndTick"] = m.stayEnd;
              // The whole load over the stay.
              if (m.stayEnd > m.end && m.load >= 0)
                f["GatheringWeightPerSec"] =
                    static_cast<double>(m.load) / (static_cast<double>(m.stayEnd - m.end) / kSec);
            }
          }
        }
      }
      return objects;
    }
    case CommandID::GetRaidMonsterPos:
    case CommandID::GetRaidMonsterDetailInfo: {
      // The raid monsters standing on this world's map; a world without any keeps the script.
      if (!viewport_.contains("FieldRaidMonsterObjs") ||
          !viewport_["FieldRaidMonsterObjs"].is_array())
        return std::nullopt;
      const auto& raids = viewport_["FieldRaidMonsterObjs"];
      if (cmd == CommandID::GetRaidMonsterPos) {
        base::Json list = base::Json::array();
        for (const auto& r : raids)
          if (r.is_object() && ToPos(r.value("Pos", base::Json())).size() == 2)
            list.push_back(base::Json{{"Pos", r["Pos"]}});
        return base::Json{{"RaidMonsterPosInfo", list}};
      }
      // Once the world has a raid monster list of its own, a tile without one is an error and no
      // longer falls back to the script.
      const Pos at = ToPos(request.value("Pos", base::Json()));
      for (const auto& r : raids)
        if (r.is_object() && ToPos(r.value("Pos", base::Json())) == at)
          return base::Json{
              {"RaidInfo", base::Json{{"RaidMonsterType", r.value("RaidMonsterType", 0)},
                                      {"Level", r.value("Level", 0)}}}};
      return Error("EC_ObjectNotFound");
    }
    case CommandID::SearchFO: {
      // The world's monsters and fields of the kind and level asked for; none: not found.
      const auto type = request.value("FOType", 0);
      const auto level = request.value("FOLevel", 0);
      // Every match is returned in map order, monsters before farms; nothing is sorted by
      // distance.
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
      // Only another lord's rally counts, while it still gathers or is on its way to this lord's
      // town. Both the tile and the target type have to match.
      for (const Rally& r : rallies_)
        if (r.lordID != me_->lordID && r.dst == me_->town && r.foType == kFoTown &&
            (r.state == kWaiting || r.state == kRallyMoving))
          rallies.push_back(WatchedRally(r, *me_, now));
      return base::Json{
          {"SingleMarchList", list}, {"MultiMarchList", rallies}, {"MonsterMarchList", monsters}};
    }
    default:
      return std::nullopt;
  }
}

// What the fixture sets going at the first moment of the clock.
void ContinentWorld::SendOthers(const base::Json& entry, int64_t now) {
  // The target's type is read from the map: an object in the town group counts as a town whatever
  // its own Type says, and an empty tile leaves the type at its default. Without two full
  // positions nothing is sent.
  March m;
  m.mine = false;
  m.lordID = entry.value("lordID", std::string("lord-other"));
  m.nickname = entry.value("nickname", std::string());
  m.from = ToPos(entry.value("from", base::Json()));
  m.dst = ToPos(entry.value("to", base::Json()));
  m.purpose = entry.value("purpose", uint16_t{1});
  m.units = entry.value("units", base::Json::array());
  std::string group;
  if (const base::Json* f = ObjectAt(m.dst, &group))
    m.foType = group == "FieldTownObjs" ? kFoTown : f->value("Type", uint16_t{0});
  // Another lord's march at a treasure box goes to take it.
  if (group == "FieldTreasureBoxObjs") {
    m.foType = kFoTreasureBox;
    m.job = Job::Scout;
  }
  if (m.from.size() != 2 || m.dst.size() != 2) return;
  const uint16_t looted = entry.value("lootedGreatman", uint16_t{0});
  March& sent = Send(std::move(m), now);
  // A hero is carried off from a town already taken: the march is on its way home from there.
  if (looted != 0) {
    sent.lootedGreatman = looted;
    ReturnTo(sent, now, Duration(sent.dst, sent.from), CentreOf(sent.dst));
  }
}

// Runs once, from the first Advance, and counts every time from that moment. The marches listed
// under "marches" belong to the owner, who is therefore selected first.
void ContinentWorld::Start(int64_t now, Pushes& out) {
  As(owner_);
  StartBuildingWork(now);
  DeclareRalliesAtStart(now);
  for (const auto& entry : sendAtStart_) {
    if (!entry.is_object()) continue;
    March m;
    m.dst = ToPos(entry.value("to", base::Json()));
    m.purpose = entry.value("purpose", uint16_t{1});
    m.units = entry.value("units", base::Json::array());
    std::string group;
    if (const base::Json* f = ObjectAt(m.dst, &group))
      m.foType = group == "FieldTownObjs" ? kFoTown : f->value("Type", uint16_t{0});
    if (group == "FieldTownObjs") m.foType = kFoTown;
    // A farm means gathering and anything else a fight, until the camp and ruins cases below
    // replace the job.
    m.job = group == "FieldFarmObjs" ? Job::Gather : Job::Fight;
    // As if sent: a troop sent to a camp site camps there.
    if (group == "FieldCampObjs") {
      m.foType = kFoCamp;
      m.job = Job::Camp;
    }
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
      // With an exploration of 3600 seconds and 600 explored, arrival is set 600 seconds back and
      // the end 3000 seconds ahead. The clamp keeps at least one second to go, and needs
      // exploreSeconds to be 1 or more. The start moves back by the same way, so the march's times
      // still fit together.
      const int64_t explored =
          std::clamp<int64_t>(entry.value("explored", int64_t{0}), 0, sent.exploreSeconds - 1);
      sent.state = kArrived;
      sent.end = now - explored * kSec;
      sent.begin = sent.end - sent.way;
      sent.stayEnd = sent.end + sent.exploreSeconds * kSec;
    }
  }
  // A lord of this world whose troop already stays in another lord's town, or on a palace tile.
  for (const auto& entry : stationedAtStart_) {
    if (!entry.is_object()) continue;
    const std::string lordID = entry.value("lordID", std::string());
    const LordState* lord = StateOf(lordID);
    // StateOf answers an unknown ID with the owner, so the IDs are compared; otherwise the owner
    // would be given a troop meant for someone else.
    if (!lord || lord->lordID != lordID) continue;
    As(lordID);
    March m;
    m.dst = ToPos(entry.value("to", base::Json()));
    m.from = ToPos(entry.value("from", base::Json()));
    m.purpose = kSupportTroop;
    m.job = Job::Support;
    // On a palace tile its id is the one the tile's detail lists.
    m.foType = entry.value("foType", kFoTown);
    m.units = entry.value("units", base::Json::array());
    if (m.dst.size() != 2) continue;
    March& s = Send(std::move(m), now);
    if (entry.contains("uuid") && entry["uuid"].is_string())
      s.uuid = entry["uuid"].get<std::string>();
    // Send has just set the troop on its way. Here it is made to have arrived now, with the whole
    // way behind it.
    s.state = kArrived;
    s.end = now;
    s.begin = now - s.way;
    s.stayEnd = 0;
  }
  // The loop above leaves the last stationed lord selected. The hostile and monster marches below
  // aim at me_->town and are stored with me_, so the owner has to be selected again.
  As(owner_);
  for (const auto& entry : othersAtStart_) {
    if (!entry.is_object()) continue;
    // Late marches are kept with the absolute tick they are due at, and Advance sends them; the
    // rest leave at once.
    if (const int64_t after = entry.value("after", int64_t{0}); after > 0)
      othersLater_.emplace_back(now + after * kSec, entry);
    else
      SendOthers(entry, now);
  }
  for (const auto& entry : ralliesAtStart_) {
    std::optional<Rally> r = OthersRally(entry, now, "lord-ally", 0);
    if (!r) continue;
    // These members are only records on the rally, with no March behind them, so the march loop in
    // Advance never moves them.
    for (const auto& a : entry.value("members", base::Json::array()))
      r->allies.push_back(base::Json{{"SingleMarchUUID", "ally-" + std::to_string(next_++)},
                                     {"LordNickname", a.value("nickname", std::string())},
                                     {"Units", a.value("units", base::Json::array())}});
    rallies_.push_back(std::move(*r));
  }
  if (hostile_) {
    // Hostile lords' marches at the town, seen by the watch tower from the first moment.
    const base::Json all = hostile_->is_array() ? *hostile_ : base::Json::array({*hostile_});
    int n = 0;
    for (const base::Json& hostile : all) {
      if (!hostile.is_object()) continue;
      const auto from = ToPos(hostile.value("from", base::Json()));
      const int64_t end = now + hostile.value("seconds", int64_t{45}) * kSec;
      base::Json w = base::Json::object();
      w["SingleMarchUUID"] = "hostile-" + std::to_string(++n);
      w["LordID"] = hostile.value("lordID", std::string("lord-hostile"));
      w["LordNickname"] = hostile.value("nickname", std::string("Raider"));
      // The sender's main great man, whose portrait the watch tower shows.
      w["LordGreatmanType"] = hostile.value("greatman", uint16_t{1});
      w["LordAllianceUUID"] = hostile.value("allianceUUID", std::string());
      w["DstPos"] = me_->town;
      w["Purpose"] = hostile.value("purpose", uint16_t{1});
      w["Line"] = Line(CentreOf(from), CentreOf(me_->town), now, end, now);
      w["WatchTowerLv"] = hostile.value("towerLevel", 1);
      w["DstFOType"] = kFoTown;
      w["SrcPos"] = from;
      w["LordTownPos"] = from;
      w["Units"] = hostile.value("units", base::Json::array());
      // Kept as well as pushed, because DetectMarchingToWatchTower answers from this list and
      // SpeedUpHostile changes the entry in it.
      me_->watched.push_back(w);
      out.emplace_back(NotiID::CatchingBeganSingleMarchFromWatchTower, base::Json{{"Info", w}});
      // The speed-up plays on the first march, the one named hostile-1.
      if (n == 1)
        if (const base::Json speedUp = hostile.value("speedUp", base::Json()); speedUp.is_object())
          hostileSpeedUp_ = SpeedUp{now + speedUp.value("after", int64_t{0}) * kSec,
                                    std::clamp(speedUp.value("percent", 0), 0, 100)};
    }
    hostile_.reset();
  }
  if (monster_) {
    // A monster invasion heading for the town: in the viewport and in the watch tower's list.
    out.emplace_back(WatchMonster(*monster_, "monster-march-1", now));
    monster_.reset();
  }
}

// Stores the invasion with the current lord and returns the push instead of sending it, since the
// callers deliver it differently: Start to its own output, SendMonsterMarch through Emit. With no
// seconds given, the time comes from the distance.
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
  w["Line"] = Line(CentreOf(from), CentreOf(me_->town), now, end, now);
  w["MarchType"] = march.value("marchType", 1);
  // The field is a string that itself holds JSON, hence the dump.
  w["MonsterMarchJson"] = base::Json{{"InvadeStage", march.value("stage", 1)}}.dump();
  me_->watchedMonsters.push_back(w);
  return {NotiID::CatchingBeganMonsterMarchFromWatchTower, base::Json{{"Info", w}}};
}

// Works outside a step of the clock, so the owner's push waits in pending_ until the next Advance,
// and another lord's goes to lordPending_. The running number keeps each invasion's ID distinct.
void ContinentWorld::SendMonsterMarch(const std::string& lordID, const base::Json& march,
                                      int64_t now) {
  if (!loaded_ || !march.is_object()) return;
  As(lordID);
  if (!me_) return;
  auto push = WatchMonster(march, "monster-invade-" + std::to_string(next_++), now);
  Emit(pending_, lordID, push.first, std::move(push.second));
}

// The hostile march's sender speeds it up: the rest of its way takes the percent less, its
// start and base duration kept, and the watch tower sees the new end.
void ContinentWorld::SpeedUpHostile(int64_t now, Pushes& out) {
  // The plan is cleared before the search, so it plays once at most, even if the march is no
  // longer there or has already arrived.
  if (!hostileSpeedUp_ || now < hostileSpeedUp_->at) return;
  const int percent = hostileSpeedUp_->percent;
  hostileSpeedUp_.reset();
  LordState* owner = StateOf(owner_);
  if (!owner) return;
  for (auto& w : owner->watched) {
    if (w.value("SingleMarchUUID", std::string()) != "hostile-1" || !w.contains("Line")) continue;
    base::Json& line = w["Line"];
    const int64_t end = line.value("EndTick", int64_t{0});
    if (end <= now) return;
    // With 40 seconds to go and 25 percent, 40 * 75 / 100 leaves 30; 100 percent ends the march
    // now. Multiplying before dividing keeps the whole-number result from collapsing to 0.
    line["EndTick"] = now + (end - now) * (100 - percent) / 100;
    Emit(out, owner->lordID, NotiID::CatchingBeganSingleMarchFromWatchTower,
         base::Json{{"Info", w}});
    return;
  }
}

void ContinentWorld::EatFood(int64_t now) {
  // A time of 0 means upkeep has not begun, so the first call only starts the clock. If time
  // stands still or runs back nothing is eaten, and keeping the later time prevents the same hours
  // from being charged twice.
  if (upkeepAt_ == 0 || now <= upkeepAt_) {
    upkeepAt_ = std::max(upkeepAt_, now);
    return;
  }
  const double hours = static_cast<double>(now - upkeepAt_) / (3600.0 * kSec);
  upkeepAt_ = now;
  for (auto& [lordID, l] : lords_) {
    // The troops at home and those out on the lord's marches all eat.
    base::Json units = l.troops;
    for (const March& m : marches_)
      if (m.mine && m.lordID == lordID)
        for (const auto& u : m.units) units.push_back(u);
    double& owed = upkeepOwed_[lordID];
    // Food is taken in whole units and the fraction is carried over: at 25 an hour, half an hour
    // owes 12.5, of which 12 are eaten and 0.5 waits. Without the carry, short steps would round
    // to nothing and cost no food.
    owed += townwork::HourlyFoodUpkeep(units, l.effects) * hours;
    const auto eaten = static_cast<int64_t>(std::floor(owed));
    if (eaten < 1) continue;
    owed -= static_cast<double>(eaten);
    constexpr uint16_t kFood = 3;  // RT_Food
    // Takes no more than the wallet holds, so upkeep cannot push food below zero. What could not
    // be paid is not carried on, as the debt was already lowered by the full amount.
    AddToWallet(l.wallet, kFood, -std::min(eaten, WalletAmount(l.wallet, kFood)));
  }
}

// One step of the clock. Times given in the world as "after" count from the first call, and things
// that fall due between two calls happen at the later one.
ContinentWorld::Pushes ContinentWorld::Advance(int64_t now) {
  Pushes out;
  if (!loaded_) return out;
  if (!started_) {
    started_ = true;
    Start(now, out);
  }
  if (palaceTaken_.is_object()) {
    if (palaceTakenDue_ < 0) palaceTakenDue_ = now + palaceTaken_.value("after", int64_t{0}) * kSec;
    // Happens once: clearing the value to null makes the is_object test above fail from then on.
    if (now >= palaceTakenDue_) {
      TakePalace(palaceTaken_);
      palaceTaken_ = base::Json();
    }
  }
  // Before what waits is sent: what these marches cause goes out with it.
  for (auto it = othersLater_.begin(); it != othersLater_.end();) {
    if (now < it->first) {
      ++it;
      continue;
    }
    SendOthers(it->second, now);
    it = othersLater_.erase(it);
  }
  // Collects what was queued for the owner since the last step. The moved-out entries are still in
  // the list, so it has to be cleared or they would go out again as empty shells.
  out.insert(out.end(), std::make_move_iterator(pending_.begin()),
             std::make_move_iterator(pending_.end()));
  pending_.clear();
  for (auto it = pushes_.begin(); it != pushes_.end();) {
    // A due time below zero means none is set yet, so the delay starts at the first step that sees
    // the push.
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
    // The next round counts from now, not from the missed due time. A push due at 10 and repeating
    // every 10, first seen at 35, goes out for one round and is next due at 45, with no catching
    // up.
    it->due = now + it->every * kSec;
    ++it;
  }
  SpeedUpHostile(now, out);
  ForceMoveTown(now, out);
  ChangeMap(now, out);
  EndBuildingStates(now);
  if (upkeep_) EatFood(now);
  // Rallies first: a rally that leaves or ends moves its members' marches.
  for (auto it = rallies_.begin(); it != rallies_.end();) {
    // A rally that dispersed since the last step goes without another move. AdvanceRally reports
    // an end through gone and must not add to or erase from rallies_ itself, because the iterator
    // is used again after the call.
    bool gone = it->state == kDispersed;
    if (!gone) AdvanceRally(*it, now, out, gone);
    it = gone ? rallies_.erase(it) : it + 1;
  }
  for (auto it = marches_.begin(); it != marches_.end();) {
    bool gone = false;
    // The same rule holds for marches_: AdvanceMarch asks for removal through gone, and this loop
    // alone erases.
    AdvanceMarch(*it, now, out, gone);
    it = gone ? marches_.erase(it) : it + 1;
  }
  InvasionsArrive(now, out);
  ReportRallyMembers(out);
  // The work above may have selected other lords, so the owner is made current again before anyone
  // else relies on me_.
  As(owner_);
  return out;
}

}  // namespace devserver
