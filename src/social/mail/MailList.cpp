/*
 * Fills and drives one mailbox row, which holds a copy of either a mail or a messenger group.
 * SetInfo clears the row, takes the copy and draws it; SetIcon later renews that copy from the
 * stored entry and redraws the marks. Taps and buttons go to the hub, and the callbacks given to
 * it reach the row through a weak handle, as the row may be gone by then. Ticks are written to
 * both the copy and the stored entry.
 */
#include "social/mail/MailList.h"

#include <algorithm>

#include "base/DateTime.h"
#include "base/Format.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/LoginCommands.h"
#include "protocol/MailBodyRecords.h"
#include "protocol/SocialRecords.h"
#include "routine/HubAccess.h"
#include "routine/social/HubMail.h"
#include "routine/social/HubMessenger.h"
#include "rules/device/LordRules.h"
#include "rules/hero/EffectEngine.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/social/MailRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "social/mail/MailPopup.h"
#include "social/mail/MailRowTexts.h"
#include "social/mail/MailTables.h"
#include "social/mail/MailWidgets.h"

namespace social {

namespace pc = packet_client2continent;
using nDataTables::MailCategoryType;
using nDataTables::MailType;
namespace GU = rules::GameUtils;

namespace {

using mailui::Bind;
using mailui::GroupUUID;
using mailui::Show;

// Gives an empty string while the town, its lord data or the nickname is absent.
std::string MyNickname() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLordInfo_data || !town->MyLordInfo_data->LordInfo) return {};
  return town->MyLordInfo_data->LordInfo->Nickname.value_or("");
}

// The span only views the town's own list, so use it at once and don't keep it.
std::span<const pc::LordRelation> Blocked() {
  if (!core::GameData::MyTownInfo) return {};
  return core::GameData::MyTownInfo->BlockLordList;
}

}  // namespace

// At 86399 seconds the age is still shown; from 86400 on the date is, with month 3 and day 7
// padded to 03 and 07. The limit is 24 hours passed, not a change of calendar day.
std::string MailAgeText(int64_t sendTick, int64_t elapsedSec) {
  if (elapsedSec < 24 * 3600) return GU::CalcLastTime(elapsedSec);
  const base::DateTime d = GU::ConvertNanoToLocalDateTime(sendTick);
  return base::Format("{0}.{1:00}.{2:00}", d.Year(), d.Month(), d.Day());
}

// An absent member list counts as 0 and takes the count text, as do three or more members. With
// two, the first nickname that differs from `me` wins; if both equal it, `me` is the title.
std::string QuillTalkGroupTitle(const pc::QuillTalkGroupInfo& group, const std::string& me) {
  const auto& members = group.MemberShortInfo;
  const std::size_t n = members ? members->size() : 0;
  if (n == 1) return me;
  if (n == 2) {
    for (const auto& m : *members)
      if (m.Nickname.value_or("") != me) return m.Nickname.value_or("");
    return me;
  }
  // Text 10082 is the frame: it is filled with text 10080 and with text 10081, which itself takes
  // the member count.
  return rules::LocalText("String_UI_Mail", 10082, rules::LocalText("String_UI_Mail", 10080),
                          rules::LocalText("String_UI_Mail", 10081, static_cast<int64_t>(n)));
}

void MailList::Awake() {
  View::Awake();
  // The marks' sprites when the row has no template of its own.
  const std::pair<widgets::UISprite*, const char*> marks[] = {
      {unReadSprite.Get(), "mail_unread"}, {unreadBGSprite.Get(), "mail_unread_bg"},
      {readSprite.Get(), "mail_read"},     {gLock.Get(), "icon_lock"},
      {gPresent.Get(), "icon_present"},    {gCheck.Get(), "icon_check"},
      {atkLeader.Get(), "leader_attack"},  {defLeader.Get(), "leader_defense"}};
  for (const auto& [sprite, name] : marks)
    if (sprite->SpriteName().empty()) sprite->SetSpriteName(name);
  Bind(listButton.Get(), this, &MailList::OnListClick);
  Bind(receiveButton.Get(), this, &MailList::OnReceivePresent);
  Bind(lockButton.Get(), this, &MailList::OnLock);
  Bind(checkButton.Get(), this, &MailList::OnCheck);
}

core::ClaMailObj* MailList::StoredMail() const {
  if (!claMailObj || !claMailObj->mailObj) return nullptr;
  // The list the row was filled from; a row outside the mailbox looks in its type's category.
  const MailCategoryType category =
      mailbox ? mailbox->currentMailCategoryType
              : GU::GetMailTypeToMailCategoryType(claMailObj->mailObj->MailType);
  return GU::GetClaMailObj(category, claMailObj->UUID());
}

// The pointer leads into the live group list, which may change during a request, so look the group
// up for each use instead of keeping it.
core::ClaQuillTalkGroup* MailList::StoredGroup() const {
  if (!claQuillTalkGroup || !core::GameData::QuillTalkInfo) return nullptr;
  const std::string uuid = GroupUUID(*claQuillTalkGroup);
  for (auto& g : core::GameData::QuillTalkInfo->claQuillTalkGroupList)
    if (GroupUUID(g) == uuid) return &g;
  return nullptr;
}

// Portrait and icon are hidden here because the later steps only ever switch them on; a reused row
// would otherwise keep those of its last entry. Clearing both copies first also means that at most
// one of them is set, which the mail-or-group branches rely on.
void MailList::Reset() {
  Show(txLordIcon.Get(), false);
  Show(spTitleIcon.Get(), false);
  claMailObj.reset();
  claQuillTalkGroup.reset();
}

// The copy must be taken before SetIcon and SetCheck, which both work on it. `mail` must not refer
// to this row's own claMailObj, since Reset clears that first.
void MailList::SetInfo(const core::ClaMailObj& mail) {
  Reset();
  claMailObj = mail;
  if (!mail.mailObj) return;
  GetObject().SetName(mail.UUID());
  SetTime(mail.mailObj->SendTime);
  SetIcon();
  SetCheck(mail.isChecked);
  const MailRowText t = MailRowTexts(mail);
  lbTitle->SetText(t.title);
  lbContent->SetText(t.text);
  if (t.portrait) {
    Show(txLordIcon.Get(), true);
    txLordIcon->mainTexture =
        GU::GetSmallGreatManImage(static_cast<nDataTables::GreatManType>(*t.portrait));
  }
}

void MailList::SetInfo(const core::ClaQuillTalkGroup& group) {
  Reset();
  claQuillTalkGroup = group;
  if (!group.QuillTalkGroupInfo) return;
  const pc::QuillTalkGroupInfo& info = *group.QuillTalkGroupInfo;
  GetObject().SetName(GroupUUID(group));
  lbTitle->SetText(QuillTalkGroupTitle(info, MyNickname()));
  const pc::QuillTalkMessage* last = info.LastMsg.get();
  std::string text;
  // The text stays empty without a last message, without a sender's nickname, or when the block
  // list matches the message. The portrait and time below depend only on there being a message.
  if (last && last->Nickname && !last->Nickname->empty() &&
      !GU::CheckBlockQuillTalkMessage(Blocked(), *last))
    text = last->Msg.value_or("");
  lbContent->SetText(text);
  if (last) {
    Show(txLordIcon.Get(), true);
    txLordIcon->mainTexture =
        GU::GetSmallGreatManImage(static_cast<nDataTables::GreatManType>(last->GreatmanType));
  }
  SetTime(last ? last->WriteTime : 0);
  SetIcon();
  SetCheck(group.isChecked);
}

// A tick of 0 means there is no time to show and hides the label; any other value switches it on
// again for a reused row.
void MailList::SetTime(int64_t tick) {
  widgets::UILabel* label = lbTime.Get();
  label->GetObject().SetActive(tick != 0);
  if (tick == 0) return;
  // The device's time is the server clock the client keeps.
  const base::DateTime now = GU::ConvertNanoToLocalDateTime(GU::CurrentServerTick());
  const base::DateTime sent = GU::ConvertNanoToLocalDateTime(tick);
  // The cast drops the fraction, so 59.9 seconds count as 59.
  const auto elapsed = static_cast<int64_t>((now - sent).TotalSeconds());
  label->SetText(MailAgeText(tick, elapsed));
}

// A group counts as new while its unread count isn't 0, so a count of 3 shows "3" with the unread
// marks; a mail goes by IsRead and shows no number. The read mark is always the opposite of the
// unread one.
void MailList::SetNewMark() {
  bool isNew = false;
  if (claQuillTalkGroup) {
    const int32_t unread = claQuillTalkGroup->QuillTalkGroupInfo
                               ? claQuillTalkGroup->QuillTalkGroupInfo->UnreadCount
                               : 0;
    Show(unreadMessageLabel.Get(), unread != 0);
    if (unread != 0) unreadMessageLabel->SetText(std::to_string(unread));
    isNew = unread != 0;
  } else if (claMailObj && claMailObj->mailObj) {
    Show(unreadMessageLabel.Get(), false);
    isNew = !claMailObj->mailObj->IsRead;
  }
  Show(unreadBGSprite.Get(), isNew);
  Show(unReadSprite.Get(), isNew);
  Show(readSprite.Get(), !isNew);
}

void MailList::SetIcon() {
  // The shown copy follows the stored entry (read marks, flags, unread counts).
  if (claQuillTalkGroup) {
    // If the stored entry is no longer found, the row goes on showing its last copy.
    if (core::ClaQuillTalkGroup* g = StoredGroup()) claQuillTalkGroup = *g;
  } else if (core::ClaMailObj* m = StoredMail()) {
    claMailObj = *m;
  }
  // Taken only after the copy is renewed, because that assignment may release the object an
  // earlier pointer led to. It is null for a group, which turns off the mail-only marks below.
  const pc::MailObj* mail = claMailObj && !claQuillTalkGroup ? claMailObj->mailObj.get() : nullptr;
  const auto type = mail ? static_cast<MailType>(mail->MailType) : MailType{};
  if (mail) {
    const auto* mapping = MailMappingOf(type);
    std::string sprite = mapping ? mapping->MailCategoryTypeIMG : std::string();
    // For this kind the body's ranking type picks the icon and replaces the mapped one; if several
    // rows match, the last one counts. Without a match the mapped icon stays.
    if (type == MailType::MT_ActionPointRankingRewardMail)
      if (auto body = claMailObj->data.As<pc::ActionPointRankingRewardMailBody>())
        for (const auto& row : datatables::MailTable()->Mail_RankMailMapping)
          if (static_cast<uint16_t>(row.ActionPointRankingType) == body->RankingType)
            sprite = row.MailCategoryTypeIMG;
    // The sheet's blank cell reads "0": such a kind has no icon of its own.
    if (!sprite.empty() && sprite != "0") {
      Show(spTitleIcon.Get(), true);
      spTitleIcon->SetSpriteName(sprite);
    }
  }
  SetNewMark();
  Show(gPresent.Get(),
       mail && GU::CheckExistNotReceiveMailItem(*mail) != GU::AttachMailItemType::Receive);
  // The lock needs both the mail's own flag and a category that permits protection.
  Show(gLock.Get(), mail && mail->IsProtectedByDelete &&
                        MailCategoryAllows(GU::GetMailTypeToMailCategoryType(type),
                                           &nDataTables::cMail_CategoryAttribute::CanProtect));
  bool atk = false, def = false;
  // Types 1 to 5 are read as battle reports, which can set either leader mark; a scout report can
  // set only the defender's. If the body can't be had as that record, both marks stay off.
  if (mail && static_cast<int>(type) >= 1 && static_cast<int>(type) <= 5) {
    if (auto report = claMailObj->data.As<pc::BattleReportMailBody>()) {
      atk = report->AtkLeaderBuff;
      def = report->DefLeaderBuff;
    }
  } else if (mail && type == MailType::MT_Scout) {
    if (auto scout = claMailObj->data.As<pc::ScoutReportMailBody>()) def = scout->DefLeaderBuff;
  }
  Show(atkLeader.Get(), atk);
  Show(defLeader.Get(), def);
  // Comes last, so that the grid is laid out with the marks' final visibility.
  if (auto* g = grid.Get()) g->Reposition();
}

// The stored entry must get the tick too: SetIcon overwrites the copy from it, so a tick kept only
// in the copy would vanish at the next redraw.
void MailList::SetCheck(bool _Check) {
  if (claQuillTalkGroup) {
    claQuillTalkGroup->isChecked = _Check;
    if (core::ClaQuillTalkGroup* g = StoredGroup()) g->isChecked = _Check;
  } else if (claMailObj) {
    claMailObj->isChecked = _Check;
    if (core::ClaMailObj* m = StoredMail()) m->isChecked = _Check;
  }
  Show(gCheck.Get(), _Check);
}

void MailList::OnCheck() {
  if (claQuillTalkGroup) {
    SetCheck(!claQuillTalkGroup->isChecked);
  } else if (claMailObj) {
    SetCheck(!claMailObj->isChecked);
  }
  // Runs after SetCheck, so the mailbox's buttons are updated with the new tick already stored.
  if (mailbox) mailbox->SetRightButtonGroup();
}

void MailList::OnListClick() {
  auto* hub = routine::Hub<routine::HubMail>();
  auto weak = WeakAs<MailList>();
  // Holds the weak handle rather than `this`, as the list may drop the row before the callback
  // runs.
  const auto refresh = [weak] {
    if (auto* s = weak.Get()) s->SetIcon();
  };
  if (claQuillTalkGroup) {
    routine::Hub<routine::HubMessenger>()->ReqRecentMessageByQuillTalkGroup(
        GroupUUID(*claQuillTalkGroup), refresh);
    hub->ReqGetUnreadMailCount();
    return;
  }
  core::ClaMailObj* mail = StoredMail();
  if (!mail || !mail->mailObj) return;
  // A mail already read is opened directly. An unread one goes through the read request below,
  // which gets the list's category and the redraw as its callback.
  if (mail->mailObj->IsRead) {
    hub->MoveMail(*mail);
    SetIcon();
    return;
  }
  const MailCategoryType shown = mailbox
                                     ? mailbox->currentMailCategoryType
                                     : GU::GetMailTypeToMailCategoryType(mail->mailObj->MailType);
  hub->ReqSetMailReadByUUIDForMoveMail(shown, mail->UUID(), refresh);
}

void MailList::OnReceivePresent() {
  core::ClaMailObj* mail = StoredMail();
  if (!mail) return;
  auto weak = WeakAs<MailList>();
  auto* hub = routine::Hub<routine::HubMail>();
  // The unread count is asked for again even if the row is gone by then; only the redraw needs the
  // row.
  hub->ReqReceiveMailItem({*mail}, [weak, hub] {
    hub->ReqGetUnreadMailCount();
    if (auto* s = weak.Get()) s->SetIcon();
  });
}

// Asks for the opposite of the flag in the row's copy, so an unprotected mail asks for protection.
// The row isn't redrawn here; the lock mark changes at the next SetIcon after the stored flag has
// changed. A mail kind without a mapping is sent as MCT_None.
void MailList::OnLock() {
  if (claQuillTalkGroup || !claMailObj || !claMailObj->mailObj) return;
  const auto* mapping = MailMappingOf(static_cast<MailType>(claMailObj->mailObj->MailType));
  routine::Hub<routine::HubMail>()->ReqSetMailProtectedByDelete(
      !claMailObj->mailObj->IsProtectedByDelete,
      mapping ? mapping->MailCategoryType : MailCategoryType::MCT_None, {claMailObj->UUID()});
}

}  // namespace social
