// The daily missions' arithmetic: the fill of the point bar over its steps, the state of a
// point box, and what the device remembers the lord has already seen.
//
//   float fill = rules::GameUtils::DailyMissionFill({10, 20, 40, 60}, 25);   // 0.5625
//   auto seen = rules::GameUtils::ReadDailyMissionChecks(savedTime, savedPoint, text,
//                                                        nextResetAfterSaved, now);
//
// Pure functions; the panel passes the table rows, the held list and the clock.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rules::GameUtils {

enum class DailyMissionRewardBoxState { Recieved = 0, RecieveAble = 1, RecieveInable = 2 };

// Each step is one n-th of the bar whatever its point span; no step gives an empty bar, and a
// step no larger than the one before counts as reached once the earlier one is.
float DailyMissionFill(const std::vector<int32_t>& needs, int64_t point);

// A claimed step stays received whatever the points.
DailyMissionRewardBoxState DailyMissionBoxState(bool claimed, int64_t point, int32_t need);

struct DailyMissionChecks {
  int32_t checkedPoint = 0;
  std::vector<int32_t> clearedIds;
};
// The saved marks hold until the first daily reset after they were saved; a text that does
// not parse reads as no ids.
DailyMissionChecks ReadDailyMissionChecks(int32_t savedPoint, std::string_view savedList,
                                          int64_t resetAfterSave, int64_t now);
std::string WriteDailyMissionCheckList(const std::vector<int32_t>& clearedIds);

}  // namespace rules::GameUtils
