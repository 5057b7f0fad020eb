// Table group WorldTreasure: its container and the records of its sheets.
// Readers: DataTables::instance().WorldTreasureTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cWorldTreasure_Attribute(F)
CLIENT_RECORD(cWorldTreasure_Attribute, NDT_REC_cWorldTreasure_Attribute)
#define NDT_REC_cWorldTreasure_SkillMapping(F)
CLIENT_RECORD(cWorldTreasure_SkillMapping, NDT_REC_cWorldTreasure_SkillMapping)
#define NDT_REC_cWorldTreasureDropPhase(F)
CLIENT_RECORD(cWorldTreasureDropPhase, NDT_REC_cWorldTreasureDropPhase)
#define NDT_REC_cWorldTreasureSkill_Active(F)
CLIENT_RECORD(cWorldTreasureSkill_Active, NDT_REC_cWorldTreasureSkill_Active)
#define NDT_REC_cWorldTreasureSkill_Buff(F)
CLIENT_RECORD(cWorldTreasureSkill_Buff, NDT_REC_cWorldTreasureSkill_Buff)
#define NDT_REC_cWorldTreasureSkill_BuffFieldDisplay(F)
CLIENT_RECORD(cWorldTreasureSkill_BuffFieldDisplay, NDT_REC_cWorldTreasureSkill_BuffFieldDisplay)
#define NDT_REC_cWorldTreasureSkill_Passive(F)
CLIENT_RECORD(cWorldTreasureSkill_Passive, NDT_REC_cWorldTreasureSkill_Passive)
#define NDT_REC_cWorldTreasureSkillDisplay(F)
CLIENT_RECORD(cWorldTreasureSkillDisplay, NDT_REC_cWorldTreasureSkillDisplay)
// clang-format on

class cWorldTreasureTable {
 public:
  std::vector<cWorldTreasure_Attribute> WorldTreasure_Attribute;
  std::vector<cWorldTreasure_SkillMapping> WorldTreasure_SkillMapping;
  std::vector<cWorldTreasureDropPhase> WorldTreasureDropPhase;
  std::vector<cWorldTreasureSkill_Active> WorldTreasureSkill_Active;
  std::vector<cWorldTreasureSkill_Buff> WorldTreasureSkill_Buff;
  std::vector<cWorldTreasureSkill_BuffFieldDisplay> WorldTreasureSkill_BuffFieldDisplay;
  std::vector<cWorldTreasureSkill_Passive> WorldTreasureSkill_Passive;
  std::vector<cWorldTreasureSkillDisplay> WorldTreasureSkillDisplay;
};

}  // namespace nDataTables
