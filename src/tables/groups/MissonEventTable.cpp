#include "tables/groups/MissonEventTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cMissionEvent_MissionDisplay, NDT_REC_cMissionEvent_MissionDisplay)
CLIENT_RECORD_DEFINE(cMissionEventGrade, NDT_REC_cMissionEventGrade)
CLIENT_RECORD_DEFINE(cMissionEventMissionPoint, NDT_REC_cMissionEventMissionPoint)
CLIENT_RECORD_DEFINE(cMissionEventMissionRankReward, NDT_REC_cMissionEventMissionRankReward)
CLIENT_RECORD_DEFINE(cMissionEventRotationRankReward, NDT_REC_cMissionEventRotationRankReward)
CLIENT_RECORD_DEFINE(cMissionEventRotations, NDT_REC_cMissionEventRotations)
CLIENT_RECORD_DEFINE(cMissionEventStepReward, NDT_REC_cMissionEventStepReward)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadMissonEventData() {
  auto table = std::make_shared<nDataTables::cMissonEventTable>();
  _MissonEventTable = table;
  table->MissionEvent_MissionDisplay = TableLoader<nDataTables::cMissionEvent_MissionDisplay>(
      "MissonEvent/MissionEvent_MissionDisplay");
  table->MissionEventGrade =
      TableLoader<nDataTables::cMissionEventGrade>("MissonEvent/MissionEventGrade");
  table->MissionEventMissionPoint =
      TableLoader<nDataTables::cMissionEventMissionPoint>("MissonEvent/MissionEventMissionPoint");
  table->MissionEventMissionRankReward = TableLoader<nDataTables::cMissionEventMissionRankReward>(
      "MissonEvent/MissionEventMissionRankReward");
  table->MissionEventRotationRankReward = TableLoader<nDataTables::cMissionEventRotationRankReward>(
      "MissonEvent/MissionEventRotationRankReward");
  table->MissionEventRotations =
      TableLoader<nDataTables::cMissionEventRotations>("MissonEvent/MissionEventRotations");
  table->MissionEventStepReward =
      TableLoader<nDataTables::cMissionEventStepReward>("MissonEvent/MissionEventStepReward");
}

}  // namespace datatables
