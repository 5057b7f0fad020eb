// The report mails the HUD's replay button offers, read from the mail store: the first stored
// mail of a report category with a decoded body. A report category the mailbox never opened is
// loaded when its unread count first arrives after sign-in, so a report that comes later is
// pulled as new mail and offered.
//
//   battle::ReportMails::Install(engine);          // once, under the manager root
//   auto mail = battle::ReportMails::Latest(nDataTables::MailCategoryType::MCT_PvEReport);
#pragma once

#include <optional>

#include "core/GameNotification.h"
#include "core/MailInfo.h"
#include "tables/enums/SystemEnums.h"
#include "ui/MainUI.h"

namespace battle {

class ReportMails : public core::GameNotification {
 public:
  static void Install(engine::Engine& engine);
  static std::optional<ui::MainUI::BattleMail> Latest(nDataTables::MailCategoryType category);
  // The HUD's view of a report mail; none for a mail without a battle to show.
  static std::optional<ui::MainUI::BattleMail> ToBattleMail(const core::ClaMailObj& mail);

  void OnGetUnreadMailCount(
      const packet_client2continent::RspGetUnreadMailCount_data& rsp) override;
};

}  // namespace battle
