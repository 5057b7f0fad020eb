#include "tables/groups/SpecialEventTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cEventNewbie_Attribute, NDT_REC_cEventNewbie_Attribute)
CLIENT_RECORD_DEFINE(cEventNewbie_Mission, NDT_REC_cEventNewbie_Mission)
CLIENT_RECORD_DEFINE(cEventNewbie_PointMission, NDT_REC_cEventNewbie_PointMission)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadSpecialEventData() {
  auto table = std::make_shared<nDataTables::cSpecialEventTable>();
  _SpecialEventTable = table;
  table->EventNewbie_Attribute =
      TableLoader<nDataTables::cEventNewbie_Attribute>("SpecialEvent/EventNewbie_Attribute");
  table->EventNewbie_Mission =
      TableLoader<nDataTables::cEventNewbie_Mission>("SpecialEvent/EventNewbie_Mission");
  table->EventNewbie_PointMission =
      TableLoader<nDataTables::cEventNewbie_PointMission>("SpecialEvent/EventNewbie_PointMission");
}

}  // namespace datatables
