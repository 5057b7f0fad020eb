// What the continent server plays of the alliance's contribution ranking: the member list comes
// back with each member's honour, contribution and summon points of the day, the week and in
// total, and the moment the member joined, so that each period ranks the members its own way.
//
//   played = devserver::PlayAllianceRanking(CommandID::AllianceMemberPrivateList, played);
//
// The points are the server's own, steady for a lord id (a day's points never pass the week's,
// nor the week's the total). What the reply already carries is kept. Stateless.
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

std::optional<base::Json> PlayAllianceRanking(packet_client2continent::CommandID cmd,
                                              const std::optional<base::Json>& played);

}  // namespace devserver
