// What the continent server keeps between its lords: who they are, their alliances with members
// and admissions, the chat rooms, the mail boxes, the messenger groups and the alliance help
// asked for; and the lords it plays itself, each from a script of timed or waiting actions.
//
//   devserver::ContinentLords lords;
//   lords.AddLord({"lord-sample-1", "Aldwin", "alliance-sample-1", "Dawn Riders", "DAWN", 5});
//   lords.AddLord({"lord-friend-1", "Brenna"}, fixture["script"]);   // played by the server
//   auto reply = lords.Reply("lord-sample-1", CommandID::AllianceAdmissionList, req, now, pushes);
//   for (auto& push : lords.Advance(now)) send push.body to push.lordID's sessions;
//
// Chat rooms page as the client asks: the newest 20 lines, the 20 before a base id, or every
// line after one. A scripted "chat" step says one line, or "count" numbered lines at once.
//
// A scripted action waits `after` seconds past the first Advance and then until it can happen
// (an application until its alliance exists, an alliance's help or chat until the lord is a
// member); the actions run in their order. Each change yields the pushes a lord's sessions hear
// for it: the changed-data flags (alliance, chat, mail, help) and the messenger's new group.
// Not thread-safe: the server calls it on its I/O thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "devserver/continent/LordRelationStore.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentLords {
 public:
  struct Lord {
    std::string lordID, nickname;
    std::string allianceUUID, allianceName, allianceInitial;  // empty: in no alliance
    int privilege = 0;     // MyAlPrivilegeLevelGroup; 5 leads the alliance
    bool renamed = false;  // the nickname changed since the scripted replies were written
    // The lord's figure as last chosen here; 0 and none: as the scripted replies have it.
    uint16_t mainGreatman = 0;
    uint16_t scriptedGreatman = 0;  // the figure the scripted replies give
    std::optional<bool> usePortrait;
    // When a lord a fixture seats as away last signed out; 0: not away (listed online).
    int64_t lastLogoutTick = 0;
    // The figure every reply about the lord shows now.
    uint16_t Greatman() const { return mainGreatman ? mainGreatman : scriptedGreatman; }
  };
  // A notification for every session of one lord.
  struct Push {
    std::string lordID;
    packet_client2continent::NotiID id{};
    base::Json body;
  };
  using Pushes = std::vector<Push>;
  // The kinds (ChattingMessageType) of the server's own lines on an alliance's members.
  static constexpr uint16_t kAdmissionLine = 7, kWithdrawalLine = 8, kKickLine = 9,
                            kRankUpLine = 10, kRankDownLine = 11, kNewLeaderLine = 16;

  // The lord's identity as its scripted replies tell it (Login, MyLordInfo, GetMyAllianceInfo).
  static Lord FromReplies(const std::string& lordID, const base::Json& loginInfo,
                          const base::Json& allianceInfo);

  // `script` is a list of actions ({"after": s, "do": "apply"|"chat"|"help"|"mail"|"messenger"|
  // "joinRally"|"treasureSkill"|"leave", ...}); empty on success, else why it was refused (nothing is added
  // then). `allianceInfo` is the lord's scripted GetMyAllianceInfo: a leader's (or the first
  // member's) record of the alliance seeds what the roster shows of it to every lord (language,
  // power, room, flag, symbol, notice).
  std::string AddLord(Lord lord, const base::Json& script = base::Json::array(),
                      const base::Json& allianceInfo = base::Json());
  const Lord* FindLord(const std::string& lordID) const;
  // The chat lines reported by lords, in order.
  const base::Json& ChatReports() const { return chatReports_; }
  const Lord* FindLordByNickname(const std::string& nickname) const { return ByNickname(nickname); }
  // A changed nickname, which every later reply about the lord shows; false for no such lord.
  bool Rename(const std::string& lordID, const std::string& nickname) {
    const auto it = lords_.find(lordID);
    if (it == lords_.end()) return false;
    it->second.nickname = nickname;
    it->second.renamed = true;
    return true;
  }
  // The lord's figure chosen here (the main great man, the picture's use), which every later
  // reply about the lord carries; false for no such lord.
  bool SetMainGreatman(const std::string& lordID, uint16_t type);
  bool SetUsePortrait(const std::string& lordID, bool use);
  // A played command that chose the lord's figure (the main great man, the picture set or
  // removed) is kept for the lord.
  void ObserveProfile(const std::string& lordID, packet_client2continent::CommandID cmd,
                      const base::Json& request);
  // Whether replies of `cmd` can name a lord's figure (CarryProfiles changes them).
  static bool CarriesProfiles(packet_client2continent::CommandID cmd);
  // Writes the figures chosen here into `reply`: the asker's own lord record (MyLordInfo), and
  // every row about a lord (by its LordID) that chose one.
  void CarryProfiles(const std::string& askerID, packet_client2continent::CommandID cmd,
                     base::Json& reply) const;
  // Where a scripted lord's letter goes (ContinentMail::File); unset, the lords keep it.
  std::function<void(const std::string& to, uint16_t category, base::Json mail, Pushes& out)>
      fileMail;
  // Whether the lord holds the alliance's invitation with this code (ContinentMail); unset, no
  // invitation is held.
  std::function<bool(const std::string& lordID, const std::string& allianceUUID,
                     const std::string& couponCode)>
      holdsInvitation;
  // When the lord's work of a help type ends (the help request's EndTick); 0 or unset: unknown.
  std::function<int64_t(const std::string& lordID, uint16_t helpType)> workEnd;
  // The lord the client plays: a script's `"leader": "player"` means it.
  void SetPlayer(const std::string& lordID) { player_ = lordID; }
  // A person plays the lord (a session signed in as it): its scripted actions wait meanwhile,
  // but for those at the very start ("after": 0), which are the world as it stood before.
  void SetPlayed(const std::string& lordID, bool played) {
    if (played)
      played_.insert(lordID);
    else
      played_.erase(lordID);
  }
  bool Played(const std::string& lordID) const { return played_.count(lordID) > 0; }
  // A lord joins an alliance as a fixture seats it there; false when either is unknown.
  bool Seat(const std::string& lordID, const std::string& allianceUUID, int privilege);
  // The alliance's admission rule as a fixture's seat sets it (0: anyone may join).
  void SetAdmissionType(const std::string& allianceUUID, uint16_t admissionType);
  // The lord signed out at `lastLogoutTick` and has not come back (a fixture's seat).
  void SetAway(const std::string& lordID, int64_t lastLogoutTick);
  // A member takes the leadership from a leader away at least `awayLimit` ns: the two swap ranks
  // and every member hears of it. `pay` takes the price for the buyer's rank (false: too little
  // gold). The refusal's error code, or none.
  std::optional<std::string> BuyLeadership(const std::string& buyerID, int64_t now,
                                           int64_t awayLimit,
                                           const std::function<bool(int rank)>& pay, Pushes& out);
  std::vector<std::string> Members(const std::string& allianceUUID) const;
  // Every lord, by id.
  std::vector<Lord> AllLords() const;
  // The open help requests (AllianceHelp JSON) of the lord's alliance; null outside one.
  base::Json* AllianceHelpsOf(const std::string& lordID);
  // The messenger lines the lord has not read yet, over all its groups (QuillTalkCount).
  int32_t UnreadMessages(const std::string& lordID) const;
  // The alliance's admissions (AllianceAdmission JSON), oldest first.
  base::Json Admissions(const std::string& allianceUUID) const;

  // An alliance as the server keeps it: who is in it, what it has set, what waits for it.
  // Members' levels are their lords' `privilege`.
  struct Alliance {
    std::string uuid, name, initial;
    std::vector<std::string> members;                            // lord ids, the founder first
    base::Json admissions = base::Json::array();                 // AllianceAdmission
    base::Json helps = base::Json::array();                      // AllianceHelp
    uint16_t language = 0, admissionType = 0, nationalFlag = 0;  // 0: free admission
    uint8_t requisiteTownLevel = 0;
    int64_t requisiteTotalPower = 0;
    std::string declare;
    std::vector<std::string> levelNames = std::vector<std::string>(5);  // level 5 first
    int64_t power = 0;
    int32_t maxMembers = 0;                    // 0: the server's room
    base::Json record = base::Json::object();  // the founder's scripted AllianceInfo4Join
    std::optional<std::string> notice;         // the founder's scripted MyAlNotice
    // The ranks' functions (AllianceGroup2Function); empty until first asked for, then the
    // default: the leader and rank 4 hold every function, the lower ranks none.
    base::Json privileges = base::Json::array();
    bool founded = false;  // founded during play: none of the fixture's alliance content is its
  };
  // The roster the other alliance plays read; null when there is no such alliance.
  const Alliance* FindAlliance(const std::string& allianceUUID) const;
  const Alliance* AllianceOfLord(const std::string& lordID) const;
  // The alliance as every lord sees it (AllianceInfo4Join JSON): its members counted from the
  // roster, its settings as last set; null when there is no such alliance.
  base::Json AllianceRecord(const std::string& allianceUUID) const;
  // The towns of the roster's lords in a FieldViewport reply carry the alliance they are in now.
  void TagTowns(base::Json& viewport) const;

  // The reply of a command this state answers for `lordID`, as the reply record's JSON, built on
  // `scripted` (the fixture's reply) where the state only adds to it; none otherwise.
  std::optional<base::Json> Reply(const std::string& lordID, packet_client2continent::CommandID cmd,
                                  const base::Json& request, const base::Json& scripted,
                                  int64_t now, Pushes& out);
  // Plays the scripted lords' actions that are due at `now`. A "joinRally" step ({"units": [...]}),
  // an "enthrone" step (the lord takes the palace's throne where the palace lets him) and a
  // "treasureSkill" step (the lord uses a treasure skill: "WorldTreasureType", "SlotType",
  // "IsModeOn", "Pos") are the world's: `worldStep` plays them, false while they cannot be played
  // yet; they wait for nothing else and hold back no other step.
  using WorldStep = std::function<bool(const Lord& lord, const base::Json& step)>;
  Pushes Advance(int64_t now, const WorldStep& worldStep = {});
  // A system line of the given kind in the lord's room of that chat type, in the lord's name.
  std::optional<std::string> SayLine(const std::string& lordID, uint16_t chatType,
                                     const std::string& text, int64_t now, Pushes& out,
                                     uint16_t lineType) {
    return Say(lordID, chatType, text, now, out, lineType);
  }

 private:
  struct ChatRoom {
    int32_t id = 0;
    uint16_t chatType = 0;  // ChattingType
    std::string allianceUUID;
    base::Json lines = base::Json::array();  // ChattingMessage
  };
  struct Mail {
    std::string to;
    uint16_t category = 0;  // MailCategoryType
    base::Json mail;        // MailObj
  };
  struct Group {
    std::string uuid;
    std::vector<std::string> members;
    base::Json messages = base::Json::array();  // QuillTalkMessage
    std::map<std::string, int32_t> unread;      // per member
  };
  struct Action {
    std::string lordID;
    base::Json step;
    int64_t after = 0;
    bool done = false;
  };

  // False while the action cannot happen yet.
  bool Play(const Action& a, int64_t now, Pushes& out, const WorldStep& worldStep);
  std::optional<std::string> Apply(const std::string& lordID, const std::string& allianceUUID,
                                   const std::string& intro, int64_t now, Pushes& out);
  std::optional<std::string> Admit(const std::string& leaderID, const std::string& uuid,
                                   bool approve, int64_t now, Pushes& out);
  std::optional<std::string> Say(const std::string& lordID, uint16_t chatType,
                                 const std::string& text, int64_t now, Pushes& out,
                                 uint16_t lineType = 1);
  // A horn notice: kept for GetHornMessage, a horn line in the continent room, every lord told.
  void Horn(const std::string& lordID, const std::string& text, int64_t now, Pushes& out);
  // Whether another lord has said a line in the room since this lord's last one.
  bool Answered(const std::string& lordID, uint16_t chatType);
  // The other lord wrote last in the two lords' messenger conversation.
  bool MessengerAnswered(const std::string& lordID, const std::string& toNickname);
  std::optional<std::string> AskHelp(const std::string& lordID, uint16_t helpType, int64_t now,
                                     Pushes& out);
  void SendMail(const std::string& from, const std::string& toNickname, uint16_t category,
                const std::string& text, int64_t now, Pushes& out);
  void SendMessenger(const std::string& from, const std::string& toNickname,
                     const std::string& text, int64_t now, Pushes& out);
  ChatRoom* RoomFor(const std::string& lordID, uint16_t chatType);
  ChatRoom& RoomOf(uint16_t chatType, const std::string& allianceUUID);
  // A line in the room in the lord's name; the room's listeners are told.
  void Post(ChatRoom& room, const Lord& lord, const std::string& text, int64_t now, Pushes& out,
            uint16_t lineType);
  // The messenger: groups paged seven at a time, their lines paged like a chat room's, and a
  // line reaching the group's other members with AriseNewQuillTalk.
  std::optional<base::Json> MessengerReply(const std::string& lordID,
                                           packet_client2continent::CommandID cmd,
                                           const base::Json& request, int64_t now, Pushes& out);
  void Write(Group& group, const std::string& from, const std::string& text, int64_t now,
             Pushes& out);
  Group* GroupOf(const std::string& lordID, const std::string& uuid);
  base::Json GroupInfo(const Group& group, const std::string& lordID) const;
  Alliance* AllianceOf(const std::string& lordID);
  // Membership (AllianceMembershipPlay.cpp): founding, free joining, leaving, disbanding,
  // removing, levels, leadership, settings and level names; none for other commands.
  std::optional<base::Json> MembershipReply(const std::string& lordID,
                                            packet_client2continent::CommandID cmd,
                                            const base::Json& request, const base::Json& scripted,
                                            int64_t now, Pushes& out);
  // A line of the server's in the alliance's room (an admission, a withdrawal, a removal, a rank
  // changed, the leadership handed over): `values` joined by commas, in the name of `speakerID`,
  // and every member told.
  void Announce(const std::string& speakerID, const Alliance& alliance, uint16_t lineType,
                const std::vector<std::string>& values, int64_t now, Pushes& out);
  void Join(Lord& lord, Alliance& alliance, int privilege);
  // The lord founds and leads a new alliance; null when another alliance holds the name.
  Alliance* Found(Lord& lord, const std::string& name);
  void Drop(Lord& lord);
  // A member other than the leader leaves: the members left see the changed alliance and hear
  // of it in their room.
  void Leave(Lord& lord, Alliance& from, int64_t now, Pushes& out);
  // Puts a member out: it hears so, and the members left see the changed alliance.
  void Kick(const Lord& by, Lord& target, Alliance& from, int64_t now, Pushes& out);
  const Lord* ByNickname(const std::string& nickname) const;
  void Flag(const std::vector<std::string>& lordIDs, int flag, Pushes& out) const;
  std::vector<std::string> Everyone() const;

  std::map<std::string, Lord> lords_;
  std::map<std::string, Alliance> alliances_;
  std::vector<ChatRoom> rooms_;
  std::vector<Mail> mails_;
  std::vector<Group> groups_;
  LordRelationStore relations_;  // friends and blocks
  std::vector<Action> actions_;
  std::string player_;
  std::set<std::string> played_;
  int64_t started_ = -1;  // the first Advance
  int64_t next_ = 1;      // ids of chat lines, mails, admissions and helps
  base::Json horn_;       // the last horn notice (HornMessage), null before the first
  base::Json chatReports_ = base::Json::array();  // {Reporter, LordID, ChatMessage, Tick}
};

}  // namespace devserver
