/*
 * Answers the mailbox's questions by scanning the lists in GameData on each call. The category
 * questions reach their mail through MailListOf, which hands out the stored list itself, so a tick
 * set through GetClaMailObj shows in the next question. A list may hold an end marker beside real
 * mail, and the functions differ in whether they count it. Update mails are judged by splitting
 * both versions into numbers and comparing them part by part. The messenger group checks follow
 * the same pattern on QuillTalkInfo.
 */
#include "rules/social/MailRules.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "core/ApplicationData.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "protocol/MailBodies.h"
#include "protocol/MailBodyRecords.h"
#include "protocol/SocialRecords.h"
#include "rules/text/LocalText.h"
#include "tables/groups/MailTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::MailCategoryType;
using nDataTables::MailType;

namespace {

// Does nothing when no HubPopups service is registered; the callers' return values do not depend
// on whether the popup opened.
void MailOkPopup(int key) {
  auto* ui = core::services::Get<core::services::HubPopups>();
  if (!ui) return;
  ui->OpenOkPopup("", LocalText("String_UI_Mail", key), LocalText("String_UI_OK", 50009), nullptr);
}

bool IsCheckedMail(const core::ClaMailObj& m) { return m.isChecked && !m.IsEndMarker(); }

bool IsProtectedMail(const core::ClaMailObj& m) {
  return m.mailObj && m.mailObj->IsProtectedByDelete;
}

// A group with no record or no GroupUUID reads as an empty string, which is how the tick checks
// below recognise the end marker.
std::string QuillGroupUUID(const core::ClaQuillTalkGroup& g) {
  return g.QuillTalkGroupInfo ? g.QuillTalkGroupInfo->GroupUUID.value_or("") : std::string();
}

std::vector<core::ClaQuillTalkGroup>& QuillGroups() {
  static std::vector<core::ClaQuillTalkGroup> none;
  // The fallback list is shared by all calls, so it is emptied each time; otherwise entries a
  // caller had added through the reference would come back later.
  if (!core::GameData::QuillTalkInfo) return none = {};
  return core::GameData::QuillTalkInfo->claQuillTalkGroupList;
}

}  // namespace

// The first mapping row wins. A type without a row becomes MCT_None, for which MailListOf gives an
// empty list.
MailCategoryType GetMailTypeToMailCategoryType(MailType type) {
  for (const auto& row : datatables::MailTable()->Mail_CategoryMapping)
    if (row.MailType == type) return row.MailCategoryType;
  return MailCategoryType::MCT_None;
}

MailCategoryType GetMailTypeToMailCategoryType(uint16_t type) {
  return GetMailTypeToMailCategoryType(static_cast<MailType>(type));
}

AttachMailItemType CheckExistNotReceiveMailItem(const pc::MailObj& mail) {
  const std::string& items = mail.AttachItems ? *mail.AttachItems : std::string();
  // "[]" is an empty JSON array and counts as no items. With AttachItems "[]", CommonRewardType 5
  // and nothing received yet, this test fails and the next one answers Reward.
  if (!mail.AttachItemsReceived && !items.empty() && items != "[]")
    return AttachMailItemType::AttachItem;
  if (mail.CommonRewardType != 0 && !mail.CommonRewardReceived) return AttachMailItemType::Reward;
  return AttachMailItemType::Receive;
}

AttachMailItemType CheckExistNotReceiveMailItem(const core::ClaMailObj& mail) {
  return mail.mailObj ? CheckExistNotReceiveMailItem(*mail.mailObj) : AttachMailItemType::Receive;
}

std::vector<core::ClaMailObj>& MailListOf(MailCategoryType category) {
  static std::vector<core::ClaMailObj> none;
  if (category == MailCategoryType::MCT_None || !core::GameData::MailInfo) return none = {};
  return core::GameData::MailInfo->DicClaMailObj[category];
}

std::vector<std::string> GetUUIDCheckMail(MailCategoryType category) {
  std::vector<std::string> uuids;
  for (const auto& m : MailListOf(category))
    if (m.isChecked) uuids.push_back(m.UUID());
  return uuids;
}

// The pointer leads into the stored vector, so adding or removing mail in that category can leave
// it dangling; use it before the list changes.
core::ClaMailObj* GetClaMailObj(MailCategoryType category, std::string_view uuid) {
  for (auto& m : MailListOf(category))
    if (m.mailObj && m.mailObj->UUID && *m.mailObj->UUID == uuid) return &m;
  return nullptr;
}

// A list holding just the end marker counts as present here, whereas CheckHaveMail treats it as
// having no mail.
bool CheckGetRecentMailData(MailCategoryType category) { return !MailListOf(category).empty(); }

bool CheckExistNotReceiveMail(MailCategoryType category, const std::vector<std::string>& uuids) {
  // A UUID that is not in this category's list is skipped and counts as having nothing to receive.
  for (const std::string& uuid : uuids)
    if (const core::ClaMailObj* m = GetClaMailObj(category, uuid);
        m && CheckExistNotReceiveMailItem(*m) != AttachMailItemType::Receive)
      return true;
  return false;
}

bool CheckHaveMail(MailCategoryType category) {
  const auto& list = MailListOf(category);
  if (std::any_of(list.begin(), list.end(), [](const auto& m) { return !m.IsEndMarker(); }))
    return true;
  MailOkPopup(10233);
  return false;
}

bool CheckExistCheckedMail(MailCategoryType category, bool openPopup) {
  const auto& list = MailListOf(category);
  if (std::any_of(list.begin(), list.end(), IsCheckedMail)) return true;
  if (openPopup) MailOkPopup(10009);
  return false;
}

// Looks for a mail that could still be ticked: unticked, not the end marker and not protected.
// With one ticked mail and one unticked protected mail the answer is true; an empty list also
// gives true.
bool CheckAllCheckedExceptLockMail(MailCategoryType category) {
  const auto& list = MailListOf(category);
  return std::none_of(list.begin(), list.end(), [](const core::ClaMailObj& m) {
    return !m.isChecked && !m.IsEndMarker() && !IsProtectedMail(m);
  });
}

bool CheckProtectMailByDelete(const std::vector<std::string>& uuids, MailCategoryType category) {
  // Stops at the first protected mail, so the popup opens once however many of the chosen mails
  // are protected.
  for (const std::string& uuid : uuids)
    if (const core::ClaMailObj* m = GetClaMailObj(category, uuid); m && IsProtectedMail(*m)) {
      MailOkPopup(10234);
      return true;
    }
  return false;
}

bool CheckMailListEndNetwork(MailCategoryType category) {
  // MCT_None has no stored list that could ever hold an end marker, so it is reported as ended at
  // once.
  if (category == MailCategoryType::MCT_None) return true;
  const auto& list = MailListOf(category);
  return std::any_of(list.begin(), list.end(), [](const auto& m) { return m.IsEndMarker(); });
}

namespace {

std::string AccessEventMailText(std::string_view sheet, std::string_view key) {
  int32_t number = 0;
  const auto read = std::from_chars(key.data(), key.data() + key.size(), number);
  // The whole key must be one number: "12" is looked up as 12, while "12a" stops before its end
  // and gives an empty text, as do an empty key and a number too large for int32_t.
  if (key.empty() || read.ec != std::errc() || read.ptr != key.data() + key.size()) return {};
  return LocalText(sheet, number);
}

}  // namespace

std::string GetAccessEventMailTitleString(std::string_view key) {
  return AccessEventMailText("String_Name_AccessEventMail", key);
}

std::string GetAccessEventMailContentString(std::string_view key) {
  return AccessEventMailText("String_Explain_AccessEventMail", key);
}

std::string ConvertNicknameListToString(const std::vector<std::string>& nicknames) {
  if (nicknames.empty()) return {};
  std::string text = nicknames.front();
  // Text 10147 joins two names at a time, so the result is fed back in: for A, B and C it first
  // joins A with B, then that text with C. A single name is returned without the joining text.
  for (std::size_t i = 1; i < nicknames.size(); ++i)
    text = LocalText("String_UI_Mail", 10147, text, nicknames[i]);
  return text;
}

std::string GetGMSendMailMultiLanguageMailContent(
    const std::optional<std::vector<pc::MultiLanguageContent>>& contents) {
  if (!contents) return {};
  // Returns a pointer into `contents`, or null. The first entry of a language decides: if it has
  // no Content the search ends there, and the caller moves on to the next language.
  auto find = [&](std::optional<nDataTables::SystemLanguageType> language) -> const std::string* {
    if (!language) return nullptr;
    for (const auto& c : *contents)
      if (c.SystemLanguageType == static_cast<uint16_t>(*language))
        return c.Content ? &*c.Content : nullptr;
    return nullptr;
  };
  // The game's language is tried first, then SLT_US. An entry whose Content is present but empty
  // still counts as found and stops the fallback.
  if (const std::string* s = find(core::ApplicationData::GameLanguageType())) return *s;
  if (const std::string* s = find(nDataTables::SystemLanguageType::SLT_US)) return *s;
  return {};
}

namespace {

// The dot-separated numbers of a version; none when a part is empty or not a decimal number, so
// a malformed version from a server allows nothing.
std::optional<std::vector<int64_t>> VersionParts(std::string_view version) {
  std::vector<int64_t> parts;
  while (true) {
    const std::size_t dot = version.find('.');
    // Without a dot, `dot` is npos and substr takes the whole rest. "1.20.3" gives 1, 20, 3; "1."
    // leaves an empty last part, which is refused.
    const std::string_view part = version.substr(0, dot);
    int64_t n = 0;
    const auto read = std::from_chars(part.data(), part.data() + part.size(), n);
    // from_chars accepts a leading minus, hence the separate test for negative numbers; a part too
    // large for int64_t is refused through `ec`.
    if (part.empty() || read.ec != std::errc() || read.ptr != part.data() + part.size() || n < 0)
      return std::nullopt;
    parts.push_back(n);
    if (dot == std::string_view::npos) return parts;
    version.remove_prefix(dot + 1);
  }
}

}  // namespace

bool ReceiveableUpdateMail(std::string_view version) {
  return ReceiveableUpdateMail(version, core::ApplicationData::GameVersion);
}

bool ReceiveableUpdateMail(std::string_view version, std::string_view gameVersion) {
  if (version == gameVersion) return true;
  core::Debug::Log("update mail version " + std::string(version) + ", game version " +
                   std::string(gameVersion));
  const auto current = VersionParts(gameVersion);
  const auto mail = VersionParts(version);
  return current && mail && ReceiveableVersion(*current, *mail);
}

// The first differing part decides, from the left. For game 1.5.0, mail 1.4.9 is allowed because 4
// is below 5, and mail 1.5.1 is refused because 1 is above 0. Equal lists are allowed; lists of
// different length are refused, so 1.5 does not match 1.5.0.
bool ReceiveableVersion(const std::vector<int64_t>& current, const std::vector<int64_t>& mail) {
  if (current.size() != mail.size()) return false;
  for (std::size_t i = 0; i < current.size(); ++i)
    if (current[i] != mail[i]) return mail[i] < current[i];
  return true;
}

bool ExistUnreceiveableUpdateMail(const std::vector<core::ClaMailObj>& mails) {
  for (const auto& m : mails) {
    if (!m.mailObj || m.mailObj->MailType != static_cast<uint16_t>(MailType::MT_UpdateMail))
      continue;
    // A body that does not decode is passed over. A body without a Version is read as "", which
    // has no valid parts and so counts as not receivable unless the game version is empty too.
    if (auto body = m.data.As<pc::UpdateMailBody>();
        body && !ReceiveableUpdateMail(body->Version.value_or("")))
      return true;
  }
  return false;
}

core::ClaQuillTalkGroup ConvertQuillTalkGroupInfoToClaMailQuillTalkGroup(
    const pc::QuillTalkGroupInfo& info) {
  // The record is copied into a new shared object, so later changes to `info` do not reach the
  // group.
  return {std::make_shared<pc::QuillTalkGroupInfo>(info)};
}

std::vector<core::ClaQuillTalkGroup> ConvertQuillTalkGroupInfoToClaMailQuillTalkGroup(
    const std::vector<pc::QuillTalkGroupInfo>& infos) {
  std::vector<core::ClaQuillTalkGroup> groups;
  for (const auto& info : infos)
    groups.push_back(ConvertQuillTalkGroupInfoToClaMailQuillTalkGroup(info));
  return groups;
}

bool CheckExistCheckedQuillTalkGroup() {
  const auto& groups = QuillGroups();
  return std::any_of(groups.begin(), groups.end(),
                     [](const auto& g) { return g.isChecked && !QuillGroupUUID(g).empty(); });
}

bool CheckAllCheckedQuillTalkGroup() {
  const auto& groups = QuillGroups();
  // True when no group with a UUID is left unticked, which includes having no groups at all.
  return std::none_of(groups.begin(), groups.end(),
                      [](const auto& g) { return !g.isChecked && !QuillGroupUUID(g).empty(); });
}

int32_t GetQuilltalkMaxEntryUser() { return core::GameConst::QuilltalkMaxEntryUser - 1; }

}  // namespace rules::GameUtils
