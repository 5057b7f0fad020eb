#include "tables/groups/WorldTreasureTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cWorldTreasure_Attribute, NDT_REC_cWorldTreasure_Attribute)
CLIENT_RECORD_DEFINE(cWorldTreasure_SkillMapping, NDT_REC_cWorldTreasure_SkillMapping)
CLIENT_RECORD_DEFINE(cWorldTreasureDropPhase, NDT_REC_cWorldTreasureDropPhase)
CLIENT_RECORD_DEFINE(cWorldTreasureSkill_Active, NDT_REC_cWorldTreasureSkill_Active)
CLIENT_RECORD_DEFINE(cWorldTreasureSkill_Buff, NDT_REC_cWorldTreasureSkill_Buff)
CLIENT_RECORD_DEFINE(cWorldTreasureSkill_BuffFieldDisplay,
                     NDT_REC_cWorldTreasureSkill_BuffFieldDisplay)
CLIENT_RECORD_DEFINE(cWorldTreasureSkill_Passive, NDT_REC_cWorldTreasureSkill_Passive)
CLIENT_RECORD_DEFINE(cWorldTreasureSkillDisplay, NDT_REC_cWorldTreasureSkillDisplay)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadWorldTreasureData() {
  auto table = std::make_shared<nDataTables::cWorldTreasureTable>();
  _WorldTreasureTable = table;
  table->WorldTreasure_Attribute =
      TableLoader<nDataTables::cWorldTreasure_Attribute>("WorldTreasure/WorldTreasure_Attribute");
  table->WorldTreasure_SkillMapping = TableLoader<nDataTables::cWorldTreasure_SkillMapping>(
      "WorldTreasure/WorldTreasure_SkillMapping");
  table->WorldTreasureDropPhase =
      TableLoader<nDataTables::cWorldTreasureDropPhase>("WorldTreasure/WorldTreasureDropPhase");
  table->WorldTreasureSkill_Active = TableLoader<nDataTables::cWorldTreasureSkill_Active>(
      "WorldTreasure/WorldTreasureSkill_Active");
  table->WorldTreasureSkill_Buff =
      TableLoader<nDataTables::cWorldTreasureSkill_Buff>("WorldTreasure/WorldTreasureSkill_Buff");
  table->WorldTreasureSkill_BuffFieldDisplay =
      TableLoader<nDataTables::cWorldTreasureSkill_BuffFieldDisplay>(
          "WorldTreasure/WorldTreasureSkill_BuffFieldDisplay");
  table->WorldTreasureSkill_Passive = TableLoader<nDataTables::cWorldTreasureSkill_Passive>(
      "WorldTreasure/WorldTreasureSkill_Passive");
  table->WorldTreasureSkillDisplay = TableLoader<nDataTables::cWorldTreasureSkillDisplay>(
      "WorldTreasure/WorldTreasureSkillDisplay");
}

}  // namespace datatables
