/*
 * Keeps a box of mails for each lord and answers the client's mail commands out of it. Load,
 * FileReports and Compose all hand their mails to File, which numbers a mail, fills in its missing
 * fields and appends it, so a box runs from the lowest id to the highest and Reply's paging rests
 * on that order. Mails are looked up by lord and UUID, and commands that name mails also require
 * their category to match. Bodies and attachments are held as JSON text inside the mail and parsed
 * again when read. AttachedItems has to run before the Reply that takes the items, because that
 * Reply marks them received.
 */
#include "devserver/continent/ContinentMail.h"

#include <algorithm>

#include "tables/enums/SystemEnums.h"

namespace devserver {

namespace {

using packet_client2continent::CommandID;
using packet_client2continent::NotiID;

constexpr int64_t kSecond = 1'000'000'000;
constexpr uint16_t kLetterMail = 13;  // MT_UserSendItem
// The category that GetUnreadMailCount reports as SystemMailCount, so an unread letter from
// another lord shows up in that count.
constexpr uint16_t kSystemCategory = 6;

// Also carries success: the two attachment commands answer with "EC_None" through it.
base::Json Error(const std::string& name) { return base::Json{{"Error", name}}; }

// A missing key, a value that is not a number and a `j` that is not an object all give the
// fallback, so requests can be read without checking them first. A fraction is cut off by the
// conversion.
int64_t Number(const base::Json& j, const char* key, int64_t fallback = 0) {
  const auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<int64_t>() : fallback;
}

// Absent and wrongly typed values look the same as an empty string, so callers for whom that
// matters test for empty themselves.
std::string Text(const base::Json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Entries that are not strings are skipped without a trace; they do not appear in a FailedList
// either.
std::vector<std::string> Texts(const base::Json& j, const char* key) {
  std::vector<std::string> out;
  if (auto it = j.find(key); it != j.end() && it->is_array())
    for (const auto& v : *it)
      if (v.is_string()) out.push_back(v.get<std::string>());
  return out;
}

bool Contains(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

// Keys the client's MailObj has; the rest of an entry steers the loading.
base::Json MailObjOf(const base::Json& entry) {
  // Keys the entry lacks stay absent here; File later supplies the UUID and the four flags.
  base::Json mail = base::Json::object();
  for (const char* key :
       {"UUID", "MailType", "IsRead", "IsProtectedByDelete", "AttachItemsReceived",
        "CommonRewardReceived", "CommonRewardType", "CommonRewardIDX"})
    if (entry.contains(key)) mail[key] = entry[key];
  // Written out as the JSON text the client reads (a GM mail's body is a JSON string).
  for (const char* key : {"Body", "AttachItems"})
    if (auto it = entry.find(key); it != entry.end()) mail[key] = it->dump();
  return mail;
}

// The enum value is a bit position, not a mask, and the shift is done in 64 bits so that high
// positions fit.
base::Json Flagged() {
  return base::Json{
      {"Flags", uint64_t{1} << static_cast<int>(nDataTables::ChangeDataFlag::CDF_NewMail)}};
}

}  // namespace

// Returns an empty string for a good mailbox, otherwise the first reason for refusing it. The
// other keys are not looked at, since loading has defaults for them.
std::string ContinentMail::Check(const base::Json& mailbox) {
  if (!mailbox.is_array()) return "\"mailbox\" is not a list";
  for (const auto& m : mailbox) {
    if (!m.is_object()) return "a \"mailbox\" entry is not an object";
    if (!m.contains("category") || !m["category"].is_number_integer())
      return "a \"mailbox\" entry lacks its \"category\"";
    if (!m.contains("MailType") || !m["MailType"].is_number_integer())
      return "a \"mailbox\" entry lacks its \"MailType\"";
  }
  return {};
}

void ContinentMail::Load(const base::Json& mailbox, const std::string& playerID, int64_t now) {
  // One bad entry refuses the whole mailbox, so nothing is filed from a list that is only partly
  // usable.
  if (!Check(mailbox).empty()) return;
  for (const auto& entry : mailbox) {
    const std::string to = entry.contains("to") ? Text(entry, "to") : playerID;
    const auto category = static_cast<uint16_t>(Number(entry, "category"));
    const int64_t count = std::max<int64_t>(1, Number(entry, "count", 1));
    for (int64_t i = 0; i < count; ++i) {
      base::Json mail = MailObjOf(entry);
      // Copies need UUIDs of their own because Find stops at the first match: "m" with a count of
      // 3 becomes "m-1", "m-2" and "m-3". An entry without a UUID gets one from File.
      if (count > 1 && mail.contains("UUID"))
        mail["UUID"] = mail["UUID"].get<std::string>() + "-" + std::to_string(i + 1);
      // Copies are a second apart, the first the oldest; a written time (a mail of no date,
      // 0) is kept as it is.
      mail["SendTime"] = entry.contains("SendTime")
                             ? Number(entry, "SendTime")
                             : now - (Number(entry, "ago") + count - 1 - i) * kSecond;
      // The changed-mail flags File raises are dropped, so loading notifies no session.
      Pushes none;
      File(to, category, std::move(mail), none);
    }
  }
}

// Takes over the mail, stores it at the end of the lord's box, creating the box if needed, and
// tells the lord that mail changed. Any "ID" already in the mail is overwritten; a UUID or flag
// already there is kept. SendTime is left to the caller.
void ContinentMail::File(const std::string& lordID, uint16_t category, base::Json mail,
                         Pushes& out) {
  const int64_t id = next_++;
  mail["ID"] = id;
  if (!mail.contains("UUID")) mail["UUID"] = "mail-" + std::to_string(id);
  for (const char* flag :
       {"IsRead", "IsProtectedByDelete", "AttachItemsReceived", "CommonRewardReceived"})
    if (!mail.contains(flag)) mail[flag] = false;
  boxes_[lordID].push_back(Mail{category, std::move(mail)});
  out.push_back({lordID, NotiID::UpdateChangedFlags, Flagged()});
}

bool ContinentMail::HoldsInvitation(const std::string& lordID, const std::string& allianceUUID,
                                    const std::string& couponCode) const {
  constexpr int kInviteMail = 15;  // MT_AllianceInviteMail
  const auto box = boxes_.find(lordID);
  // An empty code has to be refused here: Text gives an empty string for a missing key, so it
  // would otherwise match an invitation whose body has no CouponCode.
  if (box == boxes_.end() || couponCode.empty()) return false;
  for (const Mail& m : box->second) {
    if (Number(m.mail, "MailType") != kInviteMail) continue;
    // Parsing without exceptions turns a missing or malformed body into a discarded value, which
    // fails the object test below and is passed over.
    const base::Json body = base::Json::parse(Text(m.mail, "Body"), nullptr, false);
    if (body.is_object() && Text(body, "AllianceUUID") == allianceUUID &&
        Text(body, "CouponCode") == couponCode)
      return true;
  }
  return false;
}

// May be given the same growing list again and again: filedReports_ remembers each UUID already
// filed, so a report is filed once and does not return after the lord deletes its mail. Reports
// without a UUID are skipped, as they could not be told apart.
void ContinentMail::FileReports(const std::string& lordID, const base::Json& reports) {
  if (!reports.is_array()) return;
  // Kept newest first: filed oldest first, so ids grow with time.
  for (auto it = reports.rbegin(); it != reports.rend(); ++it) {
    const std::string uuid = Text(*it, "UUID");
    if (uuid.empty() || Contains(filedReports_, uuid)) continue;
    filedReports_.push_back(uuid);
    base::Json mail = *it;
    const auto category = static_cast<uint16_t>(Number(mail, "Category"));
    // The category now lives beside the mail in its box entry, and File assigns a fresh id.
    mail.erase("Category");
    mail.erase("ID");
    Pushes none;  // the world pushes its own flag
    File(lordID, category, std::move(mail), none);
  }
}

// The pointer leads into the box, so filing to that lord or erasing from the box can invalidate
// it; use it before either. Null when the lord has no box or no mail with that UUID.
ContinentMail::Mail* ContinentMail::Find(const std::string& lordID, const std::string& uuid) {
  auto box = boxes_.find(lordID);
  if (box == boxes_.end()) return nullptr;
  for (Mail& m : box->second)
    if (Text(m.mail, "UUID") == uuid) return &m;
  return nullptr;
}

base::Json ContinentMail::Compose(const std::string& lordID, const base::Json& request, int64_t now,
                                  const ContinentLords* lords, Pushes& out) {
  const ContinentLords::Lord* to =
      lords ? lords->FindLordByNickname(Text(request, "ReceiveLordNickname")) : nullptr;
  // Covers a null `lords` as well, since `to` is null then, which is why `lords` can be used
  // freely below.
  if (!to) return Error("EC_ObjectNotFound");
  const ContinentLords::Lord* from = lords->FindLord(lordID);
  const base::Json body{{"LordID", lordID},
                        {"LordNickname", from ? from->nickname : std::string()},
                        {"Content", Text(request, "Msg")}};
  base::Json mail{{"MailType", kLetterMail}, {"SendTime", now}, {"Body", body.dump()}};
  // The single attachment is wrapped in a list because AttachedItems reads only arrays.
  if (auto it = request.find("AttachItem"); it != request.end() && it->is_object())
    mail["AttachItems"] = base::Json::array({*it}).dump();
  File(to->lordID, kSystemCategory, std::move(mail), out);
  return base::Json::object();
}

// Works out what the named mails would give without marking them. Mails that are missing, of
// another category or already received contribute nothing, so asking again after Reply has marked
// them yields an empty list.
std::vector<ContinentMail::Granted> ContinentMail::AttachedItems(const std::string& lordID,
                                                                 const base::Json& request) {
  std::vector<Granted> out;
  const auto category = static_cast<uint16_t>(Number(request, "MailCategoryType"));
  std::vector<std::string> seen;
  for (const std::string& uuid : Texts(request, "MailUUIDs")) {
    // A mail named twice gives once.
    if (Contains(seen, uuid)) continue;
    seen.push_back(uuid);
    const Mail* m = Find(lordID, uuid);
    if (!m || m->category != category || m->mail.value("AttachItemsReceived", false)) continue;
    const base::Json items = base::Json::parse(Text(m->mail, "AttachItems"), nullptr, false);
    if (!items.is_array()) continue;
    for (const auto& item : items) {
      if (!item.is_object()) continue;
      const int64_t type = Number(item, "ItemType");
      const int64_t count = Number(item, "ItemCount");
      // The range is tested before narrowing: an ItemType of 65537 would otherwise wrap to 1 and
      // grant a different item.
      if (type > 0 && type <= UINT16_MAX && count > 0)
        out.push_back({static_cast<uint16_t>(type), count});
    }
  }
  return out;
}

std::optional<base::Json> ContinentMail::Reply(const std::string& lordID, CommandID cmd,
                                               const base::Json& request, int64_t now,
                                               const ContinentLords* lords, Pushes& out) {
  // Searches every lord's box, and comes before the lookup of the asker's own box, so a lord
  // without one can still open a shared mail.
  if (cmd == CommandID::GetSharedMail) {
    const std::string uuid = Text(request, "MailUUID");
    for (auto& [owner, box] : boxes_)
      if (Mail* m = Find(owner, uuid)) return base::Json{{"MailInfo", m->mail}};
    return std::nullopt;
  }
  auto boxIt = boxes_.find(lordID);
  if (boxIt == boxes_.end()) return std::nullopt;
  if (cmd == CommandID::ComposeMailUseLetter) return Compose(lordID, request, now, lords, out);
  Box& box = boxIt->second;
  const auto category = static_cast<uint16_t>(Number(request, "MailCategoryType"));
  const std::vector<std::string> uuids = Texts(request, "MailUUIDs");
  auto inCategory = [&](const Mail& m) { return m.category == category; };
  // Newest first, each kept when `keep` says so, at most `limit`.
  auto page = [&](auto keep, std::size_t limit) {
    base::Json mails = base::Json::array();
    // Walking backwards gives newest first because ids rise along the box. The limit counts the
    // mails kept, not those passed over.
    for (auto it = box.rbegin(); it != box.rend() && mails.size() < limit; ++it)
      if (inCategory(*it) && keep(Number(it->mail, "ID"))) mails.push_back(it->mail);
    return base::Json{{"Mails", mails}};
  };
  // Marks each named mail of the category; those not there come back failed.
  auto mark = [&](const char* flag, bool value) {
    base::Json failed = base::Json::array();
    for (const std::string& uuid : uuids) {
      Mail* m = Find(lordID, uuid);
      if (!m || m->category != category) {
        failed.push_back(uuid);
        continue;
      }
      // The old value is not checked, so marking a mail a second time succeeds and does not put it
      // in the failed list.
      m->mail[flag] = value;
    }
    return base::Json{{"FailedList", failed}};
  };
  const int64_t base = Number(request, "BaseID");
  switch (cmd) {
    case CommandID::GetUnreadMailCount: {
      static const std::map<uint16_t, const char*> kCounts = {
          {1, "NoticeMailCount"},       {2, "PvPReportMailCount"}, {3, "PvEReportMailCount"},
          {4, "GatherReportMailCount"}, {5, "AllianceMailCount"},  {6, "SystemMailCount"}};
      base::Json reply = base::Json::object();
      // All six counts start at 0, so each key is present even when nothing is unread. Mails of
      // categories outside the table are not counted.
      for (const auto& [c, key] : kCounts) reply[key] = 0;
      for (const Mail& m : box)
        if (!m.mail.value("IsRead", false))
          if (auto key = kCounts.find(m.category); key != kCounts.end())
            reply[key->second] = reply[key->second].get<int>() + 1;
      // The messenger's unread lines count with the mail.
      reply["QuillTalkCount"] = lords ? lords->UnreadMessages(lordID) : 0;
      return reply;
    }
    case CommandID::RecentMailList:
      return page([](int64_t) { return true; }, kPage);
    case CommandID::BackwardMailList:
      return page([base](int64_t id) { return id < base; }, kPage);
    case CommandID::ForwardMailList:
      // The box's size as limit means no limit. With ids 1 to 30 in the category, a BaseID of 27
      // gives 30, 29 and 28.
      return page([base](int64_t id) { return id > base; }, box.size());
    case CommandID::SetMailReadByUUID:
      return mark("IsRead", true);
    case CommandID::SetMailReadByCategory:
      for (Mail& m : box)
        if (inCategory(m)) m.mail["IsRead"] = true;
      return base::Json::object();
    case CommandID::SetMailProtectedByDelete:
      return mark("IsProtectedByDelete", request.value("IsProtectedByDelete", false));
    case CommandID::GetMailAttachedItems:
      // Taking the items also reads the mail. Both marks go over the same UUIDs and fail for the
      // same ones, so the second result speaks for both; mails that were found stay marked even
      // when another fails the reply.
      mark("IsRead", true);
      return Error(mark("AttachItemsReceived", true)["FailedList"].empty() ? "EC_None"
                                                                           : "EC_ObjectNotFound");
    case CommandID::GetAttachedCommonRewardFromMail:
      mark("IsRead", true);
      return Error(mark("CommonRewardReceived", true)["FailedList"].empty() ? "EC_None"
                                                                            : "EC_ObjectNotFound");
    case CommandID::DeleteMailByUUID: {
      base::Json failed = base::Json::array();
      for (const std::string& uuid : uuids) {
        // Looked up afresh for each UUID, because the erase below shifts the mails and invalidates
        // earlier pointers. A UUID named twice is deleted the first time and reported as failed
        // the second.
        Mail* m = Find(lordID, uuid);
        if (!m || m->category != category || m->mail.value("IsProtectedByDelete", false)) {
          failed.push_back(uuid);
          continue;
        }
        std::erase_if(box, [&](const Mail& x) { return Text(x.mail, "UUID") == uuid; });
      }
      return base::Json{{"FailedList", failed}};
    }
    case CommandID::DeleteMailByCategory:
      // Protected mails stay, and unlike deletion by UUID the reply does not report them.
      std::erase_if(box, [&](const Mail& m) {
        return inCategory(m) && !m.mail.value("IsProtectedByDelete", false);
      });
      return base::Json::object();
    default:
      return std::nullopt;
  }
}

}  // namespace devserver
