// Item stacks, the inventory requests and fixed quest rewards.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/HubCore.h"

namespace engine {
class Object;
}

namespace packet_client2continent {
struct InvenItem;
struct ReqInventory_data;
struct RspInventory_data;
}  // namespace packet_client2continent

namespace nDataTables {
enum class GoodsType : int32_t;
enum class InventoryLocationType : int32_t;
}  // namespace nDataTables

namespace routine {

class HubItems : public virtual HubCore {
 public:
  // Adds to the lord's stack of the type in the list its item row names (general inventory,
  // artifact fragments, tickets, slot materials) and tells that list's views; items used at
  // once, without a row or without such a list are not stored.
  void IncreaseItem(uint16_t itemType, int64_t count = 1);
  // The running item-composition events: the reply replaces the list and tells the views.
  void ReqGetComposeItemEventInfoList();
  // A batch: each touched list's views hear once, after the whole batch.
  void IncreaseItem(const std::vector<packet_client2continent::InvenItem>& items);
  void IncreaseItem(const packet_client2continent::InvenItem& item);
  // The items of that many units of goods, by the first mapping row of the goods.
  void IncreaseItem(nDataTables::GoodsType goods, int64_t goodsCount);

  // Subtracts from the stack (a stack below 1 goes) and tells that list's views, also when no
  // stack was held; items used at once, without a row or without a list change nothing.
  void DecreaseItem(uint16_t itemType, int64_t count = 1);
  // A batch: every list met is told once after the batch, whether a stack was found or not.
  void DecreaseItem(const std::vector<packet_client2continent::InvenItem>& items);
  // A batch from the list the caller names; that list is told once, also for an empty batch.
  void DecreaseItem(nDataTables::InventoryLocationType location,
                    const std::vector<packet_client2continent::InvenItem>& items);
  // The same for adding: the caller knows the list, so no item row is needed.
  void IncreaseItem(nDataTables::InventoryLocationType location,
                    const std::vector<packet_client2continent::InvenItem>& items);

  // Asks the server for one list again, without the connection indicator.
  void UpdateInventory(nDataTables::InventoryLocationType type);
  // The same with the indicator; `done` runs after the list was replaced.
  void UpdateInventory(nDataTables::InventoryLocationType type, core::voidDelegate done);
  // All four stored lists.
  void UpdateInventory();
  // The list the request named is replaced whole by the reply's.
  void RspInventory(const packet_client2continent::ReqInventory_data& request,
                    const packet_client2continent::RspInventory_data& result);

  void NotifyOnChangeInvenItem();
  void NotifyGetComposeItemEventInfoList();
  void NotifyOnUpdateArtifactFragmentInventory();
  void NotifyOnChangeTicketInvenItem();
  void NotifyOnChangeSlotMaterialInvenItem();
  // The reward flight: icons of the items fly to the target, or (without one) over an open
  // full-screen UI, else to the HUD's inventory button; nothing without a HUD. The items are
  // granted separately.
  void MakeGatheringItemEff(const std::vector<packet_client2continent::InvenItem>& itemList,
                            engine::Object* target);
  void MakeGatheringItemEff(const std::vector<packet_client2continent::InvenItem>& itemList);
  void MakeGatheringItemEff(const packet_client2continent::InvenItem& item);
  // The items of the fixed reward of that index, when it has any.
  void MakeGatheringItemEff(int fixRewardIDX);
  // The fixed reward of that index: its items are added, then the lord and the wallet refresh.
  void RecieveQuestReward(int32_t rewardIdx);
  void RecieveQuestReward(const std::vector<packet_client2continent::InvenItem>& items);
};

}  // namespace routine
