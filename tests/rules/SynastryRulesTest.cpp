/*
 * Checks how one unit group fares against another: percentages, the effects that apply to a pair,
 * the sum of matching buffs, the mapping lists and whether a counterattack is possible. The
 * fixture installs a battle table and an effect table in the shared store and clears store and
 * cache around each test, so each expected number traces back to a row in SetUp. Rows have a
 * direction, so swapping the two groups changes the answer.
 */
#include "rules/hero/SynastryRules.h"

#include <gtest/gtest.h>

#include "rules/device/TableCache.h"
#include "support/CoreServices.h"
#include "tables/DataTables.h"
#include "tables/groups/BattleTable.h"

namespace {

namespace G = rules::GameUtils;
namespace pc = packet_client2continent;
using nDataTables::EffectType;
using nDataTables::UnitGroupType;

constexpr auto kCav = UnitGroupType::UGT_Cavalry;
constexpr auto kSpear = UnitGroupType::UGT_Spearman;
const EffectType kAtk{5}, kDef{6}, kOther{7};

class SynastryRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store().Reset();
    G::DataDictionary().Reset();
    auto battle = std::make_shared<nDataTables::cBattleTable>();
    battle->Battle_AttackSynastry = {
        {.AtkUnitGroupType = kSpear, .DefUnitGroupType = kCav, .AttackSynastryPer = 30}};
    battle->Battle_DefenseSynastry = {
        {.DefUnitGroupType = kSpear, .AtkUnitGroupType = kCav, .DefenseSynastryPer = 12}};
    datatables::Install(battle);
    auto effects = std::make_shared<nDataTables::cEffectTable>();
    // Buffs carry an effect id while the pair rows name effect kinds; these rows join the two. Id
    // 9 is left without a row on purpose for the buff test.
    effects->Effect_Attribute = {
        {.EffectTypeID = nDataTables::EffectTypeID(1), .EffectType = kAtk},
        {.EffectTypeID = nDataTables::EffectTypeID(2), .EffectType = kDef},
        {.EffectTypeID = nDataTables::EffectTypeID(3), .EffectType = kOther}};
    effects->BattlEffect_Synastry_ATK = {
        {.SrcUnitGroupType = kCav, .DstUnitGroupType = kSpear, .EffectType1 = kAtk}};
    // Source is the defending group: spearmen defending against cavalry.
    effects->BattlEffect_Synastry_DEF = {
        {.SrcUnitGroupType = kCav, .DstUnitGroupType = kSpear, .EffectType1 = kOther},
        {.SrcUnitGroupType = kSpear, .DstUnitGroupType = kCav, .EffectType2 = kDef}};
    // Only slots 3 and 9 are filled, so the list must skip the gaps and keep slot order.
    effects->BattlEffect_Mapping_DEF = {
        {.BattleTypeGroup = nDataTables::BattleTypeGroup(2),
         .BattleRollTypeGroup = nDataTables::BattleRollTypeGroup::BRTG_Defense,
         .UnitGroupType = kSpear,
         .EffectType3 = kDef,
         .EffectType9 = kAtk}};
    datatables::Install(effects);
  }
  void TearDown() override {
    store().Reset();
    G::DataDictionary().Reset();
  }
  static datatables::DataTables& store() { return datatables::DataTables::instance(); }
  test::ScopedCoreServices services;
};

TEST_F(SynastryRulesTest, PercentsAndPairBuffs) {
  EXPECT_EQ(G::GetAttackSynastry(kSpear, kCav), 30);
  // Only spearmen attacking cavalry has a row; the reverse pair gives 0.
  EXPECT_EQ(G::GetAttackSynastry(kCav, kSpear), 0);
  // The attacker comes first in the arguments, although the row names the defender first.
  EXPECT_EQ(G::GetDefenseSynastry(kCav, kSpear), 12);

  const auto defList = G::GetDefenseSynastryApplyEffectList(kCav, kSpear);
  // The pair list keeps its empty slots: seven entries, with kDef from slot 2 at index 1. A pair
  // without a row gives an empty list instead.
  ASSERT_EQ(defList.size(), 7u);
  EXPECT_EQ(defList[1], kDef);
  EXPECT_TRUE(G::GetAttackSynastryApplyEffectList(kSpear, kSpear).empty());

  // Two applying effects add up; an id without its row is ignored.
  const std::vector<pc::Effect> buffs = {{2, 1.5f}, {2, 2.5f}, {9, 100}, {1, 7}};
  // Defence wants kDef, which is id 2: 1.5 + 2.5 = 4. Attack wants kAtk, which is id 1, so only
  // the 7 counts.
  EXPECT_EQ(G::GetDefenseSynastryBuff(kCav, kSpear, buffs), 4);
  EXPECT_EQ(G::GetAttackSynastryBuff(kCav, kSpear, buffs), 7);
  EXPECT_EQ(G::GetTotalEffectValue(buffs, {}), 0);
}

TEST_F(SynastryRulesTest, MappingListsAndCounters) {
  using R = nDataTables::BattleRollTypeGroup;
  const auto list = G::GetBattleEffectList<nDataTables::cBattlEffect_Mapping_DEF>(
      nDataTables::BattleTypeGroup(2), R::BRTG_Defense, kSpear);
  ASSERT_TRUE(list);
  EXPECT_EQ(*list, (std::vector{kDef, kAtk}));
  // No row fits in the attack sheet, yet the result is an empty list and not null, so it can be
  // dereferenced.
  EXPECT_TRUE(G::GetBattleEffectList<nDataTables::cBattlEffect_Mapping_ATK>(
                  nDataTables::BattleTypeGroup(2), R::BRTG_Defense, kSpear)
                  ->empty());

  using U = nDataTables::UnitRangeType;
  // Of the four pairs tried, only ranged first with melee second is refused; the same two swapped
  // are allowed.
  EXPECT_FALSE(G::CountAttackAble(U::URT_Range, U::URT_Melee));
  EXPECT_TRUE(G::CountAttackAble(U::URT_Melee, U::URT_Range));
  EXPECT_TRUE(G::CountAttackAble(U::URT_Melee, U::URT_Melee));
  EXPECT_TRUE(G::CountAttackAble(U::URT_None, U::URT_Melee));
}

}  // namespace
