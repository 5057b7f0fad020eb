// Server time, duration and moment texts, and the dates of the periodic server resets.
//
//   int64_t left = endTick - network.GetServerTick();
//   label.text = rules::GameUtils::GetTimeTextUseNanoSec(left);            // "01d 02:03:04"
//   int64_t next = GameUtils::GetNextResetTime(rows, RWT_DailyQuest, serverTime);
//
// Ticks are signed 64-bit nanoseconds since 1970-01-01 UTC. The clocks are passed in: the
// server tick for countdowns, the server time for dates and resets. A reset type without a
// row is never due: its tick is INT64_MAX, and no arithmetic on it wraps negative.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "tables/enums/TownEnums.h"

namespace rules {

// Repeat-period rows of the tables, with the columns the reset dates read. A flag marks a
// reset day or hour only when it equals 1.
struct cRepeatPeriod_Month {
  nDataTables::RepeatWorkType RepeatWorkType{};
  int32_t RepeatTimeHour = 0;
  int32_t RepeatTimeMin = 0;
  std::array<int32_t, 31> RepeatMonth{};  // RepeatMonth_01 .. RepeatMonth_31
};
struct cRepeatPeriod_Week {
  nDataTables::RepeatWorkType RepeatWorkType{};
  // RepeatWeek_Sun, RepeatWeek_Mon, ... RepeatWeek_Sat: indexed by day of the week.
  std::array<int32_t, 7> RepeatWeek{};
  int32_t RepeatTimeHour = 0;
  int32_t RepeatTimeMin = 0;
};
struct cRepeatPeriod_Hour {
  nDataTables::RepeatWorkType RepeatWorkType{};
  int32_t RepeatTimeMin = 0;
  std::array<int32_t, 24> RepeatHour{};  // RepeatHour_00 .. RepeatHour_23
};
struct RepeatPeriodRows {
  std::span<const cRepeatPeriod_Month> RepeatPeriod_Month;
  std::span<const cRepeatPeriod_Week> RepeatPeriod_Week;
  std::span<const cRepeatPeriod_Hour> RepeatPeriod_Hour;
};

namespace GameUtils {

inline constexpr int64_t BaseSec = 1'000'000'000;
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

// Reset dates after the reference tick; DateTime::MaxValue when no row has the type.
base::DateTime GetNextResetDateTime(const RepeatPeriodRows& rows,
                                    nDataTables::RepeatWorkType repeatWorkTypeGroup,
                                    int64_t _defaultTick);
// The reference is the server time, or `_UTCTime` where given.
int64_t GetNextResetTime(const RepeatPeriodRows& rows, nDataTables::RepeatWorkType _repeatWorkType,
                         int64_t serverTime);
int64_t GetNextResetTime(const RepeatPeriodRows& rows, nDataTables::RepeatWorkType _repeatWorkType,
                         int64_t _UTCTime, int64_t serverTime);
// The start of the period running now (zero date-time when none is).
base::DateTime GetNowResetDateTime(const RepeatPeriodRows& rows,
                                   nDataTables::RepeatWorkType _StartType,
                                   nDataTables::RepeatWorkType _EndType, int64_t serverTime);
int64_t GetPlayingTimeRepeatWorkType(const RepeatPeriodRows& rows,
                                     nDataTables::RepeatWorkType _StartType,
                                     nDataTables::RepeatWorkType _EndType, int64_t serverTime);

}  // namespace GameUtils
}  // namespace rules
