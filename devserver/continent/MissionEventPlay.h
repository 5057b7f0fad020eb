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
// At each day's turn the ended mission's places are kept in the mission history and its points
// start again from 0; at the week's turn (the rotation's first day, Sunday) the rotation's places
// go to the rotation history the same way. A fixture may give the histories before the run
// ("missionHistory", "rotationHistory": lists of MissionEventHistoryListInfo). Kept places name
// the lord as the fixture does ("LordNickname", "AlInitial"); the server puts the roster's names
// over them.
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
  // 333, 334, 335 and 336; none for any other command.
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const std::string& lordID,
                                  int64_t now);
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
    std::string nickname, initial;  // the fixture's, for a lord the roster lacks
  };
  // 1 + the lords ahead; -1 without points.
  int32_t Place(const std::string& lordID, bool rotation) const;
  int32_t StepsReached(int64_t point, uint16_t type) const;
  // Closes every day (and week) that ended before `now`.
  void Turn(int64_t now);
  base::Json Places(bool rotation) const;

  std::unique_ptr<Tables> tables_;
  int32_t rotation_ = 0;
  std::map<std::string, Lord> lords_;
  int64_t day_ = -1;  // the day (since the epoch) last played; -1 before the first look
  int64_t rotationNum_ = 0;
  base::Json missionHistory_ = base::Json::array();
  base::Json rotationHistory_ = base::Json::array();
};

}  // namespace devserver
