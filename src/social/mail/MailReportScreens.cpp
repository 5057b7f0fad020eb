// The battle report, composing and alliance mail popups register here, before the mailbox's
// stand-ins take the types still left.
#include "social/mail/MailReportScreens.h"

#include "social/mail/MailAlliancePopups.h"
#include "social/mail/MailBattleBuffInfoPopup.h"
#include "social/mail/MailBattleDetailInfoPopup.h"
#include "social/mail/MailBattleMonsterPopups.h"
#include "social/mail/MailBattlePopup.h"
#include "social/mail/MailWriteChooseLordPopup.h"
#include "social/mail/MailWritePopup.h"
#include "ui/UIManager.h"

namespace social {

// Pairs each popup type with the controller class behind it. Code that opens a popup names both
// again, as MakePopup<MailBattleBuffInfoPopup>(PopupType::MailBattleBuffInfo) does, so a class
// changed here must be changed at those calls too.
void RegisterMailReportPopups() {
  using ui::PopupType;
  ui::UIManager::RegisterPopupController<MailBattlePopup>(PopupType::MailBattle);
  ui::UIManager::RegisterPopupController<MailBattleDetailInfoPopup>(
      PopupType::MailBattleDetailInfo);
  // The replay's detail is the same view.
  ui::UIManager::RegisterPopupController<MailBattleDetailInfoPopup>(
      PopupType::MailReplayCardBattleDetail);
  // The raid monster result popup opens this type from its buff button and fills both sides
  // itself, so the class has to keep offering SetInfo_Left and SetInfo_Right.
  ui::UIManager::RegisterPopupController<MailBattleBuffInfoPopup>(PopupType::MailBattleBuffInfo);
  // Unlike the battle detail, the monster, bandit, alliance monster and invade monster popups have
  // a class each, so changing one pairing leaves the others alone.
  ui::UIManager::RegisterPopupController<MailBattleMonsterPopup>(PopupType::MailBattleMonster);
  ui::UIManager::RegisterPopupController<MailBattleBanditPopup>(PopupType::MailBattleBandit);
  ui::UIManager::RegisterPopupController<MailBattleAllianceMonsterPopup>(
      PopupType::MailBattleAllianceMonster);
  ui::UIManager::RegisterPopupController<MailBattleInvadeMonsterPopup>(
      PopupType::MailBattleInvadeMonster);
  ui::UIManager::RegisterPopupController<MailEmperorsWayPopup>(PopupType::MailEmperorsWay);
  ui::UIManager::RegisterPopupController<MailAllianceInvitePopup>(PopupType::MailAllianceInvite);
  ui::UIManager::RegisterPopupController<MailWritePopup>(PopupType::MailWrite);
  ui::UIManager::RegisterPopupController<MailWriteChooseLordPopup>(PopupType::MailWriteChooseLord);
}

}  // namespace social
