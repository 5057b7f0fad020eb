// The event holder of GameData: the lord's accumulated-attendance events. Created with the
// store; the lists are never null.
//
//   const auto& events = core::GameData::EventInfo->accumAttendEventInfo_data->AccumAttendInfoList;
#pragma once

#include <memory>

namespace packet_client2continent {
struct RspGetAccumAttendEventInfo_data;
}

namespace core {

class cEventInfo {
 public:
  cEventInfo();
  ~cEventInfo();

  std::shared_ptr<packet_client2continent::RspGetAccumAttendEventInfo_data>
      accumAttendEventInfo_data;
};

}  // namespace core
