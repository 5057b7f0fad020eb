// What the continent server plays of a lord's gathering at the alliance farm: once the lord's
// gathering has ended (its MyFarmingInfo.EndTick passed), the farm's detail no longer lists the
// lord's march, the lord's own figures are zero, and the farm's remaining amount and speed
// continue from that moment without the lord's share.
//
//   played = devserver::PlayTerritoryFarm(lordID, CommandID::GetAllianceFarmDetailInfo, played,
//                                         scripted, now);
//
// Works on the scripted reply (or what was played before); anything else passes unchanged.
// Stateless.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

std::optional<base::Json> PlayTerritoryFarm(const std::string& lordID,
                                            packet_client2continent::CommandID cmd,
                                            const std::optional<base::Json>& played,
                                            const base::Json& scripted, int64_t now);

}  // namespace devserver
