// The mailbox's questions about its stored mail: a mail type's category, what is ticked,
// protected, still to receive or at the end of what the server holds, the texts of event, GM
// and update mails and whether this build may take an update mail's items; and the same
// ticking questions for the messenger's groups.
//
//   auto category = rules::GameUtils::GetMailTypeToMailCategoryType(MailType::MT_FieldBattle);
//   if (!rules::GameUtils::CheckExistCheckedMail(category, true)) return;   // OK popup shown
//
// They read GameData::MailInfo and GameData::QuillTalkInfo; the Check... forms that take no
// popup flag open their OK popup themselves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MailInfo.h"
#include "core/SmallHolders.h"
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {
struct MultiLanguageContent;
struct QuillTalkGroupInfo;
}  // namespace packet_client2continent

namespace rules::GameUtils {

// What a mail still holds to receive.
enum class AttachMailItemType : int32_t { Receive = 0, AttachItem = 1, Reward = 2 };

nDataTables::MailCategoryType GetMailTypeToMailCategoryType(nDataTables::MailType type);
nDataTables::MailCategoryType GetMailTypeToMailCategoryType(uint16_t type);

// Attached items first: a pending common reward shows once they are taken.
AttachMailItemType CheckExistNotReceiveMailItem(const packet_client2continent::MailObj& mail);
AttachMailItemType CheckExistNotReceiveMailItem(const core::ClaMailObj& mail);

// The category's stored list (every category has one; MCT_None an empty one).
std::vector<core::ClaMailObj>& MailListOf(nDataTables::MailCategoryType category);
std::vector<std::string> GetUUIDCheckMail(nDataTables::MailCategoryType category);
core::ClaMailObj* GetClaMailObj(nDataTables::MailCategoryType category, std::string_view uuid);
bool CheckGetRecentMailData(nDataTables::MailCategoryType category);
bool CheckExistNotReceiveMail(nDataTables::MailCategoryType category,
                              const std::vector<std::string>& uuids);
bool CheckHaveMail(nDataTables::MailCategoryType category);
bool CheckExistCheckedMail(nDataTables::MailCategoryType category, bool openPopup);
bool CheckAllCheckedExceptLockMail(nDataTables::MailCategoryType category);
bool CheckProtectMailByDelete(const std::vector<std::string>& uuids,
                              nDataTables::MailCategoryType category);
bool CheckMailListEndNetwork(nDataTables::MailCategoryType category);

std::string GetAccessEventMailTitleString(std::string_view key);
std::string GetAccessEventMailContentString(std::string_view key);
std::string ConvertNicknameListToString(const std::vector<std::string>& nicknames);
std::string GetGMSendMailMultiLanguageMailContent(
    const std::optional<std::vector<packet_client2continent::MultiLanguageContent>>& contents);

// Whether an update mail of `version` may be received by the game's version: equal texts without
// parsing; otherwise the dot-separated numbers compared by ReceiveableVersion. A version with a
// part that is not a number allows nothing.
bool ReceiveableUpdateMail(std::string_view version);
bool ReceiveableUpdateMail(std::string_view version, std::string_view gameVersion);
bool ReceiveableVersion(const std::vector<int64_t>& current, const std::vector<int64_t>& mail);
bool ExistUnreceiveableUpdateMail(const std::vector<core::ClaMailObj>& mails);

// Messenger groups; the end marker (no GroupUUID) is left out.
core::ClaQuillTalkGroup ConvertQuillTalkGroupInfoToClaMailQuillTalkGroup(
    const packet_client2continent::QuillTalkGroupInfo& info);
std::vector<core::ClaQuillTalkGroup> ConvertQuillTalkGroupInfoToClaMailQuillTalkGroup(
    const std::vector<packet_client2continent::QuillTalkGroupInfo>& infos);
bool CheckExistCheckedQuillTalkGroup();
bool CheckAllCheckedQuillTalkGroup();
int32_t GetQuilltalkMaxEntryUser();

}  // namespace rules::GameUtils
