// Typed mail bodies: a mail's `Body` text is JSON, read by name into the record that its
// `MailType` names (MailBodyRecords.h).
//
//   protocol::MailBody body = protocol::DecodeMailBody(MailType::MT_FieldBattle, mail.Body);
//   if (auto report = body.As<packet_client2continent::BattleReportMailBody>()) ...
//
// Reading follows base/RecordJson.h: unknown keys are ignored, a missing key keeps the
// constructor's value, null clears a field (a null `Attackers` stays absent). The text "null" is no
// body. A body that does not parse, nests too deep or has a value of the wrong type is logged and
// skipped: the mail then has no body. Nothing throws.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {

// Client-side stand-ins for the two reward mails whose `Body` is never read; they have no fields.
#define REC_CouponRewardMailBody(F)
CLIENT_RECORD(CouponRewardMailBody, REC_CouponRewardMailBody)
#define REC_OutsideLinkRewardMailBody(F)
CLIENT_RECORD(OutsideLinkRewardMailBody, REC_OutsideLinkRewardMailBody)
// The great man freed to the emperor: its kind and who freed it. No mail type carries it yet.
#define REC_GreatmanLiverationToEmperorMailBody(F)   \
  F(::nDataTables::GreatManType, greatManType, NONE) \
  F(std::string, nickname, NONE)                     \
  F(std::string, allianceInit, NONE)
CLIENT_RECORD(GreatmanLiverationToEmperorMailBody, REC_GreatmanLiverationToEmperorMailBody)

}  // namespace packet_client2continent

namespace protocol {

enum class MailBodyForm : uint8_t {
  kNone,     // the mail has no body
  kRecord,   // `Body` is a JSON object read into the record
  kText,     // `Body` is a JSON string: the mail's text
  kStandIn,  // an empty record of a client-side class; `Body` is not read
};

struct MailBodyKind {
  MailBodyForm form = MailBodyForm::kNone;
  const base::RecordDesc* desc = nullptr;  // kRecord and kStandIn
};

// What a mail type carries; values without a member carry nothing.
MailBodyKind MailBodyKindOf(nDataTables::MailType type) noexcept;

// How a mail's detail popup is chosen: a fixed popup, the scout popup for a scout that
// succeeded (`Result` 1), the item popup for a mail that lists items, or the alliance
// invitation, which asks for the alliance first. `otherwise` is the popup when the condition
// fails.
enum class MailPopupRule : uint8_t { kFixed, kScoutResult, kItems, kAllianceInvitation };
struct MailPopupKind {
  int32_t popup = 0;  // the UI manager's popup type number; 0 opens nothing
  MailPopupRule rule = MailPopupRule::kFixed;
  int32_t otherwise = 0;
};
MailPopupKind MailPopupKindOf(nDataTables::MailType type) noexcept;
// The plain text popup: where a mail whose body could not be read opens, whatever its kind.
inline constexpr int32_t kMailTextPopup = 166;

struct MailBody {
  const base::RecordDesc* desc = nullptr;  // the type of `record`; null when there is none
  std::shared_ptr<void> record;
  std::optional<std::string> text;  // the text of a kText mail
  // The mail carried a body that could not be read: its screens say so instead of showing
  // the empty record's blanks.
  bool unreadable = false;

  bool Empty() const noexcept { return !record && !text; }
  // The record when it is a T, else null.
  template <base::ClientRecord T>
  std::shared_ptr<T> As() const {
    if (desc != &T::kClientRecordDesc) return nullptr;
    return std::static_pointer_cast<T>(record);
  }
};

// Deeper bodies are refused before they are parsed.
inline constexpr int kMaxMailBodyDepth = 32;

// `Body` of a mail of `type`. Town-moved mails whose body is "null" and forced-recall mails whose
// body yields nothing get a fresh empty record, since their views need one.
MailBody DecodeMailBody(nDataTables::MailType type, std::string_view body);
// Broken bodies are logged in full only up to a count kept for the process; tests that look for
// the full line start the count again.
void ResetMailBodySkipCount();

// A mail's `AttachItems` text, a JSON array of items; absent for "null" and for a malformed text
// (logged).
std::optional<std::vector<packet_client2continent::InvenItem>> DecodeAttachItems(
    std::string_view text);

}  // namespace protocol
