#include "tables/groups/TitleMappingTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cTitleImage_Mapping_ROC, NDT_REC_cTitleImage_Mapping_ROC)
CLIENT_RECORD_DEFINE(cTitleImage_Mapping_System, NDT_REC_cTitleImage_Mapping_System)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadTitleMappingData() {
  auto table = std::make_shared<nDataTables::cTitleMappingTable>();
  _TitleMappingTable = table;
  table->TitleImage_Mapping_ROC =
      TableLoader<nDataTables::cTitleImage_Mapping_ROC>("TitleMapping/TitleImage_Mapping_ROC");
  table->TitleImage_Mapping_System = TableLoader<nDataTables::cTitleImage_Mapping_System>(
      "TitleMapping/TitleImage_Mapping_System");
}

}  // namespace datatables
