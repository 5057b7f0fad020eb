#include "tables/groups/PhaseQuestTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cPhaseQuest_Limit, NDT_REC_cPhaseQuest_Limit)
CLIENT_RECORD_DEFINE(cPhaseQuest_PhaseReward, NDT_REC_cPhaseQuest_PhaseReward)
CLIENT_RECORD_DEFINE(cPhaseQuest_Quest, NDT_REC_cPhaseQuest_Quest)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadPhaseQuestData() {
  auto table = std::make_shared<nDataTables::cPhaseQuestTable>();
  _PhaseQuestTable = table;
  table->PhaseQuest_Limit =
      TableLoader<nDataTables::cPhaseQuest_Limit>("PhaseQuest/PhaseQuest_Limit");
  table->PhaseQuest_PhaseReward =
      TableLoader<nDataTables::cPhaseQuest_PhaseReward>("PhaseQuest/PhaseQuest_PhaseReward");
  table->PhaseQuest_Quest =
      TableLoader<nDataTables::cPhaseQuest_Quest>("PhaseQuest/PhaseQuest_Quest");
}

}  // namespace datatables
