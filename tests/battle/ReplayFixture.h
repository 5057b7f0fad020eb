// Small tables for replay tests, with round numbers so that every figure can be worked by
// hand: units whose defence per unit is a fourth power (16 -> 2, 81 -> 3), a probability
// table of four exact rates, one turn skill and one defence weapon. Tests adjust the lists
// before they install them, and LogText() prints a log one entry a line, doubles exact.
#pragma once

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <variant>

#include "battle/BattleLogicPlayer.h"
#include "rules/device/TableCache.h"
#include "support/CoreServices.h"
#include "tables/DataTables.h"
#include "tables/groups/BattleTable.h"
#include "tables/groups/ConstValueTable.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/UnitTable.h"

namespace replaytest {

namespace nd = nDataTables;
namespace pc = packet_client2continent;
using nd::UnitGroupType;
using UGT = nd::UnitGroupType;
using UGST = nd::UnitGroupSkillType;
using UGS = nd::UnitGroupSkill;
using R = nd::BattleRollTypeGroup;

constexpr uint16_t kSwordA = 11, kSwordB = 12, kSpear = 21, kArcher = 31, kCavalry = 51;
constexpr auto kSkillSword = UGS::UGS_SwordmanSkill1;
// Effect 90 is the id the defender's report carries; type 9 is what the weapon table refers to.
// The Effect_Attribute row in Tables joins the two, so all three places must change together.
constexpr nd::EffectTypeID kWeaponRatio{90};
constexpr nd::EffectType kWeaponEffect{9};
constexpr auto kTown = nd::BattleTypeGroup::BTG_TownBattle;

// Fills just the columns set here; the others keep the row type's own defaults.
inline nd::cUnit_Attribute UnitRow(uint16_t type, UGT group, int tier, double hp, double atk,
                                   double def, double power = 1) {
  nd::cUnit_Attribute row;
  row.UnitTypeName = static_cast<nd::UnitType>(type);
  row.UnitGroupTypeName = group;
  row.UnitTier = tier;
  row.Hp = hp;
  row.Attack = atk;
  row.Defense = def;
  row.Power = power;
  return row;
}

// Holds an editable copy of each table. The constructor fills in the defaults, a test may then
// change the public lists, and nothing reaches the shared store until Install().
struct Tables {
  nd::cUnitTable units;
  nd::cBattleTable battle;
  nd::cEffectTable effects;
  nd::cDefenseWeaponTable weapons;
  nd::cConstValueTable consts;

  Tables() {
    // The two sword types share a group and all their figures, so an army can hold two unit types
    // in one group. The defences 16, 81 and 1 have the exact fourth roots 2, 3 and 1.
    units.Unit_Attribute = {UnitRow(kSwordA, UGT::UGT_Swordman, 1, 10, 8, 16, 2),
                            UnitRow(kSwordB, UGT::UGT_Swordman, 1, 10, 8, 16, 2),
                            UnitRow(kSpear, UGT::UGT_Spearman, 1, 50, 4, 1),
                            UnitRow(kArcher, UGT::UGT_Archer, 1, 10, 10, 81),
                            UnitRow(kCavalry, UGT::UGT_Cavalry, 1, 20, 6, 16)};
    auto group = [](UGT type, nd::UnitRangeType range) {
      nd::cUnitGroup_Attribute row;
      row.UnitGroupTypeName = type;
      row.UnitRangeType = range;
      return row;
    };
    // Group g lands at index g - 1. The swordmen's skill is set below through index 0, so the
    // order of this loop matters.
    for (int g = 1; g <= 8; ++g) {
      const auto type = static_cast<UGT>(g);
      const bool ranged = type == UGT::UGT_Archer || type == UGT::UGT_Crossbowman ||
                          type == UGT::UGT_Mountarcher || type == UGT::UGT_Siegeweapon;
      units.UnitGroup_Attribute.push_back(
          group(type, ranged ? nd::UnitRangeType::URT_Range : nd::UnitRangeType::URT_Melee));
    }
    // The swordmen's one skill: +50 % attack against spearmen, half the time.
    units.UnitGroup_Attribute[0].UnitGroupSkillType1 = UGST::UGST_ATKTurn_PassiveSkill;
    // This id must match the UnitGroupSkill of the ATKTurn_PassiveSkill row below, which holds the
    // skill's figures.
    units.UnitGroup_Attribute[0].UnitGroupSkill1 = kSkillSword;
    // Both 50s are percentages: half the time, and half of the swordmen's attack of 8, which adds
    // 4.
    units.ATKTurn_PassiveSkill = {{.UnitGroupSkill = kSkillSword,
                                   .ActiveRate = 50,
                                   .UnitGroup1 = UGT::UGT_Spearman,
                                   .IncreaseATK_Per = 50}};
    // Quarters and halves are exact in binary, so a rate stays the same when a float is widened to
    // double. A rate such as 0.1f would print with a tail of stray digits.
    units.UnitGroupSkillProbability = {{.IDX = 1, .Rate = 0.25f},
                                       {.IDX = 2, .Rate = 0.75f},
                                       {.IDX = 3, .Rate = 0.5f},
                                       {.IDX = 4, .Rate = 1.0f}};

    // Gives both sides of battle types 1 to 10 the same order, 20 rows in all, so a test can
    // switch type or side without adding a formation.
    for (auto side : {R::BRTG_Attack, R::BRTG_Defense})
      for (int type = 1; type <= 10; ++type)
        battle.Battle_Formation.push_back(
            {.BattleTypeGroup = static_cast<nd::BattleTypeGroup>(type),
             .BattleRollTypeGroup = side,
             .BattleOder1 = UGT::UGT_Swordman,
             .BattleOder2 = UGT::UGT_Spearman,
             .BattleOder3 = UGT::UGT_Archer,
             .BattleOder4 = UGT::UGT_Crossbowman,
             .BattleOder5 = UGT::UGT_Cavalry,
             .BattleOder6 = UGT::UGT_Mountarcher,
             .BattleOder7 = UGT::UGT_SiegeRam,
             .BattleOder8 = UGT::UGT_Siegeweapon});
    // The defender's town level selects the length: level 5 allows one round, which keeps a
    // hand-worked log short, and level 6 allows three.
    battle.Battle_RoundCount = {{.DefenseLordCastleLevel = 5, .TotalBattleRound = 1},
                                {.DefenseLordCastleLevel = 6, .TotalBattleRound = 3}};

    // Targets swordmen and spearmen; archers and cavalry are not on its list.
    nd::cDefenseWeapon_Attribute weapon;
    weapon.DefenseWeaponType = nd::DefenseWeaponType::DWT_T1vsFootman;
    weapon.DefenseWeaponGroupType = nd::DefenseWeaponGroupType::DWGT_vsFootman;
    weapon.DefenseWeaponGrade = 1;
    weapon.Attack = 20;
    weapon.CriticalChance = 80;
    weapon.CriticalDamageMin = 100;
    weapon.CriticalDamageMax = 200;
    weapon.TargetUnitGroup1 = UGT::UGT_Swordman;
    weapon.TargetUnitGroup2 = UGT::UGT_Spearman;
    weapons.DefenseWeapon_Attribute = {weapon};
    // Links the weapon group to effect type 9; the row below makes effect id 90 a PlusRatio of
    // that type, which is how the 50 in TowerWeaponReport() gets to the weapon.
    effects.TownBattleEffect_DefWeapon = {
        {.DefenseWeaponGroupType = nd::DefenseWeaponGroupType::DWGT_vsFootman,
         .EffectType1 = kWeaponEffect}};
    effects.Effect_Attribute = {{.EffectTypeID = kWeaponRatio,
                                 .EffectType = kWeaponEffect,
                                 .EffectArgApplyType = nd::EffectArgApplyType::EAAT_PlusRatio}};
    consts.ConstValue = {
        {.ConstValueType = nd::ConstValueType::CVT_PercentageCounterAttack_Per,
         .Float_value = 0.5f},
        {.ConstValueType = nd::ConstValueType::CVT_MaxMonsterBattleRound, .Int_value = 2}};
  }

  // Empties the store and the rules' dictionary first, so that no table from an earlier call stays
  // behind. Each table goes in as a new copy, so a list edited afterwards has no effect until
  // Install() is called again.
  void Install() const {
    auto& store = datatables::DataTables::instance();
    store.Reset();
    rules::GameUtils::DataDictionary().Reset();
    datatables::Install(std::make_shared<nd::cUnitTable>(units));
    datatables::Install(std::make_shared<nd::cBattleTable>(battle));
    datatables::Install(std::make_shared<nd::cEffectTable>(effects));
    datatables::Install(std::make_shared<nd::cDefenseWeaponTable>(weapons));
    datatables::Install(std::make_shared<nd::cConstValueTable>(consts));
  }
};

// Resets the store around each test.
class ReplayTest : public ::testing::Test {
 protected:
  // Runs before the fixture's members are destroyed, so the core services still exist while the
  // tables are dropped. It also runs when an ASSERT ends the test early.
  void TearDown() override {
    datatables::DataTables::instance().Reset();
    rules::GameUtils::DataDictionary().Reset();
  }
  test::ScopedCoreServices services;
  // Built anew for each test, so edits do not carry over. The fixture does not install the tables;
  // the test has to, once its edits are done.
  Tables tables;
};

inline std::shared_ptr<pc::BattleTotalInfo> Army(std::vector<pc::BattleUnitInfo> units) {
  auto info = std::make_shared<pc::BattleTotalInfo>();
  info->Units = std::move(units);
  return info;
}

// A town battle with the archer tower and two defence weapons (see pvp_tower_weapon.log).
inline pc::BattleReportMailBody TowerWeaponReport() {
  pc::BattleReportMailBody report;
  report.BattleType = 2;
  // Selects the one-round row of Battle_RoundCount.
  report.DefenserTownLv = 5;
  report.ArcherTowerDmg = 20;
  report.LoseDefenseWeapon = std::vector<pc::DefenseWeaponObj>{{.Type = 1, .Count = 2}};
  // Both start indices, 4 here and 1 for the defender, lie within the four rows of the probability
  // table; an index of 0 makes the replay fail.
  report.AttackerStartRandomIdx = 4;
  report.AttackerTotalBattleInfo = Army({{.Type = kSwordA, .OriginCount = 3},
                                         {.Type = kSwordB, .OriginCount = 1},
                                         {.Type = kSpear, .OriginCount = 2}});
  report.DefenserStartRandomIdx = 1;
  report.DefenserTotalBattleInfo =
      Army({{.Type = kSpear, .OriginCount = 2}, {.Type = kArcher, .OriginCount = 4}});
  // The 90 has to equal kWeaponRatio, or the effect matches no row of the effect table.
  report.DefenserApplyEffect = std::vector<pc::Effect>{{.EffectTypeID = 90, .EffectValue = 50}};
  return report;
}

// 17 significant digits tell any two doubles apart, so equal text means equal values: 0.5 prints
// as 0.5, but 0.1 as 0.10000000000000001. The longest result has 24 characters, well within the
// buffer.
inline std::string Num(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}
// Enums print as numbers: a scoped enum has no stream output of its own, and a one-byte integer
// would come out as a character.
inline int I(auto e) { return static_cast<int>(e); }

// The wording and order of the fields are the format of the golden logs, so a change here means
// changing those files as well.
inline std::string EntryText(const battle::BattleLogEntry& e) {
  std::ostringstream out;
  out << e.round << '/' << e.turn << " side " << I(e.rollType) << ' ';
  std::visit(
      [&](const auto& p) {
        using T = std::decay_t<decltype(p)>;
        // The branches must be if constexpr: the lambda is compiled once for each entry type, and
        // a plain if would fail on fields that the type lacks. A type without a branch prints
        // "other".
        if constexpr (std::is_same_v<T, battle::BattleLogEntry_Attack>) {
          out << "Attack " << I(p.hitTroop) << ':' << I(p.hitGroup) << " -> " << I(p.beHitTroop)
              << ':' << I(p.beHitGroup) << " type " << I(p.atkType) << " skill " << I(p.skillType)
              << " damage " << Num(p.damage) << " deaths " << p.deathCount;
        } else if constexpr (std::is_same_v<T, battle::BattleLogEntry_Skill>) {
          out << "Skill " << I(p.rollType) << ':' << I(p.groupType) << " type " << I(p.skillType)
              << " skill " << I(p.skill) << " idx " << p.rndIdx << " rate " << Num(p.curRate)
              << " need " << Num(p.needRate);
        } else if constexpr (std::is_same_v<T, battle::BattleLogEntry_ArrowTower>) {
          out << "ArrowTower " << I(p.beHitTroopType) << ':' << I(p.beHitGroup) << " damage "
              << Num(p.damage) << " deaths " << p.deathCount;
        } else if constexpr (std::is_same_v<T, battle::BattleLogEntry_DefenseWeapon>) {
          out << "DefenseWeapon " << I(p.beHitTroopType) << ':' << I(p.beHitGroup) << " weapon "
              << I(p.weaponType) << " crit " << p.criOn_rndIdx << ' ' << Num(p.criOnCurRate) << ' '
              << Num(p.criOnNeedRate) << " size " << p.criDmg_rndIdx << ' ' << Num(p.criDmgCurRate)
              << " base " << Num(p.baseDamage) << " buff " << Num(p.buffDmg) << " cri "
              << Num(p.criDamage) << " apply " << Num(p.applyDamage) << " deaths " << p.deathCount;
        } else if constexpr (std::is_same_v<T, battle::BattleLogEntry_TroopCount>) {
          // Adds one "group:type origin>remain" item for each unit, so 3 units of type 11 in group
          // 1 with 2 left print as 1:11 3>2.
          out << "TroopCount " << I(p.rollType);
          for (const auto& u : p.unitList)
            out << ' ' << I(u.groupType) << ':' << I(u.unitType) << ' ' << Num(u.originCount) << '>'
                << Num(u.remainCount);
        } else {
          out << "other";
        }
      },
      e.logObj);
  return out.str();
}

// Ends each entry with a newline, the last included, just as GoldenLog() does, so the two strings
// can be compared directly.
inline std::string LogText(const std::vector<battle::BattleLogEntry>& log) {
  std::string text;
  for (const auto& e : log) text += EntryText(e) + "\n";
  return text;
}

// A golden log: its lines without the derivation comments ("#") and blank lines.
inline std::string GoldenLog(const std::string& name) {
  // Without the variable, the path is taken from the working directory, which then has to be the
  // source root.
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  // A file that cannot be opened raises no error: the loop reads nothing and the result is empty,
  // so a mistyped name shows up as a mismatch with a non-empty log.
  std::ifstream in(std::string(root ? root : ".") + "/tests/battle/fixtures/" + name);
  std::string text, line;
  // Only a # in the first column marks a comment; an indented one, or one later in the line, stays
  // in the text.
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') text += line + "\n";
  return text;
}

}  // namespace replaytest
