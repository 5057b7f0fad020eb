// Using an item: the pre-check by use type, the generic use request, and the local effect of a
// use once the server has done it.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
//
//   if (!hub->ReqUseItem_AfterCheck(U16(ItemType::IT_Food1), 1)) ...;   // refused with a popup
#pragma once

#include "routine/HubCore.h"

namespace packet_client2continent {
struct ReqUseItem_data;
struct RspUseItem_data;
}  // namespace packet_client2continent

namespace routine {

class HubItemUse : public virtual HubCore {
 public:
  // False (and nothing sent) when the pre-check refuses or takes the item over.
  bool ReqUseItem_AfterCheck(uint16_t itemType, int64_t itemCount);
  void ReqUseItem_CheckPass(uint16_t itemType, int64_t itemCount);
  // True: the generic use request is to be sent. A refusal shows its own popup.
  bool ItemUseBeforeProcessing(uint16_t itemType, int64_t itemCount);
  void RspUseItem(const packet_client2continent::ReqUseItem_data& request,
                  const packet_client2continent::RspUseItem_data& result);
  // Spends the items, refreshes the wallet, applies the use type's effect and shows one toast.
  // Items bought and used at once (fromHeldStack false) never came from the held stack.
  void ItemUseAfterProcessing(uint16_t usedItemType, int64_t usedItemCount,
                              const std::vector<packet_client2continent::InvenItem>& rewards,
                              bool fromHeldStack = true);
  void NotifyOnUseItem(const packet_client2continent::InvenItem& useItem,
                       const std::vector<packet_client2continent::InvenItem>& recievedItems);
  void DisableItemPopup(uint16_t itemType);
  // During the shield delay: the timer popup that counts it down, and true (a shield is refused).
  bool ShieldDelayRefused();
  void OpenUseItemNotiPopup(uint16_t itemType, int64_t itemCount);
  void NotifyLordGetExperience();
  void NotifyLordSkillReset();
  void NotifyChangeStoryDungeonTicketCount();
  void NotifyOnUpdateGetFountainInfo();

 private:
  bool TimeBuffCheck(uint16_t itemType);
  bool SpecialItemCheck(uint16_t itemType);
  bool ResourceBoostCheck(uint16_t itemType);
  bool SummonRoomCheck(uint16_t itemType, int64_t itemCount);
  void SendUseItem(uint16_t itemType, int64_t itemCount);
};

}  // namespace routine
