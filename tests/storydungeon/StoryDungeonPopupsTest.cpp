// The popups around a run and before it: the cure's price tiers and when it may cure, the way
// out crediting the run's rewards once, the unit selection's cap and picks, and the stage map's
// cleared, current and closed stages.
#include "StoryDungeonFixture.h"

#include "battle/dungeon/StoryDungeonBattleScreens.h"
#include "battle/dungeon/StoryDungeonRunPopups.h"
#include "battle/dungeon/StoryDungeonSelectUnitUI.h"
#include "battle/dungeon/StoryDungeonStageUI.h"
#include "core/MyTownInfo.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "rules/town/TownNoticeRules.h"
#include "tables/groups/StoryDungeonTable.h"

namespace dungeontest {
namespace {

using battle::StoryDungeonHealUI;

TEST_F(StoryDungeonTest, CuresFollowTheirTiers) {
  // Tiers from 0, 1 and 3 cures bought.
  const struct {
    int cures;
    int price;
  } cases[] = {{0, 10}, {1, 20}, {2, 20}, {3, 50}, {7, 50}};
  for (const auto& c : cases) EXPECT_EQ(StoryDungeonHealUI::CurePrice(c.cures), c.price) << c.cures;
}

TEST_F(StoryDungeonTest, TheCureWaitsForLossesAndTheEndOfABattleStep) {
  auto* run = OpenRun(1, Step(0), {Units(1, 100)});
  ASSERT_NE(run, nullptr);
  Seconds(2.5);
  Answer(CommandID::TakeRewardStoryDungeonExplore, Reward());
  Frames(2);
  Press("StoryDungeonExplorePopup(Clone)/Panel/Cure");
  Frames(1);
  auto* heal = ui_->GetPopupObj<StoryDungeonHealUI>(ui::PopupType::StoryDungeonHeal);
  ASSERT_NE(heal, nullptr);
  EXPECT_FALSE(heal->cureBtn->IsEnabled());  // nobody lost yet
  EXPECT_EQ(heal->priceLabel->Text(), "10");

  run->curUnitList[0].Count = 60;
  run->UpdateUI();
  heal->SetInfo(run->cureCount, run->injuredUnitCnt, /*isBlockCure=*/true);
  EXPECT_FALSE(heal->cureBtn->IsEnabled());
  EXPECT_TRUE(heal->blockExplainObj->ActiveSelf());
  heal->SetInfo(run->cureCount, run->injuredUnitCnt, false);
  EXPECT_TRUE(heal->cureBtn->IsEnabled());

  // Without the gold the popup stays and says why; with it the cure goes out and closes it.
  Press("StoryDungeonHealPopup(Clone)/CureButton");
  EXPECT_EQ(svc_.net.Count(CommandID::StoryDungeonTreatment), 0u);
  EXPECT_TRUE(Toasted("Not enough gold coins."));
  auto wallet = std::make_shared<pc::RspMyWalletInfo_data>();
  wallet->Wallet = std::make_shared<pc::Wallet>();
  wallet->Wallet->FreeGoldCoinWallet = std::vector<pc::Resource>{{.Type = 1, .Amount = 15}};
  core::GameData::MyTownInfo->MyWalletInfo_data = wallet;
  Press("StoryDungeonHealPopup(Clone)/CureButton");
  ASSERT_EQ(svc_.net.Count(CommandID::StoryDungeonTreatment), 1u);
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::StoryDungeonHeal));
  auto cured = std::make_shared<pc::RspStoryDungeonTreatment_data>();
  cured->Units = std::vector{Units(1, 100)};
  Answer(CommandID::StoryDungeonTreatment, cured);
  EXPECT_EQ(run->cureCount, 1);
  EXPECT_EQ(run->injuredUnitCnt, 0);
  EXPECT_EQ(StoryDungeonHealUI::CurePrice(run->cureCount), 20);
}

TEST_F(StoryDungeonTest, TheWayOutCreditsTheRunOnceAndNotAfterTheResultDid) {
  auto* run = OpenRun(1, Step(0));
  ASSERT_NE(run, nullptr);
  Seconds(2.5);
  Answer(CommandID::TakeRewardStoryDungeonExplore, Reward({{.ItemType = 5960, .ItemCount = 2}}));
  Frames(2);
  Press("StoryDungeonExplorePopup(Clone)/Panel/BackButton");
  Frames(1);
  auto* check =
      ui_->GetPopupObj<battle::StoryDungeonReturnCheckUI>(ui::PopupType::StoryDungeonReturnCheck);
  ASSERT_NE(check, nullptr);
  ASSERT_EQ(check->totalGetRewardList.size(), 1u);
  EXPECT_EQ(check->totalGetRewardList[0].ItemCount, 2);
  Press("StoryDungeonReturnCheckPopup(Clone)/TownButton");
  EXPECT_TRUE(Toasted("The rewards of the dungeon were added to your items."));
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::StoryDungeonExplore));
  Frames(150);                                                              // the toast goes
  EXPECT_EQ(svc_.net.Count(CommandID::TakeRewardStoryDungeonExplore), 1u);  // no request out

  // A run whose result popup has credited it leaves with nothing more.
  run = OpenRun(1, Step(0));
  Seconds(2.5);
  Answer(CommandID::TakeRewardStoryDungeonExplore, Reward({{.ItemType = 5960, .ItemCount = 2}}));
  Frames(2);
  run->isNeedGetRewardNoti = false;
  ui_->MakePopup(ui::PopupType::StoryDungeonReturnCheck);
  Frames(1);
  check =
      ui_->GetPopupObj<battle::StoryDungeonReturnCheckUI>(ui::PopupType::StoryDungeonReturnCheck);
  ASSERT_NE(check, nullptr);
  EXPECT_TRUE(check->totalGetRewardList.empty());
  Press("StoryDungeonReturnCheckPopup(Clone)/StageButton");
  EXPECT_FALSE(Toasted("The rewards of the dungeon were added to your items."));
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::StoryDungeonStage));
}

TEST_F(StoryDungeonTest, TheUnitSelectionPicksWithinTheStagesCapAndRefusesAnEmptyChoice) {
  auto troops = std::make_shared<pc::RspMyTroopInTown_data>();
  troops->Troop = std::make_shared<pc::TroopObj>();
  troops->Troop->Units = std::vector{Units(1, 200), Units(4, 100), Units(10, 0)};
  core::GameData::MyTownInfo->MyTroopInTown_data = troops;
  auto* select =
      ui_->MakePopup<battle::StoryDungeonSelectUnitUI>(ui::PopupType::StoryDungeonSelectUnit);
  ASSERT_NE(select, nullptr);
  const auto& stages = datatables::StoryDungeonTable()->StoryDungeon_DATA;
  select->InitInfo(battle::MakeStoryDungeonDataGroup(stages.at(0)));  // at most 150 units
  Frames(1);
  EXPECT_EQ(select->possibleTroopCount, 150);
  EXPECT_EQ(select->Rows().size(), 2u);  // no row for a type owned 0 times
  EXPECT_EQ(select->selectType, battle::SelectType::Auto);
  EXPECT_EQ(select->curTroopCount, 150);
  EXPECT_EQ(Text("StoryDungeonSelectUnitPopup(Clone)/InfoBox/Label"), "Up to 150 units may enter.");

  // At the cap, raising a row leaves it; lowering another first makes room.
  auto rows = select->Rows();
  const int before = rows[0]->curTroopCount;
  rows[0]->OnIncrease();
  EXPECT_EQ(rows[0]->curTroopCount, before);
  EXPECT_EQ(select->selectType, battle::SelectType::None);

  // The automatic pick leaves a preset's or a resource balance's choice as it stands.
  for (auto kind : {battle::SelectType::Preset, battle::SelectType::BalanceForResource}) {
    select->SetSelectType(kind);
    Press("StoryDungeonSelectUnitPopup(Clone)/AutoButton");
    EXPECT_EQ(select->curTroopCount, 150) << static_cast<int>(kind);
    EXPECT_EQ(rows[0]->curTroopCount, before) << static_cast<int>(kind);
    EXPECT_EQ(select->selectType, kind);
  }

  // A second press of the automatic pick clears it; entering with nothing says so.
  select->SetSelectType(battle::SelectType::Auto);
  Press("StoryDungeonSelectUnitPopup(Clone)/AutoButton");
  EXPECT_EQ(select->curTroopCount, 0);
  Press("StoryDungeonSelectUnitPopup(Clone)/EnterButton");
  EXPECT_EQ(svc_.net.Count(CommandID::EnterStoryDungeon), 0u);
  EXPECT_TRUE(Toasted("Choose the troops to send first."));
  Press("StoryDungeonSelectUnitPopup(Clone)/AutoButton");
  Press("StoryDungeonSelectUnitPopup(Clone)/EnterButton");
  ASSERT_EQ(svc_.net.Count(CommandID::EnterStoryDungeon), 1u);
  int sent = 0;
  for (const auto& u : *svc_.net.Request<pc::ReqEnterStoryDungeon_data>(0)->Units) sent += u.Count;
  EXPECT_EQ(sent, 150);
}

TEST_F(StoryDungeonTest, TheStageMapShowsClearedCurrentAndClosedStages) {
  const std::string page = "StoryDungeonStagePopup(Clone)/Scroll/Chapters/SDCT_Chapter1/Icons/";
  struct Case {
    int lastClear;
    bool firstCurrent, secondClosed, rewardMark;
  } cases[] = {{0, true, true, true}, {3, false, false, false}};
  auto buildings = std::make_shared<pc::RspMyBuildingInfo_data>();
  buildings->Buildings = std::vector<pc::BuildingObj>{{.Pos = 1, .Type = 1, .Level = 3}};  // castle
  core::GameData::MyTownInfo->MyBuildingInfo_data = buildings;
  for (const auto& c : cases) {
    Progress(c.lastClear, 3);
    ui_->MakePopup(ui::PopupType::StoryDungeonStage);
    Frames(1);
    EXPECT_EQ(Shown(page + "1-1/Current"), c.firstCurrent) << c.lastClear;
    EXPECT_EQ(Shown(page + "1-1/Clear"), !c.firstCurrent) << c.lastClear;
    EXPECT_EQ(Shown(page + "1-2/Clear"), !c.secondClosed) << c.lastClear;
    EXPECT_EQ(Shown(page + "1-3/ChapterReward"), c.rewardMark) << c.lastClear;
    // The path into a closed stage keeps its base line and only hides the lit front.
    const std::string line =
        "StoryDungeonStagePopup(Clone)/Scroll/Chapters/SDCT_Chapter1/Lines/1-1>1-2/";
    EXPECT_TRUE(Shown(line + "back")) << c.lastClear;
    EXPECT_EQ(Shown(line + "front"), !c.secondClosed) << c.lastClear;
    EXPECT_EQ(Text("StoryDungeonStagePopup(Clone)/ChapterName"), "The Whispering Forest");
    // Chapter 1's first stage to play starts the chapter's tutorial and offers it a target.
    auto* first =
        widgets::FindByPath(*root_, page + "1-1")->GetComponent<battle::StoryDungeonStageIcon>();
    EXPECT_EQ(first->tutorialTarget.has_value(), c.firstCurrent) << c.lastClear;
    ui_->CloseAllPopup();
    Frames(1);
  }
  EXPECT_EQ(
      svc_.tutorial.played,
      std::vector{nDataTables::ContentsTutorialGroupType::CTGT_StoryDungeonChepterFirstStart_1});
  // The third stage's building is out of reach: its monster popup shows the unmet condition and
  // never enables entry.
  Progress(2, 3);
  ui_->MakePopup(ui::PopupType::StoryDungeonStage);
  Frames(1);
  Press(page + "1-3/Icon");
  Frames(1);
  auto* info =
      ui_->GetPopupObj<battle::StoryDungeonMonsterInfoUI>(ui::PopupType::StoryDungeonMonsterInfo);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->state, battle::StoryDungeonStageState::Current);
  EXPECT_FALSE(info->enterBtn->IsEnabled());
  EXPECT_EQ(Text("StoryDungeonMonsterInfoPopup(Clone)/Title"), "Stage 1-3: Ogre Keep");
}

// A second chapter (the shipped sheets have one): the side buttons centre the next and the
// previous page and stop at either end.
TEST_F(StoryDungeonTest, TheSideButtonsPageThroughTheChapters) {
  auto table = std::make_shared<nDataTables::cStoryDungeonTable>(*datatables::StoryDungeonTable());
  for (auto row : datatables::StoryDungeonTable()->StoryDungeon_DATA) {
    row.StoryDungeonChapterType = nDataTables::StoryDungeonChapterType::SDCT_Chapter2;
    row.StoryDungeonStage_IDX += 3;
    table->StoryDungeon_DATA.push_back(row);
  }
  auto display = table->StoryDungeon_ChapterDisplay.front();
  display.StoryDungeonChapterType = nDataTables::StoryDungeonChapterType::SDCT_Chapter2;
  display.StoryDungeonChapterName = 999999;  // no text: the label shows its key
  table->StoryDungeon_ChapterDisplay.push_back(display);
  datatables::Install(table);
  ui_->MakePopup(ui::PopupType::StoryDungeonStage);
  Frames(1);
  const std::string chapters = "StoryDungeonStagePopup(Clone)/Scroll/Chapters/";
  const std::string first = Text("StoryDungeonStagePopup(Clone)/ChapterName");
  EXPECT_EQ(first, "The Whispering Forest");
  EXPECT_FALSE(Shown(chapters + "SDCT_Chapter2"));
  auto* stage = ui_->GetPopupObj<battle::StoryDungeonStageUI>(ui::PopupType::StoryDungeonStage);
  ASSERT_NE(stage, nullptr);
  stage->OnClickLeftButton();  // already the first page
  EXPECT_TRUE(Shown(chapters + "SDCT_Chapter1"));
  stage->OnClickRightButton();
  EXPECT_TRUE(Shown(chapters + "SDCT_Chapter2"));
  EXPECT_FALSE(Shown(chapters + "SDCT_Chapter1"));
  EXPECT_NE(Text("StoryDungeonStagePopup(Clone)/ChapterName"), first);
  stage->OnClickRightButton();  // the last page stays
  EXPECT_TRUE(Shown(chapters + "SDCT_Chapter2"));
  stage->OnClickLeftButton();
  EXPECT_TRUE(Shown(chapters + "SDCT_Chapter1"));
  EXPECT_EQ(Text("StoryDungeonStagePopup(Clone)/ChapterName"), first);
}

// A quest's way to one stage (no shipped quest names a stage): the stage map takes the target
// once, marks that stage's icon and leaves the others unmarked.
TEST_F(StoryDungeonTest, AQuestsStageTargetIsMarkedOnceOnTheStageMap) {
  const std::string icons = "StoryDungeonStagePopup(Clone)/Scroll/Chapters/SDCT_Chapter1/Icons/";
  rules::GameUtils::SetQuestNaviEffectValue<int>(2);
  ui_->MakePopup(ui::PopupType::StoryDungeonStage);
  Frames(1);
  EXPECT_TRUE(Shown(icons + "1-2/NaviEffect"));
  EXPECT_FALSE(Shown(icons + "1-1/NaviEffect"));
  EXPECT_EQ(rules::GameUtils::GetQuestNaviEffectValue<int>(), 0);  // taken
  ui_->CloseAllPopup();
  Frames(1);
  ui_->MakePopup(ui::PopupType::StoryDungeonStage);
  Frames(1);
  EXPECT_FALSE(Shown(icons + "1-2/NaviEffect"));
}

}  // namespace
}  // namespace dungeontest
