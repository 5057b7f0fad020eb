/*
 * Shows the outcome of a replayed report: the leaders come from whichever body type the mail
 * holds, the power totals from the short battle info. SetInfo fills the labels and keeps the mail,
 * the win flag and both kill powers. Start reads the flag for the picture and sound, and the
 * detail button passes the rest on, so SetInfo has to come before both.
 */
#include "battle/card/MailReplayCardBattleResultUI.h"

#include <cmath>

#include "base/Format.h"
#include "battle/card/CardBattleUI.h"
#include "protocol/MailBodyRecords.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/battle/CardBattleCards.h"
#include "rules/field/BanditRules.h"
#include "rules/field/FieldNames.h"
#include "rules/field/RaidMonsterRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/EliteBanditTable.h"
#include "widgets/Tween.h"

namespace battle {

namespace {

namespace GU = rules::GameUtils;
namespace pc = packet_client2continent;
constexpr const char* kSheet = "String_UI_CardBattle";

std::string Level(int level) { return rules::LocalText(kSheet, 33, level); }

}  // namespace

void MailReplayCardBattleResultUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<MailReplayCardBattleResultUI>();
  auto bind = [&weak](widgets::UIButton* b, void (MailReplayCardBattleResultUI::*fn)()) {
    // The click handler copies the weak handle, because the local one ends with Awake. A click
    // that comes after the popup is gone finds null and does nothing.
    widgets::EventDelegate::Set(b->onClick, [weak, fn] {
      if (auto* s = weak.Get()) (s->*fn)();
    });
  };
  bind(replayButton.Get(), &MailReplayCardBattleResultUI::OnclickPlayReplay);
  bind(detailButton.Get(), &MailReplayCardBattleResultUI::OnClickDetailButton);
  bind(backButton.Get(), &MailReplayCardBattleResultUI::OnClickBackButton);
}

void MailReplayCardBattleResultUI::SetInfo(const protocol::MailBody& mail, bool win, bool myAttack,
                                           double myKillPower, double enemyKillPower) {
  claMailObj = mail;
  myOriginKillPower = myKillPower;
  enemyOriginKillPower = enemyKillPower;
  isWin = win;
  // The enemy's level is passed as finished text because an alliance monster shows a grade there;
  // the player's own side is a lord with a number in every case.
  auto leaders = [this](const std::string& myNick, int myLv, const std::string& enemyNick,
                        const std::string& enemyLevel) {
    myLeaderNickLabel->SetText(myNick);
    myLeaderLevelLabel->SetText(Level(myLv));
    enemyLeaderNickLabel->SetText(enemyNick);
    enemyLeaderLevelLabel->SetText(enemyLevel);
  };
  // The first body type that matches fills the leaders; if none does, their labels keep the text
  // they had.
  if (auto r = mail.As<pc::BattleReportMailBody>()) {
    const std::string atk = r->AttackerLordNickname.value_or("");
    const std::string def = r->DefenserLordNickname.value_or("");
    // A battle report names attacker and defender, so myAttack decides which of them goes on the
    // player's side. The monster and bandit bodies below put the attacker there whatever myAttack
    // says.
    if (myAttack)
      leaders(atk, r->AttackerLordLv, def, Level(r->DefenserLordLv));
    else
      leaders(def, r->DefenserLordLv, atk, Level(r->AttackerLordLv));
  } else if (auto h = mail.As<pc::HuntingResultMailBody>()) {
    leaders(h->AttackerNickname.value_or(""), h->AttackerLordLv,
            GU::GetMonsterName(static_cast<nDataTables::FieldObjType>(h->MonsterType)),
            Level(h->MonsterLv));
  } else if (auto m = mail.As<pc::RaidMonsterAttackResultMailBody>()) {
    leaders(m->AttackerLordNickname.value_or(""), m->AttackerLordLv,
            GU::GetRaidMonsterName(static_cast<nDataTables::RaidMonsterType>(m->MonType)),
            Level(m->Level));
  } else if (auto b = mail.As<pc::EliteBanditAttackResultMailBody>()) {
    const auto type = static_cast<nDataTables::EliteBanditType>(b->EliteBanditType);
    int level = 0;
    // The mail carries only the bandit's type, so its level is taken from the first table row of
    // that type. Without such a row the level stays 0 and is shown as 0.
    for (const auto& row : datatables::EliteBanditTable()->EliteBandit_Attribute)
      if (row.EliteBanditType == type) {
        level = row.EliteBanditLevel;
        break;
      }
    leaders(b->AttackerLordNickname.value_or(""), b->AttackerLordLv, GU::GetBanditName(type),
            Level(level));
  } else if (auto a = mail.As<pc::AllianceMonsterAttackResultMailBody>()) {
    // Name and grade both come from the table row of the monster's level; with no matching row
    // both labels become empty.
    std::string name, grade;
    for (const auto& row : datatables::AllianceBuildingTable()->AllianceMonster_Attribute)
      if (row.AllianceMonsterLevel == a->AllianceMonsterLevel) {
        name = GU::GetGreatmanName(row.GreatManType);
        grade = GU::GetAllianceMonsterGradeText(row.AllianceMonsterGrade);
        break;
      }
    leaders(a->AttackerLordNickname.value_or(""), a->AttackerLordLv, name, grade);
  }
  // The same mail is read twice with the attack flag flipped, once for each side. The results are
  // kept because the detail popup needs them too.
  myShortBattleResult = GU::GetShortBattleInfo(mail, myAttack);
  enemyShortBattleResult = GU::GetShortBattleInfo(mail, !myAttack);
  auto figures = [](widgets::UILabel* total, widgets::UILabel* lose, widgets::UILabel* remain,
                    double totalPower, double lost) {
    total->SetText(GU::GetNumberString(totalPower, 2, true));
    lose->SetText(GU::GetNumberString(-lost, 2, true));
    // The fraction is cut off, not rounded: a total of 1000 with 300.4 lost leaves 699.6, shown as
    // 699.
    const double left = std::trunc(totalPower - lost);
    remain->SetText(rules::LocalText(kSheet, 28, base::Format("{0:N0}", left)));
  };
  // What one side lost is what the other side killed, so the player's figures take the enemy's
  // kill power and the enemy's take the player's.
  figures(myTotalPowerLabel.Get(), myLosePowerLabel.Get(), myRemainPowerLabel.Get(),
          myShortBattleResult.totalPower, enemyOriginKillPower);
  figures(enemyTotalPowerLabel.Get(), enemyLosePowerLabel.Get(), enemyRemainPowerLabel.Get(),
          enemyShortBattleResult.totalPower, myOriginKillPower);
}

void MailReplayCardBattleResultUI::Start() {
  PopupController::Start();
  // Both pictures are set from the one flag, so exactly one is switched on.
  winEffObj->GetObject().SetActive(isWin);
  defeatEffObj->GetObject().SetActive(!isWin);
  intro.Play(*tweenTargetObj);
  GU::PlayCardBattleSE(isWin ? "battle_result_win" : "battle_card_defeat");
}

void MailReplayCardBattleResultUI::OnclickPlayReplay() {
  auto* mgr = ui::UIManager::instance();
  mgr->ClosePopup(ui::PopupType::MailReplayCardBattleResult);
  // Only the result popup was closed, so the card battle below can still be looked up; if it is
  // not there, nothing is replayed.
  if (auto* battle = mgr->GetPopupObj<CardBattleUI>(ui::PopupType::CardBattle))
    battle->PlayReplay();
}

void MailReplayCardBattleResultUI::OnClickDetailButton() {
  engine::Object* popup =
      ui::UIManager::instance()->MakePopup(ui::PopupType::MailReplayCardBattleDetail);
  // Calling an empty std::function throws, so the hook is tested along with the popup.
  if (popup && fillDetail)
    fillDetail(*popup, claMailObj, myShortBattleResult, enemyShortBattleResult, myOriginKillPower,
               enemyOriginKillPower);
}

void MailReplayCardBattleResultUI::OnClickBackButton() {
  auto* mgr = ui::UIManager::instance();
  // Leaving closes the card battle as well, unlike replay. After the first close only the local
  // manager pointer is used, no member of this popup.
  mgr->ClosePopup(ui::PopupType::MailReplayCardBattleResult);
  mgr->ClosePopup(ui::PopupType::CardBattle);
}

}  // namespace battle
