/*
 * Answers the world treasure skill commands from a flat slot list that Load builds out of the
 * treasure tables. Reply serves the two queries from stored state and hands a use to Use, which
 * checks the slot, the holder and the timing before it writes anything lasting about time or uses.
 * A successful use leaves one notice, which the caller collects with TakeUse or TakeStart after
 * Reply. Running durations stay listed until TakeEnded removes them, so that has to be called as
 * time passes.
 */
#include "devserver/continent/WorldTreasureSkills.h"

#include <algorithm>

#include "tables/DataTables.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/WorldTreasureTable.h"

namespace devserver {

using nDataTables::WorldTreasureSkillTypeGroup;
using packet_client2continent::CommandID;

namespace {

// Ticks in one second: the tables and settings give seconds, while now and the stored end times
// count ticks.
constexpr int64_t kSec = 1000000000;

base::Json Refusal(const char* code) { return base::Json{{"Error", code}}; }

// A missing key, a value of another type and a real 0 all come back as 0, so callers can't tell
// them apart.
int Number(const base::Json& j, const char* key) {
  return j.is_object() && j.contains(key) && j[key].is_number_integer() ? j[key].get<int>() : 0;
}

}  // namespace

void WorldTreasureSkills::Load(const base::Json& treasureInfo, const base::Json& settings) {
  slots_.clear();
  owners_.clear();
  {
    datatables::DataTables::ThreadStore store;
    datatables::DataTables::ThreadStore::Use use(store);
    // Without the table slots_ stays empty, and a use is then refused because SlotOf finds
    // nothing.
    if (const auto table = datatables::WorldTreasureTable())
      for (const auto& row : table->WorldTreasure_SkillMapping) {
        Slot s;
        s.treasure = static_cast<int>(row.WorldTreasureType);
        s.slot = static_cast<int>(row.WorldTreasureSkillSlotType);
        s.group = static_cast<int>(row.WorldTreasureSkillGroup);
        s.skill = static_cast<int>(row.WorldTreasureSkillType);
        for (const auto& buff : table->WorldTreasureSkill_Buff)
          if (buff.WorldTreasureSkillType == row.WorldTreasureSkillType) {
            s.coolSeconds = buff.CoolTimeSec;
            break;
          }
        // Runs after the buff lookup on purpose: when a skill has rows in both, the active row's
        // cool-down wins. A skill with no active row keeps effect and duration type 0.
        for (const auto& active : table->WorldTreasureSkill_Active)
          if (active.WorldTreasureSkillType == row.WorldTreasureSkillType) {
            s.coolSeconds = active.CoolTimeSec;
            s.activeEffect = static_cast<int>(active.ActiveEffectType);
            s.durationType = static_cast<int>(active.DurationActiveSkillType);
            if (const auto effects = datatables::EffectTable())
              for (const auto& d : effects->DurationActiveEffect)
                if (d.DurationActiveSkillType == active.DurationActiveSkillType) {
                  s.durationSeconds = d.DurationTimeSec;
                  s.uses = d.EffectApplyCount;
                  break;
                }
            break;
          }
        slots_.push_back(s);
      }
  }
  SetOwners(treasureInfo);
  // Values below 1 are raised to 1, so a setting of 0 still gives a one-second duration. The
  // optional stays unset without the key, which lets Use tell "not set" from a number and fall
  // back to the table row.
  if (settings.is_object() && settings.contains("durationSeconds"))
    durationSeconds_ = std::max<int64_t>(1, settings.value("durationSeconds", int64_t{1}));
  if (settings.is_object() && settings.contains("uses"))
    uses_ = std::max<int32_t>(1, settings.value("uses", int32_t{1}));
}

// Replaces the whole list rather than merging, so a reply without an OwnerInfos array leaves
// nobody holding a treasure.
void WorldTreasureSkills::SetOwners(const base::Json& treasureInfo) {
  owners_.clear();
  if (treasureInfo.is_object() && treasureInfo.contains("OwnerInfos") &&
      treasureInfo["OwnerInfos"].is_array())
    for (const auto& o : treasureInfo["OwnerInfos"])
      if (o.is_object() && o.contains("OwnerUUID") && o["OwnerUUID"].is_string())
        owners_.emplace_back(Number(o, "WorldTreasureType"), o["OwnerUUID"].get<std::string>());
}

// Moving from an optional leaves it engaged with an emptied value, so the reset is what makes the
// next call return nothing.
std::optional<base::Json> WorldTreasureSkills::TakeUse() {
  std::optional<base::Json> used = std::move(used_);
  used_.reset();
  return used;
}

// Holds one start at most: a second switch-on before this call replaces the first.
std::optional<base::Json> WorldTreasureSkills::TakeStart() {
  std::optional<base::Json> started = std::move(started_);
  started_.reset();
  return started;
}

std::vector<std::pair<std::string, base::Json>> WorldTreasureSkills::TakeEnded(int64_t now) {
  std::vector<std::pair<std::string, base::Json>> ended;
  for (auto& [lordID, list] : durations_) {
    if (!list.is_array()) continue;
    // Only a kept entry advances the iterator, since erase already returns the next one. An entry
    // whose EndTick equals now counts as ended, and it is copied out before the erase destroys it.
    for (auto it = list.begin(); it != list.end();) {
      if (it->value("EndTick", int64_t{0}) > now) {
        ++it;
        continue;
      }
      ended.emplace_back(lordID, *it);
      it = list.erase(it);
    }
  }
  return ended;
}

bool WorldTreasureSkills::Holds(const std::string& lordID, int treasure) const {
  return std::any_of(owners_.begin(), owners_.end(),
                     [&](const auto& o) { return o.first == treasure && o.second == lordID; });
}

// The pointer leads into slots_, so it is good only until the next Load.
const WorldTreasureSkills::Slot* WorldTreasureSkills::SlotOf(int treasure, int slot) const {
  for (const Slot& s : slots_)
    if (s.treasure == treasure && s.slot == slot) return &s;
  return nullptr;
}

std::optional<base::Json> WorldTreasureSkills::Reply(const std::string& lordID, CommandID cmd,
                                                     const base::Json& request, int64_t now) {
  switch (cmd) {
    case CommandID::GetWorldTreasureSkillCoolTimeInfo: {
      // One entry per skill slot of every treasure the lord holds.
      base::Json list = base::Json::array();
      for (const Slot& s : slots_) {
        if (!Holds(lordID, s.treasure)) continue;
        // A slot this lord has not used has no record and reports 0. Looking it up with find keeps
        // the query from creating one.
        const auto it = coolEnds_.find({lordID, {s.treasure, s.slot}});
        list.push_back(base::Json{{"WorldTreasureType", s.treasure},
                                  {"SkillSlotType", s.slot},
                                  {"SkillType", s.skill},
                                  {"CooldownEndTick", it == coolEnds_.end() ? 0 : it->second}});
      }
      return base::Json{{"SkillCoolTimeList", list}};
    }
    case CommandID::GetDurationActiveSkillInfo: {
      const auto it = durations_.find(lordID);
      return base::Json{
          {"DurationActiveList", it == durations_.end() ? base::Json::array() : it->second}};
    }
    case CommandID::UseWorldTreasureSkill:
      return Use(lordID, request, now);
    default:
      return std::nullopt;
  }
}

base::Json WorldTreasureSkills::Use(const std::string& lordID, const base::Json& request,
                                    int64_t now) {
  const int treasure = Number(request, "WorldTreasureType");
  const Slot* s = SlotOf(treasure, Number(request, "SlotType"));
  if (!s) return Refusal("EC_InvalidParam");
  if (!Holds(lordID, treasure)) return Refusal("EC_ActionProhibited");
  const bool modeOn = request.value("IsModeOn", false);
  const base::Json target =
      request.contains("Pos") && request["Pos"].is_array() ? request["Pos"] : base::Json::array();
  // Stores the notice for TakeUse, over any that was not collected, and returns the empty object
  // that serves as the success reply.
  const auto used = [&] {
    used_ = base::Json{
        {"WorldTreasureSkillType", s->skill}, {"EffectType", s->activeEffect}, {"Pos", target}};
    return base::Json::object();
  };
  const bool duration =
      s->group == static_cast<int>(WorldTreasureSkillTypeGroup::WTSTG_DurationActive);
  // Passive skills can't be used at all, and only a duration skill can be switched on. Both are
  // refused here, before a cool-down could start.
  if (s->group == static_cast<int>(WorldTreasureSkillTypeGroup::WTSTG_Passive) ||
      (modeOn && !duration))
    return Refusal("EC_InvalidParam");
  base::Json& list = durations_[lordID];
  if (!list.is_array()) list = base::Json::array();
  // An aimed use spends one of the remaining uses and doesn't touch the cool-down, which began at
  // switch-on. With 3 uses the count goes 2, 1, 0 and a fourth is refused.
  if (duration && !modeOn) {
    // A use aimed at a town, within the switched-on time and while uses are left.
    for (auto& d : list)
      if (Number(d, "DurationActiveSkillType") == s->durationType &&
          d.value("EndTick", int64_t{0}) >= now && Number(d, "RemainCount") > 0) {
        d["RemainCount"] = Number(d, "RemainCount") - 1;
        return used();
      }
    return Refusal("EC_ActionProhibited");
  }
  // Keyed by lord as well as slot, so a treasure that changes hands doesn't pass its cool-down to
  // the new holder. A first use inserts 0, which lets it through.
  int64_t& coolEnd = coolEnds_[{lordID, {s->treasure, s->slot}}];
  if (coolEnd > now) return Refusal("EC_ActionProhibited");
  // With 60 seconds at tick 5000000000 the end is 65000000000, and a use at exactly that tick is
  // accepted again.
  coolEnd = now + s->coolSeconds * kSec;
  if (duration) {
    // Drops an older entry of the same type first, so the aimed branch, which takes the first
    // usable match, can't spend uses left over from an earlier switch-on.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const base::Json& d) {
                                return Number(d, "DurationActiveSkillType") == s->durationType;
                              }),
               list.end());
    // The world setting comes before the row's time. The maximum below keeps a row with 0 seconds
    // from ending at its own start tick.
    const int64_t seconds = durationSeconds_.value_or(s->durationSeconds);
    list.push_back(base::Json{{"ActiveUUID", "duration-" + std::to_string(++serial_)},
                              {"ActiveEffectType", s->activeEffect},
                              {"DurationActiveSkillType", s->durationType},
                              {"StartTick", now},
                              {"EndTick", now + std::max<int64_t>(1, seconds) * kSec},
                              {"RemainCount", uses_.value_or(s->uses)}});
    // Switched on: others see it start; its aimed uses are told one by one.
    started_ = base::Json{{"SkillInfo", list.back()}};
    return base::Json::object();
  }
  // A skill that is not a duration skill takes effect at once: its cool-down is already running,
  // and others learn of it through TakeUse.
  return used();
}

}  // namespace devserver
