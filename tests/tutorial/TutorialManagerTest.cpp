// The tutorial manager without a server: where a saved step resumes, the simulated data of a
// group, the snapshot that every later install leaves alone and the restore, the nation by the
// device's language, and when content and monster tutorials may play.
#include <gtest/gtest.h>

#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/TutorialData.h"
#include "engine/Engine.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "rules/quest/QuestRules.h"
#include "support/GameDataReset.h"
#include "tables/groups/LordTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/TutorialTable.h"
#include "tutorial/TutorialManager.h"

namespace tutorial::testing {
namespace {

namespace pc = packet_client2continent;
using nDataTables::BuildingType;
using nDataTables::ContentsTutorialGroupType;
using nDataTables::ForcedTutorialGroupType;
using nDataTables::NationType;
using G = ForcedTutorialGroupType;

// Sets only the group, step and scene number; every other field keeps its default, so these rows
// carry no speech, action or timer settings of their own.
nDataTables::cForcedTutorial_Scenario Scene(G group, int step, int scene) {
  nDataTables::cForcedTutorial_Scenario row;
  row.ForcedTutorialGroupType = group;
  row.StepIDX = step;
  row.SceneNum = scene;
  return row;
}

// The step ties the row to the scenario rows of the same step. Level and food differ from row to
// row, so a test can tell from the town which row was applied. The nation is the same in all rows
// and is checked once, in the language test.
nDataTables::cForcedTutorial_Init_Lord LordRow(int step, int level, int food) {
  nDataTables::cForcedTutorial_Init_Lord row;
  row.StepIDX = step;
  row.LordLevel = level;
  row.Food = food;
  row.NationType = NationType::NT_Egypt;
  row.ForcedTutorialStartingBackgroundType =
      nDataTables::ForcedTutorialStartingBackgroundType::TBGT_Town;
  return row;
}

// Position and type are separate arguments because the tests place the same type at two positions,
// to show that the type decides whether a building is already there.
nDataTables::cForcedTutorial_Init_Building BuildingRow(int step, int pos, BuildingType type,
                                                       int level) {
  nDataTables::cForcedTutorial_Init_Building row;
  row.StepIDX = step;
  row.BuildingPoint_IDX = pos;
  row.BuildingType = type;
  row.BuildingLevel = level;
  return row;
}

// Groups: ViewField from step 0 (one step), ViewTown steps 1 and 2, BuildFarm step 4 (step 3
// is missing).
std::shared_ptr<nDataTables::cTutorialTable> Table() {
  auto t = std::make_shared<nDataTables::cTutorialTable>();
  t->ForcedTutorial_Scenario = {Scene(G::FTGT_ViewField, 0, 1), Scene(G::FTGT_ViewTown, 1, 1),
                                Scene(G::FTGT_ViewTown, 2, 1), Scene(G::FTGT_BuildFarm, 4, 1)};
  // Step 2 has no lord row. ViewTown is therefore recognised by the row of its first step, 1:
  // level 2 and food 200.
  t->ForcedTutorial_Init_Lord = {LordRow(0, 1, 100), LordRow(1, 2, 200), LordRow(4, 4, 400)};
  // Step 0 belongs to the start group alone. Step 4 brings a castle at another position and a
  // lower level than the one of step 1, which is the case where a later row must neither lower nor
  // duplicate a building.
  t->ForcedTutorial_Init_Building = {
      BuildingRow(0, 25, BuildingType::BT_Embassy, 1),
      BuildingRow(0, 1, BuildingType::BT_Castle, 1), BuildingRow(1, 1, BuildingType::BT_Castle, 2),
      BuildingRow(1, 11, BuildingType::BT_Farm, 1), BuildingRow(4, 2, BuildingType::BT_Castle, 1)};
  return t;
}

// Gives each test a live town with values that no row of Table() contains: lord level 9, castle
// level 7, a hammer ending at tick 77 and 250 units. Reading one of them back after a restore
// proves that it came from the snapshot and not from a tutorial row. Tests that need other tables
// install them on top and put an empty one back themselves.
class TutorialManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    datatables::Install(Table());
    // The manager is reached through a static instance, so what an earlier use left in it is
    // dropped before the live town is built.
    Manager().Clear();
    auto& town = *core::GameData::MyTownInfo;
    town.MyLordInfo_data = std::make_shared<pc::RspMyLordInfo_data>();
    town.MyLordInfo_data->LordInfo->Level = 9;
    town.MyBuildingInfo_data = std::make_shared<pc::RspMyBuildingInfo_data>();
    pc::BuildingObj castle;
    castle.Type = 1;
    castle.Level = 7;
    castle.Pos = 1;
    // One castle of type 1 at position 1, the same position as the castle rows of steps 0 and 1,
    // so an install that failed to replace the live list would show up as level 7.
    town.MyBuildingInfo_data->Buildings = std::vector<pc::BuildingObj>{castle};
    town.MyHammerInfo_data = std::make_shared<pc::RspMyHammerInfo_data>();
    pc::HammerObj hammer;
    hammer.BuildingPos = 1;
    hammer.EndTick = 77;
    // The end tick 77 is the value to look for after a restore; the snapshot test overwrites it on
    // purpose in between.
    town.MyHammerInfo_data->Hammers = std::vector<pc::HammerObj>{hammer};
    town.MyTroopInTown_data = std::make_shared<pc::RspMyTroopInTown_data>();
    pc::UnitObj unit;
    unit.Type = 3;
    unit.Count = 250;
    town.MyTroopInTown_data->Troop->Units = std::vector<pc::UnitObj>{unit};
  }
  // Installed tables are global and outlive the fixture, so an empty tutorial table takes the
  // place of the test's rows.
  void TearDown() override {
    Manager().Clear();
    datatables::Install(std::make_shared<nDataTables::cTutorialTable>());
  }
  // Dereferences the instance without a check, so it may be called only while engine_ is alive.
  // That holds in SetUp, in the test body and in TearDown.
  static TutorialManager& Manager() { return *TutorialManager::instance(); }
  // Follows the live pointers anew on each call and so sees the list that the last install or
  // restore put in place. Call it again after either one instead of keeping the reference, since
  // the list behind it may have been replaced. Both the building data and its optional list must
  // be present.
  static std::vector<pc::BuildingObj>& Buildings() {
    return *core::GameData::MyTownInfo->MyBuildingInfo_data->Buildings;
  }
  // Declared first and therefore destroyed last, after the engine and its clock are gone.
  test::ScopedGameDataReset reset_;
  // The manager is a component of the running engine.
  engine::ManualClock clock_;
  // Built from clock_, which has to be declared before it, because members are constructed in the
  // order of their declaration and destroyed in reverse.
  engine::Engine engine_{clock_};
};

// Developer switches: nothing is checked before a save, and only groups from 82 on and the first
// great man count as test groups.
TEST(ContentsTutorialSwitches, TestGroups) {
  // The numbers sit on both sides of each border: 30 and 31 around the single group, 81 and 82
  // around the start of the range, and 90 well inside it.
  const std::pair<int, bool> cases[] = {
      {30, false}, {31, true}, {81, false}, {82, true}, {90, true}};
  for (const auto& [group, test] : cases) {
    const auto type = static_cast<ContentsTutorialGroupType>(group);
    TutorialManager::CheckBeforeSaveContentsTutorial(type);
    EXPECT_EQ(TutorialManager::CheckTestContentsTutorial(type), test) << group;
  }
}

TEST_F(TutorialManagerTest, SavedStepResumesItsGroupOrTheNextOne) {
  const auto table = Table();
  struct Case {
    int step;
    std::optional<G> group;
  } cases[] = {
      {0, G::FTGT_ViewField},
      // A one-step group's save point (its first step + 1) resumes the group after it.
      {1, G::FTGT_ViewTown},
      // A longer group's save point resumes the group itself, from its start.
      {2, G::FTGT_ViewTown},
      // A step that names no row within the scenario: the group of the next step.
      {3, G::FTGT_BuildFarm},
      {4, G::FTGT_BuildFarm},
      {5, std::nullopt},
  };
  // Works on the table object directly and needs no install. Step 1 shows the rule best: it is
  // both the save point of ViewField, 0 + 1, and the first step of ViewTown, and both readings
  // lead to ViewTown. Step 5 lies past the last row, 4, so nothing is left to resume.
  for (const Case& c : cases) EXPECT_EQ(table->GetResumeGroup(c.step), c.group) << c.step;
  EXPECT_EQ(table->GetFirstStepOfGroup(G::FTGT_ViewTown), 1);
  // A table without rows has no group for any step, not even for step 0, so callers must handle
  // the empty result.
  EXPECT_FALSE(nDataTables::cTutorialTable{}.GetResumeGroup(0));
}

// The start scene's start group replaces the saved one; a group past the enumeration's last
// member plays the group of the table's last row.
TEST_F(TutorialManagerTest, AStartGroupFromTheSettingsAndOneBeyondTheLastMember) {
  auto rsp = std::make_shared<pc::RspGetForcedTutorialStep_data>();
  // On its own, saved step 1 would resume ViewTown. Neither expected group below is ViewTown, so a
  // pass shows that the start group really took precedence.
  rsp->CurrentStep = 1;
  Manager().SetForcedTutorialStep(rsp);
  core::GameData::bForcedTutoStartIdx = true;
  // The second pair is a value outside the named members. The last scenario row of Table() is step
  // 4, so BuildFarm is played for it.
  for (const auto& [start, played] : {std::pair{G::FTGT_ViewField, G::FTGT_ViewField},
                                      std::pair{static_cast<G>(16), G::FTGT_BuildFarm}}) {
    core::GameData::StartTutoIdx = start;
    bool done = false;
    // The callback has to run before ResumeForcedTuto returns, because the flag is read on the
    // next line with no frame in between.
    Manager().ResumeForcedTuto([&done] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(Manager().curForcedTutorialGroupType, played);
  }
  // These two are globals, not manager state, so clearing the manager does not reset them; they
  // are set back here by hand.
  core::GameData::bForcedTutoStartIdx = false;
  core::GameData::StartTutoIdx = G::FTGT_ViewTown;
}

TEST_F(TutorialManagerTest, LaterInstallsKeepTheLoginSnapshotAndTheRestoreGivesItBack) {
  auto& town = *core::GameData::MyTownInfo;
  pc::HammerObj* liveHammer = &(*town.MyHammerInfo_data->Hammers)[0];
  // The first install takes the snapshot of the live town and then writes the tutorial's values
  // over it. From here on the town shows ViewTown's data, while tutorialData holds what the login
  // brought.
  Manager().SetForcedTutoData(G::FTGT_ViewTown);
  ASSERT_TRUE(core::GameData::tutorialData);
  EXPECT_TRUE(Manager().IsForcedTutoState());
  EXPECT_EQ(town.MyLordInfo_data->LordInfo->Level, 2);
  ASSERT_TRUE(town.MyWalletInfo_data && town.MyWalletInfo_data->Wallet);
  // The food of the step 1 lord row arrives as the first resource entry of the wallet. The fixture
  // sets up no wallet, so the install has to create it.
  EXPECT_EQ((*town.MyWalletInfo_data->Wallet->RcsWallet)[0].Amount, 200);
  // The 250 live units must not be visible during the tutorial; they come back only with the
  // restore.
  EXPECT_TRUE(town.MyTroopInTown_data->Troop->Units->empty());
  (*town.MyHammerInfo_data->Hammers)[0].EndTick = 5;  // the tutorial's own build
  // An activation slot the scenes add: its simulated work must not reach the live town.
  pc::HammerObj activation;
  activation.Slot = 65535;
  activation.BuildingPos = 7;
  town.MyHammerInfo_data->Hammers->push_back(activation);
  // The address is taken after push_back, which may move the vector's storage and leave an earlier
  // pointer dangling.
  liveHammer = &(*town.MyHammerInfo_data->Hammers)[0];

  // A second install on top of the first. The town changes to level 4, but the snapshot must stay
  // at 9. Were it taken again here, it would hold the tutorial's level 2 and the real town could
  // not be restored.
  Manager().SetForcedTutoData(G::FTGT_BuildFarm);
  EXPECT_EQ(town.MyLordInfo_data->LordInfo->Level, 4);
  EXPECT_EQ(core::GameData::tutorialData->LordInfo->Level, 9);

  // Passing false restores the snapshot instead of installing tutorial data.
  Manager().SetData(false);
  EXPECT_EQ(town.MyLordInfo_data->LordInfo->Level, 9);
  // An ASSERT, because the next line indexes the list and must not run on an empty one.
  ASSERT_EQ(Buildings().size(), 1u);
  EXPECT_EQ(Buildings()[0].Level, 7);
  EXPECT_EQ((*town.MyTroopInTown_data->Troop->Units)[0].Count, 250);
  // The live hammer object stays and holds the login's values again.
  EXPECT_EQ(&(*town.MyHammerInfo_data->Hammers)[0], liveHammer);
  // The tick was changed to 5 during the tutorial, so 77 shows that the value was written back
  // into the object that stayed in place.
  EXPECT_EQ(liveHammer->EndTick, 77);
  // The added slot with position 7 is dropped, as the snapshot held one hammer only.
  EXPECT_EQ(town.MyHammerInfo_data->Hammers->size(), 1u);
}

TEST_F(TutorialManagerTest, TheRestoreGivesTheRestoredLevelsSkillPointsAndANewLordsRecords) {
  auto lord = std::make_shared<nDataTables::cLordTable>();
  // Level 10 is there to catch a sum over the whole table, which would give 25 instead of 15. The
  // levels have gaps, so the sum has to go by the rows and not by counting up to the lord's level.
  for (int level : {1, 5, 9, 10}) {
    nDataTables::cLordStatus row;
    row.LordLevel = level;
    row.AcquireSkillPoint = level;  // 1 + 5 + 9 up to level 9; 10 is above it
    lord->LordStatus.push_back(row);
  }
  datatables::Install(lord);
  auto& town = *core::GameData::MyTownInfo;
  town.MyMarchList_data = std::make_shared<pc::RspMyMarchList_data>();
  // Two marches stand in the live town before the tutorial. Unlike buildings and troops they do
  // not return: the restore leaves the march list empty, as for a new lord.
  town.MyMarchList_data->SingleInfoList = std::vector<pc::SingleMarchInfo>(2);
  Manager().SetForcedTutoData(G::FTGT_ViewTown);
  // The restored level, 9, decides the points, not the level 2 that ViewTown installed.
  Manager().SetData(false);
  ASSERT_TRUE(core::GameData::LordSkillInfo && core::GameData::LordSkillInfo->SkillInfo);
  EXPECT_EQ(core::GameData::LordSkillInfo->SkillInfo->TotalSkillPoint, 15);
  EXPECT_EQ(core::GameData::LordSkillInfo->SkillInfo->SpendSkillPoint, 0);
  // A missing list and an empty one both count as no marches, so the test accepts either.
  EXPECT_TRUE(!town.MyMarchList_data->SingleInfoList ||
              town.MyMarchList_data->SingleInfoList->empty());
  ASSERT_TRUE(town.TownRuinsInfo_data && town.TownRuinsInfo_data->Info);
  EXPECT_EQ(town.TownRuinsInfo_data->Info->RemainFinishCount,
            core::GameConst::MaxTownRuinExploreImmediateCompleteCount);
  ASSERT_TRUE(town.rspGetBankInfo);
  EXPECT_TRUE(town.rspGetBankInfo->IsSavingsLock);
  // The fixture's TearDown replaces only the tutorial table, so the lord table is emptied here.
  datatables::Install(std::make_shared<nDataTables::cLordTable>());
}

TEST_F(TutorialManagerTest, StartRowsApplyOnlyToAStartGroupAndAPlacedTypeOnlyLevelsUp) {
  // ViewField begins at step 0, so the rows of that step apply. The buildings appear in row order:
  // the embassy at index 0, then the castle at index 1 with level 1.
  Manager().SetForcedTutoData(G::FTGT_ViewField);
  ASSERT_EQ(Buildings().size(), 2u);
  EXPECT_EQ(Buildings()[0].Type, static_cast<uint16_t>(BuildingType::BT_Embassy));
  EXPECT_EQ(Buildings()[1].Level, 1);

  // The list is built anew: the embassy of the previous install is gone, because step 0 does not
  // count for a group that starts later. Up to step 4, the castle comes in at level 2 on position
  // 1, the farm follows on position 11, and the castle row with level 1 on position 2 changes
  // nothing.
  Manager().SetForcedTutoData(G::FTGT_BuildFarm);
  // Steps 1 and 4: the castle of step 1 at level 2 is raised by nothing lower, and step 4's
  // castle row adds no second castle; the farm brings its farm record.
  ASSERT_EQ(Buildings().size(), 2u);
  EXPECT_EQ(Buildings()[0].Type, static_cast<uint16_t>(BuildingType::BT_Castle));
  EXPECT_EQ(Buildings()[0].Level, 2);
  EXPECT_EQ(Buildings()[0].Pos, 1);
  EXPECT_EQ(Buildings()[1].Type, static_cast<uint16_t>(BuildingType::BT_Farm));
  // A farm needs its own record besides the building entry. The record is tied to the building by
  // position, 11, and the castle gets none.
  const auto& farms = *core::GameData::MyTownInfo->MyTownFarmInfoList_data->InfoList;
  ASSERT_EQ(farms.size(), 1u);
  EXPECT_EQ(farms[0].BuildingPos, 11);
  EXPECT_EQ(farms[0].State, 1);
}

// The group's quest becomes the chain's current one with the row's count; a quest the quest
// table lacks gets no entry.
TEST_F(TutorialManagerTest, TheGroupsQuestIsTheCurrentRecommendedQuestWithItsCount) {
  auto table = Table();
  for (auto& row : table->ForcedTutorial_Init_Lord) {
    // Step 1, where ViewTown starts, gets quest 3, and steps 0 and 4 get quest 9. Only quest 3 is
    // put into the quest table, so BuildFarm stands for the unknown quest.
    row.QuestIDX = row.StepIDX == 1 ? 3 : 9;
    row.QuestCount = 2;
  }
  // Replaces the table that SetUp installed; the changed rows have to be in place before the group
  // is set.
  datatables::Install(table);
  auto quests = std::make_shared<nDataTables::cQuestTable>();
  nDataTables::cQuest_Recommend quest;
  quest.QuestIDX = 3;
  quests->Quest_Recommend = {quest};
  datatables::Install(quests);

  Manager().SetForcedTutoData(G::FTGT_ViewTown);
  // Quest 3 becomes the current one by setting the last rewarded index just below it, 3 - 1 = 2.
  // The count checked next is also 2, but it comes from QuestCount.
  EXPECT_EQ(core::GameData::QuestInfo->RecommendQuestList_data->LastRewardIdx, 2);
  EXPECT_EQ(rules::GameUtils::GetCurrentRecommendQuestCnt(), 2);
  Manager().SetForcedTutoData(G::FTGT_BuildFarm);
  // The row asks for a count of 2 here as well. The result is 0 because quest 9 has no table row,
  // and it also shows that the count of the earlier group does not linger.
  EXPECT_EQ(rules::GameUtils::GetCurrentRecommendQuestCnt(), 0);
  datatables::Install(std::make_shared<nDataTables::cQuestTable>());
}

TEST_F(TutorialManagerTest, IntroGroupTakesTheNationFromTheLanguage) {
  using L = engine::SystemLanguage;
  EXPECT_EQ(TutorialManager::NationForLanguage(L::Japanese), NationType::NT_Japan);
  EXPECT_EQ(TutorialManager::NationForLanguage(L::English), NationType::NT_England);
  // Plain Chinese gets the same nation as English; only the traditional variant leads to China.
  EXPECT_EQ(TutorialManager::NationForLanguage(L::Chinese), NationType::NT_England);
  EXPECT_EQ(TutorialManager::NationForLanguage(L::ChineseTraditional), NationType::NT_China);
  EXPECT_EQ(TutorialManager::NationForLanguage(L::Korean), NationType::NT_Korea);
  // ViewTown takes its nation from the lord row, Egypt, whatever the language of the device is.
  Manager().SetForcedTutoData(G::FTGT_ViewTown);
  EXPECT_EQ(core::GameData::MyTownInfo->MyTownInfo_data->TownInfo->Nation,
            static_cast<uint16_t>(NationType::NT_Egypt));
}

TEST_F(TutorialManagerTest, ClockStopsWhilePausedAndBreakingOffEndsTheState) {
  Manager().SetForcedTutoData(G::FTGT_ViewTown);
  // Set by hand, since no popup plays the group here.
  Manager().isPlayingForcedTuto = true;
  Manager().AddTutoTimerPauseTick(10);
  Manager().SetPauseTimer(true);
  // The first 10 ticks count and these 10 are dropped because of the pause, so the total stays at
  // 10 and not 20.
  Manager().AddTutoTimerPauseTick(10);
  EXPECT_EQ(Manager().TutoTimerPauseTick(), 10);
  // Breaking off resets everything the clock and the state hold: the ticks go back to 0, and the
  // pause is lifted too, so a later tutorial does not start with a stopped clock.
  Manager().BreakTutorial();
  EXPECT_EQ(Manager().TutoTimerPauseTick(), 0);
  EXPECT_FALSE(Manager().IsForcedTutoState());
  EXPECT_FALSE(Manager().IsPauseTimer());
}

// Adds what content tutorials depend on: scene rows in the table and, separately, the lord's list
// of tutorials with their confirmed flags. The two are filled unequally on purpose, so that a test
// can take a group that has only one of them.
class ContentTutorialTest : public TutorialManagerTest {
 protected:
  void SetUp() override {
    // Has to come first: it creates the lord that is extended below, and it installs a plain table
    // that this method then replaces.
    TutorialManagerTest::SetUp();
    auto table = Table();
    nDataTables::cContents_Tutorial scene;
    scene.ContentsTutorialGroupType = ContentsTutorialGroupType::CTGT_UITechCategory;
    table->Contents_Tutorial = {scene};
    for (int level : {4, 5}) {
      nDataTables::cMonsterScenario monster;
      // Monster groups are numbered 40 + level here, so levels 4 and 5 become groups 44 and 45,
      // the same numbers as in the lord's list below.
      monster.ContentsTutorialGroupType = static_cast<ContentsTutorialGroupType>(40 + level);
      monster.MonsterLevel = level;
      table->MonsterScenario.push_back(monster);
    }
    datatables::Install(table);
    auto& lord = *core::GameData::MyTownInfo->MyLordInfo_data->LordInfo;
    // The order matters to the monster test, which confirms group 44 through its index, 2.
    lord.ContentTutorialInfo = std::vector<pc::ContentTutorial>{
        Entry(ContentsTutorialGroupType::CTGT_UITechCategory, false),
        Entry(ContentsTutorialGroupType::CTGT_UIDailyQuest, false),
        Entry(static_cast<ContentsTutorialGroupType>(44), false),
        Entry(static_cast<ContentsTutorialGroupType>(45), false)};
    pc::MonsterHighestKillInfo kill;
    kill.FOType = static_cast<uint16_t>(nDataTables::FieldObjType::FO_SmallMonster);
    // The highest small monster caught is level 3, which makes 4 the level whose tutorial is due.
    kill.Level = 3;
    lord.MonsterKillInfo = std::vector<pc::MonsterHighestKillInfo>{kill};
    core::GameData::isLoginStateComplete = true;
  }
  static pc::ContentTutorial Entry(ContentsTutorialGroupType type, bool confirmed) {
    pc::ContentTutorial e;
    e.ContentType = static_cast<uint16_t>(type);
    e.Confirm = confirmed;
    return e;
  }
};

TEST_F(ContentTutorialTest, PlaysOnlyWithRowsWhileNothingElsePlaysOrBlocksIt) {
  using C = ContentsTutorialGroupType;
  // The group has a scene and an unconfirmed entry, so it may play. This is the baseline for the
  // checks below: each sets one flag, expects a refusal and clears the flag again, so that no
  // refusal can come from an earlier one.
  EXPECT_TRUE(Manager().CheckPossiblePlayContentsTuto(C::CTGT_UITechCategory));
  // Listed unconfirmed but without scenes.
  EXPECT_TRUE(Manager().CheckPlayableTutorial(C::CTGT_UIDailyQuest));
  EXPECT_FALSE(Manager().CheckPossiblePlayContentsTuto(C::CTGT_UIDailyQuest));
  // Not listed at all.
  EXPECT_FALSE(Manager().CheckPlayableTutorial(C::CTGT_UILordInfo));

  core::GameData::FieldInfo()->checkObserveContinent = true;
  EXPECT_FALSE(Manager().CheckPossiblePlayContentsTuto(C::CTGT_UITechCategory));
  core::GameData::FieldInfo()->checkObserveContinent = false;
  core::GameData::bShutdownTutorial = true;
  EXPECT_FALSE(Manager().CheckPossiblePlayContentsTuto(C::CTGT_UITechCategory));
  core::GameData::bShutdownTutorial = false;
  Manager().isPlayingForcedTuto = true;
  EXPECT_FALSE(Manager().CheckPossiblePlayContentsTuto(C::CTGT_UITechCategory));
  Manager().isPlayingForcedTuto = false;

  // Whether a group is of the sudden kind depends on the group alone: the check is static and
  // takes no other input.
  EXPECT_TRUE(TutorialManager::CheckSuddenlyTutorial(C::CTGT_UIDailyQuest));
  EXPECT_FALSE(TutorialManager::CheckSuddenlyTutorial(C::CTGT_UITechCategory));
}

TEST_F(ContentTutorialTest, MonsterTutorialsFollowTheHighestCaughtLevel) {
  // Only the level right after the highest catch qualifies, 3 + 1 = 4. Level 5 has rows and an
  // unconfirmed entry too, but it is one too far, and level 3 is already caught.
  EXPECT_TRUE(Manager().CheckPlayableMonsterTutorial(4));
  EXPECT_FALSE(Manager().CheckPlayableMonsterTutorial(5));
  EXPECT_FALSE(Manager().CheckPlayableMonsterTutorial(3));
  // A confirmed level does not play again.
  (*core::GameData::MyTownInfo->MyLordInfo_data->LordInfo->ContentTutorialInfo)[2].Confirm = true;
  EXPECT_FALSE(Manager().CheckPlayableMonsterTutorial(4));
  // The next level has no scenes: nothing plays, even with its group listed unconfirmed.
  auto& lord = *core::GameData::MyTownInfo->MyLordInfo_data->LordInfo;
  (*lord.MonsterKillInfo)[0].Level = 5;
  // With level 5 caught, 6 is due and its group would be 40 + 6 = 46. The entry is added so that
  // the refusal can come only from the missing scenario row.
  lord.ContentTutorialInfo->push_back(Entry(static_cast<ContentsTutorialGroupType>(46), false));
  EXPECT_FALSE(Manager().CheckPlayableMonsterTutorial(6));
}

}  // namespace
}  // namespace tutorial::testing
