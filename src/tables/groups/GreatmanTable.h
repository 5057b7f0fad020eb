// Table group Greatman: its container and the records of its sheets.
// Readers: DataTables::instance().GreatmanTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cDrawChance_DisPlay(F)
#define NDT_REC_cDrawChanceCategory_DisPlay(F)
#define NDT_REC_cGreatman_Attribute(F)
#define NDT_REC_cGreatman_ClassEffect(F)
#define NDT_REC_cGreatman_GetEXP(F)
#define NDT_REC_cGreatman_Grade(F)
#define NDT_REC_cGreatman_Level(F)
#define NDT_REC_cGreatman_RecoveryAmount(F)
#define NDT_REC_cGreatman_SkillMapping(F)
#define NDT_REC_cGreatman_Training(F)
#define NDT_REC_cGreatmanClass_Attribute(F)
#define NDT_REC_cGreatmanFragment_GetFragment(F)
#define NDT_REC_cGreatmanFragment_GetItem(F)
#define NDT_REC_cGreatmanFragment_SummonAttribute(F)
#define NDT_REC_cGreatmanGet_BuyCondition(F)
#define NDT_REC_cGreatmanGet_FreeCondition(F)
#define NDT_REC_cGreatmanSkill_Active(F)
#define NDT_REC_cGreatmanSkill_Buff(F)
#define NDT_REC_cGreatmanSkill_Passive(F)
#define NDT_REC_cGreatmanSkillDisplay(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Greatman(SHEET, GATHER, PART) \
  SHEET(DrawChance_DisPlay) \
  SHEET(DrawChanceCategory_DisPlay) \
  SHEET(Greatman_Attribute) \
  SHEET(Greatman_ClassEffect) \
  SHEET(Greatman_GetEXP) \
  SHEET(Greatman_Grade) \
  SHEET(Greatman_Level) \
  SHEET(Greatman_RecoveryAmount) \
  SHEET(Greatman_SkillMapping) \
  SHEET(Greatman_Training) \
  SHEET(GreatmanClass_Attribute) \
  SHEET(GreatmanFragment_GetFragment) \
  SHEET(GreatmanFragment_GetItem) \
  SHEET(GreatmanFragment_SummonAttribute) \
  SHEET(GreatmanGet_BuyCondition) \
  SHEET(GreatmanGet_FreeCondition) \
  SHEET(GreatmanSkill_Active) \
  SHEET(GreatmanSkill_Buff) \
  SHEET(GreatmanSkill_Passive) \
  SHEET(GreatmanSkillDisplay)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Greatman)

class cGreatmanTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Greatman)
};

}  // namespace nDataTables
