// Item stacks and fixed quest rewards.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
#pragma once

#include "routine/HubCore.h"

namespace routine {

class HubItems : public virtual HubCore {
 public:
  // Adds to the lord's stack of the type in the list its item row names (general inventory,
  // artifact fragments, tickets, slot materials) and tells that list's views; items used at
  // once, without a row or without such a list are not stored.
  void IncreaseItem(uint16_t itemType, int64_t count);
  // A batch: each touched list's views hear once, after the whole batch.
  void IncreaseItem(const std::vector<packet_client2continent::InvenItem>& items);
  // The fixed reward of that index: its items are added, then the lord and the wallet refresh.
  void RecieveQuestReward(int32_t rewardIdx);
  void RecieveQuestReward(const std::vector<packet_client2continent::InvenItem>& items);
};

}  // namespace routine
