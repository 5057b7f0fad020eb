/*
 * Turns a mail, a bookmark, a world treasure or a minigame result into a message type with a JSON
 * link, and posts it to the continent room, the alliance room or both. The popup holds either a
 * mail with its selector or a finished payload, and each SetInfo clears the other source. A mail
 * is converted only when the lord confirms, in OnShared through BuildMailSharePayload, while the
 * other sources arrive already converted.
 */
#include "social/ShareToChat.h"

#include "base/RecordJson.h"
#include "core/ChatLinks.h"
#include "core/GameNotification.h"
#include "field/FieldPopupBinding.h"
#include "protocol/MailBodies.h"
#include "protocol/MailBodyRecords.h"
#include "routine/HubAccess.h"
#include "routine/social/HubChat.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/battle/BattleReportRecords.h"
#include "rules/battle/CardBattleReplay.h"
#include "rules/social/MailRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"

namespace social {

namespace pc = packet_client2continent;
using T = nDataTables::ChattingMessageType;
using C = nDataTables::MailCategoryType;

namespace {

// The world treasure popup opens the share popup before it hands the payload over.
MailSharedPopup* SharePopup() {
  // Reusing the open popup keeps the room choices already made on it; the caller's SetInfo then
  // replaces only what is shared. The result can be null, so callers check it.
  auto* ui = ui::UIManager::instance();
  if (auto* open = ui->GetPopupObj<MailSharedPopup>(ui::PopupType::MailShared)) return open;
  return ui->MakePopup<MailSharedPopup>(ui::PopupType::MailShared);
}

// Values of Result in the scout mail bodies. The first two are also cast unchanged into the link's
// scountResultType.
constexpr uint16_t kScoutSuccess = 1, kScoutFail = 2, kScoutNotOccupyLord = 3;

// Fills the fields that tie a link to its mail. A mail without mailObj gets the category MCT_None.
// Cases that need a fixed category must set it after this call, which would otherwise overwrite
// it.
template <class Link>
void Base(Link& link, const core::ClaMailObj& mail, T type) {
  link.uuid = mail.UUID();
  link.chattingMessageType = type;
  link.mailCategoryType =
      mail.mailObj ? rules::GameUtils::GetMailTypeToMailCategoryType(mail.mailObj->MailType)
                   : C::MCT_None;
}

// The type given here must be the one written into the link by Base, so that the payload and its
// JSON agree.
template <class Link>
SharedPayload Out(const Link& link, T type) {
  return SharedPayload{type, base::ToJsonText(link)};
}

}  // namespace

// The selector names the kind of mail to read, not always the type posted: CMT_RaidMonsterKill
// comes out as CMT_RaidBattleReportSystemLink, and a scout report with Result 3 as
// CMT_ScoutNotOccupyLordSystemLink. A body that does not read as the expected record, or a
// selector not listed, gives nullopt, and the popup then posts nothing.
std::optional<SharedPayload> BuildMailSharePayload(const core::ClaMailObj& mail, T selector) {
  switch (selector) {
    case T::CMT_BattleReportSystemLink: {
      const auto body = mail.data.As<pc::BattleReportMailBody>();
      if (!body) return std::nullopt;
      // The sides as the report popup shows them: the enemy's leader with his own initial.
      pc::BattleReportMailBody sides = *body;
      using K = nDataTables::IdentificationFriendOrFoeType;
      // Which side counts as the lord's own is decided by the mail's lordID, so both lookups must
      // be given the same one.
      const auto mine = rules::GameUtils::GetEnemyOrMyMarchInfoInBattleReportMail(
          sides, K::IFFT_User, mail.lordID);
      const auto enemy = rules::GameUtils::GetEnemyOrMyMarchInfoInBattleReportMail(
          sides, K::IFFT_Enemy, mail.lordID);
      core::BattleReportMailBodyLink link;
      Base(link, mail, T::CMT_BattleReportSystemLink);
      link.oppponenLordAllianceInit = enemy ? enemy->allianceInit : std::string();
      link.opponentLordNickname = enemy ? enemy->leaderNickname : std::string();
      // A report in which the lord's own side is not found is posted as lost.
      link.battleResultType = mine && mine->checkWin ? nDataTables::BattleResultType::BRT_Win
                                                     : nDataTables::BattleResultType::BRT_Lose;
      return Out(link, T::CMT_BattleReportSystemLink);
    }
    case T::CMT_ScoutReportSystemLink: {
      if (const auto scout = mail.data.As<pc::ScoutReportMailBody>()) {
        // Tested before the success and fail check, which would reject this value. This link
        // carries only a coordinate, left as an empty list when the mail has no target position.
        if (scout->Result == kScoutNotOccupyLord) {
          core::ScoutNotOccupyLordMailBodyLink link;
          Base(link, mail, T::CMT_ScoutNotOccupyLordSystemLink);
          link.coordinate = scout->TargetFOPos.value_or(std::vector<int32_t>{});
          return Out(link, T::CMT_ScoutNotOccupyLordSystemLink);
        }
        // A result the readers cannot classify is not posted at all.
        if (scout->Result != kScoutSuccess && scout->Result != kScoutFail) return std::nullopt;
        // Only success and fail get past the check above, so anything but success is a fail here.
        const T type = scout->Result == kScoutSuccess ? T::CMT_ScoutReportSystemLink
                                                      : T::CMT_ScoutFailSystemLink;
        core::ScoutReportMailBodyLink link;
        Base(link, mail, type);
        link.opponentLordAllianceInit = scout->TargetLordAllianceInitial.value_or("");
        link.opponentLordNickname = scout->TargetLordNickname.value_or("");
        link.mailType = nDataTables::MailType::MT_Scout;
        link.scountResultType = static_cast<nDataTables::ScountResultType>(scout->Result);
        return Out(link, type);
      }
      // Tried only when the mail is not the scout's own report: this body belongs to the lord who
      // was scouted.
      if (const auto suffered = mail.data.As<pc::SufferedScoutMailBody>()) {
        if (suffered->Result != kScoutSuccess && suffered->Result != kScoutFail)
          return std::nullopt;
        // The outcome is turned round for the defender: Result 1, a successful scout, becomes the
        // protect-fail type, and 2 becomes the protect-report type. The scountResultType below
        // still holds the scout's own result.
        const T type = suffered->Result == kScoutSuccess ? T::CMT_ScoutProtectFailSystemLink
                                                         : T::CMT_ScoutProtectReportSystemLink;
        core::ScoutReportMailBodyLink link;
        Base(link, mail, type);
        link.opponentLordAllianceInit = suffered->AllianceInitial.value_or("");
        link.opponentLordNickname = suffered->Nickname.value_or("");
        link.mailType = nDataTables::MailType::MT_SufferedScout;
        link.scountResultType = static_cast<nDataTables::ScountResultType>(suffered->Result);
        return Out(link, type);
      }
      return std::nullopt;
    }
    case T::CMT_RaidMonsterKill: {
      const auto body = mail.data.As<pc::RaidMonsterAttackResultMailBody>();
      if (!body) return std::nullopt;
      core::RaidMonsterAttackResultMailBodyLink link;
      Base(link, mail, T::CMT_RaidBattleReportSystemLink);
      link.allianceInit = body->AllianceInitial.value_or("");
      link.attackerLordNickname = body->AttackerLordNickname.value_or("");
      link.attackLordCount = 1;
      return Out(link, T::CMT_RaidBattleReportSystemLink);
    }
    case T::CMT_MonsterReportSystemLink: {
      const auto body = mail.data.As<pc::HuntingResultMailBody>();
      if (!body) return std::nullopt;
      core::HuntingResultMailBodyLink link;
      Base(link, mail, T::CMT_MonsterReportSystemLink);
      // Replaces the category Base derived from the mail's type.
      link.mailCategoryType = C::MCT_PvEReport;
      link.fieldObjType = static_cast<nDataTables::FieldObjType>(body->MonsterType);
      link.level = body->MonsterLv;
      return Out(link, T::CMT_MonsterReportSystemLink);
    }
    case T::CMT_Annihilation: {
      const auto body = mail.data.As<pc::BattleReportMailBody>();
      if (!body) return std::nullopt;
      core::AnnihilationMailLink link;
      Base(link, mail, T::CMT_Annihilation);
      link.mailCategoryType = C::MCT_PvPReport;
      // The link names the defender, whichever side the sharing lord fought on.
      link.alInit = body->DefenserAllianceInitial.value_or("");
      link.nickname = body->DefenserLordNickname.value_or("");
      return Out(link, T::CMT_Annihilation);
    }
    default:
      return std::nullopt;
  }
}

namespace {

// The hub's chat hooks, handed to the share popup beside it.
class MailSharedPopupHooks : public core::GameNotification {
 public:
  // Weak, because the hook can still arrive when the popup no longer exists.
  engine::WeakHandle<MailSharedPopup> popup;
  void OnSendChat(bool sticker) override {
    if (auto* p = popup.Get()) p->OnSendChat(sticker);
  }
};

}  // namespace

void MailSharedPopup::OnSendChat(bool) {
  if (GetObject().ActiveInHierarchy()) rules::ShowToast(rules::LocalText("String_UI_Mail", 10047));
}

void MailSharedPopup::Awake() {
  PopupController::Awake();
  // The check keeps a second hooks component off the object, which would pass each hook to the
  // popup twice.
  if (!GetObject().GetComponent<MailSharedPopupHooks>())
    GetObject().AddComponent<MailSharedPopupHooks>()->popup = WeakAs<MailSharedPopup>();
  field::BindClick(normalButton.Get(), this, &MailSharedPopup::OnSelectNormalChatting);
  field::BindClick(allianceButton.Get(), this, &MailSharedPopup::OnSelectAllianceChatting);
  field::BindClick(shareButton.Get(), this, &MailSharedPopup::OnShared);
  field::BindClick(backButton.Get(), this, &MailSharedPopup::OnClickBackButton);
  SetLabels();
}

// Expects the shared object first and its message type second. The pointer form of any_cast gives
// null on a mismatch instead of throwing, so the mail and the minigame result can be tried in turn
// and at most one fits. Too few or unexpected arguments leave the popup as it was.
void MailSharedPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.size() < 2) return;
  const auto* mail = std::any_cast<core::ClaMailObj>(&args[0]);
  const auto* type = std::any_cast<T>(&args[1]);
  if (mail && type) SetInfo(*mail, *type);
  // A slot-machine result, shared from the machine's result panel.
  const auto* result = std::any_cast<core::MinigameResultLink>(&args[0]);
  if (result && type) SetInfo(SharedPayload{*type, base::ToJsonText(*result)});
}

void MailSharedPopup::SetInfo(const core::ClaMailObj& mail, T type) {
  claMailObj = mail;
  chattingMessageType = type;
  // OnShared prefers a finished payload over a mail, so one left from an earlier share would be
  // posted in place of this mail.
  data.reset();
  SetLabels();
}

void MailSharedPopup::SetInfo(const SharedPayload& payload) {
  claMailObj.reset();
  chattingMessageType = payload.type;
  data = payload;
  SetLabels();
}

// Runs after every change of source or tick, since the wording depends on the message type and the
// two marks on the room flags.
void MailSharedPopup::SetLabels() {
  const bool bookmark = chattingMessageType == T::CMT_BookMarkShareMessage;
  titleLabel->SetText(rules::LocalText("String_UI_Mail", bookmark ? 20001 : 10042));
  explainLabel->SetText(rules::LocalText("String_UI_Mail", bookmark ? 20002 : 10043));
  selectNormalChattingSprite->GetObject().SetActive(checkNormalChatting);
  selectAllianceChattingSprite->GetObject().SetActive(checkAllianceChatting);
}

void MailSharedPopup::OnSelectNormalChatting() {
  checkNormalChatting = !checkNormalChatting;
  SetLabels();
}

void MailSharedPopup::OnSelectAllianceChatting() {
  // Outside an alliance the tick cannot be changed. OnShared checks again, because membership can
  // end while the popup is open.
  if (!rules::GameUtils::CheckJoinAlliance()) {
    rules::ShowToast(rules::LocalText("String_UI_Mail", 10067));
    return;
  }
  checkAllianceChatting = !checkAllianceChatting;
  SetLabels();
}

void MailSharedPopup::OnShared() {
  // The ticks and the payload are copied to locals before the popup closes, so nothing after the
  // close reads its members.
  const bool normal = checkNormalChatting, alliance = checkAllianceChatting;
  const auto payload = data         ? data
                       : claMailObj ? BuildMailSharePayload(*claMailObj, chattingMessageType)
                                    : std::nullopt;
  OnClickBackButton();
  // This return comes before both sends: with both rooms ticked and no alliance, the continent
  // post is dropped as well.
  if (alliance && !rules::GameUtils::CheckJoinAlliance()) {
    rules::ShowOKPopup(rules::LocalText("String_UI_Mail", 10067));
    return;
  }
  if (!payload) return;
  auto* hub = routine::Hub<routine::HubChat>();
  // Each ticked room gets its own request with the same payload. With neither ticked the popup
  // just closes.
  if (normal)
    hub->ReqSendChatForShare(nDataTables::ChattingType::CTT_Continent, payload->type,
                             payload->text);
  if (alliance)
    hub->ReqSendChatForShare(nDataTables::ChattingType::CTT_Alliance, payload->type, payload->text);
}

void MailSharedPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::MailShared);
}

void MailSharedPopup::ShareBookMark(const std::string& name, const std::vector<int32_t>& cell) {
  core::BookMarkMessageLink link;
  link.chattingMessageType = T::CMT_BookMarkShareMessage;
  link.name = name;
  link.coordinate = cell;
  if (auto* p = SharePopup())
    p->SetInfo(SharedPayload{T::CMT_BookMarkShareMessage, base::ToJsonText(link)});
}

// The messageType is cast without a check, so the caller must pass a ChattingMessageType value.
// Unlike the bookmark link, this link has no type written into it here; the type travels in the
// payload alone.
void MailSharedPopup::ShareWorldTreasure(nDataTables::WorldTreasureType type,
                                         const std::string& oldUserName, int messageType) {
  core::WorldTreasureShareLink link;
  link.worldTreasureType = type;
  link.oldUserName = oldUserName;
  if (auto* p = SharePopup())
    p->SetInfo(SharedPayload{static_cast<T>(messageType), base::ToJsonText(link)});
}

}  // namespace social
