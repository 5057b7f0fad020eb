#include "tables/groups/PalaceTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cBallista_Attribute, NDT_REC_cBallista_Attribute)
CLIENT_RECORD_DEFINE(cBallista_Effect, NDT_REC_cBallista_Effect)
CLIENT_RECORD_DEFINE(cEmperor_Effect, NDT_REC_cEmperor_Effect)
CLIENT_RECORD_DEFINE(cEmperor_SelectGenResource, NDT_REC_cEmperor_SelectGenResource)
CLIENT_RECORD_DEFINE(cPalace_BallistaDmg, NDT_REC_cPalace_BallistaDmg)
CLIENT_RECORD_DEFINE(cPalace_OccupyTime, NDT_REC_cPalace_OccupyTime)
CLIENT_RECORD_DEFINE(cPalaceBattle_NotiTime, NDT_REC_cPalaceBattle_NotiTime)
CLIENT_RECORD_DEFINE(cPalaceBattleHistory_Display, NDT_REC_cPalaceBattleHistory_Display)
CLIENT_RECORD_DEFINE(cPalaceHelp_Display, NDT_REC_cPalaceHelp_Display)
CLIENT_RECORD_DEFINE(cPalaceImg_Display, NDT_REC_cPalaceImg_Display)
CLIENT_RECORD_DEFINE(cPalacePost_Display, NDT_REC_cPalacePost_Display)
CLIENT_RECORD_DEFINE(cPalacePost_Effect, NDT_REC_cPalacePost_Effect)
CLIENT_RECORD_DEFINE(cPalaceResourceSelect_Display, NDT_REC_cPalaceResourceSelect_Display)
CLIENT_RECORD_DEFINE(cPalaceTreasure_Attribute, NDT_REC_cPalaceTreasure_Attribute)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadPalaceData() {
  auto table = std::make_shared<nDataTables::cPalaceTable>();
  _PalaceTable = table;
  table->Ballista_Attribute =
      TableLoader<nDataTables::cBallista_Attribute>("Palace/Ballista_Attribute");
  table->Ballista_Effect = TableLoader<nDataTables::cBallista_Effect>("Palace/Ballista_Effect");
  table->Emperor_Effect = TableLoader<nDataTables::cEmperor_Effect>("Palace/Emperor_Effect");
  table->Emperor_SelectGenResource =
      TableLoader<nDataTables::cEmperor_SelectGenResource>("Palace/Emperor_SelectGenResource");
  table->Palace_BallistaDmg =
      TableLoader<nDataTables::cPalace_BallistaDmg>("Palace/Palace_BallistaDmg");
  table->Palace_OccupyTime =
      TableLoader<nDataTables::cPalace_OccupyTime>("Palace/Palace_OccupyTime");
  table->PalaceBattle_NotiTime =
      TableLoader<nDataTables::cPalaceBattle_NotiTime>("Palace/PalaceBattle_NotiTime");
  table->PalaceBattleHistory_Display =
      TableLoader<nDataTables::cPalaceBattleHistory_Display>("Palace/PalaceBattleHistory_Display");
  table->PalaceHelp_Display =
      TableLoader<nDataTables::cPalaceHelp_Display>("Palace/PalaceHelp_Display");
  table->PalaceImg_Display =
      TableLoader<nDataTables::cPalaceImg_Display>("Palace/PalaceImg_Display");
  table->PalacePost_Display =
      TableLoader<nDataTables::cPalacePost_Display>("Palace/PalacePost_Display");
  table->PalacePost_Effect =
      TableLoader<nDataTables::cPalacePost_Effect>("Palace/PalacePost_Effect");
  table->PalaceResourceSelect_Display = TableLoader<nDataTables::cPalaceResourceSelect_Display>(
      "Palace/PalaceResourceSelect_Display");
  table->PalaceTreasure_Attribute =
      TableLoader<nDataTables::cPalaceTreasure_Attribute>("Palace/PalaceTreasure_Attribute");
}

}  // namespace datatables
