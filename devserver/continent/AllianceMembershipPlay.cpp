// The continent server's play of alliance membership: founding, joining a free alliance,
// leaving, disbanding, removing a member, raising and lowering levels, handing over the
// leadership, the settings and the level names, the own record and member list they show, and
// any alliance's public member list.
// Every change flags CDF_ChangeAlliance to the members it concerns, as the real server does.
#include <algorithm>

#include "devserver/continent/ContinentLords.h"
#include "devserver/continent/WorldCodes.h"
#include "engine/Log.h"
#include "tables/enums/SystemEnums.h"

namespace devserver {

using nDataTables::ChangeDataFlag;
using packet_client2continent::CommandID;
using packet_client2continent::NotiID;

namespace {

constexpr int kLeaderLevel = 5;
constexpr int kFirstLevel = 1;
constexpr int kTopMemberLevel = 4;  // the highest level below the leader

// Gives an empty string for a missing key or a value of another type, so request fields can be
// read without checking them first.
std::string Str(const base::Json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Gives 0 for a missing key and for anything that is not an integer, including fractions and
// numbers sent as text. Callers cast the result down to their field's width.
int64_t Int(const base::Json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

base::Json Refused(const char* error) { return base::Json{{"Error", error}}; }

constexpr int kLastFunction = 41;  // ALPF_AllianceBuildingForcedReturn

// Fills the table on first use: 5 ranks times 41 functions make 205 entries, granted for ranks 4
// and 5 and withheld for ranks 1 to 3. Later calls return the same stored table by reference, so
// an edit through it lasts.
base::Json& PrivilegesOf(ContinentLords::Alliance& alliance) {
  base::Json& held = alliance.privileges;
  if (!held.empty()) return held;
  for (int group = kFirstLevel; group <= kLeaderLevel; ++group)
    for (int function = 1; function <= kLastFunction; ++function)
      held.push_back(
          {{"Group", group}, {"Function", function}, {"Value", group >= kTopMemberLevel}});
  return held;
}

}  // namespace

const ContinentLords::Alliance* ContinentLords::FindAlliance(const std::string& uuid) const {
  const auto it = alliances_.find(uuid);
  return it == alliances_.end() ? nullptr : &it->second;
}

const ContinentLords::Alliance* ContinentLords::AllianceOfLord(const std::string& lordID) const {
  const Lord* lord = FindLord(lordID);
  return lord ? FindAlliance(lord->allianceUUID) : nullptr;
}

// Starts from the alliance's stored record and overwrites the fields that play can change, so
// stale values there never show while its other keys pass through. An unknown alliance gives a
// null value, not an empty object.
base::Json ContinentLords::AllianceRecord(const std::string& uuid) const {
  const Alliance* a = FindAlliance(uuid);
  if (!a) return base::Json();
  base::Json r = a->record.is_object() ? a->record : base::Json::object();
  // Stays empty when no known member holds the leader level.
  std::string leader;
  for (const std::string& id : a->members)
    if (const Lord* m = FindLord(id); m && m->privilege == kLeaderLevel) leader = m->nickname;
  r["UUID"] = a->uuid;
  r["Name"] = a->name;
  r["Initial"] = a->initial;
  r["LeaderNickname"] = leader;
  r["MemberCount"] = a->members.size();
  // A limit of 0 means the alliance sets none of its own, and the common maximum is shown.
  r["MaxMemberCount"] = a->maxMembers > 0 ? a->maxMembers : worldcodes::kAllianceMaxMembers;
  r["Power"] = a->power;
  r["AdmissionType"] = a->admissionType;
  r["Language"] = a->language;
  r["Declare"] = a->declare;
  r["RequisiteTownLevel"] = a->requisiteTownLevel;
  r["RequisiteTotalPower"] = a->requisiteTotalPower;
  r["NationalFlag"] = a->nationalFlag;
  return r;
}

// Rewrites the towns in place with the alliance their lords are in now. A viewport without a
// FieldTownObjs array is left as it is.
void ContinentLords::TagTowns(base::Json& viewport) const {
  if (!viewport.is_object() || !viewport.contains("FieldTownObjs") ||
      !viewport["FieldTownObjs"].is_array())
    return;
  for (base::Json& town : viewport["FieldTownObjs"]) {
    const Lord* lord = town.is_object() ? FindLord(Str(town, "LordID")) : nullptr;
    if (!lord) continue;  // a lord the world only shows
    // For a known lord without an alliance both values are empty strings, which clears any tag the
    // town carried before.
    town["AllianceUUID"] = lord->allianceUUID;
    town["AllianceInitial"] = lord->allianceInitial;
  }
}

// Copies the alliance's name and initial onto the lord, so a later rename has to reach every
// member as well. It does not take the lord out of a former alliance: callers make sure there is
// none.
void ContinentLords::Join(Lord& lord, Alliance& alliance, int privilege) {
  lord.allianceUUID = alliance.uuid;
  lord.allianceName = alliance.name;
  lord.allianceInitial = alliance.initial;
  lord.privilege = privilege;
  // Keeps each lord in the list once, since MemberCount is simply the size of that list.
  if (std::find(alliance.members.begin(), alliance.members.end(), lord.lordID) ==
      alliance.members.end())
    alliance.members.push_back(lord.lordID);
}

// Returns null when an alliance already bears exactly this name, and nothing is created then.
// Otherwise the founder becomes its first member, at leader level.
ContinentLords::Alliance* ContinentLords::Found(Lord& lord, const std::string& name) {
  for (const auto& [uuid, a] : alliances_)
    if (a.name == name) return nullptr;
  const std::string uuid = "alliance-made-" + std::to_string(next_++);
  Alliance& made = alliances_[uuid];
  made.uuid = uuid;
  made.founded = true;
  made.name = name;
  // The initial starts as the first four characters, so "Dragons" gives "Drag"; a shorter name is
  // taken whole. The leader can change it later.
  made.initial = name.substr(0, 4);
  Join(lord, made, kLeaderLevel);
  return &made;
}

// Undoes Join on both sides, the alliance's member list and the lord's own copies. An alliance
// left without members is not removed here; DisbandAlliance does that itself.
void ContinentLords::Drop(Lord& lord) {
  if (Alliance* a = AllianceOf(lord.lordID)) std::erase(a->members, lord.lordID);
  lord.allianceUUID.clear();
  lord.allianceName.clear();
  lord.allianceInitial.clear();
  lord.privilege = 0;
}

void ContinentLords::Leave(Lord& lord, Alliance& from, int64_t now, Pushes& out) {
  Drop(lord);
  // The lord is already out of the list at this point, so only the remaining members are flagged.
  Flag(from.members, static_cast<int>(ChangeDataFlag::CDF_ChangeAlliance), out);
  // Said in the name of the leader, since the one who left hears the room no more.
  for (const std::string& id : from.members)
    if (lords_[id].privilege == kLeaderLevel)
      Announce(id, from, kWithdrawalLine, {lord.nickname}, now, out);
}

// Leaves the rank check to the caller. The one put out gets a push of their own because the flag
// below goes to the list after Drop has removed them.
void ContinentLords::Kick(const Lord& by, Lord& target, Alliance& from, int64_t now,
                          Pushes& out) {
  // The one put out hears it as such: its client clears the alliance and says why.
  out.push_back({target.lordID, NotiID::KickedFromAlliance, base::Json::object()});
  const std::string name = target.nickname;
  Drop(target);
  Flag(from.members, static_cast<int>(ChangeDataFlag::CDF_ChangeAlliance), out);
  Announce(by.lordID, from, kKickLine, {name, by.nickname}, now, out);
}

// Returns nothing on success, else the error code. The buyer must be in an alliance and not lead
// it already.
std::optional<std::string> ContinentLords::BuyLeadership(const std::string& buyerID, int64_t now,
                                                         int64_t awayLimit,
                                                         const std::function<bool(int rank)>& pay,
                                                         Pushes& out) {
  const auto found = lords_.find(buyerID);
  Lord* buyer = found == lords_.end() ? nullptr : &found->second;
  Alliance* mine = buyer ? AllianceOf(buyerID) : nullptr;
  if (!mine || buyer->privilege == kLeaderLevel) return "EC_InvalidParam";
  Lord* leader = nullptr;
  for (const std::string& id : mine->members)
    if (lords_[id].privilege == kLeaderLevel) leader = &lords_[id];
  // Only a leader gone long enough can be replaced: one who plays, or left lately, keeps it.
  if (!leader || Played(leader->lordID) || leader->lastLogoutTick == 0 ||
      now - leader->lastLogoutTick < awayLimit)
    return "EC_ActionProhibited";
  // Payment comes after every other check, so a refused purchase costs nothing. It is told the
  // buyer's present rank, which must therefore not be changed before this call.
  if (!pay(buyer->privilege)) return "EC_InsufficientWallet";
  // The two swap ranks: when a member of rank 3 buys, the old leader drops to 3 and the buyer
  // rises to 5. The leader's level has to be written first, while the buyer's old rank is still
  // there to copy.
  leader->privilege = buyer->privilege;
  buyer->privilege = kLeaderLevel;
  Flag(mine->members, static_cast<int>(ChangeDataFlag::CDF_ChangeAlliance), out);
  Announce(buyerID, *mine, kNewLeaderLine, {leader->nickname, buyer->nickname}, now, out);
  return std::nullopt;
}

// Answers a membership command with its reply or an "Error" object; no value means that the
// command is not settled here. State is changed before the flags and lines go out, so the lists
// they use are the new ones.
std::optional<base::Json> ContinentLords::MembershipReply(const std::string& lordID, CommandID cmd,
                                                          const base::Json& request,
                                                          const base::Json& scripted,
                                                          int64_t now, Pushes& out) {
  // The lookup adds an entry for a lord not seen before, so a newcomer can found or join an
  // alliance straight away.
  Lord& lord = lords_[lordID];
  Alliance* mine = AllianceOf(lordID);
  const bool leads = mine && lord.privilege == kLeaderLevel;
  const int changed = static_cast<int>(ChangeDataFlag::CDF_ChangeAlliance);
  // Finds a fellow member by ID. It gives null for the lord's own ID, for a stranger and when the
  // lord has no alliance, so a target that is not null also proves that mine is set.
  const auto member = [&](const std::string& id) -> Lord* {
    if (!mine || id == lordID) return nullptr;
    const auto it = std::find(mine->members.begin(), mine->members.end(), id);
    return it == mine->members.end() ? nullptr : &lords_[id];
  };
  switch (cmd) {
    case CommandID::GetMyAllianceInfo: {
      base::Json reply = scripted.is_object() ? scripted : base::Json::object();
      base::Json& info = reply["Info"];
      if (!info.is_object()) info = base::Json::object();
      // The script may describe an alliance the lord has left or never joined, so it is taken out
      // and the level set to 0.
      if (!mine) {
        info.erase("MyAlliance");
        info["MyAlPrivilegeLevelGroup"] = 0;
        return reply;
      }
      base::Json& a = info["MyAlliance"];
      if (!a.is_object()) a = base::Json::object();
      // One record for every member: the lord's own script only fills what the roster lacks.
      a.update(AllianceRecord(mine->uuid));
      // A notice in the lord's script wins over the alliance's own.
      if (mine->notice && !info.contains("MyAlNotice")) info["MyAlNotice"] = *mine->notice;
      info["MyAlPrivilegeLevelGroup"] = lord.privilege;
      return reply;
    }
    case CommandID::AllianceMemberPrivateList: {
      if (!mine) return Refused("EC_NoAllianceJoined");
      base::Json list = base::Json::array();
      for (const std::string& id : mine->members) {
        const Lord& m = lords_[id];
        // The local lords are playing, but for one a fixture seats as away while nobody plays it.
        const bool away = m.lastLogoutTick != 0 && !Played(id);
        // Online is false only for a lord with a recorded logout whom nobody plays; a logout tick
        // of 0 always shows as online.
        list.push_back({{"LordID", m.lordID},
                        {"Nickname", m.nickname},
                        {"PGLevel", m.privilege},
                        {"Online", !away},
                        {"LastLogoutTick", m.lastLogoutTick}});
      }
      return base::Json{{"List", list}};
    }
    case CommandID::AllianceMemberPublicList: {
      // Any alliance's members, as a lord looking at it may see them.
      const Alliance* named = FindAlliance(Str(request, "AllianceUUID"));
      if (!named) return Refused("EC_ObjectNotFound");
      base::Json list = base::Json::array();
      for (const std::string& id : named->members) {
        const Lord& m = lords_[id];
        // Leaves out the online state and the logout tick, which only the private list gives.
        list.push_back({{"LordID", m.lordID}, {"Nickname", m.nickname}, {"PGLevel", m.privilege}});
      }
      return base::Json{{"List", list}};
    }
    case CommandID::MakeAlliance: {
      if (mine) return Refused("EC_AllianceJoined");
      Alliance* made = Found(lord, Str(request, "Name"));
      // Found returns null for a taken name, the only way it fails.
      if (!made) return Refused("EC_ResourceAlreadyUsed");
      made->declare = Str(request, "Declare");
      made->language = static_cast<uint16_t>(Int(request, "Language"));
      return base::Json{{"AllianceUUID", made->uuid}};
    }
    case CommandID::ApplyToAlliance: {
      // A free alliance takes the lord at once; one by application keeps it for its leader.
      const auto it = alliances_.find(Str(request, "AllianceUUID"));
      // An unknown alliance gives no answer either, rather than an error. This test precedes the
      // one for membership, so a lord who has an alliance also gets no answer when applying to one
      // that takes applications.
      if (it == alliances_.end() || it->second.admissionType != 0) return std::nullopt;
      if (mine) return Refused("EC_AllianceJoined");
      Join(lord, it->second, kFirstLevel);
      // Join has run, so the newcomer is in the list and is flagged along with the others.
      Flag(it->second.members, changed, out);
      Announce(lordID, it->second, kAdmissionLine, {lord.nickname}, now, out);
      return base::Json::object();
    }
    case CommandID::AcceptAllianceInviteMail: {
      // An invitation lets the lord in whatever the alliance's admission rule, once the lord
      // holds its mail.
      const auto it = alliances_.find(Str(request, "AllianceUUID"));
      if (it == alliances_.end()) return Refused("EC_ObjectNotFound");
      if (mine) return Refused("EC_AllianceJoined");
      // With no holdsInvitation function set, every invitation is refused. The coupon code is
      // checked together with the lord and the alliance.
      if (!holdsInvitation || !holdsInvitation(lordID, it->first, Str(request, "CouponCode")))
        return Refused("EC_InvalidParam");
      Join(lord, it->second, kFirstLevel);
      Flag(it->second.members, changed, out);
      Announce(lordID, it->second, kAdmissionLine, {lord.nickname}, now, out);
      return base::Json::object();
    }
    case CommandID::LeaveAlliance: {
      if (!mine) return Refused("EC_NoAllianceJoined");
      // Leave also counts on this: it looks for the leader among those who remain to announce the
      // withdrawal.
      if (leads) return Refused("EC_InvalidParam");  // the leader hands over or disbands
      Leave(lord, *mine, now, out);
      return base::Json::object();
    }
    case CommandID::DisbandAlliance: {
      // Only a leader who is the last member may disband, so nobody else is left to be flagged. A
      // lord without an alliance fails on the first test, before mine is read.
      if (!leads || mine->members.size() != 1) return Refused("EC_InvalidParam");
      // A copy, since the original string lives in the entry that is erased below.
      const std::string uuid = mine->uuid;
      Drop(lord);
      alliances_.erase(uuid);
      return base::Json::object();
    }
    case CommandID::KickAllianceMember: {
      Lord* target = member(Str(request, "LordID"));
      // The rank must be strictly higher: rank 4 can put out rank 3 but not another rank 4.
      if (!target || lord.privilege <= target->privilege) return Refused("EC_InvalidParam");
      Kick(lord, *target, *mine, now, out);
      return base::Json::object();
    }
    case CommandID::UpAllianceMemberPrivilegeGroupLevel:
    case CommandID::DownAllianceMemberPrivilegeGroupLevel: {
      Lord* target = member(Str(request, "LordID"));
      const bool up = cmd == CommandID::UpAllianceMemberPrivilegeGroupLevel;
      // The new level must stay within 1 to 4 and below the caller's own. A leader (5) can raise 3
      // to 4 but not 4 to 5; a rank 4 can raise 2 to 3 but not 3 to 4. Lowering rank 1 would give
      // 0 and is refused.
      const int level = target ? target->privilege + (up ? 1 : -1) : 0;
      if (!target || lord.privilege <= target->privilege || level < kFirstLevel ||
          level > kTopMemberLevel || level >= lord.privilege)
        return Refused("EC_InvalidParam");
      target->privilege = level;
      Flag(mine->members, static_cast<int>(ChangeDataFlag::CDF_ChangeAlliancePrivilege), out);
      Announce(lordID, *mine, up ? kRankUpLine : kRankDownLine,
               {target->nickname, std::to_string(level)}, now, out);
      return base::Json::object();
    }
    case CommandID::GiveAllianceLeader: {
      Lord* target = member(Str(request, "LordID"));
      if (!leads || !target) return Refused("EC_InvalidParam");
      // The old leader always lands on rank 4, whatever rank the successor held, unlike the swap
      // in BuyLeadership. Both levels are set before the flag, so there is one leader when members
      // hear of it.
      target->privilege = kLeaderLevel;
      lord.privilege = kTopMemberLevel;
      engine::log::Info("alliance play: " + lordID + " handed the leadership to " + target->lordID);
      Flag(mine->members, changed, out);
      Announce(lordID, *mine, kNewLeaderLine, {lord.nickname, target->nickname}, now, out);
      return base::Json::object();
    }
    case CommandID::ChangeAllianceName:
    case CommandID::ChangeAllianceInitial:
    case CommandID::ChangeAllianceLanguage:
    case CommandID::UpdateAllianceDeclare:
    case CommandID::UpdateAllianceAdmissionType:
    case CommandID::ChangeAllianceNationalFlag:
    case CommandID::ChangeAlliancePrivilegeLevelNames: {
      // A member below the leader gets EC_InvalidParam, a lord without an alliance
      // EC_NoAllianceJoined. Past this line mine is set.
      if (!leads) return Refused(mine ? "EC_InvalidParam" : "EC_NoAllianceJoined");
      if (cmd == CommandID::ChangeAllianceName) mine->name = Str(request, "Name");
      if (cmd == CommandID::ChangeAllianceInitial) mine->initial = Str(request, "Initial");
      if (cmd == CommandID::ChangeAllianceLanguage)
        mine->language = static_cast<uint16_t>(Int(request, "Language"));
      if (cmd == CommandID::UpdateAllianceDeclare) mine->declare = Str(request, "Declare");
      if (cmd == CommandID::UpdateAllianceAdmissionType) {
        mine->admissionType = static_cast<uint16_t>(Int(request, "AllianceAdmissionType"));
        mine->requisiteTownLevel = static_cast<uint8_t>(Int(request, "TownLevel"));
        mine->requisiteTotalPower = Int(request, "Power");
      }
      if (cmd == CommandID::ChangeAllianceNationalFlag)
        mine->nationalFlag = static_cast<uint16_t>(Int(request, "NationalFlag"));
      if (cmd == CommandID::ChangeAlliancePrivilegeLevelNames) {
        const auto names = request.find("Names");
        // The list must hold exactly five names and is checked before any is stored, so a refusal
        // leaves the old names intact. An entry that is not text becomes an empty name.
        if (names == request.end() || !names->is_array() || names->size() != 5)
          return Refused("EC_InvalidParam");
        for (std::size_t i = 0; i < 5; ++i)
          mine->levelNames[i] = (*names)[i].is_string() ? (*names)[i].get<std::string>() : "";
      }
      // Members carry their own copies of name and initial, and TagTowns reads the initial from
      // the lord, so all are renewed, the leader's included.
      for (const std::string& id : mine->members) {
        lords_[id].allianceName = mine->name;
        lords_[id].allianceInitial = mine->initial;
      }
      // The leader made the change and learns of it by the reply, so only the others are flagged.
      std::vector<std::string> others = mine->members;
      std::erase(others, lordID);
      Flag(others, changed, out);
      return base::Json::object();
    }
    case CommandID::AlliancePrivilegeFunction: {
      if (!mine) return Refused("EC_NoAllianceJoined");
      // Any member may read the table, and the first read fills it with the defaults.
      return base::Json{{"List", PrivilegesOf(*mine)}};
    }
    case CommandID::UpdateAlliancePrivilegeFunction: {
      if (!leads) return Refused(mine ? "EC_InvalidParam" : "EC_NoAllianceJoined");
      base::Json& held = PrivilegesOf(*mine);
      const auto list = request.find("List");
      if (list == request.end() || !list->is_array()) return Refused("EC_InvalidParam");
      for (const base::Json& change : *list) {
        const int64_t group = Int(change, "Group"), function = Int(change, "Function");
        // Only the two lowest ranks' functions are the leader's to change.
        if (group < kFirstLevel || group > 2) return Refused("EC_InvalidParam");
        // Edits the stored entry in place. A pair that matches no entry changes nothing, since
        // none is added; a change without a "Value" withdraws the function.
        for (base::Json& entry : held)
          if (Int(entry, "Group") == group && Int(entry, "Function") == function)
            entry["Value"] = change.value("Value", false);
        engine::log::Info("alliance play: UpdateAlliancePrivilegeFunction rank " +
                          std::to_string(group) + " function " + std::to_string(function) +
                          (change.value("Value", false) ? " granted" : " withdrawn"));
      }
      std::vector<std::string> others = mine->members;
      std::erase(others, lordID);
      Flag(others, static_cast<int>(ChangeDataFlag::CDF_ChangeAlliancePrivilege), out);
      return base::Json::object();
    }
    case CommandID::AlliancePrivilegeLevelNamesByAllianceUUID: {
      const Alliance* named = FindAlliance(Str(request, "AllianceUUID"));
      if (!named) return Refused("EC_ObjectNotFound");
      return base::Json{{"Names", named->levelNames}};
    }
    // No value leaves the command to the caller.
    default:
      return std::nullopt;
  }
}

}  // namespace devserver
