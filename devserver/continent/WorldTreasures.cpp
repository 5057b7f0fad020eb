/*
 * Keeps treasure ownership and its history as JSON lists in the shape the replies need, so Info
 * and History mostly copy them out. Load fills the lists and sets the switch-on state, which
 * Advance later completes for a delayed start. TakeFrom and LapseFrom change the owners, and both
 * report through Record, which keeps the history's order and numbering.
 */
#include "devserver/continent/WorldTreasures.h"

#include <algorithm>

namespace devserver {

namespace {

constexpr int64_t kSec = 1000000000;
// WorldTreasureHistoryType values.
constexpr int kPlunder = 2, kLapse = 3;

// Gives an empty string for a missing or non-string value, which the owner check in Load relies
// on.
std::string Text(const base::Json& j, const char* key) {
  return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>()
                                                                : std::string();
}

int Number(const base::Json& j, const char* key) {
  return j.is_object() && j.contains(key) && j[key].is_number_integer() ? j[key].get<int>() : 0;
}

}  // namespace

std::string WorldTreasures::Load(const base::Json& state, int64_t now) {
  if (!state.is_object()) return "\"worldTreasures\" is not an object";
  for (const char* list : {"owners", "history"})
    if (state.contains(list) && !state[list].is_array())
      return std::string("worldTreasures: \"") + list + "\" is not an array";
  owners_ = state.value("owners", base::Json::array());
  // Number gives 0 for a missing or non-integer type, so this one test covers absent, malformed
  // and non-positive values.
  for (const auto& o : owners_)
    if (Number(o, "WorldTreasureType") <= 0 || Text(o, "OwnerUUID").empty())
      return "worldTreasures: an owner needs its WorldTreasureType and OwnerUUID";
  history_ = state.value("history", base::Json::array());
  // Newest first, as the client pages them.
  std::stable_sort(history_.begin(), history_.end(), [](const base::Json& a, const base::Json& b) {
    return a.value("ID", int64_t{0}) > b.value("ID", int64_t{0});
  });
  // Relies on the sort above: the first entry has the highest ID. IDs 7, 9 and 4 become 9, 7, 4,
  // and the next record gets 10.
  nextID_ = history_.empty() ? 1 : history_[0].value("ID", int64_t{0}) + 1;
  // At least 1, because with 0 History would return an empty page for any offset.
  pageSize_ = std::max<int64_t>(1, state.value("pageSize", int64_t{30}));
  takenInFights_ = state.value("takenInFights", false);
  on_ = state.value("on", true);
  startTime_ = state.value("startTime", int64_t{0});
  starting_ = false;
  // Takes precedence over the "on" and "startTime" values read just before. With 4 the start is
  // now plus 4000000000 ticks; a negative delay counts as 0, and the next Advance then switches
  // the content on.
  if (state.contains("startsAfter")) {
    // The content starts that many seconds from now: off until then.
    on_ = false;
    starting_ = true;
    startTime_ = now + std::max<int64_t>(0, state.value("startsAfter", int64_t{0})) * kSec;
  }
  return {};
}

base::Json WorldTreasures::Info() const {
  return base::Json{{"IsOn", on_}, {"StartTime", startTime_}, {"OwnerInfos", owners_}};
}

base::Json WorldTreasures::History(int64_t offset) const {
  base::Json page = base::Json::array();
  const int64_t size = static_cast<int64_t>(history_.size());
  // A negative offset reads from the start and one past the end gives an empty page. With 70
  // entries and a page size of 30, offset 30 returns indexes 30 to 59 and offset 60 returns 60 to
  // 69.
  const int64_t from = std::clamp<int64_t>(offset, 0, size);
  for (int64_t i = from; i < size && i < from + pageSize_; ++i)
    page.push_back(history_[static_cast<std::size_t>(i)]);
  return base::Json{{"Historys", page}};
}

// Clearing starting_ is what limits the true result to one call; content loaded without a delay
// never gets past the first test.
bool WorldTreasures::Advance(int64_t now) {
  if (!starting_ || now < startTime_) return false;
  starting_ = false;
  on_ = true;
  return true;
}

// Either lord may be null, and its fields are then left out: a plunder names both, a lapse only
// the loser.
void WorldTreasures::Record(int type, int treasure, const base::Json* owner, const base::Json* lost,
                            int64_t now) {
  base::Json e{{"ID", nextID_++},
               {"HistoryType", type},
               {"WorldTreasureType", treasure},
               {"HistoryTime", now}};
  if (owner) {
    e["OwnerUUID"] = Text(*owner, "OwnerUUID");
    e["OwnerNickname"] = Text(*owner, "Nickname");
    e["OwnerAllianceUUID"] = Text(*owner, "OwnerAllianceUUID");
    e["OwnerAllianceInitial"] = Text(*owner, "OwnerAllianceInitial");
  }
  if (lost) {
    e["LostOwnerUUID"] = Text(*lost, "OwnerUUID");
    e["LostOwnerNickname"] = Text(*lost, "Nickname");
    e["LostOwnerAllianceUUID"] = Text(*lost, "OwnerAllianceUUID");
    e["LostOwnerAllianceInitial"] = Text(*lost, "OwnerAllianceInitial");
  }
  // Goes in front because nextID_ only rises, which keeps the list newest first without another
  // sort.
  history_.insert(history_.begin(), std::move(e));
}

std::vector<base::Json> WorldTreasures::TakeFrom(const std::string& loserID, const Holder& winner,
                                                 int64_t now) {
  std::vector<base::Json> taken;
  // A lord can't plunder itself, so no history entry appears for a treasure that stays where it
  // is.
  if (loserID.empty() || loserID == winner.lordID) return taken;
  for (auto& o : owners_) {
    if (Text(o, "OwnerUUID") != loserID) continue;
    // Must be a copy: o refers to the stored entry, and the lines below overwrite the loser's
    // names that the history and the reply still need.
    const base::Json lost = o;
    o["OwnerUUID"] = winner.lordID;
    o["Nickname"] = winner.nickname;
    o["OwnerAllianceUUID"] = winner.allianceUUID;
    o["OwnerAllianceInitial"] = winner.allianceInitial;
    o["FieldPos"] = winner.town;
    const int treasure = Number(o, "WorldTreasureType");
    Record(kPlunder, treasure, &o, &lost, now);
    taken.push_back(base::Json{{"IsByField", false},
                               {"WorldTreasureType", treasure},
                               {"OldOwnerLordNickname", Text(lost, "Nickname")},
                               {"OldOwnerAllianceInitial", Text(lost, "OwnerAllianceInitial")}});
  }
  return taken;
}

// An empty lord ID matches nothing, so it returns 0 and leaves the owners alone.
int WorldTreasures::LapseFrom(const std::string& lordID, int64_t now) {
  int lapsed = 0;
  for (auto it = owners_.begin(); it != owners_.end();) {
    if (lordID.empty() || Text(*it, "OwnerUUID") != lordID) {
      ++it;
      continue;
    }
    // Recorded before the erase, as the pointer refers to the entry about to be removed.
    Record(kLapse, Number(*it, "WorldTreasureType"), nullptr, &*it, now);
    it = owners_.erase(it);
    ++lapsed;
  }
  return lapsed;
}

std::string WorldTreasures::HolderOf(int treasure) const {
  for (const auto& o : owners_)
    if (Number(o, "WorldTreasureType") == treasure) return Text(o, "OwnerUUID");
  return {};
}

std::vector<int32_t> WorldTreasures::TownOf(const std::string& lordID) const {
  // Takes the first of the lord's entries that has a position array, skipping those without one;
  // with none the result is empty.
  for (const auto& o : owners_)
    if (Text(o, "OwnerUUID") == lordID && o.contains("FieldPos") && o["FieldPos"].is_array())
      return o["FieldPos"].get<std::vector<int32_t>>();
  return {};
}

}  // namespace devserver
