// Table group Greatman: its container and the records of its sheets.
// Readers: DataTables::instance().GreatmanTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cDrawChance_DisPlay(F)
CLIENT_RECORD(cDrawChance_DisPlay, NDT_REC_cDrawChance_DisPlay)
#define NDT_REC_cDrawChanceCategory_DisPlay(F)
CLIENT_RECORD(cDrawChanceCategory_DisPlay, NDT_REC_cDrawChanceCategory_DisPlay)
#define NDT_REC_cGreatman_Attribute(F)
CLIENT_RECORD(cGreatman_Attribute, NDT_REC_cGreatman_Attribute)
#define NDT_REC_cGreatman_ClassEffect(F)
CLIENT_RECORD(cGreatman_ClassEffect, NDT_REC_cGreatman_ClassEffect)
#define NDT_REC_cGreatman_GetEXP(F)
CLIENT_RECORD(cGreatman_GetEXP, NDT_REC_cGreatman_GetEXP)
#define NDT_REC_cGreatman_Grade(F)
CLIENT_RECORD(cGreatman_Grade, NDT_REC_cGreatman_Grade)
#define NDT_REC_cGreatman_Level(F)
CLIENT_RECORD(cGreatman_Level, NDT_REC_cGreatman_Level)
#define NDT_REC_cGreatman_RecoveryAmount(F)
CLIENT_RECORD(cGreatman_RecoveryAmount, NDT_REC_cGreatman_RecoveryAmount)
#define NDT_REC_cGreatman_SkillMapping(F)
CLIENT_RECORD(cGreatman_SkillMapping, NDT_REC_cGreatman_SkillMapping)
#define NDT_REC_cGreatman_Training(F)
CLIENT_RECORD(cGreatman_Training, NDT_REC_cGreatman_Training)
#define NDT_REC_cGreatmanClass_Attribute(F)
CLIENT_RECORD(cGreatmanClass_Attribute, NDT_REC_cGreatmanClass_Attribute)
#define NDT_REC_cGreatmanFragment_GetFragment(F)
CLIENT_RECORD(cGreatmanFragment_GetFragment, NDT_REC_cGreatmanFragment_GetFragment)
#define NDT_REC_cGreatmanFragment_GetItem(F)
CLIENT_RECORD(cGreatmanFragment_GetItem, NDT_REC_cGreatmanFragment_GetItem)
#define NDT_REC_cGreatmanFragment_SummonAttribute(F)
CLIENT_RECORD(cGreatmanFragment_SummonAttribute, NDT_REC_cGreatmanFragment_SummonAttribute)
#define NDT_REC_cGreatmanGet_BuyCondition(F)
CLIENT_RECORD(cGreatmanGet_BuyCondition, NDT_REC_cGreatmanGet_BuyCondition)
#define NDT_REC_cGreatmanGet_FreeCondition(F)
CLIENT_RECORD(cGreatmanGet_FreeCondition, NDT_REC_cGreatmanGet_FreeCondition)
#define NDT_REC_cGreatmanSkill_Active(F)
CLIENT_RECORD(cGreatmanSkill_Active, NDT_REC_cGreatmanSkill_Active)
#define NDT_REC_cGreatmanSkill_Buff(F)
CLIENT_RECORD(cGreatmanSkill_Buff, NDT_REC_cGreatmanSkill_Buff)
#define NDT_REC_cGreatmanSkill_Passive(F)
CLIENT_RECORD(cGreatmanSkill_Passive, NDT_REC_cGreatmanSkill_Passive)
#define NDT_REC_cGreatmanSkillDisplay(F)
CLIENT_RECORD(cGreatmanSkillDisplay, NDT_REC_cGreatmanSkillDisplay)
// clang-format on

class cGreatmanTable {
 public:
  std::vector<cDrawChance_DisPlay> DrawChance_DisPlay;
  std::vector<cDrawChanceCategory_DisPlay> DrawChanceCategory_DisPlay;
  std::vector<cGreatman_Attribute> Greatman_Attribute;
  std::vector<cGreatman_ClassEffect> Greatman_ClassEffect;
  std::vector<cGreatman_GetEXP> Greatman_GetEXP;
  std::vector<cGreatman_Grade> Greatman_Grade;
  std::vector<cGreatman_Level> Greatman_Level;
  std::vector<cGreatman_RecoveryAmount> Greatman_RecoveryAmount;
  std::vector<cGreatman_SkillMapping> Greatman_SkillMapping;
  std::vector<cGreatman_Training> Greatman_Training;
  std::vector<cGreatmanClass_Attribute> GreatmanClass_Attribute;
  std::vector<cGreatmanFragment_GetFragment> GreatmanFragment_GetFragment;
  std::vector<cGreatmanFragment_GetItem> GreatmanFragment_GetItem;
  std::vector<cGreatmanFragment_SummonAttribute> GreatmanFragment_SummonAttribute;
  std::vector<cGreatmanGet_BuyCondition> GreatmanGet_BuyCondition;
  std::vector<cGreatmanGet_FreeCondition> GreatmanGet_FreeCondition;
  std::vector<cGreatmanSkill_Active> GreatmanSkill_Active;
  std::vector<cGreatmanSkill_Buff> GreatmanSkill_Buff;
  std::vector<cGreatmanSkill_Passive> GreatmanSkill_Passive;
  std::vector<cGreatmanSkillDisplay> GreatmanSkillDisplay;
};

}  // namespace nDataTables
