/*
 * Checks the display helpers in rules::GameUtils, which turn alliance records and table rows into
 * names, colours, ratios, reward lists and icons. A test builds its table rows by hand, hands them
 * over with datatables::Install, edits the records behind core::GameData, and then calls the
 * helpers, which take their input from that shared state. The tables are held by shared pointer,
 * so a test can go on changing rows after the install. Expected strings such as
 * "String_UI_Alliance:10132" are table name and key, the answer of the test localization when no
 * text is registered for that key.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AllianceSymbols.h"
#include "rules/field/FieldNames.h"
#include "rules/text/TimeUtils.h"
#include "support/AllianceViewFakes.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/Ticks.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/AllianceTable.h"
#include "tables/groups/FameGradeTable.h"
#include "tables/groups/FieldTable.h"
#include "tables/groups/MonsterTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/RaidMonsterTable.h"
#include "tables/groups/SymbolManagerTable.h"

namespace {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using nDataTables::FieldObjType;
using testsupport::kSec;

// The two members are constructed before SetUp runs and destroyed after the test in reverse order,
// services first, so the game data that SetUp writes to is already in place.
class AllianceDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto field = std::make_shared<nDataTables::cFieldTable>();
    nDataTables::cFieldObject_Attribute fortress;
    fortress.FieldObjType = FieldObjType::FO_AllianceFortress1;
    fortress.ObjectNameKey = 19;
    field->FieldObject_Attribute.push_back(fortress);
    // The food row starts as a copy of the fortress row and changes its kind and name key; a new
    // field set on the fortress above this line is carried over too.
    nDataTables::cFieldObject_Attribute food = fortress;
    food.FieldObjType = FieldObjType::FO_Food;
    food.ObjectNameKey = 1;
    field->FieldObject_Attribute.push_back(food);
    datatables::Install(field);
    Alliance().MyAllianceInfo_data->Info->MyAlliance->UUID = "A";
  }
  // Both accessors return references into the global data, so a write through them is visible to
  // the helpers at once, with no install step.
  static core::cMyAllianceInfo& Alliance() { return *core::GameData::MyAllianceInfo; }
  static pc::AllianceInfo4Join& Mine() { return *Alliance().MyAllianceInfo_data->Info->MyAlliance; }

  test::ScopedGameDataReset reset_;
  test::ScopedCoreServices services_;
};

TEST_F(AllianceDisplayTest, NamesMarksAndFlags) {
  // A given name wins. An empty one falls back to the kind's own row, whose ObjectNameKey of 19
  // gives the text key below.
  EXPECT_EQ(G::GetAllianceFieldObjectName("Keep", FieldObjType::FO_AllianceFortress1), "Keep");
  EXPECT_EQ(G::GetAllianceFieldObjectName("", FieldObjType::FO_AllianceFortress1),
            "String_Name_FieldObject:19");
  // The fixture installs no row for FO_Palace, and a kind without a row is named by the plain word
  // "Empty" instead of a localization key.
  EXPECT_EQ(G::GetFieldObjectName(FieldObjType::FO_Palace), "Empty");
  EXPECT_EQ(G::GetAllianceMarkName(nDataTables::AllianceMarkImage::AMI_None), "");
  EXPECT_EQ(G::GetAllianceMarkName(nDataTables::AllianceMarkImage::AMI_Sword),
            "String_UI_Alliance:10132");

  // The table holds one flag row, for ANFT_ROC. Asking for ANFT_None, which has no row, is
  // expected to give that row's texture and not an empty name.
  auto alliance = std::make_shared<nDataTables::cAllianceTable>();
  nDataTables::cAllianceNationalFlag roc;
  roc.AllianceNationalFlagType = nDataTables::AllianceNationalFlagType::ANFT_ROC;
  roc.Texture_Name = "flag_roc";
  alliance->AllianceNationalFlag.push_back(roc);
  datatables::Install(alliance);
  EXPECT_EQ(G::AllianceNationalFlagTextureName(nDataTables::AllianceNationalFlagType::ANFT_None),
            "flag_roc");

  // A bookmark is found by comparing its position with the coordinate asked for; once the list is
  // cleared the same coordinate is no longer held.
  pc::AllianceBookmark mark;
  mark.Pos = std::vector<int32_t>{3, 4};
  Alliance().rspGetAllianceBookmarkList->BookmarkList->push_back(mark);
  EXPECT_TRUE(G::CheckAllianceBookmarkWhichHave({3, 4}));
  Alliance().rspGetAllianceBookmarkList->BookmarkList->clear();
  EXPECT_FALSE(G::CheckAllianceBookmarkWhichHave({3, 4}));
}

TEST_F(AllianceDisplayTest, StarsGradesAndWeeklySteps) {
  // With 5 stars over 500 points a star costs 100: 250 gives 2, 99 gives 0, and 900 stops at 5.
  // Zero stars must not divide by zero. A total of 4 cannot be cut into 5 whole steps, and the row
  // then shows as full even at 0 points.
  struct Case {
    int split, current, total, stars;
  } cases[] = {{5, 250, 500, 2}, {5, 99, 500, 0}, {5, 900, 500, 5}, {0, 10, 10, 0}, {5, 0, 4, 5}};
  for (const auto& c : cases)
    EXPECT_EQ(G::AllianceTechExpToStarValue(c.split, c.current, c.total), c.stars)
        << c.split << "," << c.current << "," << c.total;

  auto alliance = std::make_shared<nDataTables::cAllianceTable>();
  for (auto [grade, point] : {std::pair{1, 0}, {2, 100}, {3, 300}}) {
    nDataTables::cAllianceMission_Data row;
    row.AllianceMissionGradeType = static_cast<nDataTables::AllianceMissionGradeType>(grade);
    row.AllianceMissionGradePoint = point;
    alliance->AllianceMission_Data.push_back(row);
  }
  datatables::Install(alliance);
  // A grade begins exactly at its point value: 299 is still in grade 2, which starts at 100, and
  // 300 is already grade 3.
  EXPECT_EQ(static_cast<int>(G::GetAlMissionGradeType(299)), 2);
  EXPECT_EQ(static_cast<int>(G::GetAlMissionGradeType(300)), 3);
  // Outside the town state no reward is offered.
  Alliance().rspGetAllianceMissionInfo->LastAllianceMissionGradeType = 1;
  EXPECT_FALSE(G::ReceiveableNextAlMissionReward());

  auto quests = std::make_shared<nDataTables::cQuestTable>();
  // Step n needs n * 100 alliance points and n * 10 quest points, so step 4 asks for 400 and 40.
  for (int step = 1; step <= 5; ++step) {
    nDataTables::cQuest_PointRewardStep row;
    row.QuestRecycleType = nDataTables::QuestRecycleType::QRT_AllianceWeek;
    row.PointRewardStepType = static_cast<nDataTables::PointRewardStepType>(step);
    row.NeedAlliancePoint = step * 100;
    row.NeedQuestPoint = step * 10;
    quests->Quest_PointRewardStep.push_back(row);
  }
  datatables::Install(quests);
  auto& list = *Alliance().GetQuestList;
  // Steps 1 to 3 are already collected, which makes step 4 the next one. The lord's 40 points meet
  // it, but 399 alliance points fall one short; both conditions have to hold.
  list.PointRewardStep2RewardInfo = std::vector<uint16_t>{1, 2, 3};
  list.AllinaceQuestPoint = 399;
  list.LordQuestPoint = 40;
  EXPECT_FALSE(G::CheckExistGetableAllianceMissionReward());
  list.AllinaceQuestPoint = 400;
  EXPECT_TRUE(G::CheckExistGetableAllianceMissionReward());
  // With the five steps collected nothing is left to take, however many points there are.
  list.PointRewardStep2RewardInfo = std::vector<uint16_t>{1, 2, 3, 4, 5};
  list.AllinaceQuestPoint = list.LordQuestPoint = 100000;
  EXPECT_FALSE(G::CheckExistGetableAllianceMissionReward());
}

// The text is put together from two row types: the achievement row of the step supplies the
// number, and the display row of the type supplies the key of the sentence.
TEST_F(AllianceDisplayTest, AchievementStepsAreClamped) {
  auto fame = std::make_shared<nDataTables::cFameGradeTable>();
  for (int step = 1; step <= 3; ++step) {
    nDataTables::cAlliance_Achievement row;
    row.AllianceAchievementType = nDataTables::AllianceAchievementType::AAT_FarmGather;
    row.Step = step;
    row.PurposeCount = step * 1000;
    fame->Alliance_Achievement.push_back(row);
  }
  nDataTables::cAlliance_AchievementDisplay display;
  display.AllianceAchievementType = nDataTables::AllianceAchievementType::AAT_FarmGather;
  display.AllianceAchievementExplian = 7;
  fame->Alliance_AchievementDisplay.push_back(display);
  datatables::Install(fame);
  // Registering a template here replaces the plain key echo, so that the number filled into {0}
  // can be checked.
  services_.localization.texts[{"String_Name_AllianceFameGrade", 7}] = "gather {0}";
  const auto type = nDataTables::AllianceAchievementType::AAT_FarmGather;
  // Step 0 lies below the first row and uses step 1, step 9 lies above the last and uses step 3.
  // The count is written with thousands separators.
  EXPECT_EQ(G::GetAllianceAchievementExplain(type, 0), "gather 1,000");
  EXPECT_EQ(G::GetAllianceAchievementExplain(type, 9), "gather 3,000");
}

TEST_F(AllianceDisplayTest, MonsterColourRewardsAndLife) {
  auto buildings = std::make_shared<nDataTables::cAllianceBuildingTable>();
  nDataTables::cAllianceMonster_GradeTab grade;
  grade.AllianceMonsterGrade = nDataTables::AllianceMonsterGrade::AMG_Hard;
  // The colour is read as hexadecimal red, green, blue and alpha: FF, 00, 00 and 80, the last
  // being 128. Passing false as the second argument below ignores the stored alpha and gives 255.
  grade.GradeIconColor = "FF000080";
  buildings->AllianceMonster_GradeTab.push_back(grade);
  // Reward slots 1 and 3 are filled and slot 2 stays unset. The helper leaves the gap out and
  // keeps slot order, so slot 3 ends up at index 1.
  nDataTables::cAllianceMonster_Reward reward;
  reward.AllianceMonsterLevel = 4;
  reward.BasicRewardItem1 = static_cast<nDataTables::ItemType>(11);
  reward.BasicRewardItem1Count = 5;
  reward.BasicRewardItem3 = static_cast<nDataTables::ItemType>(13);
  reward.BasicRewardItem3Count = 3;
  buildings->AllianceMonster_Reward.push_back(reward);
  datatables::Install(buildings);

  const auto hard = nDataTables::AllianceMonsterGrade::AMG_Hard;
  EXPECT_EQ(G::GetAllianceMonsterGradeColor(hard, true), (rules::Color32{255, 0, 0, 128}));
  EXPECT_EQ(G::GetAllianceMonsterGradeColor(hard, false), (rules::Color32{255, 0, 0, 255}));

  const auto items = G::GetAllianceMonsterReward(4, 1);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].ItemType, 11);
  EXPECT_EQ(items[1].ItemType, 13);
  EXPECT_EQ(items[1].ItemCount, 3);

  // The expected values fit a lifetime of 3600 seconds: after 1800 seconds half is left, and the
  // text shows the same 1800 seconds.
  const int64_t summoned = 1'700'000'000 * kSec;
  EXPECT_FLOAT_EQ(G::GetAllianceMonsterRemainRatio(summoned, summoned + 1800 * kSec), 0.5f);
  EXPECT_EQ(G::GetAllianceMonsterRemainTimeText(summoned, summoned + 1800 * kSec),
            G::GetTimeTextUseNanoSec(1800 * kSec));
  // The ratio is not clamped at zero. At 3660 seconds the monster is 60 seconds over, and -60 /
  // 3600 is about -0.0167, so a caller drawing a bar has to expect negative values.
  EXPECT_NEAR(G::GetAllianceMonsterRemainRatio(summoned, summoned + 3660 * kSec), -0.0167f, 1e-3);
  // A summon tick of 0 is answered with a ratio of 0 and a zero clock instead of a time counted
  // from tick 0.
  EXPECT_EQ(G::GetAllianceMonsterRemainRatio(0, summoned), 0.0f);
  EXPECT_EQ(G::GetAllianceMonsterRemainTimeText(0, summoned), "00:00:00");

  {  // A level without an attribute row has no name, and the client says which level.
    test::ScopedCoreReset core;
    core::ApplicationData::SetbShowDebugLog(true);
    test::LogCapture logs;
    EXPECT_EQ(G::GetAllianceMonsterName(9), "");
    EXPECT_EQ(G::GetAllianceMonsterName(9, false), "");
    EXPECT_TRUE(logs.Contains("no attribute row for level 9")) << logs.All();
  }

  pc::AllianceMonsterInfo lair;
  // A position of -1, -1 marks a record that is not placed on the map. The record alone does not
  // count as an existing building.
  lair.Pos = std::vector<int32_t>{-1, -1};
  Alliance().rspGetAllianceFieldObjInfo_data->AlFOInfo->MonsterInfo->push_back(lair);
  EXPECT_FALSE(G::CheckExistAllianceMonsterBuilding());
  // The list holds a copy of lair, so the position has to be changed on the list element; changing
  // the local object would have no effect.
  Alliance().rspGetAllianceFieldObjInfo_data->AlFOInfo->MonsterInfo->front().Pos =
      std::vector<int32_t>{5, 6};
  EXPECT_TRUE(G::CheckExistAllianceMonsterBuilding());
}

TEST_F(AllianceDisplayTest, SymbolsInUseLockedAndGroupOrder) {
  using V = nDataTables::AllianceSymbolValueType;
  auto symbols = std::make_shared<nDataTables::cSymbolManagerTable>();
  // Adds a symbol value together with the part it belongs to and the alliance fame grade it needs;
  // a grade of 0 means no requirement in the checks below.
  auto attribute = [&](int option, int value, int grade) {
    nDataTables::cSymbolManager_Attribute row;
    row.AllianceSymbolOptionType = static_cast<nDataTables::AllianceSymbolOptionType>(option);
    row.AllianceSymbolValueType = static_cast<V>(value);
    row.AllianceGradeType = grade;
    symbols->SymbolManager_Attribute.push_back(row);
  };
  attribute(2, 101, 0);
  attribute(2, 102, 3);
  attribute(2, 103, 0);
  nDataTables::cSymbolManager_UIGTMapping mapping;
  // The sort starts from an option type, goes through this mapping to an image group, and from
  // there to the group rows. The group rows below reuse the same image group so that the chain
  // connects.
  mapping.AllianceSymbolOptionType = nDataTables::AllianceSymbolOptionType::ASOT_FabricColor;
  mapping.UseImageGroupType = static_cast<nDataTables::UseImageGroupType>(2);
  symbols->SymbolManager_UIGTMapping.push_back(mapping);
  auto group = [&](int g, int value, int useCheck) {
    nDataTables::cSymbolManager_GroupMapping row;
    row.UseImageGroupType = mapping.UseImageGroupType;
    row.AllianceSymbolOptionGroupType = static_cast<nDataTables::AllianceSymbolOptionGroupType>(g);
    row.AllianceSymbolValueType = static_cast<V>(value);
    row.UseCheck = useCheck;
    symbols->SymbolManager_GroupMapping.push_back(row);
  };
  group(103, 103, 1);  // in use by my alliance
  group(102, 102, 1);  // locked at grade 3
  group(101, 101, 1);  // free, not in use
  group(104, 101, 0);  // no deciding values: in use and free
  datatables::Install(symbols);
  Mine().Symbol = G::GetAllianceSymbolOptionData({V(103)});
  // Fame grade 2 is below the 3 that value 102 asks for, so 102 is locked while 101 and 103 are
  // free.
  Mine().FameInfo->AlFameGrade = 2;

  // A value matches whatever part it is given with.
  pc::AllianceSymbolOptionData other;
  other.OptionType = 9;
  other.ValueType = 103;
  EXPECT_TRUE(G::CheckUseAllianceSymbolData({other}));
  // Starting from -1 shows that the output argument is written in both cases: the required grade
  // when locked, 0 when free.
  int grade = -1;
  EXPECT_TRUE(G::CheckLockedAllianceSymbolData(G::GetAllianceSymbolOptionData({V(102)}), grade));
  EXPECT_EQ(grade, 3);
  // Reaching the required grade exactly is enough to unlock.
  Mine().FameInfo->AlFameGrade = 3;
  EXPECT_FALSE(G::CheckLockedAllianceSymbolData(G::GetAllianceSymbolOptionData({V(102)}), grade));
  EXPECT_EQ(grade, 0);
  // Back to grade 2, because the group order checked next depends on 102 being locked.
  Mine().FameInfo->AlFameGrade = 2;

  using GT = nDataTables::AllianceSymbolOptionGroupType;
  // Groups in use come first (103, and 104 which has no deciding values), then the free group 101,
  // then the locked 102. The rows were added as 103, 102, 101, 104, so table order alone would not
  // give this result.
  EXPECT_EQ(G::GetSortedSymbolOptionGroupTypeList(
                nDataTables::AllianceSymbolOptionType::ASOT_FabricColor),
            (std::vector<GT>{GT(103), GT(104), GT(101), GT(102)}));
}

TEST_F(AllianceDisplayTest, EmblemsGoThroughTheAllianceViews) {
  // The clock is declared before the engine that is given it, so it is destroyed after the engine.
  test::ManualClock clock;
  engine::Engine engine(clock);
  engine::Object* parent = engine.CreateObject("Flag");
  EXPECT_EQ(G::CreateAllianceSymbolIcon(parent), nullptr);  // no alliance screens yet: nothing
  // From here on the views exist. The call above has to come before this line, since it checks the
  // answer without them, and the null parent below must not reach the views at all.
  test::ScopedAllianceViews views;
  EXPECT_EQ(G::CreateAllianceSymbolIcon(nullptr), nullptr);
  EXPECT_EQ(views.icons, 0);
  // Without options the icon shows the player's own alliance; with options, the given symbol is
  // passed on instead. The two calls bring the icon count to 2.
  G::CreateAllianceSymbolIcon(parent);
  EXPECT_TRUE(views.lastWasMine);
  const auto options = G::GetAllianceSymbolOptionData({nDataTables::AllianceSymbolValueType(103)});
  G::CreateAllianceSymbolIcon(parent, &options);
  EXPECT_EQ(views.icons, 2);
  EXPECT_FALSE(views.lastWasMine);
  EXPECT_EQ(views.lastOptions.size(), 1u);
  // The depth is handed through unchanged, negative values included.
  G::CreateAllianceSymbolEffect(parent, nDataTables::AllianceSymbolValueType(703), -1);
  ASSERT_EQ(views.effects.size(), 1u);
  EXPECT_EQ(views.effects[0].depth, -1);
}

// The sheet fills three of the eight preset members (as the shipped one does): every draw must
// be one of those, never an empty symbol, and a row of SPT_None is never offered.
TEST_F(AllianceDisplayTest, RandomPresetDrawsOnlyPresetsTheSheetHolds) {
  using V = nDataTables::AllianceSymbolValueType;
  using P = nDataTables::SymbolPresetType;
  auto symbols = std::make_shared<nDataTables::cSymbolManagerTable>();
  // The part is the value divided by 10, so 11 and 12 belong to part 1, and 91 to part 9.
  for (int v : {11, 12, 21, 31, 91}) {
    nDataTables::cSymbolManager_Attribute row;
    row.AllianceSymbolOptionType = static_cast<nDataTables::AllianceSymbolOptionType>(v / 10);
    row.AllianceSymbolValueType = static_cast<V>(v);
    symbols->SymbolManager_Attribute.push_back(row);
  }
  // Value 91 does have an attribute row, so its absence from the draws can only come from its
  // SPT_None preset.
  const std::vector<std::pair<P, int>> rows = {
      {P::SPT_1, 11}, {P::SPT_1, 12}, {P::SPT_None, 91}, {P::SPT_2, 21}, {P::SPT_3, 31},
      {P::SPT_3, 77}};  // 77 has no attribute row: left out of the symbol
  for (const auto& [preset, value] : rows)
    symbols->SymbolManager_PreSet.push_back(
        {.SymbolPresetType = preset, .AllianceSymbolValueType = static_cast<V>(value)});
  datatables::Install(symbols);

  auto values = [](const G::SymbolOptions& options) {
    std::vector<int> out;
    for (const auto& o : options) out.push_back(o.ValueType);
    return out;
  };
  // The picker is given the number of presets held and returns an index. The last index selects
  // SPT_3, which yields 31 alone, and index 0 selects SPT_1, whose first value belongs to part 1.
  EXPECT_EQ(values(G::GetSymbolRandomPresetDataList([](int n) { return n - 1; })),
            std::vector<int>{31});
  EXPECT_EQ(G::GetSymbolRandomPresetDataList([](int) { return 0; }).front().OptionType, 1);
  std::set<std::vector<int>> seen;
  // With an even draw among three presets, the chance that 300 draws miss one of them is
  // negligible, so the comparison with the full set does not fail by luck.
  for (int i = 0; i < 300; ++i) {
    const auto drawn = values(G::GetSymbolRandomPresetDataList());
    ASSERT_FALSE(drawn.empty());
    seen.insert(drawn);
  }
  EXPECT_EQ(seen, (std::set<std::vector<int>>{{11, 12}, {21}, {31}}));

  // Clearing the installed table in place leaves no preset to choose from, and the result is an
  // empty list.
  symbols->SymbolManager_PreSet.clear();
  EXPECT_TRUE(G::GetSymbolRandomPresetDataList().empty());
}

TEST_F(AllianceDisplayTest, BookmarkNamesAndMonsterSlots) {
  services_.localization.texts[{"String_UI_Field", 9}] = "Mark {0}";
  // The index counts from 0 and the text from 1, so index 4 reads "Mark 5". It is used when there
  // is no field object to name the bookmark after.
  EXPECT_EQ(G::GetBookMarkDefaultText({}, 0), "Mark 1");
  EXPECT_EQ(G::GetBookMarkDefaultText({}, 4), "Mark 5");
  pc::FieldTownShortInfo town;
  town.LordNickname = "Nick";
  EXPECT_EQ(G::GetBookMarkDefaultText(&town, 0), "Nick");
  // The alliance initial goes in parentheses before the nickname, and is left out when the
  // alliance has none.
  town.AllianceInitial = "ABC";
  EXPECT_EQ(G::GetBookMarkDefaultText(&town, 0), "(ABC)Nick");
  pc::FieldFarmShortInfo food;
  // Type 1 leads to the food row from SetUp, whose name key is 1. The level is put in front of
  // that name.
  food.Type = 1;
  food.Level = 3;
  EXPECT_EQ(G::GetBookMarkDefaultText(&food, 0), "LV. 3 String_Name_FieldObject:1");
  pc::FieldBanditNestShortInfo nest;
  EXPECT_EQ(G::GetBookMarkDefaultText(&nest, 0), "");
  // A raid monster is named by its own composition row's level and name keys.
  auto raids = std::make_shared<nDataTables::cRaidMonsterTable>();
  nDataTables::cRaidMonster_Composition ogre;
  ogre.RaidMonsterType = static_cast<nDataTables::RaidMonsterType>(2);
  ogre.MonsterLevel = 4;
  // The level text is itself a template: key 7 gives "Lv.4 {0}", and the monster name from key 3
  // is filled in.
  ogre.MonsterLvDisplayStringKey = 7;
  ogre.MonsterDisplayStringKey = 3;
  raids->RaidMonster_Composition.push_back(ogre);
  datatables::Install(raids);
  services_.localization.texts[{"String_Name_MonsterLevel", 7}] = "Lv.4 {0}";
  services_.localization.texts[{"String_Name_RaidMonster", 3}] = "Ogre King";
  pc::FieldRaidMonsterShortInfo raid;
  raid.RaidMonsterType = 2;
  raid.Level = 4;
  EXPECT_EQ(G::GetBookMarkDefaultText(&raid, 0), "Lv.4 Ogre King");
  // The row is looked up by type and level together, so the level 4 row does not serve a level 5
  // monster.
  raid.Level = 5;  // no row of that level
  EXPECT_EQ(G::GetBookMarkDefaultText(&raid, 0), "");

  nDataTables::cMonster monster;
  monster.UnitType1 = static_cast<nDataTables::UnitType>(1);
  monster.UnitType1Count = 10;
  monster.UnitType3 = static_cast<nDataTables::UnitType>(3);
  monster.UnitType3Count = 30;
  // The list has 8 entries whatever is filled in, so index 2 is unit slot 3. Unlike the monster
  // rewards, empty slots stay in as type 0.
  const auto units = G::GetMonsterUnitObjList(monster);
  ASSERT_EQ(units.size(), 8u);
  EXPECT_EQ(units[2].Count, 30);
  EXPECT_EQ(units[7].Type, 0);
  // A kind without a gathering effect gives a result that tests false, which callers can check
  // before using the effect.
  EXPECT_FALSE(G::FieldGatheringEffect(FieldObjType::FO_Camp));
  EXPECT_EQ(G::FieldGatheringEffect(FieldObjType::FO_Iron),
            nDataTables::DisplayEffect::DE_Field_gather_Metal);
}

}  // namespace
