/*
 * Binds the popup types of mail details to the classes that show them, and sets the hook through
 * which the common list opens a reward list. The registrations must have run before one of these
 * popup types is asked for.
 */
#include "social/mail/MailQuillTalkPopup.h"
#include "social/mail/MailResultPopups.h"
#include "social/mail/MailScoutPopup.h"
#include "social/mail/MailTextPopups.h"

namespace social {

void RegisterMailDetailPopups() {
  using ui::PopupType;
  using ui::UIManager;
  UIManager::RegisterPopupController<MailTextPopup>(PopupType::MailText);
  UIManager::RegisterPopupController<MailTextItemPopup>(PopupType::MailTextItem);
  UIManager::RegisterPopupController<MailTextImagePopup>(PopupType::MailTextImage);
  UIManager::RegisterPopupController<MailTextItemImagePopup>(PopupType::MailTextItemImage);
  UIManager::RegisterPopupController<MailScoutPopup>(PopupType::MailScout);
  UIManager::RegisterPopupController<MailRaidMonsterPopup>(PopupType::MailBattleRaidMonster);
  UIManager::RegisterPopupController<MailRuinPopup>(PopupType::MailRuin);
  UIManager::RegisterPopupController<MailSupportTroopPopup>(PopupType::MailSupportTroop);
  UIManager::RegisterPopupController<MailRewardPopup>(PopupType::MailReward);
  RegisterMailQuillTalkPopup();
  // The hook takes the address of OpenRewardList, so that function's signature must stay in step
  // with the hook's type.
  ui::CommonList::texts().openRewardList = &OpenRewardList;
}

}  // namespace social
