// The HUD's chat preview, the alliance invitation and the battle-report button.
#include "ui/HudSupport.h"
#include "ui/MainUI.h"
#include "ui/MainUIParts.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "core/ChattingInfo.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MailInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/Hub.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "core/services/Tutorial.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/TroopCommands.h"
#include "rules/device/DeviceSettings.h"
#include "rules/device/SceneUtils.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/TimeUtils.h"
#include "tables/enums/AllEnums.h"
#include "ui/BuffListPopup.h"
#include "ui/ExLabel.h"
#include "ui/MainUIHammer.h"
#include "ui/NotifyUI.h"
#include "ui/PopupType.h"
#include "ui/ResourceViewUI.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Markup.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"

namespace ui {

using hud::SetActive;

// Fills the HUD's chat preview, shows an alliance invitation, runs the timed battle-report button
// and answers the taps on the main menu buttons. The chat preview is rebuilt whole on each call
// from the channel in focus, a global that the icon and the message source both follow. For a
// battle report, StartBattleVisualBtn picks the mail and starts a routine that shows the button
// and later hides it, while the stored mail serves the tap. The menu handlers open popups, change
// the game state or pass the tap to a callback or the hub.
void MainUI::SetChattingTypeIcon(nDataTables::ChattingType type) {
  // Any other type leaves the current icon in place.
  if (type == nDataTables::ChattingType::CTT_Alliance) {
    view->chattingTypeIcon->SetSpriteName("Chat_Alliance");
  } else if (type == nDataTables::ChattingType::CTT_Continent) {
    view->chattingTypeIcon->SetSpriteName("Chat");
  }
}

void MainUI::SetChatting() {
  const auto type = core::GameData::curFocusChattingType;
  SetChattingTypeIcon(type);
  std::vector<ChatLine> messages;
  if (chatSource) {
    for (auto& m : chatSource(type)) {
      // Lines with an ID below 1 or with a loading time set are left out before the rows are
      // filled, so they take up no row.
      if (m.ID >= 1 && !m.loadingTime) messages.push_back(std::move(m));
    }
  }
  // The conditional yields a temporary string, which the const reference keeps alive to the end of
  // the function. The literal is used while there is no ChattingInfo.
  const std::string& hex = core::GameData::ChattingInfo
                               ? core::GameData::ChattingInfo->lordNickNameHexCode
                               : std::string("FF8A30FF");
  for (int i = 0; i < kChatRows; ++i) {
    // Bottom row first: the newest message sits lowest.
    const std::string row = "Panel/Chat/Row" + std::to_string(kChatRows - 1 - i);
    auto* nick = widgets::FindOrCreatePath(view->GetObject(), row + "/Nickname");
    auto* msg = widgets::FindOrCreatePath(view->GetObject(), row + "/Message");
    auto* nickLabel = nick->GetComponent<widgets::UILabel>();
    // Rows lacking a label get one here, and later calls find it again instead of adding a second.
    if (!nickLabel) nickLabel = nick->AddComponent<widgets::UILabel>();
    auto* msgLabel = msg->GetComponent<widgets::UILabel>();
    if (!msgLabel) msgLabel = msg->AddComponent<widgets::UILabel>();
    // Rows beyond the messages are blanked so that old text does not linger. With 2 messages, i =
    // 0 and 1 are filled and the rest cleared.
    if (i >= static_cast<int>(messages.size())) {
      nickLabel->SetText("");
      msgLabel->SetText("");
      continue;
    }
    // Counts back from the end: with 5 messages, i = 1 reads index 3. The check above keeps i
    // below the size, so the unsigned subtraction cannot wrap.
    const ChatLine& m = messages[messages.size() - 1 - i];
    // Other players' names and words are theirs: escaped before the client's own colours.
    nickLabel->SetText(
        LocalFormat("String_ui_chatting", 15, hex, widgets::EscapeMarkup(m.SendLordNickname)));
    // The rows lay out around their new texts.
    nickLabel->ResetAndUpdateAnchors();
    msgLabel->ResetAndUpdateAnchors();
    auto* ex = msg->GetComponent<ExLabel>();
    if (!ex) ex = msg->AddComponent<ExLabel>();
    // A translation, once present, replaces the original words, even if it is empty.
    ex->SetText(widgets::EscapeMarkup(m.translated ? *m.translated : m.Msg), 22,
                EmoticonSizeType::Param);
  }
}

void MainUI::SetContinentChatting() {
  // The focus is shared state and stays on the continent after this call, so later refreshes show
  // that channel too.
  core::GameData::curFocusChattingType = nDataTables::ChattingType::CTT_Continent;
  SetChatting();
}

// Uses up the waiting invitation: invite_ is cleared, so a repeat call does nothing until a new
// one is set. An absent lord or alliance name becomes an empty text.
void MainUI::SetAllianceInvite() {
  if (!invite_) return;
  const auto& noti = *invite_;
  invite_ = nullptr;
  view->otherLordTexture->mainTexture = rules::GameUtils::GetSmallGreatManImage(
      static_cast<nDataTables::GreatManType>(noti.LordGreatmanType));
  view->otherLordNickname->SetText(widgets::EscapeMarkup(noti.LordNickname.value_or("")));
  view->allianceInviteMessageLabel->SetText(LocalFormat(
      "String_UI_MainUI", 10001, widgets::EscapeMarkup(noti.AllianceName.value_or(""))));
  SetActive(view->beInvitedFromAlliance.Get(), true);
}

void MainUI::OnOpenInviteAllianceMail() {
  SetActive(view->beInvitedFromAlliance.Get(), false);
  // The mailbox opens on the alliance tab.
  if (const auto& mail = core::GameData::MailInfo)
    mail->mailShortCutType = core::MailShortCutType::AllianceInvite;
  // Opened last, so the short cut is already set when the popup is made. Without MailInfo the
  // mailbox still opens, but no tab is chosen here.
  UIManager::instance()->MakePopup(PopupType::Mail);
}

// Types 1 to 5 and 8 qualify: 5 passes, 6 and 7 do not.
bool MainUI::IsBattleVisualMailType(int32_t mailType) {
  return (mailType >= 1 && mailType <= 5) || mailType == 8;
}

void MainUI::StartBattleVisualBtn() {
  using nDataTables::MailCategoryType;
  if (mailCategory_ != MailCategoryType::MCT_PvPReport &&
      mailCategory_ != MailCategoryType::MCT_PvEReport)
    return;
  // Here the flag prevents a start altogether; raised after the start, it only holds the button on
  // screen before its display time begins.
  if (core::GameData::MailInfo && core::GameData::MailInfo->isStopedBattleBtn) return;
  if (!battleMailSource) return;
  std::optional<BattleMail> mail = battleMailSource(mailCategory_);
  // A mail turned down here leaves the earlier battleMail_ in place.
  if (!mail || !IsBattleVisualMailType(mail->MailType)) return;
  // The routine gets its own copy of the mail, so this must come before the move below, which
  // empties the local one.
  rules::GameUtils::StartCoroutine_Utils(this, IEBattleVisualBtnVisible,
                                         BattleVisualBtnVisible(this, *mail));
  battleMail_ = std::move(mail);  // the tap replays this one, started or not
}

// The mail is taken by value because the routine reads it across its own lifetime, not the
// caller's. self is a bare pointer and must outlive the routine.
engine::Routine MainUI::BattleVisualBtnVisible(MainUI* self, BattleMail mail) {
  engine::Object* button = self->view->battleVisualMenuObj.Get();
  SetActive(button, true);
  // The button slides in; its display time counts once it has arrived.
  float slideSeconds = 0;
  if (auto* slide = button ? button->GetComponent<widgets::TweenPosition>() : nullptr) {
    slide->ResetToBeginning();
    slide->PlayForward();
    // A delay of 0.2 and a duration of 0.3 give a wait of 0.5 seconds. Without a tween it stays 0
    // and the wait is skipped.
    slideSeconds = slide->delay + slide->duration;
  }
  widgets::UILabel* label = self->view->battleVisualMenuLabel.Get();
  // Type 8 is tested first and shows the monster's level whatever the attack flags say. The other
  // texts name the opponent: the defender if the own lord attacked, the attacker if he defended.
  if (mail.MailType == 8) {
    label->SetText(LocalFormat("String_UI_MainUI", 50007, mail.MonsterLv));
  } else if (mail.ownLordAttacked) {
    label->SetText(
        LocalFormat("String_UI_MainUI", 50008, widgets::EscapeMarkup(mail.DefenserLordNickname)));
  } else if (mail.ownLordDefended) {
    label->SetText(
        LocalFormat("String_UI_MainUI", 50006, widgets::EscapeMarkup(mail.AttackerLordNickname)));
  }
  if (slideSeconds > 0) {
    engine::WaitSeconds arrive{slideSeconds};
    co_await arrive;
  }
  // Polled once a second. The display time starts from 0 only after the flag clears, and the loop
  // below no longer looks at it.
  while (core::GameData::MailInfo && core::GameData::MailInfo->isStopedBattleBtn) {
    co_await engine::WaitSeconds{1};
  }
  float elapsed = 0;
  while (elapsed < kBattleVisualSeconds) {
    co_await engine::NextFrame{};
    // Adds up frame times, so the button stays for at least kBattleVisualSeconds and goes on the
    // frame that reaches the limit.
    elapsed += self->GetEngine().DeltaTime();
  }
  self->OffBattleVisualBtn();
}

// battleMail_ is kept, so hiding the button does not forget the report.
void MainUI::OffBattleVisualBtn() {
  IEBattleVisualBtnVisible = {};
  SetActive(view->battleVisualMenuObj.Get(), false);
}

void MainUI::OnClickBattleVisualBtn() {
  if (battleMail_ && replayBattle) replayBattle(*battleMail_);
}

void MainUI::SelectLordInfoBtn() { UIManager::instance()->MakePopup(PopupType::LordInfo, true); }
void MainUI::SelectBattlePointBtn() {
  UIManager::instance()->MakePopup(PopupType::LordDetailInfo, true);
}
void MainUI::SelectVIPInfoBtn() { UIManager::instance()->MakePopup(PopupType::VIPInfo, true); }
void MainUI::SelectInventoryBtn() {
  UIManager::instance()->MakePopup(PopupType::InventoryShop, true);
}
void MainUI::SelectOptionBtn() { UIManager::instance()->MakePopup(PopupType::OptionMain, true); }
void MainUI::OnMail() { UIManager::instance()->MakePopup(PopupType::Mail); }
void MainUI::OnChat() { UIManager::instance()->MakePopup(PopupType::Chatting); }
void MainUI::SelectWorkingListBtn() { UIManager::instance()->MakePopup(PopupType::WorkingList); }
void MainUI::SelectTownBtn() {
  auto* mgr = UIManager::instance();
  // Taps are ignored while the Cloud popup is open, as for the field button.
  if (mgr->IsOpenPopup(PopupType::Cloud)) return;
  // A set callback takes over the way back entirely; the state change is only the fallback.
  if (fieldBackButton) {
    fieldBackButton();
  } else {
    mgr->ChangeGameState(GameStateChangeType::MyTown);
  }
}
void MainUI::SelectContinentMapBtn() {
  if (fieldContinentMapButton) fieldContinentMapButton();
}
void MainUI::OnAlliance() {
  // With no hub registered the tap is dropped, as in the other hub handlers below.
  if (auto* hub = core::services::Get<core::services::Hub>()) hub->OpenAlliancePopup();
}
void MainUI::OnClickQuickSlotIconBtn() {
  if (auto* hub = core::services::Get<core::services::Hub>())
    hub->OpenGreatmanSkillQuickSlotPopup();
}
void MainUI::OpenGoldShop() {
  if (auto* hub = core::services::Get<core::services::Hub>()) hub->OpenGoldShop();
}
void MainUI::SelectFieldBtn() {
  auto* mgr = UIManager::instance();
  if (mgr->IsOpenPopup(PopupType::Cloud)) return;  // a state change is already under way
  mgr->ChangeGameState(GameStateChangeType::Field);
}

}  // namespace ui
