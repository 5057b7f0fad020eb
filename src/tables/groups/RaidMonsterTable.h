// Table group RaidMonster: its container and the records of its sheets.
// Readers: DataTables::instance().RaidMonsterTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cRaidMonster_Attribute(F)
CLIENT_RECORD(cRaidMonster_Attribute, NDT_REC_cRaidMonster_Attribute)
#define NDT_REC_cRaidMonster_Composition(F)
CLIENT_RECORD(cRaidMonster_Composition, NDT_REC_cRaidMonster_Composition)
#define NDT_REC_cRaidMonster_Event(F)
CLIENT_RECORD(cRaidMonster_Event, NDT_REC_cRaidMonster_Event)
#define NDT_REC_cRaidMonster_IconMapping(F)
CLIENT_RECORD(cRaidMonster_IconMapping, NDT_REC_cRaidMonster_IconMapping)
#define NDT_REC_cRaidMonster_Reward(F)
CLIENT_RECORD(cRaidMonster_Reward, NDT_REC_cRaidMonster_Reward)
// clang-format on

class cRaidMonsterTable {
 public:
  std::vector<cRaidMonster_Attribute> RaidMonster_Attribute;
  std::vector<cRaidMonster_Composition> RaidMonster_Composition;
  std::vector<cRaidMonster_Event> RaidMonster_Event;
  std::vector<cRaidMonster_IconMapping> RaidMonster_IconMapping;
  std::vector<cRaidMonster_Reward> RaidMonster_Reward;
};

}  // namespace nDataTables
