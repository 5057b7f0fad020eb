// The details of alliance objects on the field (fortress, farm, depot, monster), asked for by
// the tile ring and the screens that show one. Nothing is kept in GameData: the reply goes to
// the caller. A family of the request hub: GameRoutine derives from it. Main thread only.
//
//   hub->ReqGetAllianceDepotDetailInfo(cell, [](const auto& rsp) { Show(*rsp->DepotInfo); });
//   hub->ReqGetAllianceFortressDetailInfo(cell, cb, [] { CloseRing(); });  // hears a refusal
//
// Hazards: without `failed`, a refused reply runs the common error action and the callback
// never runs; with it, the common error action runs and then `failed`.
#pragma once

#include <cstdint>
#include <vector>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct RspGetAllianceFortressDetailInfo_data;
struct RspGetAllianceFarmDetailInfo_data;
struct RspGetAllianceDepotDetailInfo_data;
struct RspGetAllianceMonsterDetailInfo_data;
}  // namespace packet_client2continent

namespace routine {

class HubWorldAllianceObjects : public virtual HubCore {
 public:
  void ReqGetAllianceFortressDetailInfo(
      const std::vector<int32_t>& cell,
      ReplyCallback<packet_client2continent::RspGetAllianceFortressDetailInfo_data> callback,
      core::voidDelegate failed = {});
  void ReqGetAllianceFarmDetailInfo(
      const std::vector<int32_t>& cell,
      ReplyCallback<packet_client2continent::RspGetAllianceFarmDetailInfo_data> callback,
      core::voidDelegate failed = {});
  void ReqGetAllianceDepotDetailInfo(
      const std::vector<int32_t>& cell,
      ReplyCallback<packet_client2continent::RspGetAllianceDepotDetailInfo_data> callback,
      core::voidDelegate failed = {});
  // A monster that cannot be summoned yet says level 1 rather than 0.
  void ReqGetAllianceMonsterDetailInfo(
      const std::vector<int32_t>& cell,
      ReplyCallback<packet_client2continent::RspGetAllianceMonsterDetailInfo_data> callback,
      core::voidDelegate failed = {});
};

}  // namespace routine
