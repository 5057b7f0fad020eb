#include "tables/groups/RankingTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cRankDisplay, NDT_REC_cRankDisplay)
CLIENT_RECORD_DEFINE(cRanking_Attribute, NDT_REC_cRanking_Attribute)
CLIENT_RECORD_DEFINE(cRanking_Reward, NDT_REC_cRanking_Reward)
CLIENT_RECORD_DEFINE(cRankingGroup_Attribute, NDT_REC_cRankingGroup_Attribute)
CLIENT_RECORD_DEFINE(cRankingGroup_Display, NDT_REC_cRankingGroup_Display)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadRankingData() {
  auto table = std::make_shared<nDataTables::cRankingTable>();
  _RankingTable = table;
  table->RankDisplay = TableLoader<nDataTables::cRankDisplay>("Ranking/RankDisplay");
  table->Ranking_Attribute =
      TableLoader<nDataTables::cRanking_Attribute>("Ranking/Ranking_Attribute");
  table->Ranking_Reward = TableLoader<nDataTables::cRanking_Reward>("Ranking/Ranking_Reward");
  table->RankingGroup_Attribute =
      TableLoader<nDataTables::cRankingGroup_Attribute>("Ranking/RankingGroup_Attribute");
  table->RankingGroup_Display =
      TableLoader<nDataTables::cRankingGroup_Display>("Ranking/RankingGroup_Display");
}

}  // namespace datatables
