/*
 * Checks how a quest guides the player to a place in town: an existing building, a free build
 * point, a building that may take a boost, or a unit to train. Most rules get buildings and table
 * rows as arguments and choose by level or tier first, then by a tie-breaker. The inputs are
 * mostly out of order, so that a rule which simply took the first match would fail. Only the hint
 * value at the end passes through global game data, which its test clears before and after.
 */
#include "rules/town/QuestNaviRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "core/GameData.h"
#include "rules/town/TownNoticeRules.h"
#include "support/GameDataReset.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/UnitTable.h"

namespace {

namespace G = rules::GameUtils;
namespace pc = packet_client2continent;
using nDataTables::BuildingType;

pc::BuildingObj NaviBuilding(int32_t pos, BuildingType type, uint8_t level, uint16_t state = 0) {
  pc::BuildingObj b;
  b.Pos = pos;
  b.Type = static_cast<uint16_t>(type);
  b.Level = level;
  b.State = state;
  return b;
}

// The rules treat these states differently. Upgrading and training make a building busy when a
// target is chosen, producing doesn't; upgrading and demolishing keep a building from taking a
// boost.
constexpr uint16_t kUpgrading = 1, kDemolishing = 2, kTraining = 3, kProducing = 5;

TEST(QuestNaviTargetTest, HighestLevelBusyFirstThenTheSmallerPoint) {
  const auto farm = BuildingType::BT_Farm;
  struct Case {
    G::BuildingList buildings;
    int32_t pos;
  } cases[] = {
      // levels 5, 5 and 3: the busy level-5 one
      {{NaviBuilding(3, farm, 5), NaviBuilding(9, farm, 5, kTraining),
        NaviBuilding(1, farm, 3, kTraining)},
       9},
      // both idle (producing counts as idle): the smaller point
      {{NaviBuilding(9, farm, 5, kProducing), NaviBuilding(3, farm, 5), NaviBuilding(1, farm, 3)},
       3},
      // a busy lower level never wins
      {{NaviBuilding(4, farm, 2), NaviBuilding(2, farm, 1, kUpgrading)}, 4},
  };
  // Level decides first, then busy before idle, then the smaller point. In the first case points 3
  // and 9 share level 5, and 9 wins because it is training, although 3 is smaller.
  for (const auto& c : cases) {
    const auto target = G::GetTargetBuildingForQuestNavi(c.buildings, farm);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->Pos, c.pos);
  }
  // A town without the wanted type gives no target.
  EXPECT_FALSE(
      G::GetTargetBuildingForQuestNavi({NaviBuilding(1, BuildingType::BT_Castle, 3)}, farm));
}

TEST(QuestNaviTargetTest, AMissingTypeGoesToTheSmallestFreeOwnedPoint) {
  using nDataTables::BuildingGroupType;
  using nDataTables::BuildingPointGroupType;
  std::vector<nDataTables::cBuilding_Attribute> types(1);
  types[0].BuildingType = BuildingType::BT_Farm;
  types[0].BuildingGroup = BuildingGroupType::BG_OutField;
  std::vector<nDataTables::cBuildingPoint_Attribute> points(3);
  // The rows are out of number order, and point 14 belongs to a group the player doesn't own.
  const int32_t idx[] = {13, 11, 14};
  const BuildingPointGroupType groups[] = {BuildingPointGroupType::BPGT_Group1,
                                           BuildingPointGroupType::BPGT_Group1,
                                           BuildingPointGroupType::BPGT_Group2};
  for (int i = 0; i < 3; ++i) {
    points[i].Buildpoint_IDX = idx[i];
    points[i].BuildingGroup = BuildingGroupType::BG_OutField;
    points[i].BuildingPointGroup = groups[i];
  }
  const std::vector<uint16_t> group1{static_cast<uint16_t>(BuildingPointGroupType::BPGT_Group1)};
  const auto farm = BuildingType::BT_Farm;
  // A point is taken by whatever stands on it: the lumber camp on 11 pushes the farm to 13.
  EXPECT_EQ(G::FindFreeBuildPoint(farm, {NaviBuilding(11, BuildingType::BT_LumberCamp, 1)}, group1,
                                  types, points),
            13);
  EXPECT_EQ(G::FindFreeBuildPoint(farm, {}, group1, types, points), 11);
  // every owned point taken: the smallest of them
  EXPECT_EQ(G::FindFreeBuildPoint(farm, {NaviBuilding(11, farm, 1), NaviBuilding(13, farm, 1)},
                                  group1, types, points),
            11);
  // Without an owned group there is no point to offer, and 0 stands for none.
  EXPECT_EQ(G::FindFreeBuildPoint(farm, {}, {}, types, points), 0);
  // The quarry has no attribute row, so no building group can be matched to points and the result
  // is 0 again.
  EXPECT_EQ(G::FindFreeBuildPoint(BuildingType::BT_Quarry, {}, group1, types, points), 0);
}

TEST(QuestNaviTargetTest, SmallMappings) {
  // The castle trains no troops, so it maps to no button.
  EXPECT_EQ(G::BarrackTypeToTrainActionButtonType(BuildingType::BT_Castle),
            nDataTables::ActionButtonType::ABT_None);
  EXPECT_EQ(G::BarrackTypeToTrainActionButtonType(BuildingType::BT_RiderBarrack),
            nDataTables::ActionButtonType::ABT_RiderTrain);
  EXPECT_EQ(G::ResourceBuildingOf(nDataTables::StackableType::RT_Stone), BuildingType::BT_Quarry);
  // A stackable without a resource building gives BT_None.
  EXPECT_EQ(G::ResourceBuildingOf(nDataTables::StackableType::ST_GoldCoin), BuildingType::BT_None);
}

TEST(QuestNaviTargetTest, TheBoostTargetIsTheHighestResourceBuildingThatMayTakeABoost) {
  // The castle has the highest level of all but isn't a resource building, so it must not be
  // picked.
  const G::BuildingList town{NaviBuilding(1, BuildingType::BT_Castle, 9),
                             NaviBuilding(10, BuildingType::BT_Farm, 5),
                             NaviBuilding(11, BuildingType::BT_LumberCamp, 4),
                             NaviBuilding(12, BuildingType::BT_Quarry, 6, kUpgrading),
                             NaviBuilding(13, BuildingType::BT_IronMine, 3)};
  // The predicate gets a building's point and answers whether that building may take a boost; the
  // level and state rules apply besides it.
  const auto all = [](int32_t) { return true; };
  EXPECT_EQ(G::PickBoostableResourceBuilding(town, all), 10);  // the upgrading quarry is passed
  // the farm's boost still runs
  EXPECT_EQ(G::PickBoostableResourceBuilding(town, [](int32_t p) { return p != 10; }), 11);
  // When every building is turned down the result is empty, not point 0.
  EXPECT_EQ(G::PickBoostableResourceBuilding(town, [](int32_t) { return false; }), std::nullopt);
  // a building being demolished takes no boost either, whatever its level
  const G::BuildingList demolishing{NaviBuilding(10, BuildingType::BT_Farm, 7, kDemolishing),
                                    NaviBuilding(11, BuildingType::BT_LumberCamp, 2)};
  EXPECT_EQ(G::PickBoostableResourceBuilding(demolishing, all), 11);
}

TEST(QuestNaviPurposeTest, OnlyAWholeNumberParses) {
  // The text must be digits with at most a leading minus and nothing before or after. Both ends of
  // the int32 range parse, and one step past either end gives no number instead of a wrapped one.
  const struct {
    const char* purpose;
    std::optional<int32_t> number;
  } cases[] = {{"2", 2},
               {"-7", -7},
               {"2147483647", INT32_MAX},
               {"-2147483648", INT32_MIN},
               {"-2147483649", std::nullopt},
               {"+2", std::nullopt},
               {"", std::nullopt},
               {"-", std::nullopt},
               {"2a", std::nullopt},
               {" 2", std::nullopt},
               {"RT_Wood", std::nullopt},
               {"2147483648", std::nullopt},
               {"99999999999999999999", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(G::ParsePurposeNumber(c.purpose), c.number) << c.purpose;
}

TEST(QuestNaviPurposeTest, TheExtensionAimsAtTheGroupsThirdPointOrItsLast) {
  using nDataTables::BuildingPointGroupType;
  auto point = [](int32_t idx, BuildingPointGroupType group) {
    nDataTables::cBuildingPoint_Attribute row;
    row.Buildpoint_IDX = idx;
    row.BuildingPointGroup = group;
    return row;
  };
  const auto g1 = BuildingPointGroupType::BPGT_Group1, g2 = BuildingPointGroupType::BPGT_Group2;
  // The two groups are mixed and unsorted, so the points must be filtered by group and sorted
  // before the third is counted.
  const std::vector<nDataTables::cBuildingPoint_Attribute> rows{
      point(40, g1), point(7, g2), point(12, g1), point(31, g1), point(5, g1), point(9, g2)};
  EXPECT_EQ(G::ExtendBuildPointOfGroup(1, rows), 31);  // 5, 12, 31, 40 in number order
  EXPECT_EQ(G::ExtendBuildPointOfGroup(2, rows), 9);   // two points: the last
  EXPECT_EQ(G::ExtendBuildPointOfGroup(3, rows), 0);   // none
}

TEST(QuestNaviTargetTest, TheTownsNationWinsATierButALowerTierNever) {
  using nDataTables::NationType;
  using nDataTables::UnitType;
  auto unit = [](UnitType t, int tier, NationType n) {
    nDataTables::cUnit_Attribute u;
    u.UnitTypeName = t;
    u.UnitTier = tier;
    u.NationType = n;
    return u;
  };
  const auto nation = static_cast<NationType>(1);
  const auto other = static_cast<NationType>(2);
  // Axeman and Warrior share the top tier 2; Warrior belongs to the town's nation and wins
  // although it is listed second.
  EXPECT_EQ(G::PickUnitForQuestNavi(
                {unit(UnitType::UT_Axeman, 2, NationType::NT_None),
                 unit(UnitType::UT_Warrior, 2, nation), unit(UnitType::UT_Spearman, 1, nation)},
                nation),
            UnitType::UT_Warrior);
  // A unit of no nation in tier 2 beats the town's own unit in tier 1.
  EXPECT_EQ(G::PickUnitForQuestNavi({unit(UnitType::UT_Spearman, 1, nation),
                                     unit(UnitType::UT_Axeman, 2, NationType::NT_None)},
                                    nation),
            UnitType::UT_Axeman);
  // The top tier holds only another nation's unit, and the search doesn't fall back to tier 1: the
  // result is no unit.
  EXPECT_EQ(
      G::PickUnitForQuestNavi(
          {unit(UnitType::UT_Warrior, 2, other), unit(UnitType::UT_Spearman, 1, nation)}, nation),
      UnitType::UT_None);
}

TEST(QuestNaviHintTest, TheLastSetIsReadOnceAndKeepsItsLow16Bits) {
  test::ScopedGameDataReset reset;
  core::GameData::QuestNaviEffect.clear();
  G::SetQuestNaviEffectValue(BuildingType::BT_Farm);
  G::SetQuestNaviEffectValue(BuildingType::BT_Quarry);
  // The second set replaces the first, and reading uses the value up, so the next read gives
  // BT_None and not the farm.
  EXPECT_EQ(G::GetQuestNaviEffectValue<BuildingType>(), BuildingType::BT_Quarry);
  EXPECT_EQ(G::GetQuestNaviEffectValue<BuildingType>(), BuildingType::BT_None);
  // 65536 + 7 has bit 16 set above a low half of 7; only the low half comes back.
  G::SetQuestNaviEffectValue(int32_t{65536 + 7});
  EXPECT_EQ(G::GetQuestNaviEffectValue<int32_t>(), 7);
  core::GameData::QuestNaviEffect.clear();
}

}  // namespace
