/*
 * Turns stored report mails into what the HUD's replay button shows, and loads a report category
 * when its unread count arrives. Latest picks a mail from the store and ToBattleMail converts it,
 * working out which side the lord fought on. The count handler only starts a load; when the reply
 * comes, it reads the result back from the same store, so the component keeps no state of its own.
 */
#include "battle/card/ReportMails.h"

#include "core/GameData.h"
#include "core/MonoSingleton.h"
#include "protocol/LoginCommands.h"
#include "protocol/MailBodyRecords.h"
#include "protocol/SocialCommands.h"
#include "routine/HubAccess.h"
#include "routine/social/HubMail.h"
#include "rules/social/MailRules.h"

namespace battle {

namespace pc = packet_client2continent;
using nDataTables::MailCategoryType;

void ReportMails::Install(engine::Engine& engine) {
  engine.CreateObject("ReportMails", core::ManagerRoot(engine))->AddComponent<ReportMails>();
}

std::optional<ui::MainUI::BattleMail> ReportMails::Latest(MailCategoryType category) {
  // The first mail with a body decides. If ToBattleMail turns it down, the answer is nullopt and
  // later mails are not tried.
  for (const auto& m : rules::GameUtils::MailListOf(category))
    if (!m.data.Empty()) return ToBattleMail(m);
  return std::nullopt;
}

namespace {

// The mail's own lordID is used only while the login data or its lord id is absent or empty.
std::string OwnLordID(const core::ClaMailObj& mail) {
  const auto& login = core::GameData::rspLogin_data;
  if (login && login->LordID && !login->LordID->empty()) return *login->LordID;
  return mail.lordID;
}

}  // namespace

std::optional<ui::MainUI::BattleMail> ReportMails::ToBattleMail(const core::ClaMailObj& mail) {
  if (!mail.mailObj || !ui::MainUI::IsBattleVisualMailType(mail.mailObj->MailType))
    return std::nullopt;
  ui::MainUI::BattleMail out;
  out.MailType = mail.mailObj->MailType;
  out.lordID = mail.lordID;
  out.data = mail.data;
  if (auto report = out.data.As<pc::BattleReportMailBody>()) {
    // The signed-in lord's side, by the lists; a lord on neither side keeps the HUD's text.
    const std::string me = OwnLordID(mail);
    auto holdsMe = [&](const auto& list) {
      if (!list || me.empty()) return false;
      for (const auto& l : *list)
        if (l.LordID && *l.LordID == me) return true;
      return false;
    };
    out.ownLordAttacked = holdsMe(report->Attackers);
    // Attacking takes precedence, so both flags are never set together; with an empty id both stay
    // false.
    out.ownLordDefended = !out.ownLordAttacked && holdsMe(report->Defensers);
    out.AttackerLordNickname = report->AttackerLordNickname.value_or("");
    out.DefenserLordNickname = report->DefenserLordNickname.value_or("");
  } else if (auto hunting = out.data.As<pc::HuntingResultMailBody>()) {
    out.MonsterLv = hunting->MonsterLv;
  } else {
    return std::nullopt;  // no body to replay
  }
  return out;
}

void ReportMails::OnGetUnreadMailCount(const pc::RspGetUnreadMailCount_data& rsp) {
  auto* hub = routine::Hub<routine::HubMail>();
  if (!hub) return;
  for (auto [category, count] :
       {std::pair{MailCategoryType::MCT_PvPReport, rsp.PvPReportMailCount},
        std::pair{MailCategoryType::MCT_PvEReport, rsp.PvEReportMailCount}}) {
    if (count <= 0 || rules::GameUtils::CheckGetRecentMailData(category)) continue;
    // The reply may come after this component is gone, so the callback holds a weak handle.
    auto weak = WeakAs<ReportMails>();
    hub->ReqRecentdMailList(category, [weak, category] {
      if (!weak.Get()) return;
      // The newest report unread: it arrived since sign-in, so the HUD hears of it as new.
      for (const auto& m : rules::GameUtils::MailListOf(category)) {
        // End markers are passed over before mailObj is dereferenced.
        if (m.IsEndMarker()) continue;
        if (!m.mailObj->IsRead)
          if (auto* h = routine::Hub<routine::HubMail>())
            h->Notify([category](core::GameNotification& v) {
              v.OnNewMailExceptQuillTalkGroup(category);
            });
        break;
      }
    });
  }
}

}  // namespace battle
