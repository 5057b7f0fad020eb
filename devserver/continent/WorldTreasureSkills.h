// The world treasures' skills as the server keeps them for each lord who holds a treasure: one
// cool-down per skill slot, the duration skill switched on with its uses left, and the uses
// aimed at other towns while it lasts. A duration skill lasts and counts its uses by its
// duration-effect row; a world case may shorten it.
//
//   devserver::WorldTreasureSkills skills;
//   skills.Load(treasureInfo, fixture.value("worldTreasureSkills", {}));  // GetWorldTreasureInfo
//   // {"durationSeconds": 600, "uses": 3}: in place of the row's
//   auto reply = skills.Reply(lordID, CommandID::UseWorldTreasureSkill, request, now);
//   if (auto on = skills.TakeStart()) ...;          // a duration skill switched on
//   for (auto& [lordID, ended] : skills.TakeEnded(now)) ...;   // and run out
//
// Only the holder of a treasure uses its skills, each once its cool-down has run out; the
// duration skill's aimed uses need it switched on, within its time and with uses left. A refusal
// changes nothing. Not thread-safe: the server plays it on its I/O thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class WorldTreasureSkills {
 public:
  // `treasureInfo` is the scripted GetWorldTreasureInfo reply (its OwnerInfos say who holds
  // what); `settings` the fixture's "worldTreasureSkills" object, if any.
  void Load(const base::Json& treasureInfo, const base::Json& settings);
  // Who holds what now (a GetWorldTreasureInfo reply): a treasure taken changes its skills' user.
  void SetOwners(const base::Json& treasureInfo);
  // The reply of 455, 456 or 457 for the lord; none for other commands.
  std::optional<base::Json> Reply(const std::string& lordID, packet_client2continent::CommandID cmd,
                                  const base::Json& request, int64_t now);
  // The last use that succeeded, once, as the WorldTreasureUseSkill others hear of: the skill,
  // its effect and the request's target ("Pos" empty when it named none).
  std::optional<base::Json> TakeUse();
  // The duration skill switched on last, once: {"SkillInfo": DurationActive}.
  std::optional<base::Json> TakeStart();
  // The duration skills whose time ran out by `now`, each with its lord, taken off the lists.
  std::vector<std::pair<std::string, base::Json>> TakeEnded(int64_t now);

 private:
  struct Slot {
    int treasure = 0, slot = 0, group = 0, skill = 0;
    int64_t coolSeconds = 0;
    int activeEffect = 0, durationType = 0;  // duration skills only
    int64_t durationSeconds = 0;             // its duration-effect row's
    int32_t uses = 0;
  };
  bool Holds(const std::string& lordID, int treasure) const;
  const Slot* SlotOf(int treasure, int slot) const;
  base::Json Use(const std::string& lordID, const base::Json& request, int64_t now);

  std::vector<Slot> slots_;                          // every skill slot of the treasure sheet
  std::vector<std::pair<int, std::string>> owners_;  // (treasure, lord)
  std::map<std::pair<std::string, std::pair<int, int>>, int64_t> coolEnds_;
  std::map<std::string, base::Json> durations_;  // lord → DurationActive list
  std::optional<int64_t> durationSeconds_;       // the world case's, over the rows'
  std::optional<int32_t> uses_;
  int64_t serial_ = 0;
  std::optional<base::Json> used_, started_;
};

}  // namespace devserver
