// Small enumerations of the network manager's request road and of the login server's
// operations, shared by the manager, its bookkeeping, its error actions and its debug log.
//
//   net.Send(CommandID::ServerTick, req, cb, net::SendType::NotIndicator);
//   net::IsIndicatorSendType(net::SendType::None)            // true
//   net::UsesCommonErrorAction(net::SendType::NotIndicator)  // true
#pragma once

#include <cstdint>

#include "base/Enum.h"
#include "protocol/Commands.h"
#include "protocol/LoginServerRecords.h"

namespace net {

// clang-format off
// Whether a send shows the connection indicator and whether the common error action handles
// its error replies (otherwise the callback sees every reply).
#define NET_ENUM_SendType(X) \
  X(None, 0) \
  X(NotIndicator, 1) \
  X(NotUseCommonErrorAction, 2) \
  X(NotUseCommonErrorActionNotIndicator, 3)
CLIENT_ENUM(SendType, int32_t, NET_ENUM_SendType)

// Which connection carries a request; None lets the command decide.
#define NET_ENUM_NetworkClientType(X) \
  X(None, 0) \
  X(Main, 1) \
  X(Sub, 2)
CLIENT_ENUM(NetworkClientType, int32_t, NET_ENUM_NetworkClientType)

// The channel of an awaited request (Notification only colours debug lines).
#define NET_ENUM_NetworkType(X) \
  X(None, 0) \
  X(Continent, 1) \
  X(Login, 2) \
  X(LoginGet, 3) \
  X(Notification, 4)
CLIENT_ENUM(NetworkType, int32_t, NET_ENUM_NetworkType)

// The login server's PUT operations, declared beside the login records.
using WorldPacketType = ::packet_client2login::WorldPacketType;

// The GET operations of the coupon service.
#define NET_ENUM_LoginGetPacketType(X) \
  X(UseCoupon, 0)
CLIENT_ENUM(LoginGetPacketType, int32_t, NET_ENUM_LoginGetPacketType)

// The server set the build talks to: the live service, its clone, the update check server,
// the developers' server and five developers' own test servers.
#define NET_ENUM_eGameServer(X) \
  X(Developer, 0) \
  X(Commercial, 1) \
  X(LiveClone, 2) \
  X(Update, 3) \
  X(DeveloperA, 4) \
  X(DeveloperB, 5) \
  X(DeveloperC, 6) \
  X(DeveloperD, 7) \
  X(DeveloperE, 8)
CLIENT_ENUM(eGameServer, int32_t, NET_ENUM_eGameServer)
// clang-format on

constexpr bool IsIndicatorSendType(SendType t) {
  return t == SendType::None || t == SendType::NotUseCommonErrorAction;
}
constexpr bool UsesCommonErrorAction(SendType t) {
  return t == SendType::None || t == SendType::NotIndicator;
}
// The same indicator, the error reply handed to the callback: for a caller that must learn of a
// refusal and runs the common error action itself.
constexpr SendType WithoutCommonErrorAction(SendType t) {
  if (t == SendType::None) return SendType::NotUseCommonErrorAction;
  if (t == SendType::NotIndicator) return SendType::NotUseCommonErrorActionNotIndicator;
  return t;
}

struct NetworkDefine {
  // Commands that may name their connection explicitly.
  static constexpr packet_client2continent::CommandID possibleBothSendIDList[] = {
      packet_client2continent::CommandID::GetShortPalaceSummaryInfo};
};

}  // namespace net
