// Table group LordSkill: its container and the records of its sheets.
// Readers: DataTables::instance().LordSkillTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cLordSkill_EffectInfo(F)
CLIENT_RECORD(cLordSkill_EffectInfo, NDT_REC_cLordSkill_EffectInfo)
#define NDT_REC_cLordSkillAttribute(F)
CLIENT_RECORD(cLordSkillAttribute, NDT_REC_cLordSkillAttribute)
// clang-format on

class cLordSkillTable {
 public:
  std::vector<cLordSkill_EffectInfo> LordSkill_EffectInfo;
  std::vector<cLordSkillAttribute> LordSkillAttribute;
};

}  // namespace nDataTables
