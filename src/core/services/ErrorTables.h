// The error tables the error actions read: per continent command and error code, per login
// server operation and error code, and per coupon-service code, the popup action and the key of
// the localized text. Provided by the table loader; tests install a map-backed fake.
//
//   core::services::Set<core::services::ErrorTables>(&tables);
//   if (auto row = tables.FindContinentError(CommandID::Login, ErrorCode::EC_Apifail)) ...
#pragma once

#include <cstdint>
#include <optional>

#include "protocol/Commands.h"
#include "protocol/LoginServerRecords.h"
#include "tables/enums/SystemEnums.h"

namespace core::services {

struct ErrorRow {
  nDataTables::ErrorPopupActionType ErrorPopupActionType =
      nDataTables::ErrorPopupActionType::EPAT_None;
  int32_t StringKey = 0;
};

class ErrorTables {
 public:
  virtual ~ErrorTables() = default;
  // The first ContinentError_Data row of this command and error.
  virtual std::optional<ErrorRow> FindContinentError(packet_client2continent::CommandID command,
                                                     nDataTables::ErrorCode error) const = 0;
  // The first WorldError_Data row of this operation and error.
  virtual std::optional<ErrorRow> FindWorldError(
      packet_client2login::WorldPacketType operation,
      packet_client2login::Client2LoginErrorCode error) const = 0;
  // The GetError_Data row whose NetworkGetErrorType is `code`.
  virtual std::optional<ErrorRow> FindGetError(int32_t code) const = 0;
};

}  // namespace core::services
