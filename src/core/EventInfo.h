// The event holder of GameData: the lord's accumulated-attendance events. Created with the
// store; the lists are never null.
//
//   const auto& events = core::GameData::EventInfo->accumAttendEventInfo_data->AccumAttendInfoList;
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace packet_client2continent {
struct RspGetAccumAttendEventInfo_data;
struct RspGetMissionEventInfo_data;
struct SeasonalEventInfo;
struct SeasonalEventActionResult;
struct ComposeItemEventInfo;
struct RspGetEventNewbieLordInfo_data;
struct RspGetCashChargeEventInfo_data;
struct RspGetRankingEventTime_data;
struct RspGetSeasonEventSubInfo_data;
}  // namespace packet_client2continent

namespace core {

// The login waits for the seasonal walk, one reply after another: a server that lists a flood
// of events would hold it for minutes. Far past any real list, the walk stops; a later event's
// screen asks its sub information when it opens.
inline constexpr std::size_t kSeasonSubInfoAskedAhead = 128;

// One seasonal event's sub information, as its reply brought it.
struct SeasonEventSubInfo {
  std::string eventID;
  std::shared_ptr<packet_client2continent::RspGetSeasonEventSubInfo_data>
      rspGetSeasonEventSubInfo_data;
};

class cEventInfo {
 public:
  cEventInfo();
  ~cEventInfo();

  std::shared_ptr<packet_client2continent::RspGetAccumAttendEventInfo_data>
      accumAttendEventInfo_data;

  // Mission, seasonal, compose-item, newbie, cash-charge and ranking events.
  std::shared_ptr<packet_client2continent::RspGetMissionEventInfo_data> rspGetMissionEventInfo_data;
  std::vector<packet_client2continent::SeasonalEventInfo> seasonalEventList;
  std::vector<SeasonEventSubInfo> seasonEventSubInfoList;
  std::vector<packet_client2continent::SeasonalEventActionResult> seasonalEventHistoryList;
  bool checkNewSeasonalEventHistory = false;
  std::vector<packet_client2continent::ComposeItemEventInfo> composeItemEventList;
  std::shared_ptr<packet_client2continent::RspGetEventNewbieLordInfo_data>
      rspGetEventNewbieLordInfo_data;
  std::shared_ptr<packet_client2continent::RspGetCashChargeEventInfo_data>
      rspGetCashChargeEventInfo_data;
  std::vector<packet_client2continent::RspGetRankingEventTime_data> actionPointEventList;
  int64_t accrueCharge = 0;
  int64_t accrueConsume = 0;
};

}  // namespace core
