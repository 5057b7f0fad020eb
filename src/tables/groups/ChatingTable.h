// Table group Chating: its container and the records of its sheets.
// Readers: DataTables::instance().ChatingTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cCastleLvUpChatting_Mapping(F)
#define NDT_REC_cChatting_CheckAdditionFunction(F)
#define NDT_REC_cChattingShareMessage_Display(F)
#define NDT_REC_cJoinMultiMarchChatting_Mapping(F)
#define NDT_REC_cSystemChatingFormat(F)
#define NDT_REC_cVoteChatting_Mapping(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Chating(SHEET, GATHER, PART) \
  SHEET(CastleLvUpChatting_Mapping) \
  SHEET(Chatting_CheckAdditionFunction) \
  SHEET(ChattingShareMessage_Display) \
  SHEET(JoinMultiMarchChatting_Mapping) \
  SHEET(SystemChatingFormat) \
  SHEET(VoteChatting_Mapping)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Chating)

class cChatingTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Chating)
};

}  // namespace nDataTables
