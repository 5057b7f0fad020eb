// The mission event as the continent server plays it: the running rotation (its mission is the
// rotation row's type for the server's weekday), each lord's points in the running mission and
// over the rotation, and the places they give among the world's lords. Points come from the
// client's sheets: a lord's training during a training mission earns the mission's point rows
// (Point per Purpose units); each point step reached is rewarded at once with its fixed reward.
//
//   devserver::MissionEventPlay missions;
//   missions.Load(fixture["missionEvent"]);
//   // {"rotation": 2, "lords": {"lord-sample-1": {"Point": 2800, "RotationPoint": 9000}}}
//   auto reply = missions.Reply(CommandID::GetMyMissionEventInfo, lordID, now);
//   missions.Observe(CommandID::TrainUnit, request, lordID, now, items, wallet);
//
// A lord without points is unranked (-1). Not thread-safe: the server plays it on its I/O thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentItems;

class MissionEventPlay {
 public:
  MissionEventPlay();
  ~MissionEventPlay();

  std::string Load(const base::Json& fixture);
  // 329 and 330; none for any other command.
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const std::string& lordID,
                                  int64_t now) const;
  // Counts a command the lord played and grants the fixed rewards of the steps it reached;
  // returns those rewards.
  std::vector<int32_t> Observe(packet_client2continent::CommandID cmd, const base::Json& request,
                               const std::string& lordID, int64_t now, ContinentItems* items,
                               base::Json& wallet);
  // The running mission's type (UserActionType) on the server's weekday.
  uint16_t MissionType(int64_t now) const;

 private:
  struct Tables;
  struct Lord {
    int64_t point = 0;
    int64_t rotationPoint = 0;
  };
  // 1 + the lords ahead; -1 without points.
  int32_t Place(const std::string& lordID, bool rotation) const;
  int32_t StepsReached(int64_t point, uint16_t type) const;

  std::unique_ptr<Tables> tables_;
  int32_t rotation_ = 0;
  std::map<std::string, Lord> lords_;
};

}  // namespace devserver
