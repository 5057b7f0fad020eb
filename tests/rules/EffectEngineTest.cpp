/*
 * Checks how effects held by a lord or an alliance turn into sums, work times, prices, costs, help
 * amounts, display texts and a popup list. Tests put rows into sheets and values into the held
 * lists, mostly through the EffectTest helpers, then call rules::GameUtils, which reads them from
 * the installed tables and the town data. In the group tests a value's id leads to a type, the
 * type to a group, and the group's ratio and fixed sums to the effected number. Installed sheets
 * are shared with the fixture, so a row added or changed halfway counts from the next call on, and
 * before-and-after checks depend on statement order.
 */
#include "rules/hero/EffectEngine.h"

#include <cmath>

#include "EffectFixture.h"
#include "rules/hero/EffectTexts.h"
#include "rules/item/WalletUtils.h"
#include "rules/town/WorkTimes.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/ResourceTable.h"

namespace effect_test {
namespace {

namespace G = rules::GameUtils;
using EAAT = EffectArgApplyType;
using nDataTables::StackableType;
using nDataTables::WorkSpeedTypeGroup;

// An effect row gives an id its type and its way into the sum; a group row lists the types it
// gathers. The result is base * (1 + ratio / 100) + fixed, so group 12 gives 1000 * 1.1 + 300 =
// 1400. Adding the fixed part first would give 1430.
TEST_F(EffectTest, GroupSumsApplyProductThenBaseThenFixed) {
  // Each case has a group of its own; the ids of a type share the sum.
  Id(11, 1, EAAT::EAAT_PlusRatio), Group(EffectGroupType(10), {1});
  // Lord and alliance values of one id add up: 10 + 5 = 15 percent, so 200 becomes 230. Group 11
  // takes the same 15 percent off and ends at 170.
  Lord(11, 10), Alliance(11, 5);
  Id(12, 2, EAAT::EAAT_MinusRatio), Group(EffectGroupType(11), {2});
  Lord(12, 10), Alliance(12, 5);
  Id(13, 3, EAAT::EAAT_PlusFixedValue), Id(14, 3, EAAT::EAAT_PlusRatio);
  Group(EffectGroupType(12), {3});
  Lord(13, 300), Lord(14, 10);
  // A type listed twice counts twice; a second own entry of an id is ignored.
  Id(15, 4, EAAT::EAAT_PlusRatio), Group(EffectGroupType(13), {4, 0, 4});
  // The first entry, 10, is the one that counts. Through the doubled type it makes 20 percent, so
  // 100 becomes 120, and the empty column between adds nothing.
  Lord(15, 10), Lord(15, 99);
  // The sign comes from the row, not the value; special ids add nothing.
  Id(16, 5, EAAT::EAAT_MinusFixedValue), Id(17, 5, EAAT::EAAT_Special);
  Group(EffectGroupType(14), {5});
  // The minus row subtracts the held -20, which adds 20: 100 becomes 120, not 80.
  Lord(16, -20), Lord(17, 1000);
  // A ratio below -100 is not clamped here.
  Id(18, 6, EAAT::EAAT_MinusRatio), Group(EffectGroupType(15), {6});
  // 100 * (1 - 1.5) = -50, so a caller can get a negative result from a positive base.
  Lord(18, 150);

  const struct {
    int group;
    double base, expected;
  } cases[] = {
      {10, 200, 230}, {11, 200, 170}, {12, 1000, 1400}, {13, 100, 120},
      {14, 100, 120}, {15, 100, -50}, {99, 200, 200},  // no group row: unchanged
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    EXPECT_DOUBLE_EQ(G::CalcEffectedValue(c.base, EffectGroupType(c.group)), c.expected);
  }
  // The two sums before they meet a base. The ratio stays in percent, 10 and not 0.1.
  const rules::EffectValueData v = G::GetEffectValue(EffectGroupType(12));
  EXPECT_DOUBLE_EQ(v.ratioValue, 10);
  EXPECT_DOUBLE_EQ(v.fixedValue, 300);
}

// A tile's value is found by its fortress level and the effect id, with ally and hostile rows in
// separate sheets. Id 21 gets no attribute row here, so the total works from the id alone, without
// a type or a group.
TEST_F(EffectTest, TerritoryTilesAddTheirLevelsValueOncePerTile) {
  // The two levels differ in value so that a wrong row shows: three ally tiles read at level 1
  // would give 1 + 3 - 2 = 2 instead of 11.
  for (auto [level, value] : {std::pair{1, 1.0f}, {2, 4.0f}}) {
    nDataTables::cAllianceTerritory_AllyEffect row;
    row.AllianceFortressLevel = level, row.EffectTypeID = EffectTypeID(21);
    row.EffectValuePerTile = value;
    territory_->AllianceTerritory_AllyEffect.push_back(row);
  }
  nDataTables::cAllianceTerritory_EnemyEffect enemy;
  enemy.AllianceFortressLevel = 1, enemy.EffectTypeID = EffectTypeID(21);
  enemy.EffectValuePerTile = -2;
  territory_->AllianceTerritory_EnemyEffect.push_back(enemy);
  auto tiles = std::make_shared<pc::RspMyTownTerritoryInfoList_data>();
  tiles->TerritoryInfoList = std::vector<pc::TerritoryInfo>{};
  // Kind 2 reads the ally sheet and kind 1 the hostile one. Kind 0 adds nothing, although its
  // level 2 does have an ally row.
  for (auto [kind, level] : {std::pair{2, 2}, {2, 2}, {0, 2}, {2, 2}, {1, 1}, {1, 3}}) {
    pc::TerritoryInfo t;
    t.TerritoryIdentificationType = static_cast<uint16_t>(kind);
    t.FortressLv = static_cast<uint8_t>(level);
    tiles->TerritoryInfoList->push_back(t);
  }
  Town().MyTownTerritoryInfoList = tiles;
  Lord(21, 1);
  // Own 1, three ally tiles of level 2, one hostile tile of level 1 (level 3 has no row).
  EXPECT_DOUBLE_EQ(G::GetEffectTypeIDTotalValue(EffectTypeID(21)), 1 + 3 * 4 - 2);
}

// The gathering check goes from the running buff 40 to its attribute row, from there to effect 31,
// and by type 7 to the food group. The second half checks when a time-buff item is blocked by
// hostile territory.
TEST_F(EffectTest, RunningBuffsAndHostileTerritoryChecks) {
  // A running food-gathering buff whose id belongs to the group's type.
  Id(31, 7, EAAT::EAAT_PlusRatio), Group(EffectGroupType::EG_GatherFood_Per, {7});
  nDataTables::cBuff_Attribute buff;
  buff.BuffEffectIDType = nDataTables::BuffEffectIDType(40);
  buff.BuffEffectGroupType = nDataTables::BuffEffectGroupType(3);
  buff.EffectTypeID = EffectTypeID(31);
  effects_->Buff_Attribute.push_back(buff);
  pc::Buff running;
  running.BuffID = 40;
  running.EndTick = 5000;
  buffs_->BuffList->push_back(running);
  // One tick before EndTick the buff still counts; the end itself is exclusive.
  services_.transport.serverTick = 4999;
  EXPECT_TRUE(G::CheckApplyEffectForGatherResource(StackableType::RT_Food));
  EXPECT_TRUE(G::CheckApplyEffect(nDataTables::BuffEffectGroupType(3)));
  EXPECT_FALSE(G::CheckApplyEffectForGatherResource(StackableType::ST_GoldCoin));
  services_.transport.serverTick = 5000;  // ending now is no longer running
  EXPECT_FALSE(G::CheckApplyEffect(EffectGroupType::EG_GatherFood_Per));

  auto items = std::make_shared<nDataTables::cItemTable>();
  for (auto [item, allowed] : {std::pair{701, 0}, {702, 1}}) {
    nDataTables::cItem_TimeBuffItem row;
    row.ItemTypeNum = nDataTables::ItemType(item), row.UseOnEnemyAllianceTerritory = allowed;
    items->Item_TimeBuffItem.push_back(row);
  }
  datatables::Install(items);
  auto tiles = std::make_shared<pc::RspMyTownTerritoryInfoList_data>();
  tiles->TerritoryInfoList = std::vector<pc::TerritoryInfo>(1);
  // The town shares this object with the test, so the tile changed further down is seen without
  // assigning the list again.
  Town().MyTownTerritoryInfoList = tiles;
  EXPECT_FALSE(G::CheckUnderEnemyAlTerritory(nDataTables::ItemType(701)));  // not hostile
  (*tiles->TerritoryInfoList)[0].TerritoryIdentificationType = 1;
  // True means the item is blocked. That takes both a hostile tile and a time-buff row that does
  // not allow use there.
  EXPECT_TRUE(G::CheckUnderEnemyAlTerritory(nDataTables::ItemType(701)));
  EXPECT_FALSE(G::CheckUnderEnemyAlTerritory(nDataTables::ItemType(702)));  // allowed there
  EXPECT_FALSE(G::CheckUnderEnemyAlTerritory(nDataTables::ItemType(703)));  // no time buff
}

// A time is the work divided by the kind's speed after its effects: 3600 / (1 * 1.5) = 2400. A
// bonus of 50 percent therefore cuts the time by a third, not by half.
TEST_F(EffectTest, WorkTimesRunAtTheEffectedSpeedOfTheirKind) {
  Bonus(EffectGroupType::EG_BuildingUpgradeSpeed, 50, 0);
  Bonus(EffectGroupType::EG_BattleTechResearchSpeed, 100, 0);
  Bonus(EffectGroupType::EG_ArcherTrainingSpeed, 25, 0);
  EXPECT_DOUBLE_EQ(G::CalcEffectedWorkAmountTime(3600, WorkSpeedTypeGroup::WSTG_TownBuildingSpeed),
                   2400);
  // Without effects: the work over the speed, 3000 units at 2.5 a second.
  nDataTables::cWorkSpeed crafting;
  crafting.WorkSpeedTypeGroup = WorkSpeedTypeGroup::WSTG_DefenseWeaponCraftSpeed;
  crafting.WorkSpeedPerSec = 2.5f;
  speeds_->WorkSpeed.push_back(crafting);
  EXPECT_DOUBLE_EQ(
      G::CalcEffectedWorkAmountTime(3000, WorkSpeedTypeGroup::WSTG_DefenseWeaponCraftSpeed), 1200);
  // Research kinds have no group of their own: only the academy form applies the category's.
  EXPECT_DOUBLE_EQ(G::CalcEffectedWorkAmountTime(600, WorkSpeedTypeGroup::WSTG_TownResearchSpeed),
                   600);
  // This 300 comes from the base speed of 2 without any bonus: 600 / 2.
  EXPECT_DOUBLE_EQ(
      G::CalcEffectedWorkAmountTime(600, WorkSpeedTypeGroup::WSTG_AllianceResearchSpeed), 300);
  // The same 300 by another way: base speed 1, doubled by the 100 percent research bonus.
  EXPECT_DOUBLE_EQ(G::CalcEffectedWorkAmountTime_AcademyTech(
                       600, nDataTables::TechnologyCategoryType::TCT_Combat),
                   300);
  // The two numbers multiply into the work, 10 * 50 = 500, and 500 / 1.25 = 400.
  EXPECT_DOUBLE_EQ(
      G::CalcEffectedWorkAmountTime_UnitTraining(10, nDataTables::UnitGroupType::UGT_Archer, 50),
      400);
  EXPECT_EQ(G::GetStaminaRegenTime(), 360);
  EXPECT_EQ(G::GetFreeBuildSecTime(), 300);
  // The fixed part counts in seconds and is added to the 300 that hold without effects.
  Bonus(EffectGroupType::EG_FreeBuildTime, 0, 60);
  EXPECT_EQ(G::GetFreeBuildSecTime(), 360);
}

// Infinity is the answer for work that never ends. Callers have to test for it before turning the
// time into an integer, because C++ leaves that conversion undefined for infinity.
TEST_F(EffectTest, ASpeedBroughtToZeroHasNoFiniteTime) {
  Bonus(EffectGroupType::EG_BuildingUpgradeSpeed, -100, 0);
  EXPECT_TRUE(
      std::isinf(G::CalcEffectedWorkAmountTime(3600, WorkSpeedTypeGroup::WSTG_TownBuildingSpeed)));
  // No row for the kind at all: speed 0, never a division by it.
  EXPECT_TRUE(std::isinf(
      G::CalcEffectedWorkAmountTime(10, WorkSpeedTypeGroup::WSTG_ArtifactRestorationSpeed)));
}

// The price covers the whole seconds past the free 300: 1000.7 - 300 = 700.7 is priced as 700. The
// result is optional, which keeps a free build (0) apart from one that cannot be priced (no
// value).
TEST_F(EffectTest, GoldPriceOfBuildingAtOnceLeavesOutTheFreeWindow) {
  auto resources = std::make_shared<nDataTables::cResourceTable>();
  nDataTables::cAccelerationTimeToGoldCoin row;
  row.SectionNum = 1, row.SectionValue = 100000, row.GoldCoinAmount = 1000;
  resources->AccelerationTimeToGoldCoin.push_back(row);
  datatables::Install(resources);
  const rules::EffectValueData none;
  EXPECT_EQ(G::GetBuildingUpgradeGoldCoin(none, 299.9f), 0);
  EXPECT_EQ(G::GetBuildingUpgradeGoldCoin(none, 1000.7f),
            G::ExchangeSecToGoldCoin(resources->AccelerationTimeToGoldCoin, int64_t{700}));
  // Keeps the comparison above meaningful: it would also hold if both prices were 0.
  EXPECT_GT(G::GetBuildingUpgradeGoldCoin(none, 1000.7f), 0);
  // A build that effects never let end has no price at all (it once cost about one coin).
  for (double fixed : {-1.0, -2.0}) {
    rules::EffectValueData stalled;
    // The base building speed is 1, so -1 brings it to 0 and -2 to -1. A negative speed must end
    // like a zero one and not as a negative time.
    stalled.fixedValue = fixed;
    EXPECT_EQ(G::GetBuildingUpgradeGoldCoin(stalled, 1000.7f), std::nullopt) << fixed;
  }
}

// The group is chosen from the resource together with the unit kind or the technology category. A
// pair without a bonus has zero sums, so its cost stays as it was.
TEST_F(EffectTest, EffectedCostsPickTheGroupOfTheirKind) {
  Bonus(EffectGroupType::EG_CavalryTrainingStoneResource, -10, 0);
  Bonus(EffectGroupType::EG_BattleTechFoodResource, -10, 0);
  const rules::EffectValueData stone = G::GetEffectedUnitTrainingResourceCost(
      nDataTables::UnitGroupType::UGT_Cavalry, StackableType::RT_Stone);
  EXPECT_DOUBLE_EQ(stone.ratioValue, -10);
  EXPECT_DOUBLE_EQ(G::GetEffectedUnitTrainingResourceCost(nDataTables::UnitGroupType::UGT_Cavalry,
                                                          StackableType::RT_Wood)
                       .ratioValue,
                   0);
  using T = nDataTables::TechnologyCategoryType;
  EXPECT_EQ(G::CalcEffectedArcademyTechResourceCost(StackableType::RT_Food, 500, T::TCT_Combat),
            450);
  EXPECT_EQ(G::CalcEffectedArcademyTechResourceCost(StackableType::ST_GoldCoin, 500, T::TCT_Combat),
            500);
  // Gold coins give 0 here, not the unchanged 500 of the academy call above.
  EXPECT_EQ(G::CalcEffectedGreatManResearchCost(StackableType::ST_GoldCoin, 500), 0);
  // Has to stay ahead of the Bonus below, since the helpers can add a group but not take it away:
  // first 500, then 500 * 0.9 = 450.
  EXPECT_EQ(G::CalcArcifactUpgrdeSilverCoinCost(500), 500);
  Bonus(EffectGroupType::EG_ArtifactUpgradeSilverCoinCost, -10, 0);
  EXPECT_EQ(G::CalcArcifactUpgrdeSilverCoinCost(500), 450);
}

// The row of the built embassy level supplies the base, and the kind of help decides which group
// raises it: 60 + 30 = 90 for treatment. The zero checks come first, while no embassy stands.
TEST_F(EffectTest, AllianceHelpTakesTheEmbassysDurationRaisedByItsGroup) {
  using H = nDataTables::AllianceHelpType;
  EXPECT_EQ(G::GetAllianceHelpReduceTime(H::ALHT_Treat), 0);  // no embassy
  EXPECT_EQ(G::GetMaxSupportedUnitCount(), 0);
  EXPECT_EQ(G::GetAllianceHelpMaxRecieveCount(), 0);
  nDataTables::cBuildingAbility_Embassy row;
  row.Level = 3, row.ReduceDuration = 60, row.MaxSupportAmount = 1000;
  buildings_->BuildingAbility_Embassy.push_back(row);
  // The level has to match the Level of a sheet row, as the base amounts are looked up by it.
  Build(BuildingType::BT_Embassy, 3);
  Bonus(EffectGroupType::EG_AllianceHelpTime, 0, 30);
  EXPECT_EQ(G::GetAllianceHelpReduceTime(H::ALHT_Treat), 90);
  EXPECT_EQ(G::GetAllianceHelpReduceTime(H::ALHT_Hammer0), 60);  // its own group holds nothing
  EXPECT_EQ(G::GetAllianceHelpReduceTime(H::ALHT_GreatmanResearch), 60);
  // The embassy's support amount, each raised by its own group only.
  buildings_->BuildingAbility_Embassy.back().MaxSupportAmount = 500;
  // The row was changed in place and the installed sheet is the same object, so both calls below
  // start from 500. This bonus lifts the unit count to 600 and leaves the receive count alone.
  Bonus(EffectGroupType::EG_MaxSupportUnit, 0, 100);
  EXPECT_EQ(G::GetMaxSupportedUnitCount(), 600);
  EXPECT_EQ(G::GetAllianceHelpMaxRecieveCount(), 500);
}

// Each common text begins with its own key, so an expected string shows which one was picked:
// 13:c12.5 is text 13 with the color c in {0} and the value in {1}.
TEST_F(EffectTest, ValueTextsFollowTheDisplayType) {
  auto& texts = services_.localization.texts;
  for (int key : {11, 12, 13, 14, 15}) {
    texts[{"String_UI_Common", key}] = std::to_string(key) + ":{0}{1}";
  }
  // The free-build case fills this with the base window plus the bonus: 300 + 60 = 360 seconds,
  // shown as 6.
  texts[{"String_UI_VIP", 40023}] = "{0} min";
  using D = nDataTables::EffectDisplayType;
  // The signed form rounds 0.125 to 0.13 while the plain form keeps it. Times drop the fraction:
  // 3725.9 is 1 hour, 2 minutes and 5 seconds. An unknown display type such as 42 falls back to
  // text 11.
  const struct {
    D type;
    float value;
    std::string plain, signed_;
  } cases[] = {
      {D::EDT_PlusRatio, 12.5f, "13:c12.5", "15:c12.5%"},
      {D::EDT_PlusFixedValue, 0.125f, "11:c0.125", "15:c0.13"},
      {D::EDT_PlusFixedValue, 2500, "11:c2,500", "15:c2,500"},
      {D::EDT_MinusRatio, 3, "14:c3", "14:c3"},
      {D::EDT_Time, 3725.9f, "11:c01:02:05", "11:c01:02:05"},
      {D(42), 1, "11:c1", "11:c1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(G::GetEffectValueString(c.type, c.value, "c"), c.plain);
    EXPECT_EQ(G::GetEffectValueWithSignString(c.type, c.value, "c"), c.signed_);
  }
  // The free-build bonus shows the whole window in minutes.
  EXPECT_EQ(G::GetEffectValueString(EffectTypeID::ETI_User_IncreaseFreeBuildTime_Int, 60, "c"),
            "c6 min");
  EXPECT_EQ(G::GetEffectValueString(EffectTypeID(999), 5), "");
  EXPECT_EQ(G::GetApplyEffectString("Attack"), "[85FF38FF]Attack");
}

// A held buff is listed if its id has an attribute row and that row's group has a popup row;
// failing either lookup drops it.
TEST_F(EffectTest, BuffPopupListsBuffsWhoseGroupHasAPopupRow) {
  for (auto [id, group] : {std::pair{1, 10}, {2, 11}}) {
    nDataTables::cBuff_Attribute row;
    row.BuffEffectIDType = nDataTables::BuffEffectIDType(id);
    row.BuffEffectGroupType = nDataTables::BuffEffectGroupType(group);
    effects_->Buff_Attribute.push_back(row);
  }
  nDataTables::cBuffPopupList_Display display;
  display.BuffEffectGroupType = nDataTables::BuffEffectGroupType(10);
  effects_->BuffPopupList_Display.push_back(display);
  // Id 1 is held twice. Both entries survive, in held order (50, then 10), neither merged nor
  // sorted by end.
  for (auto [id, end] : {std::pair{1, 50}, {3, 60}, {2, 70}, {1, 10}}) {
    pc::Buff b;
    b.BuffID = static_cast<uint16_t>(id);
    b.EndTick = end;
    buffs_->BuffList->push_back(b);
  }
  services_.transport.serverTick = 40;
  // Id 3 has no attribute row, group 11 no popup row; an ended buff is still listed.
  const auto list = G::GetBuffPopupDIsplayBuffList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].EndTick, 50);
  EXPECT_EQ(list[1].EndTick, 10);
}

}  // namespace
}  // namespace effect_test
