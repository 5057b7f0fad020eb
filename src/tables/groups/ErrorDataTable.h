// Table group ErrorData: its container and the records of its sheets.
// Readers: datatables::ErrorDataTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "protocol/Commands.h"
#include "protocol/LoginServerRecords.h"
#include "tables/SheetGroup.h"
#include "tables/enums/SystemEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cContinentError_Data(F) \
  F(::packet_client2continent::CommandID, PacketType, NONE) \
  F(::nDataTables::ErrorCode, ErrorCode, NONE) \
  F(::nDataTables::ErrorPopupActionType, ErrorPopupActionType, NONE) \
  F(int32_t, StringKey, NONE)
#define NDT_REC_cGetError_Data(F) \
  F(::nDataTables::NetworkGetErrorType, NetworkGetErrorType, NONE) \
  F(::nDataTables::ErrorPopupActionType, ErrorPopupActionType, NONE) \
  F(int32_t, StringKey, NONE)
#define NDT_REC_cWorldError_Data(F) \
  F(::packet_client2login::WorldPacketType, WorldPacketType, NONE) \
  F(::packet_client2login::Client2LoginErrorCode, WorldErrorCode, NONE) \
  F(::nDataTables::ErrorPopupActionType, ErrorPopupActionType, NONE) \
  F(int32_t, StringKey, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_ErrorData(SHEET, GATHER, PART) \
  SHEET(ContinentError_Data) \
  SHEET(GetError_Data) \
  SHEET(WorldError_Data)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_ErrorData)

class cErrorDataTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_ErrorData)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cErrorDataTable> ErrorDataTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cErrorDataTable> table);
}  // namespace datatables
