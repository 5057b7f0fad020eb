// Table group Chating: its container and the records of its sheets.
// Readers: datatables::ChatingTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cCastleLvUpChatting_Mapping(F) \
  F(::nDataTables::BuildingType, BuildingType, NONE) \
  F(int32_t, BuildingLevel, NONE) \
  F(::nDataTables::ChattingMessageType, ChattingMessageType, NONE)
#define NDT_REC_cChatting_CheckAdditionFunction(F) \
  F(int32_t, IsMe, NONE) \
  F(int32_t, IsUserMsg, NONE) \
  F(int32_t, IsAlliance, NONE) \
  F(int32_t, IsProfileImage, NONE) \
  F(::nDataTables::AdditionFunctionType, AdditionFunctionType, NONE)
#define NDT_REC_cChattingShareMessage_Display(F) \
  F(::nDataTables::ChattingMessageType, ChattingMessageType, NONE) \
  F(int32_t, TitleStringKey, NONE) \
  F(int32_t, ShareStringKey, NONE)
#define NDT_REC_cJoinMultiMarchChatting_Mapping(F) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(::nDataTables::ChattingMessageType, ChattingMessageType, NONE)
#define NDT_REC_cSystemChatingFormat(F) \
  F(::nDataTables::ChattingMessageType, ChattingMessageType, NONE) \
  F(int32_t, StringIDX, NONE)
#define NDT_REC_cVoteChatting_Mapping(F) \
  F(::nDataTables::VoteType, VoteType, NONE) \
  F(int32_t, StringKey, NONE)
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

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cChatingTable> ChatingTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cChatingTable> table);
}  // namespace datatables
