/*
 * Answers the alliance-wonder commands from one set of JSON records, guardian lists and history
 * lines shared by all lords. Load checks and keeps the fixture; the first Reply or Fought after it
 * runs Begin, which copies the working state out and turns its moments into ticks counted from
 * that call's `now`. Reply then reads that state or changes a guardian in it, while Fought
 * rewrites the record a fight decided, along with its guardians and history. A command with no
 * case here gets back the `played` answer it came with.
 */
#include "devserver/continent/WonderPlay.h"

#include <algorithm>

#include "engine/Log.h"

namespace devserver {

using packet_client2continent::CommandID;

namespace {

constexpr int64_t kWonderPlayNanoPerSec = 1000000000;
// The roster privilege that may appoint or dismiss guardians. It is compared for equality, so a
// higher number is refused as well.
constexpr int64_t kWonderPlayLeader = 5;

// A refusal is an ordinary reply body holding the code, so Reply still returns a value for it and
// not an empty optional.
base::Json WonderRefusal(const char* code) { return base::Json{{"Error", code}}; }

// Gives 0 for a non-object, a missing key and a value that is not an integer (a float or a numeric
// string), so callers cannot tell a written 0 from an absent field.
int64_t WonderNumber(const base::Json& j, const char* key) {
  if (!j.is_object()) return 0;
  const auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// Empty stands for absent or not a string, which is why the owner comparisons elsewhere test for
// an empty UUID before they match on it.
std::string WonderString(const base::Json& j, const char* key) {
  if (!j.is_object()) return {};
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Goes by the end of the key, case included: "CurrentStateEndTick" and "HistoryTime" are moments,
// "TimeLeft" is not.
bool WonderMomentKey(const std::string& key) {
  auto endsWith = [&](const char* tail) {
    const std::string t(tail);
    return key.size() >= t.size() && key.compare(key.size() - t.size(), t.size(), t) == 0;
  };
  return endsWith("Tick") || endsWith("Time");
}

// Moments written as seconds from the start become ticks on the server's clock; 0 stays "none".
// A moment written as a date is one already, moved by the fixture's clock when it was loaded.
void WonderMomentsFrom(base::Json& j, int64_t start) {
  constexpr int64_t kDateFloor = 100000000000000000;  // 1973 in nanoseconds
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (WonderMomentKey(it.key()) && it->is_number_integer()) {
        const int64_t seconds = it->get<int64_t>();
        // With 3600 the field becomes start + 3600000000000, an hour after the start; -3600 is
        // below the floor too and becomes an hour before it. A value at or above the floor is left
        // alone.
        if (seconds != 0 && seconds < kDateFloor) *it = start + seconds * kWonderPlayNanoPerSec;
      } else {
        // A moment key whose value is an object or a list also comes here and is walked; any other
        // scalar passes both type tests unchanged.
        WonderMomentsFrom(*it, start);
      }
    }
  } else if (j.is_array()) {
    for (auto& e : j) WonderMomentsFrom(e, start);
  }
}

// States 5 and 6, which Fought writes, count as completed too, so a damaged or newly taken wonder
// can be taken again and keeps its guardians' commands open. A record without StateType reads as 0
// and is not completed.
bool WonderCompleted(const base::Json& record) {
  // Past Building (2) the wonder stands.
  return WonderNumber(record, "StateType") > 2;
}

}  // namespace

WonderPlay::WonderPlay(AllianceActivityPlay::Roster roster) : roster_(std::move(roster)) {}

// Checks everything before it touches a member, so a refused fixture leaves the earlier one and
// the running state as they were.
std::string WonderPlay::Load(const base::Json& wonders) {
  if (!wonders.is_object()) return "\"wonders\" is not an object";
  const base::Json records = wonders.value("records", base::Json::array());
  if (!records.is_array()) return "\"wonders.records\" is not a list";
  // WonderNumber gives 0 for a missing field, so a record that writes FOType 0 is refused along
  // with one that lacks it. Later code relies on the field being there.
  for (const auto& r : records)
    if (!r.is_object() || WonderNumber(r, "FOType") == 0) return "a wonder record lacks its FOType";
  const base::Json guardians = wonders.value("guardians", base::Json::object());
  if (!guardians.is_object()) return "\"wonders.guardians\" is not an object";
  for (const auto& [kind, list] : guardians.items())
    if (!list.is_array()) return "the guardians of " + kind + " are not a list";
  const base::Json history = wonders.value("history", base::Json::object());
  // The object test has to come first, because value() throws on JSON that is not an object.
  if (!history.is_object() || !history.value("records", base::Json::array()).is_array())
    return "\"wonders.history\" is not {\"records\": [...], \"count\": N}";
  fixture_ = wonders;
  loaded_ = true;
  // Makes the next Reply or Fought run Begin again, which drops guardians, owners and history
  // changed under the earlier fixture.
  begun_ = false;
  return {};
}

// Works on copies, since fixture_ keeps the moments as seconds while the copies get ticks. The
// `now` given here is the zero point for all three converted lists.
void WonderPlay::Begin(int64_t now) {
  begun_ = true;
  records_ = fixture_.value("records", base::Json::array());
  guardians_ = fixture_.value("guardians", base::Json::object());
  lords_ = fixture_.value("lords", base::Json::object());
  const base::Json history = fixture_.value("history", base::Json::object());
  const base::Json templates = history.value("records", base::Json::array());
  const int64_t count =
      std::max<int64_t>(WonderNumber(history, "count"), static_cast<int64_t>(templates.size()));
  history_ = base::Json::array();
  // A long history from a few lines: each line again, an hour older each time.
  for (int64_t i = 0; i < count && !templates.empty(); ++i) {
    base::Json line = templates[static_cast<std::size_t>(i) % templates.size()];
    line["ID"] = i + 1;
    // Replaces the line's own time with seconds before the start: -3600 for the first, -7200 for
    // the second. That keeps the list newest first, and it needs the conversion below to become
    // ticks.
    line["HistoryTime"] = -(i + 1) * 3600;
    history_.push_back(std::move(line));
  }
  WonderMomentsFrom(records_, now);
  WonderMomentsFrom(guardians_, now);
  WonderMomentsFrom(history_, now);
}

// Asks the roster anew at each call, so a changed alliance or privilege shows at once. Without a
// roster callback nobody is found, and guardian changes are then refused.
std::optional<AllianceActivityPlay::Member> WonderPlay::Find(const std::string& lordID) const {
  if (!roster_.lords) return std::nullopt;
  for (const auto& m : roster_.lords())
    if (m.lordID == lordID) return m;
  return std::nullopt;
}

// Folds the records into one view per wonder kind, in rising FOType order because the map sorts
// them. With three records of a kind, one of them completed by another alliance, the asker sees
// Count 3, IsCompleted true and that other alliance's record. With none completed and none of its
// own, the view has no WonderInfo at all.
base::Json WonderPlay::ViewsFor(const std::string& allianceUUID) const {
  std::map<int64_t, base::Json> views;
  for (const auto& r : records_) {
    const int64_t kind = WonderNumber(r, "FOType");
    base::Json& v = views[kind];
    // operator[] makes a null entry at the first record of a kind, so null marks a view still to
    // be set up.
    if (v.is_null()) v = {{"FOType", kind}, {"Count", 0}, {"IsCompleted", false}};
    v["Count"] = WonderNumber(v, "Count") + 1;
    // The completed wonder's record, else my alliance's own.
    if (WonderCompleted(r)) {
      v["IsCompleted"] = true;
      v["WonderInfo"] = r;
    } else if (!v.value("IsCompleted", false) &&
               WonderString(r, "OwnerAllianceUUID") == allianceUUID) {
      v["WonderInfo"] = r;
    }
  }
  base::Json out = base::Json::array();
  for (auto& [kind, v] : views) out.push_back(std::move(v));
  return out;
}

// Starts from the fixture's profile and lets the roster's current names replace it, so a lord in
// both shows the roster's data.
base::Json WonderPlay::LordProfileOf(const std::string& lordID) const {
  base::Json profile = lords_.value(lordID, base::Json::object());
  if (!profile.is_object()) profile = base::Json::object();
  profile["LordID"] = lordID;
  if (const auto m = Find(lordID)) {
    profile["Nickname"] = m->nickname;
    profile["AllianceUUID"] = m->allianceUUID;
    profile["AllianceName"] = m->allianceName;
    profile["AllianceInitial"] = m->allianceInitial;
  }
  // A lord known to neither the roster nor the fixture still gets a name, their ID.
  if (!profile.contains("Nickname")) profile["Nickname"] = lordID;
  return profile;
}

// The offset counts lines of the asked kind, not places in the whole history: offset 30 with a
// kind skips that kind's first thirty lines. An offset past the end gives an empty list, and a
// negative one acts as 0.
base::Json WonderPlay::HistoryPage(int64_t offset, std::optional<int64_t> kind) const {
  base::Json page = base::Json::array();
  int64_t index = 0;
  for (const auto& line : history_) {
    if (kind && WonderNumber(line, "FOType") != *kind) continue;
    if (index++ < offset) continue;
    if (static_cast<int64_t>(page.size()) == kHistoryPage) break;
    page.push_back(line);
  }
  return base::Json{{"WonderHistoryInfoList", page}};
}

// Gathers what is known of both alliances first, then fills the push, then rewrites the record.
// The holder's names are copied out early because `r` refers into records_ and its owner fields
// are erased further down.
std::optional<WonderPlay::FightNews> WonderPlay::Fought(const base::Json& pos,
                                                        const base::Json& attacker,
                                                        bool attackerWins, int64_t now) {
  if (!loaded_) return std::nullopt;
  if (!begun_) Begin(now);
  const auto at = std::find_if(records_.begin(), records_.end(),
                               [&](const auto& r) { return r.value("Pos", base::Json()) == pos; });
  if (at == records_.end()) return std::nullopt;
  base::Json& r = *at;
  const std::string comerUUID = WonderString(attacker, "AllianceUUID");
  std::string comerName = WonderString(attacker, "AllianceName");
  std::string comerInitial = WonderString(attacker, "AllianceInitial");
  // What the attacker's own wonder records say of its alliance (its name, leader, power).
  base::Json comer = base::Json::object();
  // Collects the fields whose key starts with "OwnerAlliance"; where several records of that
  // alliance carry the same field, the last one wins. An attacker without an alliance collects
  // nothing.
  for (const auto& other : records_)
    if (!comerUUID.empty() && WonderString(other, "OwnerAllianceUUID") == comerUUID)
      for (auto it = other.begin(); it != other.end(); ++it)
        if (it.key().rfind("OwnerAlliance", 0) == 0) comer[it.key()] = *it;
  // The caller's own names come first and the records only fill gaps. A caller that sends no
  // AllianceName gets it from the alliance's other wonder records, or leaves it empty if there are
  // none.
  if (comerName.empty()) comerName = WonderString(comer, "OwnerAllianceName");
  if (comerInitial.empty()) comerInitial = WonderString(comer, "OwnerAllianceInitial");
  if (!comer.contains("OwnerAllianceLeaderNickname"))
    comer["OwnerAllianceLeaderNickname"] = WonderString(attacker, "LordNickname");
  FightNews news;
  news.heldBy = WonderString(r, "OwnerAllianceUUID");
  const std::string heldName = WonderString(r, "OwnerAllianceName");
  const std::string heldInitial = WonderString(r, "OwnerAllianceInitial");
  const bool standing = WonderCompleted(r);
  // A win takes nothing from a wonder still being built, from the attacker's own alliance, or for
  // a lord without an alliance. Those wins end in action 2, which leaves the record unchanged.
  const bool taken = attackerWins && standing && !comerUUID.empty() && comerUUID != news.heldBy;
  // The state the fight leaves (WonderFieldObjStateType): taken, it is the new holder's to
  // repair; held, it stands damaged; a wonder still being built stays so.
  const int64_t action = taken ? 6 : !attackerWins ? 5 : 2;
  base::Json& push = news.push;
  push["FOType"] = r.value("FOType", 0);
  push["ActionType"] = action;
  push["LordNickname"] = WonderString(attacker, "LordNickname");
  // The toast reads "<owner> took <wonder> from <lord's alliance>": the new holder first.
  push["OwnerAllianceName"] = action == 5 ? heldName : comerName;
  push["OwnerAllianceInitial"] = action == 5 ? heldInitial : comerInitial;
  // If Red takes Blue's wonder, the owner fields say Red and the lord's alliance fields say Blue.
  // If Red's attack fails, the owner is Blue and the lord's alliance is Red.
  push["LordAllianceName"] = taken ? heldName : comerName;
  push["LordAllianceInitial"] = taken ? heldInitial : comerInitial;
  if (action != 2) {
    r["StateType"] = action;
    r["CurrentStateStartTick"] = now;
  }
  if (taken) {
    // All owner fields go before the new ones are copied in, so one that only the old holder had
    // cannot remain under the new holder's name. erase returns the next iterator, which keeps the
    // loop valid.
    for (auto it = r.begin(); it != r.end();)
      it = it.key().rfind("OwnerAlliance", 0) == 0 ? r.erase(it) : std::next(it);
    for (auto it = comer.begin(); it != comer.end(); ++it) r[it.key()] = *it;
    r["OwnerAllianceUUID"] = comerUUID;
    r["OwnerAllianceName"] = comerName;
    r["OwnerAllianceInitial"] = comerInitial;
    // The new holder's guardians are its own to appoint.
    guardians_.erase(std::to_string(WonderNumber(r, "FOType")));
  }
  if (taken) {
    // The history names the alliance that held it and the lord who took it.
    base::Json line{{"ID", static_cast<int64_t>(history_.size()) + 1},
                    {"FOType", r.value("FOType", 0)},
                    {"ActionType", action},
                    {"OwnerAllianceUUID", news.heldBy},
                    {"OwnerAllianceName", heldName},
                    {"OwnerAllianceInitial", heldInitial},
                    {"LordUUID", WonderString(attacker, "LordID")},
                    {"LordNickname", WonderString(attacker, "LordNickname")},
                    {"LordAllianceName", comerName},
                    {"LordAllianceInitial", comerInitial},
                    {"HistoryTime", now}};
    // Goes to the front because pages are read newest first. Its ID continues the numbering: after
    // 40 lines the new one is 41.
    history_.insert(history_.begin(), std::move(line));
  }
  engine::log::Info("wonder play: " + WonderString(attacker, "LordNickname") +
                    " fought the wonder " + std::to_string(WonderNumber(r, "FOType")) + " of " +
                    news.heldBy + ", state " + std::to_string(action));
  // Copied after the rewrite, so `record` names the new holder while `heldBy` still names the old
  // one.
  news.record = r;
  return news;
}

std::optional<base::Json> WonderPlay::Reply(const std::string& lordID, CommandID cmd,
                                            const base::Json& request,
                                            const std::optional<base::Json>& played, int64_t now) {
  if (!loaded_) return played;
  if (!begun_) Begin(now);
  // Read before this command replaces it; it only serves the log line of the guardian query below.
  const CommandID previous = lastCommand_.count(lordID) ? lastCommand_[lordID] : CommandID{};
  lastCommand_[lordID] = cmd;
  const auto me = Find(lordID);
  const int64_t kind = WonderNumber(request, "FOType");
  const std::string key = std::to_string(kind);
  switch (cmd) {
    case CommandID::GetAllianceFieldObjInfo: {
      // This case adds to an answer and cannot make one, so without an AlFOInfo object the reply
      // goes back as it came.
      if (!played || !played->is_object() || !played->contains("AlFOInfo")) return played;
      base::Json reply = *played;
      base::Json& info = reply["AlFOInfo"];
      if (!info.is_object()) return played;
      const std::string uuid = me ? me->allianceUUID : std::string();
      base::Json own = base::Json::array();
      for (const auto& r : records_)
        if (!uuid.empty() && WonderString(r, "OwnerAllianceUUID") == uuid) own.push_back(r);
      info["WonderInfoList"] = own;
      info["WonderInfoForView"] = ViewsFor(uuid);
      return reply;
    }
    case CommandID::GetAllianceWonderDetailInfo: {
      // The tile's wonder as the records hold it now; what the records do not keep (the
      // durability, the stationed marches) stays as scripted for that tile.
      const base::Json pos = request.value("Pos", base::Json::array());
      const auto at = std::find_if(records_.begin(), records_.end(), [&](const auto& r) {
        return r.value("Pos", base::Json()) == pos;
      });
      if (at == records_.end()) return played;
      base::Json info = base::Json::object();
      // The scripted detail is used only when it is for the same tile; otherwise another wonder's
      // durability and marches would show here, so the reply starts empty.
      if (played && played->is_object() && played->contains("WonderInfo") &&
          (*played)["WonderInfo"].is_object() &&
          (*played)["WonderInfo"].value("Pos", base::Json()) == pos)
        info = (*played)["WonderInfo"];
      info["Pos"] = pos;
      info["Type"] = (*at)["FOType"];
      // Only fields the record has replace the scripted ones; one it lacks keeps its scripted
      // value.
      for (const char* key :
           {"StateType", "CurrentStateStartTick", "CurrentStateEndTick", "CurrentWorkerWps",
            "RemainWorkAmount", "OwnerAllianceUUID", "OwnerAllianceInitial"})
        if (at->contains(key)) info[key] = (*at)[key];
      return base::Json{{"WonderInfo", info}};
    }
    case CommandID::GetWonderInfoByFOType: {
      base::Json list = base::Json::array();
      for (const auto& r : records_)
        if (WonderNumber(r, "FOType") == kind) list.push_back(r);
      return base::Json{{"WonderInfoList", list}};
    }
    case CommandID::GetWonderGuardianInfoByFOType: {
      if (previous == CommandID::SetWonderGuardian || previous == CommandID::ClearWonderGuardian)
        engine::log::Info("wonder play: the guardians of " + key + " asked again after " +
                          std::string(base::EnumNameView(previous)));
      return base::Json{{"WonderGuardianInfoList", guardians_.value(key, base::Json::array())}};
    }
    case CommandID::SetWonderGuardian:
    case CommandID::ClearWonderGuardian: {
      // Guardians belong to the completed wonder of a kind, so an unfinished kind is answered as
      // not found. Both refusals come before guardians_ is touched.
      const auto owner = std::find_if(records_.begin(), records_.end(), [&](const auto& r) {
        return WonderNumber(r, "FOType") == kind && WonderCompleted(r);
      });
      if (owner == records_.end()) return WonderRefusal("EC_ObjectNotFound");
      if (!me || me->allianceUUID != WonderString(*owner, "OwnerAllianceUUID") ||
          me->privilege != kWonderPlayLeader)
        return WonderRefusal("EC_PermissionDenied");
      const int64_t post = WonderNumber(request, "WOGType");
      base::Json& list = guardians_[key];
      if (!list.is_array()) list = base::Json::array();
      // A post has one holder at most: appointing removes the old entry and adds the new one,
      // dismissing stops after the removal. Dismissing from an empty post also succeeds. The break
      // is needed because erase invalidates the iterator.
      for (auto it = list.begin(); it != list.end(); ++it)
        if (WonderNumber(*it, "WOGType") == post) {
          list.erase(it);
          break;
        }
      if (cmd == CommandID::SetWonderGuardian) {
        // The profile is stored with the appointment, so a later change of nickname or alliance
        // does not show until the post is set again.
        const std::string lord = WonderString(request, "LordUUID");
        list.push_back(
            {{"WOGType", post}, {"ChangeTime", now}, {"LordProfile", LordProfileOf(lord)}});
      }
      engine::log::Info("wonder play: " + std::string(base::EnumNameView(cmd)) + " of " + key +
                        ", post " + std::to_string(post));
      return base::Json::object();
    }
    case CommandID::GetWonderHistoryPage:
    case CommandID::GetWonderHistoryPageByFOType: {
      const int64_t offset = WonderNumber(request, "Offset");
      engine::log::Info("wonder play: " + std::string(base::EnumNameView(cmd)) + " at offset " +
                        std::to_string(offset));
      return HistoryPage(offset, cmd == CommandID::GetWonderHistoryPageByFOType
                                     ? std::optional<int64_t>(kind)
                                     : std::nullopt);
    }
    default:
      return played;
  }
}

}  // namespace devserver
