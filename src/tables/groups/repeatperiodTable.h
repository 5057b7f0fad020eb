// Table group repeatperiod: its container and the records of its sheets.
// Readers: datatables::repeatperiodTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cRepeatPeriod_Hour(F) \
  F(::nDataTables::RepeatWorkType, RepeatWorkType, NONE) \
  F(int32_t, RepeatTimeMin, NONE) \
  F(int32_t, RepeatHour_00, NONE) \
  F(int32_t, RepeatHour_01, NONE) \
  F(int32_t, RepeatHour_02, NONE) \
  F(int32_t, RepeatHour_03, NONE) \
  F(int32_t, RepeatHour_04, NONE) \
  F(int32_t, RepeatHour_05, NONE) \
  F(int32_t, RepeatHour_06, NONE) \
  F(int32_t, RepeatHour_07, NONE) \
  F(int32_t, RepeatHour_08, NONE) \
  F(int32_t, RepeatHour_09, NONE) \
  F(int32_t, RepeatHour_10, NONE) \
  F(int32_t, RepeatHour_11, NONE) \
  F(int32_t, RepeatHour_12, NONE) \
  F(int32_t, RepeatHour_13, NONE) \
  F(int32_t, RepeatHour_14, NONE) \
  F(int32_t, RepeatHour_15, NONE) \
  F(int32_t, RepeatHour_16, NONE) \
  F(int32_t, RepeatHour_17, NONE) \
  F(int32_t, RepeatHour_18, NONE) \
  F(int32_t, RepeatHour_19, NONE) \
  F(int32_t, RepeatHour_20, NONE) \
  F(int32_t, RepeatHour_21, NONE) \
  F(int32_t, RepeatHour_22, NONE) \
  F(int32_t, RepeatHour_23, NONE)
// The 31 numbered fields stand for days of the month, not for months. They start at 01, whereas
// the hour fields start at 00: day 1 is RepeatMonth_01, but hour 1 is the second hour field. In a
// 30-day month no date reaches RepeatMonth_31. The time of day comes from RepeatTimeHour and
// RepeatTimeMin.
#define NDT_REC_cRepeatPeriod_Month(F) \
  F(::nDataTables::RepeatWorkType, RepeatWorkType, NONE) \
  F(int32_t, RepeatTimeHour, NONE) \
  F(int32_t, RepeatTimeMin, NONE) \
  F(int32_t, RepeatMonth_01, NONE) \
  F(int32_t, RepeatMonth_02, NONE) \
  F(int32_t, RepeatMonth_03, NONE) \
  F(int32_t, RepeatMonth_04, NONE) \
  F(int32_t, RepeatMonth_05, NONE) \
  F(int32_t, RepeatMonth_06, NONE) \
  F(int32_t, RepeatMonth_07, NONE) \
  F(int32_t, RepeatMonth_08, NONE) \
  F(int32_t, RepeatMonth_09, NONE) \
  F(int32_t, RepeatMonth_10, NONE) \
  F(int32_t, RepeatMonth_11, NONE) \
  F(int32_t, RepeatMonth_12, NONE) \
  F(int32_t, RepeatMonth_13, NONE) \
  F(int32_t, RepeatMonth_14, NONE) \
  F(int32_t, RepeatMonth_15, NONE) \
  F(int32_t, RepeatMonth_16, NONE) \
  F(int32_t, RepeatMonth_17, NONE) \
  F(int32_t, RepeatMonth_18, NONE) \
  F(int32_t, RepeatMonth_19, NONE) \
  F(int32_t, RepeatMonth_20, NONE) \
  F(int32_t, RepeatMonth_21, NONE) \
  F(int32_t, RepeatMonth_22, NONE) \
  F(int32_t, RepeatMonth_23, NONE) \
  F(int32_t, RepeatMonth_24, NONE) \
  F(int32_t, RepeatMonth_25, NONE) \
  F(int32_t, RepeatMonth_26, NONE) \
  F(int32_t, RepeatMonth_27, NONE) \
  F(int32_t, RepeatMonth_28, NONE) \
  F(int32_t, RepeatMonth_29, NONE) \
  F(int32_t, RepeatMonth_30, NONE) \
  F(int32_t, RepeatMonth_31, NONE)
// The days start with Monday, while tm_wday in the C library starts with Sunday as 0. Code that
// turns one into a position in the other needs (tm_wday + 6) % 7: Sunday 0 becomes 6 and Monday 1
// becomes 0. The time columns come after the days here but before them in the Month record.
#define NDT_REC_cRepeatPeriod_Week(F) \
  F(::nDataTables::RepeatWorkType, RepeatWorkType, NONE) \
  F(int32_t, RepeatWeek_Mon, NONE) \
  F(int32_t, RepeatWeek_Tue, NONE) \
  F(int32_t, RepeatWeek_Wed, NONE) \
  F(int32_t, RepeatWeek_Thu, NONE) \
  F(int32_t, RepeatWeek_Fri, NONE) \
  F(int32_t, RepeatWeek_Sat, NONE) \
  F(int32_t, RepeatWeek_Sun, NONE) \
  F(int32_t, RepeatTimeHour, NONE) \
  F(int32_t, RepeatTimeMin, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_repeatperiod(SHEET, GATHER, PART) \
  SHEET(RepeatPeriod_Hour) \
  SHEET(RepeatPeriod_Month) \
  SHEET(RepeatPeriod_Week)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_repeatperiod)

class crepeatperiodTable {
 public:
  // The three lists share RepeatWorkType as key, and nothing in the records says which list a work
  // type is in, so a reader has to know or try each. Hour rows have no RepeatTimeHour, as the hour
  // fields take its place.
  NDT_GROUP_LISTS(NDT_GROUP_repeatperiod)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
// The lower-case name follows the group token, as do the header and the class name. Hold the
// returned handle while reading rows; it keeps that container alive if Install replaces it in the
// store.
std::shared_ptr<nDataTables::crepeatperiodTable> repeatperiodTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::crepeatperiodTable> table);
}  // namespace datatables
