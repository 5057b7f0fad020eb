// The world map's window: the field objects and the marches around the centre tile, on the
// own continent (main connection) or an observed one (sub connection), and closing the eye.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
//
// Every object and march request is refused locally unless the eye is open, the state is not
// MyTown and the coordinate lies on the continent; a refused request runs no callback.
#pragma once

#include <memory>
#include <vector>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct RspFieldViewport_data;
struct RspObserverViewFO_data;
struct FieldPalaceObjShortInfo;
struct FieldMultiMarch;
}  // namespace packet_client2continent
namespace core {
struct FieldSingleMarch_Cla;
}

namespace routine {

class HubFieldViewport : public virtual HubCore {
 public:
  using Coordinate = std::vector<int32_t>;
  using SingleList = std::vector<core::FieldSingleMarch_Cla>;
  using MultiList = std::vector<packet_client2continent::FieldMultiMarch>;

  // The change-state watch of the alliance buildings in view; restarted by every object reply.
  engine::RoutineHandle fieldViewportChangeStateRoutine;
  // The watch's own follow-up: one in flight and at most one a second, so a reply that still
  // carries a passed end tick (a local clock ahead of the server's) cannot loop at the
  // round-trip rate.
  bool changeStateFollowUpInFlight = false;
  double changeStateFollowUpSentAt = -1e9;  // unscaled engine seconds

  void ReqFieldViewport();
  void ReqFieldViewport(const Coordinate& coordinate);
  void ReqObjectByFieldViewportBoth();
  void ReqObjectByFieldViewportBoth(core::voidDelegate callback);
  void ReqObjectByFieldViewportBoth(const Coordinate& coordinate);
  void ReqObjectByFieldViewportBoth(const Coordinate& coordinate, core::voidDelegate callback);
  void ReqMarchListByViewportOfBoth();
  void ReqMarchListByViewportOfBoth(core::voidDelegate callback);
  void ReqMarchListByViewportOfBoth(const Coordinate& coordinate, core::voidDelegate callback);
  void ReqMarchListByViewportOfBothForLogin();
  void ReqMarchListByViewportOfBothForInitField();
  void ReqMarchListByViewportOfBothForCreateMoveObj(const Coordinate& coordinate,
                                                    nDataTables::FieldObjType type,
                                                    nDataTables::StackableType stackable,
                                                    bool preview);
  void ReqCloseEye();

  void ReqObjectByFieldViewport(const Coordinate& coordinate, core::voidDelegate callback);
  void ReqObjectByObserverViewFO(const Coordinate& coordinate, core::voidDelegate callback);
  void ReqMarchListByViewport(const Coordinate& coordinate, core::voidDelegate callback);
  void ReqObserverViewMarchList(const Coordinate& coordinate, core::voidDelegate callback);

  void RspObjectByFieldViewport(
      const std::shared_ptr<packet_client2continent::RspFieldViewport_data>& rsp);
  void RspObserverViewFO(
      const std::shared_ptr<packet_client2continent::RspObserverViewFO_data>& rsp);
  void RspFieldViewMarchList(SingleList singles, MultiList multis,
                             const core::voidDelegate& callback);
  void RspFieldViewMarchList_Observe(const SingleList& singles, const MultiList& multis);
  bool CheckChangeFieldShortPalaceInfo(
      const std::shared_ptr<packet_client2continent::FieldPalaceObjShortInfo>& palace);
  bool CheckChangeFieldPalaceBallistaInfo(
      const std::vector<packet_client2continent::FieldPalaceObjShortInfo>& ballistas);

  void NotifyFieldViewport();
  void NotifyChangeFieldShortPalaceInfo();
  void NotifyChangeFieldPalaceBallistaInfo();

 private:
  // The gate of every object and march request.
  static bool MaySendViewport(const Coordinate& coordinate);
  // The watch routine: scans now, then every second.
  static engine::Routine CoroutineFieldViewportChangeState(GameRoutine* self);
  // The watch's follow-up at the centre; false when it may not go yet or was refused.
  bool SendChangeStateFollowUp();
};

}  // namespace routine
