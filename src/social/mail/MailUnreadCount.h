// The mailbox's unread counts on any view that carries this component: one optional label per
// mail category, one for the messenger's groups and one for the total. A count above the
// constant table's CVT_MailNotiMaxCount shows as "max+" text; a count of 0 hides its label.
//
//   auto* counts = hud->AddComponent<social::MailUnreadCount>();
//   counts->allCountLabel = totalLabel->WeakAs<widgets::UILabel>();   // before the view starts
#pragma once

#include <cstdint>
#include <string>

#include "core/GameNotification.h"
#include "engine/WeakHandle.h"
#include "widgets/Label.h"

namespace social {

class MailUnreadCount : public core::GameNotification {
 public:
  engine::WeakHandle<widgets::UILabel> quillTalkCountLabel;
  engine::WeakHandle<widgets::UILabel> noticeCountLabel, pvpCountLabel, pveCountLabel,
      gatherCountLabel, allianceCountLabel, systemCountLabel;
  engine::WeakHandle<widgets::UILabel> allCountLabel;

  void OnGetUnreadMailCount(
      const packet_client2continent::RspGetUnreadMailCount_data& counts) override;
  static std::string GetUnreadCountText(int _Count);

 protected:
  // Hides every label and asks for the counts.
  void Init() override;
};

}  // namespace social
