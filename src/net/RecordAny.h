// Turns a decoded continent record (protocol::AnyRecord: a descriptor and an untyped pointer)
// into the std::any that callbacks receive: the std::shared_ptr of the record's own type, so
// that the receiver's std::any_cast is checked. Each record's definition compiles its own
// converter (base::RecordOps::to_any), so no unit instantiates them all.
//
//   std::any rsp = net::ToAny(anyRecord);
//   auto login = std::any_cast<std::shared_ptr<RspLogin_data>>(rsp);
#pragma once

#include <any>
#include <string>

#include "protocol/Client.h"

namespace net {

// Empty for an empty record.
std::any ToAny(const protocol::AnyRecord& record);
// The record as the debug log shows it (secret fields left out); "null" for an empty record.
std::string RecordText(const protocol::AnyRecord& record);

// A fresh reply of `cmd` whose Error is `error` (a reply the client makes up itself, such as
// EC_Disconnect for a request the link lost). Empty record when the command is unknown.
protocol::AnyRecord MakeErrorReply(packet_client2continent::CommandID cmd,
                                   nDataTables::ErrorCode error);

}  // namespace net
