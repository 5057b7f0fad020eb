// The lord's great man fragment summons as the server keeps them: the free summons used and
// their last moments, regenerating by the kind's time (and the normal kind's count reset each
// day), the tickets taken from the lord's items, and draws weighted by the fixture's ratios
// (the shipped GetRatio) from a fixed seed, granted to the lord's items.
//
//   devserver::ContinentSummon summon;
//   summon.Load(fixture["greatmen"]["summon"]);
//   // {"FreeNormalGachaCount": 0, "LastFreeNormalGachaGreatmanTick": t,
//   "LastFreeRareGachaGreatmanTick": t,
//   //  "FreeNormalGachaLastResetTime": t,
//   //  "normal": {"MaxFree": 5, "RegenSec": 300, "Ticket": 6570,
//   //             "draws": [{"ItemType": 50000, "Count": 1, "Ratio": 30}]},
//   //  "rare": {...}, "seed": 7}
//   auto reply = summon.Reply(CommandID::NormalGachaGreatman, request, now, items);
//
// Refusals answer an error and change nothing: a free summon not due (EC_InvalidObjectState),
// short tickets (EC_InsufficientItem), a count below 1 or above 10 (EC_InvalidParam).
// Not thread-safe: one per lord, on the server's I/O thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentItems;

class ContinentSummon {
 public:
  // Empty on success, else why the fixture was refused.
  std::string Load(const base::Json& summon);
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  int64_t now, ContinentItems* items);

 private:
  base::Json Info(int64_t now);
  base::Json Gacha(bool rare, const base::Json& request, int64_t now, ContinentItems* items);
  void ResetDaily(int64_t now);

  base::Json state_ = base::Json::object();
  uint32_t draws_ = 0;
};

}  // namespace devserver
