// Speeding up marches by item or gold coin (a single march, a rally, a rally participant),
// with the short lock that keeps two speed-ups from leaving at once, and the defence leader
// buff on a stationed march. A family of the request hub: GameRoutine derives from it, so its
// members read as GameRoutine::Name. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct ReqSingleMarchAccelerationByItem_data;
struct RspSingleMarchAccelerationByItem_data;
struct ReqSingleMarchAccelerationByGoldCoin_data;
struct RspSingleMarchAccelerationByGoldCoin_data;
struct ReqMultiMarchAccelerationByItem_data;
struct RspMultiMarchAccelerationByItem_data;
struct ReqMultiMarchAccelerationByGoldCoin_data;
struct RspMultiMarchAccelerationByGoldCoin_data;
struct ReqMultiMarchParticipantAccelerationByItem_data;
struct RspMultiMarchParticipantAccelerationByItem_data;
struct ReqMultiMarchParticipantAccelerationByGoldCoin_data;
struct RspMultiMarchParticipantAccelerationByGoldCoin_data;
struct RspUseDefenseLeaderBuff_data;
struct SingleMarchInfo;
}  // namespace packet_client2continent

namespace routine {

class HubFieldMarchAccel : public virtual HubCore {
 public:
  // The six sends; each is dropped silently while the lock is held.
  void ReqSingleMarchAccelerationByItem(const std::string& marchUUID, uint16_t useItemType);
  void ReqSingleMarchAccelerationByGoldCoin(const std::string& marchUUID, uint16_t useItemType);
  void ReqMultiMarchAccelerationByItem(const std::string& multiMarchUUID, uint16_t useItemType);
  void ReqMultiMarchAccelerationByGoldCoin(const std::string& multiMarchUUID, uint16_t useItemType);
  void ReqMultiMarchParticipantAccelerationByItem(const std::string& multiMarchUUID,
                                                  const std::string& singleMarchUUID,
                                                  uint16_t useItemType);
  void ReqMultiMarchParticipantAccelerationByGoldCoin(const std::string& multiMarchUUID,
                                                      const std::string& singleMarchUUID,
                                                      uint16_t useItemType);
  void StartDelayTimeForMarchAccel();
  // The item pre-checks keep every tap away for the same interval before a speed-up leaves.
  void BlockInputForMarchAccel();
  // The item pre-checks' speed-up: the input blocked for the interval, then the speed-up by
  // item or by gold of the march the open speed-up popup names (none while it is not open).
  void SpeedUpFieldShopMarch(uint16_t useItemType, bool byGoldCoin);

  void RspSingleMarchAccelerationByItem(
      const packet_client2continent::ReqSingleMarchAccelerationByItem_data& req,
      const packet_client2continent::RspSingleMarchAccelerationByItem_data& rsp);
  void RspSingleMarchAccelerationByGoldCoin(
      const packet_client2continent::ReqSingleMarchAccelerationByGoldCoin_data& req,
      const packet_client2continent::RspSingleMarchAccelerationByGoldCoin_data& rsp);
  void RspMultiMarchAccelerationByItem(
      const packet_client2continent::ReqMultiMarchAccelerationByItem_data& req,
      const packet_client2continent::RspMultiMarchAccelerationByItem_data& rsp);
  void RspMultiMarchAccelerationByGoldCoin(
      const packet_client2continent::ReqMultiMarchAccelerationByGoldCoin_data& req,
      const packet_client2continent::RspMultiMarchAccelerationByGoldCoin_data& rsp);
  void RspMultiMarchParticipantAccelerationByItem(
      const packet_client2continent::ReqMultiMarchParticipantAccelerationByItem_data& req,
      const packet_client2continent::RspMultiMarchParticipantAccelerationByItem_data& rsp);
  void RspMultiMarchParticipantAccelerationByGoldCoin(
      const packet_client2continent::ReqMultiMarchParticipantAccelerationByGoldCoin_data& req,
      const packet_client2continent::RspMultiMarchParticipantAccelerationByGoldCoin_data& rsp);
  void SetMultiMarchAccelerationEndtick(const std::string& multiMarchUUID, int64_t endTick);
  void SetMultiMarchParticipantAccelerationEndTick(const std::string& multiMarchUUID,
                                                   const std::string& singleMarchUUID,
                                                   int64_t endTick);
  void ReqUseDefenseLeaderBuff(const std::vector<int32_t>& pos);
  void RspUseDefenseLeaderBuff(
      const std::shared_ptr<packet_client2continent::RspUseDefenseLeaderBuff_data>& rsp);

  void NotifySingleMarchAcceleration(const std::string& singleMarchUUID, int64_t endTick);
  void NotifyMultiMarchAcceleration(const std::string& multiMarchUUID, int64_t endTick);
  void NotifyAccelerateOtherMarchFromRally(const std::string& multiUUID,
                                           const std::string& singleUUID, int64_t changedEndTick);
  void NotifyUseDefenseLeaderBuff(const packet_client2continent::SingleMarchInfo& single);

 private:
  // False while the lock is held; else takes it.
  bool TakeMarchAccelLock();
};

}  // namespace routine
