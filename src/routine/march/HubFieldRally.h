// Rallies: declaring one, sharing it in the alliance chat, joining, cancelling and kicking a
// participant. A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "routine/HubCore.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace routine {

// Holds no fields of its own: requests go out through HubCore, and results land in the other
// families or in the notifications. HubCore is a virtual base, so the families joined in
// GameRoutine share one instance of it. Where a name has several overloads, the shorter ones
// forward to the longest, so a change in behaviour belongs there.
class HubFieldRally : public virtual HubCore {
 public:
  using Coordinate = std::vector<int32_t>;

  // An empty callback is allowed. It isn't called when the reply carries an error.
  void ReqRallyMultiMarch(bool useLeader, nDataTables::FieldObjType type, uint8_t level,
                          nDataTables::MultiMarchPurpose purpose, const Coordinate& coordinate,
                          const UnitList& units, nDataTables::RallyStandbyTimeType standby,
                          uint16_t subTargetType, bool useItem, core::voidDelegate callback);
  void ReqRallyMultiMarch(bool useLeader, nDataTables::FieldObjType type, uint8_t level,
                          nDataTables::MultiMarchPurpose purpose, const Coordinate& coordinate,
                          const UnitList& units, nDataTables::RallyStandbyTimeType standby,
                          core::voidDelegate callback);
  // Sends at most one message per call, and none if the chat table has no row for type.
  void SendRallyMarchShareChatting(const Coordinate& pos, nDataTables::FieldObjType type,
                                   const std::string& dstNickname,
                                   const std::string& dstAllianceName,
                                   nDataTables::AllianceMonsterGrade grade,
                                   nDataTables::GreatManType greatmanType, int32_t lv);
  void SendRallyMarchShareChatting(const Coordinate& pos, nDataTables::FieldObjType type,
                                   const std::string& dstNickname,
                                   const std::string& dstAllianceName);
  void SendRallyMarchShareChatting(const Coordinate& pos, nDataTables::FieldObjType type);
  // useAddReward also decides whether the wallet is refreshed afterwards.
  void ReqJoinMultiMarch(nDataTables::FieldObjType type, uint8_t level,
                         const std::string& multiMarchUUID, const UnitList& units,
                         bool useAddReward, core::voidDelegate callback);
  // The callback gets request and reply, each as a std::any around a shared_ptr.
  void ReqCancelRallyMultiMarch(const std::string& multiMarchUUID, core::NetworkCallBack callback);
  // Follow-up steps only; neither this nor the item variant sends a cancel.
  void RspCancelMultiMarchByGoldCoin();
  void RspCancelMultiMarchByItem();
  void ReqKickSingleMarchInRally(const std::string& multiMarchUUID,
                                 const std::string& kickMarchUUID);

  void NotifyRallyMultiMarch();
  // Called by both RspCancel methods, but not by ReqCancelRallyMultiMarch.
  void NotifyCancelMultiMarch();
};

}  // namespace routine
