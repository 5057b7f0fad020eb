// The error actions' view of the ErrorData group: the first row of a command and error code,
// of a login-server operation and error code, or of a coupon-service code.
//
//   datatables::ErrorDataTables errors;
//   core::services::Set<core::services::ErrorTables>(&errors);
//
// Reads datatables::ErrorDataTable() at each call, so it sees the built-in rows
// before the full load and the complete group after it.
#pragma once

#include "core/services/ErrorTables.h"

namespace datatables {

class ErrorDataTables : public core::services::ErrorTables {
 public:
  std::optional<core::services::ErrorRow> FindContinentError(
      packet_client2continent::CommandID command, nDataTables::ErrorCode error) const override;
  std::optional<core::services::ErrorRow> FindWorldError(
      packet_client2login::WorldPacketType operation,
      packet_client2login::Client2LoginErrorCode error) const override;
  std::optional<core::services::ErrorRow> FindGetError(int32_t code) const override;
};

}  // namespace datatables
