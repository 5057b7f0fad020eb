/*
 * Checks how battle cards are sorted, totalled and reduced by deaths, and which animation kind or
 * log line a hit, skill, buff, tower or weapon leads to. The fixture fills the shared table store
 * with a few unit and skill rows and sets line patterns that echo their key and arguments. An
 * expected message therefore reveals the chosen line and the order of its arguments. Names without
 * a text come back as table name and key, such as String_Name_UnitType:1.
 */
#include "rules/battle/CardBattleCards.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/CoreServices.h"
#include "tables/DataTables.h"
#include "tables/groups/StoryDungeonTable.h"

namespace {

namespace G = rules::GameUtils;
using battle::CardBattleControllType;
using battle::CardBattleScenarioActorCardInfo;
using nDataTables::UnitGroupSkill;
using nDataTables::UnitGroupType;

constexpr auto kRam = UnitGroupType::UGT_SiegeRam;
constexpr auto kSword = UnitGroupType::UGT_Swordman;
const UnitGroupSkill kAtkTurn{11}, kBattleType{14}, kNone{};

battle::UnitDataInBattleCard Unit(int type, int tier, int nation, int count, double power) {
  battle::UnitDataInBattleCard u;
  u.Unit.Type = static_cast<uint16_t>(type);
  u.Unit.Count = count;
  u.UnitAttr.UnitTypeName = nDataTables::UnitType(type);
  u.UnitAttr.UnitTier = tier;
  u.UnitAttr.NationType = nDataTables::NationType(nation);
  u.UnitAttr.Power = power;
  return u;
}

class CardBattleCardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store is a singleton, so it is cleared before and after a test to keep rows from leaking
    // into the next one.
    store().Reset();
    auto units = std::make_shared<nDataTables::cUnitTable>();
    units->UnitGroup_Attribute = {{.UnitGroupTypeName = kRam, .UnitGroupNameStringKey = 7},
                                  {.UnitGroupTypeName = kSword, .UnitGroupNameStringKey = 1}};
    units->UnitDisplay = {{.UnitTypeName = nDataTables::UnitType(3), .UnitImage_File = "unit3"}};
    units->ATKTurn_PassiveSkill = {{.UnitGroupSkill = kAtkTurn, .IncreaseATK_Per = 15}};
    units->BattleType_PassiveSkill = {{.UnitGroupSkill = kBattleType,
                                       .AttackerIncreaseATK_Per = 0,
                                       .AttackerIncreaseDEF_Per = 0}};
    datatables::Install(units);
    auto dungeon = std::make_shared<nDataTables::cStoryDungeonTable>();
    dungeon->StoryDungeon_UnitGroupSkillDisplay = {
        {.UnitGroupSkill = kAtkTurn, .SkillNameStringKey = 3}};
    datatables::Install(dungeon);
    // Line patterns that show their arguments.
    const std::pair<int, int> argCounts[] = {
        {0, 3},  {1, 3},  {2, 2},  {3, 2},  {4, 3},  {5, 3},  {7, 4},  {8, 4},  {14, 3}, {15, 3},
        {17, 3}, {18, 3}, {19, 2}, {20, 2}, {21, 3}, {22, 3}, {23, 2}, {24, 2}, {51, 2}, {52, 2}};
    // Key 4 with three arguments becomes "4|{0}|{1}|{2}".
    for (const auto& [key, count] : argCounts) {
      std::string pattern = std::to_string(key);
      for (int i = 0; i < count; ++i) pattern += "|{" + std::to_string(i) + "}";
      services.localization.texts[{"String_UI_CardBattle", key}] = pattern;
    }
    services.localization.texts[{"String_UI_CardBattle", 11}] = "left {0}";
    services.localization.texts[{"String_UI_CardBattle", 12}] = "right {0}";
  }
  void TearDown() override { store().Reset(); }
  static datatables::DataTables& store() { return datatables::DataTables::instance(); }
  test::ScopedCoreServices services;
};

TEST_F(CardBattleCardsTest, CardsSortCountAndLoseTheirDead) {
  battle::BattleCardData card;
  card.CardUnitGroupType = kSword;
  card.CardUnitList = {Unit(3, 3, 1, 5, 1), Unit(1, 1, 2, 10, 2), Unit(2, 1, 1, 20, 3)};
  // A result below zero puts the first unit ahead. Tier decides before nation: types 2 and 1 share
  // tier 1 and are ordered by nations 1 and 2, and type 3 of tier 3 comes last.
  std::sort(card.CardUnitList.begin(), card.CardUnitList.end(),
            [](auto& a, auto& b) { return G::SortBattleCardUnit(a, b) < 0; });
  EXPECT_EQ(card.CardUnitList[0].Unit.Type, 2);  // tier 1, nation 1
  EXPECT_EQ(card.CardUnitList[1].Unit.Type, 1);
  // Only type 3 has a display row and it is last after the sort, so the sprite cannot simply be
  // that of the first unit.
  EXPECT_EQ(G::GetBattleCardSpriteName(card), "unit3");
  // The deaths below are taken off these stored totals, so both must be filled in first.
  card.UnitCnt = G::GetBattleCardUnitCnt(card);
  card.Power = G::GetBattleCardUnitPower(card);
  EXPECT_EQ(card.UnitCnt, 35);
  EXPECT_EQ(card.Power, 20 * 3 + 10 * 2 + 5 * 1);
  EXPECT_EQ(G::GetBattleCardName(card), "String_Name_UnitType:1");

  // 25 dead: all 20 of the first kind, 5 of the second.
  G::KillBattleCardhUnits(card, 25);
  // What remains is 5 of type 1 and 5 of type 3, with a power of 5 * 2 + 5 * 1 = 15.
  EXPECT_EQ(card.UnitCnt, 10);
  EXPECT_EQ(card.Power, 85 - (20 * 3 + 5 * 2));
  // Only the totals fall; the unit list keeps its counts. That is why the copy below is a full
  // card again once its two totals are set back.
  EXPECT_EQ(card.CardUnitList[0].Unit.Count, 20);
  auto fresh = card;
  fresh.UnitCnt = 35;
  fresh.Power = 85;
  G::KillBattleCardhUnits(fresh, 1000);  // more than it holds: all of it
  EXPECT_EQ(fresh.UnitCnt, 0);
  EXPECT_EQ(fresh.Power, 0);
  EXPECT_TRUE(G::GetBattleCardSpriteName({}).empty());
}

TEST_F(CardBattleCardsTest, AnimationKinds) {
  using C = CardBattleControllType;
  // A counter is weighed first, then a skill, then the weapon. The weapon decides only when
  // neither of the others is set, and then the attack flag makes no difference.
  struct Case {
    bool counter, skill, weapon, attack;
    C expected;
  } cases[] = {{true, true, false, true, C::SkillCounterHit},
               {true, true, true, false, C::SkillCounterBeHit},
               {true, false, true, true, C::CounterHit},
               {true, false, false, false, C::CounterBeHit},
               {false, true, true, true, C::SkillHit},
               {false, true, false, false, C::SkillBeHit},
               {false, false, true, true, C::DefenseWeaponBeHit},
               {false, false, true, false, C::DefenseWeaponBeHit},
               {false, false, false, true, C::Hit},
               {false, false, false, false, C::BeHit}};
  for (const auto& c : cases)
    EXPECT_EQ(
        G::GetCardBattleControllType(c.attack, c.skill ? kAtkTurn : kNone, c.counter, c.weapon),
        c.expected);
}

TEST_F(CardBattleCardsTest, HitAndSkillLines) {
  const CardBattleScenarioActorCardInfo sword{.UnitGroup = kSword};
  CardBattleScenarioActorCardInfo ram{.UnitGroup = kRam};
  EXPECT_EQ(G::GetCardBattleLogMessage(true, sword, ram, kNone),
            "3|String_Name_UnitType:1|String_Name_UnitType:7");
  ram.DeathCount = 4;
  EXPECT_EQ(G::GetCardBattleLogMessage(false, sword, ram, kAtkTurn),
            "8|String_Name_UnitType:1|String_Name_UnitSkill:3|String_Name_UnitType:7|right 4");
  const CardBattleScenarioActorCardInfo target{.UnitGroup = kSword};
  EXPECT_EQ(G::GetCardBattleLogMessage(true, ram, target, kAtkTurn),
            "14|String_Name_UnitType:7|String_Name_UnitSkill:3|String_Name_UnitType:1");
  EXPECT_EQ(G::GetCardBattleLogMessage(true, kSword, kAtkTurn, true, true),
            "4|String_Name_UnitType:1|String_Name_UnitSkill:3|15");
  // The attacker's attack share is 0: the defence line, even at 0.
  EXPECT_EQ(G::GetCardBattleLogMessage(true, kSword, kBattleType, true, false),
            "5|String_Name_UnitType:1||0");
  // No skill table has a row for 99, so there is no amount to report and the message is empty.
  EXPECT_EQ(G::GetCardBattleLogMessage(true, kSword, UnitGroupSkill{99}, true, false), "");
}

TEST_F(CardBattleCardsTest, BuffTowerWeaponAndExplanationLines) {
  EXPECT_EQ(G::GetCardBattleLogMessageForSpecialBuff(kSword, kAtkTurn, 0.01f, true),
            "51|String_Name_UnitType:1|String_Name_UnitSkill:3");
  EXPECT_EQ(G::GetCardBattleLogMessageForSpecialBuff(kSword, kAtkTurn, 12.5f, false),
            "5|String_Name_UnitType:1|String_Name_UnitSkill:3|12.5");
  EXPECT_EQ(G::GetCardBattleLogMessageForSpecialBuff(kSword, kAtkTurn, 20, true),
            "4|String_Name_UnitType:1|String_Name_UnitSkill:3|20");
  // The hitter's name stays empty, and the two dead add a third argument. The weapon call below
  // has no deaths and gets a line with two arguments.
  EXPECT_EQ(G::GetCardBattleLogMessageForArcherTower({.UnitGroup = kRam, .DeathCount = 2}),
            "18||String_Name_UnitType:7|2");
  EXPECT_EQ(G::GetCardBattleLogMessageForDefenseWeapon({.UnitGroup = kSword}),
            "23||String_Name_UnitType:1");
  using B = nDataTables::BattleTypeGroup;
  EXPECT_EQ(G::GetCardBattleTypeExplainString(B::BTG_AllianceMonster), "String_UI_CardBattle:46");
  EXPECT_EQ(G::GetCardBattleTypeExplainString(B::BTG_StoryDungeon), "");
}

}  // namespace
