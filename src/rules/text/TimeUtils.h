// Server time, duration and moment texts, and the dates of the periodic server resets.
//
//   int64_t left = endTick - network.GetServerTick();
//   label.text = rules::GameUtils::GetTimeTextUseNanoSec(left);            // "01d 02:03:04"
//   int64_t next = GameUtils::GetNextResetTime(rows, RWT_DailyQuest, serverTime);
//
// Ticks are signed 64-bit nanoseconds since 1970-01-01 UTC. The clocks are passed in: the
// server tick for countdowns, the server time for dates and resets. A reset type without a
// row, or whose row marks nothing, is never due: its tick is datatables::kNeverDueTick, and no
// arithmetic on it wraps negative.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/DateTime.h"
#include "base/NanoTicks.h"
#include "base/TimeSpan.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {
class crepeatperiodTable;
}

namespace rules {

namespace GameUtils {

inline constexpr int64_t BaseSec = base::kNanoPerSec;
inline constexpr double BasePoint = 1e-9;
// Reference of GetTotalSeconds.
base::DateTime yet();

// Conversions.
int64_t ChangeSecToNanoSec(int64_t sec);  // saturates instead of wrapping
int64_t ChangeSecToNanoSec(float sec);    // single precision, truncated toward zero
int64_t ChangeNanoToSec(int64_t nanoSec);
base::DateTime ConvertNanoToUTCDateTime(int64_t tick);
base::DateTime ConvertNanoToLocalDateTime(int64_t tick);
base::DateTime ConvertSecToUTCDateTime(int64_t sec);
// The tick of a date, counted from the server time so that it keeps its fraction of a second.
int64_t ConvertDateTimeToNanoSec(const base::DateTime& date, int64_t serverTime);
int GetTodaysDayOfWeek(int64_t serverTime);  // Sunday is 0
base::TimeSpan GetServerTimeSpan(int64_t serverTime);
double GetTotalSeconds(const base::DateTime& localNow);
int64_t GetPackageDisplayEndTime(int64_t endTick, int32_t _displayStandardTime_Day,
                                 int64_t serverTime);

// Duration texts.
std::string GetTimeText(base::TimeSpan span);
std::string GetTimeTextUseSec(int32_t sec);
std::string GetTimeTextUseSec(int64_t sec);  // the full 64 bits: a far end shows a long time
std::string GetTimeTextUseSec(float sec);
std::string GetTimeTextUseSec(double sec);
std::string GetTimeTextUseNanoSec(int64_t nanoSec);
std::string GetTimeTextUseSec_HourFix(int32_t sec);
std::string GetTimeTextWithoutSecText(int64_t nanoSec);
std::string GetTimeTextUseSec4(int32_t sec);
std::string GetTimeTextWithoutZero(int64_t sec);
std::string CalcLastTime(int64_t sec);
std::string CalcNanoSecToLastTime(int64_t nanoSec);

// Moment texts, in the device's local time.
std::string GetTimeTextUseNanoSec2(int64_t tick, bool isEnter);
std::string GetTimeTextUseNanoSec4(int64_t tick);
std::string GetTimeTextUseNanoSec5(int64_t tick);
std::string GetTimeOfDate(int64_t tick);
bool IsSameDay(const base::DateTime& date, const base::DateTime& localNow, bool _Local = true);

// Reset dates strictly after the reference tick (datatables::NextRepeatReset);
// DateTime::MaxValue when it is never due.
base::DateTime GetNextResetDateTime(const nDataTables::crepeatperiodTable& rows,
                                    nDataTables::RepeatWorkType repeatWorkTypeGroup,
                                    int64_t _defaultTick);
// Over the shipped reset rows; the reference defaults to the server time.
base::DateTime GetNextResetDateTime(nDataTables::RepeatWorkType repeatWorkTypeGroup);
base::DateTime GetNextResetDateTime(nDataTables::RepeatWorkType repeatWorkTypeGroup,
                                    int64_t _defaultTick);
// The reference is the server time, or `_UTCTime` where given.
int64_t GetNextResetTime(const nDataTables::crepeatperiodTable& rows,
                         nDataTables::RepeatWorkType _repeatWorkType, int64_t serverTime);
int64_t GetNextResetTime(const nDataTables::crepeatperiodTable& rows,
                         nDataTables::RepeatWorkType _repeatWorkType, int64_t _UTCTime,
                         int64_t serverTime);
// The start of the period running now (zero date-time when none is).
base::DateTime GetNowResetDateTime(const nDataTables::crepeatperiodTable& rows,
                                   nDataTables::RepeatWorkType _StartType,
                                   nDataTables::RepeatWorkType _EndType, int64_t serverTime);
int64_t GetPlayingTimeRepeatWorkType(const nDataTables::crepeatperiodTable& rows,
                                     nDataTables::RepeatWorkType _StartType,
                                     nDataTables::RepeatWorkType _EndType, int64_t serverTime);

}  // namespace GameUtils
}  // namespace rules
