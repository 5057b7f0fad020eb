#include "tables/groups/FameGradeTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cAlliance_Achievement, NDT_REC_cAlliance_Achievement)
CLIENT_RECORD_DEFINE(cAlliance_AchievementDisplay, NDT_REC_cAlliance_AchievementDisplay)
CLIENT_RECORD_DEFINE(cAllianceFameGrade_Attribute, NDT_REC_cAllianceFameGrade_Attribute)
CLIENT_RECORD_DEFINE(cAllianceFameGrade_Contribute, NDT_REC_cAllianceFameGrade_Contribute)
CLIENT_RECORD_DEFINE(cAllianceFameGrade_Effect, NDT_REC_cAllianceFameGrade_Effect)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadFameGradeData() {
  auto table = std::make_shared<nDataTables::cFameGradeTable>();
  _FameGradeTable = table;
  table->Alliance_Achievement =
      TableLoader<nDataTables::cAlliance_Achievement>("FameGrade/Alliance_Achievement");
  table->Alliance_AchievementDisplay = TableLoader<nDataTables::cAlliance_AchievementDisplay>(
      "FameGrade/Alliance_AchievementDisplay");
  table->AllianceFameGrade_Attribute = TableLoader<nDataTables::cAllianceFameGrade_Attribute>(
      "FameGrade/AllianceFameGrade_Attribute");
  table->AllianceFameGrade_Contribute = TableLoader<nDataTables::cAllianceFameGrade_Contribute>(
      "FameGrade/AllianceFameGrade_Contribute");
  table->AllianceFameGrade_Effect =
      TableLoader<nDataTables::cAllianceFameGrade_Effect>("FameGrade/AllianceFameGrade_Effect");
}

}  // namespace datatables
