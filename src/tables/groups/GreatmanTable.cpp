#include "tables/groups/GreatmanTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cDrawChance_DisPlay, NDT_REC_cDrawChance_DisPlay)
CLIENT_RECORD_DEFINE(cDrawChanceCategory_DisPlay, NDT_REC_cDrawChanceCategory_DisPlay)
CLIENT_RECORD_DEFINE(cGreatman_Attribute, NDT_REC_cGreatman_Attribute)
CLIENT_RECORD_DEFINE(cGreatman_ClassEffect, NDT_REC_cGreatman_ClassEffect)
CLIENT_RECORD_DEFINE(cGreatman_GetEXP, NDT_REC_cGreatman_GetEXP)
CLIENT_RECORD_DEFINE(cGreatman_Grade, NDT_REC_cGreatman_Grade)
CLIENT_RECORD_DEFINE(cGreatman_Level, NDT_REC_cGreatman_Level)
CLIENT_RECORD_DEFINE(cGreatman_RecoveryAmount, NDT_REC_cGreatman_RecoveryAmount)
CLIENT_RECORD_DEFINE(cGreatman_SkillMapping, NDT_REC_cGreatman_SkillMapping)
CLIENT_RECORD_DEFINE(cGreatman_Training, NDT_REC_cGreatman_Training)
CLIENT_RECORD_DEFINE(cGreatmanClass_Attribute, NDT_REC_cGreatmanClass_Attribute)
CLIENT_RECORD_DEFINE(cGreatmanFragment_GetFragment, NDT_REC_cGreatmanFragment_GetFragment)
CLIENT_RECORD_DEFINE(cGreatmanFragment_GetItem, NDT_REC_cGreatmanFragment_GetItem)
CLIENT_RECORD_DEFINE(cGreatmanFragment_SummonAttribute, NDT_REC_cGreatmanFragment_SummonAttribute)
CLIENT_RECORD_DEFINE(cGreatmanGet_BuyCondition, NDT_REC_cGreatmanGet_BuyCondition)
CLIENT_RECORD_DEFINE(cGreatmanGet_FreeCondition, NDT_REC_cGreatmanGet_FreeCondition)
CLIENT_RECORD_DEFINE(cGreatmanSkill_Active, NDT_REC_cGreatmanSkill_Active)
CLIENT_RECORD_DEFINE(cGreatmanSkill_Buff, NDT_REC_cGreatmanSkill_Buff)
CLIENT_RECORD_DEFINE(cGreatmanSkill_Passive, NDT_REC_cGreatmanSkill_Passive)
CLIENT_RECORD_DEFINE(cGreatmanSkillDisplay, NDT_REC_cGreatmanSkillDisplay)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadGreatmanData() {
  auto table = std::make_shared<nDataTables::cGreatmanTable>();
  _GreatmanTable = table;
  table->DrawChance_DisPlay =
      TableLoader<nDataTables::cDrawChance_DisPlay>("Greatman/DrawChance_DisPlay");
  table->DrawChanceCategory_DisPlay =
      TableLoader<nDataTables::cDrawChanceCategory_DisPlay>("Greatman/DrawChanceCategory_DisPlay");
  table->Greatman_Attribute =
      TableLoader<nDataTables::cGreatman_Attribute>("Greatman/Greatman_Attribute");
  table->Greatman_ClassEffect =
      TableLoader<nDataTables::cGreatman_ClassEffect>("Greatman/Greatman_ClassEffect");
  table->Greatman_GetEXP = TableLoader<nDataTables::cGreatman_GetEXP>("Greatman/Greatman_GetEXP");
  table->Greatman_Grade = TableLoader<nDataTables::cGreatman_Grade>("Greatman/Greatman_Grade");
  table->Greatman_Level = TableLoader<nDataTables::cGreatman_Level>("Greatman/Greatman_Level");
  table->Greatman_RecoveryAmount =
      TableLoader<nDataTables::cGreatman_RecoveryAmount>("Greatman/Greatman_RecoveryAmount");
  table->Greatman_SkillMapping =
      TableLoader<nDataTables::cGreatman_SkillMapping>("Greatman/Greatman_SkillMapping");
  table->Greatman_Training =
      TableLoader<nDataTables::cGreatman_Training>("Greatman/Greatman_Training");
  table->GreatmanClass_Attribute =
      TableLoader<nDataTables::cGreatmanClass_Attribute>("Greatman/GreatmanClass_Attribute");
  table->GreatmanFragment_GetFragment = TableLoader<nDataTables::cGreatmanFragment_GetFragment>(
      "Greatman/GreatmanFragment_GetFragment");
  table->GreatmanFragment_GetItem =
      TableLoader<nDataTables::cGreatmanFragment_GetItem>("Greatman/GreatmanFragment_GetItem");
  table->GreatmanFragment_SummonAttribute =
      TableLoader<nDataTables::cGreatmanFragment_SummonAttribute>(
          "Greatman/GreatmanFragment_SummonAttribute");
  table->GreatmanGet_BuyCondition =
      TableLoader<nDataTables::cGreatmanGet_BuyCondition>("Greatman/GreatmanGet_BuyCondition");
  table->GreatmanGet_FreeCondition =
      TableLoader<nDataTables::cGreatmanGet_FreeCondition>("Greatman/GreatmanGet_FreeCondition");
  table->GreatmanSkill_Active =
      TableLoader<nDataTables::cGreatmanSkill_Active>("Greatman/GreatmanSkill_Active");
  table->GreatmanSkill_Buff =
      TableLoader<nDataTables::cGreatmanSkill_Buff>("Greatman/GreatmanSkill_Buff");
  table->GreatmanSkill_Passive =
      TableLoader<nDataTables::cGreatmanSkill_Passive>("Greatman/GreatmanSkill_Passive");
  table->GreatmanSkillDisplay =
      TableLoader<nDataTables::cGreatmanSkillDisplay>("Greatman/GreatmanSkillDisplay");
}

}  // namespace datatables
