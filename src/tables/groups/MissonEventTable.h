// Table group MissonEvent: its container and the records of its sheets.
// Readers: DataTables::instance().MissonEventTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cMissionEvent_MissionDisplay(F)
#define NDT_REC_cMissionEventGrade(F)
#define NDT_REC_cMissionEventMissionPoint(F)
#define NDT_REC_cMissionEventMissionRankReward(F)
#define NDT_REC_cMissionEventRotationRankReward(F)
#define NDT_REC_cMissionEventRotations(F)
#define NDT_REC_cMissionEventStepReward(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_MissonEvent(SHEET, GATHER, PART) \
  SHEET(MissionEvent_MissionDisplay) \
  SHEET(MissionEventGrade) \
  SHEET(MissionEventMissionPoint) \
  SHEET(MissionEventMissionRankReward) \
  SHEET(MissionEventRotationRankReward) \
  SHEET(MissionEventRotations) \
  SHEET(MissionEventStepReward)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_MissonEvent)

class cMissonEventTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_MissonEvent)
};

}  // namespace nDataTables
