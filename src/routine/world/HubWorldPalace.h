// The palace contest: the short and detailed palace summaries, the warnings before a siege, the
// re-request when an observed continent's siege is due, and the ballista volleys while a siege
// runs and the palace is in view.
// A family of the request hub: GameRoutine derives from it. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct RspGetShortPalaceSummaryInfo_data;
struct RspGetDetailPalaceSummaryInfo_data;
}  // namespace packet_client2continent

namespace routine {

class HubWorldPalace : public virtual HubCore {
 public:
  float attackAnimationSec = 2.5f;
  bool attackedBallista = false;
  engine::RoutineHandle IEPalaceNotiTimer;
  engine::RoutineHandle IEPalaceWarTimer;

  // `done` runs after a successful reply is applied.
  void ReqGetShortPalaceSummaryInfo(net::NetworkClientType clientType,
                                    core::voidDelegate done = {});
  void ReqGetDetailPalaceSummaryInfo(net::SendType sendType = net::SendType::None,
                                     core::voidDelegate done = {});
  void RspGetShortPalaceSummaryInfo(
      const packet_client2continent::RspGetShortPalaceSummaryInfo_data& rsp);
  void RspGetShortPalaceSummaryInfoObserving(
      const packet_client2continent::RspGetShortPalaceSummaryInfo_data& rsp);
  void RspGetDetailPalaceSummaryInfo(
      const packet_client2continent::RspGetDetailPalaceSummaryInfo_data& rsp);

  // The palace-war state from the palace summary and the palace of the viewed field.
  void SetPalaceWarType();

  void StartPalaceNotiTimer();
  static engine::Routine CoroutinePalaceNotiTimer(GameRoutine* self, bool isStartSiege,
                                                  int64_t siegeNextTime);
  static engine::Routine CoroutinePalaceWarTimer(GameRoutine* self);

  // The volley clock of every frame.
  void UpdatePalaceBallistaAttack();
  void CheckAttackPalaceBallista();
  void AttackPalaceBallista();
  void NotifyFieldPalaceBallistaAttack();

  void NotifyUpdatePalaceBallistaAttackSec(int64_t remainSec);
  void NotifyGetShortPalaceSummaryInfo();
  void NotifyGetDetailPalaceSummaryInfo();

 private:
  // An overdue shot asks for the viewport once, then waits for the answer or a back-off.
  bool shotRequestInFlight_ = false;
  int64_t shotRequestAllowedTick_ = 0;
};

}  // namespace routine
