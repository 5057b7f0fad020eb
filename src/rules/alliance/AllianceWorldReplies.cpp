/*
 * Completes and orders territory and quest replies in place, and finds where an upgraded building
 * stands. The weekly sort includes the reward step sort, so a caller needs only one of them. The
 * position lookup picks a list by type number and leaves the search to FirstPos.
 */
#include "rules/alliance/AllianceWorldReplies.h"

#include <algorithm>
#include <memory>

#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/QuestEventRecords.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;

void AddDefaultAllianceMonster(pc::RspGetAllianceFieldObjInfo_data& rsp) {
  // Works from the outside in, creating only what is missing, since each step reads the level
  // above it. Dens already listed are left as they are.
  if (!rsp.AlFOInfo) rsp.AlFOInfo = std::make_shared<pc::AllianceFieldObjInfo>();
  auto& dens = rsp.AlFOInfo->MonsterInfo;
  if (!dens) dens.emplace();
  if (dens->empty()) dens->emplace_back();
}

void SortQuestRewardSteps(pc::RspGetQuestList_data& rsp) {
  if (rsp.PointRewardStep2RewardInfo)
    std::sort(rsp.PointRewardStep2RewardInfo->begin(), rsp.PointRewardStep2RewardInfo->end());
}

void SortAllianceWeeklyQuestList(pc::RspGetQuestList_data& rsp) {
  SortQuestRewardSteps(rsp);
  if (rsp.OpenedQuestList)
    std::stable_sort(rsp.OpenedQuestList->begin(), rsp.OpenedQuestList->end(),
                     [](const pc::Quest& a, const pc::Quest& b) { return a.QuestID < b.QuestID; });
}

namespace {
// Entries without a Type field skip the type test, so the first one is taken whatever foType is.
template <class List>
std::optional<std::vector<int32_t>> FirstPos(const List& list, uint16_t foType) {
  if (!list) return std::nullopt;
  for (const auto& entry : *list) {
    if constexpr (requires { entry.Type; }) {
      if (entry.Type != foType) continue;
    }
    // The first match settles the result: without a position it gives none, even if a later entry
    // of the type has one.
    if (!entry.Pos || entry.Pos->empty()) return std::nullopt;
    return *entry.Pos;
  }
  return std::nullopt;
}
}  // namespace

std::optional<std::vector<int32_t>> UpgradedBuildingPos(const pc::AllianceFieldObjInfo& info,
                                                        uint16_t foType) {
  // Type 23 lies between the first two ranges and falls through to none.
  if (foType >= 19 && foType <= 22) return FirstPos(info.FortressInfoList, foType);
  if (foType == 24 || foType == 25) return FirstPos(info.FarmInfoList, foType);
  if (foType == 26) return FirstPos(info.DepotInfo, foType);
  return std::nullopt;
}

}  // namespace rules::GameUtils
