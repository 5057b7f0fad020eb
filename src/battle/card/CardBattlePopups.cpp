/*
 * Connects the card battle screens to the rest of the game through function hooks. The mail replay
 * rules call OpenPlayback, ShowOk and ReportSide through their hook table, while the HUD and the
 * result popup use static hooks of their own. Registration makes the popup types known to the UI
 * manager, so it has to come before a hook opens one of them. Install and Uninstall set and clear
 * the same six hooks.
 */
#include "battle/card/CardBattlePopups.h"

#include "battle/BattleLogicPlayer.h"
#include "battle/card/CardBattleLog.h"
#include "battle/card/CardBattleUI.h"
#include "battle/card/MailReplayCardBattleResultUI.h"
#include "battle/card/ReportMails.h"
#include "core/GameData.h"
#include "protocol/LoginCommands.h"
#include "protocol/MailBodyRecords.h"
#include "rules/battle/BattleReportDetail.h"
#include "rules/battle/ShortBattleInfo.h"
#include "ui/MainUI.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"

namespace battle {

namespace pc = packet_client2continent;

namespace {

// A view of a record the caller holds, for the rules that read a decoded body.
template <class T>
protocol::MailBody BodyOf(const T& record) {
  // The shared pointer is built on an empty owner, so it points at the record without counting or
  // freeing it. The MailBody must therefore not outlive the record. The const_cast is needed
  // because the field holds a pointer to non-const void.
  return {.desc = &T::kClientRecordDesc,
          .record = std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<T*>(&record))};
}

// The detail popup's view, when one is on the popup.
rules::GameUtils::BattleMailDetailPopup* DetailView(engine::Object& popup) {
  // The view is found by its type among the popup's components, and the first match wins. A popup
  // without one gives null, and FillDetail then does nothing.
  for (engine::Component* c : popup.Components())
    if (auto* view = dynamic_cast<rules::GameUtils::BattleMailDetailPopup*>(c)) return view;
  return nullptr;
}

// The replayed report is one of the signed-in lord's.
std::string OwnLordID() {
  // Gives an empty string before a login response exists or when it carries no LordID.
  const auto& rsp = core::GameData::rspLogin_data;
  return rsp && rsp->LordID ? *rsp->LordID : std::string();
}

}  // namespace

void CardBattlePopup::FillDetail(engine::Object& popup, const protocol::MailBody& mail,
                                 const rules::GameUtils::ShortBattleResultInBattleMail& mine,
                                 const rules::GameUtils::ShortBattleResultInBattleMail& enemy,
                                 double myKillPower, double enemyKillPower) {
  if (auto* view = DetailView(popup))
    rules::GameUtils::SetBattleMailDetailPopupInfo(mail, OwnLordID(), *view, mine, enemy,
                                                   myKillPower, enemyKillPower);
}

void CardBattlePopup::OpenPlayback(std::shared_ptr<void> player, const protocol::MailBody& mail,
                                   bool win, bool myAttack) {
  auto* ui = ui::UIManager::instance()->MakePopup<CardBattleUI>(ui::PopupType::CardBattle);
  if (!ui) return;
  // The hook passes the player as a void pointer, so this cast is right only for a pointer made
  // from a BattleLogicPlayer.
  ui->SetInfo(std::static_pointer_cast<BattleLogicPlayer>(std::move(player)), mail, win, myAttack,
              CardBattleUIType::MailReplay);
}

void CardBattlePopup::ShowOk(const std::string& text) {
  if (auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK))
    ok->SetPopup(text);
}

std::optional<rules::GameUtils::CardBattleReplaySide> BattleReport::ReportSide(
    const pc::BattleReportMailBody& report, bool mine, const std::string& lordID) {
  bool lordAttacked = false;
  if (report.Attackers)
    for (const auto& a : *report.Attackers)
      if (a.LordID && *a.LordID == lordID) lordAttacked = true;
  // If the lord attacked, mine gives the attacker and the other side the defender; if not, the two
  // swap. A lord found in no attacker entry counts as a defender, also when the report has no
  // attacker list.
  const bool attacker = mine ? lordAttacked : !lordAttacked;
  rules::GameUtils::CardBattleReplaySide side;
  side.checkAttack = attacker;
  const auto role = attacker ? nDataTables::BattleRollTypeGroup::BRTG_Attack
                             : nDataTables::BattleRollTypeGroup::BRTG_Defense;
  side.checkWin = report.BattleWinnerRole == static_cast<uint16_t>(role);
  side.losePower = rules::GameUtils::GetShortBattleInfo(BodyOf(report), attacker).deathPower;
  // Kills are summed over the chosen side's own entries, so entries of 30 and 12 give 42. Without
  // a total or a kill list the count keeps its default.
  const auto& total = attacker ? report.AttackerTotalBattleInfo : report.DefenserTotalBattleInfo;
  if (total && total->KillUnit)
    for (const auto& k : *total->KillUnit) side.killCount += k.KillCount;
  return side;
}

void RegisterCardBattlePopups() {
  ui::UIManager::RegisterPopupController<CardBattleUI>(ui::PopupType::CardBattle);
  ui::UIManager::RegisterPopupController<MailReplayCardBattleResultUI>(
      ui::PopupType::MailReplayCardBattleResult);
  ui::UIManager::RegisterPopupController<CardBattleReturnCheckUI>(
      ui::PopupType::CardBattleReturnCheck);
}

void InstallCardBattleHooks() {
  ui::MainUI::battleMailSource = &ReportMails::Latest;
  MailReplayCardBattleResultUI::fillDetail = &CardBattlePopup::FillDetail;
  auto& hooks = rules::GameUtils::GetCardBattleReplayHooks();
  hooks.openPlayback = &CardBattlePopup::OpenPlayback;
  hooks.showOk = &CardBattlePopup::ShowOk;
  hooks.reportSide = &BattleReport::ReportSide;
  ui::MainUI::replayBattle = [](const ui::MainUI::BattleMail& mail) {
    rules::GameUtils::CheckAndOpenCardBattlePopup(mail.data, mail.lordID);
  };
}

void UninstallCardBattleHooks() {
  auto& hooks = rules::GameUtils::GetCardBattleReplayHooks();
  hooks.openPlayback = nullptr;
  hooks.showOk = nullptr;
  hooks.reportSide = nullptr;
  ui::MainUI::replayBattle = nullptr;
  ui::MainUI::battleMailSource = nullptr;
  MailReplayCardBattleResultUI::fillDetail = nullptr;
}

}  // namespace battle
