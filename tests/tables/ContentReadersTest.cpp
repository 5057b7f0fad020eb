// The readers' rules of the world-conquest, world-treasure, town-content, slot-equipment, statue
// and national-treasure sheets, as case tables.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "tables/readers/ContentReaders.h"

namespace {

using namespace nDataTables;
using namespace datatables;

// The tests compare these values by equality, so any two distinct numbers would do; no enumerator
// name is needed.
const auto kArea = static_cast<WorldConquestAreaType>(1);
const auto kOtherArea = static_cast<WorldConquestAreaType>(2);

// The last three arguments share one type, so swapping them would compile without a word: the
// order is tile count, power condition, daily reward.
cWorldConquestArea_Explorations Exploration(WorldConquestAreaType area, int32_t count,
                                            int32_t power, int32_t reward) {
  cWorldConquestArea_Explorations row;
  row.WorldConquestAreaType = area;
  row.ConquestCompletedAreaMinCount = count;
  row.PowerCondition = power;
  row.WorldConquestDailyReward = reward;
  return row;
}

TEST(ConquestReaders, ExplorationPowerAndDailyReward) {
  // The other area's row stands first and also has count 2. A reader that ignored the area would
  // return its 999 for the case of 1 explored tile instead of 200.
  const std::vector<cWorldConquestArea_Explorations> rows = {
      Exploration(kOtherArea, 2, 999, 9), Exploration(kArea, 1, 100, 10),
      Exploration(kArea, 2, 200, 20), Exploration(kArea, 3, 300, 30)};
  struct Case {
    std::optional<int32_t> count;
    int32_t power;
  };
  // Without information the lord counts 1 explored tile; past the last row nothing is needed.
  for (const Case& c :
       {Case{std::nullopt, 200}, Case{0, 100}, Case{1, 200}, Case{2, 300}, Case{3, 0}}) {
    // The power comes from the row one tile further on: count 1 reads the row of count 2 and gives
    // 200, while count 3 finds no row of count 4 and gives 0. The -1 in the message marks the case
    // without information.
    EXPECT_EQ(NextExplorationPower(rows, kArea, c.count), c.power) << c.count.value_or(-1);
  }
  // The next count does not fit in an int32_t here; the result has to be the same 0 as past the
  // last row.
  EXPECT_EQ(NextExplorationPower(rows, kArea, std::numeric_limits<int32_t>::max()), 0);
  // Unlike the power, the reward belongs to the count itself, so 2 tiles give the row of count 2.
  // The pointer comparison also demands a row of the caller's own vector, not a copy.
  EXPECT_EQ(ExplorationRewardRow(rows, kArea, 2), &rows[2]);
  EXPECT_EQ(ExplorationRewardRow(rows, kArea, 0), nullptr);
  // The count must match exactly: this area has a row for 2, and 3 neither falls back to it nor
  // borrows the row of kArea.
  EXPECT_EQ(ExplorationRewardRow(rows, kOtherArea, 3), nullptr);
}

TEST(ConquestReaders, ShipMoveRowAndMapBounds) {
  std::vector<cWorldConquest_TileMoveDisplay> rows(3);
  for (int i = 0; i < 3; ++i) rows[i].DistanceToDestination = (i + 1) * 10;
  EXPECT_EQ(ShipMoveRow(rows, 0.0f), &rows[0]);
  // A row's distance is an inclusive upper limit. With rows of 10, 20 and 30, a way of exactly 10
  // stays in the first row and 10.5 moves on to the second.
  EXPECT_EQ(ShipMoveRow(rows, 10.0f), &rows[0]);
  EXPECT_EQ(ShipMoveRow(rows, 10.5f), &rows[1]);
  EXPECT_EQ(ShipMoveRow(rows, 1e6f), &rows[2]);  // longer than every row: the last
  // Falling back to the last row needs at least one row; an empty sheet gives null.
  EXPECT_EQ(ShipMoveRow({}, 5.0f), nullptr);

  cWorldConquest_AreaAttribute area;
  // The sizes are exclusive limits of coordinates that start at 0, so this 8 by 6 map reaches from
  // (0, 0) to (7, 5).
  area.MaxMapX = 8;
  area.MaxMapY = 6;
  EXPECT_TRUE(IsOnConquestMap(area, 0, 0));
  EXPECT_TRUE(IsOnConquestMap(area, 7, 5));
  EXPECT_FALSE(IsOnConquestMap(area, 8, 0));
  EXPECT_FALSE(IsOnConquestMap(area, 0, 6));
  EXPECT_FALSE(IsOnConquestMap(area, -1, 0));
}

TEST(ConquestReaders, IslandsGroupedWithTilesByYThenX) {
  const auto a = static_cast<WorldConquestIslandType>(1);
  const auto b = static_cast<WorldConquestIslandType>(2);
  auto tile = [](WorldConquestAreaType area, WorldConquestIslandType island, int x, int y) {
    cWorldConquestArea_Island row;
    row.WorldConquestAreaType = area;
    row.WorldConquestIslandType = island;
    row.IslandMapX = x;
    row.IslandMapY = y;
    return row;
  };
  // Island b comes first in the sheet although its number is higher, which shows that islands keep
  // the order of their first tile. The tiles of a are listed out of order so that the sorting has
  // work to do.
  const std::vector<cWorldConquestArea_Island> rows = {tile(kArea, b, 5, 5), tile(kArea, a, 3, 2),
                                                       tile(kOtherArea, a, 0, 0),
                                                       tile(kArea, a, 1, 2), tile(kArea, a, 9, 1)};
  const auto islands = AreaIslands(rows, kArea);
  ASSERT_EQ(islands.size(), 2u);
  EXPECT_EQ(islands[0].island, b);
  EXPECT_EQ(islands[1].island, a);
  ASSERT_EQ(islands[1].tiles.size(), 3u);  // the other area's tile is not part of it
  // Sorted by y and then x, the tiles run (9, 1), (1, 2), (3, 2). The lowest y wins despite the
  // largest x, and x decides between the two tiles of y 2.
  EXPECT_EQ(islands[1].tiles[0], &rows[4]);
  EXPECT_EQ(islands[1].tiles[1], &rows[3]);
  EXPECT_EQ(islands[1].tiles[2], &rows[1]);

  EXPECT_EQ(IslandAtTile(rows, kArea, 3, 2), a);
  // The tile (5, 5) exists in kArea, so this gives an island if the reader forgets to compare the
  // area.
  EXPECT_EQ(IslandAtTile(rows, kOtherArea, 5, 5), std::nullopt);
}

TEST(ConquestReaders, IslandListAndLegendOrder) {
  const auto category = static_cast<IslandInfoCategoryType>(1);
  std::vector<cWorldConquestArea_IslandAttribute> rows(4);
  const int orders[] = {3, 1, 2, 0};
  for (int i = 0; i < 4; ++i) {
    rows[i].WorldConquestAreaType = kArea;
    rows[i].WorldConquestIslandType = static_cast<WorldConquestIslandType>(i + 1);
    rows[i].IslandDisplayOrder = orders[i];
    rows[i].IslandInfoCategoryType = category;
  }
  // This row has the lowest order, 0, so it would lead the closed islands if the category were not
  // compared.
  rows[3].IslandInfoCategoryType = static_cast<IslandInfoCategoryType>(2);
  // The reader learns from the callback which islands are open. Here it is island 1, with order 3;
  // the closed islands 2 and 3 follow by their orders 1 and 2.
  const auto list = IslandListOrder(rows, kArea, category, [](WorldConquestIslandType island) {
    return island == static_cast<WorldConquestIslandType>(1);
  });
  // The open island leads although its order is the highest; the other category is left out.
  EXPECT_EQ(list,
            (std::vector<const cWorldConquestArea_IslandAttribute*>{&rows[0], &rows[1], &rows[2]}));

  std::vector<cWorldConquestArea_MapDisplay> pixels(4);
  // An order of 0 keeps a row out of the legend. The two rows of order 2 stay in sheet order, so
  // the result is the third, first and fourth row.
  const int legend[] = {2, 0, 1, 2};
  for (int i = 0; i < 4; ++i) pixels[i].MapInfoDisplayOrder = legend[i];
  EXPECT_EQ(MapLegend(pixels), (std::vector<const cWorldConquestArea_MapDisplay*>{
                                   &pixels[2], &pixels[0], &pixels[3]}));
}

TEST(TreasureReaders, SlotsUseOrderAndBuffEnd) {
  const auto treasure = static_cast<WorldTreasureType>(1);
  std::vector<cWorldTreasure_SkillMapping> mapping(2);
  for (int i = 0; i < 2; ++i) {
    mapping[i].WorldTreasureType = treasure;
    mapping[i].WorldTreasureSkillSlotType = static_cast<WorldTreasureSkillSlotType>(i + 1);
  }
  EXPECT_EQ(TreasureSkillInSlot(mapping, treasure, static_cast<WorldTreasureSkillSlotType>(2)),
            &mapping[1]);
  // Slot 1 has a mapping, but for the other treasure; both columns have to match.
  EXPECT_EQ(TreasureSkillInSlot(mapping, static_cast<WorldTreasureType>(2),
                                static_cast<WorldTreasureSkillSlotType>(1)),
            nullptr);

  using G = WorldTreasureSkillTypeGroup;
  for (auto [group, usable] : {std::pair{G::WTSTG_Active, true},
                               {G::WTSTG_DurationActive, true},
                               {G::WTSTG_Buff, true},
                               {G::WTSTG_Passive, false},
                               {G::WTSTG_None, false}}) {
    EXPECT_EQ(IsUsableTreasureSkill(group), usable) << static_cast<int>(group);
  }

  std::vector<cWorldTreasure_Attribute> treasures(3);
  // Equal icon orders keep their sheet order: the row with 1 leads, then the first and the third
  // row, both with 2.
  const int icons[] = {2, 1, 2};
  for (int i = 0; i < 3; ++i) treasures[i].WorldTreasureIconOder = icons[i];
  EXPECT_EQ(TreasureDisplayOrder(treasures), (std::vector<const cWorldTreasure_Attribute*>{
                                                 &treasures[1], &treasures[0], &treasures[2]}));

  // Ticks count a thousand million to the second, while the sheet's cooldown and duration are in
  // whole seconds.
  constexpr int64_t kSecond = 1'000'000'000;
  cWorldTreasureSkill_Buff buff;
  buff.CoolTimeSec = 3600;
  buff.DurationTimeSec = 600;
  // Used at 1,000 s: the cooldown ends at 4,600 s and the buff at 1,600 s.
  EXPECT_EQ(TreasureBuffEndTick(buff, 4600 * kSecond), 1600 * kSecond);
  // The buff now outlasts its cooldown by 3,600 s, and the cooldown ends one second before the
  // largest tick. The sum would overflow, so the result stops at the largest value.
  buff.DurationTimeSec = 7200;
  EXPECT_EQ(TreasureBuffEndTick(buff, std::numeric_limits<int64_t>::max() - kSecond),
            std::numeric_limits<int64_t>::max());
}

TEST(TownContentReaders, ThievesAndWrecks) {
  std::vector<cThiefSpawn_DATA> thieves(2);
  thieves[0].AgeType = static_cast<AgeType>(1);
  thieves[0].Thief1Name = "Thief_A";
  thieves[0].Thief3Name = "Thief_C";  // the empty middle name is skipped
  // Both rows now have the same age, and the second differs in its first name. The expected list
  // lacks "Later", so the first matching row supplies all the names.
  thieves[1] = thieves[0];
  thieves[1].Thief1Name = "Later";
  EXPECT_EQ(
      ThiefTemplates(thieves, static_cast<AgeType>(1)),
      (std::vector<std::string>{"Town_Unit/Thief_Unit/Thief_A", "Town_Unit/Thief_Unit/Thief_C"}));
  EXPECT_TRUE(ThiefTemplates(thieves, static_cast<AgeType>(2)).empty());

  std::vector<cWreck_Attribute> wrecks(2);
  wrecks[0].WreckItemType = static_cast<WreckItemType>(1);
  wrecks[0].WreckItemGroupType = WreckItemGroupType::WIGT_WreckBottle;
  // A second row of the same item type with another group: the earlier row decides.
  wrecks[1].WreckItemType = static_cast<WreckItemType>(1);
  wrecks[1].WreckItemGroupType = static_cast<WreckItemGroupType>(1);
  EXPECT_EQ(WreckGroupOf(wrecks, static_cast<WreckItemType>(1)),
            WreckItemGroupType::WIGT_WreckBottle);
  EXPECT_EQ(WreckGroupOf(wrecks, static_cast<WreckItemType>(2)), std::nullopt);
  EXPECT_TRUE(WreckRefreshesDocuments(WreckItemGroupType::WIGT_WreckBottle));
  EXPECT_FALSE(WreckRefreshesDocuments(static_cast<WreckItemGroupType>(1)));
}

TEST(SlotEquipmentReaders, SlotMatchingAndGroupPower) {
  const auto museum = static_cast<SlotEquipmentGroupType>(1);
  const auto emblems = static_cast<SlotEquipmentGroupType>(2);
  const auto slot1 = static_cast<SlotEquipmentSlotType>(1);
  const auto building = static_cast<SlotContentCategoryType>(1);
  auto row = [](SlotEquipmentGroupType group, SlotContentCategoryType category, const char* use,
                SlotEquipmentSlotType slot, int item) {
    cSlotEquipment_SlotAttribute r;
    r.SlotEquipmentGroupType = group;
    r.SlotContentCategoryType = category;
    r.CategoryUseType = use;
    r.SlotEquipmentSlotType = slot;
    r.SlotEquipItemType = static_cast<SlotEquipItemType>(item);
    return r;
  };
  const auto none = SlotContentCategoryType::SCCT_None;
  const std::vector<cSlotEquipment_SlotAttribute> rows = {
      row(museum, none, "0", slot1, 1),
      row(museum, none, "0", slot1, 2),
      row(museum, none, "0", slot1, 3),
      row(emblems, building, "BT_Castle", slot1, 4),
      row(emblems, building, "BT_Farm", slot1, 5),
      row(emblems, building, "BT_Castle", slot1, 6),
      row(museum, none, "0", static_cast<SlotEquipmentSlotType>(2), 7)};
  // Turns the accepted items into plain numbers, so that the expectations read as the last column
  // of the rows above and a failure prints them.
  auto items = [&](SlotKey key) {
    std::vector<int> out;
    for (auto item : SlotAcceptedItems(rows, key)) out.push_back(static_cast<int>(item));
    return out;
  };
  EXPECT_EQ(items({museum, none, "0", slot1}), (std::vector<int>{1, 2, 3}));
  // Without a category the use text is not compared.
  EXPECT_EQ(items({museum, none, "anything", slot1}), (std::vector<int>{1, 2, 3}));
  // With a category the use text counts too: the farm's item 5 shares group, category and slot but
  // is left out.
  EXPECT_EQ(items({emblems, building, "BT_Castle", slot1}), (std::vector<int>{4, 6}));
  EXPECT_TRUE(items({emblems, building, "bt_castle", slot1}).empty());  // compared exactly

  std::vector<cSlotEquipment_Attribute> power(3);
  for (int i = 0; i < 3; ++i) {
    power[i].SlotEquipmentGroupType = museum;
    power[i].SlotEquipItemType = static_cast<SlotEquipItemType>(1);
    power[i].SlotEquipmentGrade = 1;
    power[i].SlotEquipmentLevel = i + 1;
    power[i].Power = (i + 1) * 100;
  }
  // Each equipped item adds the power of the row with its type, grade and level: 100 for level 1
  // and 300 for level 3 make 400. The item without a row adds nothing and does not spoil the sum.
  const EquippedSlotItem equipped[] = {{static_cast<SlotEquipItemType>(1), 1, 1},
                                       {static_cast<SlotEquipItemType>(1), 1, 3},
                                       {static_cast<SlotEquipItemType>(2), 1, 1}};  // no row
  EXPECT_EQ(SlotGroupPower(power, museum, equipped), 400);
  // The same items have no power rows in this group, so the sum is 0.
  EXPECT_EQ(SlotGroupPower(power, emblems, equipped), 0);
}

TEST(StatueReaders, RunningSkillsFirstThenOrder) {
  std::vector<cStatueAttribute> rows(4);
  const int orders[] = {4, 1, 3, 2};
  for (int i = 0; i < 4; ++i) {
    rows[i].OrderIDX = orders[i];
    rows[i].StatueBuffSkillType = static_cast<StatueBuffSkillType>(i + 1);
  }
  // Skills 1 and 3 run with 10 and 20 minutes left.
  const std::map<int, int64_t> left = {{1, 600}, {3, 1200}};
  const auto order = StatueSkillOrder(rows, [&](StatueBuffSkillType skill) {
    auto it = left.find(static_cast<int>(skill));
    return it == left.end() ? int64_t{0} : it->second;
  });
  // Skills 3 and 1 run and lead, although rows 1 and 3 have lower orders. The idle ones follow by
  // order, 1 before 2. Among the running ones skill 3 has both more time left and the lower order.
  EXPECT_EQ(order, (std::vector<const cStatueAttribute*>{&rows[2], &rows[0], &rows[1], &rows[3]}));
}

TEST(NationalTreasureReaders, AllianceSumsPerNation) {
  const auto n1 = static_cast<NationType>(1);
  const auto n2 = static_cast<NationType>(2);
  std::vector<cNationalTreasureAttribute> rows(3);
  rows[0].NationType = n1;
  rows[0].BuildingLevel = 5;
  rows[0].AllianceEffectValue1 = 1.5f;
  rows[0].AllianceEffectValue2 = 2.0f;
  // The copy keeps the second effect value of 2.0, so a level 4 treasure still adds to that sum
  // while its first value differs.
  rows[1] = rows[0];
  rows[1].BuildingLevel = 4;
  rows[1].AllianceEffectValue1 = 1.0f;
  rows[2] = rows[0];
  rows[2].NationType = n2;
  rows[2].AllianceEffectValue1 = 10.0f;
  // An entry holds nation, level and number held, and the number multiplies the row's values.
  // Nation 1 gets 3 * 1.5 + 1 * 1.0 = 5.5 for the first value and 3 * 2.0 + 2.0 = 8 for the
  // second.
  const HeldNationalTreasure held[] = {{n1, 5, 3}, {n2, 5, 1}, {n1, 4, 1}, {n2, 9, 2}};
  const auto sums = AllianceTreasureSums(rows, held);
  ASSERT_EQ(sums.size(), 2u);
  EXPECT_EQ(sums[0].nation, n1);
  EXPECT_FLOAT_EQ(sums[0].value1, 3 * 1.5f + 1.0f);
  EXPECT_FLOAT_EQ(sums[0].value2, 3 * 2.0f + 2.0f);
  EXPECT_EQ(sums[1].nation, n2);
  EXPECT_FLOAT_EQ(sums[1].value1, 10.0f);  // level 9 has no row
}

}  // namespace
