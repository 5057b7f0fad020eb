// Until the mailbox lands: the newest battle report of the two report categories, fetched when
// the unread counts come. When a report newer than the one first seen arrives, the views hear
// of a new mail in its category, and the HUD's replay button offers it (MainUI::battleMailSource
// reads it here).
//
//   battle::ReportMailFeed::Install(engine);          // once, under the manager root
//   auto mail = battle::ReportMailFeed::Latest(nDataTables::MailCategoryType::MCT_PvEReport);
//
// The mail store replaces it: its forward fetch fires the same hook with the converted mail.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/GameNotification.h"
#include "protocol/SocialRecords.h"
#include "tables/enums/SystemEnums.h"
#include "ui/MainUI.h"

namespace battle {

class ReportMailFeed : public core::GameNotification {
 public:
  static void Install(engine::Engine& engine);
  static std::optional<ui::MainUI::BattleMail> Latest(nDataTables::MailCategoryType category);
  // The HUD's view of a report mail; none for a mail without a battle to show.
  static std::optional<ui::MainUI::BattleMail> ToBattleMail(
      const packet_client2continent::MailObj& mail, const std::string& lordID);

  void OnGetUnreadMailCount(
      const packet_client2continent::RspGetUnreadMailCount_data& rsp) override;

 private:
  void Fetch(nDataTables::MailCategoryType category);
  std::map<nDataTables::MailCategoryType, int64_t> newest_;  // the newest id seen per category
};

}  // namespace battle
