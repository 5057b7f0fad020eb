#include "core/EventInfo.h"

#include "protocol/EventCommands.h"

namespace core {

cEventInfo::cEventInfo()
    : accumAttendEventInfo_data(
          std::make_shared<packet_client2continent::RspGetAccumAttendEventInfo_data>()) {}

cEventInfo::~cEventInfo() = default;

}  // namespace core
