// The world treasures' state and their change-of-hands history, and the openers of the
// treasure and history popups. A family of the request hub: GameRoutine derives from it.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct WorldTreasureHistoryInfo;
struct NotiTakeWorldTreasure_data;
struct NotiStartWorldTreasureContent_data;
}  // namespace packet_client2continent

namespace routine {

class HubWorldTreasure : public virtual HubCore {
 public:
  void ReqGetWorldTreasureInfo(net::SendType sendType = net::SendType::None,
                               core::voidDelegate done = {});
  void ReqGetWorldTreasureInfo(core::voidDelegate done) {
    ReqGetWorldTreasureInfo(net::SendType::None, done);
  }
  // A page that comes back with an error adds nothing; with NotUseCommonErrorAction the caller
  // hears of it and may ask again.
  void ReqGetWorldTreasureHistory(int64_t offset, core::NetworkCallBack callback = {},
                                  net::SendType sendType = net::SendType::None);
  void OpenWorldTreasurePopup();
  void OpenWorldTreasureHistoryPopup();

  // Pushes: a treasure taken by the lord (fresh state, the popup in its taken mode, a toast, then
  // the skill cool-downs) and the treasure content switched (fresh state, a toast).
  void OnNotiTakeWorldTreasure(const packet_client2continent::NotiTakeWorldTreasure_data& noti);
  void OnNotiStartWorldTreasureContent(
      const packet_client2continent::NotiStartWorldTreasureContent_data& noti);

  void NotifyUpdateWorldtreasureInfo();
  void NotifyOnAddWorldTreasureHistory(
      const std::vector<packet_client2continent::WorldTreasureHistoryInfo>& list);
};

}  // namespace routine
