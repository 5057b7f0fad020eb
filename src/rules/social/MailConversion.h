// A received mail made into the entry the mailbox keeps: its body decoded by mail type, the
// resources it gave or cost and the items it gives gathered (merged by type), and the battle
// lists a report leaves out filled, so the report screens never meet an absent list.
//
//   core::ClaMailObj entry = rules::GameUtils::ConvertMailObjToClaMailObj(mail, ownLordID);
//   auto popup = rules::GameUtils::GetMailDetailPopup(entry);   // what MoveMail opens
//
// A body that does not decode leaves `data` empty: the mail still shows with its category's
// texts. The end marker keeps only its record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/MailInfo.h"

namespace rules::GameUtils {

core::ClaMailObj ConvertMailObjToClaMailObj(const packet_client2continent::MailObj& mail,
                                            const std::string& lordID);
// Read for the signed-in lord.
core::ClaMailObj ConvertMailObjToClaMailObj(const packet_client2continent::MailObj& mail);
std::vector<core::ClaMailObj> GetMailObjListToClaMailObjList(
    const std::vector<packet_client2continent::MailObj>& mails);

// The popup type number a mail's detail opens; none for the types without one and for the
// alliance invitation, which asks for its alliance first (IsAllianceInvitationMail).
std::optional<int32_t> GetMailDetailPopup(const core::ClaMailObj& mail);
bool IsAllianceInvitationMail(const core::ClaMailObj& mail);

}  // namespace rules::GameUtils
