// Table group MissonEvent: its container and the records of its sheets.
// Readers: DataTables::instance().MissonEventTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cMissionEvent_MissionDisplay(F)
CLIENT_RECORD(cMissionEvent_MissionDisplay, NDT_REC_cMissionEvent_MissionDisplay)
#define NDT_REC_cMissionEventGrade(F)
CLIENT_RECORD(cMissionEventGrade, NDT_REC_cMissionEventGrade)
#define NDT_REC_cMissionEventMissionPoint(F)
CLIENT_RECORD(cMissionEventMissionPoint, NDT_REC_cMissionEventMissionPoint)
#define NDT_REC_cMissionEventMissionRankReward(F)
CLIENT_RECORD(cMissionEventMissionRankReward, NDT_REC_cMissionEventMissionRankReward)
#define NDT_REC_cMissionEventRotationRankReward(F)
CLIENT_RECORD(cMissionEventRotationRankReward, NDT_REC_cMissionEventRotationRankReward)
#define NDT_REC_cMissionEventRotations(F)
CLIENT_RECORD(cMissionEventRotations, NDT_REC_cMissionEventRotations)
#define NDT_REC_cMissionEventStepReward(F)
CLIENT_RECORD(cMissionEventStepReward, NDT_REC_cMissionEventStepReward)
// clang-format on

class cMissonEventTable {
 public:
  std::vector<cMissionEvent_MissionDisplay> MissionEvent_MissionDisplay;
  std::vector<cMissionEventGrade> MissionEventGrade;
  std::vector<cMissionEventMissionPoint> MissionEventMissionPoint;
  std::vector<cMissionEventMissionRankReward> MissionEventMissionRankReward;
  std::vector<cMissionEventRotationRankReward> MissionEventRotationRankReward;
  std::vector<cMissionEventRotations> MissionEventRotations;
  std::vector<cMissionEventStepReward> MissionEventStepReward;
};

}  // namespace nDataTables
