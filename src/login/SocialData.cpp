/*
 * Edits two server replies in place: one gets at least one monster entry, the other its reward
 * steps in ascending order.
 */
#include "login/SocialData.h"

#include <algorithm>
#include <string>
#include <utility>

#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/MarchRecords.h"

namespace login {

void AddDefaultAllianceMonster(pc::RspGetAllianceFieldObjInfo_data& rsp) {
  if (!rsp.AlFOInfo) rsp.AlFOInfo = std::make_shared<pc::AllianceFieldObjInfo>();
  auto& dens = rsp.AlFOInfo->MonsterInfo;
  if (!dens) dens.emplace();
  // A list that already has entries is kept; only a missing or empty one gains a default element.
  if (dens->empty()) dens->emplace_back();
}

void SortQuestRewardSteps(pc::RspGetQuestList_data& rsp) {
  if (rsp.PointRewardStep2RewardInfo)
    std::sort(rsp.PointRewardStep2RewardInfo->begin(), rsp.PointRewardStep2RewardInfo->end());
}

}  // namespace login
