/*
 * Checks the story dungeon rules: stage states, entry, the next attackable stage, places on the
 * map and in a chapter, monster pictures, enemy effects, reward merging and sound. The fixture
 * fills the shared table store and the shared game data before each test, and the rules read from
 * both. A test therefore steers them by changing the saved progress, the castle level or the
 * installed sheet. Store and derived cache are cleared before new tables go in and again
 * afterwards, so rows do not leak between tests.
 */
#include "rules/battle/StoryDungeonRules.h"

#include <gtest/gtest.h>

#include "base/Random.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/TownCommands.h"
#include "rules/device/TableCache.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/TownFakes.h"
#include "tables/DataTables.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/StoryDungeonTable.h"

namespace {

namespace G = rules::GameUtils;
namespace pc = packet_client2continent;
using nDataTables::BuildingType;
using nDataTables::UnitType;
using State = G::StoryDungeonStageState;

class StoryDungeonRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store().Reset();
    // The item rows below, not a cache another test built.
    rules::GameUtils::DataDictionary().Reset();
    auto t = std::make_shared<nDataTables::cStoryDungeonTable>();
    // Twenty stages in two chapters; stage 3 needs a level-5 castle, the others nothing.
    for (int idx = 1; idx <= 20; ++idx) {
      // Stages 1 to 10 fall in chapter 1 and 11 to 20 in chapter 2. Rows are pushed in index
      // order, which Stage() relies on.
      nDataTables::cStoryDungeon_DATA row{
          .StoryDungeonChapterType = nDataTables::StoryDungeonChapterType(idx <= 10 ? 1 : 2),
          .StoryDungeonStage_IDX = idx};
      if (idx == 3) {
        row.LimitBuildingType = BuildingType::BT_Castle;
        row.LimitBuildingLevel = 5;
      }
      t->StoryDungeon_DATA.push_back(row);
    }
    t->StoryDungeon_MapDisplay = {
        {.StoryDungeonType = 1, .StoryDungeonMapX = 1, .StoryDungeonMapY = 1},
        {.StoryDungeonType = 2, .StoryDungeonMapX = 4, .StoryDungeonMapY = 1},
        {.StoryDungeonType = 3, .StoryDungeonMapX = 1, .StoryDungeonMapY = 2}};
    // Two rows share the dungeon type and differ by BattleType. The first leaves slot 3 unset, so
    // a reader must skip the gap and still reach slot 4.
    t->StoryDungeonExplore_Monsterview = {{.StoryDungeonType = 1,
                                           .BattleType = 1,
                                           .UnitType1 = UnitType(7),
                                           .UnitType2 = UnitType(8),
                                           .UnitType4 = UnitType(9)},
                                          {.StoryDungeonType = 1,
                                           .BattleType = 2,
                                           .UnitType1 = UnitType(4),
                                           .UnitType2 = UnitType(5),
                                           .UnitType3 = UnitType(6)}};
    // The two rows of effect 2 are split by a row of effect 1, so a lookup that stops at the first
    // match or expects neighbours would miss one.
    t->StoryDungeon_Enemy_BattleEffect = {
        {.Effect_IDX = 2, .EffectTypeID = nDataTables::EffectTypeID(5), .EffectAmount_1 = 1.5f},
        {.Effect_IDX = 1, .EffectTypeID = nDataTables::EffectTypeID(6), .EffectAmount_1 = 2},
        {.Effect_IDX = 2, .EffectTypeID = nDataTables::EffectTypeID(7), .EffectAmount_1 = 3}};
    datatables::Install(t);
    auto items = std::make_shared<nDataTables::cItemTable>();
    // Type 900 is the only item with a row, and that row marks it as ILT_Immediately; the reward
    // test depends on this.
    items->Item_List = {
        {.ItemTypeNum = nDataTables::ItemType(900),
         .InventoryLocationType = nDataTables::InventoryLocationType::ILT_Immediately}};
    datatables::Install(items);
    core::GameData::StoryDungeonData = std::make_shared<core::cStoryDungeonData>();
    // progress_ points to the same object as the game data, so what a test writes through it is
    // what the rules read next.
    progress_ = core::GameData::StoryDungeonData->RspGetLordDungeonInfo =
        std::make_shared<pc::RspGetLordDungeonInfo_data>();
    // The building info must exist before Castle() dereferences it. No castle is set up here; a
    // test that needs one calls Castle().
    core::GameData::MyTownInfo = std::make_shared<core::cMyTownInfo>();
    core::GameData::MyTownInfo->MyBuildingInfo_data =
        std::make_shared<pc::RspMyBuildingInfo_data>();
  }
  void TearDown() override {
    store().Reset();
    rules::GameUtils::DataDictionary().Reset();
  }
  // Replaces the whole building list, so a second call changes the castle's level instead of
  // adding another castle.
  void Castle(int level) {
    core::GameData::MyTownInfo->MyBuildingInfo_data->Buildings =
        std::vector<pc::BuildingObj>{{.Pos = 1,
                                      .Type = static_cast<uint16_t>(BuildingType::BT_Castle),
                                      .Level = static_cast<uint8_t>(level)}};
  }
  // Turns the 1-based stage index into a row position, which holds only while the rows run from 1
  // without gaps. The reference points into the installed table and is valid only as long as that
  // table lives.
  const nDataTables::cStoryDungeon_DATA& Stage(int idx) {
    return datatables::StoryDungeonTable()->StoryDungeon_DATA[idx - 1];
  }
  static datatables::DataTables& store() { return datatables::DataTables::instance(); }
  // Fixture members are built before SetUp and destroyed after TearDown, so the services are in
  // place during both.
  test::ScopedCoreServices services;
  test::ScopedGameDataReset reset_;
  std::shared_ptr<pc::RspGetLordDungeonInfo_data> progress_;
};

TEST_F(StoryDungeonRulesTest, StageStatesAgainstProgressAndTheComingStage) {
  // This form judges by saved progress: with no stage cleared, stage 1 is Current and stage 2 is
  // Close.
  EXPECT_EQ(G::GetStoryDungeonStageState(Stage(1)), State::Current);
  EXPECT_EQ(G::GetStoryDungeonStageState(Stage(2)), State::Close);
  // This form takes the coming stage as a pointer: that stage is Current, a later one Close and an
  // earlier one Clear. Null means no stage is coming, so stage 2 reads as Clear although progress
  // holds no cleared stage.
  EXPECT_EQ(G::GetStoryDungeonStageState(&Stage(1), Stage(1)), State::Current);
  EXPECT_EQ(G::GetStoryDungeonStageState(&Stage(1), Stage(2)), State::Close);
  EXPECT_EQ(G::GetStoryDungeonStageState(nullptr, Stage(2)), State::Clear);
  // The last stage is not cleared before it is (the sheet's row count plays no part).
  progress_->LastClearStoryDungeonStageID = 19;
  // With 19 cleared, 20 is the next stage and still Current; it turns Clear only once progress
  // itself reaches 20.
  EXPECT_EQ(G::GetStoryDungeonStageState(Stage(20)), State::Current);
  EXPECT_EQ(G::GetStoryDungeonStageState(Stage(19)), State::Clear);
  EXPECT_EQ(G::GetStoryDungeonStageState(&Stage(20), Stage(20)), State::Current);
  EXPECT_EQ(G::GetStoryDungeonStageState(&Stage(20), Stage(4)), State::Clear);
  progress_->LastClearStoryDungeonStageID = 20;
  EXPECT_EQ(G::GetStoryDungeonStageState(Stage(20)), State::Clear);
}

TEST_F(StoryDungeonRulesTest, EntryAndTheNextAttackableStage) {
  progress_->LastClearStoryDungeonStageID = 2;
  Castle(4);
  // Stage 3 follows the cleared stage 2 but needs a level-5 castle. At level 4 the answer falls
  // back to stage 2; at level 5 it moves on to 3, so the bound is inclusive.
  EXPECT_EQ(G::GetLastAttackableDungeonData()->StoryDungeonStage_IDX, 2);
  EXPECT_FALSE(G::CheckStoryDungeonEnterCondition(Stage(3)));
  EXPECT_TRUE(G::CheckStoryDungeonEnterCondition(Stage(2)));  // no requirement: open
  Castle(5);
  EXPECT_EQ(G::GetLastAttackableDungeonData()->StoryDungeonStage_IDX, 3);
  EXPECT_TRUE(G::CheckStoryDungeonEnterCondition(Stage(3)));
  // Auto play stays off with stage 2 cleared, even with the level-5 castle, and is on once stage 3
  // is cleared.
  EXPECT_FALSE(G::CheckCanStoryDungeonAutoPlay());
  progress_->LastClearStoryDungeonStageID = 3;
  EXPECT_TRUE(G::CheckCanStoryDungeonAutoPlay());
  progress_->DungeonTicket = 7;
  EXPECT_EQ(G::GetHaveStoryDungeonTicketCnt(), 7);
}

TEST_F(StoryDungeonRulesTest, PlacesPicturesAndEffects) {
  // Places on the map count from 0 along rows of four: (1,1) gives 0, (4,1) gives 3 and (1,2)
  // gives 4, which is (y - 1) * 4 + (x - 1).
  EXPECT_EQ(G::GetStoryDungeonIndexInMap(1), 0);
  EXPECT_EQ(G::GetStoryDungeonIndexInMap(2), 3);
  EXPECT_EQ(G::GetStoryDungeonIndexInMap(3), 4);
  EXPECT_EQ(G::GetStoryDungeonIndexInChapter(4), 4);
  // Places in a chapter count from 1, unlike those on the map. Chapter 1 holds ten stages, so
  // stage 13 is the third of chapter 2.
  EXPECT_EQ(G::GetStoryDungeonIndexInChapter(13), 3);
  EXPECT_EQ(G::GetStoryDungeonIconBGName({.ChapterDifficult = 2}), "storymode_stage_lv2");
  // A difficulty without a picture gives an empty name.
  EXPECT_EQ(G::GetStoryDungeonIconBGName({.ChapterDifficult = 4}), "");

  // The second argument picks the row: true reads BattleType 2, false reads BattleType 1. With it
  // true the full list comes back although the third argument is true as well.
  EXPECT_EQ(G::GetDungeonMonsterViewUnitTypeList(1, true, true),
            (std::vector{UnitType(4), UnitType(5), UnitType(6)}));
  EXPECT_EQ(G::GetDungeonMonsterViewUnitTypeList(1, false, false),
            (std::vector{UnitType(7), UnitType(8), UnitType(9)}));
  // With the second argument false and the third true, a single unit is drawn. The fixed seed
  // makes the draws repeatable, and twenty of them check that the empty slot 3 is not picked.
  // Which unit comes up is left open, so the test does not hang on the generator's sequence.
  base::Random random(1);
  for (int i = 0; i < 20; ++i) {
    const auto solo = G::GetDungeonMonsterViewUnitTypeList(1, false, true, random);
    ASSERT_EQ(solo.size(), 1u);
    EXPECT_TRUE(solo[0] == UnitType(7) || solo[0] == UnitType(8) || solo[0] == UnitType(9));
  }
  const auto effects = G::GetStoryDungeonEnemyEffect(2);
  ASSERT_EQ(effects.size(), 2u);
  // Matches keep sheet order, so the value 3 of the later row stands second; it comes from
  // EffectAmount_1.
  EXPECT_EQ(effects[1].EffectValue, 3.0f);
}

TEST_F(StoryDungeonRulesTest, RewardsAndResources) {
  std::vector<pc::InvenItem> total;
  // Equal types are added up, 2 + 3 = 5. Type 900 is left out because its row says it is used
  // immediately, while 40 is kept although it has no row.
  G::AddRewardList(total, {{.ItemType = 40, .ItemCount = 2},
                           {.ItemType = 900, .ItemCount = 1},
                           {.ItemType = 40, .ItemCount = 3}});
  ASSERT_EQ(total.size(), 1u);
  EXPECT_EQ(total[0].ItemCount, 5);

  // Item and resource numbers are separate ranges: item 6 is resource 2 and item 10 is resource 6.
  // An item that is no resource, such as 40, gets type 0.
  struct Case {
    uint16_t item;
    uint16_t resource;
  } cases[] = {{1, 1}, {3, 3}, {4, 4}, {5, 5}, {6, 2}, {10, 6}, {40, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(G::GetResourceFromInvenItem(pc::InvenItem{.ItemType = c.item, .ItemCount = 1}).Type,
              c.resource)
        << c.item;
  // Entries are joined by resource type and not by item type. The two stacks of item 6 make 2 + 5
  // = 7; items 40 and 41 both map to type 0 and make 1 + 1 = 2.
  const auto merged =
      G::GetResourceFromInvenItem(std::vector<pc::InvenItem>{{.ItemType = 6, .ItemCount = 2},
                                                             {.ItemType = 40, .ItemCount = 1},
                                                             {.ItemType = 6, .ItemCount = 5},
                                                             {.ItemType = 41, .ItemCount = 1}});
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[0].Amount, 7);
  EXPECT_EQ(merged[1].Amount, 2);  // every non-resource in one entry
}

TEST_F(StoryDungeonRulesTest, SoundGoesThroughTheHub) {
  // The fake hub has to stand before the call; it logs the sound as an event with the prefix
  // "se:".
  test::ScopedHubTown hub;
  G::PlayStoryDungeonSE("dungeon_open");
  EXPECT_EQ(hub.fake.events, std::vector<std::string>{"se:dungeon_open"});
}

}  // namespace

// A sheet out of stage order is put in order once, in place: the next stage and a stage's place
// in its chapter come out the same whichever reader asked first, and the cure tiers stand highest
// first.
TEST_F(StoryDungeonRulesTest, ASheetOutOfStageOrderReadsInStageOrder) {
  auto t = std::make_shared<nDataTables::cStoryDungeonTable>();
  // Read by position, stage 3 would come out second and stage 1 third; the expected places 3 and 1
  // need the rows sorted first.
  for (int idx : {2, 3, 1})
    t->StoryDungeon_DATA.push_back(
        {.StoryDungeonChapterType = nDataTables::StoryDungeonChapterType(1),
         .StoryDungeonStage_IDX = idx});
  t->StoryDungeon_Treatment = {{.TreatmentCount = 1, .UseGoldCoinCount = 20},
                               {.TreatmentCount = 0, .UseGoldCoinCount = 10},
                               {.TreatmentCount = 3, .UseGoldCoinCount = 50}};
  // Takes the place of the twenty-stage sheet from SetUp. None of these rows has a building limit,
  // so stage 2 can be next without a castle.
  datatables::Install(t);
  progress_->LastClearStoryDungeonStageID = 1;
  EXPECT_EQ(G::GetStoryDungeonIndexInChapter(3), 3);
  EXPECT_EQ(G::GetStoryDungeonIndexInChapter(1), 1);
  EXPECT_EQ(G::GetLastAttackableDungeonData()->StoryDungeonStage_IDX, 2);
  // Bound by reference to the installed table, so the row order seen here is the table's own and
  // not that of a sorted copy.
  const auto& cures = datatables::StoryDungeonTable()->StoryDungeon_Treatment;
  ASSERT_EQ(cures.size(), 3u);
  EXPECT_EQ(cures[0].TreatmentCount, 3);
  EXPECT_EQ(cures[2].TreatmentCount, 0);
}
