/*
 * Answers error look-ups by scanning the ErrorData group's lists from the front. Each finder
 * fetches the current container, hands one list and a match test to First, and gets back the
 * matching row's popup action and string key, or nullopt.
 */
#include "tables/ErrorDataTables.h"

#include "tables/groups/ErrorDataTable.h"

namespace datatables {

namespace {

// When several rows match, the one earliest in the list wins, because the scan stops there.
template <class Rows, class Match>
std::optional<core::services::ErrorRow> First(const Rows& rows, Match match) {
  for (const auto& row : rows) {
    if (match(row)) return core::services::ErrorRow{row.ErrorPopupActionType, row.StringKey};
  }
  return std::nullopt;
}

}  // namespace

std::optional<core::services::ErrorRow> ErrorDataTables::FindContinentError(
    packet_client2continent::CommandID command, nDataTables::ErrorCode error) const {
  return First(datatables::ErrorDataTable()->ContinentError_Data,
               [&](const auto& r) { return r.PacketType == command && r.ErrorCode == error; });
}

std::optional<core::services::ErrorRow> ErrorDataTables::FindWorldError(
    packet_client2login::WorldPacketType operation,
    packet_client2login::Client2LoginErrorCode error) const {
  return First(datatables::ErrorDataTable()->WorldError_Data, [&](const auto& r) {
    return r.WorldPacketType == operation && r.WorldErrorCode == error;
  });
}

// While the group holds only its start-up lists, GetError_Data is empty and this gives nullopt for
// every code.
std::optional<core::services::ErrorRow> ErrorDataTables::FindGetError(int32_t code) const {
  return First(datatables::ErrorDataTable()->GetError_Data,
               [&](const auto& r) { return static_cast<int32_t>(r.NetworkGetErrorType) == code; });
}

}  // namespace datatables
