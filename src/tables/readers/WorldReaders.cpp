/*
 * Answers game questions from table rows and map positions; where several rows match, their order
 * often decides. The reset part starts at NextRepeatReset, which picks one row for a month, week
 * or hour search. That search expands the row's flag fields into an array, turns the tick into a
 * UTC day, and tries times built by AtTime until one lies after the tick. No state is kept between
 * calls, and returned row pointers point into the caller's vector.
 */
#include "tables/readers/WorldReaders.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "base/NanoTicks.h"
#include "core/GameConst.h"

namespace datatables {

using namespace nDataTables;

const cMonsterInvade_RewardGrade* MonsterInvadeGradeReached(
    const std::vector<cMonsterInvade_RewardGrade>& rows, int64_t lordPoints,
    int64_t alliancePoints) {
  // There is no early exit, so a later qualifying row replaces an earlier one. With thresholds (0,
  // 0), (100, 50), (200, 80) and points 250 and 60, the third row fails on alliance points and the
  // second is returned.
  const cMonsterInvade_RewardGrade* reached = nullptr;
  for (const auto& row : rows) {
    if (row.MonsterInvadeLordActionPoint <= lordPoints &&
        row.MonsterInvadeAllianceActionPoint <= alliancePoints) {
      reached = &row;
    }
  }
  if (!reached && !rows.empty()) reached = &rows.front();
  return reached;
}

const cMonsterInvade_Stage* FindInvadeStage(const std::vector<cMonsterInvade_Stage>& rows,
                                            int32_t stage) {
  for (const auto& row : rows) {
    if (row.MonsterInvadeStage == stage) return &row;
  }
  return nullptr;
}

std::string InvadeStageColor(const std::vector<cMonsterInvade_Stage>& rows, int32_t stage) {
  const cMonsterInvade_Stage* row = FindInvadeStage(rows, stage);
  return row ? row->GradeHexColor : "ffffff";
}

std::string InvadeMonsterTemplate(const cMonsterInvade_Stage* stage,
                                  const std::string& listedTemplate) {
  if (!stage || stage->MonsterInvadePrefabName.empty() || stage->MonsterInvadePrefabName == "0") {
    return "FieldObject/FO_InvadeMonster/EliteInvadeMonster";
  }
  return listedTemplate;
}

int32_t RallyEntryStamina(const std::vector<cMultiMarch_UseStamina>& rows, FieldObjType target,
                          int32_t level) {
  // Only 0 is mapped; other levels are compared as they are.
  const int32_t wanted = level == 0 ? 1 : level;
  for (const auto& row : rows) {
    if (row.TargetFieldObjectType == target && row.FieldObjectLevel == wanted) {
      return row.EntryCostStamina;
    }
  }
  return 0;
}

std::vector<const cRallyStandbyTime*> RallyStandbyChoices(
    const std::vector<cRallyStandbyTime>& rows, FieldObjType target) {
  std::vector<const cRallyStandbyTime*> own;
  std::vector<const cRallyStandbyTime*> common;
  for (const auto& row : rows) {
    if (row.FieldObjType == target) own.push_back(&row);
    if (row.FieldObjType == FieldObjType::FO_None) common.push_back(&row);
  }
  return own.empty() ? common : own;
}

int64_t RuinsShownAmount(const std::vector<cRuins_CorrectionValue>& corrections,
                         const cRuins_Reward& step, int32_t castleLevel) {
  for (const auto& row : corrections) {
    if (row.CastleLevel == castleLevel && row.ItemType == step.ItemType) {
      // The product is floored before the cast: 15 with a correction of 1.5 is 22.5 and shows as
      // 22.
      return static_cast<int64_t>(
          std::floor(static_cast<float>(step.RewardValue) * row.TownLevelCorrectionValue));
    }
  }
  return 0;
}

bool RuinsDurationDisabled(const cRuins_ExploreTime& row, int64_t secondsLeft) {
  // Equality disables too: with 3600 seconds left the 3600 button is off, with 3601 it is on.
  return row.Seconds >= secondsLeft;
}

int BanditNestBand(int x, int y, int continentH, int rows) {
  // Without this the width would be divided by zero, or std::clamp would get an upper bound below
  // its lower one.
  if (rows <= 0) return 0;
  const int centre = static_cast<int>(std::nearbyint(continentH / 2.0));
  // The larger of the two axis offsets makes the bands square rings; one centre value serves both
  // axes.
  const int distance = std::max(std::abs(x - centre), std::abs(y - centre));
  const double width = (continentH / 2.0) / rows;
  // Rounds to the nearest band. For a height of 1000 and 10 rows the centre is 500 and the width
  // 50: (530, 500) gives 0.6 and band 1, while (0, 999) gives 10 and is clamped to 9.
  const int band = static_cast<int>(std::nearbyint(distance / width));
  return std::clamp(band, 0, rows - 1);
}

int HighestBanditNestLevel(const cBanditNest_CreatRate& band) {
  const float rates[] = {band.Distance1,  band.Distance2,  band.Distance3,  band.Distance4,
                         band.Distance5,  band.Distance6,  band.Distance7,  band.Distance8,
                         band.Distance9,  band.Distance10, band.Distance11, band.Distance12,
                         band.Distance13, band.Distance14, band.Distance15};
  for (int level = 15; level >= 1; --level) {
    if (rates[level - 1] != 0.0f) return level;
  }
  return 3;
}

int64_t BanditNestLifeTimeSec(const std::vector<cBanditNest_Attribute>& rows, int32_t level) {
  int64_t seconds = core::GameConst::BanditNestLifeTimeSec;
  for (const auto& row : rows) {
    if (row.BanditNestLevel == level) return seconds + row.BanditNestAddLifeTimeSec;
  }
  return seconds;
}

namespace {

constexpr int64_t kTicksPerMinute = base::SecToNano(60);
constexpr int64_t kTicksPerDay = base::SecToNano(86'400);

// C++ division truncates towards zero, so one is taken off when there is a remainder and the signs
// differ. Tick -1 then falls on day -1, not on day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March here, which puts the leap day at the very end; January and
  // February belong to the year before.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Months are numbered from March = 0. For 1970-01-01 the year becomes 1969, the month 10 and doy
  // 306; doe is then 135080 in era 4, and the sum less 719468 is 0.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365, so that they don't push the last days of a
  // cycle into the next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
}

unsigned DaysInMonth(int64_t y, unsigned m) {
  static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : kDays[m - 1];
}

// The 0/1 flags of the fields named prefix + suffix, each at the slot its suffix names
// (slotOf gives -1 for a suffix that is not a flag).
template <class Row, class SlotOf>
std::array<bool, 32> FieldFlags(const Row& row, std::string_view prefix, SlotOf slotOf) {
  std::array<bool, 32> flags{};
  for (const base::FieldDesc& field : Row::kClientRecordDesc.Fields()) {
    const std::string_view name = field.name;
    if (name.substr(0, prefix.size()) != prefix) continue;
    const int n = slotOf(name.substr(prefix.size()));
    // The field is read as int32_t, so a field that gets a slot must have that type. Only the
    // value 1 sets a flag; a slot outside 0 to 31 is skipped.
    if (n >= 0 && n < 32) flags[n] = *static_cast<const int32_t*>(field.In(&row)) == 1;
  }
  return flags;
}

// Days of the month and hours of the day: the suffix is the number.
template <class Row>
std::array<bool, 32> NumberedFlags(const Row& row, std::string_view prefix) {
  return FieldFlags(row, prefix, [](std::string_view suffix) {
    int n = 0;
    const auto [end, ec] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), n);
    // The whole suffix must be digits: "15" gives slot 15, while an empty suffix or "15x" gives
    // -1.
    return ec == std::errc{} && end == suffix.data() + suffix.size() ? n : -1;
  });
}

// Days of the week, Monday first.
std::array<bool, 32> WeekdayFlags(const cRepeatPeriod_Week& row) {
  static constexpr std::string_view kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  return FieldFlags(row, "RepeatWeek_", [](std::string_view suffix) {
    for (int i = 0; i < 7; ++i)
      if (kDays[i] == suffix) return i;
    return -1;
  });
}

// Saturates at the ends of the tick range: a day past the last tick is never due.
int64_t AtTime(int64_t day, int32_t hour, int32_t minute) {
  const int64_t offset = (static_cast<int64_t>(hour) * 60 + minute) * kTicksPerMinute;
  int64_t at = 0;
  if (__builtin_mul_overflow(day, kTicksPerDay, &at) || __builtin_add_overflow(at, offset, &at)) {
    return day < 0 ? std::numeric_limits<int64_t>::min() : kNeverDueTick;
  }
  return at;
}

int64_t NextMonthReset(const cRepeatPeriod_Month& row, int64_t tick) {
  const auto days = NumberedFlags(row, "RepeatMonth_");
  int64_t y = 0;
  unsigned m = 0;
  unsigned d = 0;
  CivilFromDays(FloorDiv(tick, kTicksPerDay), y, m, d);
  // Any marked day comes round within months; nine years is ample.
  for (int i = 0; i < 12 * 9; ++i) {
    // Runs to the month's real length, so a mark on 31 skips April instead of sliding to another
    // day.
    for (unsigned day = 1; day <= DaysInMonth(y, m); ++day) {
      if (!days[day]) continue;
      const int64_t at = AtTime(DaysFromCivil(y, m, day), row.RepeatTimeHour, row.RepeatTimeMin);
      if (at > tick) return at;
    }
    if (++m > 12) m = 1, ++y;
  }
  return kNeverDueTick;
}

int64_t NextWeekReset(const cRepeatPeriod_Week& row, int64_t tick) {
  const auto marked = WeekdayFlags(row);
  const int64_t today = FloorDiv(tick, kTicksPerDay);
  for (int64_t day = today; day < today + 7; ++day) {
    // 1970-01-01 was a Thursday: Monday-first index 3.
    const int64_t weekday = ((day % 7) + 7 + 3) % 7;
    if (!marked[weekday]) continue;
    const int64_t at = AtTime(day, row.RepeatTimeHour, row.RepeatTimeMin);
    if (at > tick) return at;
  }
  // No flag, or only today's and its time has passed: a week on, so a reset is always ahead.
  return AtTime(today + 7, row.RepeatTimeHour, row.RepeatTimeMin);
}

int64_t NextHourReset(const cRepeatPeriod_Hour& row, int64_t tick) {
  const auto hours = NumberedFlags(row, "RepeatHour_");
  const int64_t today = FloorDiv(tick, kTicksPerDay);
  // Two days are enough: with only hour 5 and minute 30 marked, a tick at exactly 05:30 gives
  // 05:30 the next day.
  for (int64_t day = today; day <= today + 1; ++day) {
    for (int hour = 0; hour < 24; ++hour) {
      if (!hours[hour]) continue;
      const int64_t at = AtTime(day, hour, row.RepeatTimeMin);
      if (at > tick) return at;
    }
  }
  return kNeverDueTick;
}

}  // namespace

int64_t NextRepeatReset(const crepeatperiodTable& table, RepeatWorkType type, int64_t tick) {
  // The helper's answer is final: a month row without marked days gives kNeverDueTick, and the
  // week and hour rows of that type are not tried.
  for (const auto& row : table.RepeatPeriod_Month) {
    if (row.RepeatWorkType == type) return NextMonthReset(row, tick);
  }
  for (const auto& row : table.RepeatPeriod_Week) {
    if (row.RepeatWorkType == type) return NextWeekReset(row, tick);
  }
  for (const auto& row : table.RepeatPeriod_Hour) {
    if (row.RepeatWorkType == type) return NextHourReset(row, tick);
  }
  return kNeverDueTick;
}

int32_t StoryDungeonMapCell(const cStoryDungeon_MapDisplay& row) {
  return StoryDungeonMapCell(row.StoryDungeonMapX, row.StoryDungeonMapY);
}

// Coordinates start at 1 and cells at 0: (1, 1) is 0, (4, 1) is 3 and (1, 2) is 4.
int32_t StoryDungeonMapCell(int32_t x, int32_t y) { return x + 4 * y - 5; }

int32_t StoryDungeonHealPrice(const std::vector<cStoryDungeon_Treatment>& rows, int32_t healsDone) {
  const cStoryDungeon_Treatment* best = nullptr;
  for (const auto& row : rows) {
    // Takes the largest count not above healsDone, whatever the row order. With rows for counts 0
    // and 3, four heals done use the second.
    if (row.TreatmentCount <= healsDone && (!best || row.TreatmentCount > best->TreatmentCount)) {
      best = &row;
    }
  }
  return best ? best->UseGoldCoinCount : 0;
}

const cPalace_OccupyTime* PalaceOccupyRow(const std::vector<cPalace_OccupyTime>& rows,
                                          int64_t siegeSeconds) {
  for (const auto& row : rows) {
    // Takes the first limit the siege fits, so the limits need to rise down the sheet.
    if (row.MaxPalaceBattleTimeSec >= siegeSeconds) return &row;
  }
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    // A siege longer than all limits takes the last row with a positive occupation time; without
    // such a row the result is null.
    if (it->OccupyTimeSec > 0) return &*it;
  }
  return nullptr;
}

}  // namespace datatables
