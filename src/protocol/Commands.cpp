/*
 * Instantiates the out-of-line parts of CommandID and NotiID from their PROTOCOL_ENUM_ lists.
 */
#include "protocol/Commands.h"

namespace packet_client2continent {

CLIENT_ENUM_DEFINE(CommandID, PROTOCOL_ENUM_CommandID)
CLIENT_ENUM_DEFINE(NotiID, PROTOCOL_ENUM_NotiID)

}  // namespace packet_client2continent
