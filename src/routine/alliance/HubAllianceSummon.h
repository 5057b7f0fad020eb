// The alliance monster's summons: the summon history, donating items to the summon points,
// summoning at the gate (announced in the alliance chat as a link), clearing the donation
// cooldown with gold coins, and the cooldown-tick fan-out. A family of the request hub
// (GameRoutine derives from it). Main thread only.
//
//   hub->ReqContributeSummonsPoint(ItemType(6590));   // one item less at once, then the record
//   hub->ReqSummonMonster(3, {120, 455});             // chat: {"level":3,"pos":[120,455]}
//
// Only a summon the server accepted is announced; the position announced is the one passed.
#pragma once

#include <cstdint>
#include <vector>

#include "routine/HubCore.h"
#include "tables/enums/ItemEnums.h"

namespace routine {

class HubAllianceSummon : public virtual HubCore {
 public:
  void ReqGetSummonHistory();
  void ReqContributeSummonsPoint(nDataTables::ItemType itemType);
  void ReqSummonMonster(int32_t level, const std::vector<int32_t>& pos);
  void SendChatForSummonMonster(int32_t level, const std::vector<int32_t>& pos);
  void ReqResetSummonsPointCooldownWithGoldCoin();
  void NotifyUpdateAllianceMonsterCoolTime();
  void NotifySummonMonster();
};

}  // namespace routine
