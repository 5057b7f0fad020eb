/*
 * Keeps one palace's state as JSON and plays the palace commands on it. Load turns the scripted
 * fixture into that state, Reply routes a command to the method that checks and changes it, and
 * Overlay writes the changed state over the scripted summary replies. The methods test their
 * refusals before they write, and what reaches beyond the palace goes back to the caller through
 * Effects. The histories are kept oldest first and read from the back by Page. Times are
 * nanoseconds, and Load must come first, since without a summary no lord counts as emperor.
 */
#include "devserver/continent/PalacePlay.h"

#include <algorithm>
#include <map>

#include "base/Enum.h"
#include "devserver/continent/ContinentLords.h"

namespace devserver {

namespace pc = packet_client2continent;
using pc::CommandID;

namespace {

constexpr int64_t kPalaceNanoPerSec = 1'000'000'000;
constexpr std::size_t kPalacePage = 30;
// Each gift type's grants run in ids of their own, one after another.
constexpr int64_t kGrantIdsPerGift = 1'000'000;
// Both limits count bytes, not characters: in UTF-8 a single three-byte letter reaches the lower
// bound for the message, and 17 of them (51 bytes) pass the upper one.
constexpr std::size_t kMinWordBytes = 3, kMaxWordBytes = 50;
constexpr std::size_t kMinNameBytes = 9, kMaxNameBytes = 30;

base::Json PalaceRefusal(const char* name) { return base::Json{{"Error", name}}; }

// Reads a missing key or a non-string value as an empty string, so callers test for empty instead
// of catching a JSON type error.
std::string Text(const base::Json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Turns the fixture's age into a time stamp; extra seconds push it further back, so secondsAgo 60
// with extra 39 lands 99 seconds before now.
int64_t Ago(const base::Json& j, int64_t now, int64_t extra) {
  return now - (j.value("secondsAgo", int64_t{0}) + extra) * kPalaceNanoPerSec;
}

}  // namespace

std::string PalacePlay::Load(const base::Json& fixture, const base::Json& detail, int64_t now) {
  if (!fixture.is_object()) return "palace: not an object";
  if (detail.is_object()) {
    summary_ = detail.value("ShortPalaceSummaryInfo", base::Json::object());
    posts_ = detail.value("PalacePostInfoList", base::Json::array());
  }
  treasures_ = fixture.value("treasures", base::Json::array());
  for (const auto& id : fixture.value("enthroneBy", base::Json::array()))
    if (id.is_string()) enthroneBy_.push_back(id.get<std::string>());
  for (const auto& r : fixture.value("renames", base::Json::array())) {
    if (!r.is_object() || Text(r, "lordID").empty()) return "palace: a rename names no lordID";
    // Due times are fixed against the load time: an "after" of 30 falls due 30 seconds from now.
    renames_.emplace_back(now + r.value("after", int64_t{0}) * kPalaceNanoPerSec, r);
  }
  for (const auto& name : fixture.value("refuseOnce", base::Json::array())) {
    // Names are resolved here so that a misspelt command fails the load, not a later request.
    const auto cmd = name.is_string()
                         ? base::EnumInfoFor<CommandID>().ValueOf(name.get<std::string>())
                         : std::nullopt;
    if (!cmd) return "palace: \"refuseOnce\": no command " + name.dump();
    refuseOnce_.push_back(static_cast<CommandID>(*cmd));
  }
  // Written newest first in the fixture, kept oldest first: a repeated entry is that many
  // entries a second apart, older than the ones after it.
  const base::Json battles = fixture.value("battles", base::Json::array());
  for (auto b = battles.rbegin(); b != battles.rend(); ++b) {
    const int repeat = std::max(1, b->value("repeat", 1));
    // Counts down so that the oldest copy gets the lowest ID: an entry 60 seconds old with repeat
    // 40 starts at 99 seconds ago and ends at 60, and the IDs rise with time as Page needs.
    for (int i = repeat - 1; i >= 0; --i) {
      base::Json body = *b;
      body.erase("secondsAgo");
      body.erase("repeat");
      body["ID"] = nextBattleId_;
      body["HistoryTime"] = Ago(*b, now, i);
      body["Generation"] = summary_.value("Generation", 0);
      battles_.push_back({nextBattleId_++, std::move(body)});
    }
  }
  const base::Json grants = fixture.value("grants", base::Json::array());
  std::map<int, int64_t> nextGrant;
  for (auto g = grants.rbegin(); g != grants.rend(); ++g) {
    const int type = g->value("RoyalGiftType", 0);
    // The gift type is the high part of the ID, so gift 1 runs 1000001, 1000002 and gift 2 starts
    // at 2000001. Grant goes on from the highest one.
    const int64_t id = type * kGrantIdsPerGift + ++nextGrant[type];
    base::Json body = *g;
    body.erase("secondsAgo");
    body["ID"] = id;
    body["HistoryTime"] = Ago(*g, now, 0);
    body["Generation"] = summary_.value("Generation", 0);
    grants_.push_back({id, std::move(body)});
  }
  for (const auto& e : fixture.value("emperors", base::Json::array())) {
    base::Json body = e;
    body.erase("secondsAgo");
    // The generation serves as the ID; SetOneWord finds the current emperor's line by it.
    const int64_t id = e.value("Generation", 0);
    body["ID"] = id;
    body["HistoryTime"] = Ago(e, now, 0);
    emperors_.push_back({id, std::move(body)});
  }
  // The fixture's order is not relied on here: sorting puts the newest generation last, where Page
  // starts.
  std::stable_sort(emperors_.begin(), emperors_.end(),
                   [](const Entry& a, const Entry& b) { return a.id < b.id; });
  return {};
}

bool PalacePlay::IsEmperor(const std::string& lordID) const {
  // An empty ID is ruled out first, since a palace without an emperor also reads as an empty
  // string and would match it.
  return !lordID.empty() && Text(summary_, "EmperorLordUUID") == lordID;
}

// Walks from the newest entry back and takes up to kPalacePage bodies. The bound "below" is
// exclusive, so the last ID of one page asks for the next without repeating it.
base::Json PalacePlay::Page(const std::vector<Entry>& list,
                            const std::function<bool(const Entry&)>& take,
                            std::optional<int64_t> below, std::size_t offset) const {
  base::Json page = base::Json::array();
  std::size_t skipped = 0;
  for (auto e = list.rbegin(); e != list.rend() && page.size() < kPalacePage; ++e) {
    if (!take(*e) || (below && e->id >= *below)) continue;
    // Only entries that passed the filter count toward the offset: with 65 emperors, offset 60
    // skips the newest 60 and returns the last five.
    if (skipped++ < offset) continue;
    page.push_back(e->body);
  }
  return page;
}

std::optional<base::Json> PalacePlay::Reply(const std::string& lordID, CommandID cmd,
                                            const base::Json& request, int64_t now,
                                            const ContinentLords& lords, Effects& out) {
  const int foType = request.value("FOType", 0);
  const int giftType = request.value("RoyalGiftType", 0);
  const auto ofObject = [foType](const Entry& e) { return e.body.value("FOType", 0) == foType; };
  const auto ofGift = [giftType](const Entry& e) {
    return e.body.value("RoyalGiftType", 0) == giftType;
  };
  const auto any = [](const Entry&) { return true; };
  // Comes before the switch, so the refused request changes no palace state. One listing is used
  // up per refusal; a command listed twice is refused twice.
  if (auto r = std::find(refuseOnce_.begin(), refuseOnce_.end(), cmd); r != refuseOnce_.end()) {
    refuseOnce_.erase(r);
    return PalaceRefusal("EC_InvalidParam");
  }
  switch (cmd) {
    case CommandID::GetPalaceHistoryBattleRecentPage:
      return base::Json{{"PalaceHistoryBattleInfoList", Page(battles_, ofObject, std::nullopt, 0)}};
    // A missing BaseID reads as 0, which lies below the battle IDs, and gives an empty page.
    case CommandID::GetPalaceHistoryBattleBackwardPage:
      return base::Json{{"PalaceHistoryBattleInfoList",
                         Page(battles_, ofObject, request.value("BaseID", int64_t{0}), 0)}};
    case CommandID::GetPalaceHistoryTreasureRecentPage:
      return base::Json{{"PalaceHistoryTreasureInfoList", Page(grants_, ofGift, std::nullopt, 0)}};
    case CommandID::GetPalaceHistoryTreasureBackwardPage:
      return base::Json{{"PalaceHistoryTreasureInfoList",
                         Page(grants_, ofGift, request.value("BaseID", int64_t{0}), 0)}};
    case CommandID::GetPalaceHistoryEmperorPage: {
      // Clamped before the cast, as a negative offset would turn into a huge unsigned one.
      const int64_t offset = std::max<int64_t>(0, request.value("Offset", int64_t{0}));
      return base::Json{{"PalaceHistoryEmperorInfoList",
                         Page(emperors_, any, std::nullopt, static_cast<std::size_t>(offset))}};
    }
    case CommandID::UsePalaceTreasure:
      return Grant(lordID, request, now, lords, out);
    case CommandID::SetOneWord:
      return SetOneWord(lordID, request);
    case CommandID::ChangeEmperor:
      return Enthrone(lordID, request, now, lords, out);
    case CommandID::SetPalacePost:
    case CommandID::ClearPalacePostByType:
      return Post(lordID, cmd, request, now, lords);
    case CommandID::ExecuteGreatmanAmnesty: {
      if (!IsEmperor(lordID)) return PalaceRefusal("EC_ActionProhibited");
      const int left = summary_.value("GreatmanAmnestyCount", 0);
      if (left < 1 || Text(request, "AllianceUUID").empty())
        return PalaceRefusal("EC_ActionProhibited");
      summary_["GreatmanAmnestyCount"] = left - 1;
      // The palace just spends the pardon; the alliance it is for goes back to the caller.
      out.amnestyFor = Text(request, "AllianceUUID");
      return base::Json::object();
    }
    case CommandID::ChangeResourceRate:
    case CommandID::ChangeContinentName:
    case CommandID::ChangeContinentPalaceType:
      return Setting(lordID, cmd, request, now, out);
    default:
      return std::nullopt;
  }
}

base::Json PalacePlay::Grant(const std::string& lordID, const base::Json& request, int64_t now,
                             const ContinentLords& lords, Effects& out) {
  if (!IsEmperor(lordID)) return PalaceRefusal("EC_ActionProhibited");
  const int type = request.value("RoyalGiftType", 0);
  // Points into treasures_, so the count lowered below is the one Overlay sends.
  base::Json* treasure = nullptr;
  for (auto& t : treasures_)
    if (t.value("RoyalGiftType", 0) == type) treasure = &t;
  if (!treasure) return PalaceRefusal("EC_InvalidParam");
  const std::string to = Text(request, "LordUUID");
  const ContinentLords::Lord* lord = lords.FindLord(to);
  if (!lord) return PalaceRefusal("EC_ObjectNotFound");
  if (to == lordID) return PalaceRefusal("EC_InvalidParam");
  const int32_t left = treasure->value("AbleGiftCount", 0);
  if (left < 1) return PalaceRefusal("EC_ActionProhibited");
  (*treasure)["AbleGiftCount"] = left - 1;
  // Starts at the type's first ID and climbs past its highest grant: with 2000003 as gift 2's
  // latest, the new one is 2000004.
  int64_t id = type * kGrantIdsPerGift + 1;
  for (const auto& g : grants_)
    if (g.body.value("RoyalGiftType", 0) == type) id = std::max(id, g.id + 1);
  const ContinentLords::Alliance* alliance = lords.AllianceOfLord(to);
  grants_.push_back({id, base::Json{{"ID", id},
                                    {"Generation", summary_.value("Generation", 0)},
                                    {"HistoryTime", now},
                                    {"RoyalGiftType", type},
                                    {"LordNickname", lord->nickname},
                                    {"AllianceInitial", alliance ? alliance->initial : ""}}});
  out.itemsGranted.emplace_back(to, treasure->value("ItemType", uint16_t{0}));
  return base::Json::object();
}

base::Json PalacePlay::SetOneWord(const std::string& lordID, const base::Json& request) {
  if (!IsEmperor(lordID)) return PalaceRefusal("EC_ActionProhibited");
  // A message already set blocks a second; Enthrone empties it, which gives the next emperor his
  // own.
  if (!Text(summary_, "OneWord").empty()) return PalaceRefusal("EC_ActionProhibited");
  const std::string word = Text(request, "OneWord");
  if (word.size() < kMinWordBytes || word.size() > kMaxWordBytes)
    return PalaceRefusal("EC_InvalidParam");
  summary_["OneWord"] = word;
  // The line of emperors shows the message beside its emperor.
  const int64_t generation = summary_.value("Generation", 0);
  for (auto& e : emperors_)
    if (e.id == generation) e.body["OneWord"] = word;
  return base::Json::object();
}

base::Json PalacePlay::Enthrone(const std::string& lordID, const base::Json& request, int64_t now,
                                const ContinentLords& lords, Effects& out) {
  // Without a lord named, the lord takes the throne himself.
  std::string who = Text(request, "LordUUID");
  if (who.empty()) who = lordID;
  // The right belongs to the lord who asks, not to the one named: a listed lord may put another
  // known lord on the throne.
  if (std::find(enthroneBy_.begin(), enthroneBy_.end(), lordID) == enthroneBy_.end())
    return PalaceRefusal("EC_ActionProhibited");
  const ContinentLords::Lord* lord = lords.FindLord(who);
  if (!lord) return PalaceRefusal("EC_ObjectNotFound");
  const ContinentLords::Alliance* alliance = lords.AllianceOfLord(who);
  // A summary without a generation counts as 0, so the first emperor is generation 1. The
  // settings' used flags and the posts are left alone, so they carry over to the new reign.
  const int generation = summary_.value("Generation", 0) + 1;
  summary_["Generation"] = generation;
  summary_["EmperorLordUUID"] = who;
  summary_["EmperorNickname"] = lord->nickname;
  summary_["OneWord"] = "";
  summary_["ChangedEmperorTime"] = now;
  summary_["AllianceUUID"] = alliance ? alliance->uuid : "";
  summary_["AllianceName"] = alliance ? alliance->name : "";
  summary_["AllianceInitial"] = alliance ? alliance->initial : "";
  // Appended without a sort: the new generation must be above those in the list for Page to show
  // it first.
  emperors_.push_back({generation, base::Json{{"ID", generation},
                                              {"Generation", generation},
                                              {"HistoryTime", now},
                                              {"OneWord", ""},
                                              {"LordUUID", who},
                                              {"LordNickname", lord->nickname},
                                              {"AllianceInitial", summary_["AllianceInitial"]}}});
  // One enthronement spends the right of the whole list, so a second request is refused even from
  // another listed lord.
  enthroneBy_.clear();
  out.emperorChanged = true;
  return base::Json::object();
}

base::Json PalacePlay::Post(const std::string& lordID, CommandID cmd, const base::Json& request,
                            int64_t now, const ContinentLords& lords) {
  if (!IsEmperor(lordID)) return PalaceRefusal("EC_ActionProhibited");
  const int type = request.value("PalacePostType", 0);
  if (type < 1) return PalaceRefusal("EC_InvalidParam");
  // Stays null when the list has no such post, which counts as vacant for an appointment and as
  // not found for a dismissal.
  base::Json* post = nullptr;
  for (auto& p : posts_)
    if (p.value("PalacePostType", 0) == type) post = &p;
  const auto held = [](const base::Json* p) {
    return p && p->contains("LordProfile") && (*p)["LordProfile"].is_object() &&
           !Text((*p)["LordProfile"], "LordID").empty();
  };
  if (cmd == CommandID::ClearPalacePostByType) {
    if (!held(post)) return PalaceRefusal("EC_ObjectNotFound");
    // Just the holder goes. The post stays with its change time, so a post cleared today cannot be
    // filled before the next UTC day.
    post->erase("LordProfile");
    (*post)["ChangeTime"] = now;
    return base::Json::object();
  }
  const std::string to = Text(request, "LordUUID");
  const ContinentLords::Lord* lord = lords.FindLord(to);
  if (!lord) return PalaceRefusal("EC_ObjectNotFound");
  if (to == lordID) return PalaceRefusal("EC_InvalidParam");
  if (held(post)) return PalaceRefusal("EC_ActionProhibited");
  // A post changes once a UTC day.
  constexpr int64_t kDay = 86400 * kPalaceNanoPerSec;
  // Whole days since the epoch are compared, not 24 hours: a change at 23:59 UTC allows the next
  // at 00:00. A time of 0 means the post has not changed yet.
  if (post && post->value("ChangeTime", int64_t{0}) / kDay == now / kDay &&
      post->value("ChangeTime", int64_t{0}) != 0)
    return PalaceRefusal("EC_ActionProhibited");
  for (const auto& p : posts_)
    if (held(&p) && Text(p["LordProfile"], "LordID") == to)
      return PalaceRefusal("EC_ActionProhibited");
  if (!post) {
    posts_.push_back(base::Json{{"PalacePostType", type}});
    // Taken again from the list, since post was null and the lines below write through it.
    post = &posts_.back();
  }
  const ContinentLords::Alliance* alliance = lords.AllianceOfLord(to);
  (*post)["ChangeTime"] = now;
  (*post)["LordProfile"] = base::Json{{"LordID", to},
                                      {"Nickname", lord->nickname},
                                      {"AllianceUUID", alliance ? alliance->uuid : ""},
                                      {"AllianceName", alliance ? alliance->name : ""},
                                      {"AllianceInitial", alliance ? alliance->initial : ""}};
  return base::Json::object();
}

base::Json PalacePlay::Setting(const std::string& lordID, CommandID cmd, const base::Json& request,
                               int64_t now, Effects& out) {
  if (!IsEmperor(lordID)) return PalaceRefusal("EC_ActionProhibited");
  switch (cmd) {
    case CommandID::ChangeResourceRate: {
      const int type = request.value("FOType", 0);
      // Once a UTC day.
      const int64_t last = summary_.value("ChangedResourceRateTime", int64_t{0});
      constexpr int64_t kDay = 86400 * kPalaceNanoPerSec;
      // Choosing the resource already in force is refused as well, so it does not use up the day's
      // change.
      if (type < 1 || type > 4 || type == summary_.value("ResourceFOType", 0))
        return PalaceRefusal("EC_InvalidParam");
      if (last != 0 && last / kDay == now / kDay) return PalaceRefusal("EC_ActionProhibited");
      summary_["ResourceFOType"] = type;
      summary_["ChangedResourceRateTime"] = now;
      out.summaryChanged = true;
      return base::Json::object();
    }
    case CommandID::ChangeContinentName: {
      const std::string name = Text(request, "ContinentName");
      if (summary_.value("UsedChangeContinentName", false))
        return PalaceRefusal("EC_ActionProhibited");
      if (name.size() < kMinNameBytes || name.size() > kMaxNameBytes)
        return PalaceRefusal("EC_InvalidParam");
      summary_["ContinentName"] = name;
      summary_["UsedChangeContinentName"] = true;
      out.summaryChanged = true;
      return base::Json::object();
    }
    // Reply sends three commands here, so this branch is the palace type; another command routed
    // to Setting would land here too.
    default: {
      const int type = request.value("ContinentPalaceType", 0);
      if (summary_.value("UsedChangeContinentPalaceType", false))
        return PalaceRefusal("EC_ActionProhibited");
      if (type < 1 || type == summary_.value("ContinentPalaceType", 0))
        return PalaceRefusal("EC_InvalidParam");
      summary_["ContinentPalaceType"] = type;
      summary_["UsedChangeContinentPalaceType"] = true;
      out.summaryChanged = true;
      return base::Json::object();
    }
  }
}

// Hands out the renames whose time has come, now included, in the fixture's order and not by due
// time. They leave the list as they are returned, so a second call does not repeat them.
std::vector<base::Json> PalacePlay::TakeDueRenames(int64_t now) {
  std::vector<base::Json> due;
  for (auto it = renames_.begin(); it != renames_.end();) {
    if (it->first > now) {
      ++it;
      continue;
    }
    due.push_back(std::move(it->second));
    it = renames_.erase(it);
  }
  return due;
}

void PalacePlay::Overlay(CommandID cmd, base::Json& reply) const {
  if (cmd != CommandID::GetDetailPalaceSummaryInfo && cmd != CommandID::GetShortPalaceSummaryInfo)
    return;
  if (!reply.is_object()) return;
  base::Json& s = reply["ShortPalaceSummaryInfo"];
  if (!s.is_object()) s = base::Json::object();
  for (const char* key :
       {"Generation", "EmperorLordUUID", "EmperorNickname", "OneWord", "ChangedEmperorTime",
        "AllianceUUID", "AllianceName", "AllianceInitial", "ResourceFOType",
        "ChangedResourceRateTime", "ContinentName", "UsedChangeContinentName",
        "ContinentPalaceType", "UsedChangeContinentPalaceType", "GreatmanAmnestyCount"})
    if (summary_.contains(key)) s[key] = summary_[key];
  if (cmd != CommandID::GetDetailPalaceSummaryInfo) return;
  // An empty gift list leaves the scripted gifts standing, while the posts are replaced even by an
  // empty list.
  if (!treasures_.empty()) reply["PalaceTreasureInfoList"] = treasures_;
  reply["PalacePostInfoList"] = posts_;
}

}  // namespace devserver
