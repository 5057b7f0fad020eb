// A story-dungeon run through the hub and the explore screen: the entry road, the steps and
// their rewards, the lord's dungeon state asked again only after the last step, a refused step
// that frees the screen, and auto explore chaining a stage until the boss or a lost battle.
#include "StoryDungeonFixture.h"

#include "battle/card/CardBattlePopups.h"
#include "battle/dungeon/StoryDungeonBattleScreens.h"
#include "rules/device/LocalSave.h"

namespace dungeontest {
namespace {

using battle::StoryDungeonExploreUI;
const std::string kExplore = "StoryDungeonExplorePopup(Clone)/";

TEST_F(StoryDungeonTest, EntryOpensTheRunOnItsFirstStepAndTheLastRewardAsksForTheLordsState) {
  ui_->MakePopup(ui::PopupType::StoryDungeonSelectUnit);
  hub_->ReqEnterStoryDungeon(1, {Units(1, 100)});
  ASSERT_EQ(svc_.net.Count(CommandID::EnterStoryDungeon), 1u);
  auto enter = svc_.net.Request<pc::ReqEnterStoryDungeon_data>(0);
  EXPECT_EQ(enter->StoryDungeonStageID, 1);
  EXPECT_EQ(enter->Units->at(0).Count, 100);
  Answer(CommandID::EnterStoryDungeon, std::make_shared<pc::RspEnterStoryDungeon_data>());
  EXPECT_EQ(svc_.net.Count(CommandID::GetLordDungeonInfo), 1u);
  Answer(CommandID::StartStoryDungeonExplore, Step(0));
  Frames(2);
  auto* run = ui_->GetPopupObj<StoryDungeonExploreUI>(ui::PopupType::StoryDungeonExplore);
  ASSERT_NE(run, nullptr);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::StoryDungeonSelectUnit));

  // The first step plays from the entry's reply: no request of its own, the bar to 25 %.
  Seconds(2.5);
  EXPECT_EQ(svc_.net.Count(CommandID::StartStoryDungeonExplore), 1u);
  EXPECT_EQ(Text(kExplore + "Panel/Progress/Percent"), "Exploring 25%");
  for (int step = 1; step <= 4; ++step) {
    ASSERT_EQ(Waiting(CommandID::TakeRewardStoryDungeonExplore), 1u) << step;
    Answer(CommandID::TakeRewardStoryDungeonExplore, Reward());
    EXPECT_EQ(svc_.net.Count(CommandID::GetLordDungeonInfo), step < 4 ? 1u : 2u) << step;
    Frames(2);
    EXPECT_FALSE(run->isExploring) << step;
    if (step == 4) break;
    Press(kExplore + "Panel/Explore");
    Answer(CommandID::StartStoryDungeonExplore, Step(0));
    Seconds(2.5);
  }
  EXPECT_EQ(Text(kExplore + "Panel/Progress/Percent"), "Exploring 100%");
  EXPECT_EQ(hub_->curStoryDungeonExploreIDX, 4);
}

TEST_F(StoryDungeonTest, ARefusedStepFreesTheScreenAndIsNotCounted) {
  auto* run = OpenRun(1, Step(0));
  ASSERT_NE(run, nullptr);
  Seconds(2.5);
  Answer(CommandID::TakeRewardStoryDungeonExplore, Reward());
  Frames(2);
  hub_->curStoryDungeonExploreIDX = 1;
  Press(kExplore + "Panel/Explore");
  EXPECT_TRUE(run->isExploring);
  EXPECT_FALSE(run->exploreBtn->IsEnabled());
  auto refused = Step(0);
  refused->Error = nDataTables::ErrorCode::EC_InvalidParam;
  Answer(CommandID::StartStoryDungeonExplore, refused);
  EXPECT_EQ(svc_.net.errors.size(), 1u);  // the common error told the player
  EXPECT_FALSE(run->isExploring);
  EXPECT_TRUE(run->exploreBtn->IsEnabled());
  EXPECT_EQ(run->currentExploreStep, 1);
  EXPECT_EQ(hub_->curStoryDungeonExploreIDX, 1);
}

TEST_F(StoryDungeonTest, AutoExploreChainsTheStageAndStartsNothingAfterTheBoss) {
  battle::RegisterCardBattlePopups();
  Progress(3, 3);
  rules::GameUtils::SaveLocalData(nDataTables::LocalSaveKey::LSK_CardBattleAutoExplore, true);
  auto* run = OpenRun(1, Step(0));
  ASSERT_NE(run, nullptr);
  EXPECT_TRUE(run->isAutoPlay);
  EXPECT_FALSE(run->exploreBtn->IsEnabled());  // auto explore holds the button
  const std::vector<uint16_t> next{1, 2, 5};
  for (uint16_t type : next) {
    Seconds(2.5);
    Answer(CommandID::TakeRewardStoryDungeonExplore, Reward({{.ItemType = 3, .ItemCount = 500}}));
    Seconds(2.5);  // the found item's notice, then the next step goes out by itself
    ASSERT_EQ(Waiting(CommandID::StartStoryDungeonExplore), 1u) << type;
    Answer(CommandID::StartStoryDungeonExplore, Step(type));
  }
  // The boss: the banner pauses over the card battle, which takes the fight from here.
  Seconds(9);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::CardBattle));
  EXPECT_FALSE(run->isExploring);
  EXPECT_TRUE(run->isAutoPlay);
  Seconds(3);
  EXPECT_EQ(Waiting(CommandID::StartStoryDungeonExplore), 0u);
  EXPECT_EQ(svc_.net.Count(CommandID::StartStoryDungeonExplore), 3u);
  // The food of three steps is one total; only the resource step tallies it as food found.
  ASSERT_EQ(run->exploreRewardList.size(), 1u);
  EXPECT_EQ(run->exploreRewardList[0].ItemCount, 1500);
  ASSERT_EQ(run->GetExploreResourceRewardList().size(), 1u);
  EXPECT_EQ(run->GetExploreResourceRewardList()[0].Amount, 500);
}

TEST_F(StoryDungeonTest, AutoExploreStopsOnALostBattleWhoseResultCreditsTheRun) {
  Progress(3, 3);
  rules::GameUtils::SaveLocalData(nDataTables::LocalSaveKey::LSK_CardBattleAutoExplore, true);
  auto* run = OpenRun(2, Step(0), {Units(1, 100)});
  ASSERT_NE(run, nullptr);
  Seconds(2.5);
  Answer(CommandID::TakeRewardStoryDungeonExplore, Reward({{.ItemType = 5960, .ItemCount = 2}}));
  Seconds(1);
  Answer(CommandID::StartStoryDungeonExplore, Step(4, /*win=*/false, /*deaths=*/30));
  EXPECT_TRUE(run->isBlockCure);
  Seconds(20);
  // The monsters cheered; the result came without replay; no reward was asked for the battle.
  auto* result = ui_->GetPopupObj<battle::StoryDungeonCardBattleResultUI>(
      ui::PopupType::StoryDungeonCardBattleResult);
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->isWin);
  EXPECT_FALSE(result->canReplay);
  EXPECT_TRUE(Shown("StoryDungeonCardBattleResultPopup(Clone)/Panel/WithoutReplay"));
  EXPECT_EQ(svc_.net.Count(CommandID::TakeRewardStoryDungeonExplore), 1u);
  EXPECT_EQ(svc_.net.Count(CommandID::StartStoryDungeonExplore), 1u);
  EXPECT_EQ(run->curUnitList.at(0).Count, 70);
  EXPECT_EQ(Text(kExplore + "Panel/Units/Injured"), "30");
  EXPECT_FALSE(run->isNeedGetRewardNoti);  // the result popup accounts for the rewards
  EXPECT_EQ(Text("StoryDungeonCardBattleResultPopup(Clone)/Panel/Rewards/Explore/Header"),
            "Exploration reward");
}

}  // namespace
}  // namespace dungeontest
