/*
 * Plays the world that several lords share: alliances and their applications, chat rooms,
 * messenger groups, mails, help requests and horn notices. A lord's command enters through Reply,
 * which asks the messenger, the membership and the relations before its own switch, while scripted
 * lords act through Advance, which hands due steps to Play. Both paths end in the same operations,
 * so a scripted lord and a commanding one change the same state under the same checks. Those
 * operations send nothing themselves: they append to the caller's list of pushes. One counter,
 * next_, numbers lines, messages, mails, applications and helps alike.
 */
#include "devserver/continent/ContinentLords.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "tables/enums/SystemEnums.h"

namespace devserver {

using nDataTables::ChangeDataFlag;
using nDataTables::ChattingType;
using packet_client2continent::CommandID;
using packet_client2continent::NotiID;

namespace {

constexpr int kLeader = 5;  // MyAlPrivilegeLevelGroup of an alliance's leader
constexpr int32_t kContinentRoom = 1;
// Times in this class are nanosecond ticks, while script fields such as "after", "ago" and
// "standing" are seconds and are multiplied by this before they meet `now`: "after": 5 becomes
// 5000000000.
constexpr int64_t kSecond = 1000000000;
constexpr size_t kChatPage = 20;      // the client's page of chat lines
constexpr uint16_t kUserMessage = 1;  // CMT_UserMessage
constexpr uint16_t kHornLine = 4;     // CMT_Horn
constexpr uint16_t kChannelLine = 5;  // CMT_ChannelChange

// A missing key, a value of another type and a `j` that is not an object all read as the empty
// string, because find on a non-object gives end(). Callers can therefore pass a request or a
// script step unchecked.
std::string Text(const base::Json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only integers count: 2.5 or "3" gives the fallback just as a missing key does. The result is 64
// bits wide, and callers that need a narrower type cast it themselves.
int64_t Number(const base::Json& j, const char* key, int64_t fallback = 0) {
  const auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int64_t>() : fallback;
}

base::Json Error(const std::string& name) { return base::Json{{"Error", name}}; }

// Recent: the newest page; backward: the page before the base id; forward: every line after
// it. Lines (chat or messenger) are kept in id order.
enum class Paging { Recent, Backward, Forward };
base::Json Page(const base::Json& lines, Paging paging, int64_t base) {
  std::vector<const base::Json*> picked;
  for (const auto& line : lines) {
    const int64_t id = line["ID"].get<int64_t>();
    if (paging == Paging::Forward ? id > base : paging == Paging::Backward ? id < base : true)
      picked.push_back(&line);
  }
  if (paging != Paging::Forward && picked.size() > kChatPage)
    picked.erase(picked.begin(), picked.end() - kChatPage);
  base::Json page = base::Json::array();
  for (const base::Json* line : picked) page.push_back(*line);
  return page;
}

// The room's lines as one lord hears them: a line meant for one lord ("For") reaches only them.
base::Json HeardBy(const base::Json& lines, const std::string& lordID) {
  base::Json heard = base::Json::array();
  for (const auto& line : lines) {
    const auto it = line.find("For");
    if (it == line.end()) {
      heard.push_back(line);
    } else if (*it == lordID) {
      // The mark is removed from a copy. The stored line has to keep its "For", or the next lord
      // to read the room would see it too.
      base::Json own = line;
      own.erase("For");
      heard.push_back(std::move(own));
    }
  }
  return heard;
}

// The scripted reply's list under `key` with `more` in front of it (the state's newest first).
base::Json Prepended(const base::Json& scripted, const char* key, const base::Json& more) {
  // Other fields of the scripted reply are kept. A value under `key` that is not an array is
  // replaced, and a scripted reply that is not an object counts as an empty one.
  base::Json reply = scripted.is_object() ? scripted : base::Json::object();
  base::Json list = more;
  if (auto it = reply.find(key); it != reply.end() && it->is_array())
    for (const auto& e : *it) list.push_back(e);
  reply[key] = std::move(list);
  return reply;
}

// What a scripted GetMyAllianceInfo tells of the alliance itself.
void SeedAlliance(ContinentLords::Alliance& a, const base::Json& allianceInfo) {
  if (!allianceInfo.is_object() || !allianceInfo.contains("Info") ||
      !allianceInfo["Info"].is_object())
    return;
  const base::Json& info = allianceInfo["Info"];
  if (info.contains("MyAlNotice") && info["MyAlNotice"].is_string())
    a.notice = info["MyAlNotice"].get<std::string>();
  if (!info.contains("MyAlliance") || !info["MyAlliance"].is_object()) return;
  const base::Json& r = info["MyAlliance"];
  // From here on the numbers are overwritten even where the record lacks them, so a field left out
  // becomes 0. The notice and the declaration differ: they keep their earlier value when the reply
  // does not give them as strings.
  a.record = r;
  a.language = static_cast<uint16_t>(Number(r, "Language"));
  a.nationalFlag = static_cast<uint16_t>(Number(r, "NationalFlag"));
  a.requisiteTownLevel = static_cast<uint8_t>(Number(r, "RequisiteTownLevel"));
  a.requisiteTotalPower = Number(r, "RequisiteTotalPower");
  a.power = Number(r, "Power");
  a.maxMembers = static_cast<int32_t>(Number(r, "MaxMemberCount"));
  if (r.contains("Declare") && r["Declare"].is_string()) a.declare = r["Declare"];
}

}  // namespace

// Builds a roster entry from two scripted replies without storing it; AddLord does that. Either
// reply may be missing or malformed, and the fields it would have filled then keep their defaults.
ContinentLords::Lord ContinentLords::FromReplies(const std::string& lordID,
                                                 const base::Json& lordInfo,
                                                 const base::Json& allianceInfo) {
  Lord lord;
  lord.lordID = lordID;
  if (lordInfo.is_object() && lordInfo.contains("LordInfo") && lordInfo["LordInfo"].is_object()) {
    lord.nickname = Text(lordInfo["LordInfo"], "Nickname");
    const int64_t figure = Number(lordInfo["LordInfo"], "MainGreatManType");
    // The range is tested before narrowing, since 65537 cast to 16 bits would turn into type 1.
    if (figure > 0 && figure <= 0xffff) lord.scriptedGreatman = static_cast<uint16_t>(figure);
  }
  if (!allianceInfo.is_object() || !allianceInfo.contains("Info") ||
      !allianceInfo["Info"].is_object())
    return lord;
  const base::Json& info = allianceInfo["Info"];
  lord.privilege = static_cast<int>(Number(info, "MyAlPrivilegeLevelGroup"));
  if (info.contains("MyAlliance") && info["MyAlliance"].is_object()) {
    const base::Json& a = info["MyAlliance"];
    lord.allianceUUID = Text(a, "UUID");
    lord.allianceName = Text(a, "Name");
    lord.allianceInitial = Text(a, "Initial");
  }
  return lord;
}

// The whole script is checked into a local list first, so a refused step leaves the roster, the
// alliances and the queued actions untouched. Adding an id a second time replaces the lord's
// record, while the new steps queue behind those already there.
std::string ContinentLords::AddLord(Lord lord, const base::Json& script,
                                    const base::Json& allianceInfo) {
  if (lord.lordID.empty()) return "a lord needs a LordID";
  if (!script.is_array()) return "\"script\" is not a list";
  std::vector<Action> added;
  for (const base::Json& step : script) {
    static const std::vector<std::string> kKinds = {
        "apply", "join",      "admit",     "kick", "found",    "chat",          "help",
        "mail",  "messenger", "joinRally", "horn", "enthrone", "treasureSkill", "leave"};
    const std::string kind = step.is_object() ? Text(step, "do") : std::string();
    // This check is what lets Play end in a plain else: Play treats whatever kind it has not
    // matched by name as "messenger". A new kind needs both an entry in the list above and a
    // branch in Play.
    if (std::find(kKinds.begin(), kKinds.end(), kind) == kKinds.end())
      return "a script step does not name what it does (\"do\": apply, join, admit, kick, found, "
             "chat, help, mail, messenger, joinRally, horn, enthrone, treasureSkill, leave)";
    added.push_back(Action{lord.lordID, step, Number(step, "after") * kSecond});
  }
  if (!lord.allianceUUID.empty()) {
    Alliance& a = alliances_[lord.allianceUUID];
    // A fixture's alliance takes members by application, so its leader has some to answer.
    if (a.uuid.empty()) a.admissionType = 1;
    // The first lord of an alliance seeds its record, and a leader's reply seeds it again over
    // that, so the leader's view wins whatever order the lords are added in.
    if (a.uuid.empty() || lord.privilege == kLeader) SeedAlliance(a, allianceInfo);
    // Set only after the two tests above, because an empty uuid is how they recognise an alliance
    // that the lookup has just created.
    a.uuid = lord.allianceUUID;
    if (a.name.empty()) a.name = lord.allianceName;
    if (a.initial.empty()) a.initial = lord.allianceInitial;
    // Keeps the member list free of duplicates when the same lord is added again. The list is what
    // pushes are addressed from, so a double entry would be told everything twice.
    if (std::find(a.members.begin(), a.members.end(), lord.lordID) == a.members.end())
      a.members.push_back(lord.lordID);
  }
  for (auto& a : added) actions_.push_back(std::move(a));
  const std::string id = lord.lordID;
  lords_[id] = std::move(lord);
  return {};
}

// Zero is refused because CarryProfiles takes a zero figure to mean there is nothing to write into
// a row.
bool ContinentLords::SetMainGreatman(const std::string& lordID, uint16_t type) {
  const auto it = lords_.find(lordID);
  if (it == lords_.end() || type == 0) return false;
  it->second.mainGreatman = type;
  return true;
}

bool ContinentLords::SetUsePortrait(const std::string& lordID, bool use) {
  const auto it = lords_.find(lordID);
  if (it == lords_.end()) return false;
  it->second.usePortrait = use;
  return true;
}

// Reads a profile command only for its effect on the roster; it neither answers nor refuses. A
// "TargetType" that is missing, negative or above 0xffff is ignored, and so is an unknown lord.
// What is noted here reaches later replies through CarryProfiles.
void ContinentLords::ObserveProfile(const std::string& lordID, CommandID cmd,
                                    const base::Json& request) {
  if (cmd == CommandID::ChangeMainGreatmanType && request.is_object()) {
    const auto type = request.find("TargetType");
    if (type != request.end() && type->is_number_unsigned() && type->get<uint64_t>() <= 0xffff)
      SetMainGreatman(lordID, type->get<uint16_t>());
  } else if (cmd == CommandID::SetPortrait)
    SetUsePortrait(lordID, true);
  else if (cmd == CommandID::DeletePortrait)
    SetUsePortrait(lordID, false);
}

// Tells which replies hold rows that name lords. CarryProfiles does not consult this list itself,
// so a command that is absent here is for the caller to leave out.
bool ContinentLords::CarriesProfiles(CommandID cmd) {
  switch (cmd) {
    case CommandID::MyLordInfo:
    case CommandID::GetLordProfile:
    case CommandID::GetNeighborLordInfo:
    case CommandID::SearchLordListByNickname:
    case CommandID::AllianceMemberPublicList:
    case CommandID::AllianceMemberPrivateList:
    case CommandID::NoAllianceLordList:
    case CommandID::SearchNoAllianceLordList:
    case CommandID::NoAllianceRecommendLordList:
    case CommandID::GetLordRelationList:
    case CommandID::GetRecommendFriendList:
    case CommandID::RecentChatListByRoom:
    case CommandID::ForwardChatListByRoom:
    case CommandID::BackwardChatListByRoom:
    case CommandID::GetDecorationList:
    case CommandID::GetMyQuillTalkGroupList:
    case CommandID::GetAllianceFarmDetailInfo:
      return true;
    default:
      return false;
  }
}

// Rewrites a finished reply in place so that scripted rows show the roster's present figure,
// portrait and alliance. Error replies are left alone. Apart from the asker's own figure and a
// chat line's figure, only keys a row already has are overwritten, so each row keeps its shape.
void ContinentLords::CarryProfiles(const std::string& askerID, CommandID cmd,
                                   base::Json& reply) const {
  if (!reply.is_object() || reply.contains("Error")) return;
  const bool chat = cmd == CommandID::RecentChatListByRoom ||
                    cmd == CommandID::ForwardChatListByRoom ||
                    cmd == CommandID::BackwardChatListByRoom;
  auto apply = [chat](const Lord& lord, base::Json& row, bool own) {
    if (lord.mainGreatman) {
      for (const char* key : {"MainGreatmanType", "MainGreatManType", "LordGreatmanType"})
        if (row.contains(key) || (own && std::string(key) == "MainGreatManType"))
          row[key] = lord.mainGreatman;
    }
    // A chat line names its speaker's figure as the great man type.
    if (const uint16_t figure = lord.Greatman();
        figure && chat && !own && row.contains("ChatMessageType"))
      row["GreatmanType"] = figure;
    // The setting is optional: until a lord has set or deleted a portrait it is unset, which is
    // not the same as false, and the scripted value stays.
    if (lord.usePortrait && row.contains("IsUsePortrait")) row["IsUsePortrait"] = *lord.usePortrait;
    // A row that names the lord's alliance names the one he is in now, none while he only
    // applies to one.
    if (!own) {
      if (row.contains("AllianceInitial")) row["AllianceInitial"] = lord.allianceInitial;
      if (row.contains("AllianceUUID")) row["AllianceUUID"] = lord.allianceUUID;
      if (row.contains("AllianceName")) row["AllianceName"] = lord.allianceName;
    }
  };
  if (cmd == CommandID::MyLordInfo) {
    // The asker's own record is handled apart because it gains "MainGreatManType" even when the
    // script left the key out. Its alliance fields are not touched on this path.
    const Lord* me = FindLord(askerID);
    if (me && reply.contains("LordInfo") && reply["LordInfo"].is_object())
      apply(*me, reply["LordInfo"], true);
    return;
  }
  // Every object naming a lord, at any depth (bounded: the replies are our own records).
  std::vector<std::pair<base::Json*, int>> todo{{&reply, 0}};
  while (!todo.empty()) {
    auto [j, depth] = todo.back();
    todo.pop_back();
    // The reply itself is depth 0, so objects down to depth 8 are rewritten and whatever lies
    // below them is skipped.
    if (depth > 8) continue;
    if (j->is_object()) {
      // The first key that leads to a known lord wins, ids before nicknames. An id that the roster
      // does not hold still falls through to the row's nickname.
      const Lord* lord = nullptr;
      for (const char* key : {"LordID", "DstLordID", "LordUUID"})
        if (auto id = j->find(key); !lord && id != j->end() && id->is_string())
          lord = FindLord(id->get<std::string>());
      // Rows that name the lord by nickname alone (a messenger group's members).
      for (const char* key : {"Nickname", "LordNickname"})
        if (auto name = j->find(key); !lord && name != j->end() && name->is_string())
          lord = ByNickname(name->get<std::string>());
      // The row is changed before pointers to its children are queued, so a key added here cannot
      // invalidate a pointer that is still waiting.
      if (lord) apply(*lord, *j, false);
      for (auto& [key, v] : j->items())
        if (v.is_structured()) todo.push_back({&v, depth + 1});
    } else if (j->is_array()) {
      for (auto& v : *j)
        if (v.is_structured()) todo.push_back({&v, depth + 1});
    }
  }
}

// False, changing nothing, when either id is unknown. Drop runs first only for a lord whose
// alliance differs from this one; a lord already in it is joined again with the given privilege.
bool ContinentLords::Seat(const std::string& lordID, const std::string& allianceUUID,
                          int privilege) {
  auto lord = lords_.find(lordID);
  auto alliance = alliances_.find(allianceUUID);
  if (lord == lords_.end() || alliance == alliances_.end()) return false;
  if (lord->second.allianceUUID != allianceUUID) Drop(lord->second);
  Join(lord->second, alliance->second, privilege);
  return true;
}

void ContinentLords::SetAdmissionType(const std::string& allianceUUID, uint16_t admissionType) {
  if (auto a = alliances_.find(allianceUUID); a != alliances_.end())
    a->second.admissionType = admissionType;
}

void ContinentLords::SetAway(const std::string& lordID, int64_t lastLogoutTick) {
  if (auto lord = lords_.find(lordID); lord != lords_.end())
    lord->second.lastLogoutTick = lastLogoutTick;
}

const ContinentLords::Lord* ContinentLords::FindLord(const std::string& lordID) const {
  const auto it = lords_.find(lordID);
  return it == lords_.end() ? nullptr : &it->second;
}

// An exact match, case included, unlike the nickname search command. When two lords share a
// nickname, the first in the roster's order is found, so mails and messages addressed by nickname
// go to that one.
const ContinentLords::Lord* ContinentLords::ByNickname(const std::string& nickname) const {
  for (const auto& [id, lord] : lords_)
    if (lord.nickname == nickname) return &lord;
  return nullptr;
}

// The list is returned by value, so a caller can go on using it while the alliance's own list
// changes. An unknown alliance gives an empty list, and a push to its members then reaches nobody.
std::vector<std::string> ContinentLords::Members(const std::string& allianceUUID) const {
  const auto it = alliances_.find(allianceUUID);
  return it == alliances_.end() ? std::vector<std::string>() : it->second.members;
}

base::Json ContinentLords::Admissions(const std::string& allianceUUID) const {
  const auto it = alliances_.find(allianceUUID);
  return it == alliances_.end() ? base::Json::array() : it->second.admissions;
}

std::vector<std::string> ContinentLords::Everyone() const {
  std::vector<std::string> all;
  for (const auto& [id, lord] : lords_) all.push_back(id);
  return all;
}

std::vector<ContinentLords::Lord> ContinentLords::AllLords() const {
  std::vector<Lord> all;
  for (const auto& [id, lord] : lords_) all.push_back(lord);
  return all;
}

// The pointer leads into the alliance's own record. An "EndTick" changed through it is what
// GetAllianceHelpList lists and what the treatment and research replies take over. Null when the
// lord has no alliance here.
base::Json* ContinentLords::AllianceHelpsOf(const std::string& lordID) {
  Alliance* a = AllianceOf(lordID);
  return a ? &a->helps : nullptr;
}

// Null for an unknown lord, for one in no alliance and for one whose alliance has no record. The
// operations below turn that null into EC_NoAllianceJoined or into a step that waits.
ContinentLords::Alliance* ContinentLords::AllianceOf(const std::string& lordID) {
  const Lord* lord = FindLord(lordID);
  if (!lord || lord->allianceUUID.empty()) return nullptr;
  const auto it = alliances_.find(lord->allianceUUID);
  return it == alliances_.end() ? nullptr : &it->second;
}

// `flag` is a bit position, not a mask: 3 is sent as 8. The shift is done in 64 bits, so positions
// 0 to 63 are valid. Each id in the list gets a push of its own, and an empty list sends none.
void ContinentLords::Flag(const std::vector<std::string>& lordIDs, int flag, Pushes& out) const {
  const base::Json body{{"Flags", uint64_t{1} << flag}};
  for (const std::string& id : lordIDs) out.push_back(Push{id, NotiID::UpdateChangedFlags, body});
}

// Returns the error's name, or none once the application is filed. The lord stays without an
// alliance until Admit, and repeats are checked within this alliance only, so one lord can have
// applications standing in several alliances at once.
std::optional<std::string> ContinentLords::Apply(const std::string& lordID,
                                                 const std::string& allianceUUID,
                                                 const std::string& intro, int64_t now,
                                                 Pushes& out) {
  // The count comes first because operator[] alone would put an empty lord on the roster for an
  // unknown id.
  Lord* lord = lords_.count(lordID) ? &lords_[lordID] : nullptr;
  const auto it = alliances_.find(allianceUUID);
  if (!lord || it == alliances_.end()) return "EC_ObjectNotFound";
  if (!lord->allianceUUID.empty()) return "EC_AllianceJoined";
  Alliance& a = it->second;
  for (const auto& adm : a.admissions)
    if (adm["Lord"]["LordID"] == lordID) return "EC_ResourceAlreadyUsed";
  a.admissions.push_back({{"UUID", "admission-" + std::to_string(next_++)},
                          {"Lord",
                           {{"LordID", lordID},
                            {"Nickname", lord->nickname},
                            {"AllianceUUID", ""},
                            {"AllianceName", ""},
                            {"AllianceInitial", ""}}},
                          {"Intro", intro},
                          {"ApplyTime", now}});
  // The members are told, not the applicant, whose own state has not changed yet.
  Flag(a.members, static_cast<int>(ChangeDataFlag::CDF_ChangeAlliance), out);
  return std::nullopt;
}

// Settles one application of the alliance that `leaderID` is in. The entry is removed whatever the
// outcome, be it approval, rejection, a stale application or an applicant no longer on the roster,
// so the same UUID cannot be answered twice.
std::optional<std::string> ContinentLords::Admit(const std::string& leaderID,
                                                 const std::string& uuid, bool approve,
                                                 int64_t now, Pushes& out) {
  Alliance* a = AllianceOf(leaderID);
  if (!a) return "EC_NoAllianceJoined";
  auto it = std::find_if(a->admissions.begin(), a->admissions.end(),
                         [&](const base::Json& adm) { return adm["UUID"] == uuid; });
  if (it == a->admissions.end()) return "EC_ObjectNotFound";
  // Copied out before the erase on the next line, which ends the life of the entry `it` points to.
  const std::string applicant = (*it)["Lord"]["LordID"].get<std::string>();
  a->admissions.erase(it);
  Lord* lord = lords_.count(applicant) ? &lords_[applicant] : nullptr;
  // An applicant who has joined another alliance since is no longer there to admit.
  if (approve && lord && !lord->allianceUUID.empty() && lord->allianceUUID != a->uuid) {
    engine::log::Info("alliance play: the application of " + lord->nickname +
                      " is stale: " + lord->nickname + " is in " + lord->allianceName);
    return "EC_ResourceAlreadyUsed";
  }
  engine::log::Info("alliance play: the application of " + (lord ? lord->nickname : applicant) +
                    (approve ? " approved" : " rejected"));
  // An applicant who already sits in this same alliance is not joined a second time; the call
  // still succeeds and sends nothing. Others enter at privilege 1, as a scripted "join" does.
  if (approve && lord && lord->allianceUUID.empty()) {
    Join(*lord, *a, 1);
    // Flagged after Join, so the list read here is the membership as the new lord's arrival left
    // it.
    Flag(a->members, static_cast<int>(ChangeDataFlag::CDF_ChangeAlliance), out);
    Announce(leaderID, *a, kAdmissionLine, {lord->nickname}, now, out);
  }
  return std::nullopt;
}

// Null for alliance chat without an alliance and for any chat type besides these two. The
// continent's room is looked up with an empty alliance UUID, and Post uses that emptiness to
// decide who hears a line.
ContinentLords::ChatRoom* ContinentLords::RoomFor(const std::string& lordID, uint16_t chatType) {
  std::string alliance;
  if (chatType == static_cast<uint16_t>(ChattingType::CTT_Alliance)) {
    const Alliance* a = AllianceOf(lordID);
    if (!a) return nullptr;
    alliance = a->uuid;
  } else if (chatType != static_cast<uint16_t>(ChattingType::CTT_Continent)) {
    return nullptr;
  }
  return &RoomOf(chatType, alliance);
}

ContinentLords::ChatRoom& ContinentLords::RoomOf(uint16_t chatType,
                                                 const std::string& allianceUUID) {
  for (ChatRoom& r : rooms_)
    if (r.chatType == chatType && r.allianceUUID == allianceUUID) return r;
  // The continent's room is number 1; each alliance's room comes after it.
  const int32_t id =
      allianceUUID.empty() ? kContinentRoom : static_cast<int32_t>(rooms_.size()) + 2;
  rooms_.push_back(ChatRoom{id, chatType, allianceUUID});
  return rooms_.back();
}

// Posts an event line whose text is just the values joined by commas, such as "a,b"; `lineType`
// says which event they belong to. The room follows `alliance` and not the speaker's own
// membership, so a line can still be posted for a speaker who is not in it. An unknown speaker
// posts nothing.
void ContinentLords::Announce(const std::string& speakerID, const Alliance& alliance,
                              uint16_t lineType, const std::vector<std::string>& values,
                              int64_t now, Pushes& out) {
  const Lord* speaker = FindLord(speakerID);
  if (!speaker) return;
  std::string text;
  for (const std::string& v : values) text += (text.empty() ? "" : ",") + v;
  engine::log::Info("continent server: alliance line " + std::to_string(lineType) + " \"" + text +
                    "\" in " + alliance.name);
  Post(RoomOf(static_cast<uint16_t>(ChattingType::CTT_Alliance), alliance.uuid), *speaker, text,
       now, out, lineType);
}

void ContinentLords::Post(ChatRoom& room, const Lord& lord, const std::string& text, int64_t now,
                          Pushes& out, uint16_t lineType) {
  // The counter is shared with mails, groups and applications, so ids within a room rise but may
  // skip numbers. Page needs only the rising order.
  const int64_t id = next_++;
  // The speaker's name, alliance and figure are copied into the line as they are now. A stored
  // line is not rewritten when the lord changes later; CarryProfiles adjusts the reply instead.
  room.lines.push_back({{"ID", id},
                        {"LordID", lord.lordID},
                        {"AllianceInitial", lord.allianceInitial},
                        {"Nickname", lord.nickname},
                        {"GreatmanType", lord.Greatman()},
                        {"ChatMessageType", lineType},
                        {"Msg", text},
                        {"SendTime", now}});
  engine::log::Info("continent server: chat line " + std::to_string(id) + " of " + lord.lordID +
                    " shows great man " + std::to_string(lord.Greatman()));
  // Everybody on the list is flagged, the speaker included, so the speaker's own client is told of
  // the line as well.
  if (room.allianceUUID.empty()) {
    Flag(Everyone(), static_cast<int>(ChangeDataFlag::CDF_ContinentChat), out);
  } else {
    Flag(Members(room.allianceUUID), static_cast<int>(ChangeDataFlag::CDF_AllianceChat), out);
  }
}

// Returns none once the line is posted. Each way of having no room gives the same
// EC_NoAllianceJoined: an unknown lord, a chat type without a room, or alliance chat outside an
// alliance.
std::optional<std::string> ContinentLords::Say(const std::string& lordID, uint16_t chatType,
                                               const std::string& text, int64_t now, Pushes& out,
                                               uint16_t lineType) {
  const Lord* lord = FindLord(lordID);
  ChatRoom* room = lord ? RoomFor(lordID, chatType) : nullptr;
  if (!room) return "EC_NoAllianceJoined";
  Post(*room, *lord, text, now, out, lineType);
  return std::nullopt;
}

void ContinentLords::Horn(const std::string& lordID, const std::string& text, int64_t now,
                          Pushes& out) {
  const Lord* lord = FindLord(lordID);
  if (!lord) return;
  // Only the latest notice is kept, and GetHornMessage answers with it. The continent room's horn
  // lines are what remains of the earlier ones.
  horn_ = {{"AllianceInitial", lord->allianceInitial},
           {"Nickname", lord->nickname},
           {"Msg", text},
           {"SendTime", now}};
  // Post inside Say already flags the continent chat, so each lord receives two pushes for one
  // horn: that one and the horn flag below.
  Say(lordID, static_cast<uint16_t>(ChattingType::CTT_Continent), text, now, out, kHornLine);
  Flag(Everyone(), static_cast<int>(ChangeDataFlag::CDF_Horn), out);
}

// Walks from the oldest line and lets the lord's own lines reset the result. Another lord's
// message, then the lord's own, gives false; one more message from another lord gives true. Horn,
// admission and channel lines of others do not count as speech, while the lord's own line resets
// whatever its type. Without any own line, one message from somebody else is enough.
bool ContinentLords::Answered(const std::string& lordID, uint16_t chatType) {
  const ChatRoom* room = RoomFor(lordID, chatType);
  if (!room) return false;
  bool spoken = false;
  for (const base::Json& line : room->lines) {
    if (line["LordID"] == lordID)
      spoken = false;
    else if (line.value("ChatMessageType", 0) == kUserMessage)
      spoken = true;
  }
  return spoken;
}

// How long the work a scripted lord asks help for still runs.
constexpr int64_t kHelpWorkNanoSec = 3600LL * 1'000'000'000;

std::optional<std::string> ContinentLords::AskHelp(const std::string& lordID, uint16_t helpType,
                                                   int64_t now, Pushes& out) {
  Alliance* a = AllianceOf(lordID);
  if (!a) return "EC_NoAllianceJoined";
  // The hook may be unset. That gives 0, and an end that is not after `now` is replaced below by
  // one an hour ahead, so a request is not filed as already over.
  const int64_t end = workEnd ? workEnd(lordID, helpType) : 0;
  // A lord has at most one standing request of each help type. The treatment and research replies
  // rely on this when they stop at the first matching record.
  for (const auto& h : a->helps)
    if (h["LordID"] == lordID && h["HelpType"] == helpType) return "EC_ResourceAlreadyUsed";
  a->helps.push_back({{"UUID", "help-" + std::to_string(next_++)},
                      {"LordID", lordID},
                      {"LordNickname", lords_[lordID].nickname},
                      {"HelpType", helpType},
                      {"MaxCount", 10},
                      {"ReqTick", now},
                      {"EndTick", end > now ? end : now + kHelpWorkNanoSec}});
  // The asker is left out of a copy of the list; the alliance's own members must stay as they are.
  std::vector<std::string> others = a->members;
  std::erase(others, lordID);
  Flag(others, static_cast<int>(ChangeDataFlag::CDF_NewAllianceHelp), out);
  return std::nullopt;
}

// An unknown nickname drops the letter without an error, so Play checks the recipient first. With
// a fileMail hook the letter is handed over whole, and nothing is stored or flagged here.
void ContinentLords::SendMail(const std::string& from, const std::string& toNickname,
                              uint16_t category, const std::string& text, int64_t now,
                              Pushes& out) {
  const Lord* to = ByNickname(toNickname);
  if (!to) return;
  if (fileMail) {
    // A letter as the client reads it (MT_UserSendItem with its sender and text).
    const base::Json body{{"LordID", from},
                          {"LordNickname", lords_[from].nickname},
                          {"LordGreatmanType", lords_[from].Greatman()},
                          {"Content", text}};
    fileMail(to->lordID, category,
             base::Json{{"MailType", 13}, {"SendTime", now}, {"Body", body.dump()}}, out);
    return;
  }
  // Without the hook the mail is kept in mails_, where RecentMailList and GetUnreadMailCount find
  // it by recipient and category. "Body" is JSON written out as a string inside the mail's JSON,
  // so a reader has to parse it a second time.
  const int64_t id = next_++;
  mails_.push_back(
      Mail{to->lordID,
           category,
           {{"ID", id},
            {"UUID", "mail-" + std::to_string(id)},
            {"SendTime", now},
            {"MailType", category},
            {"Body", base::Json{{"From", lords_[from].nickname}, {"Msg", text}}.dump()},
            {"IsRead", false}}});
  Flag({to->lordID}, static_cast<int>(ChangeDataFlag::CDF_NewMail), out);
}

void ContinentLords::SendMessenger(const std::string& from, const std::string& toNickname,
                                   const std::string& text, int64_t now, Pushes& out) {
  const Lord* to = ByNickname(toNickname);
  if (!to) return;
  Group* group = nullptr;
  // Only a conversation of exactly these two lords is reused; a larger group that happens to hold
  // both is passed over. Without one, a new group is made for the pair.
  for (Group& g : groups_)
    if (g.members.size() == 2 && std::count(g.members.begin(), g.members.end(), from) &&
        std::count(g.members.begin(), g.members.end(), to->lordID))
      group = &g;
  if (!group) {
    groups_.push_back(Group{"group-" + std::to_string(next_++), {from, to->lordID}});
    group = &groups_.back();
  }
  Write(*group, from, text, now, out);
}

// True when the last message of the pair's conversation came from the other lord. If nothing has
// been written yet it is false, so a scripted answer waits for a first message.
bool ContinentLords::MessengerAnswered(const std::string& lordID, const std::string& toNickname) {
  const Lord* to = ByNickname(toNickname);
  if (!to) return false;
  for (const Group& g : groups_)
    if (g.members.size() == 2 && std::count(g.members.begin(), g.members.end(), lordID) &&
        std::count(g.members.begin(), g.members.end(), to->lordID) && !g.messages.empty())
      return g.messages.back()["LordID"] != lordID;
  return false;
}

// Membership is part of the lookup: the UUID of a group the lord is not in, or has left, is
// treated like an unknown one.
ContinentLords::Group* ContinentLords::GroupOf(const std::string& lordID, const std::string& uuid) {
  for (Group& g : groups_)
    if (g.uuid == uuid && std::count(g.members.begin(), g.members.end(), lordID)) return &g;
  return nullptr;
}

int32_t ContinentLords::UnreadMessages(const std::string& lordID) const {
  int32_t unread = 0;
  for (const Group& g : groups_)
    if (const auto it = g.unread.find(lordID); it != g.unread.end()) unread += it->second;
  return unread;
}

// The unread count belongs to `lordID`, so the record differs between members and is built afresh
// for each of them. A member missing from the roster appears under the bare id, and "LastMsg" is
// left out while the group is silent.
base::Json ContinentLords::GroupInfo(const Group& group, const std::string& lordID) const {
  base::Json members = base::Json::array();
  for (const std::string& id : group.members) {
    const Lord* lord = FindLord(id);
    members.push_back({{"Nickname", lord ? lord->nickname : id},
                       {"AllianceInitial", lord ? lord->allianceInitial : ""},
                       {"GreatmanType", lord ? lord->Greatman() : 0}});
  }
  base::Json info{{"GroupUUID", group.uuid},
                  {"UnreadCount", group.unread.count(lordID) ? group.unread.at(lordID) : 0},
                  {"MemberShortInfo", members}};
  if (!group.messages.empty()) info["LastMsg"] = group.messages.back();
  return info;
}

void ContinentLords::Write(Group& group, const std::string& from, const std::string& text,
                           int64_t now, Pushes& out) {
  // `from` must already be on the roster, because operator[] would add an empty lord for an
  // unknown id.
  const Lord& sender = lords_[from];
  base::Json message{{"ID", next_++},
                     {"LordID", from},
                     {"AllianceInitial", sender.allianceInitial},
                     {"Nickname", sender.nickname},
                     {"GreatmanType", sender.Greatman()},
                     {"Msg", text},
                     {"WriteTime", now}};
  // Stored before the pushes are built, so that GroupInfo below finds this message as the group's
  // last one.
  group.messages.push_back(message);
  // The sender hears it too (nothing unread), so the line shows in their own conversation.
  for (const std::string& id : group.members) {
    // Counted before GroupInfo is called, so the push carries the new total: a member with 2
    // unread is told 3. The sender's count is left alone.
    if (id != from) ++group.unread[id];
    out.push_back(Push{id, NotiID::AriseNewQuillTalk, {{"GroupInfo", GroupInfo(group, id)}}});
  }
}

// None means the command is not a messenger command and Reply goes on to its other handlers.
// Entries that can't be served are named in a "Failed" list while the rest are carried out, so one
// bad UUID does not stop the request.
std::optional<base::Json> ContinentLords::MessengerReply(const std::string& lordID, CommandID cmd,
                                                         const base::Json& request, int64_t now,
                                                         Pushes& out) {
  constexpr size_t kGroupPage = 7;  // the client's page of groups
  // Reads any list of strings from the request, nicknames and lord ids too. Entries that are not
  // strings are skipped, and a missing list is empty.
  const auto uuids = [&](const char* key) {
    std::vector<std::string> list;
    if (auto it = request.find(key); it != request.end() && it->is_array())
      for (const auto& v : *it)
        if (v.is_string()) list.push_back(v.get<std::string>());
    return list;
  };
  switch (cmd) {
    case CommandID::GetMyQuillTalkGroupList: {
      // The lord's groups, latest activity first, seven to a page.
      std::vector<const Group*> mine;
      for (const Group& g : groups_)
        if (std::count(g.members.begin(), g.members.end(), lordID)) mine.push_back(&g);
      const auto last = [](const Group* g) {
        return g->messages.empty() ? int64_t{0} : Number(g->messages.back(), "WriteTime");
      };
      // A group without messages counts as time 0 and sorts last. The sort is stable, so groups of
      // equal time keep the order they were made in and do not move between pages.
      std::stable_sort(mine.begin(), mine.end(),
                       [&](const Group* a, const Group* b) { return last(a) > last(b); });
      // A negative page number is read as 0. Page 1 covers the places 7 to 13, and a page past the
      // end gives an empty list rather than an error.
      const auto page = static_cast<size_t>(std::max<int64_t>(0, Number(request, "PageNumber")));
      base::Json infos = base::Json::array();
      for (size_t i = page * kGroupPage; i < mine.size() && i < (page + 1) * kGroupPage; ++i)
        infos.push_back(GroupInfo(*mine[i], lordID));
      return base::Json{{"GroupInfos", infos}};
    }
    case CommandID::MakeQuillTalkGroupByNickname:
    case CommandID::MakeQuillTalkGroupByLordID: {
      const bool byName = cmd == CommandID::MakeQuillTalkGroupByNickname;
      // Held in a local until the invitations are checked, so a refused request leaves no group
      // behind. The maker is the first member.
      Group group{"group-" + std::to_string(next_++), {lordID}};
      base::Json failed = base::Json::array();
      for (const std::string& who : uuids(byName ? "InviteLordNicknames" : "InviteLordIDs")) {
        const Lord* lord = byName ? ByNickname(who) : FindLord(who);
        // Inviting oneself fails like an unknown lord. If no other invitation holds, the group has
        // a single member and is refused below.
        if (!lord || lord->lordID == lordID) {
          failed.push_back(who);
          continue;
        }
        group.members.push_back(lord->lordID);
      }
      if (group.members.size() < 2) return Error("EC_InvalidParam");
      groups_.push_back(std::move(group));
      return base::Json{{"GroupUUID", groups_.back().uuid},
                        {byName ? "FailedLordNicknames" : "FailedLordIDs", failed}};
    }
    case CommandID::SendMessageToQuillTalkGroup: {
      Group* group = GroupOf(lordID, Text(request, "GroupUUID"));
      if (!group) return Error("EC_ObjectNotFound");
      Write(*group, lordID, Text(request, "Msg"), now, out);
      return base::Json::object();
    }
    case CommandID::RecentMessageByQuillTalkGroup:
    case CommandID::BackwardMessageByQuillTalkGroup:
    case CommandID::ForwardMessageByQuillTalkGroup: {
      Group* group = GroupOf(lordID, Text(request, "GroupUUID"));
      if (!group) return Error("EC_ObjectNotFound");
      const Paging paging = cmd == CommandID::ForwardMessageByQuillTalkGroup    ? Paging::Forward
                            : cmd == CommandID::BackwardMessageByQuillTalkGroup ? Paging::Backward
                                                                                : Paging::Recent;
      // Only the newest page marks the conversation read. Paging back through history, or fetching
      // forward, leaves the unread count as it is.
      if (paging == Paging::Recent) group->unread[lordID] = 0;
      return base::Json{{"Msgs", Page(group->messages, paging, Number(request, "BaseID"))}};
    }
    case CommandID::ReadQuillTalkGroupMessage: {
      base::Json failed = base::Json::array();
      for (const std::string& uuid : uuids("GroupUUIDs")) {
        if (Group* g = GroupOf(lordID, uuid))
          g->unread[lordID] = 0;
        else
          failed.push_back(uuid);
      }
      return base::Json{{"FailedGroupUUIDs", failed}};
    }
    case CommandID::LeaveQuillTalkGroup: {
      base::Json failed = base::Json::array();
      for (const std::string& uuid : uuids("GroupUUIDs")) {
        Group* g = GroupOf(lordID, uuid);
        if (!g) {
          failed.push_back(uuid);
          continue;
        }
        // The group and its messages stay for the members who remain. A pair left with one member
        // no longer counts as two, so the next letter between those lords through SendMessenger
        // starts a new conversation.
        std::erase(g->members, lordID);
      }
      return base::Json{{"FailedGroupUUIDs", failed}};
    }
    default:
      return std::nullopt;
  }
}

// `scripted` is the fixture's reply to the same command, used as the base where the state only
// adds to it. None means nothing held here changes the answer, and an unknown lord gets none for
// every command. Handlers act on the state as they answer, so calling this twice plays the command
// twice.
std::optional<base::Json> ContinentLords::Reply(const std::string& lordID, CommandID cmd,
                                                const base::Json& request,
                                                const base::Json& scripted, int64_t now,
                                                Pushes& out) {
  if (!FindLord(lordID)) return std::nullopt;
  const auto done = [](const std::optional<std::string>& error) {
    return error ? Error(*error) : base::Json::object();
  };
  // The order matters: the first handler that returns a reply ends the command, so a case in the
  // switch below is reached only if the messenger, the membership and the relations all passed it
  // by.
  if (auto messenger = MessengerReply(lordID, cmd, request, now, out)) return messenger;
  if (auto membership = MembershipReply(lordID, cmd, request, scripted, now, out))
    return membership;
  // The relations get a lord's name and alliance through this lookup, so what they show comes from
  // the present roster. None stands for an id the roster does not hold.
  const auto relationOf = [this](const std::string& id) -> std::optional<base::Json> {
    const Lord* lord = FindLord(id);
    if (!lord) return std::nullopt;
    return base::Json{{"Nickname", lord->nickname}, {"AllianceInitial", lord->allianceInitial}};
  };
  if (auto relation = relations_.Reply(lordID, cmd, request, scripted, relationOf, now))
    return relation;
  switch (cmd) {
    case CommandID::GetRecommendFriendList: {
      // Every other lord the server knows who is neither a friend nor blocked.
      constexpr int64_t kBlock = 1, kFriend = 2;
      base::Json list = base::Json::array();
      for (const auto& [id, lord] : lords_) {
        if (id == lordID || relations_.Holds(lordID, kFriend, id) ||
            relations_.Holds(lordID, kBlock, id))
          continue;
        list.push_back(base::Json{{"LordID", id},
                                  {"Nickname", lord.nickname},
                                  {"MainGreatmanType", 1},
                                  {"Online", true}});
      }
      return base::Json{{"RecommendList", list}};
    }
    case CommandID::SearchLordListByNickname: {
      // The lords whose nickname holds the word (letters in any case), thirty to a page, in
      // the roster's order; the asker is never among them.
      constexpr std::size_t kSearchPage = 30;
      const auto lower = [](std::string s) {
        // The cast to unsigned char is required, since tolower is undefined for negative values,
        // which the bytes of non-English letters can be. Folding goes byte by byte, so it is meant
        // for plain letters.
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
      };
      const std::string word = lower(Text(request, "SearchWord"));
      const auto page = static_cast<std::size_t>(std::max<int64_t>(0, Number(request, "Page")));
      base::Json list = base::Json::array();
      std::size_t found = 0;
      for (const auto& [id, lord] : lords_) {
        // An empty search word matches nobody, although find would accept it for every nickname.
        if (id == lordID || word.empty() || lower(lord.nickname).find(word) == std::string::npos)
          continue;
        // Matches on other pages have to be counted too, hence the increment inside the test. The
        // first 30 matches have counts 0 to 29 and divide to page 0; the 31st has count 30 and
        // opens page 1.
        if (found++ / kSearchPage != page) continue;
        list.push_back(base::Json{{"LordID", id},
                                  {"Nickname", lord.nickname},
                                  {"MainGreatmanType", 1},
                                  {"Power", 0},
                                  {"UserLanguageData", ""}});
      }
      return base::Json{{"LordList", list}};
    }
    case CommandID::ApplyToAlliance:
      return done(Apply(lordID, Text(request, "AllianceUUID"), Text(request, "Intro"), now, out));
    case CommandID::AllianceAdmissionList: {
      const Alliance* a = AllianceOf(lordID);
      if (!a) return Error("EC_NoAllianceJoined");
      return base::Json{{"List", a->admissions}};
    }
    case CommandID::ApproveAllianceAdmission:
    case CommandID::RejectAllianceAdmission:
      return done(Admit(lordID, Text(request, "AllianceAdmissionUUID"),
                        cmd == CommandID::ApproveAllianceAdmission, now, out));
    case CommandID::SendChat:
      // A message type given by the request is stored as sent; a request without one makes a plain
      // user message, the kind that Answered counts as speech.
      return done(Say(lordID, static_cast<uint16_t>(Number(request, "ChatType")),
                      Text(request, "Chat"), now, out,
                      static_cast<uint16_t>(Number(request, "ChatMessageType", kUserMessage))));
    // Both ways of paying play the same notice, and nothing is charged here.
    case CommandID::UseHornByItem:
    case CommandID::UseHornByGoldCoin: {
      // Every lord hears of a horn notice; it also stands in the continent room as a horn line.
      Horn(lordID, Text(request, "Msg"), now, out);
      return base::Json::object();
    }
    case CommandID::GetHornMessage:
      // Until the first horn there is no state to show, and the answer is none rather than an
      // empty message.
      if (horn_.is_null()) return std::nullopt;
      return base::Json{{"HornMsg", horn_}};
    case CommandID::ChangeChatRoom: {
      // One continent room serves every channel; the lord who moved is told in it.
      ChatRoom* room = RoomFor(lordID, static_cast<uint16_t>(ChattingType::CTT_Continent));
      if (!room) return base::Json::object();
      // Added straight to the room and not through Post, so nobody is flagged for it. "RoomNumber"
      // counts from 0: room 0 is greeted as channel 1. "For" keeps the line from everyone else in
      // HeardBy.
      room->lines.push_back(
          {{"ID", next_++},
           {"LordID", ""},
           {"Nickname", ""},
           {"ChatMessageType", kChannelLine},
           {"Msg", "Welcome to channel " + std::to_string(Number(request, "RoomNumber") + 1) + "."},
           {"SendTime", now},
           {"For", lordID}});
      return base::Json::object();
    }
    case CommandID::RecentChatListByRoom:
    case CommandID::BackwardChatListByRoom:
    case CommandID::ForwardChatListByRoom: {
      ChatRoom* room = RoomFor(lordID, static_cast<uint16_t>(Number(request, "ChatType")));
      if (!room) return Error("EC_NoAllianceJoined");
      const Paging paging = cmd == CommandID::ForwardChatListByRoom    ? Paging::Forward
                            : cmd == CommandID::BackwardChatListByRoom ? Paging::Backward
                                                                       : Paging::Recent;
      // Lines meant for others are filtered out before the page is cut. Otherwise they would take
      // up some of its twenty places and the lord would get a short page.
      return base::Json{
          {"Chats", Page(HeardBy(room->lines, lordID), paging, Number(request, "BaseChatID"))}};
    }
    case CommandID::ReportChatMessage: {
      // A report names another lord and the line; the same one reported twice counts once.
      const std::string reported = Text(request, "LordID");
      const std::string line = Text(request, "ChatMessage");
      if (reported.empty() || reported == lordID || line.empty()) return Error("EC_InvalidParam");
      const base::Json report{
          {"Reporter", lordID}, {"LordID", reported}, {"ChatMessage", line}, {"Tick", now}};
      // The same lord, author and text together make a repeat, whatever the time. Another lord's
      // report of the same line is filed separately.
      for (const auto& r : chatReports_)
        if (r["Reporter"] == lordID && r["LordID"] == reported && r["ChatMessage"] == line)
          return Error("EC_ResourceAlreadyUsed");
      chatReports_.push_back(report);
      engine::log::Info("continent server: " + lordID + " reported a chat line of " + reported);
      return base::Json::object();
    }
    case CommandID::RequestAllianceHelp: {
      const auto helpType = static_cast<uint16_t>(Number(request, "HelpType"));
      if (auto error = AskHelp(lordID, helpType, now, out)) return Error(*error);
      return base::Json{{"HelpType", helpType}};
    }
    case CommandID::MyTownTreatmentInfo:
    case CommandID::MyTownTechResearchInfo: {
      // Helps given on the work shortened it: the town's work ends when its help record says.
      const uint16_t helpType = cmd == CommandID::MyTownTreatmentInfo ? 1 : 2;
      const Alliance* a = AllianceOf(lordID);
      if (!a || !scripted.is_object() || !scripted.contains("Info") ||
          !scripted["Info"].is_object())
        return std::nullopt;
      // The reply can only move earlier. If the script ends at tick 900, a help record ending at
      // 600 gives 600, while one ending at 1000 gives none. The other fields are copied from the
      // script unchanged.
      for (const auto& h : a->helps)
        if (h["LordID"] == lordID && h["HelpType"] == helpType &&
            Number(h, "EndTick") < Number(scripted["Info"], "EndTick")) {
          base::Json reply = scripted;
          reply["Info"]["EndTick"] = Number(h, "EndTick");
          return reply;
        }
      return std::nullopt;
    }
    case CommandID::GetAllianceHelpList: {
      const Alliance* a = AllianceOf(lordID);
      base::Json mine = base::Json::array();
      if (a)
        for (const auto& h : a->helps)
          if (h["LordID"] != lordID) mine.push_back(h);
      // Returns none instead of an empty list when no other member asks for help. The lord's own
      // request does not count, as the loop above leaves it out.
      if (mine.empty()) return std::nullopt;
      return Prepended(scripted, "HelpList", mine);
    }
    case CommandID::GetUnreadMailCount: {
      // The counts are added to the script's own: a scripted "PvPReportMailCount" of 2 and one
      // unread mail of category 2 give 3. Mails of a category outside the table are not counted.
      base::Json reply = scripted.is_object() ? scripted : base::Json::object();
      bool any = false;
      static const std::map<uint16_t, const char*> kCounts = {
          {1, "NoticeMailCount"},       {2, "PvPReportMailCount"}, {3, "PvEReportMailCount"},
          {4, "GatherReportMailCount"}, {5, "AllianceMailCount"},  {6, "SystemMailCount"}};
      for (const Mail& m : mails_) {
        const auto key = kCounts.find(m.category);
        if (m.to != lordID || m.mail["IsRead"].get<bool>() || key == kCounts.end()) continue;
        reply[key->second] = Number(reply, key->second) + 1;
        any = true;
      }
      if (const int32_t lines = UnreadMessages(lordID); lines > 0) {
        reply["QuillTalkCount"] = Number(reply, "QuillTalkCount") + lines;
        any = true;
      }
      if (!any) return std::nullopt;
      return reply;
    }
    case CommandID::RecentMailList: {
      base::Json mine = base::Json::array();
      const auto category = Number(request, "MailCategoryType");
      // Mails are appended as they are sent, so walking backwards lists the newest first, ahead of
      // the scripted ones.
      for (auto it = mails_.rbegin(); it != mails_.rend(); ++it)
        if (it->to == lordID && it->category == category) mine.push_back(it->mail);
      if (mine.empty()) return std::nullopt;
      return Prepended(scripted, "Mails", mine);
    }
    default:
      return std::nullopt;
  }
}

// True means the step is finished and will not run again; false means it could not happen yet, and
// Advance tries it again on a later call. A branch should therefore return false only before it
// has changed anything, or the retry would repeat the change.
bool ContinentLords::Play(const Action& a, int64_t now, Pushes& out, const WorldStep& worldStep) {
  const base::Json& s = a.step;
  const std::string kind = Text(s, "do");
  // These steps reach beyond what this class holds, so the caller's function plays them and says
  // whether they happened. They wait as long as no such function is given.
  if (kind == "joinRally" || kind == "enthrone" || kind == "treasureSkill")
    return worldStep && worldStep(lords_[a.lordID], s);
  if (kind == "apply") {
    // The alliance is named, or is the one its leader leads once there is one.
    std::string uuid = Text(s, "alliance");
    // "player" stands for the id in player_. The named leader must already have the leader's
    // privilege, so the step can wait for an alliance that is founded later in the script.
    if (uuid.empty())
      if (const Lord* leader =
              FindLord(Text(s, "leader") == "player" ? player_ : Text(s, "leader"));
          leader && leader->privilege == kLeader)
        uuid = leader->allianceUUID;
    if (uuid.empty() || !alliances_.count(uuid)) return false;
    // The result is not looked at: a refused application, from a lord who has joined elsewhere for
    // instance, still finishes the step.
    Apply(a.lordID, uuid, Text(s, "intro"), now, out);
    return true;
  }
  if (kind == "join") {
    // The lord joins an alliance free to join ("alliance" a UUID), as its request would; it waits
    // while the lord is in one or the alliance takes members by application.
    const auto it = alliances_.find(Text(s, "alliance"));
    Lord& lord = lords_[a.lordID];
    if (it == alliances_.end() || it->second.admissionType != 0 || !lord.allianceUUID.empty())
      return false;
    Join(lord, it->second, 1);
    Flag(it->second.members, static_cast<int>(ChangeDataFlag::CDF_ChangeAlliance), out);
    Announce(lord.lordID, it->second, kAdmissionLine, {lord.nickname}, now, out);
    engine::log::Info("alliance play: " + lord.nickname + " joined " + it->second.name);
    return true;
  }
  if (kind == "leave") {
    // The lord leaves its alliance; it waits while it is in none, and a leader never leaves.
    Lord& lord = lords_[a.lordID];
    Alliance* mine = AllianceOf(a.lordID);
    if (!mine || lord.privilege == kLeader) return false;
    engine::log::Info("alliance play: " + lord.nickname + " left " + mine->name);
    Leave(lord, *mine, now, out);
    return true;
  }
  if (kind == "admit") {
    // The leader approves an application (of "lord", a lord id or "player", else the oldest)
    // once it has stood "standing" seconds; it waits while there is none.
    const Alliance* mine = AllianceOf(a.lordID);
    if (!mine || lords_[a.lordID].privilege != kLeader) return false;
    const std::string wanted = Text(s, "lord") == "player" ? player_ : Text(s, "lord");
    const int64_t standing = Number(s, "standing") * kSecond;
    // Applications are kept in the order they came, so the first one that passes the filter is the
    // oldest.
    for (const base::Json& adm : mine->admissions) {
      if (!wanted.empty() && adm["Lord"]["LordID"] != wanted) continue;
      // With "standing": 30, an application made at second 100 holds the step at second 120 and is
      // approved from second 130 on.
      if (now - adm.value("ApplyTime", int64_t{0}) < standing) return false;
      // Text gives Admit a copy of the UUID, which is needed because Admit erases the very entry
      // it came from.
      if (const auto refused = Admit(a.lordID, Text(adm, "UUID"), true, now, out))
        engine::log::Info("alliance play: the admission was refused: " + *refused);
      // The loop must end here, since Admit has removed an element from the list being walked. A
      // refusal finishes the step too: the application is gone and there is nothing to retry.
      return true;
    }
    return false;
  }
  if (kind == "kick") {
    // The leader puts a member out ("lord", a lord id or "player"); it waits while none is in.
    Alliance* mine = AllianceOf(a.lordID);
    if (!mine || lords_[a.lordID].privilege != kLeader) return false;
    const std::string wanted = Text(s, "lord") == "player" ? player_ : Text(s, "lord");
    // A leader cannot put itself out. A step whose "lord" is missing finds no member and waits as
    // well.
    if (wanted == a.lordID ||
        std::find(mine->members.begin(), mine->members.end(), wanted) == mine->members.end())
      return false;
    engine::log::Info("alliance play: " + lords_[a.lordID].nickname + " put " +
                      lords_[wanted].nickname + " out of " + mine->name);
    Kick(lords_[a.lordID], lords_[wanted], *mine, now, out);
    return true;
  }
  if (kind == "found") {
    // The lord founds an alliance of its own; it waits while the lord is in one.
    Lord& lord = lords_[a.lordID];
    return lord.allianceUUID.empty() && Found(lord, Text(s, "name"));
  }
  if (kind == "chat") {
    const auto type = static_cast<uint16_t>(
        Number(s, "chatType", static_cast<int64_t>(ChattingType::CTT_Continent)));
    // "count": n says n numbered lines at once ("text 1" ... "text n"), a history to page.
    const int64_t count = Number(s, "count", 0);
    const auto lineType = static_cast<uint16_t>(Number(s, "lineType", kUserMessage));
    // "answer": true waits until another lord has spoken in the room since the lord's last line.
    if (s.value("answer", false) && !Answered(a.lordID, type)) return false;
    if (count <= 0) {
      // Say returns an error's name on failure, so a filled result means nothing was said and the
      // step waits, for example until the lord is in an alliance. Once it succeeds, the room
      // exists and its last line is the one just posted, which is what the three adjustments below
      // change.
      if (Say(a.lordID, type, Text(s, "text"), now, out, lineType)) return false;
      // "decoration": the sender's ranker decoration flags on the line.
      if (s.contains("decoration"))
        RoomFor(a.lordID, type)->lines.back()["DecorationFlag"] = Number(s, "decoration");
      // "ago": the line was said that many seconds before now (an earlier day's line).
      if (s.contains("ago"))
        RoomFor(a.lordID, type)->lines.back()["SendTime"] = now - Number(s, "ago") * kSecond;
      // "id": a lying server's own id for the line, even one another line already has.
      if (s.contains("id")) RoomFor(a.lordID, type)->lines.back()["ID"] = Number(s, "id");
      return true;
    }
    for (int64_t i = 1; i <= count; ++i)
      if (Say(a.lordID, type, Text(s, "text") + " " + std::to_string(i), now, out, lineType))
        return false;
    return true;
  }
  if (kind == "horn") {
    // A horn listens to the continent room whatever the step says, because that is where its own
    // line is posted.
    if (s.value("answer", false) &&
        !Answered(a.lordID, static_cast<uint16_t>(ChattingType::CTT_Continent)))
      return false;
    Horn(a.lordID, Text(s, "text"), now, out);
    return true;
  }
  // The negation turns "no error" into a finished step. While an earlier request of the same type
  // still stands, the step waits.
  if (kind == "help")
    return !AskHelp(a.lordID, static_cast<uint16_t>(Number(s, "helpType")), now, out);
  // Only mail and messenger steps reach this point, and both wait until a lord with the
  // recipient's nickname is on the roster.
  if (!ByNickname(Text(s, "to"))) return false;
  if (kind == "mail") {
    // A step without a category sends a 6, which the unread counts show under "SystemMailCount".
    SendMail(a.lordID, Text(s, "to"), static_cast<uint16_t>(Number(s, "category", 6)),
             Text(s, "text"), now, out);
  } else {
    // "answer": true waits until the other lord has written in their conversation since.
    if (s.value("answer", false) && !MessengerAnswered(a.lordID, Text(s, "to"))) return false;
    SendMessenger(a.lordID, Text(s, "to"), Text(s, "text"), now, out);
  }
  return true;
}

ContinentLords::Pushes ContinentLords::Advance(int64_t now, const WorldStep& worldStep) {
  Pushes out;
  // "after" is counted from the first call and not from loading: with a first call at second 1000,
  // a step with "after": 5 is due at second 1005.
  if (started_ < 0) started_ = now;
  // Each lord's actions run in order: one that waits holds back those after it. A step marked
  // "apart", and joining a rally (which waits only for a rally to join), keep their own time:
  // they neither wait for the others nor hold them back.
  std::map<std::string, bool> held;
  // Steps are visited in the order they were added, and one call may play many. A step sees what
  // earlier ones did in the same call: an application filed by a lord added first can be approved
  // in that call by a leader added after it.
  for (Action& a : actions_) {
    const std::string kind = Text(a.step, "do");
    const bool apart = a.step.value("apart", false) || kind == "joinRally" || kind == "enthrone" ||
                       kind == "treasureSkill";
    // A played lord's steps wait, but for those at the very start: the world as it stood before
    // anyone signed in (a chat room's old lines).
    if (a.done || (held[a.lordID] && !apart) || (Played(a.lordID) && a.after > 0)) continue;
    // Being due is tested first, so Play does not run early. A step that is not yet due holds back
    // the lord's later steps just like one that Play put off, which keeps the script's order even
    // when a later step has a smaller "after".
    if (now - started_ < a.after || !Play(a, now, out, worldStep)) {
      // An answer waits for its cue without holding back the lord's other actions.
      if (!apart && !a.step.value("answer", false)) held[a.lordID] = true;
      continue;
    }
    // Finished steps stay in the list and are skipped by this mark, so the others keep their
    // places.
    a.done = true;
  }
  return out;
}

}  // namespace devserver
