/*
 * Checks the lookup methods of the table groups on small sheets built in memory, and the column
 * lists of the record types. The tables are filled directly through their public row vectors,
 * without the loader or the store. Lookups that depend on the player read the town through a
 * FakeOwnTown whose fields the test sets. Many sheets hold decoys, such as repeated keys, rows out
 * of order or rows in the wrong sheet, so that a simpler lookup would give a visibly different
 * answer. Note how each lookup reports a miss: some return null, others an all-zero record or an
 * empty list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ApplicationData.h"
#include "support/FakeOwnTown.h"
#include "support/LogCapture.h"
#include "tables/RecordFields.h"
#include "tables/groups/AllianceTable.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/EmoticonManagerTable.h"
#include "tables/groups/NPCTable.h"
#include "tables/groups/Push_DataTable.h"
#include "tables/groups/RankingTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/TechnologyTable.h"
#include "tables/groups/TutorialTable.h"
#include "tables/groups/UnitTable.h"
#include "tables/groups/VIPTable.h"

namespace {

using namespace nDataTables;

// Field counts written from the column lists, and records that must share one layout.
TEST(TableRecordsTest, ColumnCountsAndSharedLayouts) {
  // The counts are written out by hand, so adding or losing a column in one of these records fails
  // here and has to be confirmed on purpose.
  const std::pair<const base::RecordDesc*, uint32_t> counts[] = {
      {&cBuild_Buildings::kClientRecordDesc, 35},
      {&cBuildnextLevelInfo_Buildings::kClientRecordDesc, 11},
      {&cBuilding_Attribute::kClientRecordDesc, 9},
      {&cBuildingAbility_Effect_Castle::kClientRecordDesc, 11},
      {&cBuildingPoint_Attribute::kClientRecordDesc, 9},
      {&cTechnology_Combat::kClientRecordDesc, 27},
      {&cTechniqueTechnology_Display::kClientRecordDesc, 7},
      {&cCombatTechnology_Display::kClientRecordDesc, 8},
      {&cResourceTechnology_Display::kClientRecordDesc, 8},
      {&cDefCastleTechnology_Display::kClientRecordDesc, 8},
      {&cBattlEffect_Mapping_ATK::kClientRecordDesc, 23},
      {&cBattlEffect_Synastry_DEF::kClientRecordDesc, 9},
      {&cPushContentTemplate_Server::kClientRecordDesc, 9},
      {&cUnitDisplay::kClientRecordDesc, 22},
  };
  for (auto [desc, n] : counts) EXPECT_EQ(desc->field_count, n) << desc->name;

  // Two layouts match when they have the same columns in the same order with the same types. One
  // name is wrapped in std::string so that the text is compared; comparing two char pointers would
  // compare addresses.
  auto sameLayout = [](const base::RecordDesc& a, const base::RecordDesc& b) {
    if (a.field_count != b.field_count) return false;
    for (uint32_t i = 0; i < a.field_count; ++i) {
      if (std::string(a.fields[i].name) != b.fields[i].name) return false;
      if (a.fields[i].type != b.fields[i].type) return false;
    }
    return true;
  };
  // The combat record stands for all four technology sheets, and the lookups tested below hand out
  // rows from whichever sheet the category selects.
  const base::RecordDesc& combat = cTechnology_Combat::kClientRecordDesc;
  EXPECT_TRUE(sameLayout(combat, cTechnology_DefCastle::kClientRecordDesc));
  EXPECT_TRUE(sameLayout(combat, cTechnology_Resource::kClientRecordDesc));
  EXPECT_TRUE(sameLayout(combat, cTechnology_Technique::kClientRecordDesc));
  EXPECT_TRUE(sameLayout(cBuildingAbility_Effect_ArcherTower::kClientRecordDesc,
                         cBuildingAbility_Effect_University::kClientRecordDesc));
  // Pins the column order as well: the level 5 column is the fourth field of the record, at index
  // 3.
  EXPECT_STREQ(cAlliancePrivilege::kClientRecordDesc.fields[3].name, "AllianceMemberLevel5");
}

// Builds a row of any effect sheet with just its first effect filled in. It works because these
// record types share the same field names.
template <class Row>
Row Effect(int32_t level, EffectTypeID kind, float value) {
  Row row;
  row.Level = level;
  row.EffectTypeID1 = kind;
  row.Effect1Value = value;
  return row;
}

TEST(BuildingTableTest, GetBuildingEffectChoosesTheSheetByType) {
  test::LogCapture logs;
  core::ApplicationData::SetbShowDebugLog(true);
  cBuildingTable t;
  const auto kind = static_cast<EffectTypeID>(7);
  // Level 1 appears twice, with 10 and 99, to show that the first row wins.
  t.BuildingAbility_Effect_Castle = {Effect<cBuildingAbility_Effect_Castle>(1, kind, 10),
                                     Effect<cBuildingAbility_Effect_Castle>(1, kind, 99),
                                     Effect<cBuildingAbility_Effect_Castle>(2, kind, 20)};
  t.BuildingAbility_Effect_ArcherTower = {Effect<cBuildingAbility_Effect_ArcherTower>(3, kind, 30)};
  // A decoy. The second tower has a sheet of its own holding 77, but the lookup answers from the
  // first tower's sheet, so the expected value is 30.
  t.BuildingAbility_Effect_ArcherTower2 = {
      Effect<cBuildingAbility_Effect_ArcherTower2>(3, kind, 77)};
  // Another decoy. This sheet has a matching level 5 row, yet the lookup does not use it and
  // returns the zero record for the archery barrack.
  t.BuildingAbility_Effect_ArcheryBarrack = {
      Effect<cBuildingAbility_Effect_ArcheryBarrack>(5, kind, 55)};
  t.BuildingAbility_Effect_FootmanBarrack = {
      Effect<cBuildingAbility_Effect_FootmanBarrack>(5, kind, 41)};
  t.BuildingAbility_Effect_RestorationOfRelic = {
      Effect<cBuildingAbility_Effect_RestorationOfRelic>(5, kind, 42)};
  t.BuildingAbility_Effect_Hospital = {Effect<cBuildingAbility_Effect_Hospital>(5, kind, 43)};
  t.BuildingAbility_Effect_BattleWorkshop = {
      Effect<cBuildingAbility_Effect_BattleWorkshop>(5, kind, 44)};
  t.BuildingAbility_Effect_University = {Effect<cBuildingAbility_Effect_University>(5, kind, 45)};

  struct Case {
    BuildingType type;
    int32_t level;
    bool present;
    int32_t wantLevel;
    float wantValue;
  };
  // There are two kinds of miss. A type with a sheet but no row for the level gives null, while a
  // type that the lookup maps to no sheet gives a non-null record with level 0. A caller that
  // tests for null alone will treat the second kind as a real effect of value 0.
  const Case cases[] = {
      {BuildingType::BT_Castle, 1, true, 1, 10},  // the first of two rows of a level
      {BuildingType::BT_Castle, 2, true, 2, 20},
      {BuildingType::BT_Castle, 9, false, 0, 0},  // a level the sheet lacks
      {BuildingType::BT_ArcherTower, 3, true, 3, 30},
      {BuildingType::BT_ArcherTower2, 3, true, 3, 30},  // served from the first tower's sheet
      {BuildingType::BT_FootmanBarrack, 5, true, 5, 41},
      {BuildingType::BT_RestorationOfRelic, 5, true, 5, 42},
      {BuildingType::BT_Hospital, 5, true, 5, 43},
      {BuildingType::BT_BattleWorkshop, 5, true, 5, 44},
      {BuildingType::BT_University, 5, true, 5, 45},
      // No effect sheet of their own: the all-zero record.
      {BuildingType::BT_Gate, 5, true, 0, 0},
      {BuildingType::BT_ArcheryBarrack, 5, true, 0, 0},
      {BuildingType::BT_RiderBarrack, 5, true, 0, 0},
      {BuildingType::BT_SiegeBarrack, 5, true, 0, 0},
      {BuildingType::BT_None, 5, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " level " << c.level);
    const auto effect = t.GetBuildingEffect(c.type, c.level);
    // This has to be an ASSERT: on a mismatch the code below could dereference null.
    ASSERT_EQ(effect != nullptr, c.present);
    if (!effect) continue;
    EXPECT_EQ(effect->Level, c.wantLevel);
    EXPECT_EQ(effect->Effect1Value, c.wantValue);
    if (c.wantLevel == 0) {
      EXPECT_EQ(effect->EffectTypeID1, EffectTypeID::ETI_None);
    }
  }

  // A repeated level: the first row serves and the lookup says nothing.
  EXPECT_FALSE(logs.Contains("repeats the key"));

  // Every call hands out its own copy. Changing a leaves both b and the sheet row at 20, so
  // callers may adjust the result without altering the table for others.
  const auto a = t.GetBuildingEffect(BuildingType::BT_Castle, 2);
  const auto b = t.GetBuildingEffect(BuildingType::BT_Castle, 2);
  EXPECT_NE(a.get(), b.get());
  a->Effect1Value = -1;
  EXPECT_EQ(b->Effect1Value, 20);
  EXPECT_EQ(t.BuildingAbility_Effect_Castle[2].Effect1Value, 20);
}

TEST(BuildingTableTest, DisplayDataPrefersTheOwnNationThenNone) {
  test::FakeOwnTown town;
  cBuildingTable t;
  auto row = [](BuildingType type, NationType nation, const char* name) {
    cBuildingDisplay_Data r;
    r.BuildingType = type;
    r.NationType = nation;
    r.Building_Name = name;
    return r;
  };
  // The row for any nation stands before the eastern one, so a lookup that stopped at the first
  // row of the type would give "any" where "east" is wanted.
  t.BuildingDisplay_Data = {row(BuildingType::BT_Farm, NationType::NT_None, "any"),
                            row(BuildingType::BT_Farm, NationType::NT_East, "east"),
                            row(BuildingType::BT_Gate, NationType::NT_East, "gate east")};
  struct Case {
    BuildingType type;
    NationType nation;
    const char* want;  // null: no row
  };
  // The western gate shows where the fallback ends: the sheet has a gate row for the east, but
  // another nation's row is not borrowed, and without an NT_None row the result is null.
  const Case cases[] = {
      {BuildingType::BT_Farm, NationType::NT_East, "east"},
      {BuildingType::BT_Farm, NationType::NT_West, "any"},
      {BuildingType::BT_Gate, NationType::NT_West, nullptr},
      {BuildingType::BT_Castle, NationType::NT_East, nullptr},
  };
  for (const Case& c : cases) {
    // The nation is read from the town on each call, so changing it here affects the next lookup
    // at once.
    town.nation = static_cast<uint16_t>(c.nation);
    const cBuildingDisplay_Data* got = t.GetBuildingDisplayData(c.type);
    EXPECT_EQ(got == nullptr, c.want == nullptr);
    if (got && c.want) {
      EXPECT_EQ(got->Building_Name, c.want);
    }
    // The overload taking a raw number must return the very same row, not an equal copy.
    EXPECT_EQ(t.GetBuildingDisplayData(static_cast<uint16_t>(c.type)), got);
  }
}

TEST(BuildingTableTest, MappingGroupsFollowTheAge) {
  test::FakeOwnTown town;
  cBuildingTable t;
  cBuildingMapping_DATA view;
  view.BuildingType = BuildingType::BT_Farm;
  view.BronzeBuildingGroup = "bronze";
  view.MiddBuildingGroup = "middle";
  t.BuildingMapping_DATA = {view};
  cBuildingIconMapping_DATA icon;
  icon.BuildingType = BuildingType::BT_Farm;
  icon.RenaBuildingGroup = "rena farm";
  icon.IconImageName = "farm_icon";
  cBuildingIconMapping_DATA castle;
  castle.BuildingType = BuildingType::BT_Castle;
  castle.RenaBuildingGroup = "rena castle";
  castle.IconImageName = "castle_icon";
  // The castle row comes first so that an icon lookup which ignored the type would return it.
  t.BuildingIconMapping_DATA = {castle, icon};

  // Starts with old text to show that the output is overwritten. With age AT_None no group column
  // applies, so the result is an empty string, although the row itself is still returned.
  std::string group = "stale";
  town.age = static_cast<int32_t>(AgeType::AT_None);
  ASSERT_NE(t.GetBuildingMappingData(BuildingType::BT_Farm, group), nullptr);
  EXPECT_EQ(group, "");
  // The row has bronze and middle groups; moving the town to the middle age switches the answer to
  // "middle" without any change to the table.
  town.age = static_cast<int32_t>(AgeType::AT_Middle);
  t.GetBuildingMappingData(BuildingType::BT_Farm, group);
  EXPECT_EQ(group, "middle");

  // The given age wins over the town's.
  EXPECT_EQ(t.GetBuildingIconMappingData(AgeType::AT_Renaissance, BuildingType::BT_Farm, group),
            &t.BuildingIconMapping_DATA[1]);
  EXPECT_EQ(group, "rena farm");
  // The icon of the type asked for, not the castle's.
  std::string sprite, atlas;
  // The sprite comes from the row's icon name and the atlas from the group column of the given
  // age, so both outputs stem from one row.
  t.GetBuildingIconNameAndAtlas(AgeType::AT_Renaissance, BuildingType::BT_Farm, sprite, atlas);
  EXPECT_EQ(sprite, "farm_icon");
  EXPECT_EQ(atlas, "rena farm");
  EXPECT_EQ(t.GetBuildingIconMappingData(BuildingType::BT_Gate, group), nullptr);
}

TEST(TechnologyTableTest, LevelRowsComeFromTheAttributeCategorySheet) {
  cTechnologyTable t;
  // A technology is found in two steps: its attribute row gives the category, and the category
  // names the sheet that is searched for the level.
  const auto attack = TechnologyType::TTG_FootmanAttack_Tear1;
  const auto march = TechnologyType::TTG_MarchSpeed_Tear1;
  cTechnology_Attribute a1;
  a1.TechnologyType = attack;
  a1.TechnologyCategoryType = TechnologyCategoryType::TCT_Combat;
  cTechnology_Attribute a2;
  a2.TechnologyType = march;
  a2.TechnologyCategoryType = TechnologyCategoryType::TCT_Technique;
  t.Technology_Attribute = {a1, a2};
  auto level = [](TechnologyType type, int32_t lv, int64_t power) {
    cTechnology_Combat r;
    r.TechnologyType = type;
    r.TechnologyLevel = lv;
    r.Power = power;
    r.EffectTypeID = static_cast<EffectTypeID>(3);
    return r;
  };
  // The repeated level 1 of the attack tests which row wins, and the march row is unreachable
  // because its attribute points to the technique sheet.
  t.Technology_Combat = {level(attack, 1, 10), level(attack, 1, 11), level(attack, 2, 20),
                         level(march, 1, 99)};  // in the wrong category's sheet
  cTechnology_Technique otherSheet;
  otherSheet.TechnologyType = attack;
  otherSheet.TechnologyLevel = 3;
  t.Technology_Technique = {otherSheet};

  // Of the two level 1 rows, with powers 10 and 11, the single lookup returns the first.
  EXPECT_EQ(t.GetTechnologyData(attack, 1).Power, 10);
  EXPECT_EQ(t.GetTechnologyData(attack, 2).Power, 20);
  // Each pair misses for another reason: no level 0, a level 3 that exists solely in the technique
  // sheet, a march row that sits in the combat sheet, and a type without an attribute. All give a
  // zero record by value, so callers must check TechnologyType or the level and cannot test for
  // null.
  for (auto [type, lv] : {std::pair{attack, 0}, std::pair{attack, 3}, std::pair{march, 1},
                          std::pair{TechnologyType::TTG_None, 1}}) {
    const auto empty = t.GetTechnologyData(type, lv);
    EXPECT_EQ(empty.TechnologyType, TechnologyType::TTG_None);
    EXPECT_EQ(empty.TechnologyLevel, 0);
    EXPECT_EQ(empty.EffectTypeID, EffectTypeID::ETI_None);
  }

  // Unlike the single lookup, the list keeps both level 1 rows and follows sheet order, which
  // gives three entries.
  const auto all = t.GetTechnologyDataList(&a1);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].Power, 10);
  EXPECT_EQ(all[1].Power, 11);
  EXPECT_TRUE(t.GetTechnologyDataList(nullptr).empty());
  // The march attribute selects the technique sheet, whose single row belongs to the attack, so
  // nothing matches.
  EXPECT_TRUE(t.GetTechnologyDataList(&a2).empty());
  // An attribute outside the four categories names no sheet, even for a type the sheets hold.
  cTechnology_Attribute uncategorised = a1;
  uncategorised.TechnologyCategoryType = TechnologyCategoryType::TCT_None;
  EXPECT_TRUE(t.GetTechnologyDataList(&uncategorised).empty());
  // A number outside the named categories must behave like TCT_None and not fall through to some
  // sheet.
  uncategorised.TechnologyCategoryType = static_cast<TechnologyCategoryType>(5);
  EXPECT_TRUE(t.GetTechnologyDataList(&uncategorised).empty());
}

TEST(TechnologyTableTest, TreeNodesKeepTheirAgeExceptTheTechniqueTree) {
  cTechnologyTable t;
  cCombatTechnology_Display combat;
  combat.TechnologyType = TechnologyType::TTG_FootmanAttack_Tear1;
  combat.AgeType = AgeType::AT_Middle;
  combat.TechPosX = 4;
  t.CombatTechnology_Display = {combat};
  cTechniqueTechnology_Display technique;
  technique.TechnologyType = TechnologyType::TTG_MarchSpeed_Tear1;
  technique.TechPosY = 2;
  technique.TechLine4 = TechnologyType::TTG_FootmanAttack_Tear1;
  t.TechniqueTechnology_Display = {technique};

  // Display rows of the different trees are copied into one common node type, so a screen can draw
  // them without knowing which sheet they came from.
  const auto combatNodes = t.GetTechnologyDisplayData(TechnologyCategoryType::TCT_Combat);
  ASSERT_EQ(combatNodes.size(), 1u);
  EXPECT_EQ(combatNodes[0].AgeType, AgeType::AT_Middle);
  EXPECT_EQ(combatNodes[0].TechPosX, 4);
  const auto nodes = t.GetTechnologyDisplayData(TechnologyCategoryType::TCT_Technique);
  ASSERT_EQ(nodes.size(), 1u);
  // The technique display record has one column fewer than the other three and carries no age, so
  // its nodes report AT_None.
  EXPECT_EQ(nodes[0].AgeType, AgeType::AT_None);
  EXPECT_EQ(nodes[0].TechPosY, 2);
  EXPECT_EQ(nodes[0].TechLine4, TechnologyType::TTG_FootmanAttack_Tear1);
  EXPECT_TRUE(t.GetTechnologyDisplayData(TechnologyCategoryType::TCT_None).empty());
  EXPECT_TRUE(t.GetTechnologyDisplayData(static_cast<TechnologyCategoryType>(5)).empty());
}

TEST(VIPTableTest, TopLevelAndPoints) {
  cVIPTable t;
  for (int lv = 1; lv <= 10; ++lv) {
    cVIP_Effect e;
    e.VipLevel = lv;
    t.VIP_Effect.push_back(e);
    cVIP_Attribute a;
    a.VipLevel = lv;
    // Level 4 needs 9000 points and level 10 needs 1000, so a method that read the last row would
    // return the wrong maximum.
    a.VipPointRequired = lv == 4 ? 9000 : lv * 100;  // the largest is not the last
    t.VIP_Attribute.push_back(a);
  }
  // Level 10 is the top of the ten rows. The answers for 0 and -5 differ, so this is not a plain
  // comparison with the highest level: a level far below the range also reports true, and callers
  // should pass a real level.
  const std::pair<int, bool> cases[] = {{9, false}, {10, true}, {0, false}, {-5, true}};
  for (auto [level, top] : cases) EXPECT_EQ(t.CheckMaxVIPLevel(level), top) << level;
  EXPECT_EQ(t.GetMaxVIPPoint(), 9000);
  // With no rows the maximum is 0, so code dividing by it has to guard against that.
  EXPECT_EQ(cVIPTable().GetMaxVIPPoint(), 0);
}

TEST(TutorialTableTest, ScenesComeSortedWithoutReorderingTheSheet) {
  cTutorialTable t;
  const auto group = ContentsTutorialGroupType::CTGT_BuildAcademy;
  for (int scene : {3, 1, 2}) {
    cContents_Tutorial row;
    row.ContentsTutorialGroupType = group;
    row.SceneNum = scene;
    t.Contents_Tutorial.push_back(row);
  }
  // The result is ordered by SceneNum, while the sheet keeps its own order 3, 1, 2; its first row
  // is checked again below to prove it.
  const auto scenes = t.GetContentsScenarioList(group);
  ASSERT_EQ(scenes.size(), 3u);
  EXPECT_EQ(scenes[0]->SceneNum, 1);
  EXPECT_EQ(scenes[1]->SceneNum, 2);
  EXPECT_EQ(scenes[2]->SceneNum, 3);
  EXPECT_EQ(t.Contents_Tutorial[0].SceneNum, 3);
  EXPECT_TRUE(t.GetContentsScenarioList(ContentsTutorialGroupType::CTGT_BuildHospital).empty());

  auto forced = [](int step, ForcedTutorialGroupType g, int scene) {
    cForcedTutorial_Scenario r;
    r.StepIDX = step;
    r.ForcedTutorialGroupType = g;
    r.SceneNum = scene;
    return r;
  };
  // Both rows belong to step 1, and their sheet order is the reverse of their scene order.
  t.ForcedTutorial_Scenario = {forced(1, ForcedTutorialGroupType::FTGT_ViewTown, 2),
                               forced(1, ForcedTutorialGroupType::FTGT_ViewField, 1)};
  // The group comes from the first row in sheet order, which is scene 2, not from the lowest
  // scene. An unknown step gives FTGT_None.
  EXPECT_EQ(t.GetForcedTutorialGroupType(1), ForcedTutorialGroupType::FTGT_ViewTown);
  EXPECT_EQ(t.GetForcedTutorialGroupType(2), ForcedTutorialGroupType::FTGT_None);
  // The scene list of the same step is sorted, so it starts with scene 1, a different row from the
  // one that supplied the group.
  EXPECT_EQ(t.GetForcedScenarioList(1).front()->SceneNum, 1);
}

TEST(EmoticonTableTest, ADuplicateWordKeepsTheFirstRowAndTheRestStillCount) {
  test::LogCapture logs;
  core::ApplicationData::SetbShowDebugLog(true);
  cEmoticonManagerTable t;
  auto row = [](const char* word, const char* sprite) {
    cEmoticon_Attribute r;
    r.ReseverdWord = word;
    r.EmoticonFileName = sprite;
    r.EmoticonGroupType = EmoticonGroupType::EGT_Emoticon;
    return r;
  };
  // The duplicate stands in the middle so that a build which stopped at it would lose "(cry)".
  t.Emoticon_Attribute = {row("(smile)", "first"), row("(smile)", "second"), row("(cry)", "cry")};
  const auto& dic = t.GetEmoticonDic();
  ASSERT_EQ(dic.size(), 2u);
  EXPECT_EQ(dic.at("(smile)").spriteName, "first");
  EXPECT_EQ(dic.at("(cry)").spriteName, "cry");
  EXPECT_TRUE(logs.Contains("duplicate reserved word (smile)")) << logs.All();
  // A second call returns the same map object, so the reference taken earlier stays usable across
  // calls.
  EXPECT_EQ(&t.GetEmoticonDic(), &dic);
}

TEST(AllianceTableTest, RankingRewardsAreFoundByRank) {
  cAllianceTable t;
  for (int rank : {2, 1}) {  // fewer rows than the mail's three ranks, out of order
    cContributeRankingReward r;
    r.ContributeRank = rank;
    r.FixRewardIDX = rank * 10;
    t.ContributeRankingReward.push_back(r);
  }
  // The lookup compares ContributeRank and does not index by position. Taking row 0 for rank 1
  // would give 20 instead of 10, and rank 3, which has no row, must give null instead of reading
  // past the end.
  ASSERT_NE(t.GetContributeRankingReward(1), nullptr);
  EXPECT_EQ(t.GetContributeRankingReward(1)->FixRewardIDX, 10);
  EXPECT_EQ(t.GetContributeRankingReward(2)->FixRewardIDX, 20);
  EXPECT_EQ(t.GetContributeRankingReward(3), nullptr);
}

TEST(AllianceTableTest, ScreenLookupsOfFlagsPrivilegesActionsTechnologyAndMissions) {
  cAllianceTable t;
  cAllianceNationalFlag roc;
  roc.AllianceNationalFlagType = AllianceNationalFlagType::ANFT_ROC;
  roc.Texture_Name = "ROC";
  t.AllianceNationalFlag = {roc};
  // Asking for ANFT_None yields the ROC row as a default, whereas a named flag without a row gives
  // null. The fallback therefore covers the unset value and not each missing flag.
  ASSERT_NE(t.GetNationalFlag(AllianceNationalFlagType::ANFT_None), nullptr);
  EXPECT_EQ(t.GetNationalFlag(AllianceNationalFlagType::ANFT_None)->Texture_Name, "ROC");
  EXPECT_EQ(t.GetNationalFlag(AllianceNationalFlagType::ANFT_US), nullptr);

  cAlliancePrivilege leaderOnly;
  leaderOnly.AllianceMemberLevel5 = 1;
  cAlliancePrivilege everyone;
  // The two rows together give level 5 two functions and level 0 one. The value 2 at level 1 must
  // not count as a grant, so testing the column for non-zero would be wrong.
  everyone.AllianceMemberLevel5 = everyone.AllianceMemberLevel0 = 1;
  everyone.AllianceMemberLevel1 = 2;  // only 1 grants
  t.AlliancePrivilege = {leaderOnly, everyone};
  EXPECT_EQ(t.GetPrivilegeFunctions(5).size(), 2u);
  EXPECT_EQ(t.GetPrivilegeFunctions(0).size(), 1u);
  EXPECT_TRUE(t.GetPrivilegeFunctions(1).empty());
  // Grades 6 and -1 have no column and must give an empty list.
  EXPECT_TRUE(t.GetPrivilegeFunctions(6).empty());
  EXPECT_TRUE(t.GetPrivilegeFunctions(-1).empty());

  cAllianceMemberActionButton r5OnR1;
  r5OnR1.MyGrade = AlliancePrivilegeLevelGroup::ALPG_R5;
  r5OnR1.OpponentFrade = AlliancePrivilegeLevelGroup::ALPG_R1;
  t.AllianceMemberActionButton = {r5OnR1};
  // The button depends on the pair of grades, the player's own first and the other member's
  // second. R5 acting on R1 has a row; R5 acting on R2 does not and gives null.
  EXPECT_NE(t.GetMemberActionButton(AlliancePrivilegeLevelGroup::ALPG_R5,
                                    AlliancePrivilegeLevelGroup::ALPG_R1),
            nullptr);
  EXPECT_EQ(t.GetMemberActionButton(AlliancePrivilegeLevelGroup::ALPG_R5,
                                    AlliancePrivilegeLevelGroup::ALPG_R2),
            nullptr);

  cAllianceTechnologyGroup3 level;
  level.AllianceTechnologyType = static_cast<AllianceTechnologyType>(1);
  level.AllianceTechnologyLevel = 2;
  level.NeedContributeExp = 300;
  t.AllianceTechnologyGroup3 = {level};
  const auto type = static_cast<AllianceTechnologyType>(1);
  // The category picks the sheet. The same type and level are then asked of group 1, whose sheet
  // is empty, and of a category with no sheet; both give a zero record, not null.
  EXPECT_EQ(t.GetAllianceTechnologyLevel(AllianceTechnologyCategoryType::ATCT_Group3, type, 2)
                .NeedContributeExp,
            300);
  EXPECT_EQ(t.GetAllianceTechnologyLevel(AllianceTechnologyCategoryType::ATCT_Group1, type, 2)
                .NeedContributeExp,
            0);
  EXPECT_EQ(t.GetAllianceTechnologyLevel(static_cast<AllianceTechnologyCategoryType>(7), type, 2)
                .AllianceTechnologyLevel,
            0);

  // The thresholds 0, 100 and 500 carry reward counts 0, 1 and 5, so the count tells which row was
  // chosen.
  for (int points : {0, 100, 500}) {
    cAllianceMission_Data grade;
    grade.AllianceMissionGradePoint = points;
    grade.AllianceMissionRewardCount = points / 100;
    t.AllianceMission_Data.push_back(grade);
  }
  // The grade is the highest threshold not above the points: 499 stays on the 100 row and 500
  // moves up, with no upper end. Below the first threshold there is no row.
  const std::pair<int, int> grades[] = {{-1, -1}, {0, 0}, {499, 1}, {500, 5}, {9999, 5}};
  for (auto [points, rewards] : grades) {
    const auto* grade = t.GetAllianceMissionGrade(points);
    // Null is shown as -1 because 0 is the genuine reward count of the lowest grade.
    EXPECT_EQ(grade ? grade->AllianceMissionRewardCount : -1, rewards) << points;
  }

  for (int rank : {3, 1, 2}) {
    cContributeRankingReward r;
    r.ContributeRank = rank;
    t.ContributeRankingReward.push_back(r);
  }
  // The ranks are returned in ascending order, while the sheet still starts with rank 3
  // afterwards.
  const auto byRank = t.GetContributeRankingRewardsByRank();
  ASSERT_EQ(byRank.size(), 3u);
  EXPECT_EQ(byRank[0]->ContributeRank, 1);
  EXPECT_EQ(byRank[2]->ContributeRank, 3);
  EXPECT_EQ(t.ContributeRankingReward[0].ContributeRank, 3);
}

TEST(RankingTableTest, RankLooksAndMergedRewardLines) {
  cRankingTable t;
  cRankDisplay first;
  first.Rank = 1;
  first.RankSpriteName = "rank_1";
  first.RankLabelColor = "FFD700";
  t.RankDisplay = {first};
  EXPECT_EQ(t.GetRankLook(1).RankSpriteName, "rank_1");
  EXPECT_EQ(t.GetRankLook(1).RankLabelColor, "FFD700");
  // Ranks without a display row get a built-in look with the normal sprite and white labels, so
  // callers need no null check.
  for (int rank : {0, 7}) {
    EXPECT_EQ(t.GetRankLook(rank).RankSpriteName, "rank_normal");
    EXPECT_EQ(t.GetRankLook(rank).MyRankLabelColor, "FFFFFF");
  }

  const auto kind = ActionPointRankingType::APRT_RaidEvent_Lord;
  // Each pair is a rank and its reward group. Ranks 3 and 4 share group 3 and are to be merged
  // into one line.
  const std::pair<int, int> rows[] = {{1, 1}, {2, 2}, {3, 3}, {4, 3}};
  for (auto [rank, group] : rows) {
    cRanking_Reward r;
    r.ActionPointRankingType = kind;
    r.ActionPointRanking = rank;
    r.RewardGroupIDX = group;
    r.FixRewardIDX = rank * 100;
    t.Ranking_Reward.push_back(r);
  }
  // Four rows become three entries. The merged one spans ranks 3 to 4 and takes its fixed reward
  // from its first row, 300 and not 400.
  const auto entries = t.GetRankRewardEntries(kind);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[2].FirstRank, 3);
  EXPECT_EQ(entries[2].LastRank, 4);
  EXPECT_EQ(entries[2].FixRewardIDX, 300);
  EXPECT_TRUE(t.GetRankRewardEntries(ActionPointRankingType::APRT_None).empty());
}

TEST(NPCTableTest, TipRewardIsTheFirstRowAtOrAboveTheCastle) {
  cNPCTable t;
  for (int lv : {5, 10, 15}) {
    cTipReward r;
    r.TownLev = lv;
    t.TipReward.push_back(r);
  }
  // Rows exist for castle 5, 10 and 15. Castle 1 is served by the 5 row, 10 matches its own row,
  // and 16 lies above the last one and gives null, shown here as 0. A castle beyond the sheet thus
  // has no tip reward.
  const std::pair<int, int> cases[] = {{10, 10}, {1, 5}, {16, 0}};
  for (auto [castle, want] : cases) {
    const cTipReward* got = t.GetTipReward(castle);
    EXPECT_EQ(got ? got->TownLev : 0, want) << castle;
  }
  EXPECT_TRUE(t.GetPlaytimeRewardList(3).empty());
}

TEST(ResourceTableTest, UsableResourcesNeedTheBuildingAndTheTechnology) {
  test::FakeOwnTown town;
  cResourceTable t;
  auto row = [](StackableType res, BuildingType building, int lv, TechnologyType tech) {
    cResource_Attribute r;
    r.ResourceType = res;
    r.RequireBuildingType = building;
    r.RequireBuildingLevel = lv;
    r.TechnologyLimit = tech;
    return r;
  };
  EXPECT_TRUE(t.GetPossibleUseResource().empty());
  // A resource needs its building at the required level and, unless the limit is TTG_None, its
  // technology learned. Wood asks for level 0 and still fails, because a missing building does not
  // count as level 0. Iron and stone differ in their technology alone, which isolates that
  // condition.
  t.Resource_Attribute = {
      row(StackableType::RT_Food, BuildingType::BT_Farm, 3, TechnologyType::TTG_None),
      row(StackableType::RT_Wood, BuildingType::BT_LumberCamp, 0, TechnologyType::TTG_None),
      row(StackableType::RT_Iron, BuildingType::BT_Farm, 1, TechnologyType::TTG_MarchSpeed_Tear1),
      row(StackableType::RT_Stone, BuildingType::BT_Farm, 1,
          TechnologyType::TTG_FootmanAttack_Tear1),
  };
  town.buildingLevels[static_cast<int32_t>(BuildingType::BT_Farm)] = 3;
  town.learned.insert(static_cast<uint16_t>(TechnologyType::TTG_FootmanAttack_Tear1));
  // Food at exactly its level; no lumber camp; iron's research not learned.
  EXPECT_EQ(t.GetPossibleUseResource(),
            (std::vector<StackableType>{StackableType::RT_Food, StackableType::RT_Stone}));
}

TEST(UnitTableTest, SkillRowsOfferTheirPlacesByName) {
  cGuardAttack_ActiveSkill guard;
  guard.AttackUnitGroup1 = static_cast<UnitGroupType>(1);
  guard.AttackUnitGroup8 = static_cast<UnitGroupType>(2);
  guard.DefenseUnitGroup2 = static_cast<UnitGroupType>(3);
  // Collects the values of all fields whose name contains the given text and whose type is
  // UnitGroupType, in column order. Numbered places thus become a list: AttackUnitGroup1 is at
  // index 0 and AttackUnitGroup8 at index 7, with unset places kept so that positions do not
  // shift.
  const auto attack = datatables::FieldsContaining<UnitGroupType>(guard, "AttackUnitGroup");
  ASSERT_EQ(attack.size(), 8u);
  EXPECT_EQ(attack[0], static_cast<UnitGroupType>(1));
  EXPECT_EQ(attack[7], static_cast<UnitGroupType>(2));
  EXPECT_EQ(datatables::FieldsContaining<UnitGroupType>(guard, "DefenseUnitGroup")[1],
            static_cast<UnitGroupType>(3));
  // UnitGroupSkill names no place: it is of another type.
  EXPECT_EQ(
      datatables::FieldsContaining<UnitGroupType>(cATKTurn_PassiveSkill{}, "UnitGroup").size(), 8u);
}

}  // namespace
