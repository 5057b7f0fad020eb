/*
 * Holds the text and side of one battle log line, and handles the buttons of the check shown on
 * leaving a card battle. A SetLogFor call only stores the text and the side; Start later copies
 * them to the label, so the call has to come before Start. The check's buttons either close
 * popups, change the game state or hand control back to the battle.
 */
#include "battle/card/CardBattleLog.h"

#include "rules/battle/CardBattleCards.h"

namespace battle {

namespace GU = rules::GameUtils;

void CardBattleLog::SetLogForBuff(bool isLeft, nDataTables::UnitGroupType group,
                                  nDataTables::UnitGroupSkill skill, bool isAttackTroop,
                                  bool isHitActor) {
  isLeftLog = isLeft;
  logMessage = GU::GetCardBattleLogMessage(isLeft, group, skill, isAttackTroop, isHitActor);
}

void CardBattleLog::SetLogForSpecialBuff(bool isLeft, nDataTables::UnitGroupType group,
                                         nDataTables::UnitGroupSkill skill, float value,
                                         bool isAttackBuff) {
  isLeftLog = isLeft;
  logMessage = GU::GetCardBattleLogMessageForSpecialBuff(group, skill, value, isAttackBuff);
}

void CardBattleLog::SetLogForAttack(bool isLeft, const CardBattleScenarioActorCardInfo& hit,
                                    const CardBattleScenarioActorCardInfo& beHit,
                                    nDataTables::UnitGroupSkill skill) {
  isLeftLog = isLeft;
  logMessage = GU::GetCardBattleLogMessage(isLeft, hit, beHit, skill);
}

void CardBattleLog::SetLogForArcherTower(bool isLeft,
                                         const CardBattleScenarioActorCardInfo& beHit) {
  isLeftLog = isLeft;
  logMessage = GU::GetCardBattleLogMessageForArcherTower(beHit);
}

void CardBattleLog::SetLogForDefenseWeapon(bool isLeft,
                                           const CardBattleScenarioActorCardInfo& beHit) {
  isLeftLog = isLeft;
  logMessage = GU::GetCardBattleLogMessageForDefenseWeapon(beHit);
}

// Shows one of the two halves and hides the other, then writes the text to the visible half's
// label. The text is read once here, so a later change of logMessage does not reach the screen.
void CardBattleLog::Start() {
  View::Start();
  attackLogObj->SetActive(isLeftLog);
  defenseLogObj->SetActive(!isLeftLog);
  curLabel = isLeftLog ? attackLabel.Get() : defenseLabel.Get();
  curLabel->SetText(logMessage);
}

// ---------------------------------------------------------------------------------------------

void CardBattleReturnCheckUI::Awake() {
  PopupController::Awake();
  // The handlers hold a weak handle, so a click that arrives after the popup is gone does nothing.
  auto weak = WeakAs<CardBattleReturnCheckUI>();
  auto bind = [&weak](widgets::UIButton* b, void (CardBattleReturnCheckUI::*fn)()) {
    widgets::EventDelegate::Set(b->onClick, [weak, fn] {
      if (auto* s = weak.Get()) (s->*fn)();
    });
  };
  bind(goToFieldBtn.Get(), &CardBattleReturnCheckUI::OnClickGoToFieldBtn);
  bind(goToTownBtn.Get(), &CardBattleReturnCheckUI::OnClickGoToTownBtn);
  bind(cardBattleOutBtn.Get(), &CardBattleReturnCheckUI::OnClickCardBattleOutBnt);
  bind(backButton.Get(), &CardBattleReturnCheckUI::OnClickBackButton);
}

namespace {
// Already there: closing every popup closes the card battle too, with no cloud.
void GoTo(ui::GameState state, ui::GameStateChangeType change) {
  auto* mgr = ui::UIManager::instance();
  if (mgr->GetCurGameState() == state)
    mgr->CloseAllPopup();
  else
    mgr->ChangeGameState(change);
}
}  // namespace

void CardBattleReturnCheckUI::OnClickGoToFieldBtn() {
  GoTo(ui::GameState::Field, ui::GameStateChangeType::Field);
}

void CardBattleReturnCheckUI::OnClickGoToTownBtn() {
  GoTo(ui::GameState::MyTown, ui::GameStateChangeType::MyTown);
}

void CardBattleReturnCheckUI::OnClickCardBattleOutBnt() {
  auto* mgr = ui::UIManager::instance();
  // The check closes before the battle under it. cancleCB is not called on this path, so the
  // battle is not resumed on its way out.
  mgr->ClosePopup(ui::PopupType::CardBattleReturnCheck);
  mgr->ClosePopup(ui::PopupType::CardBattle);
}

void CardBattleReturnCheckUI::OnClickBackButton() {
  // The callback is copied out first, because closing the popup may destroy this object and its
  // member with it. An empty callback is skipped.
  auto cb = cancleCB;
  ui::UIManager::instance()->ClosePopup(ui::PopupType::CardBattleReturnCheck);
  if (cb) cb();
}

}  // namespace battle
