#include "tables/groups/EliteBanditTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cBanditNest_Attribute, NDT_REC_cBanditNest_Attribute)
CLIENT_RECORD_DEFINE(cBanditNest_CreatRate, NDT_REC_cBanditNest_CreatRate)
CLIENT_RECORD_DEFINE(cBanditNest_EliteBandit, NDT_REC_cBanditNest_EliteBandit)
CLIENT_RECORD_DEFINE(cEliteBandit_Attribute, NDT_REC_cEliteBandit_Attribute)
CLIENT_RECORD_DEFINE(cEliteBandit_Effect, NDT_REC_cEliteBandit_Effect)
CLIENT_RECORD_DEFINE(cEliteBandit_Reward, NDT_REC_cEliteBandit_Reward)
CLIENT_RECORD_DEFINE(cEliteBandit_Unit, NDT_REC_cEliteBandit_Unit)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadEliteBanditData() {
  auto table = std::make_shared<nDataTables::cEliteBanditTable>();
  _EliteBanditTable = table;
  table->BanditNest_Attribute =
      TableLoader<nDataTables::cBanditNest_Attribute>("EliteBandit/BanditNest_Attribute");
  table->BanditNest_CreatRate =
      TableLoader<nDataTables::cBanditNest_CreatRate>("EliteBandit/BanditNest_CreatRate");
  table->BanditNest_EliteBandit =
      TableLoader<nDataTables::cBanditNest_EliteBandit>("EliteBandit/BanditNest_EliteBandit");
  table->EliteBandit_Attribute =
      TableLoader<nDataTables::cEliteBandit_Attribute>("EliteBandit/EliteBandit_Attribute");
  table->EliteBandit_Effect =
      TableLoader<nDataTables::cEliteBandit_Effect>("EliteBandit/EliteBandit_Effect");
  table->EliteBandit_Reward =
      TableLoader<nDataTables::cEliteBandit_Reward>("EliteBandit/EliteBandit_Reward");
  table->EliteBandit_Unit =
      TableLoader<nDataTables::cEliteBandit_Unit>("EliteBandit/EliteBandit_Unit");
}

}  // namespace datatables
