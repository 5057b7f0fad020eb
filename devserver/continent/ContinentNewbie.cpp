#include "devserver/continent/ContinentNewbie.h"

#include "devserver/continent/ContinentItems.h"

namespace devserver {

namespace {

using packet_client2continent::CommandID;

constexpr int kReady = 1;
constexpr int kClaimed = 3;

base::Json NotReady() { return base::Json{{"Error", "EC_NoNeedAction"}}; }

void GrantAll(ContinentItems* items, const base::Json& list) {
  if (!items || !list.is_array()) return;
  for (const auto& item : list)
    if (item.is_object() && item.value("ItemType", 0) != 0)
      items->Grant(item.value("ItemType", uint16_t{0}), item.value("ItemCount", int64_t{0}));
}

}  // namespace

std::string ContinentNewbie::Load(const base::Json& j) {
  if (!j.is_object()) return "newbie is not an object";
  for (const char* key : {"DayInfo", "missions", "points"})
    if (j.contains(key) && !j[key].is_array())
      return std::string("newbie.") + key + " is not a list";
  state_ = {{"EventIDX", j.value("EventIDX", 0)},
            {"Point", j.value("Point", int64_t{0})},
            {"PointRewardStep", j.value("PointRewardStep", 0)},
            {"DayInfo", j.value("DayInfo", base::Json::array())}};
  missions_ = j.value("missions", base::Json::array());
  points_ = j.value("points", base::Json::array());
  return {};
}

bool ContinentNewbie::Claim(const base::Json& mission, ContinentItems* items) {
  const int idx = mission.value("MissionIDX", -1);
  const int day = mission.value("Day", -1);
  for (auto& d : state_["DayInfo"]) {
    if (!d.is_object() || d.value("Day", -1) != day || !d.contains("RewardList")) continue;
    for (auto& r : d["RewardList"]) {
      if (!r.is_object() || r.value("MissionIDX", -1) != idx) continue;
      if (r.value("RewardState", 0) != kReady) return false;
      r["RewardState"] = kClaimed;
      state_["Point"] = state_["Point"].get<int64_t>() + mission.value("GetPoint", int64_t{0});
      GrantAll(items, mission.value("items", base::Json::array()));
      return true;
    }
  }
  return false;
}

std::optional<base::Json> ContinentNewbie::Reply(CommandID cmd, const base::Json& request,
                                                 ContinentItems* items) {
  switch (cmd) {
    case CommandID::GetEventNewbieLordInfo:
      return state_;
    case CommandID::GetEventNewbieAttendanceReward:
    case CommandID::GetEventNewbieMissionReward: {
      const bool byDay = cmd == CommandID::GetEventNewbieAttendanceReward;
      for (const auto& m : missions_) {
        const bool match =
            byDay ? m.value("attendance", false) && m.value("Day", -1) == request.value("Day", -2)
                  : m.value("MissionIDX", -1) == request.value("MissionIDX", -2);
        if (match) return Claim(m, items) ? base::Json::object() : NotReady();
      }
      return NotReady();
    }
    case CommandID::GetEventNewbiePointReward: {
      const int step = request.value("RewardStep", 0);
      if (step != state_["PointRewardStep"].get<int>() + 1) return NotReady();
      for (const auto& p : points_) {
        if (p.value("RewardStep", -1) != step) continue;
        if (state_["Point"].get<int64_t>() < p.value("need", int64_t{0})) return NotReady();
        state_["PointRewardStep"] = step;
        GrantAll(items, p.value("items", base::Json::array()));
        return base::Json::object();
      }
      return NotReady();
    }
    default:
      return std::nullopt;
  }
}

}  // namespace devserver
