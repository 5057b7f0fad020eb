#include "login/SocialData.h"

#include <algorithm>
#include <string>
#include <utility>

#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/MarchRecords.h"

namespace login {

namespace {

// Every war list's common record, in list order.
template <class List>
void CollectBases(const std::optional<List>& list, std::vector<const pc::BaseMultiWarInfo*>& out) {
  if (!list) return;
  for (const auto& war : *list)
    if (war.BaseWarInfo) out.push_back(war.BaseWarInfo.get());
}

}  // namespace

std::optional<int64_t> WaitingRallyStartTick(const pc::AllianceMultiWarInfo& wars) {
  std::vector<const pc::BaseMultiWarInfo*> all;
  CollectBases(wars.TownWarList, all);
  CollectBases(wars.RaidMonsterWarList, all);
  CollectBases(wars.BanditNestWarList, all);
  CollectBases(wars.AllianceBuildingWarList, all);
  CollectBases(wars.PalaceWarList, all);
  CollectBases(wars.WonderWarList, all);
  CollectBases(wars.AlMonsterWarList, all);
  std::stable_sort(all.begin(), all.end(), [](const auto* a, const auto* b) {
    return a->MarchStartTick > b->MarchStartTick;
  });
  constexpr uint16_t kWaiting = 1;  // MMCS_Waiting
  for (const auto* war : all)
    if (war->MarchCurrentState == kWaiting) return war->MarchStartTick;
  return std::nullopt;
}

void SortWarHistory(pc::RspAllianceWarHistoryList_data& rsp) {
  if (!rsp.WarList) return;
  std::stable_sort(rsp.WarList->begin(), rsp.WarList->end(),
                   [](const auto& a, const auto& b) { return a.WarTime > b.WarTime; });
}

void AddDefaultAllianceMonster(pc::RspGetAllianceFieldObjInfo_data& rsp) {
  if (!rsp.AlFOInfo) rsp.AlFOInfo = std::make_shared<pc::AllianceFieldObjInfo>();
  auto& dens = rsp.AlFOInfo->MonsterInfo;
  if (!dens) dens.emplace();
  if (dens->empty()) dens->emplace_back();
}

void SortQuestRewardSteps(pc::RspGetQuestList_data& rsp) {
  if (rsp.PointRewardStep2RewardInfo)
    std::sort(rsp.PointRewardStep2RewardInfo->begin(), rsp.PointRewardStep2RewardInfo->end());
}

}  // namespace login
