// What the continent server plays of a member's fame donations: a donation starts the lord's
// cooldown (a second one inside it is refused until the wait ends or is bought off), and the
// alliance record carries that cooldown. (The monster gate and its summons are the alliance
// world's: AllianceWorldPlay.)
//
//   devserver::AllianceDonationPlay donations(roster);
//   if (auto refused = donations.Refuse(lordID, cmd, now)) played = refused;
//   else played = donations.After(lordID, cmd, request, world.Reply(...), now);
//
// Not thread-safe: the server calls it on its I/O thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/RecordJson.h"
#include "devserver/continent/AllianceActivityPlay.h"
#include "protocol/Commands.h"

namespace devserver {

class AllianceDonationPlay {
 public:
  using Roster = AllianceActivityPlay::Roster;
  static constexpr int64_t kFameCooldownSec = 600;

  explicit AllianceDonationPlay(Roster roster) : roster_(std::move(roster)) {}

  // A refusal for a command the lord may not run now; nothing otherwise.
  std::optional<base::Json> Refuse(const std::string& lordID,
                                   packet_client2continent::CommandID cmd, int64_t now) const;
  // `played` with what this play adds.
  std::optional<base::Json> After(const std::string& lordID, packet_client2continent::CommandID cmd,
                                  const base::Json& request, std::optional<base::Json> played,
                                  int64_t now);

 private:
  std::string AllianceOf(const std::string& lordID) const;

  Roster roster_;
  std::map<std::string, int64_t> fameCooldown_;  // per lord, the tick the wait ends
};

}  // namespace devserver
