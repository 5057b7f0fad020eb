#include "tables/groups/SoundTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cSound_BattleView, NDT_REC_cSound_BattleView)
CLIENT_RECORD_DEFINE(cSound_FieldObj, NDT_REC_cSound_FieldObj)
CLIENT_RECORD_DEFINE(cSound_GreatmanSkill, NDT_REC_cSound_GreatmanSkill)
CLIENT_RECORD_DEFINE(cSound_Item, NDT_REC_cSound_Item)
CLIENT_RECORD_DEFINE(cSound_SelectBuilding, NDT_REC_cSound_SelectBuilding)
CLIENT_RECORD_DEFINE(cSound_WorldTreasureSkill, NDT_REC_cSound_WorldTreasureSkill)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadSoundData() {
  auto table = std::make_shared<nDataTables::cSoundTable>();
  _SoundTable = table;
  table->Sound_BattleView = TableLoader<nDataTables::cSound_BattleView>("Sound/Sound_BattleView");
  table->Sound_FieldObj = TableLoader<nDataTables::cSound_FieldObj>("Sound/Sound_FieldObj");
  table->Sound_GreatmanSkill =
      TableLoader<nDataTables::cSound_GreatmanSkill>("Sound/Sound_GreatmanSkill");
  table->Sound_Item = TableLoader<nDataTables::cSound_Item>("Sound/Sound_Item");
  table->Sound_SelectBuilding =
      TableLoader<nDataTables::cSound_SelectBuilding>("Sound/Sound_SelectBuilding");
  table->Sound_WorldTreasureSkill =
      TableLoader<nDataTables::cSound_WorldTreasureSkill>("Sound/Sound_WorldTreasureSkill");
}

}  // namespace datatables
