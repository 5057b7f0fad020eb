// The card battle's log: one line per buff that becomes active, per struck card of an attack and
// per tower or weapon hit, styled as the player's side (left) or the enemy's (right); and the
// check that opens when the player tries to leave a card battle (PopupType::CardBattleReturnCheck).
//
//   auto* line = widgets::CreateView<CardBattleLog>(engine, "", table, "Line");
//   line->SetLogForAttack(true, hitter, struck, skill);   // the text from the log rules
//
// The texts come from rules/battle/CardBattleCards.h.
#pragma once

#include <functional>
#include <string>

#include "rules/battle/CardBattleTypes.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/View.h"

namespace battle {

class CardBattleLog : public widgets::View {
 public:
  widgets::Part<engine::Object> attackLogObj{this, "Attack"};
  widgets::Part<widgets::UILabel> attackLabel{this, "Attack/Label"};
  widgets::Part<engine::Object> defenseLogObj{this, "Defense"};
  widgets::Part<widgets::UILabel> defenseLabel{this, "Defense/Label"};
  std::string logMessage;
  bool isLeftLog = false;
  widgets::UILabel* curLabel = nullptr;

  void SetLogForBuff(bool isLeft, nDataTables::UnitGroupType group,
                     nDataTables::UnitGroupSkill skill, bool isAttackTroop, bool isHitActor);
  void SetLogForSpecialBuff(bool isLeft, nDataTables::UnitGroupType group,
                            nDataTables::UnitGroupSkill skill, float value, bool isAttackBuff);
  void SetLogForAttack(bool isLeft, const CardBattleScenarioActorCardInfo& hit,
                       const CardBattleScenarioActorCardInfo& beHit,
                       nDataTables::UnitGroupSkill skill);
  void SetLogForArcherTower(bool isLeft, const CardBattleScenarioActorCardInfo& beHit);
  void SetLogForDefenseWeapon(bool isLeft, const CardBattleScenarioActorCardInfo& beHit);

 protected:
  void Start() override;
};

class CardBattleReturnCheckUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIButton> goToFieldBtn{this, "GoToField"};
  widgets::Part<widgets::UIButton> goToTownBtn{this, "GoToTown"};
  widgets::Part<widgets::UIButton> cardBattleOutBtn{this, "CardBattleOut"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  std::function<void()> cancleCB;

  void SetCancleCB(std::function<void()> cb) { cancleCB = std::move(cb); }
  void OnClickGoToFieldBtn();
  void OnClickGoToTownBtn();
  void OnClickCardBattleOutBnt();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

}  // namespace battle
