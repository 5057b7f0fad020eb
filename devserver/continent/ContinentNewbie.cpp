/*
 * Plays the newbie event from the JSON state that the info command returns as it stands. Observe
 * raises mission quantities until they are ready, and Claim turns ready missions into points and
 * items, which in turn unlock the point steps. The fixture's missions_ and points_ hold the rules
 * and are not changed after Load; progress lives in state_. The two timers are applied at the
 * start of Reply, whatever the command.
 */
#include "devserver/continent/ContinentNewbie.h"

#include <algorithm>

#include "devserver/continent/ContinentItems.h"

namespace devserver {

namespace {

using packet_client2continent::CommandID;

// These values go to the client as RewardState. An entry without a state reads as 0, so it can be
// neither claimed nor advanced.
constexpr int kReady = 1;
constexpr int kNotDone = 2;
constexpr int kClaimed = 3;

base::Json NotReady() { return base::Json{{"Error", "EC_NoNeedAction"}}; }

// Without an item store nothing is granted, yet the claim that called this still stands.
void GrantAll(ContinentItems* items, const base::Json& list) {
  if (!items || !list.is_array()) return;
  for (const auto& item : list)
    if (item.is_object() && item.value("ItemType", 0) != 0)
      items->Grant(item.value("ItemType", uint16_t{0}), item.value("ItemCount", int64_t{0}));
}

// A negative delay means no deadline, which is what Load passes for an absent key; 0 is due at
// once. The steady clock keeps the wait unaffected by changes to the system time.
std::optional<std::chrono::steady_clock::time_point> SecondsFromNow(double seconds) {
  if (seconds < 0) return std::nullopt;
  return std::chrono::steady_clock::now() +
         std::chrono::duration_cast<std::chrono::steady_clock::duration>(
             std::chrono::duration<double>(seconds));
}

}  // namespace

// All shape checks come before the first assignment, so a refusal for a wrong shape leaves the
// earlier event as it was.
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
  nextDayAt_ = SecondsFromNow(j.value("nextDayAfter", -1.0));
  endAt_ = SecondsFromNow(j.value("endAfter", -1.0));
  return {};
}

void ContinentNewbie::EndWhenDue() {
  if (!endAt_ || std::chrono::steady_clock::now() < *endAt_) return;
  endAt_.reset();
  // With no days left, Claim and Observe find nothing to change. Points stay, so point steps can
  // still be claimed.
  state_["DayInfo"] = base::Json::array();
}

void ContinentNewbie::OpenDueDay() {
  if (!nextDayAt_ || std::chrono::steady_clock::now() < *nextDayAt_) return;
  // Cleared before the search, so one Load opens at most one day, even if no attendance is
  // waiting.
  nextDayAt_.reset();
  // The order of missions_ decides which attendance opens, not the Day numbers.
  for (const auto& m : missions_) {
    if (!m.is_object() || !m.value("attendance", false)) continue;
    for (auto& d : state_["DayInfo"]) {
      // The defaults differ (-1 and -2) so that two entries both lacking the key do not match.
      if (!d.is_object() || d.value("Day", -1) != m.value("Day", -2) || !d.contains("RewardList"))
        continue;
      for (auto& r : d["RewardList"])
        if (r.is_object() && r.value("MissionIDX", -1) == m.value("MissionIDX", -2) &&
            r.value("RewardState", 0) == kNotDone) {
          r["RewardState"] = kReady;
          r["Quantity"] = 1;
          return;
        }
    }
  }
}

// Changes nothing unless the mission's entry is in state_ and ready. With Point at 20 and GetPoint
// 10, a claim leaves 30, enough for a step whose need is 30.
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

void ContinentNewbie::Observe(CommandID cmd, const base::Json& request) {
  // A mission's "action" must be spelled exactly like the command's enum name to count.
  const std::string action(base::EnumNameView(cmd));
  int64_t amount = 1;
  if (cmd == CommandID::TrainUnit && request.is_object() && request.contains("Unit") &&
      request["Unit"].is_object())
    amount = std::max<int64_t>(request["Unit"].value("Count", int64_t{1}), 1);
  // Days open once their attendance is; later days do not count yet.
  int openDay = 0;
  // Finds the highest day whose attendance is ready or claimed. If that is day 1, missions of day
  // 2 are skipped below.
  for (const auto& m : missions_) {
    if (!m.is_object() || !m.value("attendance", false)) continue;
    for (const auto& d : state_["DayInfo"])
      if (d.is_object() && d.value("Day", -1) == m.value("Day", -2) && d.contains("RewardList"))
        for (const auto& r : d["RewardList"])
          if (r.is_object() && r.value("MissionIDX", -1) == m.value("MissionIDX", -2) &&
              r.value("RewardState", 0) != kNotDone)
            openDay = std::max(openDay, d.value("Day", 0));
  }
  for (const auto& m : missions_) {
    if (!m.is_object() || m.value("action", std::string()) != action || m.value("Day", 0) > openDay)
      continue;
    const int idx = m.value("MissionIDX", -1);
    const int64_t purpose = std::max<int64_t>(m.value("purpose", int64_t{1}), 1);
    for (auto& d : state_["DayInfo"]) {
      if (!d.is_object() || d.value("Day", -1) != m.value("Day", -2) || !d.contains("RewardList"))
        continue;
      for (auto& r : d["RewardList"]) {
        if (!r.is_object() || r.value("MissionIDX", -1) != idx ||
            r.value("RewardState", 0) != kNotDone)
          continue;
        // The quantity is not capped: at 8 of 10, training 5 units stores 13 and makes the mission
        // ready. After that the state test above stops further counting.
        const int64_t quantity = r.value("Quantity", int64_t{0}) + amount;
        r["Quantity"] = quantity;
        if (quantity >= purpose) r["RewardState"] = kReady;
      }
    }
  }
}

std::optional<base::Json> ContinentNewbie::Reply(CommandID cmd, const base::Json& request,
                                                 ContinentItems* items) {
  // Opening runs before ending, so when both are due the reply already shows no days.
  OpenDueDay();
  EndWhenDue();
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
        // The first matching mission settles the request; later ones are not tried.
        if (match) return Claim(m, items) ? base::Json::object() : NotReady();
      }
      return NotReady();
    }
    case CommandID::GetEventNewbiePointReward: {
      const int step = request.value("RewardStep", 0);
      // Steps go strictly in order: with PointRewardStep at 0 only step 1 is accepted. Points are
      // compared with the need but not spent.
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
