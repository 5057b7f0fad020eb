// The continent server's mailboxes: every lord's mail by category, paged as the client asks
// (the newest seven, seven below a base id, all above one), with unread counts, read marks,
// protection, deletion, sharing, taking attached items and rewards, and letters between lords.
//
//   devserver::ContinentMail mail;
//   mail.Load(fixture["mailbox"], "lord-sample-1", now);     // the sample mailbox
//   mail.File("lord-sample-1", 3, reportJson, pushes);        // a new report, with its push
//   auto reply = mail.Reply(lordID, CommandID::RecentMailList, request, now, &lords, pushes);
//
// A lord whose box was never filled is not answered here, so scripted replies still serve.
// Not thread-safe: the server calls it on its I/O thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/RecordJson.h"
#include "devserver/continent/ContinentLords.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentMail {
 public:
  using Pushes = ContinentLords::Pushes;
  static constexpr int kPage = 7;

  // Why a mailbox fixture is refused; empty when it reads. It is a list of mails, each a MailObj
  // in JSON with "category", optionally "to" (a lord id; the player by default), "ago" (seconds
  // before loading, for SendTime), "count" (that many copies) and "Body" and "AttachItems" as
  // JSON values (written out as the JSON text the client reads).
  static std::string Check(const base::Json& mailbox);
  void Load(const base::Json& mailbox, const std::string& playerID, int64_t now);
  // Gives a lord a box of his own (empty when he had none): his mail is answered from it.
  void OpenBox(const std::string& lordID) { boxes_.try_emplace(lordID); }
  // Files a mail in the lord's box under the next id (and a UUID when it has none) and tells the
  // lord's sessions.
  void File(const std::string& lordID, uint16_t category, base::Json mail, Pushes& out);
  // Whether the lord's box holds an invitation mail of the alliance with this code.
  bool HoldsInvitation(const std::string& lordID, const std::string& allianceUUID,
                       const std::string& couponCode) const;
  // Reports kept elsewhere as MailObj JSON with their "Category"; those not filed yet are.
  void FileReports(const std::string& lordID, const base::Json& reports);

  std::optional<base::Json> Reply(const std::string& lordID, packet_client2continent::CommandID cmd,
                                  const base::Json& request, int64_t now,
                                  const ContinentLords* lords, Pushes& out);

  // What taking the attachments of a GetMailAttachedItems request gives: the items of the
  // named mails of its category not taken yet, each as {ItemType, ItemCount}. Asked before the
  // reply marks them taken; an entry that does not read is left out.
  struct Granted {
    uint16_t ItemType = 0;
    int64_t ItemCount = 0;
  };
  std::vector<Granted> AttachedItems(const std::string& lordID, const base::Json& request);

 private:
  struct Mail {
    uint16_t category = 0;
    base::Json mail;  // MailObj
  };
  using Box = std::vector<Mail>;  // oldest first

  Mail* Find(const std::string& lordID, const std::string& uuid);
  base::Json Compose(const std::string& lordID, const base::Json& request, int64_t now,
                     const ContinentLords* lords, Pushes& out);

  std::map<std::string, Box> boxes_;
  std::vector<std::string> filedReports_;
  int64_t next_ = 1;
};

}  // namespace devserver
