// Lucky boxes: random fixed reward boxes and gacha boxes open through a show popup picked by
// the box's expression type (or at once when it has none); a gacha box is opened with its keys
// by a request of its own, whose reply spends the box and the keys and grants the drawn items.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/HubCore.h"

namespace packet_client2continent {
struct ReqOpenGachaBoxItem_data;
struct RspOpenGachaBoxItem_data;
}  // namespace packet_client2continent

namespace routine {

class HubLuckyBox : public virtual HubCore {
 public:
  // The box's popup; a box without a style is used at once with the count asked.
  void OpenUILuckyBox(uint16_t itemType, int64_t itemCount);
  void ReqOpenGachaBoxItem(uint16_t boxItemType);
  void RspOpenGachaBoxItem(const packet_client2continent::ReqOpenGachaBoxItem_data& request,
                           const packet_client2continent::RspOpenGachaBoxItem_data& result);
  void NotifyRecieveGatchaItem(const std::vector<packet_client2continent::InvenItem>& recieveItems);
};

}  // namespace routine
