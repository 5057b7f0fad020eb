/*
 * Turns mission points into a bar fill and box states, and restores or writes the marks of what
 * was already seen. Nothing is kept between calls, and the written list text is what the reader
 * parses back.
 */
#include "rules/quest/DailyMissionRules.h"

#include <nlohmann/json.hpp>

namespace rules::GameUtils {

float DailyMissionFill(const std::vector<int32_t>& needs, int64_t point) {
  const size_t n = needs.size();
  if (n == 0) return 0.f;
  float fill = 0.f;
  int64_t before = 0;
  for (size_t i = 0; i < n; ++i) {
    const int64_t need = needs[i];
    if (need <= point) {
      fill = static_cast<float>(i + 1) / static_cast<float>(n);
      before = need;
      continue;
    }
    const int64_t span = need - before;
    // For needs 10, 20, 40, 60 and 25 points, two steps are full and this one is 5 of 20, so the
    // fill is 2/4 + 0.25/4 = 0.5625.
    const float part =
        span > 0 ? static_cast<float>(point - before) / static_cast<float>(span) : 0.f;
    // A negative share, as from negative points, is held at 0.
    return static_cast<float>(i) / static_cast<float>(n) +
           (part > 0.f ? part : 0.f) / static_cast<float>(n);
  }
  return fill;
}

DailyMissionRewardBoxState DailyMissionBoxState(bool claimed, int64_t point, int32_t need) {
  if (claimed) return DailyMissionRewardBoxState::Recieved;
  return point >= need ? DailyMissionRewardBoxState::RecieveAble
                       : DailyMissionRewardBoxState::RecieveInable;
}

DailyMissionChecks ReadDailyMissionChecks(int32_t savedPoint, std::string_view savedList,
                                          int64_t resetAfterSave, int64_t now) {
  DailyMissionChecks out;
  // A reset exactly at `now` still keeps the marks.
  if (resetAfterSave < now) return out;
  out.checkedPoint = savedPoint;
  if (savedList.empty()) return out;
  // Parsing without exceptions yields a discarded value on bad text, which fails the object test
  // below; the point set above survives.
  const auto j = nlohmann::json::parse(savedList, nullptr, false);
  if (!j.is_object() || !j.contains("list") || !j["list"].is_array()) return out;
  for (const auto& id : j["list"])
    if (id.is_number_integer()) out.clearedIds.push_back(id.get<int32_t>());
  return out;
}

std::string WriteDailyMissionCheckList(const std::vector<int32_t>& clearedIds) {
  nlohmann::json j;
  j["list"] = clearedIds;
  return j.dump();
}

}  // namespace rules::GameUtils
