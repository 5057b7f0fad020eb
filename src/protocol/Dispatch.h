// The dispatch table of the continent protocol: for every `CommandID` member its request and
// reply records, for every `NotiID` member its notification record. Built at compile time from
// the two enumerations, so a member without its records fails the build.
//
//   if (const protocol::CommandRow* row = protocol::FindCommand(header.cmd))
//     QuillSerializer::DecodeRecord(*row->reply, record, body);
#pragma once

#include <cstdint>
#include <span>

#include "base/Record.h"
#include "protocol/Commands.h"

namespace protocol {

struct CommandRow {
  packet_client2continent::CommandID id;
  const char* name;
  const base::RecordDesc* request;  // Req<name>_data
  const base::RecordDesc* reply;    // Rsp<name>_data
};

struct NotiRow {
  packet_client2continent::NotiID id;
  const char* name;
  const base::RecordDesc* record;  // Noti<name>_data
};

// Null when the number names no member.
const CommandRow* FindCommand(uint16_t cmd) noexcept;
const NotiRow* FindNotification(uint16_t cmd) noexcept;
// Whether `desc` may go out as the body of `cmd`: its own request record, or one of the few
// other bodies the server expects for it.
bool IsRequestOf(uint16_t cmd, const base::RecordDesc* desc) noexcept;

// Every row, in enumeration order.
std::span<const CommandRow> CommandRows() noexcept;
std::span<const NotiRow> NotiRows() noexcept;

}  // namespace protocol
