// Table group FameGrade: its container and the records of its sheets.
// Readers: DataTables::instance().FameGradeTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cAlliance_Achievement(F)
#define NDT_REC_cAlliance_AchievementDisplay(F)
#define NDT_REC_cAllianceFameGrade_Attribute(F)
#define NDT_REC_cAllianceFameGrade_Contribute(F)
#define NDT_REC_cAllianceFameGrade_Effect(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_FameGrade(SHEET, GATHER, PART) \
  SHEET(Alliance_Achievement) \
  SHEET(Alliance_AchievementDisplay) \
  SHEET(AllianceFameGrade_Attribute) \
  SHEET(AllianceFameGrade_Contribute) \
  SHEET(AllianceFameGrade_Effect)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_FameGrade)

class cFameGradeTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_FameGrade)
};

}  // namespace nDataTables
