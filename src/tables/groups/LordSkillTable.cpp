#include "tables/groups/LordSkillTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cLordSkill_EffectInfo, NDT_REC_cLordSkill_EffectInfo)
CLIENT_RECORD_DEFINE(cLordSkillAttribute, NDT_REC_cLordSkillAttribute)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadLordSkillData() {
  auto table = std::make_shared<nDataTables::cLordSkillTable>();
  _LordSkillTable = table;
  table->LordSkill_EffectInfo =
      TableLoader<nDataTables::cLordSkill_EffectInfo>("LordSkill/LordSkill_EffectInfo");
  table->LordSkillAttribute =
      TableLoader<nDataTables::cLordSkillAttribute>("LordSkill/LordSkillAttribute");
}

}  // namespace datatables
