// The alliance's war information: the five war lists (members' marches and rallies going out and
// coming in, and the monsters marching on members), the fought-battle history, the assembling
// rally's end and the war count behind the war red dot. A family of the request hub: GameRoutine
// derives from it. Main thread only.
//
//   hub->OpenPopupForAllianceWarInfo();     // five lists, then the war board
//   hub->UpdateAllianceWarInfoEndTime();    // the lists, then the waiting rally's start
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct RspAllianceWarHistoryList_data;
}

namespace routine {

class HubAllianceWar : public virtual HubCore {
 public:
  using WarHistoryCallback = std::function<void(
      const std::shared_ptr<packet_client2continent::RspAllianceWarHistoryList_data>&)>;

  // The five lists at once, without the indicator; the hook and `done` follow the fifth reply.
  void UpdateAllianceWarInfo(core::voidDelegate done);
  void UpdateAllianceWarInfo();
  void OpenPopupForAllianceWarInfo();
  // In an alliance: the lists, then the first waiting outgoing rally's start becomes the
  // assembly end.
  void UpdateAllianceWarInfoEndTime();
  // In an alliance: warListCount = every entry of the held lists. No hook.
  void SetAllianceWarCount();
  // A given callback replaces the default reply (stored, newest first, hook).
  void ReqAllianceWarHistoryList(WarHistoryCallback callback);
  void ReqAllianceWarHistoryList();
  void RspAllianceWarHistoryList(
      const std::shared_ptr<packet_client2continent::RspAllianceWarHistoryList_data>& rsp);
  void SetAssembleEndTick(int64_t tick);

  void NotifyUpdateAllianceWarInfo();
  void NotifyAllianceWarHistoryList();
  void NotifyAssembleEndTime();
  void NotifyInvasionMyTerritory();
};

}  // namespace routine
