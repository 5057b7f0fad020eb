/*
 * Passes the header's enum value lists to CLIENT_ENUM_DEFINE, so declaration and definition share
 * one list.
 */
#include "net/NetDefine.h"

namespace net {

CLIENT_ENUM_DEFINE(SendType, NET_ENUM_SendType)
CLIENT_ENUM_DEFINE(NetworkClientType, NET_ENUM_NetworkClientType)
CLIENT_ENUM_DEFINE(NetworkType, NET_ENUM_NetworkType)
CLIENT_ENUM_DEFINE(LoginGetPacketType, NET_ENUM_LoginGetPacketType)
CLIENT_ENUM_DEFINE(eGameServer, NET_ENUM_eGameServer)

}  // namespace net
