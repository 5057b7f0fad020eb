// The battle log the battle logic replays a report into, and the playback steps built from it.
// The battle subsystem owns the log and the screen; these are the fields the rules read and fill.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/enums/UnitEnums.h"
#include "tables/groups/UnitTable.h"

namespace battle {

enum class BattleLogType {
  Attack = 0,
  RoundBuff = 1,
  SkillActive = 2,
  ArrowTower = 3,
  DefenseWeapon = 4,
  TroopCount = 5,
  Debug_RemainUnits = 6,
  Debug_String = 7
};
enum class BattleAttackType {
  Normal = 0,
  Flow = 1,
  Counter = 2,
  S_Add = 3,
  S_Splash = 4,
  S_Counter = 5
};

struct BattleLogEntry_Attack {
  nDataTables::BattleRollTypeGroup hitTroop{};
  nDataTables::BattleRollTypeGroup beHitTroop{};
  nDataTables::UnitGroupType hitGroup{};
  nDataTables::UnitGroupType beHitGroup{};
  BattleAttackType atkType = BattleAttackType::Normal;
  nDataTables::UnitGroupSkill skillType{};
  double damage = 0;
  int deathCount = 0;
};
struct BattleLogEntry_Skill {
  nDataTables::BattleRollTypeGroup rollType{};
  nDataTables::UnitGroupType groupType{};
  nDataTables::UnitGroupSkillType skillType{};
  nDataTables::UnitGroupSkill skill{};
  int rndIdx = 0;
  double curRate = 0;
  double needRate = 0;
};
struct BattleLogEntry_ArrowTower {
  nDataTables::BattleRollTypeGroup beHitTroopType{};
  nDataTables::UnitGroupType beHitGroup{};
  double damage = 0;
  int deathCount = 0;
};
struct BattleLogEntry_DefenseWeapon {
  nDataTables::BattleRollTypeGroup beHitTroopType{};
  nDataTables::UnitGroupType beHitGroup{};
  nDataTables::DefenseWeaponType weaponType{};
  int criOn_rndIdx = 0;
  double criOnCurRate = 0;
  double criOnNeedRate = 0;
  int criDmg_rndIdx = 0;
  double criDmgCurRate = 0;
  double baseDamage = 0;
  double buffDmg = 0;
  double criDamage = 0;
  double applyDamage = 0;
  int deathCount = 0;
};
struct BattleLogEntry_TroopCount {
  struct UnitInfo {
    nDataTables::UnitGroupType groupType{};
    nDataTables::UnitType unitType{};
    double originCount = 0;
    double remainCount = 0;
  };
  nDataTables::BattleRollTypeGroup rollType{};
  std::vector<UnitInfo> unitList;
};

// Multipliers (1 + percent / 100) as a group's all-round buff; sums of percents as the answer
// of a passive-skill query.
struct Battle_BuffInfo {
  double atkBuff = 0;
  double defBuff = 0;
  double hpBuff = 0;
};
// Declared for the round-buff and debug kinds; the replay writes neither.
struct BattleLogEntry_RoundBuff {
  nDataTables::BattleRollTypeGroup rollType{};
  nDataTables::UnitGroupType groupType{};
  Battle_BuffInfo buffInfo;
};
struct BattleLogEntry_String {
  std::string msg;
};

using BattleLogObj =
    std::variant<std::monostate, BattleLogEntry_Attack, BattleLogEntry_Skill,
                 BattleLogEntry_ArrowTower, BattleLogEntry_DefenseWeapon,
                 BattleLogEntry_TroopCount, BattleLogEntry_RoundBuff, BattleLogEntry_String>;

struct BattleLogEntry {
  nDataTables::BattleRollTypeGroup rollType{};
  BattleLogType logType = BattleLogType::Attack;
  int round = 0;
  int turn = 0;
  BattleLogObj logObj;
};

enum class CardBattleDirectionOption {
  AttackStart = 0,
  AttackEnd = 1,
  TurnStart = 2,
  TurnEnd = 3,
  CardBattleStart = 4,
  CardBattleEnd = 5,
  ArcherTowerAttack = 6,
  DefenseWeaponAttack = 7
};
enum class CardBattleBuffType {
  None = 0,
  DEF = 1,
  ATK = 2,
  Reduce = 3,
  ATKplusDEF = 4,
  DEFpluReduce = 5
};

struct CardBattleScenarioActorCardInfo {
  nDataTables::UnitGroupType UnitGroup{};
  int DeathCount = 0;
  double DeathPower = 0;
  CardBattleBuffType BuffType = CardBattleBuffType::None;
  std::vector<nDataTables::UnitGroupSkill> BuffSkillList;
};
struct CardBattleScenarioStep {
  CardBattleDirectionOption DirectionOption = CardBattleDirectionOption::AttackStart;
  bool isLeftTroopsHit = false;
  std::optional<CardBattleScenarioActorCardInfo> HitActorCard;
  std::vector<CardBattleScenarioActorCardInfo> beHitActorCardList;
  BattleAttackType AttackType = BattleAttackType::Normal;
  nDataTables::UnitGroupSkill skillType{};
  int turn = 0;
  int round = 0;
};

enum class CardBattleControllType {
  None = 0,
  Hit = 1,
  BeHit = 2,
  CounterHit = 3,
  CounterBeHit = 4,
  SkillHit = 5,
  SkillBeHit = 6,
  SkillCounterHit = 7,
  SkillCounterBeHit = 8,
  ArcherTowerBeHit = 9,
  DefenseWeaponBeHit = 10,
  ReturnOriginPos = 11
};

struct UnitDataInBattleCard {
  packet_client2continent::UnitObj Unit;
  nDataTables::cUnit_Attribute UnitAttr;
};
struct BattleCardData {
  std::string CardName;
  std::string CardSpriteName;
  nDataTables::UnitGroupType CardUnitGroupType{};
  std::vector<UnitDataInBattleCard> CardUnitList;
  int UnitCnt = 0;
  double Power = 0;
  nDataTables::UnitGroupSkill specialBuffType{};
  float specialBuff_ATK = 0;
  float specialBuff_DEF = 0;

  // Completes a card once its units are in CardUnitList: sorted lowest tier first (the last unit
  // stands for the card), counted, named and given its special buff. Nothing without units.
  void InitCard();
  // The special-unit buff from the live counts: it shrinks as special units die, and a card
  // whose special units are all dead keeps the skill with 0 percent.
  void InitSpecialBuff();
};

}  // namespace battle
