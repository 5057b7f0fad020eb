/*
 * Fills optional labels with the unread mail counts. Init hides the labels and sends the request,
 * and the answer reaches OnGetUnreadMailCount, which passes each count and their total through
 * Set. A label that was not assigned, or is gone by then, is skipped.
 */
#include "social/mail/MailUnreadCount.h"

#include <algorithm>
#include <limits>

#include "protocol/SocialCommands.h"
#include "routine/HubAccess.h"
#include "routine/social/HubMail.h"
#include "rules/device/TableCache.h"
#include "rules/text/LocalText.h"

namespace social {

namespace {

void Set(engine::WeakHandle<widgets::UILabel>& handle, int64_t count) {
  widgets::UILabel* label = handle.Get();
  if (!label) return;
  label->GetObject().SetActive(count > 0);
  // The total is summed in 64 bits but the text takes an int, so the count is clamped before the
  // cast.
  if (count > 0)
    label->SetText(MailUnreadCount::GetUnreadCountText(
        static_cast<int>(std::min<int64_t>(count, std::numeric_limits<int>::max()))));
}

}  // namespace

void MailUnreadCount::Init() {
  for (auto* h : {&quillTalkCountLabel, &noticeCountLabel, &pvpCountLabel, &pveCountLabel,
                  &gatherCountLabel, &allianceCountLabel, &systemCountLabel, &allCountLabel})
    if (widgets::UILabel* l = h->Get()) l->GetObject().SetActive(false);
  routine::Hub<routine::HubMail>()->ReqGetUnreadMailCount();
}

void MailUnreadCount::OnGetUnreadMailCount(
    const packet_client2continent::RspGetUnreadMailCount_data& c) {
  Set(quillTalkCountLabel, c.QuillTalkCount);
  Set(noticeCountLabel, c.NoticeMailCount);
  Set(pvpCountLabel, c.PvPReportMailCount);
  Set(pveCountLabel, c.PvEReportMailCount);
  Set(gatherCountLabel, c.GatherReportMailCount);
  Set(allianceCountLabel, c.AllianceMailCount);
  Set(systemCountLabel, c.SystemMailCount);
  // Widening the first operand makes the whole sum run in 64 bits.
  const int64_t all = static_cast<int64_t>(c.QuillTalkCount) + c.NoticeMailCount +
                      c.PvPReportMailCount + c.PvEReportMailCount + c.GatherReportMailCount +
                      c.AllianceMailCount + c.SystemMailCount;
  Set(allCountLabel, all);
}

// With a maximum of 99, a count of 99 gives "99", while 100 gives the sheet's text built from 99.
std::string MailUnreadCount::GetUnreadCountText(int _Count) {
  const int max =
      rules::GameUtils::GetConstIntValue(nDataTables::ConstValueType::CVT_MailNotiMaxCount);
  if (_Count <= max) return std::to_string(_Count);
  return rules::LocalText("String_UI_Mail", 89, max);
}

}  // namespace social
