/*
 * Runs the hero, skill, unit, VIP and troop-picking rules against tables and player state built
 * inside each test. A test installs its rows in the shared DataTables store, puts the player's
 * heroes, town or marches into core::GameData, and then calls the rules, which read both places by
 * themselves. Several tests keep a pointer or reference to what they installed and change it
 * between checks, so the order of the steps within a test matters. The expected values pin down
 * arithmetic, tie-breaking and the answers for empty or absent data.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "protocol/FieldCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "rules/device/TableCache.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/hero/GreatmanSkillRules.h"
#include "rules/hero/UnitRules.h"
#include "rules/march/AutoTroopSelection.h"
#include "rules/text/TimeUtils.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "tables/DataTables.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/UnitTable.h"
#include "tables/groups/VIPTable.h"

namespace {

namespace G = rules::GameUtils;
namespace pc = packet_client2continent;
using nDataTables::GreatmanSkillType;
using nDataTables::GreatmanStateGroupType;
using nDataTables::GreatManType;

using CountPairs = std::vector<std::pair<int, int>>;
// Reduces units to type and count pairs in their original order, zero counts included. Comparing
// two such lists therefore checks the order of a pick as well as its amounts.
CountPairs Counts(const std::vector<pc::UnitObj>& units) {
  CountPairs out;
  for (const auto& u : units) out.emplace_back(u.Type, u.Count);
  return out;
}

class HeroesAndUnitsTest : public ::testing::Test {
 protected:
  // Tables live in a process-wide store, so it is emptied on both sides of a test; otherwise one
  // test's rows could answer another test's lookups.
  void SetUp() override { store().Reset(); }
  void TearDown() override { store().Reset(); }
  static datatables::DataTables& store() { return datatables::DataTables::instance(); }
  test::ScopedCoreServices services;
  test::ScopedGameDataReset reset_;
};

// Hero 1 at level 2 with one open buff skill: 10 + 3 + 5 per counted hero.
TEST_F(HeroesAndUnitsTest, GreatmanPowerLeavesOutAwayInjuredAndNonPlayerTypes) {
  // Types 1, 2 and 1000 get the same attribute, skill mapping and buff rows. Any difference in the
  // resulting power therefore comes from the hero's type, level or state and not from the table.
  auto t = std::make_shared<nDataTables::cGreatmanTable>();
  for (int type : {1, 2, 1000})
    t->Greatman_Attribute.push_back({.GreatManType = GreatManType(type), .BattlePoint = 10});
  // Level 2 is the only level with a row, which is why man() uses it as its default.
  t->Greatman_Level = {{.GreatmanLv = 2, .GreatmanPower = 3}};
  for (int type : {1, 2, 1000})
    t->Greatman_SkillMapping.push_back(
        {.GreatManType = GreatManType(type),
         .GreatmanSkillSlotType = nDataTables::GreatmanSkillSlotType(1),
         .GreatmanSkillGroup = nDataTables::GreatmanSkillTypeGroup::GSTG_Buff,
         .GreatmanSkillType = GreatmanSkillType(type)});
  for (int type : {1, 2, 1000})
    t->GreatmanSkill_Buff.push_back({.GreatmanSkillType = GreatmanSkillType(type),
                                     .ActivSkillGreatmanLv = 2,
                                     .BattlePoint = 5});
  datatables::Install(t);
  // This is a reference to the shared pointer inside GameData, so each later change to
  // men->greatmanInfoList is what the rules see on their next call.
  auto& men = core::GameData::GreatmanInfo = std::make_shared<core::cGreatmanInfo>();
  // Builds an owned hero whose skill slot 1 is open, matching the slot in the mapping rows. The
  // state goes through a cast because the record stores it as a plain uint16_t.
  auto man = [](int type, GreatmanStateGroupType state, uint16_t level = 2) {
    return pc::GreatmanInfo{.GreatmanType = static_cast<uint16_t>(type),
                            .Level = level,
                            .SkillList = std::vector<pc::GreatmanSkillInfo>{{1, true}},
                            .State = static_cast<uint16_t>(state)};
  };
  // Idle and training heroes are worth 10+3+5=18, while one that is plundering, on its way to
  // plunder or injured is worth 0.
  struct Case {
    GreatmanStateGroupType state;
    double power;
  } cases[] = {{GreatmanStateGroupType::GSGT_Idle, 18},
               {GreatmanStateGroupType::GSGT_Training, 18},
               {GreatmanStateGroupType::GSGT_PlunderMove, 0},
               {GreatmanStateGroupType::GSGT_Plunder, 0},
               {GreatmanStateGroupType::GSGT_Injury, 0}};
  for (const auto& c : cases) {
    // Hero 1000 is idle and has full rows, so counting it would raise the expected 18 to 36, and
    // the expected 0 to 18.
    men->greatmanInfoList = {man(1, c.state), man(1000, GreatmanStateGroupType::GSGT_Idle)};
    EXPECT_EQ(G::GetGreatmanPower(), c.power) << static_cast<int>(c.state);
  }
  // A level without its row adds nothing, skills included.
  men->greatmanInfoList = {man(2, GreatmanStateGroupType::GSGT_Idle, 3),
                           man(1, GreatmanStateGroupType::GSGT_Idle)};
  // Hero 2 is at level 3, which has no level row. Its 10 attribute points and 5 skill points are
  // dropped as well, so the 18 comes from hero 1 alone.
  EXPECT_EQ(G::GetGreatmanPower(), 18);

  // The skill is learned exactly at its level, and never for a hero I do not own.
  men->greatmanInfoList = {man(1, GreatmanStateGroupType::GSGT_Idle, 1)};
  // The buff row asks for hero level 2, and hero 1 is only at level 1 here.
  EXPECT_FALSE(G::CheckLearnedGreatmanSkill(GreatmanSkillType(1)));
  men->greatmanInfoList = {man(1, GreatmanStateGroupType::GSGT_Idle, 2)};
  EXPECT_TRUE(G::CheckLearnedGreatmanSkill(GreatmanSkillType(1)));
  // Skill 2 is mapped to hero 2, who is not in the list, so hero 1's level does not help.
  EXPECT_FALSE(G::CheckLearnedGreatmanSkill(GreatmanSkillType(2)));
}

// A buff skill (1) and a passive one (2) of hero 1: their value texts, the detail explanation
// with count and duration for the buff only, and the cool-down by the hero's slot.
TEST_F(HeroesAndUnitsTest, SkillValueTextsDetailAndCoolDown) {
  // Texts are keyed by string table name and number. The braces are placeholders; the percent
  // results below come from the pattern with the percent sign, and the detail text joins value,
  // count and duration with bars.
  auto& texts = services.localization.texts;
  texts[{"String_UI_Common", 11}] = "{0}{1}";
  texts[{"String_UI_Common", 13}] = "{0}{1}%";
  texts[{"String_Explain_DetailGreatmanSkill", 7}] = "{0}|{1}|{2}";
  auto effects = std::make_shared<nDataTables::cEffectTable>();
  effects->Effect_Attribute.push_back(
      {.EffectTypeID = nDataTables::EffectTypeID(42),
       .EffectDisplayType = nDataTables::EffectDisplayType::EDT_PlusRatio});
  // Both buffs point at effect type 42 and so share its display type. They differ only in value,
  // 10 against 0.
  for (auto [id, value] : {std::pair{40, 10.f}, {41, 0.f}})
    effects->Buff_Attribute.push_back({.BuffEffectIDType = nDataTables::BuffEffectIDType(id),
                                       .EffectTypeID = nDataTables::EffectTypeID(42),
                                       .BuffEffectValue = value});
  datatables::Install(effects);
  G::DataDictionary().Reset();  // the effect rows are looked up through the dictionary
  auto t = std::make_shared<nDataTables::cGreatmanTable>();
  // Skill n sits on slot n of hero 1, and both skills share explanation text 7. The group in the
  // mapping row tells whether the skill's data is in the buff or the passive table.
  for (int skill : {1, 2}) {
    t->GreatmanSkillDisplay.push_back(
        {.GreatmanSkillType = GreatmanSkillType(skill), .GreatmanSkillExplainStringKey = 7});
    t->Greatman_SkillMapping.push_back(
        {.GreatManType = GreatManType(1),
         .GreatmanSkillSlotType = nDataTables::GreatmanSkillSlotType(skill),
         .GreatmanSkillGroup = skill == 1 ? nDataTables::GreatmanSkillTypeGroup::GSTG_Buff
                                          : nDataTables::GreatmanSkillTypeGroup::GSTG_Passive,
         .GreatmanSkillType = GreatmanSkillType(skill)});
  }
  t->GreatmanSkill_Buff = {{.GreatmanSkillType = GreatmanSkillType(1),
                            .BuffEffectIDType = nDataTables::BuffEffectIDType(40),
                            .EffectApplyCount = 3,
                            .DurationTimeSec = 90,
                            .SkillLev = 1}};
  t->GreatmanSkill_Passive = {{.GreatmanSkillType = GreatmanSkillType(2),
                               .EffectTypeID = nDataTables::EffectTypeID(42),
                               .EffectValue = 5}};
  datatables::Install(t);

  // A copy is edited here, so the installed row keeps level 1 and buff 40 for the detail text
  // checked further down.
  auto buff = t->GreatmanSkill_Buff[0];
  EXPECT_EQ(G::GetGreatManSkillEffectValueString(buff), "10%");
  buff.SkillLev = 0;
  // Level 0 still produces a text, 0%. The empty string is reserved for a buff whose own value is
  // 0, as the next check shows.
  EXPECT_EQ(G::GetGreatManSkillEffectValueString(buff), "0%");
  buff.BuffEffectIDType = nDataTables::BuffEffectIDType(41);  // a buff worth nothing
  EXPECT_EQ(G::GetGreatManSkillEffectValueString(buff), "");
  EXPECT_EQ(G::GetGreatManSkillEffectValueString(t->GreatmanSkill_Passive[0]), "0%");  // level 0
  EXPECT_EQ(G::GetGreatmanSkillDetailExplainString(GreatmanSkillType(1)),
            "10%|3|" + G::GetTimeTextWithoutZero(90));
  // The same passive row gave 0% as a value text above but gives 5% here, so the detail text does
  // not simply repeat the row's value text. A passive has no count or duration, which leaves the
  // last two places empty.
  EXPECT_EQ(G::GetGreatmanSkillDetailExplainString(GreatmanSkillType(2)), "5%||");
  EXPECT_EQ(G::GetGreatmanKillGroupTypeName(nDataTables::GreatmanSkillTypeGroup::GSTG_None), "");

  auto& men = core::GameData::GreatmanInfo = std::make_shared<core::cGreatmanInfo>();
  men->greatmanSkillCoolTimeInfoList = {
      {.GreatmanType = 1, .GreatmanSkillSlotType = 1, .CooldownEndTick = 100}};
  // The skill is resolved to hero 1, slot 1, and the time is compared with that slot's end tick of
  // 100. Tick 99 is still cooling down and tick 100 is not, so the end is exclusive.
  EXPECT_TRUE(G::CheckGreatmanSkillInCoolTime(GreatmanSkillType(1), 99));
  EXPECT_FALSE(G::CheckGreatmanSkillInCoolTime(GreatmanSkillType(1), 100));  // ended, still held
  // Skill 2 belongs to the same hero but to slot 2, which has no cool-down entry, so even tick 0
  // is not inside one.
  EXPECT_FALSE(G::CheckGreatmanSkillInCoolTime(GreatmanSkillType(2), 0));
  // Open only through a hero I own whose slot holds it open.
  EXPECT_FALSE(G::CheckPossibleUseGreatmanSkill(GreatmanSkillType(1)));
  men->greatmanInfoList = {pc::GreatmanInfo{
      .GreatmanType = 1, .SkillList = std::vector<pc::GreatmanSkillInfo>{{1, true}, {2, false}}}};
  // Slot 1 is open and slot 2 is closed, so owning the hero is not enough for skill 2.
  EXPECT_TRUE(G::CheckPossibleUseGreatmanSkill(GreatmanSkillType(1)));
  EXPECT_FALSE(G::CheckPossibleUseGreatmanSkill(GreatmanSkillType(2)));
  // TearDown resets the table store but not this dictionary, so rows looked up here would
  // otherwise outlast the test.
  G::DataDictionary().Reset();
}

// Units 1 (common, slot 1) and 2 (the East's own unit on slot 1) of the footman barrack, and
// unit 3 (common, slot 2, a carrier): counts, what left the field, training and display order.
TEST_F(HeroesAndUnitsTest, UnitCountsLeftTroopsTrainingAndOrder) {
  using nDataTables::NationType;
  auto units = std::make_shared<nDataTables::cUnitTable>();
  // The three units share tier 1, so tier cannot decide the sort checks below; nation, slot and
  // cargo have to.
  units->Unit_Attribute = {
      {.UnitTypeName = nDataTables::UnitType(1), .UnitTier = 1, .CargoCapacity = 1},
      {.UnitTypeName = nDataTables::UnitType(2), .UnitTier = 1, .CargoCapacity = 1},
      {.UnitTypeName = nDataTables::UnitType(3), .UnitTier = 1, .CargoCapacity = 9}};
  const auto footman = nDataTables::BuildingType::BT_FootmanBarrack;
  units->UnitLineUp = {
      {.UnitTypeName = nDataTables::UnitType(1), .UnitLineUp = 1, .BuildingType = footman},
      {.UnitTypeName = nDataTables::UnitType(2),
       .UnitLineUp = 1,
       .NationType = NationType::NT_East,
       .BuildingType = footman},
      {.UnitTypeName = nDataTables::UnitType(3), .UnitLineUp = 2, .BuildingType = footman}};
  datatables::Install(units);

  // An entry of no type counts nothing; huge counts stop at the largest int.
  EXPECT_EQ(G::GetUnitCount(std::vector<pc::UnitObj>{{1, 5}, {0, 1000}}), 5);
  // INT32_MAX plus 10 does not fit an int, so the sum is held at the limit instead of wrapping to
  // a negative number.
  EXPECT_EQ(G::GetUnitCount(std::vector<pc::UnitObj>{{1, INT32_MAX}, {2, 10}}), INT32_MAX);

  // Builds a march list in which the same troop appears twice, so each count given here is
  // doubled. In the check below type 1 goes from 2x10=20 to 2x4=8, which leaves 12, and type 2
  // goes from 2x5=10 to nothing, which leaves 10. Type 3 only grew, so it is not reported.
  auto list = [](std::vector<pc::UnitObj> troop) {
    pc::RspMyMarchList_data l;
    pc::SingleMarchInfo m;
    m.Troop = std::make_shared<pc::TroopObj>();
    m.Troop->Units = std::move(troop);
    l.SingleInfoList = std::vector{m, m};  // two marches alike
    return l;
  };
  // Type 2 came home whole; type 3 is only in the new list.
  EXPECT_EQ(Counts(G::GetSubFieldTroops(list({{1, 10}, {2, 5}}), list({{1, 4}, {3, 7}}))),
            (CountPairs{{1, 12}, {2, 10}}));

  const pc::BuildingObj barrack{.Type = static_cast<uint16_t>(footman), .Level = 1};
  // One index is used for both tables, so the rows of UnitLineUp and Unit_Attribute have to stay
  // in the same order.
  auto trainable = [&](int i) {
    return G::IsTrainingAbleUnit(barrack, units->UnitLineUp[i], units->Unit_Attribute[i]);
  };
  // Without a nation the common units pass and the East's unit fails; an East lord's own unit
  // takes the common unit's slot.
  EXPECT_TRUE(trainable(0));
  EXPECT_FALSE(trainable(1));
  // The lord belongs to the East from here to the end of the test, including the sort checks.
  core::GameData::MyTownInfo->MyTownInfo_data->TownInfo->Nation =
      static_cast<uint16_t>(NationType::NT_East);
  EXPECT_FALSE(trainable(0));
  EXPECT_TRUE(trainable(1));
  EXPECT_TRUE(trainable(2));

  // The nation's unit before the common one of its tier; the carrier first by load.
  EXPECT_LT(G::SortUnitObj({2, 1}, {1, 1}), 0);
  // The comparators answer below zero when the first argument goes first. Both units here are
  // common and of the same tier, so slot 1 comes before slot 2.
  EXPECT_LT(G::SortUnitObj({1, 1}, {3, 1}), 0);
  // Unit 3 carries 9 and unit 2 carries 1. By load this outweighs both the nation and the slot,
  // which would have put unit 2 first.
  EXPECT_LT(G::SortResourceUnitObj({3, 1}, {2, 1}), 0);
  EXPECT_EQ(G::UnitGroupTypeToTrainingBuildingType(nDataTables::UnitGroupType::UGT_None),
            nDataTables::BuildingType::BT_None);
}

// Two barracks of one kind: the rules read the first in the list, not the highest (a level-5
// barrack behind a level-1 one once let level-3 units be trained and counted 5 for the hero).
TEST_F(HeroesAndUnitsTest, MonsterAndRaidMarchSpeedShareTheFirstVipLevelOfTheEffect) {
  using nDataTables::EffectTypeID;
  auto vip = std::make_shared<nDataTables::cVIPTable>();
  // Level 5 stands before level 3 for the same effect, so the expected 5 shows that table order
  // decides and not the lowest level. The level 2 row belongs to another effect and must be passed
  // over.
  vip->VIP_Effect = {
      {.VipLevel = 2, .VipEffect = EffectTypeID::ETI_User_IncreaseFreeBuildTime_Int},
      {.VipLevel = 5, .VipEffect = EffectTypeID::ETI_User_IncreaseMonsterMarchSpeed_Per},
      {.VipLevel = 3, .VipEffect = EffectTypeID::ETI_User_IncreaseMonsterMarchSpeed_Per}};
  datatables::Install(vip);
  EXPECT_EQ(G::GetVipLvIncreaseMonsterMarchSpeed(), 5);
  EXPECT_EQ(G::GetVipLvIncreaseRaidmonsterMarchSpeed(), 5);
  // The rules read the installed object itself, so shortening it through vip takes effect without
  // another Install. What remains is the free build time row, and an effect without a row answers
  // 0.
  vip->VIP_Effect.erase(vip->VIP_Effect.begin() + 1, vip->VIP_Effect.end());
  EXPECT_EQ(G::GetVipLvIncreaseRaidmonsterMarchSpeed(), 0);
}

TEST_F(HeroesAndUnitsTest, BuildingConditionsReadTheFirstBuildingOfTheKind) {
  using nDataTables::BuildingType;
  // The reference replaces the town held by GameData, so the building list made next is the one
  // the rules read.
  auto& town = core::GameData::MyTownInfo = std::make_shared<core::cMyTownInfo>();
  town->MyBuildingInfo_data = std::make_shared<pc::RspMyBuildingInfo_data>();
  town->MyBuildingInfo_data->Buildings = std::vector<pc::BuildingObj>{
      {.Pos = 1, .Type = static_cast<uint16_t>(BuildingType::BT_FootmanBarrack), .Level = 1},
      {.Pos = 2, .Type = static_cast<uint16_t>(BuildingType::BT_FootmanBarrack), .Level = 5}};

  auto units = std::make_shared<nDataTables::cUnitTable>();
  // Unit 1 asks for barrack level 1 and unit 2 for level 3. The first barrack in the list has
  // level 1, so only unit 1 qualifies, even though the second barrack has level 5.
  for (int type : {1, 2}) {
    units->UnitLineUp.push_back({.UnitTypeName = nDataTables::UnitType(type),
                                 .UnitLineUp = type,
                                 .BuildingType = BuildingType::BT_FootmanBarrack});
    units->Unit_Attribute.push_back(
        {.UnitTypeName = nDataTables::UnitType(type), .BarrackLevel = type == 1 ? 1 : 3});
  }
  datatables::Install(units);
  const auto trainable = G::GetTrainingAbleUnitList(BuildingType::BT_FootmanBarrack);
  // The size is asserted first because the next line indexes the result.
  ASSERT_EQ(trainable.size(), 1u);
  EXPECT_EQ(trainable[0].UnitTypeName, nDataTables::UnitType(1));

  auto men = std::make_shared<nDataTables::cGreatmanTable>();
  // The condition names its building by the enum's name as text, so the rule has to turn that text
  // into a building type before it can look in the town.
  men->GreatmanGet_BuyCondition = {
      {.GreatManType = GreatManType(4),
       .BuyConditionUserActionType = nDataTables::UserActionType::UAT_Build,
       .BuyConditionPurpose = "BT_FootmanBarrack"}};
  datatables::Install(men);
  // The value is the building's level, again taken from the first barrack: 1 and not 5.
  EXPECT_EQ(G::GetGreatmanBuyConditionValue(GreatManType(4)), 1);
}

TEST_F(HeroesAndUnitsTest, SilverCoinsBuyEveryUnitOfExperience) {
  // 16'777'216 is 2 to the power 24, up to which a float holds each whole number exactly. The next
  // value, 16'777'217, would round back down in a float, and the last one does not fit 32 bits, so
  // the conversion has to stay in wide integers.
  EXPECT_EQ(G::ExchangeSilverCoinToGreatmanExp(16'777'216), 16'777'216);
  EXPECT_EQ(G::ExchangeSilverCoinToGreatmanExp(16'777'217), 16'777'217);
  EXPECT_EQ(G::ExchangeSilverCoinToGreatmanExp(123'456'789'012), 123'456'789'012);
}

TEST_F(HeroesAndUnitsTest, PicksSpreadTheLastTierAndLeaveTheirInputAlone) {
  auto units = std::make_shared<nDataTables::cUnitTable>();
  // All three share tier 1 and default group and nation, so the automatic pick treats them as one
  // set to spread over.
  for (int type : {12, 20, 30})
    units->Unit_Attribute.push_back({.UnitTypeName = nDataTables::UnitType(type), .UnitTier = 1});
  // The balanced example: A (group 1, power 100), B (group 1, 120), C (group 3, 110).
  units->Unit_Attribute.push_back({.UnitTypeName = nDataTables::UnitType(1),
                                   .UnitGroupTypeName = nDataTables::UnitGroupType(1),
                                   .UnitTier = 4,
                                   .Power = 100});
  // Same group as type 1 but stronger, so it is used up before type 1 when the group has to give
  // units.
  units->Unit_Attribute.push_back({.UnitTypeName = nDataTables::UnitType(2),
                                   .UnitGroupTypeName = nDataTables::UnitGroupType(1),
                                   .UnitTier = 4,
                                   .Power = 120});
  units->Unit_Attribute.push_back({.UnitTypeName = nDataTables::UnitType(3),
                                   .UnitGroupTypeName = nDataTables::UnitGroupType(3),
                                   .UnitTier = 4,
                                   .Power = 110});
  datatables::Install(units);

  // The offer holds 18 units for 12 places. An even share would be 4 each, but type 30 has only 2;
  // the other 10 places are split between types 12 and 20, giving 5 each.
  const std::vector<pc::UnitObj> offer = {{30, 2}, {12, 7}, {20, 9}};
  auto pick = G::GetAutoUnitObj(offer, 12);
  // The pick is sorted by type before comparing, so this check is about the amounts and not about
  // the order they come in.
  std::sort(pick.begin(), pick.end(), [](auto& a, auto& b) { return a.Type < b.Type; });
  EXPECT_EQ(Counts(pick), (CountPairs{{12, 5}, {20, 5}, {30, 2}}));
  EXPECT_EQ(Counts(offer), (CountPairs{{30, 2}, {12, 7}, {20, 9}}));
  EXPECT_TRUE(G::GetAutoUnitObj(offer, 0).empty());
  // An empty entry takes part: kept at 0 in a group that fits, given shares of 0 in a spread one.
  EXPECT_EQ(Counts(G::GetAutoUnitObj({{20, 3}, {12, 0}}, 10)), (CountPairs{{12, 0}, {20, 3}}));
  // Type 12 has nothing to give. Of the 5 places type 30 fills 2, all it has, and type 20 fills
  // the other 3.
  EXPECT_EQ(Counts(G::GetAutoUnitObj({{12, 0}, {20, 9}, {30, 2}}, 5)),
            (CountPairs{{12, 0}, {20, 3}, {30, 2}}));

  const std::vector<pc::UnitObj> tier = {{1, 10}, {2, 4}, {3, 3}};
  // Nine places are shared by groups 1 and 3. B gives all 4 as the stronger unit of group 1, C
  // gives all 3 of group 3, and the 2 places still open go to A: 4+3+2=9.
  EXPECT_EQ(Counts(G::GetBalanceUnitObj(&tier, 9)), (CountPairs{{2, 4}, {3, 3}, {1, 2}}));
  EXPECT_EQ(Counts(tier), (CountPairs{{1, 10}, {2, 4}, {3, 3}}));
}

// Tier 4 of a nation (2) before tier 4 common (1) before tier 3 (3); three tier-1 units of groups
// 3, 1 and 2 for the balanced pick's smallest share; all the lord owns, town and marches.
TEST_F(HeroesAndUnitsTest, PicksRankNationsFirstAndShareOneByGroupOrder) {
  auto units = std::make_shared<nDataTables::cUnitTable>();
  using UGT = nDataTables::UnitGroupType;
  units->Unit_Attribute = {
      {.UnitTypeName = nDataTables::UnitType(1), .UnitTier = 4},
      {.UnitTypeName = nDataTables::UnitType(2),
       .UnitTier = 4,
       .NationType = nDataTables::NationType::NT_East},
      {.UnitTypeName = nDataTables::UnitType(3), .UnitTier = 3},
      {.UnitTypeName = nDataTables::UnitType(5), .UnitGroupTypeName = UGT(3), .UnitTier = 1},
      {.UnitTypeName = nDataTables::UnitType(6), .UnitGroupTypeName = UGT(1), .UnitTier = 1},
      {.UnitTypeName = nDataTables::UnitType(7), .UnitGroupTypeName = UGT(2), .UnitTier = 1}};
  datatables::Install(units);
  // Everything fits: strongest key first, count-ascending within a key.
  EXPECT_EQ(Counts(G::GetAutoUnitObj({{3, 4}, {1, 3}, {2, 2}}, 100)),
            (CountPairs{{2, 2}, {1, 3}, {3, 4}}));
  // With 4 places the nation's unit gives both of its 2, the common tier 4 unit fills the other 2
  // out of its 3, and tier 3 gets nothing.
  EXPECT_EQ(Counts(G::GetAutoUnitObj({{3, 4}, {1, 3}, {2, 2}}, 4)), (CountPairs{{2, 2}, {1, 2}}));
  // Fewer left than groups: one unit each to the lowest group values.
  const std::vector<pc::UnitObj> ones{{5, 5}, {6, 5}, {7, 5}};
  EXPECT_EQ(Counts(G::GetBalanceUnitObj(&ones, 2)), (CountPairs{{6, 1}, {7, 1}}));
  // A null list is accepted and gives an empty pick.
  EXPECT_TRUE(G::GetBalanceUnitObj(nullptr, 5).empty());

  // The troop and march holders inside the town are used without being created here, so they have
  // to exist by the time the test body starts.
  auto& town = *core::GameData::MyTownInfo;
  town.MyTroopInTown_data->Troop = std::make_shared<pc::TroopObj>();
  town.MyTroopInTown_data->Troop->Units = std::vector<pc::UnitObj>{{1, 10}};
  EXPECT_EQ(Counts(G::GetTotalUnitObjList()), (CountPairs{{1, 10}}));
  pc::SingleMarchInfo march;
  march.Troop = std::make_shared<pc::TroopObj>();
  march.Troop->Units = std::vector<pc::UnitObj>{{3, 2}, {1, 5}};
  // This rally is left at its defaults and carries no units. It has to pass through the total
  // without adding an entry.
  pc::MultiMarchInfo rally;
  town.MyMarchList_data->SingleInfoList = std::vector{march};
  town.MyMarchList_data->MultiInfoList = std::vector{rally};
  // Type 1 is merged across town and march, 10+5=15, and keeps its place in front; type 3 exists
  // only on the march and follows it.
  EXPECT_EQ(Counts(G::GetTotalUnitObjList()), (CountPairs{{1, 15}, {3, 2}}));
}
}  // namespace
