/*
 * Works out what the town's notices may show by joining the records in GameData's holders to table
 * rows, mostly by a linear search for the first row of a type. The checks change nothing in the
 * holders, so they can be repeated in any order. Those that depend on time take it as an argument
 * and compare it with stored ticks. The two mini-game checks share one helper, and the castle
 * reward check builds on GetRewardState.
 */
#include "rules/town/TownNoticeRules.h"

#include <algorithm>

#include "base/NanoTicks.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/SmallHolders.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/BattleRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/HeroCommands.h"
#include "protocol/LoginServerRecords.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/SocialRecords.h"
#include "protocol/WorldContentCommands.h"
#include "rules/alliance/AllianceSymbols.h"
#include "rules/device/TableCache.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/groups/ActionButtonTable.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/WorldConquestTable.h"
#include "tables/readers/QuestReaders.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::BuildingType;

namespace {

const core::cMyTownInfo* Town() { return core::GameData::MyTownInfo.get(); }

// Runs the gates shared by both mini-games: the login flag, the pub, the level of the preceding
// building, then the ticket. The caller must pass a button and a ticket that belong to the same
// game.
bool CheckPlayAbleFreeMiniGame(nDataTables::ActionButtonType button, nDataTables::ItemType ticket) {
  if (!CheckMiniGameLock()) return false;
  const core::cMyTownInfo* town = Town();
  if (!town || !town->GetBuildingObj(BuildingType::BT_Pub)) return false;
  const auto& rows = datatables::ActionButtonTable()->ActionButton_Display;
  auto row = std::find_if(rows.begin(), rows.end(),
                          [button](const auto& r) { return r.ActionButtonType == button; });
  // A button without a display row carries no level requirement, so the check goes straight on to
  // the ticket.
  if (row != rows.end()) {
    const pc::BuildingObj* pre = town->GetBuildingObj(row->PrecedeBuildingType);
    if (pre && pre->Level < row->PrecedeBuildingLevel) return false;
  }
  return GetItemCount(ticket) >= 1;
}

}  // namespace

int32_t GetDailyMissionRewardCnt() {
  const auto& quests = core::GameData::QuestInfo;
  const pc::RspGetQuestList_data* daily = quests ? quests->DailyMissionList_data.get() : nullptr;
  if (!daily) return 0;
  // An absent list means that no step has been taken yet, not that the data is unusable, so
  // counting continues with an empty one.
  const std::vector<uint16_t> taken =
      daily->PointRewardStep2RewardInfo.value_or(std::vector<uint16_t>{});
  std::vector<nDataTables::PointRewardStepType> rewarded;
  for (uint16_t step : taken)
    rewarded.push_back(static_cast<nDataTables::PointRewardStepType>(step));
  // The weekly alliance steps share the sheet and its group numbers: only the daily kind counts.
  const auto table = datatables::QuestTable();
  return datatables::ReadyMissionBoxes(
      table->Quest_StepReward, table->Quest_PointRewardStep, nDataTables::QuestRecycleType::QRT_Day,
      daily->CurrentPointRewardGroupIdx, daily->LordQuestPoint, rewarded);
}

RewardState GetRewardState(const nDataTables::cQuest_Achievement& row,
                           const pc::Achievement& achievement) {
  // The table helper judges the step from the last rewarded index and the current count; this
  // switch only translates its answer into the state the views use.
  switch (datatables::AchievementStepState(row, achievement.LastRewardAchievementIdx,
                                           achievement.AchievementCount)) {
    case datatables::QuestStepState::Rewarded:
      return RewardState::Recieved;
    case datatables::QuestStepState::Claimable:
      return RewardState::Receivable;
    case datatables::QuestStepState::InProgress:
      break;
  }
  return RewardState::CantReceive;
}

// Joins three lists by achievement type: the screen's display rows, the quest rows and the lord's
// own progress. The first pair that is not yet Recieved settles the answer.
bool CheckCastleLevelUpRewardLeft() {
  const auto& held = core::GameData::QuestInfo;
  if (!held || !held->AchievementList_data || !held->AchievementList_data->AchievementList) {
    return false;
  }
  const auto& achievements = *held->AchievementList_data->AchievementList;
  auto quests = datatables::QuestTable();
  for (const auto& row : quests->Achievement_UI_Display) {
    if (row.AchievementUIType != nDataTables::AchievementUIType::AUIT_CastleLevelUpReward_UI) {
      continue;
    }
    auto q = std::find_if(
        quests->Quest_Achievement.begin(), quests->Quest_Achievement.end(),
        [&row](const auto& x) { return x.AchievementQuestType == row.AchievementQuestType; });
    const auto type = static_cast<uint16_t>(row.AchievementQuestType);
    auto a = std::find_if(achievements.begin(), achievements.end(),
                          [type](const pc::Achievement& x) { return x.AchievementType == type; });
    // Both iterators must be tested before they are dereferenced below. A display row that lacks
    // either partner is skipped and does not count as a reward left.
    if (q == quests->Quest_Achievement.end() || a == achievements.end()) continue;
    // CantReceive counts as left too, so the answer stays true while a castle level is still to be
    // reached and turns false once every matched row is taken.
    if (GetRewardState(*q, *a) != RewardState::Recieved) return true;
  }
  return false;
}

// True means the games may be shown, despite the name. Before the login answer is held, the result
// is false.
bool CheckMiniGameLock() {
  const auto& login = core::GameData::rspLoginByExtAuthkey;
  return login && login->IsShowMiniGame;
}

bool CheckPlayAbleFreeSlotMachine() {
  return CheckPlayAbleFreeMiniGame(nDataTables::ActionButtonType::ABT_SlotMachine,
                                   nDataTables::ItemType::IT_SlotMachineFreeTicket);
}

bool CheckPlayAbleFreeCardGame() {
  return CheckPlayAbleFreeMiniGame(nDataTables::ActionButtonType::ABT_CardGame,
                                   nDataTables::ItemType::IT_CardGameFreeTicket);
}

bool CheckExistSummonAbleGreatman() {
  const core::cMyTownInfo* town = Town();
  if (!town || !town->Inventory_data || !town->Inventory_data->Inven) return false;
  const auto& owned = core::GameData::GreatmanInfo;
  const auto& conditions = datatables::GreatmanTable()->GreatmanGet_BuyCondition;
  for (const pc::InvenSlot& slot : *town->Inventory_data->Inven) {
    // A slot may hold no item, and reading its type would then dereference nothing.
    if (!slot.Item) continue;
    const auto type = static_cast<nDataTables::ItemType>(slot.Item->ItemType);
    const nDataTables::cItem_List* item = GetItem_List(type);
    if (!item || item->InventoryItemGroupType !=
                     nDataTables::InventoryItemGroupType::IIGT_GreatmanFragment) {
      continue;
    }
    auto row = std::find_if(conditions.begin(), conditions.end(),
                            [type](const auto& r) { return r.UseFragmentItem == type; });
    if (row == conditions.end()) continue;
    const auto man = static_cast<uint16_t>(row->GreatManType);
    // While the great-man holder is absent nobody counts as owned, so the fragment count alone
    // decides.
    const bool mine =
        owned && std::any_of(owned->greatmanInfoList.begin(), owned->greatmanInfoList.end(),
                             [man](const pc::GreatmanInfo& g) { return g.GreatmanType == man; });
    // Each slot is judged on its own count: at a FragmentCost of 50, a slot of 50 qualifies and
    // one of 49 does not.
    if (!mine && slot.Item->ItemCount >= row->FragmentCost) return true;
  }
  return false;
}

bool CheckAbleFreeSummonFragment(int64_t serverTick) {
  const auto& men = core::GameData::GreatmanInfo;
  const pc::RspGetGachaGreatmanInfo_data* gacha =
      men ? men->getGachaGreatmanInfo_data.get() : nullptr;
  if (!gacha) return false;
  const auto& rows = datatables::GreatmanTable()->GreatmanFragment_SummonAttribute;
  auto rowOf = [&rows](nDataTables::GreatmanFragmentSummonType type) {
    auto it = std::find_if(rows.begin(), rows.end(),
                           [type](const auto& r) { return r.GreatmanFragmentSummonType == type; });
    // Null stands for a summon type without a table row; both uses below test for it, and such a
    // type is never due.
    return it == rows.end() ? nullptr : &*it;
  };
  using nDataTables::GreatmanFragmentSummonType;
  // The normal summon needs both a free count below the maximum and an elapsed wait. With a
  // regeneration time of 3600 seconds it is due from 3,600,000,000,000 nanoseconds after the last
  // free one. If it is not due, the rare summon still gets its turn.
  if (const auto* normal = rowOf(GreatmanFragmentSummonType::GFST_Normal)) {
    if (gacha->FreeNormalGachaCount < normal->MaxFreeSummonCount &&
        serverTick >=
            base::SaturatingAdd(gacha->LastFreeNormalGachaGreatmanTick,
                                base::SecToNano(int64_t{normal->FreeSummonRegenTimeSec}))) {
      return true;
    }
  }
  // The rare summon has no count limit here; the wait since its own last tick is the only test.
  const auto* rare = rowOf(GreatmanFragmentSummonType::GFST_Rare);
  return rare &&
         serverTick >= base::SaturatingAdd(gacha->LastFreeRareGachaGreatmanTick,
                                           base::SecToNano(int64_t{rare->FreeSummonRegenTimeSec}));
}

bool CheckExistCompletedGreatmanTraining(int64_t serverTime) {
  const auto& men = core::GameData::GreatmanInfo;
  const auto* list = men ? men->getTrainingGreatmanInfoList.get() : nullptr;
  if (!list || !list->TrainingList) return false;
  return std::any_of(list->TrainingList->begin(), list->TrainingList->end(),
                     [serverTime](const pc::GreatmanTrainingSlotInfo& s) {
                       // A GreatmanType of 0 marks an empty slot, whose EndTime must not count.
                       // Training is complete at the exact end time, not just after it.
                       return s.GreatmanType != 0 && serverTime >= s.EndTime;
                     });
}

bool CheckContentsLimit(nDataTables::ContentTypeGroup group) {
  const core::cMyTownInfo* town = Town();
  if (!town) return false;
  for (const auto& row : datatables::BuildingTable()->ContentLimit_Data) {
    // The first row of the group decides and later ones are not read. With an OpenCastleLevel of
    // 10, level 9 is refused and level 10 passes.
    if (row.ContentTypeGroup == group) return town->GetCastleLevel() >= row.OpenCastleLevel;
  }
  return false;
}

AllianceSymbol GetRecommendAllianceSymbol(const std::function<int(int)>& pick) {
  const auto& alliance = core::GameData::MyAllianceInfo;
  if (alliance && alliance->IsAllianceMember()) {
    const auto& data = alliance->MyAllianceInfo_data;
    if (data && data->Info && data->Info->MyAlliance && data->Info->MyAlliance->Symbol) {
      return *data->Info->MyAlliance->Symbol;
    }
    // A member whose alliance data or symbol is absent gets an empty symbol; the recommended list
    // is only for lords without an alliance.
    return {};
  }
  const core::cMyTownInfo* town = Town();
  const auto* list =
      town && town->RecommendAllianceInfoList && town->RecommendAllianceInfoList->AllianceList
          ? &*town->RecommendAllianceInfoList->AllianceList
          : nullptr;
  if (!list || list->empty()) return GetSymbolRandomPresetDataList(pick);
  const int n = static_cast<int>(list->size());
  // In C++ the remainder keeps the sign of the dividend, so n is added before the second
  // remainder. With three alliances, index 7 gives 1 and index -1 gives 2. The empty list was
  // handled above, so n is not zero.
  const int idx = ((town->recommendAllianceIdx % n) + n) % n;
  return (*list)[idx].Symbol.value_or(AllianceSymbol{});
}

std::string LoadAllianceSymbol3D() {
  return "Building_Atlas_Common/Common_RecommendAllianceFlag/RecommendAllianceFlag_Town";
}

ConquestShipIcon GetWorldConquestShipIcon(uint16_t contentScheduleDayType) {
  const auto& held = core::GameData::WorldConquestData;
  const auto* info = held ? held->LordConquestInfo.get() : nullptr;
  const auto& areas = datatables::WorldConquestTable()->WorldConquest_AreaAttribute;
  // Finds the day on which an area is scheduled; -1 marks an area without a table row.
  auto dayOf = [&areas](uint16_t area) -> int {
    for (const auto& row : areas) {
      if (static_cast<uint16_t>(row.WorldConquestAreaType) == area) {
        return static_cast<int>(row.ContentScheduleDayType);
      }
    }
    return -1;
  };
  // Untaken profit is looked for first, so TakeReward wins over Enter when both would apply.
  if (info && info->ConquestInfo) {
    for (const pc::LordConquestInfo& area : *info->ConquestInfo) {
      const bool today = dayOf(area.ExplorationType) == int{info->ContentScheduleDayType};
      // Profit in an area of the current day is passed over. The current day here is the one
      // stored with the conquest info, not the argument.
      if (!today && area.Profit >= 1 && !area.TakeProfit) return ConquestShipIcon::TakeReward;
    }
  }
  // Entry goes by the day the caller passes in, and one scheduled area is enough.
  const bool dayHasArea = std::any_of(areas.begin(), areas.end(), [&](const auto& row) {
    return static_cast<uint16_t>(row.ContentScheduleDayType) == contentScheduleDayType;
  });
  return dayHasArea ? ConquestShipIcon::Enter : ConquestShipIcon::None;
}

}  // namespace rules::GameUtils
