// Table group FameGrade: its container and the records of its sheets.
// Readers: DataTables::instance().FameGradeTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cAlliance_Achievement(F)
CLIENT_RECORD(cAlliance_Achievement, NDT_REC_cAlliance_Achievement)
#define NDT_REC_cAlliance_AchievementDisplay(F)
CLIENT_RECORD(cAlliance_AchievementDisplay, NDT_REC_cAlliance_AchievementDisplay)
#define NDT_REC_cAllianceFameGrade_Attribute(F)
CLIENT_RECORD(cAllianceFameGrade_Attribute, NDT_REC_cAllianceFameGrade_Attribute)
#define NDT_REC_cAllianceFameGrade_Contribute(F)
CLIENT_RECORD(cAllianceFameGrade_Contribute, NDT_REC_cAllianceFameGrade_Contribute)
#define NDT_REC_cAllianceFameGrade_Effect(F)
CLIENT_RECORD(cAllianceFameGrade_Effect, NDT_REC_cAllianceFameGrade_Effect)
// clang-format on

class cFameGradeTable {
 public:
  std::vector<cAlliance_Achievement> Alliance_Achievement;
  std::vector<cAlliance_AchievementDisplay> Alliance_AchievementDisplay;
  std::vector<cAllianceFameGrade_Attribute> AllianceFameGrade_Attribute;
  std::vector<cAllianceFameGrade_Contribute> AllianceFameGrade_Contribute;
  std::vector<cAllianceFameGrade_Effect> AllianceFameGrade_Effect;
};

}  // namespace nDataTables
