// The command of each request record and the reply record that answers it, derived from the
// one command list (protocol/Commands.h), so that a request and its reply type never disagree.
//
//   using C = routine::CommandOf<packet_client2continent::ReqMyWalletInfo_data>;
//   C::id                                     // CommandID::MyWalletInfo
//   C::Reply                                  // RspMyWalletInfo_data
//
// Only declarations: include the record headers where the records are used.
#pragma once

#include "protocol/Commands.h"

namespace packet_client2continent {
#define ROUTINE_DECLARE_COMMAND_RECORDS_(name, value) \
  struct Req##name##_data;                            \
  struct Rsp##name##_data;
PROTOCOL_ENUM_CommandID(ROUTINE_DECLARE_COMMAND_RECORDS_)
#undef ROUTINE_DECLARE_COMMAND_RECORDS_
}  // namespace packet_client2continent

namespace routine {

// Undefined for a type that is no request record: sending one fails to compile.
template <class Request>
struct CommandOf;

#define ROUTINE_COMMAND_OF_(name, value)                          \
  template <>                                                     \
  struct CommandOf<::packet_client2continent::Req##name##_data> { \
    static constexpr ::packet_client2continent::CommandID id =    \
        ::packet_client2continent::CommandID::name;               \
    using Reply = ::packet_client2continent::Rsp##name##_data;    \
  };
PROTOCOL_ENUM_CommandID(ROUTINE_COMMAND_OF_)
#undef ROUTINE_COMMAND_OF_

}  // namespace routine
