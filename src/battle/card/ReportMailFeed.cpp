/*
 * Keeps the newest replayable battle mail of each report category and notifies the game when
 * another one turns up. Unread counts start a fetch per category; the reply is reduced to the mail
 * with the highest ID, compared with the ID last seen, decoded by ToBattleMail and stored in the
 * map that Latest reads. The seen IDs belong to the component, while the map is static and emptied
 * by Install.
 */
#include "battle/card/ReportMailFeed.h"

#include "core/GameData.h"
#include "core/MonoSingleton.h"
#include "protocol/LoginCommands.h"
#include "protocol/MailBodyRecords.h"
#include "protocol/SocialCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"

namespace battle {

namespace pc = packet_client2continent;
using nDataTables::MailCategoryType;

namespace {

std::map<MailCategoryType, ui::MainUI::BattleMail>& LatestMails() {
  static std::map<MailCategoryType, ui::MainUI::BattleMail> mails;
  return mails;
}

std::string OwnLordID() {
  const auto& rsp = core::GameData::rspLogin_data;
  return rsp && rsp->LordID ? *rsp->LordID : std::string();
}

}  // namespace

void ReportMailFeed::Install(engine::Engine& engine) {
  LatestMails().clear();
  engine.CreateObject("ReportMailFeed", core::ManagerRoot(engine))->AddComponent<ReportMailFeed>();
}

std::optional<ui::MainUI::BattleMail> ReportMailFeed::Latest(MailCategoryType category) {
  const auto it = LatestMails().find(category);
  if (it == LatestMails().end()) return std::nullopt;
  return it->second;
}

std::optional<ui::MainUI::BattleMail> ReportMailFeed::ToBattleMail(const pc::MailObj& mail,
                                                                   const std::string& lordID) {
  // The type is checked first, so the bodies of other mails are never decoded here.
  if (!ui::MainUI::IsBattleVisualMailType(mail.MailType)) return std::nullopt;
  ui::MainUI::BattleMail out;
  out.MailType = mail.MailType;
  out.lordID = lordID;
  out.data = protocol::DecodeMailBody(static_cast<nDataTables::MailType>(mail.MailType),
                                      mail.Body.value_or(""));
  if (auto report = out.data.As<pc::BattleReportMailBody>()) {
    // The whole attacker list is searched, so a lord who joined someone else's attack counts as
    // attacking too. A lord not in the list, or a report without one, counts as defending.
    bool attacked = false;
    if (report->Attackers)
      for (const auto& a : *report->Attackers) attacked = attacked || a.LordID == lordID;
    out.ownLordAttacked = attacked;
    out.ownLordDefended = !attacked;
    out.AttackerLordNickname = report->AttackerLordNickname.value_or("");
    out.DefenserLordNickname = report->DefenserLordNickname.value_or("");
  } else if (auto hunting = out.data.As<pc::HuntingResultMailBody>()) {
    out.MonsterLv = hunting->MonsterLv;
  } else {
    return std::nullopt;  // no body to replay
  }
  return out;
}

void ReportMailFeed::OnGetUnreadMailCount(const pc::RspGetUnreadMailCount_data& rsp) {
  // The counts only trigger a fetch; how many mails are unread plays no further part.
  if (rsp.PvPReportMailCount > 0) Fetch(MailCategoryType::MCT_PvPReport);
  if (rsp.PvEReportMailCount > 0) Fetch(MailCategoryType::MCT_PvEReport);
}

void ReportMailFeed::Fetch(MailCategoryType category) {
  auto* hub = routine::GameRoutine::instance();
  if (!hub) return;
  auto weak = WeakAs<ReportMailFeed>();
  pc::ReqRecentMailList_data req;
  req.MailCategoryType = static_cast<uint16_t>(category);
  hub->Send(req, [weak, category](const std::shared_ptr<pc::RspRecentMailList_data>& rsp) {
    auto* self = weak.Get();
    if (!self) return;
    const pc::MailObj* newest = nullptr;
    // The highest ID wins whatever the list order: of 7, 12 and 9 it picks 12. Mails of types that
    // cannot be replayed are passed over.
    if (rsp->Mails)
      for (const auto& m : *rsp->Mails)
        if (ui::MainUI::IsBattleVisualMailType(m.MailType) && (!newest || m.ID > newest->ID))
          newest = &m;
    const auto seen = self->newest_.find(category);
    const bool first = seen == self->newest_.end();
    // 0 stands for no replayable mail and is remembered like an ID. After an empty first reply, a
    // mail with ID 5 therefore differs from 0, is not the first reply, and is announced.
    const int64_t id = newest ? newest->ID : 0;
    if (!first && seen->second == id) return;
    // Noted before decoding, so a mail that yields no battle is not decoded again on the next
    // fetch.
    self->newest_[category] = id;
    if (!newest) return;
    auto mail = ToBattleMail(*newest, OwnLordID());
    if (!mail) return;
    // Stored before the notification, so a listener that asks Latest already gets this mail.
    LatestMails()[category] = std::move(*mail);
    // What was there at login is no news.
    if (first) return;
    if (auto* h = routine::GameRoutine::instance())
      h->Notify(
          [category](core::GameNotification& v) { v.OnNewMailExceptQuillTalkGroup(category); });
  });
}

}  // namespace battle
