// The world the continent server plays: the sample continent's viewport, the lord's town, troops
// and resources, the marches and rallies the lord sends and joins, other lords' marches, and the
// watch tower's sightings, all moved through their states by a clock. Replies for the march,
// viewport and town-move commands are derived from this state; every state change gives the
// notification the client hears for it.
//
//   devserver::ContinentWorld world;
//   world.Load(fixture["world"], lordReplies);              // the sample lord's town and wallet
//   auto reply = world.Reply(CommandID::SingleMarch, request, now);   // none: not a world command
//   for (auto& [id, body] : world.Advance(now)) push(id, body);
//
// A single march: out (moving) -> arrived -> gathering, exploring, camping, supporting,
// delivering or fighting -> returning -> home, where its troop rejoins the town and its cargo
// joins the wallet. A rally: waiting for its members -> moving with them -> fighting ->
// dispersed, each member's march then returning on its own. A refused request answers an
// `ErrorCode` name and changes nothing.
// The fixture's "pushes" (notification name, "after" and "every" seconds, "body", "count"
// copies at a time) are sent on the same clock, e.g. another lord's world-treasure skill while
// the lord watches the map, or a storm of march changes.
// All state lives in this one object, which the server shares between all its connections.
// Each lord of the continent has a `LordState` here (town, troops, wallet, sightings, reports):
// the owner's comes with Load, the others' with AddLord, and every request is played for the
// lord that `Reply` names, from that lord's state. A march belongs to the lord who sent it; its
// pushes reach that lord (the owner's through Advance, the others' through TakeLordPushes), and
// a march at another lord's town reaches that lord's watch tower and, once it fights, their
// troops, wallet and mailbox. One place decides a fight: `Decide`.
// Not thread-safe: the server calls it on its I/O thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "devserver/continent/BattlePlay.h"
#include "devserver/continent/MonsterHuntPlay.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentWorld {
 public:
  using Pos = std::vector<int32_t>;
  using Pushes = std::vector<std::pair<packet_client2continent::NotiID, base::Json>>;

  // `world` is the fixture's "world" object; `lord` maps command names to the scripted replies
  // the town, troops and wallet start from. Empty on success, else why it was refused.
  // `lordID` is the owner: the lord the fixture's marches, rallies and sightings are for.
  std::string Load(const base::Json& world, const std::map<std::string, base::Json>& lord,
                   const std::string& lordID = "lord-sample-1");
  // Another lord of the continent, from its scripted replies as Load reads the owner's.
  void AddLord(const std::string& lordID, const std::map<std::string, base::Json>& lord);
  bool HasLord(const std::string& lordID) const { return lords_.count(lordID) > 0; }
  const std::string& Owner() const { return owner_; }
  // Which alliance a lord is in now (its UUID; empty for none): the server's roster answers.
  std::function<std::string(const std::string& lordID)> allianceOf;
  // A rally led by one of this world's lords beat the alliance monster at `pos`: the alliance's
  // own world ends its summon.
  std::function<void(const std::string& leaderID, const Pos& pos, int64_t when)>
      allianceMonsterBeaten;
  // The level of the monster the lord's alliance has summoned at `pos` (0: none), which a rally
  // on it fights.
  std::function<int(const std::string& lordID, const Pos& pos)> allianceMonsterLevelAt;
  // A lord's march fought at a target of kind `foType` (FieldObjType number) and killed
  // `killed` (UnitObj list; a rally's kills come with its leader's march): the rankings count it.
  std::function<void(const std::string& lordID, uint16_t foType, const base::Json& killed)>
      scoreFight;
  // Another lord's march fought the wonder at `pos`: `attacker` holds its "LordID",
  // "LordNickname", "AllianceUUID" and "AllianceInitial". Answers {"heldBy": the alliance that
  // held it, "push": the NotiChangeWonderState body, "record": the wonder's record now}, or null
  // when no wonder record stands there.
  std::function<base::Json(const Pos& pos, const base::Json& attacker, bool attackerWins,
                           int64_t when)>
      wonderFought;
  // A lord's march beat the town of `loserID` (a lord of the continent, this world's or not).
  std::function<void(const std::string& winnerID, const std::string& loserID, int64_t when)>
      townBeaten;
  // An invasion wave of `stage` fought at the lord's town: `wave` came, `left` of it is left
  // (UnitObj lists). Answers the report's figures the rankings give ("MyAddPoint",
  // "TotalPower", "RemainPower").
  std::function<base::Json(const std::string& lordID, int stage, const base::Json& wave,
                           const base::Json& left)>
      scoreInvasion;
  // Takes the lord's raid ticket for a hit on a raid monster; false: the lord holds none and the
  // march is refused.
  std::function<bool(const std::string& lordID)> spendRaidTicket;
  // The level of the lord's first building of a type as the lord's town work has it now
  // (0: none); none while the town has not been played, when the start's list counts.
  std::function<std::optional<int>(const std::string& lordID, int buildingType)> buildingLevelOf;
  bool Loaded() const { return loaded_; }
  // A lord's wallet as this world has it (Wallet record JSON); the owner's without a lord.
  const base::Json& Wallet(const std::string& lordID = {}) const;
  base::Json& MutableWallet(const std::string& lordID = {});
  // A lord's battle report mails (MailObj with their "Category"), newest first.
  const base::Json& Reports(const std::string& lordID = {}) const;
  // Where the lord's town stands; the default cell for a lord the world does not hold.
  Pos TownOf(const std::string& lordID) const {
    const LordState* l = StateOf(lordID);
    return l ? l->town : Pos{500, 500};
  }
  // Every lord's id, the owner first.
  std::vector<std::string> LordIDs() const;
  // What the lord's town takes along when it leaves the continent (its MyTownInfo, MyWalletInfo
  // and MyTroopInTown replies and its map object "FieldTownObj"); with `leave`, the town is then
  // gone from the map. None while the lord's troops are out.
  std::optional<base::Json> LeaveContinent(const std::string& lordID, bool leave);
  // The troops other lords keep in the lord's town (SupportTroopInfo list).
  base::Json SupportIn(const std::string& lordID) const;
  // The alliance farm's detail (FieldAllianceFarmDetailInfo `info`, its Pos naming the farm) as
  // this world plays it, once a troop of the world has gathered there: what is left at `now`,
  // the troops gathering and their speed, and the lord's own gathering. False, `info` untouched,
  // for a farm the world has not gathered at.
  bool AllianceFarmDetail(const std::string& lordID, base::Json& info, int64_t now) const;
  // Sends a supporting march in the lord's town home; false when none of that UUID stays there.
  bool SendSupportHome(const std::string& lordID, const std::string& marchUUID, int64_t now);
  // The alliance depot's stock of the lord, the viewport's objects and the "alliancePost"
  // settings (AlliancePostPlay).
  const base::Json& DepotStock() const { return depot_; }
  // How many of each lord's first thieves get away ("thiefEscapes"), 0 by default.
  int ThiefEscapes() const { return thiefEscapes_; }
  const base::Json& Viewport() const { return viewport_; }
  // Takes the alliance's building of that field-object type off the map (a demolition); false
  // when the map holds none.
  bool RemoveAllianceBuilding(const std::string& allianceUUID, int64_t foType);
  const base::Json& AlliancePost() const { return alliancePost_; }

  // The reply of a command this world plays, as the reply record's JSON; none otherwise.
  // Pushes the request causes at once (a rally's waiting members, a recall) wait for Advance.
  // Played for `lordID` (the owner's when it names no lord of this world).
  std::optional<base::Json> Reply(const std::string& lordID, packet_client2continent::CommandID cmd,
                                  const base::Json& request, int64_t now);
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  int64_t now) {
    return Reply(owner_, cmd, request, now);
  }
  // The stamina the march a request would send costs its lord (a single march, an auto hunt, a
  // rally or a place in one) on the object it aims at; 0 for any other request.
  int64_t StaminaCost(packet_client2continent::CommandID cmd, const base::Json& request);
  // Another lord joins the lord's rally that waits for its members, if there is one; false when
  // none waits (or that lord is in it already). A lord whose town is on the map sends a march
  // from it to the rally point; its pushes go with the next Advance.
  bool JoinWaitingRally(const std::string& nickname, const base::Json& units, int64_t now);
  // A notification for the sessions of a lord other than the one the world plays.
  struct LordPush {
    std::string lordID;
    packet_client2continent::NotiID id{};
    base::Json body;
  };
  // A monster invasion's march at a lord's town: it heads there from its "from" (taking
  // "seconds", or the march time of the distance without them) with its "stage", seen in the
  // lord's viewport and watch tower; its push goes with the next Advance.
  void SendMonsterMarch(const std::string& lordID, const base::Json& march, int64_t now);
  // What the other lords in the lord's rallies heard since the last call, in order.
  std::vector<LordPush> TakeLordPushes();
  // Items a lord's marches brought home (a treasure box's rewards), as {"ItemType",
  // "ItemCount"} entries, taken once: the lord's inventory adds them.
  base::Json TakeHomeItems(const std::string& lordID);
  // Units that join a lord's troops in town (a UnitObj list), such as revived spirits.
  void AddTownUnits(const std::string& lordID, const base::Json& units);
  // Every march of the lord home at once (a great man's recall); how many came. None comes
  // while one of them is bound up in a rally under way.
  int RecallHome(const std::string& lordID, int64_t now);
  // A buff of the lord's started or ended (BuffInfo JSON): its sheet effects join or leave the
  // ones the lord gathers with, and the lord's gatherings on their fields go on at the new
  // speed from `now`.
  void BuffStarted(const std::string& lordID, const base::Json& buff, int64_t now);
  void BuffEnded(const std::string& lordID, const base::Json& buff, int64_t now);
  // Moves every march to `now`; the notifications of the changes, in order.
  Pushes Advance(int64_t now);
  // Why the system last moved the lord's town (a ForceMoveTownType number), told once: the lord
  // record carries it until the lord has heard it, then 0 again.
  uint16_t TakeForcedMove(const std::string& lordID);
  // The gold price of an item in the shop's table (0 when not sold): a recall paid in gold
  // costs what the recall popup shows for its item.
  std::function<int64_t(uint16_t itemType)> itemGoldCost;

 private:
  // What a single march does where it arrives.
  enum class Job : uint8_t {
    Fight,
    Gather,
    Camp,
    Explore,
    Support,
    Deliver,
    Withdraw,
    Scout,
    Rally
  };

  // What the world keeps of one lord.
  struct LordState {
    std::string lordID, nickname;
    Pos town{500, 500};
    base::Json townInfo;                               // the MyTownInfo reply, when scripted
    base::Json troops = base::Json::array();           // UnitObj list
    base::Json wallet = base::Json::object();          // Wallet
    base::Json alliance = base::Json::object();        // the alliance at the start (MyAlliance)
    base::Json watched = base::Json::array();          // SingleMarchInfoFromWatchTower list
    base::Json watchedMonsters = base::Json::array();  // MonsterMarchInfoFromWatchTower list
    base::Json reports = base::Json::array();          // battle report mails, newest first
    base::Json homeItems = base::Json::array();        // items come home, for TakeHomeItems
    base::Json effects = base::Json::array();          // Effect list in force in the lord's fights
    int castleLevel = 1;                               // by the scripted building list
    uint16_t greatman = 0;                             // the lord's main great man
    int lordLevel = 0;                                 // by the scripted lord information
    int watchTowerLevel = 0;                           // by the scripted building list
    int depotLevel = 0;                                // by the scripted building list
    int gateLevel = 0;                                 // by the scripted building list
    std::vector<int> archerTowerLevels;                // by the scripted building list
    base::Json defenseWeapons = base::Json::array();   // DefenseWeaponObj list in the town
    bool weaponsSpent = false;  // a fight spent some: the town's list is this world's, not scripted
    uint16_t forceMoved = 0;    // the system moved the town and the lord has not heard why
    std::set<uint16_t> buffs;   // the running buffs the lord started, by BuffID
    // Their sheet effects, which the lord's gathering speed counts beside `effects`.
    base::Json buffEffects = base::Json::array();
  };
  static void ReadLord(LordState& l, const std::map<std::string, base::Json>& lord);
  LordState* StateOf(const std::string& lordID);
  const LordState* StateOf(const std::string& lordID) const;
  // Plays what follows for that lord (the owner when it is none of this world's).
  void As(const std::string& lordID) { me_ = StateOf(lordID); }
  // A push for one lord: the owner's join `out`, the others' wait for TakeLordPushes.
  void Emit(Pushes& out, const std::string& lordID, packet_client2continent::NotiID id,
            base::Json body);
  bool SameAlliance(const std::string& a, const std::string& b) const;

  struct March {
    std::string uuid;
    std::string lordID = "lord-sample-1", nickname;  // its lord
    bool mine = true;  // its lord is one of this world's, with troops and a wallet here
    Pos from, dst;
    uint16_t foType = 0;
    uint16_t purpose = 0;
    uint16_t state = 0;  // SingleMarchCurrentState
    Job job = Job::Fight;
    int64_t begin = 0, end = 0;
    std::array<double, 2> lineFrom{}, lineTo{};  // tile centres the current line runs between
    int64_t stayEnd = 0;                         // the stay on the tile ends; 0: until recalled
    base::Json units = base::Json::array();
    base::Json cargo = base::Json::array();  // Resource list carried (out or home)
    std::string rally;                       // the rally it belongs to
    int64_t exploreSeconds = 0;              // a ruin's exploration
    int32_t ruinRewardStart = 0;             // its reward cycle's first index
    int64_t load = -1;                       // a gathering's load, set on arrival
    int64_t way = 0;                         // the way out's time, which the way back takes too
    int64_t unsped = 0;  // a sped-up line's time at the march's own pace; 0: not sped up
    base::Json items = base::Json::array();  // items carried home (a treasure box's rewards)
    bool aimed = false;  // sent at an object of the map, which may be gone when it gets there
    uint16_t lootedGreatman = 0;  // the hero (a GreatManType) it carries off home
  };

  struct Rally {
    std::string uuid;
    std::string lordID = "lord-sample-1", nickname;
    bool mine = true;  // led by one of this world's lords
    Pos from, dst;
    uint16_t foType = 0, purpose = 0, standby = 0;
    uint16_t state = 0;     // MultiMarchCurrentState
    int64_t startTick = 0;  // the gathering time ends
    int64_t begin = 0, end = 0, stayEnd = 0;
    std::array<double, 2> lineFrom{}, lineTo{};
    std::string leader;                         // the leader's own march
    base::Json allies = base::Json::array();    // EntryMarchObj of other lords in it
    uint16_t subTarget = 0;                     // a bandit nest's EliteBanditType
    int64_t leaderBuffEnd = 0;                  // the attack leader runs until then; 0: none
    bool hostile = false;                       // another alliance's, on the lord's alliance
    std::string allianceUUID, allianceInitial;  // a hostile rally's alliance
  };

  // The acting lord leads the rally.
  bool Leads(const Rally& r) const { return r.mine && me_ && r.lordID == me_->lordID; }
  // The lords of this world in a rally (its leader, its members' lords); each hears its changes.
  std::vector<std::string> RallyLords(const Rally& r) const;
  // The members of the leader's alliance: their war lists changed (plus any other flags).
  void FlagRallyAlliance(const std::string& leaderID, uint64_t moreFlags);
  void TellRally(const Rally& r, Pushes& out);
  // The other lords' maps ask again for the marches in view: a lord's march came, changed or went.
  void ShowToOthers(const March& m, Pushes& out);
  base::Json MarchInfo(const March& m) const;
  base::Json FieldMarch(const March& m) const;
  base::Json RallyInfo(const Rally& r) const;
  base::Json FieldRally(const Rally& r) const;
  // Another lord's rally on `watcher`'s town, as its watch tower sees it coming.
  base::Json WatchedRally(const Rally& r, const LordState& watcher, int64_t now) const;
  // The lord of this world whose town the rally goes for, other than its leader; none else.
  LordState* RallyTargetLord(const Rally& r);
  // The target lord's watch tower hears of the rally (again on each change), or of its end.
  void WatchRally(const Rally& r, int64_t now, Pushes& out);
  void UnwatchRally(const Rally& r, Pushes& out);
  int64_t Duration(const Pos& from, const Pos& to) const;
  // The time of a march's way out and of a rally's walk: the march-time rule the troop
  // selection shows, where the world plays by the sheets; else the fixture's seconds per tile.
  int64_t WayOut(const March& m) const;
  int64_t RallyWalk(const Rally& r) const;
  void AddUnits(const base::Json& units, int sign);
  void AddResource(uint16_t type, int64_t amount);
  bool HasUnits(const base::Json& units) const;
  bool HasResources(const base::Json& resources) const;
  bool PayGold(int64_t amount);
  int64_t GoldCost(packet_client2continent::CommandID cmd, uint16_t boughtItem = 0) const;
  std::optional<std::string> RefuseSend(const base::Json& units, const Pos& dst,
                                        bool needUnits = true) const;
  const base::Json* ObjectAt(const Pos& pos, std::string* group = nullptr) const;
  // Where a march line meets whatever stands on `pos`: a town's middle, else its cell's.
  std::array<double, 2> CentreOf(const Pos& pos) const;
  bool FreeTile(const Pos& pos) const;
  void MoveTown(const Pos& to);
  // The fixture's forced move, once its moment has come: the town burns down and stands
  // elsewhere, its marches home, and the lord hears the changed flag.
  void ForceMoveTown(int64_t now, Pushes& out);
  // The fixture's alliance buildings in a timed state from the first moment, and each timed
  // state that is over moved on: a building or repair ends in the finished building.
  void StartBuildingWork(int64_t now);
  void EndBuildingStates(int64_t now);
  // The ballistas around the palace keep their beat: a shot that is due has been fired, and the
  // palace's record names the last one, so the next lies ahead of `now`.
  void NextBallistaShot(int64_t now);
  March& Send(March m, int64_t now);
  March* FindMarch(const std::string& uuid);
  Rally* FindRally(const std::string& uuid);
  void TurnHome(March& m, int64_t now, Pushes& out);
  void Gathered(March& m, int64_t until);
  // The acting lord's marches can all be called home now: none leads or rides a rally under way.
  bool Recallable() const;
  // Every march of the acting lord home at once; how many there were.
  int RecallAtOnce(int64_t now);
  void ReturnTo(March& m, int64_t begin, int64_t duration, const std::array<double, 2>& from);
  void Disperse(Rally& r, int64_t now, Pushes& out);
  // A march of the acting lord's (`me_`) and its lord.
  bool Mine(const March& m) const { return m.mine && me_ && m.lordID == me_->lordID; }
  // What a fight comes to. The one place a fight's outcome is decided (WorldFights.cpp): by the
  // battle engine, from the march's troops and the defender's (a lord's home troops, a
  // monster's from the Monster sheet or the fixture, the fixture's report for others). A rally
  // fights once with all its members' troops; each member's march keeps its share of what is
  // left. A winner at a lord's town carries home what lies above the town's depot protection,
  // as much as its survivors can load (battleplay::Judge::Plunder).
  // A fight the engine could not play is not played (`played` false): nobody wins or loses.
  struct Outcome {
    bool played = false;
    bool attackerWins = false;
    base::Json attackerRemain = base::Json::array();
    base::Json defenderLost = base::Json::array();  // UnitObj list
    base::Json plunder = base::Json::array();       // Resource list
    base::Json weaponsSpent = base::Json::array();  // the defending town's, DefenseWeaponObj list
    battleplay::Kind kind = battleplay::Kind::Field;
    base::Json body = base::Json::object();  // the report body's fight: sides, indexes, figures
  };
  Outcome Decide(const March& m, const LordState* defender) const;
  // Why a fight at `dst` (a target of kind `foType`) cannot be played by the engine; none when
  // it can. A march or rally that would fight there is refused with it.
  std::optional<std::string> RefuseFight(const Pos& dst, uint16_t foType) const;
  // The rally's one fight, fought when its first member's march is decided.
  const Outcome& RallyFight(const Rally& r) const;
  // The report body's fight of the rally's fight written into a rally report `body`.
  void FillRallyFight(const Rally& r, base::Json& body) const;
  battleplay::Judge& Judge() const;
  // The troop a target defends with when no lord of this world stands there (UnitObj list).
  base::Json DefendingTroop(const base::Json* target, uint16_t foType) const;
  // The defender's troop of the fixture's "reportBody" (UnitObj list; empty without one).
  base::Json FixtureDefender() const;
  // The level of the alliance monster a rally fights (its alliance's summon, else the map's).
  int RallyMonsterLevel(const Rally& r) const;
  // The other lords' troops stationed in `host`'s town, which fight beside its own.
  std::vector<const March*> SupportersAt(const LordState& host) const;
  // A town's whole defending side (its own troops and its supporters'), and the side's lords.
  base::Json TownSide(const LordState& host) const;
  // The level of the host's depot now (0: none), whose protection the plunder leaves.
  int DepotLevelOf(const LordState& host) const;
  // The host's archer towers and defence weapons, as its town fights with them.
  static battleplay::TownDefence TownDefenceOf(const LordState& host);
  // Takes the weapons a fight spent off the host's town.
  static void SpendWeapons(LordState& host, const base::Json& spent);
  base::Json TownSideLords(const LordState& host) const;
  // Each part of a town's side keeps its share of what the side lost; a support march left
  // with nobody turns home.
  // Returns each lord's own share of the fight (BattleUnitInfo list by lord id).
  std::map<std::string, base::Json> SettleTownSide(LordState& host, const base::Json& lost,
                                                   int64_t now, Pushes& out);
  // An exploring march's finds up to `until`, carried home, and their mail to its lord.
  void Explored(March& m, int64_t until, Pushes& out);
  // A gathering march arrives at its field: its load by the load rule within the field's amount
  // left (all it can carry from a field that names none; without sheets, nothing).
  void LoadAt(March& m, const base::Json& field) const;
  // Seconds a gathering march with its load set stays on the field of kind `fieldType`.
  int64_t GatherStay(const March& m, uint16_t fieldType) const;
  // The same for a resource (StackableType); `allianceFarm` adds the alliance farm's bonus.
  int64_t GatherSecondsOf(const March& m, uint16_t resource, bool allianceFarm) const;
  // A troop stationed at a working alliance farm gathers there: its load and the stay it takes,
  // at the alliance farm's rate; the farm under construction keeps it until recalled.
  void GatherAtAllianceFarm(March& m);
  // What it has gathered there by `until` is carried home and leaves the farm.
  void GatheredAtAllianceFarm(March& m, int64_t until);
  // The alliance farm at the march's cell, or null.
  const base::Json* AllianceFarmAt(const Pos& pos) const;
  // The rest of each gathering of the lord's at the gathering speed of its effects now.
  void Regather(const std::string& lordID, int64_t now);
  mutable std::shared_ptr<battleplay::Judge> judge_;
  mutable std::map<std::string, Outcome> rallyFights_;     // rally UUID -> its fight
  mutable std::map<std::string, base::Json> rallyShares_;  // march UUID -> UnitObj left
  // The lord whose town stands at `pos`, when it is one of this world's.
  LordState* TownLordAt(const Pos& pos);
  // Another lord than `lordID` has its town at `pos`.
  bool TownTaken(const Pos& pos, const std::string& lordID) const;
  // Gives a lord added after the owner a cell of its own: the map's town of that lord, else the
  // town its replies name, else (when another lord's town stands there, as with a lord whose
  // replies are the sample's) the nearest free cell, with its town added to the map.
  void PlaceTown(LordState& l);
  // The defending lord's watch tower sees the march coming.
  void Sighted(const March& m, int64_t now);
  // The march no longer comes at `lord`'s town: its sighting ends, and the lord hears of it.
  void Unsighted(LordState& lord, const std::string& marchUUID, Pushes& out);
  void Fought(March& m, int64_t when, Pushes& out);
  // Another lord's march at an alliance's wonder: its fight, and the news for the alliance.
  void OthersFoughtWonder(const March& m, int64_t when, Pushes& out);
  // The invasion waves that reached their towns by `now` fight the towns' sides there; each
  // leaves the watch tower, and its lord reads the report.
  void InvasionsArrive(int64_t now, Pushes& out);
  // A scout by march at its target: the scout report, and the scouted lord's notice (WorldScouts).
  void Scouted(const March& m, int64_t when, Pushes& out);
  base::Json Staying() const;
  std::optional<base::Json> MarchReply(packet_client2continent::CommandID cmd,
                                       const base::Json& request, int64_t now);
  // The alliance's war lists and fought battles as the lord's rallies make them.
  std::optional<base::Json> WarReply(packet_client2continent::CommandID cmd, int64_t now) const;
  base::Json WarEntry(const Rally& r) const;
  // The marches that hold a rally's target (EntryMarchInfo list).
  base::Json TargetDefenders(const Rally& r) const;
  // The members' single attacks on their way, by the kind of their target.
  base::Json GoingSingleWars(int64_t now) const;
  void RecordRallyBattle(const Rally& r, int64_t when);
  std::optional<base::Json> RallyReply(packet_client2continent::CommandID cmd,
                                       const base::Json& request, int64_t now);
  // The palace and ballista tiles' details and the occupier's hand-over.
  std::optional<base::Json> PalaceTileReply(packet_client2continent::CommandID cmd,
                                            const base::Json& request);
  base::Json& PalaceTile(const Pos& pos);
  base::Json PalaceTileSeed(const Pos& pos);
  base::Json* PalaceTileOnMap(const Pos& pos);
  void LeavePalaceTile(const March& m);
  void HoldPalaceTile(const March& m);
  // Another lord's side takes the palace: the map and the tile name him, his own troop alone
  // stays, and the lord's field is told to look again.
  void TakePalace(const base::Json& by);
  std::optional<base::Json> TownReply(packet_client2continent::CommandID cmd,
                                      const base::Json& request, int64_t now);
  void Start(int64_t now, Pushes& out);
  // The acting lord's watch tower sees a monster march coming at the town.
  std::pair<packet_client2continent::NotiID, base::Json> WatchMonster(const base::Json& march,
                                                                      const std::string& uuid,
                                                                      int64_t now);
  void AdvanceMarch(March& m, int64_t now, Pushes& out, bool& gone);
  // The lord's march sent to fight, gather at or open an object finds none on its tile.
  bool TargetGone(const March& m) const;
  void AdvanceRally(Rally& r, int64_t now, Pushes& out, bool& gone);

  // Rally play (RallyPlay.cpp): after each move of the clock, the other lords' rally marches
  // tell their own sessions of every change, and the leader hears a member reach the rally
  // point; a member lord hears its rally's changes, the last one when it disperses.
  void ReportRallyMembers(Pushes& out);
  // The lord's rallies the fixture declares at the first moment ("rallies"), and another
  // alliance's on the lord's alliance ("hostileRallies").
  void DeclareRalliesAtStart(int64_t now);
  // Another lord's rally from a fixture entry (`from`, `to`, `lordID`, `nickname`, `purpose`,
  // `waitSeconds`), waiting from `now`; none without both cells.
  std::optional<Rally> OthersRally(const base::Json& entry, int64_t now, const char* lordID,
                                   int64_t waitSeconds);
  // What a rally's target is: the kind by the viewport list it stands in when it names none.
  static uint16_t RallyTargetType(const std::string& group, const base::Json& target);
  // The report of a rally's fight on a bandit nest or an alliance monster (MailObj with its
  // "Category"); none for other targets, whose fights give the field battle report. The
  // leader's march beating an alliance monster tells `allianceMonsterBeaten`.
  std::optional<base::Json> RallyMonsterMail(const March& m, int64_t when, const Outcome& outcome);
  // The fixture's "homeTroops": a lord's troops at home by lord id (UnitObj lists), in place of
  // what the lord's own replies say, so a world case sets up the fight it plays.
  base::Json homeTroops_ = base::Json::object();
  // A world case's defence weapons of a lord's town, by LordID (DefenseWeaponObj lists).
  base::Json homeWeapons_ = base::Json::object();
  base::Json archerTowers_ = base::Json::object();  // the levels of a lord's archer towers
  void HomeTroopsOf(LordState& l) const;
  base::Json myRalliesAtStart_ = base::Json::array();       // "rallies"
  base::Json hostileRalliesAtStart_ = base::Json::array();  // "hostileRallies"
  int64_t attackLeaderSeconds_ = 600;                       // "attackLeaderSeconds"
  // "defenders": the troops that hold the map's objects of lords and alliances this world does
  // not play (a town, a fortress, a wonder), by cell: [{"Pos", "Units"}], UnitObj lists.
  std::map<Pos, base::Json> defenders_;
  // What each raid monster hit before has left of its troop, by cell (UnitObj lists); a world
  // case's "raidLeft" ([{"Pos", "Units"}]) starts one worn down.
  std::map<Pos, base::Json> raidLeft_;
  // A raid monster's troop after a hit: what is left stays for the next; none left (or the hit
  // won), it dies and leaves the map, and every lord hears who killed it.
  void RaidHit(const March& m, const base::Json& target, const Outcome& outcome, Pushes& out);
  // "rallyReportUnits": FieldObjType number -> the monster's BattleUnitInfo list in its report.
  base::Json rallyReportUnits_ = base::Json::object();
  struct MemberSeen {
    std::string lordID;
    uint16_t state = 0;
    int64_t begin = 0;
    base::Json info;  // the last MarchInfo or rally MarchInfo sent
  };
  std::map<std::string, MemberSeen> membersSeen_;  // march UUID -> what its lord last heard
  std::map<std::string, MemberSeen> rallySeen_;    // "<rally>/<lord>" -> what that lord last heard
  std::vector<LordPush> lordPending_;

  bool loaded_ = false;
  bool started_ = false;
  // The troops' food upkeep, when the fixture has the world charge it ("troopUpkeep"): eaten
  // from each lord's wallet as time passes, the fractions owed kept per lord.
  bool upkeep_ = false;
  int64_t upkeepAt_ = 0;
  std::map<std::string, double> upkeepOwed_;
  void EatFood(int64_t now);
  void SpeedUpHostile(int64_t now, Pushes& out);
  std::map<std::string, LordState> lords_;
  std::string owner_;
  LordState* me_ = nullptr;  // the lord a request or a march is played for
  double secondsPerTile_ = 2;
  bool ruleTimes_ = false;  // marches timed by the march-time rule (no "secondsPerTile")
  int64_t battleSeconds_ = 2;
  int64_t marchSlots_ = 5;
  base::Json ruinRewardStarts_ = base::Json::array();  // "ruinRewardStart"
  int64_t explorations_ = 0;
  base::Json viewport_ = base::Json::object();
  // The owner's scripted palace tile detail, each tile's own copy made on first use.
  base::Json palaceTileSeed_;
  base::Json palaceTaken_;  // "palaceTaken": who takes the palace, "after" seconds in
  int64_t palaceTakenDue_ = -1;
  std::map<Pos, base::Json> palaceTiles_;
  base::Json depot_ = base::Json::array();  // the alliance depot's stock (Resource list)
  int thiefEscapes_ = 0;
  base::Json alliancePost_ = base::Json::object();    // "alliancePost"
  base::Json goldCosts_ = base::Json::object();       // command name -> gold coins
  base::Json standbySeconds_ = base::Json::object();  // RallyStandbyTimeType -> seconds
  base::Json warHistory_ = base::Json::array();       // AllianceWarResult, newest first
  base::Json allyJoins_ = base::Json::array();        // allies that join the lord's rallies
  base::Json sendAtStart_ = base::Json::array();      // marches sent at the first move of the clock
  base::Json buildingWork_ = base::Json::array();     // alliance buildings' timed states at start
  base::Json othersAtStart_ = base::Json::array();    // other lords' marches
  // Other lords' marches that leave "after" seconds past the first moment: when, and the entry.
  std::vector<std::pair<int64_t, base::Json>> othersLater_;
  // Sends another lord's march from a fixture entry (`from`, `to`, `lordID`, `nickname`,
  // `purpose`, `units`).
  void SendOthers(const base::Json& entry, int64_t now);
  // The alliance a lord is of: a lord of this world's by the roster, another's by the town the
  // map shows.
  std::string AllianceOfLord(const std::string& lordID) const;
  // A march heading into an alliance's territory (a built fortress's or wonder's) from outside
  // the alliance: the alliance's lords here hear who comes and to which tile.
  void TellTerritory(const March& m);
  base::Json stationedAtStart_ = base::Json::array();  // lords' troops already in another's town
  base::Json ralliesAtStart_ = base::Json::array();    // allies' rallies
  std::vector<March> marches_;
  std::set<Pos> gatheredFarms_;  // the alliance farms a troop of this world gathered at
  Pushes pending_;  // caused by a request, sent with the next move of the clock
  std::vector<Rally> rallies_;
  int next_ = 1;
  std::optional<base::Json> hostile_;  // the fixture's hostile march, until it starts
  struct SpeedUp {
    int64_t at = 0;   // when its sender speeds it up
    int percent = 0;  // how much less the rest of its way takes
  };
  std::optional<SpeedUp> hostileSpeedUp_;
  std::optional<base::Json> monster_;             // the fixture's monster invasion, until it starts
  base::Json reportBody_ = base::Json::object();  // the fixture's report of a fight
  int64_t nextMail_ = 9001;
  monsterhunt::FirstKills firstKills_;

  // A fixture's timed push: `after` seconds past the first move of the clock, then again every
  // `every` seconds when that is above 0.
  struct TimedPush {
    packet_client2continent::NotiID id{};
    base::Json body;
    int64_t after = 0, every = 0;
    int64_t count = 1;  // copies sent each time: a storm of the same push
    int64_t due = -1;   // set at the first move of the clock
  };
  std::vector<TimedPush> pushes_;

  // The fixture's forced town move: `after` seconds past the first move of the clock.
  struct ForcedMove {
    Pos to;
    uint16_t type = 1;  // FMTT_BurnCastle
    int64_t after = 0;
    int64_t due = -1;
  };
  std::optional<ForcedMove> forced_;

  // The fixture's timed changes of the map, each once, `after` seconds past the clock's first
  // move: the object at `pos` takes the fields of `set`, moves to `moveTo` (a lord's town with
  // its lord) or leaves (`gone`); every lord's map is told the field's objects changed.
  struct MapChange {
    Pos pos, moveTo;
    base::Json set = base::Json::object();
    bool gone = false;
    int64_t after = 0;
    int64_t due = -1;
  };
  std::vector<MapChange> mapChanges_;
  void ChangeMap(int64_t now, Pushes& out);
};

}  // namespace devserver
