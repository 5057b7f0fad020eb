// What the continent server plays of the alliances' activity, with state between its lords:
// looking alliances and alliance-less lords up, invitations (with the invitee's push), help given
// to one request or to all, the alliance shop paid in the alliance's tokens or the member's
// honour (stock, balances and both histories), the room for support troops in a member's town,
// polls and votes (the poll reaches every member), bookmarks (each change reaches every member),
// the war history, and the paid advertisement (its flag reaches every lord).
//
//   devserver::AllianceActivityPlay play(roster);
//   play.Load(fixture["allianceActivity"]);     // see devserver/README.md
//   auto reply = play.Reply(lordID, CommandID::BuyAtShopByAllianceHonor, req, played, scripted,
//                           now, pushes);       // `played`: what the lords' state answered
//
// Who is in which alliance is the roster's: the server's lords (ContinentLords), read through
// the few functions of Roster. Not thread-safe: the server calls it on its I/O thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/RecordJson.h"
#include "devserver/continent/ContinentLords.h"
#include "protocol/Commands.h"

namespace devserver {

class AllianceActivityPlay {
 public:
  struct Member {
    std::string lordID, nickname, allianceUUID, allianceName, allianceInitial;
    int privilege = 0;
  };
  struct Roster {
    // Every lord the server knows, in a stable order.
    std::function<std::vector<Member>()> lords;
    // The alliance's open help requests (AllianceHelp JSON) as the lords' state keeps them; null
    // when the lord is in no alliance.
    std::function<base::Json*(const std::string& lordID)> helps;
    // The alliance's record as every lord sees it (AllianceInfo4Join: members counted, power,
    // language, room, admission rule); an empty object when unknown.
    std::function<base::Json(const std::string& allianceUUID)> settings;
    // Whether the alliance was founded during play (it starts with nothing of the fixture's).
    std::function<bool(const std::string& allianceUUID)> foundedInPlay;
    // Files a mail in the lord's box (ContinentMail::File); unset, no mail is filed.
    std::function<void(const std::string& to, uint16_t category, base::Json mail,
                       ContinentLords::Pushes& out)>
        fileMail;
    // Says a line of the given kind in the lord's room of that chat type (ContinentLords::SayLine);
    // unset, nothing is said.
    std::function<void(const std::string& lordID, uint16_t chatType, const std::string& text,
                       int64_t now, uint16_t lineType, ContinentLords::Pushes& out)>
        say;
  };

  explicit AllianceActivityPlay(Roster roster);

  // The fixture's "allianceActivity" object; empty on success, else why it was refused.
  std::string Load(const base::Json& activity);

  // The reply of a command this play answers, as the reply record's JSON; otherwise `played`
  // (the lords' own answer) unchanged. `scripted` is the fixture's reply of the command.
  std::optional<base::Json> Reply(const std::string& lordID, packet_client2continent::CommandID cmd,
                                  const base::Json& request,
                                  const std::optional<base::Json>& played,
                                  const base::Json& scripted, int64_t now,
                                  ContinentLords::Pushes& out);

 private:
  struct Alliance {
    bool seeded = false;  // the scripted lists were taken over
    int64_t token = 0;
    base::Json goods = base::Json::array();         // {GoodsType, Amount, Token, Honor}
    base::Json tokenHistory = base::Json::array();  // AllianceShopHistory
    base::Json honorHistory = base::Json::array();
    base::Json bookmarks = base::Json::array();            // AllianceBookmark
    base::Json warHistory = base::Json::array();           // AllianceWarResult
    std::map<int32_t, std::map<std::string, bool>> votes;  // poll id -> lord -> vote
    std::map<int32_t, std::string> pollTexts;               // poll id -> its payload
    bool bookmarksSeeded = false;
  };

  std::optional<Member> Find(const std::string& lordID) const;
  std::vector<Member> MembersOf(const std::string& uuid) const;
  Alliance& State(const std::string& uuid);
  base::Json Info4Join(const std::string& uuid) const;
  // A record of the alliances led by lords who never come here, or none.
  const base::Json* OtherAlliance(const std::string& uuid) const;
  base::Json AllianceList(const std::string& word, int32_t page) const;
  base::Json LordsWithoutAlliance(const std::string& word, int32_t page) const;
  void PushToMembers(const std::string& uuid, packet_client2continent::NotiID id,
                     const base::Json& body, ContinentLords::Pushes& out) const;
  std::optional<base::Json> Buy(const Member& me, const base::Json& request, bool byHonor,
                                int64_t now, ContinentLords::Pushes& out);
  // A help given shortens the asker's work by a minute and tells the asker (RecvAllianceHelp).
  std::optional<base::Json> Help(const Member& me, packet_client2continent::CommandID cmd,
                                 const base::Json& request, const std::optional<base::Json>& played,
                                 const base::Json& scripted, int64_t now,
                                 ContinentLords::Pushes& out);
  std::optional<base::Json> Bookmark(const Member& me, packet_client2continent::CommandID cmd,
                                     const base::Json& request, const base::Json& scripted,
                                     ContinentLords::Pushes& out);

  Roster roster_;
  int64_t invites_ = 0;                          // invitations sent, for their codes
  base::Json shop_ = base::Json::object();       // the fixture's shop: token, goods
  base::Json support_ = base::Json::object();    // the fixture's room per town
  base::Json warHistory_ = base::Json::array();  // the fixture's fought battles
  // Alliances of lords who never come here (AllianceInfo4Join records): listed, not visited.
  base::Json otherAlliances_ = base::Json::array();
  // Lords without an alliance who never come here (NoAllianceLordInfo records): listed only.
  base::Json otherLords_ = base::Json::array();
  std::map<std::string, Alliance> alliances_;
  std::map<std::string, int64_t> honour_;                // lord -> MyAlHonor, once it changed
  std::map<std::string, std::set<std::string>> helped_;  // helper -> help ids given
  std::map<std::string, base::Json> scriptedHelps_;      // lord -> its script's help list
  int32_t nextPoll_ = 1;
  base::Json advertisement_;  // the last AllianceAdvertiseMessage; null before any
};

// The roster as the server's lords hold it.
AllianceActivityPlay::Roster AllianceRosterOf(ContinentLords& lords);

}  // namespace devserver
