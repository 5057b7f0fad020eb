// The local world's fights, fought by the client's own battle replay engine: the server draws
// both sides' start indexes, writes them and the sides' troops into the report body, plays the
// body with the same engine the client replays it with, and writes back what the battle came
// to (deaths, kills, the winner). So a report and its replay cannot disagree.
//
//   devserver::battleplay::Judge judge;              // one per world; owns its own sheets
//   base::Json body = ...;                           // names, places, items: the caller's
//   auto fight = judge.Fight(battleplay::Kind::Hunting, body, marchUnits, monsterUnits);
//   if (fight.played) ... fight.attackerWins, fight.attackerLeft ...
//
// Troops are UnitObj lists ({"Type", "Count"}). The judge reads the built-in sheets into a store
// of its own thread (datatables::DataTables::ThreadStore), never the client's store. A fight the
// engine cannot play (a missing sheet row) is not played: `fault` says why and the body keeps
// the troops it was given, with nobody lost.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"

namespace devserver::battleplay {

// The report body a fight fills.
enum class Kind : uint8_t {
  Field,            // BattleReportMailBody, a field battle (BattleType 1)
  Town,             // BattleReportMailBody, at a lord's town (BattleType 2)
  Hunting,          // HuntingResultMailBody
  AllianceMonster,  // AllianceMonsterAttackResultMailBody
  EliteBandit       // EliteBanditAttackResultMailBody
};

// What a defending town adds to a town fight before the first round: its archer towers shoot
// (the sum of their levels' ArcherTowerAttack) and each of its defence weapons fires once and is
// spent (a type with nothing to strike keeps its weapons).
struct TownDefence {
  base::Json weapons = base::Json::array();  // DefenseWeaponObj list the town holds
  std::vector<int> archerTowerLevels;
};

struct Outcome {
  bool played = false;
  std::string fault;  // why it was not played
  bool attackerWins = false;
  base::Json attackerLeft = base::Json::array();  // UnitObj lists
  base::Json attackerLost = base::Json::array();
  base::Json defenderLeft = base::Json::array();
  base::Json defenderLost = base::Json::array();
  base::Json weaponsSpent = base::Json::array();  // DefenseWeaponObj list the town fired
};

class Judge {
 public:
  Judge();
  ~Judge();
  Judge(const Judge&) = delete;
  Judge& operator=(const Judge&) = delete;

  // Plays the fight of `attacker` on `defender` into `body` (its unit lists, start indexes,
  // winner and kills). A Town or Field body names the defender's town level in
  // "DefenserTownLv" before the call (the round count comes from it). The effects (Effect
  // lists) are each side's lords' effects in force, written into the body for the replay too.
  // A Town fight with `town` adds the town's archer towers and defence weapons, and writes
  // what they spent and killed.
  Outcome Fight(Kind kind, base::Json& body, const base::Json& attacker, const base::Json& defender,
                const base::Json& attackerEffects = base::Json(),
                const base::Json& defenderEffects = base::Json(),
                const TownDefence* town = nullptr);
  // Plays a hunting report a fixture files as it stands (its troops' starting counts, both start
  // indexes and effects) and writes back what the battle came to, as Fight does: a canned report
  // then reads as its replay plays.
  Outcome ReplayHunt(base::Json& body);
  // Plays a story dungeon battle into `result` (a StoryDungeonBattleResult: its AttackerUnits
  // and MonsterUnits entries and both start indexes), at the stage's round count for a normal
  // or a boss battle (a stage with no normal row: its boss's) and with the stage's enemy effects,
  // as the client replays it; writes each side's deaths and the winner. Left and lost lists sum
  // each side's entries.
  Outcome StoryDungeon(base::Json& result, int32_t stage, bool boss);
  // The damage archer towers of these levels deal before the first round.
  double ArcherTowerDamage(const std::vector<int>& levels);
  // A monster's troop from the Monster sheet (FieldObjType number, level); empty without a row.
  base::Json MonsterTroop(uint16_t foType, int level);
  // A raid monster's troop from its composition row (RaidMonsterType number, level); empty
  // without a row.
  base::Json RaidMonsterTroop(uint16_t raidType, int level);
  // A summoned alliance monster's troop and effects at its level, as its info popup lists them;
  // empty without rows.
  base::Json AllianceMonsterTroop(int level);
  base::Json AllianceMonsterEffects(int level);
  // An invasion stage's troop and the effects its monsters carry; empty without rows.
  base::Json InvasionTroop(int stage);
  base::Json InvasionEffects(int stage);
  // What a gathering march of `units` (UnitObj list) carries of resource `type` (StackableType
  // number) from a field with `farmable` left: the troop selection's load rule, without effects.
  int64_t GatherLoad(const base::Json& units, uint16_t type, int64_t farmable);
  // What a troop of `units` (UnitObj list) that won at a town carries off from the town's
  // wallet (Wallet record JSON) with its depot at `depotLevel` (0: none), as a Resource list:
  // what the plunder route may take (above the depot's protection), of each resource the
  // resource sheet lets be plundered, in its plunder priority, each as much as the load rule
  // lets the troop carry in the load it has left. Nothing without the sheets or survivors.
  base::Json Plunder(const base::Json& units, const base::Json& wallet, int depotLevel);
  // Seconds a march gathering `load` of resource `type` stays on its field, at the gathering
  // speed the troop selection shows for a lord of that castle level and `effects` (Effect list);
  // at an alliance farm (`allianceFarm`) with its bonus.
  int64_t GatherSeconds(int64_t load, uint16_t type, int castleLevel,
                        const base::Json& effects = base::Json::array(), bool allianceFarm = false);
  // A town's wall as its wall screen counts it: {points left, maximum}, the maximum being the
  // gate's MaxWallHP at `gateLevel` under the lord's `effects` (Effect list), the points that
  // maximum less `wallDamage`, never below 0. {0, 0} without a gate row.
  std::pair<int32_t, int32_t> WallPoints(int gateLevel, int64_t wallDamage,
                                         const base::Json& effects = base::Json::array());
  // The effects a buff (BuffEffectIDType number) carries by its sheet rows, as an Effect list;
  // empty without rows.
  base::Json BuffEffects(uint16_t buffID);
  // An elite bandit's troop from its unit sheet (EliteBanditType number); empty without rows.
  base::Json EliteBanditTroop(uint16_t banditType);
  // Seconds a single march of `units` (UnitObj list; none for a march without troops) with
  // purpose `purpose` (SingleMarchPurpose number) takes from the town on tile `from` to the
  // object of type `foType` on tile `to`: the troop selection's march-time rule for its slowest
  // unit, without effects.
  int64_t MarchSeconds(uint16_t purpose, const std::vector<int32_t>& from,
                       const std::vector<int32_t>& to, uint16_t foType, const base::Json& units);
  // The same for a rally (MultiMarchPurpose number) of `units` to `to`.
  int64_t RallySeconds(uint16_t purpose, const std::vector<int32_t>& from,
                       const std::vector<int32_t>& to, uint16_t foType, const base::Json& units);
  // What a treasure box of `level` gives ({"ItemType", "ItemCount"} entries): its fixed
  // rewards and one draw of each random reward list its box row names, as its popup lists them.
  base::Json BoxRewards(int level);
  // What a ruin exploration from `startTick` with reward start `startIdx` found by `until`, at
  // the lord's castle level ({"ItemType", "ItemCount"} entries): its popup's reward cycle.
  base::Json RuinRewards(int32_t startIdx, int64_t startTick, int64_t until, int castleLevel);
  // Whether the territory of an alliance's fortress (or, `wonder`, wonder) on tile `building`
  // holds tile `tile`: the alliance-building rule the map draws it by.
  bool InTerritory(const std::vector<int32_t>& building, bool wonder,
                   const std::vector<int32_t>& tile);
  // The centre a march line meets on an object of type `foType` whose origin is `tile`: the
  // client's own rule, so a 2 x 2 town is met at its middle, not at its origin cell's.
  std::array<double, 2> CentrePos(const std::vector<int32_t>& tile, uint16_t foType);
  // An item's price in gold coins as the item sheet gives it (what the client shows); 0 without
  // a row.
  int64_t ItemGoldPrice(uint16_t itemType);
  // The stamina a march on an object of type `foType` and `level` costs the lord, by the sheets
  // the troop selection shows: a single march of `purpose` (SingleMarchPurpose number), or with
  // `rally` a rally's entry cost. 0 without a row.
  int StaminaCost(uint16_t foType, int level, uint16_t purpose, bool rally);
  // Whether the built-in sheets are there to play by (a world run without them plays no fight).
  static bool HasSheets();
  // Seeds the start-index draws (tests).
  void Seed(uint32_t seed) { rng_.seed(seed); }

 private:
  struct Tables;
  std::unique_ptr<Tables> tables_;
  // A fixed seed: the same world plays the same fights, run after run.
  std::mt19937 rng_{20231};
  // A replayed report's own start indexes (attacker, defender), in place of a draw.
  std::optional<std::pair<int, int>> startIdx_;
};

}  // namespace devserver::battleplay
