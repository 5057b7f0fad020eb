/*
 * Creates the event holder with an empty record behind each of its four reply pointers, so that
 * they can be followed before a reply arrives.
 */
#include "core/EventInfo.h"

#include "protocol/EventCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/QuestEventRecords.h"

namespace core {

cEventInfo::cEventInfo()
    : accumAttendEventInfo_data(
          std::make_shared<packet_client2continent::RspGetAccumAttendEventInfo_data>()),
      rspGetMissionEventInfo_data(
          std::make_shared<packet_client2continent::RspGetMissionEventInfo_data>()),
      rspGetEventNewbieLordInfo_data(
          std::make_shared<packet_client2continent::RspGetEventNewbieLordInfo_data>()),
      rspGetCashChargeEventInfo_data(
          std::make_shared<packet_client2continent::RspGetCashChargeEventInfo_data>()) {}

// Defined here because the header only forward-declares the element types of its vectors.
cEventInfo::~cEventInfo() = default;

}  // namespace core
