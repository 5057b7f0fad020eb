// Table group PhaseQuest: its container and the records of its sheets.
// Readers: DataTables::instance().PhaseQuestTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cPhaseQuest_Limit(F)
CLIENT_RECORD(cPhaseQuest_Limit, NDT_REC_cPhaseQuest_Limit)
#define NDT_REC_cPhaseQuest_PhaseReward(F)
CLIENT_RECORD(cPhaseQuest_PhaseReward, NDT_REC_cPhaseQuest_PhaseReward)
#define NDT_REC_cPhaseQuest_Quest(F)
CLIENT_RECORD(cPhaseQuest_Quest, NDT_REC_cPhaseQuest_Quest)
// clang-format on

class cPhaseQuestTable {
 public:
  std::vector<cPhaseQuest_Limit> PhaseQuest_Limit;
  std::vector<cPhaseQuest_PhaseReward> PhaseQuest_PhaseReward;
  std::vector<cPhaseQuest_Quest> PhaseQuest_Quest;
};

}  // namespace nDataTables
