// The lord's newbie event as the continent server keeps it: the days with their missions'
// states, the points and the point steps taken, with the three claims played from that state.
//
//   devserver::ContinentNewbie newbie;
//   newbie.Load(fixture["newbie"]);
//   // {"EventIDX": 1, "Point": 20, "PointRewardStep": 0,
//   //  "DayInfo": [{"Day": 1, "RewardList": [{"MissionIDX": 1, "RewardState": 1}]}],
//   //  "missions": [{"MissionIDX": 1, "Day": 1, "attendance": true, "GetPoint": 10,
//   //                "items": [{"ItemType": 3, "ItemCount": 5}]},
//   //               {"MissionIDX": 101, "Day": 1, "action": "TrainUnit", "purpose": 10, ...}],
//   //  "points": [{"RewardStep": 1, "need": 30, "items": [...]}],
//   //  "nextDayAfter": 20}   // seconds after loading: the next day's attendance opens
//   auto reply = newbie.Reply(CommandID::GetEventNewbieMissionReward, request, items);
//
// A mission is claimable while its state is 1 and is 3 once claimed, which adds its points and
// grants its items; the next point step is claimable once the points reach it. Anything not
// ready is refused with EC_NoNeedAction and changes nothing. Not thread-safe: the server plays
// it on its I/O thread.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentItems;

class ContinentNewbie {
 public:
  std::string Load(const base::Json& newbie);
  std::optional<base::Json> Reply(packet_client2continent::CommandID cmd, const base::Json& request,
                                  ContinentItems* items);
  // A command the lord played counts for the open missions of its action (a mission's "action"
  // and "purpose"): training by the units trained, anything else once; a mission that reaches
  // its purpose becomes claimable.
  void Observe(packet_client2continent::CommandID cmd, const base::Json& request);

 private:
  // Marks the mission claimed, adds its points and grants it; false when it is not ready.
  bool Claim(const base::Json& mission, ContinentItems* items);
  // Once "nextDayAfter" has passed: the first day whose attendance is not yet open opens.
  void OpenDueDay();
  // Once "endAfter" has passed the event is over: the lord's info holds no days.
  void EndWhenDue();

  base::Json state_ = base::Json::object();  // the GetEventNewbieLordInfo reply
  base::Json missions_ = base::Json::array();
  base::Json points_ = base::Json::array();
  std::optional<std::chrono::steady_clock::time_point> nextDayAt_;
  std::optional<std::chrono::steady_clock::time_point> endAt_;
};

}  // namespace devserver
