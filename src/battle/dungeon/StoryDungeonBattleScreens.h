// The story dungeon's screens on the battle side of a stage:
// - StoryDungeonMonsterInfoUI (PopupType::StoryDungeonMonsterInfo): the stage's boss before
//   entering: name, picture, tier, entry condition, first-clear reward, enemy effects, the
//   ticket price and the enter button, which goes on to the unit selection (or to the ticket
//   shop when the tickets are too few).
// - StoryDungeonBossAppearUI (PopupType::StoryDungeonBossAppear): the boss's banner, paused
//   while the card battle is set up beneath it, then resumed and closed.
// - StoryDungeonCardBattleResultUI (PopupType::StoryDungeonCardBattleResult): win or defeat
//   with the run's rewards, and replay, retry or back to the stage map.
//
//   auto* info = mgr->MakePopup<StoryDungeonMonsterInfoUI>(ui::PopupType::StoryDungeonMonsterInfo);
//   info->SetInfo(group, StoryDungeonStageState::Current);   // before it starts
//
// The result reads the run from the open explore screen when it starts. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "battle/card/ResultPanelIntro.h"
#include "battle/dungeon/StoryDungeonDataGroup.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/WeakHandle.h"
#include "protocol/CoreRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace battle {

class StoryDungeonMonsterInfoUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> bossNameLabel{this, "Boss/Name"};
  widgets::Part<widgets::UILabel> bossTierLabel{this, "Boss/Tier"};
  widgets::Part<widgets::UITexture> bossTexture{this, "Boss/Texture"};
  widgets::Part<widgets::UITexture> bossBGTexture{this, "Boss/BG"};
  widgets::Part<widgets::UILabel> enterConditionLabel{this, "Condition"};
  widgets::Part<widgets::UILabel> enterTicketCntLabel{this, "EnterButton/Tickets"};
  widgets::Part<widgets::UIButton> enterBtn{this, "EnterButton"};
  widgets::Part<widgets::UIButton> backBtn{this, "BackButton"};
  widgets::Part<widgets::UISprite> stageCompletedObj{this, "Completed"};
  widgets::Part<widgets::UIScrollView> rewardItemScrollView{this, "Rewards"};
  widgets::Part<widgets::UIGrid> rewardItemGrid{this, "Rewards/Grid"};
  widgets::Part<widgets::UIScrollView> buffInfoScrollView{this, "Effects"};
  widgets::Part<widgets::UIGrid> buffInfoGrid{this, "Effects/Grid"};
  widgets::Part<engine::Object> emptyBuffLabelObj{this, "Effects/Empty"};

  cStoryDungeonDataGroup dataGroup;
  StoryDungeonStageState state = StoryDungeonStageState::Close;

  void SetInfo(const cStoryDungeonDataGroup& group, StoryDungeonStageState stageState);
  void SetUI();
  void SetButton();
  void OnClickEnterDungeonBtn();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetDungeonInfoUI();
  void SetRewardItemList();
  void SetBuffInfoList();
};

class StoryDungeonBossAppearUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> particles{this, "Particles"};
  widgets::Part<widgets::UILabel> state{this, "Particles/State"};

  std::function<void()> pauseCB;
  // Collected by the last pause; a paused system stands still where it was.
  std::vector<engine::WeakHandle<engine::ParticleSystem>> particleSystems;
  bool paused = false;

  void PlayAndPause(float pauseTime, std::function<void()> cb);
  void RePlayAndClosePopup();
  void Play();
  void Pause();

 protected:
  void Awake() override;

 private:
  static engine::Routine PauseAfter(StoryDungeonBossAppearUI* self, float seconds);
  static engine::Routine CloseAfter(StoryDungeonBossAppearUI* self);
};

class StoryDungeonCardBattleResultUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> tweenTargetObj{this, "Panel"};
  ResultPanelIntro intro;
  widgets::Part<engine::Object> winEffObj{this, "Panel/WinEff"};
  widgets::Part<engine::Object> defeatEffObj{this, "Panel/DefeatEff"};
  widgets::Part<widgets::UILabel> dungeonNameLabel{this, "Panel/Name"};
  widgets::Part<widgets::UITable> table{this, "Panel/Rewards"};
  widgets::Part<engine::Object> emptyRewardObj{this, "Panel/Empty"};
  widgets::Part<widgets::UISprite> winObj{this, "Panel/Win"};
  widgets::Part<widgets::UISprite> defeatObj{this, "Panel/Defeat"};
  widgets::Part<engine::Object> withReplayButtonsObj{this, "Panel/WithReplay"};
  widgets::Part<widgets::UIButton> replayBtn{this, "Panel/WithReplay/Replay"};
  widgets::Part<widgets::UIButton> retryBtn{this, "Panel/WithReplay/Retry"};
  widgets::Part<widgets::UIButton> stageBtn{this, "Panel/WithReplay/Stage"};
  widgets::Part<engine::Object> withOutReplayButtonsObj{this, "Panel/WithoutReplay"};
  widgets::Part<widgets::UIButton> retryBtn2{this, "Panel/WithoutReplay/Retry"};
  widgets::Part<widgets::UIButton> stageBtn2{this, "Panel/WithoutReplay/Stage"};

  std::vector<packet_client2continent::InvenItem> exploreRewardList, dungeonClearRewardList,
      chapterClearRewardList;
  std::vector<packet_client2continent::Resource> exploreResourceRewardList;
  nDataTables::cStoryDungeon_DATA dungeonData;
  bool isWin = false, canReplay = false, needIncreaseItem = false, isFirstClearDungeon = false;

  void SetInfo(bool win, bool replay);
  void SetIncreaseRewardItem() { needIncreaseItem = true; }
  void OnclickPlayReplay();
  void OnClickReTry();
  void OnClickGoToStoryDungeonUI();
  // The way the card battle opens it at the end of a boss fight.
  static void Open(bool win, bool canReplay, bool increaseReward);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetRewardList();
  // True when a waiting great-man notice takes over (everything was closed).
  bool YieldToWaitingNotice();
};

}  // namespace battle
