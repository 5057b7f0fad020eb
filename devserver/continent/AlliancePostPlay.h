// What the continent server plays of the resources and troops members move for each other: the
// depot's limits on deposits and withdrawals (its total room and what one lord may deposit per
// day), the lord's own part of the depot in its detail, resource support to a member with the
// trading post's tax taken off what arrives, and the troops other members station in the lord's
// town (listed for the embassy, sent home on request).
//
//   devserver::AlliancePostPlay post;
//   played = post.Around(lordID, cmd, request, world, now,
//                        [&](const base::Json& r) { return world.Reply(cmd, r, now); });
//   played = post.Reply(lordID, cmd, request, played, scripted, &world, now);
//
// Its settings are the world's "alliancePost" object (devserver/README.md); without one the
// depot has no limits beyond its stock and no troop is stationed. Not thread-safe: the server
// calls it on its I/O thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentWorld;

// The lord's town as the world's map places it, if it does.
std::optional<base::Json> PlacedTownOf(const ContinentWorld& world, const std::string& lordID);

class AlliancePostPlay {
 public:
  // Plays a command of the world through `play` (given the request without its empty resource
  // rows): a depot march past the depot's limits is
  // refused before the world sees it; an accepted depot march counts against the day and the
  // lord's part, an accepted resource support against what the member receives.
  std::optional<base::Json> Around(
      const std::string& lordID, packet_client2continent::CommandID cmd, const base::Json& request,
      const ContinentWorld& world, int64_t now,
      const std::function<std::optional<base::Json>(const base::Json&)>& play);
  // The reply of a command this play answers or completes (from `played`, else the scripted
  // reply); otherwise `played` unchanged.
  std::optional<base::Json> Reply(const std::string& lordID, packet_client2continent::CommandID cmd,
                                  const base::Json& request,
                                  const std::optional<base::Json>& played,
                                  const base::Json& scripted, ContinentWorld* world, int64_t now);

  // What a member received from others after tax, by resource type.
  const std::map<uint16_t, int64_t>& ReceivedBy(const std::string& lordID) const;
  // What arrives of `sent` after a tax of `percent`, as the servers round it.
  static int64_t AfterTax(int64_t sent, double percent);

 private:
  struct Ledger {
    int64_t day = -1;
    int64_t today = 0;   // deposited this day
    int64_t stored = 0;  // the lord's part of the depot, counted from the first march
    bool seeded = false;
  };
  void Seed(const ContinentWorld& world);
  Ledger& LedgerOf(const std::string& lordID, const ContinentWorld& world, int64_t now);

  bool seeded_ = false;
  base::Json settings_ = base::Json::object();
  base::Json stationed_ = base::Json::array();  // SupportTroopInfo in the lord's town
  std::map<std::string, Ledger> ledgers_;
  std::map<std::string, std::map<uint16_t, int64_t>> received_;
};

}  // namespace devserver
