// Table group Chating: its container and the records of its sheets.
// Readers: DataTables::instance().ChatingTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cCastleLvUpChatting_Mapping(F)
CLIENT_RECORD(cCastleLvUpChatting_Mapping, NDT_REC_cCastleLvUpChatting_Mapping)
#define NDT_REC_cChatting_CheckAdditionFunction(F)
CLIENT_RECORD(cChatting_CheckAdditionFunction, NDT_REC_cChatting_CheckAdditionFunction)
#define NDT_REC_cChattingShareMessage_Display(F)
CLIENT_RECORD(cChattingShareMessage_Display, NDT_REC_cChattingShareMessage_Display)
#define NDT_REC_cJoinMultiMarchChatting_Mapping(F)
CLIENT_RECORD(cJoinMultiMarchChatting_Mapping, NDT_REC_cJoinMultiMarchChatting_Mapping)
#define NDT_REC_cSystemChatingFormat(F)
CLIENT_RECORD(cSystemChatingFormat, NDT_REC_cSystemChatingFormat)
#define NDT_REC_cVoteChatting_Mapping(F)
CLIENT_RECORD(cVoteChatting_Mapping, NDT_REC_cVoteChatting_Mapping)
// clang-format on

class cChatingTable {
 public:
  std::vector<cCastleLvUpChatting_Mapping> CastleLvUpChatting_Mapping;
  std::vector<cChatting_CheckAdditionFunction> Chatting_CheckAdditionFunction;
  std::vector<cChattingShareMessage_Display> ChattingShareMessage_Display;
  std::vector<cJoinMultiMarchChatting_Mapping> JoinMultiMarchChatting_Mapping;
  std::vector<cSystemChatingFormat> SystemChatingFormat;
  std::vector<cVoteChatting_Mapping> VoteChatting_Mapping;
};

}  // namespace nDataTables
