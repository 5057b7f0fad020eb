// The look-ups of the world, hero, item, reward, monster and event groups, over rows built in
// the tests (and a few read from sheet text, where the column order is the point).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/ApplicationData.h"
#include "core/CSVReader.h"
#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "protocol/CoreRecords.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "tables/DataTables.h"
#include "tables/TableLoader.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/ArtifactTable.h"
#include "tables/groups/ChatingTable.h"
#include "tables/groups/FieldTable.h"
#include "tables/groups/FountainOfGoddessTable.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/MonsterInvadeTable.h"
#include "tables/groups/MonsterTable.h"
#include "tables/groups/NationTable.h"
#include "tables/groups/RaidMonsterTable.h"
#include "tables/groups/RallyTable.h"
#include "tables/groups/RewardTable.h"
#include "tables/groups/TreasureBoxTable.h"
#include "tables/groups/UnitTable.h"
#include "tables/groups/WorldConquestTable.h"
#include "tables/groups/repeatperiodTable.h"
#include "tables/readers/WorldReaders.h"

namespace {

using namespace nDataTables;
using packet_client2continent::InvenItem;

using Items = std::vector<std::pair<int, int64_t>>;
// Reduces items to plain type and count pairs, so that one comparison checks the order, the
// repeats and the length of a whole list.
Items Pairs(const std::vector<InvenItem>& items) {
  Items out;
  for (const InvenItem& i : items) out.emplace_back(i.ItemType, i.ItemCount);
  return out;
}

// Names in descriptor order. The tests below index into this list, so a moved field shows up as a
// wrong name at a known position.
std::vector<std::string> FieldNames(const base::RecordDesc& desc) {
  std::vector<std::string> names;
  for (const base::FieldDesc& f : desc.Fields()) names.emplace_back(f.name);
  return names;
}

// Parses sheet text into records through ReadSheet, with the path passed along for messages. The
// expectation does not stop the test, so after a failed read the caller still gets whatever rows
// were filled in.
template <class T>
std::vector<T> Rows(std::string_view path, const std::string& text) {
  core::CSVReader reader(text);
  std::vector<T> rows;
  EXPECT_TRUE(datatables::ReadSheet(path, reader, rows)) << path;
  return rows;
}

// Kept as plain integers because Pairs reports the raw type numbers of the items.
constexpr int kA = static_cast<int>(ItemType::IT_Food1);
constexpr int kB = static_cast<int>(ItemType::IT_SilverCoin);

// Pins the width and order of the wide records. The totals follow from the repeated columns: 2
// leading fields and 50 groups of item, count and rate make 152, 3 leading fields and 31 days make
// 34, 2 leading fields and 24 hours make 26.
TEST(GroupRecords, ColumnsInDeclaredOrder) {
  EXPECT_EQ(cMonster::kClientRecordDesc.Fields().size(), 24u);
  EXPECT_EQ(cRandomReward::kClientRecordDesc.Fields().size(), 152u);
  EXPECT_EQ(cRandomFixReward::kClientRecordDesc.Fields().size(), 152u);
  EXPECT_EQ(cRepeatPeriod_Month::kClientRecordDesc.Fields().size(), 34u);
  EXPECT_EQ(cRepeatPeriod_Week::kClientRecordDesc.Fields().size(), 10u);
  EXPECT_EQ(cRepeatPeriod_Hour::kClientRecordDesc.Fields().size(), 26u);
  EXPECT_EQ(cSequentialAttendance_Reward::kClientRecordDesc.Fields().size(), 17u);

  const auto fix = FieldNames(cFixReward::kClientRecordDesc);
  // Stops here on a wrong size, since the loop below indexes up to the last name.
  ASSERT_EQ(fix.size(), 102u);
  EXPECT_EQ(fix[0], "RewardIDX");
  EXPECT_EQ(fix[1], "GetRewardContentType");
  // Pair n sits at 2n and 2n + 1 behind the two leading fields, so pair 1 is at 2 and 3 and pair
  // 50 at 100 and 101, the end of the list.
  for (int n = 1; n <= 50; ++n) {
    EXPECT_EQ(fix[2 * n], "RewardItem" + std::to_string(n));
    EXPECT_EQ(fix[2 * n + 1], "RewardItem" + std::to_string(n) + "Count");
  }
  const auto random = FieldNames(cRandomReward::kClientRecordDesc);
  // With three columns to an item, the rate of item n is at 3n + 1: 4 for the first and 151 for
  // the fiftieth.
  EXPECT_EQ(random[4], "RewardItem1Rate");
  EXPECT_EQ(random[151], "RewardItem50Rate");
  const auto month = FieldNames(cRepeatPeriod_Month::kClientRecordDesc);
  EXPECT_EQ(month[3], "RepeatMonth_01");
  EXPECT_EQ(month[33], "RepeatMonth_31");
  EXPECT_EQ(FieldNames(cRepeatPeriod_Hour::kClientRecordDesc)[25], "RepeatHour_23");
  EXPECT_EQ(FieldNames(cItem_TimeQuestReset::kClientRecordDesc),
            (std::vector<std::string>{"ItemName", "ItemTypeNum"}));
}

// Wraps one data row in the sheet layout: types, marker, names, data, marker. The row must bring
// 102 cells of its own, 2 leading ones and 50 pairs.
std::string FixRewardSheet(const std::string& row) {
  std::string types = "int,string";
  std::string names = "RewardIDX,GetRewardContentType";
  for (int n = 1; n <= 50; ++n) {
    types += ",ItemType,long";
    names += ",RewardItem" + std::to_string(n) + ",RewardItem" + std::to_string(n) + "Count";
  }
  // One sign and 101 commas make 102 cells, as wide as the type and name lines.
  const std::string marker = "@" + std::string(101, ',');
  return types + "\n" + marker + "\n" + names + "\n" + row + "\n" + marker + "\n";
}

// Gives every test a fresh reward table with one fixed row, index 7, and one random row, index 3.
// The fixed row goes through the sheet reader so that the step from column to pair is covered too,
// while the random row is filled in directly.
class RewardLists : public ::testing::Test {
 protected:
  cRewardTable rewards;
  void SetUp() override {
    // Pair 1 (A, 5), pair 2 empty, pair 3 (B, 2), pair 50 (A, beyond 32 bits).
    std::string row = "7,Quest,IT_Food1,5,,,IT_SilverCoin,2";
    // Each turn adds two empty cells. The 8 cells above, 46 pairs here and the last pair below
    // come to 8 + 92 + 2 = 102, so the final values land in pair 50.
    for (int n = 4; n <= 49; ++n) row += ",,";
    row += ",IT_Food1,5000000000";
    rewards.FixReward = Rows<cFixReward>("Reward/FixReward", FixRewardSheet(row));
    cRandomReward random;
    random.RewardIDX = 3;
    random.RewardItem1 = ItemType::IT_Food1;
    random.RewardItem1Count = 3;
    random.RewardItem1Rate = 0.5f;
    random.RewardItem4 = ItemType::IT_Food1;  // the same type twice stays twice
    random.RewardItem4Count = 0;              // and a zero count stays
    rewards.RandomReward.push_back(random);
  }
};

// A slot is dropped for having no item type, not for having no count: the gap at pair 2 vanishes,
// while the random row's fourth slot stays with count 0. The count of 5000000000 would be cut
// short if any step kept it in 32 bits.
TEST_F(RewardLists, ItemsInColumnOrderWithoutEmptySlots) {
  EXPECT_EQ(Pairs(rewards.GetRewardItemList(CommonRewardTypeGroup::CRTG_FixReward, 7)),
            (Items{{kA, 5}, {kB, 2}, {kA, 5000000000}}));
  EXPECT_EQ(Pairs(rewards.GetRewardItemList(CommonRewardTypeGroup::CRTG_RandomReward, 3)),
            (Items{{kA, 3}, {kA, 0}}));
  EXPECT_TRUE(rewards.GetRewardItemList(CommonRewardTypeGroup::CRTG_FixReward, 8).empty());
  // The index alone is not enough. Row 7 exists among the fixed rewards, but neither of these
  // group values leads to it.
  EXPECT_TRUE(rewards.GetRewardItemList(CommonRewardTypeGroup::CRTG_None, 7).empty());
  EXPECT_TRUE(rewards.GetRewardItemList(static_cast<CommonRewardTypeGroup>(4), 7).empty());
}

// The rows are put in by hand without the sheet reader, so it is the reward table itself that has
// to notice the repeat. The debug log is switched on before the lookup so that the message can be
// captured.
TEST_F(RewardLists, RepeatedIndexKeepsTheFirstRowAndSaysSo) {
  test::LogCapture logs;
  core::ApplicationData::SetbShowDebugLog(true);
  cRewardTable twice;
  twice.FixReward.resize(2);
  twice.FixReward[0].RewardIDX = twice.FixReward[1].RewardIDX = 4;
  twice.FixReward[0].RewardItem1 = ItemType::IT_Food1;
  twice.FixReward[1].RewardItem1 = ItemType::IT_SilverCoin;
  // The first row wins. Its count was never set, and the item is still listed with 0.
  EXPECT_EQ(Pairs(twice.GetRewardItemList(CommonRewardTypeGroup::CRTG_FixReward, 4)),
            (Items{{kA, 0}}));
  EXPECT_TRUE(logs.Contains("RewardIDX 4 repeats")) << logs.All();
}

// A row counts when its group matches and the town's building has reached its level, and of those
// the last one is taken. The answer then has one entry for each of the seven days, empty days
// included, so that a position always means the same day.
TEST_F(RewardLists, SequentialAttendanceTakesTheLastRowTheTownMeets) {
  auto row = [](int group, int level, ItemType day3) {
    cSequentialAttendance_Reward r;
    r.BuildingType = BuildingType::BT_Castle;
    r.BuildingLevel = level;
    r.GroupIDX = group;
    r.Day1Type = ItemType::IT_Food1;
    r.Day1Value = level;
    r.Day3Type = day3;
    r.Day7Type = ItemType::IT_SilverCoin;
    r.Day7Value = 70;
    return r;
  };
  rewards.SequentialAttendance_Reward = {
      row(7, 1, ItemType::IT_None), row(8, 2, ItemType::IT_Food1), row(7, 10, ItemType::IT_Food1)};
  // Stands in for the town: the castle has the given level and any other building answers -1,
  // which is below every level used here.
  auto castleAt = [](int level) {
    return [level](BuildingType t) { return t == BuildingType::BT_Castle ? level : -1; };
  };
  // At level 5 the level 1 row is the only one of group 7 within reach. The level 2 row is within
  // reach as well but belongs to group 8.
  const auto five = Pairs(rewards.GetSequentialAttendanceRewardItemList(7, castleAt(5)));
  ASSERT_EQ(five.size(), 7u);
  EXPECT_EQ(five[0], (std::pair<int, int64_t>{kA, 1}));
  EXPECT_EQ(five[2], (std::pair<int, int64_t>{0, 0}));  // an empty day keeps its place
  EXPECT_EQ(five[6], (std::pair<int, int64_t>{kB, 70}));
  // At level 12 both rows of group 7 are met, and the later one, level 10, supplies the first day.
  EXPECT_EQ(Pairs(rewards.GetSequentialAttendanceRewardItemList(7, castleAt(12)))[0].second, 10);
  // An empty list, not seven empty days, tells that no row applies, be it for a level too low or
  // an unknown group.
  EXPECT_TRUE(rewards.GetSequentialAttendanceRewardItemList(7, castleAt(0)).empty());
  EXPECT_TRUE(rewards.GetSequentialAttendanceRewardItemList(9, castleAt(20)).empty());
  EXPECT_EQ(rewards.GetNeedBuildingTypeForSequentialReward(), BuildingType::BT_Castle);
}

// The first kill reward is put in front of the regular one and equal types are then summed at the
// place where they first appear. Here that is food 1, then silver 5 and food 2, which gives food 3
// followed by silver 5.
TEST_F(RewardLists, MonsterRewardsMergeByTypeFirstKillFirst) {
  // Builds a fixed reward from at most two items; further ones would be ignored.
  auto fix = [](int idx, std::vector<std::pair<ItemType, int64_t>> items) {
    cFixReward r;
    r.RewardIDX = idx;
    if (items.size() > 0) r.RewardItem1 = items[0].first, r.RewardItem1Count = items[0].second;
    if (items.size() > 1) r.RewardItem2 = items[1].first, r.RewardItem2Count = items[1].second;
    return r;
  };
  rewards.FixReward = {fix(1, {{ItemType::IT_Food1, 1}}),
                       fix(2, {{ItemType::IT_SilverCoin, 5}, {ItemType::IT_Food1, 2}})};
  cMonsterTable monsters;
  cMonsterReward row;
  row.FieldObjType = FieldObjType::FO_SmallMonster;
  row.MonsterLevel = 3;
  row.FixRewardNum = 2;
  row.FirstKillFixRewardNum = 1;
  // A reward number without a row adds nothing and does not spoil the other two.
  row.RandomFixRewardNum = 99;  // names no row
  monsters.MonsterReward = {row};

  const auto merged = monsters.GetAcquisitionItem(FieldObjType::FO_SmallMonster, 3, rewards);
  EXPECT_EQ(Pairs(merged), (Items{{kA, 3}, {kB, 5}}));
  EXPECT_TRUE(monsters.GetAcquisitionItem(FieldObjType::FO_SmallMonster, 4, rewards).empty());

  // Now none of the three numbers names a row, so the monster is found and the list is empty all
  // the same.
  row.FixRewardNum = row.FirstKillFixRewardNum = 42;
  // The table holds a copy of the row, so the change has to be put in again.
  monsters.MonsterReward = {row};
  EXPECT_TRUE(monsters.GetAcquisitionItem(FieldObjType::FO_SmallMonster, 3, rewards).empty());

  // The merge by itself: two entries of type 9 with counts 1 and 4 become one with 5.
  std::vector<InvenItem> input(2);
  input[0].ItemType = input[1].ItemType = 9;
  input[0].ItemCount = 1;
  input[1].ItemCount = 4;
  EXPECT_EQ(Pairs(cMonsterTable::GetCheckOverlapLiInvenItem(input)), (Items{{9, 5}}));
  EXPECT_EQ(input[0].ItemCount, 1);  // the input is left alone
}

// Kind and level must both match. The third row repeats the keys of the second, and comparing
// addresses shows that the earlier one is returned, as a pointer into the table itself.
TEST(MonsterLookups, FirstRowOfKindAndLevel) {
  cMonsterTable t;
  t.Monster.resize(3);
  t.Monster[0].FieldObjType = t.Monster[1].FieldObjType = FieldObjType::FO_LargeMonster;
  t.Monster[0].MonsterLevel = 1;
  t.Monster[1].MonsterLevel = 2;
  t.Monster[2] = t.Monster[1];
  t.Monster[2].MonsterBigImg = "later";
  EXPECT_EQ(t.GetMonster(FieldObjType::FO_LargeMonster, 2), &t.Monster[1]);
  EXPECT_EQ(t.GetMonster(FieldObjType::FO_LargeMonster, 3), nullptr);
  EXPECT_EQ(t.GetMonster(FieldObjType::FO_SmallMonster, 1), nullptr);
}

// The two helpers treat gaps in opposite ways. The army is filtered by count, so a unit type
// without a count goes and a count without a type stays. The basic rewards always fill three
// places, with zeros for unset ones, and the fourth column is not read.
TEST(RaidMonsterLookups, ArmyWithoutZeroCountsAndThreeBasicRewards) {
  cRaidMonster_Composition c;
  c.UnitType1 = UnitType::UT_Axeman;
  c.UnitType1Count = 100;
  c.UnitType2 = UnitType::UT_Archer;  // count 0: left out
  c.UnitType3Count = 50;              // type none, but counted
  const auto units = cRaidMonsterTable::GetCompositionUnitObj(c);
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(units[0].Type, static_cast<uint16_t>(UnitType::UT_Axeman));
  EXPECT_EQ(units[1].Count, 50);
  EXPECT_TRUE(cRaidMonsterTable::GetCompositionUnitObj({}).empty());

  cRaidMonster_Reward r;
  r.BasicRewardItem1 = ItemType::IT_Food1;
  r.BasicRewardItem1Count = 4;
  r.BasicRewardItem4 = ItemType::IT_SilverCoin;
  r.BasicRewardItem4Count = 9;
  EXPECT_EQ(Pairs(cRaidMonsterTable::GetRaidMonsterBaseRewardItem(r)),
            (Items{{kA, 4}, {0, 0}, {0, 0}}));
}

// The sheet holds seconds and the lookup multiplies by 1'000'000'000, so 300 becomes
// 300'000'000'000, which needs 64 bits. A type without a row gives 0, which a caller cannot tell
// from a row of zero seconds.
TEST(RallyLookups, StandbyTimeInNanoseconds) {
  cRallyTable t;
  t.RallyStandbyTime.resize(2);
  t.RallyStandbyTime[0].RallyStandbyTimeType = RallyStandbyTimeType::RSTT_Common_5min;
  t.RallyStandbyTime[0].Seconds = 300;
  t.RallyStandbyTime[1].RallyStandbyTimeType = RallyStandbyTimeType::RSTT_Common_60min;
  t.RallyStandbyTime[1].Seconds = 3600;
  EXPECT_EQ(t.GetRallyStandByTime(RallyStandbyTimeType::RSTT_Common_5min), 300'000'000'000);
  EXPECT_EQ(t.GetRallyStandByTime(RallyStandbyTimeType::RSTT_Common_60min), 3'600'000'000'000);
  EXPECT_EQ(t.GetRallyStandByTime(RallyStandbyTimeType::RSTT_EliteBandit_3min), 0);
}

// The grade argument chooses the sheet, and type and level then choose the row in it. Callers meet
// two kinds of miss: a grade without a sheet gives an effect with nothing set, while a missing row
// in an existing sheet gives null.
TEST(ArtifactLookups, EffectsOfTypeGradeAndLevel) {
  cArtifactTable t;
  cArtifactEffect_Grade3 row;
  row.ArtifactType = static_cast<ArtifactType>(1);
  row.ArtifactGradeType = 5;  // not compared: the sheet fixes the grade
  row.ArtifactLevel = 2;
  row.EffectTypeID1 = static_cast<EffectTypeID>(1);
  row.EffectValue1 = 10;
  row.EffectValue2 = 99;  // slot 2 empty: its value is ignored
  row.EffectTypeID3 = static_cast<EffectTypeID>(2);
  row.EffectValue3 = 30;
  t.ArtifactEffect_Grade3 = {row, row};
  t.ArtifactEffect_Grade3[1].EffectValue1 = 11;

  for (int grade : {0, 7}) {
    auto empty = t.GetArtifactEffect(row.ArtifactType, grade, 2);
    ASSERT_NE(empty, nullptr) << grade;
    EXPECT_EQ(empty->EffectTypeID1, EffectTypeID::ETI_None);
  }
  auto effect = t.GetArtifactEffect(row.ArtifactType, 3, 2);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->EffectValue1, 10);  // the first row wins
  EXPECT_EQ(effect->ArtifactGradeType, 5);
  // The result is a copy that belongs to the caller. Overwriting it must not reach the table, so
  // the next call still reads 10, and two calls give two separate objects.
  effect->EffectValue1 = 0;
  EXPECT_EQ(t.GetArtifactEffect(row.ArtifactType, 3, 2)->EffectValue1, 10);
  EXPECT_NE(t.GetArtifactEffect(row.ArtifactType, 3, 2),
            t.GetArtifactEffect(row.ArtifactType, 3, 2));
  EXPECT_EQ(t.GetArtifactEffect(row.ArtifactType, 3, 9), nullptr);

  // Serves as both the name and the value formatter, so each string shows which id and which value
  // were paired.
  auto text = [](EffectTypeID id, float v) {
    return std::to_string(static_cast<int>(id)) + ":" + std::to_string(static_cast<int>(v));
  };
  const auto strings = t.GetArtifactEffectStringList(row.ArtifactType, 3, 2, text, text);
  // Slots without an effect type are left out of the strings, so the second entry comes from slot
  // 3 and not from slot 2 with its 99.
  ASSERT_EQ(strings.size(), 2u);
  EXPECT_EQ(strings[0].artifactEffectValue, "1:10");
  EXPECT_EQ(strings[1].artifactEffectName, "2:30");
  EXPECT_TRUE(t.GetArtifactEffectStringList(row.ArtifactType, 3, 9, text, text).empty());
}

// The lookup goes by file order: among the rows whose required level is reached, the last one
// wins, whatever its threshold. The sheet therefore has to list ages in rising order to give the
// highest age reached.
TEST(NationLookups, AgeIsTheLastRowReached) {
  // Builds one age per level and stores the row's position in StringKey, so that a result tells
  // which row it came from even when thresholds are equal.
  auto ages = [](std::vector<int> levels) {
    cNationTable t;
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
      cAges a;
      a.AgeReqLv = levels[i];
      a.StringKey = i;
      a.BuildingType = nDataTables::BuildingType::BT_Castle;
      t.Ages.push_back(a);
    }
    return t;
  };
  const cNationTable ordered = ages({1, 10, 20});
  struct Case {
    int level;
    int row;  // -1: none
  };
  // Level 19 reaches the thresholds 1 and 10 but not 20, so it stays in row 1, and level 20 is
  // enough for row 2. Level 0 is below the first row and gives null.
  for (const Case c : {Case{0, -1}, Case{1, 0}, Case{19, 1}, Case{20, 2}, Case{99, 2}}) {
    const cAges* age = ordered.GetAge(c.level);
    EXPECT_EQ(age ? age->StringKey : -1, c.row) << c.level;
  }
  EXPECT_EQ(ages({1, 5, 5}).GetAge(7)->StringKey, 2);  // equal thresholds: the later row
  EXPECT_EQ(ages({20, 10}).GetAge(25)->StringKey, 1);  // out of order: last in the file
  EXPECT_EQ(cNationTable{}.GetAge(5), nullptr);
  cNationTable mixed = ages({1, 10});
  cAges other;  // the row's building is not consulted: every row takes part
  other.BuildingType = nDataTables::BuildingType::BT_Gate;
  other.AgeReqLv = 5;
  other.StringKey = 9;
  // Level 7 reaches the thresholds 1 and 5 but not 10. The appended row is the last one reached,
  // so its key 9 comes back although its building differs.
  mixed.Ages.push_back(other);
  EXPECT_EQ(mixed.GetAge(7)->StringKey, 9);
}

// The picture name is put together in steps. The town level gives the age through the nation
// table, age and nation give the centre part, and the level gives the last part. Level 7 passes
// the age threshold of 5, so the parts A and B join to AB.
TEST(FieldLookups, TownPictureJoinsCentreAndLastName) {
  cNationTable nations;
  cAges age;
  age.AgeType = static_cast<AgeType>(2);
  age.AgeReqLv = 5;
  age.BuildingType = BuildingType::BT_Castle;
  nations.Ages = {age};
  cFieldTable field;
  cFieldTownObject_LastName last;
  last.TownLevel = 7;
  last.LastPrefabName = "B";
  field.FieldTownObject_LastName = {last, last};
  // A second row for the same level, which must not be picked.
  field.FieldTownObject_LastName[1].LastPrefabName = "later";
  cFieldTownObject_CenterName centre;
  centre.NationType = static_cast<NationType>(3);
  centre.AgeType = age.AgeType;
  centre.CenterPrefabName = "A";
  field.FieldTownObject_CenterName = {centre};

  test::LogCapture logs;
  EXPECT_EQ(field.GetTownImageFile(7, centre.NationType, nations), "AB");
  // If either part is missing the result is empty, never half a name: level 8 has an age but no
  // last part, and nation 4 has no centre part.
  EXPECT_EQ(field.GetTownImageFile(8, centre.NationType, nations), "");
  EXPECT_EQ(field.GetTownImageFile(7, static_cast<NationType>(4), nations), "");
  EXPECT_EQ(field.GetFieldObject_Attribute(FieldObjType::FO_SmallMonster), nullptr);
}

TEST(SmallLookups, FirstMatchOrNone) {
  cTreasureBoxTable boxes;
  boxes.TreasureBoxAttribute.resize(2);
  boxes.TreasureBoxAttribute[0].TreasureBoxLv = boxes.TreasureBoxAttribute[1].TreasureBoxLv = 2;
  EXPECT_EQ(boxes.GetTreasureBoxAttribute(2), &boxes.TreasureBoxAttribute[0]);
  EXPECT_EQ(boxes.GetTreasureBoxAttribute(3), nullptr);

  cItemTable items;
  items.Item_Display.resize(2);
  items.Item_Display[0].ItemTypeNum = items.Item_Display[1].ItemTypeNum = ItemType::IT_Food1;
  EXPECT_EQ(items.GetItemDisplay(ItemType::IT_Food1), &items.Item_Display[0]);
  // The overload for the raw item number must find the same row as the enumeration.
  EXPECT_EQ(items.GetItemDisplay(static_cast<uint16_t>(kA)), &items.Item_Display[0]);
  EXPECT_EQ(items.GetItemDisplay(ItemType::IT_None), nullptr);

  // Both keys must match: a row of the level but another kind is passed over.
  cFieldTable field;
  field.FieldResourceObject_Display.resize(3);
  field.FieldResourceObject_Display[0].ObjectLevel = 2;
  field.FieldResourceObject_Display[0].FieldObjType = static_cast<FieldObjType>(1);
  // Two equal rows behind the one of the other kind, so the expected address proves both the
  // skipping and the choice of the first match.
  for (int i : {1, 2}) {
    field.FieldResourceObject_Display[i].ObjectLevel = 2;
    field.FieldResourceObject_Display[i].FieldObjType = static_cast<FieldObjType>(3);
  }
  EXPECT_EQ(field.GetFieldResourceObject_Display(2, static_cast<FieldObjType>(3)),
            &field.FieldResourceObject_Display[1]);
  EXPECT_EQ(field.GetFieldResourceObject_Display(3, static_cast<FieldObjType>(3)), nullptr);
}

// The mapping is read in both directions, from great man and slot to skill and from skill back to
// great man. A miss gives the none value of the enumeration, and 0 for the maximum level.
TEST(GreatmanLookups, MappingAndMaxLevel) {
  cGreatmanTable t;
  const auto skill = static_cast<GreatmanSkillType>(5);
  const auto other = static_cast<GreatmanSkillType>(6);
  const auto man = static_cast<GreatManType>(2);
  cGreatman_SkillMapping m;
  m.GreatManType = man;
  m.GreatmanSkillSlotType = static_cast<GreatmanSkillSlotType>(1);
  m.GreatmanSkillType = skill;
  m.GreatmanSkillGroup = GreatmanSkillTypeGroup::GSTG_Buff;
  t.Greatman_SkillMapping = {m};
  // Level 5 stands in the middle on purpose, so that the last row, level 4, differs from the
  // largest level.
  for (int level : {1, 2, 5, 3, 4}) {
    cGreatmanSkill_Buff b;
    b.GreatmanSkillType = skill;
    b.SkillLev = level;
    t.GreatmanSkill_Buff.push_back(b);
  }
  EXPECT_EQ(t.GetGreatmanSkillMaxLevel(skill), 4);  // the last row, not the largest level
  EXPECT_EQ(t.GetGreatmanSkillMaxLevel(other), 0);
  EXPECT_EQ(t.GetGreatmanSkillType(man, m.GreatmanSkillSlotType), skill);
  EXPECT_EQ(t.GetGreatmanSkillType(man, static_cast<GreatmanSkillSlotType>(2)),
            GreatmanSkillType::GST_None);
  EXPECT_EQ(t.GetGreatmanSkillType(uint16_t{2}, uint16_t{1}), skill);
  EXPECT_EQ(t.GetGreatmanType(skill), man);
  EXPECT_EQ(t.GetGreatmanType(other), GreatManType::GMT_None);
}

// Same rule as for the ages: the last row in the file whose threshold is reached. With the order
// 600, 100, 300 and 650 points all three are reached, and 300 is returned because it stands last.
TEST(FountainLookups, MileageIsTheLastRowReachedInFileOrder) {
  auto table = [](std::vector<int> points) {
    cFountainOfGoddessTable t;
    for (int p : points) {
      cFountainOfGoddess_MileageData row;
      row.UseMileagePoint = p;
      t.FountainOfGoddess_MileageData.push_back(row);
    }
    return t;
  };
  const auto ordered = table({100, 300, 600});
  struct Case {
    int points;
    int expected;  // the row's threshold, -1 for none
  };
  for (const Case c :
       {Case{99, -1}, Case{100, 100}, Case{599, 300}, Case{600, 600}, Case{5000, 600}}) {
    const auto* row = ordered.GetFountainOfGoddess_MileageData(c.points);
    EXPECT_EQ(row ? row->UseMileagePoint : -1, c.expected) << c.points;
  }
  EXPECT_EQ(table({600, 100, 300}).GetFountainOfGoddess_MileageData(650)->UseMileagePoint, 300);
}

// One bad cell costs its own row and no more: the read still succeeds, and rows 1 and 3 move
// together. The log has to carry both the sheet path and the unknown word, so that the cell can be
// found.
TEST(SheetRows, UnknownEnumerationSkipsTheRowAndNamesIt) {
  test::LogCapture logs;
  core::ApplicationData::SetbShowDebugLog(true);
  const auto rows =
      Rows<cMonster_Effect>("DATA_TABLE/Monster/Monster_Effect",
                            "int,EffectTypeID,float\n@,,\nMonsterLevel,EffectTypeID,EffectValue\n"
                            "1,ETI_None,2.5\n2,NoSuchEffect,1\n3,ETI_None,4\n@,,\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].MonsterLevel, 3);
  EXPECT_TRUE(logs.Contains("DATA_TABLE/Monster/Monster_Effect")) << logs.All();
  EXPECT_TRUE(logs.Contains("NoSuchEffect")) << logs.All();
}

}  // namespace

namespace {

// Five sheets are gathered into one list, and their rows must follow the area order with each
// sheet's own order kept. Every row is marked with its sheet number in
// ConquestCompletedAreaMinCount and its position in PowerCondition to make that visible.
TEST(GatheredSheets, ExplorationsKeepTheAreaOrder) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  const fs::path root = dir.Path() / "3_AssetBundle";
  fs::create_directories(root / "DATA_TABLE/WorldConquest");
  const char* areas[] = {"Building", "GemMuseum", "GreatMan", "Relic", "Technology"};
  for (int i = 0; i < 5; ++i) {
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before anything reads it.
    std::ofstream(root / "DATA_TABLE/WorldConquest" /
                  ("WorldConquestArea_Exploration_" + std::string(areas[i]) + ".csv"))
        << "WorldConquestAreaType,int,int,int,int,int\n@,,,,,\n"
        << "WorldConquestAreaType,ConquestCompletedAreaMinCount,PowerCondition,"
           "FirstFixRewardIDX,WorldConquestDailyReward,RewardStringKey\n"
        << "WCAT_None," << i << ",0,0,0,0\nWCAT_None," << i << ",1,0,0,0\n@,,,,,\n";
  }
  engine::Resources resources(root);
  core::Resmanager::SetBuiltInResources(&resources);
  test::LogCapture logs;
  auto& store = datatables::DataTables::instance();
  // The store is shared by the whole process, so tables left over from another test have to go
  // before the new folder is read.
  store.Reset();
  const auto table = datatables::WorldConquestTable();
  ASSERT_EQ(table->WorldConquestArea_Explorations.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    // Two rows per sheet: entry 7, for instance, must be sheet 3, row 1.
    EXPECT_EQ(table->WorldConquestArea_Explorations[i].ConquestCompletedAreaMinCount, i / 2);
    EXPECT_EQ(table->WorldConquestArea_Explorations[i].PowerCondition, i % 2);
  }
  store.Reset();
  core::Resmanager::SetBuiltInResources(nullptr);
}

}  // namespace

namespace {

// The sheets the application ships, read fresh for one test and put away after it.
class ShippedSheets {
 public:
  // The resources are built in the initialiser list and so exist before they are registered. The
  // reset then drops tables that came from elsewhere.
  ShippedSheets() : resources_(std::filesystem::path(Source()) / "resources/3_AssetBundle") {
    core::Resmanager::SetBuiltInResources(&resources_);
    datatables::DataTables::instance().Reset();
  }
  // The body runs before resources_ is destroyed, so the manager never keeps a pointer to a dead
  // object.
  ~ShippedSheets() {
    datatables::DataTables::instance().Reset();
    core::Resmanager::SetBuiltInResources(nullptr);
  }

 private:
  // Static because it is called while the object is still being built.
  static const char* Source() {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    return source ? source : ".";
  }
  engine::Resources resources_;
};

// The sample rows follow the sample town of docs/sheets.md.
TEST(ShippedSample, InventoryGreatMenAgesAndResetsAgree) {
  // Declared first and so destroyed last, after the table handles taken below.
  ShippedSheets shipped;

  const auto items = datatables::ItemTable();
  ASSERT_EQ(items->Item_List.size(), 102u);
  for (const auto& item : items->Item_List) {
    EXPECT_NE(items->GetItemDisplay(item.ItemTypeNum), nullptr);
  }
  const auto men = datatables::GreatmanTable();
  // Two lookups in a chain: the slot gives the skill, and the skill gives its last level in the
  // sheet.
  const auto skill =
      men->GetGreatmanSkillType(GreatManType::GMT_Greatman01, GreatmanSkillSlotType::GSST_Slot1);
  EXPECT_EQ(men->GetGreatmanSkillMaxLevel(skill), 2);

  const auto nations = datatables::NationTable();
  ASSERT_NE(nations->GetAge(3), nullptr);  // the sample castle
  EXPECT_EQ(nations->GetAge(3)->AgeType, AgeType::AT_Bronze);
  // Levels 10 and 11 pin the border between the two ages from both sides.
  EXPECT_EQ(nations->GetAge(10)->AgeType, AgeType::AT_Bronze);
  EXPECT_EQ(nations->GetAge(11)->AgeType, AgeType::AT_Ancient);

  const auto periods = datatables::repeatperiodTable();
  // One day in nanoseconds. The suffix keeps the product in 64 bits, and 20'000 such days, about
  // 1.7e18, still fit.
  constexpr int64_t kDay = 86'400LL * 1'000'000'000;
  const int64_t noon = 20'000 * kDay + kDay / 2;  // Friday 4 October 2024
  // From noon of day 20'000 the daily reset is the next midnight, the start of day 20'001. The
  // weekly one falls three days after the Friday, at the start of Monday, day 20'003.
  EXPECT_EQ(datatables::NextRepeatReset(*periods, RepeatWorkType::RWT_DailyQuestReset, noon),
            20'001 * kDay);
  EXPECT_EQ(datatables::NextRepeatReset(*periods, RepeatWorkType::RWT_WeeklyQuestReset, noon),
            20'003 * kDay);
  // Checked last, so that it covers the loading of all the tables used above.
  EXPECT_EQ(datatables::DataTables::instance().FailureCount(), 0);
}

// A rally on any target a march can rally against posts its call, and every troop a monster
// brings has a name row; a missing row silently drops the call or shows a bare number.
TEST(ShippedSample, RallyTargetsCallTheAllianceAndMonsterTroopsHaveNames) {
  using nDataTables::FieldObjType;
  ShippedSheets shipped;

  const auto chat = datatables::ChatingTable();
  // True when at least one row of the chat mapping names the target.
  auto calls = [&](FieldObjType type) {
    for (const auto& r : chat->JoinMultiMarchChatting_Mapping)
      if (r.FieldObjType == type) return true;
    return false;
  };
  std::vector<FieldObjType> targets = {FieldObjType::FO_Town, FieldObjType::FO_RaidMonster,
                                       FieldObjType::FO_Palace, FieldObjType::FO_BanditNest,
                                       FieldObjType::FO_AllianceMonster1};
  // The ranges include both ends, which adds 4, 5 and 7 targets to the 5 named ones, 21 in all.
  for (int t = 13; t <= 16; ++t) targets.push_back(static_cast<FieldObjType>(t));  // ballistas
  for (int t = 19; t <= 23; ++t) targets.push_back(static_cast<FieldObjType>(t));  // fortresses
  for (int t = 30; t <= 36; ++t) targets.push_back(static_cast<FieldObjType>(t));  // wonders
  // Does not stop at the first gap, so one run prints the number of every target without a row.
  for (FieldObjType t : targets) EXPECT_TRUE(calls(t)) << static_cast<int>(t);

  const auto units = datatables::UnitTable();
  for (const auto& r : datatables::AllianceBuildingTable()->AllianceMonster_Unit)
    EXPECT_NE(units->FindUnitDisplay(r.UnitType), nullptr) << static_cast<int>(r.UnitType);
  for (const auto& r : datatables::MonsterInvadeTable()->MonsterInvade_Unit)
    EXPECT_NE(units->FindUnitDisplay(r.UnitType), nullptr) << static_cast<int>(r.UnitType);
  EXPECT_EQ(datatables::DataTables::instance().FailureCount(), 0);
}

}  // namespace
