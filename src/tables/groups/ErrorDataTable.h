// Table group ErrorData: its container and the records of its sheets.
// Readers: DataTables::instance().ErrorDataTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "protocol/Commands.h"
#include "protocol/LoginServerRecords.h"
#include "tables/enums/SystemEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cContinentError_Data(F) \
  F(::packet_client2continent::CommandID, PacketType, NONE) \
  F(::nDataTables::ErrorCode, ErrorCode, NONE) \
  F(::nDataTables::ErrorPopupActionType, ErrorPopupActionType, NONE) \
  F(int32_t, StringKey, NONE)
CLIENT_RECORD(cContinentError_Data, NDT_REC_cContinentError_Data)
#define NDT_REC_cGetError_Data(F) \
  F(::nDataTables::NetworkGetErrorType, NetworkGetErrorType, NONE) \
  F(::nDataTables::ErrorPopupActionType, ErrorPopupActionType, NONE) \
  F(int32_t, StringKey, NONE)
CLIENT_RECORD(cGetError_Data, NDT_REC_cGetError_Data)
#define NDT_REC_cWorldError_Data(F) \
  F(::packet_client2login::WorldPacketType, WorldPacketType, NONE) \
  F(::packet_client2login::Client2LoginErrorCode, WorldErrorCode, NONE) \
  F(::nDataTables::ErrorPopupActionType, ErrorPopupActionType, NONE) \
  F(int32_t, StringKey, NONE)
CLIENT_RECORD(cWorldError_Data, NDT_REC_cWorldError_Data)
// clang-format on

class cErrorDataTable {
 public:
  std::vector<cContinentError_Data> ContinentError_Data;
  std::vector<cGetError_Data> GetError_Data;
  std::vector<cWorldError_Data> WorldError_Data;
};

}  // namespace nDataTables
