#include "tables/groups/ReliefGoodsTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cReliefGoods_Attribute, NDT_REC_cReliefGoods_Attribute)
CLIENT_RECORD_DEFINE(cReliefGoods_BattleMapping, NDT_REC_cReliefGoods_BattleMapping)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadReliefGoodsData() {
  auto table = std::make_shared<nDataTables::cReliefGoodsTable>();
  _ReliefGoodsTable = table;
  table->ReliefGoods_Attribute =
      TableLoader<nDataTables::cReliefGoods_Attribute>("ReliefGoods/ReliefGoods_Attribute");
  table->ReliefGoods_BattleMapping =
      TableLoader<nDataTables::cReliefGoods_BattleMapping>("ReliefGoods/ReliefGoods_BattleMapping");
}

}  // namespace datatables
