// The card battle (PopupType::CardBattle): a battle the server decided, replayed by the battle
// logic and shown as two rows of cards, the player's troops on the left and the enemy on the
// right, played step by step with waits, movements, hits, counters and a running battle log,
// then the matching result screen. Speed and pause are the player's; the chosen speed is kept on
// the device.
//
//   auto* ui = mgr->MakePopup<battle::CardBattleUI>(ui::PopupType::CardBattle);
//   ui->SetInfo(player, mail, isWin, isMyAttack, battle::CardBattleUIType::MailReplay);
//   // same frame: the view starts next and plays; the result opens above it at the end
//
// The engine's time scale is the playback speed; it goes back to 1 whenever the screen goes,
// whatever took it away. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleLogicPlayer.h"
#include "battle/card/CardBattleUnitIcon.h"
#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "engine/WeakHandle.h"
#include "protocol/MailBodies.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Tween.h"

namespace battle {

enum class CardBattleUIType { None = 0, StoryDungeonBoss = 1, MailReplay = 2 };

// What the boss fight asks of the story dungeon's screens; unset, the step is logged.
struct CardBattleStoryHooks {
  // StoryDungeonCardBattleResultUI::SetInfo (and SetIncreaseRewardItem when asked).
  std::function<void(bool win, bool canReplay, bool increaseReward)> openResult;
  // GameRoutine::ReqTakeRewardStoryDungeonExplore with the callback to run on its reply.
  std::function<void(std::function<void()> done)> takeReward;
  // StoryDungeonReturnCheckUI::SetCancleCB on the leave check it opens.
  std::function<void(std::function<void()> cancel)> openLeaveCheck;
};

class CardBattleUI : public ui::PopupController {
 public:
  static inline CardBattleStoryHooks storyHooks;

  widgets::Part<engine::Object> backGroundObj{this, "BackGround"};
  widgets::Part<widgets::UIGrid> leftShortDistanceUnitGrid{this, "Left/Short"};
  widgets::Part<widgets::UIGrid> leftLongDistanceUnitGrid{this, "Left/Long"};
  widgets::Part<widgets::UIGrid> rightShortDistanceUnitGrid{this, "Right/Short"};
  widgets::Part<widgets::UIGrid> rightLongDistanceUnitGrid{this, "Right/Long"};
  widgets::Part<engine::Object> centerFightTr{this, "Center"};
  widgets::Part<widgets::UILabel> roundLabel{this, "Round"};
  widgets::Part<widgets::UILabel> roundDisplayEffect{this, "RoundEffect"};
  widgets::Part<widgets::UIScrollView> battleLogScrollView{this, "Log"};
  widgets::Part<widgets::UITable> battleLogTable{this, "Log/Table"};
  widgets::Part<widgets::UILabel> myTotalPowerLabel{this, "My/TotalPower"};
  widgets::Part<widgets::UILabel> myKillPowerLabel{this, "My/KillPower"};
  widgets::Part<widgets::UILabel> enemyTotalPowerLabel{this, "Enemy/TotalPower"};
  widgets::Part<widgets::UILabel> enemyKillPowerLabel{this, "Enemy/KillPower"};
  widgets::Part<widgets::UIButton> timeScaleButton{this, "TimeScale"};
  widgets::Part<widgets::UILabel> curTimeScaleLabel{this, "TimeScale/Label"};
  widgets::Part<widgets::UIButton> pauseButton{this, "Pause"};
  widgets::Part<widgets::UIToggle> pauseState{this, "Pause/State"};  // on while paused
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UILabel> attackMarchAlertObj{this, "AttackAlert"};
  widgets::Part<engine::Object> aroundEffTarget_R{this, "Right/Around"};
  widgets::Part<engine::Object> aroundEffTarget_L{this, "Left/Around"};

  // Effect templates the cards instantiate (by name: a record, not a mesh).
  std::string normalAttackEff_L = "normalAttackEff_L", normalAttackEff_R = "normalAttackEff_R";
  std::string beHitEffect = "beHitEffect", missEffect = "missEffect";
  std::string deathProgressEffect = "deathProgressEffect", cardDestroyEffect = "cardDestroyEffect";
  std::string defenseWeaponBeHitEffect = "defenseWeaponBeHitEffect";
  std::string archerTowerEffect_R = "archerTowerEffect_R",
              archerTowerEffect_L = "archerTowerEffect_L";
  // Parallel lists: a skill's place in unitGroupSkillList picks its effect and sound.
  std::vector<nDataTables::UnitGroupSkill> unitGroupSkillList;
  std::vector<std::string> leftSkillEffectList, rightSkillEffectList, skillSoundList;
  std::vector<float> timeScaleList{1.0f, 2.0f, 4.0f};

  double totalMyUnitPower = 0, curMyUnitPower = 0, totalEnemyUnitPower = 0, curEnemyUnitPower = 0;
  int curMyUnitCnt = 0, curEnemyUnitCnt = 0;
  double curDisplayMyKillPower = 0, curDisplayEnemyKillPower = 0;
  int curRound = 0;

  float cardBattleStartDelay = 2;
  float turnBuffAnimationTime = 2;
  float atkByatkDelayTime = 0.1f;
  float hpProgressDelay = 0.1f;
  float cardDestroyUIInactiveTime = 1;
  float cardDestroyEffectTotalTime = 2;
  float cardRepositionDelay = 0.5f;
  float cardBattleEndDelay = 2;
  float archerTowerAttackDelay = 3;
  float defenseWeaponAttackDelay = 2;
  float moveOriginToCenterDelay = 1.5f;
  float moveCenterToOriginDelay = 1.5f;
  // The kill-power and round labels swell while their text changes, then shrink back.
  float labelTweenTime = 0.2f;
  engine::Vec3 labelTweenScale{1.3f, 1.3f, 1};
  float roundDisplayTime = 1.5f;
  widgets::TweenScale* roundLabelTweenScale = nullptr;
  widgets::TweenScale* myKillPowerTweenScale = nullptr;
  widgets::TweenScale* enemyKillPowerTweenScale = nullptr;
  // The incoming-attack alert slides in from above the screen's edge.
  engine::Vec3 alertHiddenPos{0, 420, 0}, alertShownPos{0, 300, 0};
  float alertSlideTime = 0.3f;

  std::shared_ptr<BattleLogicPlayer> battleLogicPlayer;
  std::vector<CardBattleScenarioStep> cardBattleScenarioList;
  std::map<nDataTables::UnitGroupType, engine::WeakHandle<CardBattleUnitIcon>> LeftTroopUnitDic,
      RightTroopUnitDic;
  CardBattleUIType cardBattleUIType = CardBattleUIType::None;
  bool isWin = false, isMyAttackBattle = false, isReplay = false, isPause = false;
  bool displayAlertBtn = false;
  float timeScale = 1;
  ui::GameState beforeGameState{};
  protocol::MailBody claMailObj;

  void SetInfo(std::shared_ptr<BattleLogicPlayer> player, protocol::MailBody mail, bool win,
               bool myAttack, CardBattleUIType type);
  void SetInfo(std::shared_ptr<BattleLogicPlayer> player, bool win, bool myAttack,
               CardBattleUIType type);
  void Init();
  void PlayReplay();
  void DestroyCard(CardBattleUnitIcon* card);

  std::vector<std::string> GetEffect(CardBattleControllType kind, bool isLeft,
                                     nDataTables::UnitGroupSkill skill, int deaths) const;
  std::vector<std::string> GetEffectSound(CardBattleControllType kind,
                                          nDataTables::UnitGroupSkill skill, int deaths) const;
  const std::string& GetDeathProgressEffect() const { return deathProgressEffect; }
  const std::string& GetCardDestroyEffect() const { return cardDestroyEffect; }
  engine::Object* GetCenterFightTr() { return centerFightTr.Get(); }

  void AddSpecialUnitBuffLog(CardBattleScenarioStep& step);
  void AddTurnBuffLog(const CardBattleScenarioStep& step);
  void AddAttackLog(const CardBattleScenarioStep& step);
  void AddLogMessage(const CardBattleScenarioStep& step);

  void OnClickPause();
  void OnClickTimeScale();
  void OnClickBackButton() override;
  void OnCangeExistMarchToWatchTower(bool isComing, bool withAttackMarch);

  // The step being played (its index in the list); the list's size once the end has come.
  size_t CurrentStep() const { return curStep_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void InitBattleCardList(
      const BattleLogEntry_TroopCount* troop,
      std::map<nDataTables::UnitGroupType, engine::WeakHandle<CardBattleUnitIcon>>& side,
      bool isLeft);
  void UpdateUnitCntPower();
  void UpdateUI();
  void SetKillPower(widgets::UILabel* label, widgets::TweenScale* tween, double value,
                    double& shown);
  void SetRoundUI(int round);
  void InitTimeScale();
  void ApplyTimeScale(float speed, bool save);
  void BattleEnd();
  void AddLogLine(bool isLeft, const std::string& text);
  void EndLogLines(size_t added);
  CardBattleUnitIcon* Card(bool left, nDataTables::UnitGroupType group);
  std::vector<CardBattleUnitIcon*> AllCards();
  float ResetAllPositions();
  static engine::Routine PlaySteps(CardBattleUI* self);
  static engine::Routine PlayStep(CardBattleUI* self, size_t index);
  static engine::Routine LabelTween(widgets::UILabel* label, widgets::TweenScale* tween,
                                    std::string text);

  size_t curStep_ = 0;
  engine::RoutineHandle player_;
  std::vector<engine::RoutineHandle> labelTweens_;
  int logLines_ = 0;
};

}  // namespace battle
