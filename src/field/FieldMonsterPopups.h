// The monster popups of the world map. The information popup (PopupType FieldMonsterInfo) shows
// a small or large monster's troops, rewards and level effects and either attacks it or, when
// the hunting ladder does not reach its level yet, searches for a monster the lord may hunt.
// The first-kill popup (FirstKillMonster) plays a short show over a hunting report's first-kill
// items and only then lets the player take them.
//
//   field::OpenFieldMonsterInfoPopup(monster, {505, 505});   // the tile tap
//   hub->OpenPopupForFirstKill(mails);                       // queues FirstKillMonster
//
// The attack passes the march pre-checks first and opens the attack troop selection; the
// first-kill popup sends nothing, since the items are the lord's by the hunting result.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/MailBodyRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace nDataTables {
struct cMonster;
}

namespace field {

// The hunting ladder: a level may be attacked once the level just below it has been defeated.
constexpr bool MonsterLevelHuntable(int level, int highestKill) { return level <= highestKill + 1; }

class FieldMonsterInfoPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> monsterLvAndNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> monsterMessageLabel{this, "Message"};
  widgets::Part<widgets::UILabel> staminaLabel{this, "Stamina"};
  widgets::Part<widgets::UILabel> monsterPowerLabel{this, "Power"};
  widgets::Part<widgets::UILabel> helpLabel{this, "Help"};
  widgets::Part<widgets::UITexture> monsterTexture{this, "Texture"};
  widgets::Part<widgets::UIGrid> rewardInfoGrid{this, "Rewards"};
  widgets::Part<widgets::UIGrid> troopInfoGrid{this, "Troops"};
  widgets::Part<widgets::UIGrid> buffGrid{this, "Buffs"};
  // The hidden rows the lists are copied from: a reward, a troop and an effect row.
  widgets::Part<engine::Object> fieldMonsterInfoRewardItemListObj{this, "RewardItemListObj"};
  widgets::Part<engine::Object> fieldMonsterInfoTroopListObj{this, "TroopListObj"};
  widgets::Part<engine::Object> buffListObj{this, "BuffListObj"};
  widgets::Part<engine::Object> emptyBuff{this, "EmptyBuff"};
  widgets::Part<widgets::UISprite> bookmarkSpriteObj{this, "BookmarkSprite"};
  widgets::Part<widgets::UIButton> findMonsterButton{this, "FindButton"};
  widgets::Part<widgets::UIButton> attackButton{this, "AttackButton"};
  widgets::Part<widgets::UIButton> bookmarkButton{this, "BookmarkButton"};
  widgets::Part<widgets::UIButton> explainButton{this, "ExplainButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  packet_client2continent::FieldMonsterShortInfo fieldMonsterShortInfo;
  const nDataTables::cMonster* monster = nullptr;
  bool catchBeforeMonster = false;
  // Empty when opened without a tile (the monster tutorial).
  std::vector<int32_t> coordinate;

  void SetInfo(const packet_client2continent::FieldMonsterShortInfo& _FieldMonsterShortInfo,
               const std::vector<int32_t>& _Coord);
  void SetInfo(const packet_client2continent::FieldMonsterShortInfo& _FieldMonsterShortInfo);
  void OnAttack();
  void OnFindMonster();
  void OnAddBookmark();
  void OnExplain();
  void OnClickBackButton() override;
  void OnUpdateBookMarkInfo();

 protected:
  void Awake() override;

 private:
  void SetBG();
  void SetTroops();
  void SetRewards();
  void SetBookmark();
  void SetBuffs();
};

void OpenFieldMonsterInfoPopup(const packet_client2continent::FieldMonsterShortInfo& monster,
                               const std::vector<int32_t>& coord);

class FirstKillMonsterList : public widgets::View {
 public:
  widgets::Part<engine::Object> effect{this, "Effect"};
  // Carries the two position tweens: the slide in from startX, then a settling nudge between
  // its own x's. The row itself when the view has no such object.
  engine::Object* tweenPosition = nullptr;
  float startX = -600;
  void SetInfo(const packet_client2continent::InvenItem& _InvenItem);
  void OnFinishMove() {}
};

class FirstKillMonsterPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UITexture> monsterTexture{this, "Texture"};
  widgets::Part<engine::Object> receiveEffect{this, "ReceiveEffect"};
  widgets::Part<engine::Object> vibrationEffect{this, "VibrationEffect"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> receiveButton{this, "ReceiveButton"};
  // The final scroll's step per frame, back towards y 0.
  float moveUpValue = -40;

  std::shared_ptr<const packet_client2continent::HuntingResultMailBody> huntingResultMailBody;
  bool checkDirectionEnd = false;
  engine::RoutineHandle direction, vibration, moveUp;

  void SetInfo(const packet_client2continent::HuntingResultMailBody& _HuntingResultMailBody);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnReceive();
  void OnClickBackButton() override;
  // The rows shown so far.
  std::size_t ShownRows() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetPopup();
  static engine::Routine Direction(FirstKillMonsterPopup* self);
  static engine::Routine Vibration(FirstKillMonsterPopup* self);
  static engine::Routine MoveUp(FirstKillMonsterPopup* self);
  widgets::UIPanel* Panel();
};

class FieldMonsterObserver : public core::GameNotification {
 public:
  void OnUpdateBookMarkInfo() override;
};

void RegisterFieldMonsterPopups();

}  // namespace field
