/*
 * Sends the time and phase quest requests, applies the replies to the state held in
 * GameData::QuestInfo and tells the views through Notify. Reward items are not read from a reply:
 * they are looked up by FixRewardIDX in the local tables and credited through GameRoutine.
 * Starting, finishing or claiming a time quest leads back to ReqTimeQuestInfo, whose reply stores
 * the new info and restarts the countdown; the countdown asks again once the reset time has
 * passed. Acceleration instead edits the held info in place. The phase quests have no timer: a
 * quest reward edits the held list, a grade reward asks for the list anew.
 */
#include "routine/quest/HubTimeQuest.h"

#include <algorithm>

#include "base/NanoTicks.h"
#include "base/SaturatingCast.h"
#include "core/GameData.h"
#include "core/services/HubPopups.h"
#include "core/services/HubTown.h"
#include "core/services/Services.h"
#include "protocol/EventCommands.h"
#include "protocol/QuestEventRecords.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "rules/quest/QuestRules.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/PhaseQuestTable.h"
#include "tables/groups/RewardTable.h"
#include "tables/groups/TimeQuestTable.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::CommonRewardTypeGroup;
using nDataTables::PhaseQuestGroupType;

namespace {

// May be null, so callers test the result before they touch the held quest state.
core::cQusetInfo* Quests() { return core::GameData::QuestInfo.get(); }

// Empty when the reward table is not available; the reply handlers then credit nothing but still
// finish their other steps.
std::vector<pc::InvenItem> FixReward(int32_t fixRewardIDX) {
  auto rewards = datatables::RewardTable();
  if (!rewards) return {};
  return rewards->GetRewardItemList(CommonRewardTypeGroup::CRTG_FixReward, fixRewardIDX);
}

// Returns the first group of the type, or null while no list is held. The pointer reaches into the
// held reply, so use it at once: the next phase info reply replaces that object.
pc::PhaseQuestGroupInfo* PhaseGroup(PhaseQuestGroupType type) {
  auto* q = Quests();
  if (!q || !q->PhaseQuestInfo_data || !q->PhaseQuestInfo_data->QuestManList) return nullptr;
  for (auto& g : *q->PhaseQuestInfo_data->QuestManList)
    if (g.QuestType == static_cast<uint16_t>(type)) return &g;
  return nullptr;
}

}  // namespace

// ---- Time quests -------------------------------------------------------------------------------

void HubTimeQuest::ReqTimeQuestInfo(net::SendType sendType) {
  Send(
      pc::ReqTimeQuestInfo_data{},
      [this](const std::shared_ptr<pc::RspTimeQuestInfo_data>& rsp) {
        // Store first: the countdown takes its info from QuestInfo when it runs, and the views
        // read the same place once notified.
        if (auto* q = Quests()) q->myTimeQuestInfo = rsp->Info;
        StartTimeQuestResetTimer();
        NotifyUpdateTimeQuestInfo();
      },
      sendType);
}

void HubTimeQuest::ReqStartTimeQuest(int32_t timeQuestID) {
  pc::ReqStartTimeQuest_data req;
  req.TimeQuestID = timeQuestID;
  // The reply's content is not used; the new quest's id and end tick arrive with the info request.
  Send(req, [this](const std::shared_ptr<pc::RspStartTimeQuest_data>&) { ReqTimeQuestInfo(); });
}

void HubTimeQuest::ReqTakeTimeQuestReward() {
  Send(pc::ReqTakeTimeQuestReward_data{},
       [this](const std::shared_ptr<pc::RspTakeTimeQuestReward_data>&) {
         // The held info still names the quest just finished.
         auto* q = Quests();
         // Look the row up before ReqTimeQuestInfo below, because its reply replaces the id this
         // depends on. With no info or no row, no items are credited, yet the wallet, the info and
         // the board count are still updated.
         const auto* row =
             q && q->myTimeQuestInfo
                 ? rules::GameUtils::FindTimeQuestData(q->myTimeQuestInfo->CurrentQuestID)
                 : nullptr;
         if (row) {
           const auto items = FixReward(row->FixRewardIDX);
           Self().IncreaseItem(items);
           Self().MakeGatheringItemEff(items, nullptr);
         }
         Self().UpdateWalletInfo();
         ReqTimeQuestInfo();
         // The board counts a time quest when its reward is claimed, not when its countdown ends.
         Self().AddQuestBoardProgressCount(nDataTables::UserActionType::UAT_DoneTimeQuestCount, 1);
       });
}

void HubTimeQuest::ReqFinishTimeQuest() {
  // Credits no items; the reward belongs to ReqTakeTimeQuestReward. Only the wallet and the quest
  // info are refreshed.
  Send(pc::ReqFinishTimeQuest_data{}, [this](const std::shared_ptr<pc::RspFinishTimeQuest_data>&) {
    Self().UpdateWalletInfo();
    ReqTimeQuestInfo();
  });
}

void HubTimeQuest::ReqAccelerateTimeQuest(const pc::InvenItem& useItem) {
  pc::ReqAccelerateTimeQuest_data req;
  req.UseItem = std::make_shared<pc::InvenItem>(useItem);
  // The item is captured by value, since the reply comes after the caller's reference may have
  // ended.
  Send(req, [this, useItem](const std::shared_ptr<pc::RspAccelerateTimeQuest_data>&) {
    auto* town = core::services::Get<core::services::HubTown>();
    // Seconds that one item takes off, or nothing when the town service is absent or gives no
    // value; the end tick then stays as it is.
    const auto shorten = town ? town->AccelerationTimeShorten(useItem.ItemType) : std::nullopt;
    auto* q = Quests();
    if (shorten && q && q->myTimeQuestInfo) {
      // The cut is seconds per item times count, turned into nanoseconds: 300 seconds with 2 items
      // moves the end 600 seconds earlier. With 500 seconds left the end lands 100 seconds in the
      // past, and the popup is told 0. A negative count cuts nothing, and the saturating steps
      // keep huge values from wrapping round.
      auto& info = *q->myTimeQuestInfo;
      const int64_t cut = rules::GameUtils::ChangeSecToNanoSec(
          base::SaturatingMul(*shorten, std::max<int64_t>(useItem.ItemCount, 0)));
      info.CurrentQuestEndTick = base::SaturatingSub(info.CurrentQuestEndTick, cut);
      // The boost popup reads the argument as the time still left, as for the other speed-ups.
      Self().NotifyUsedBoostItem(std::max<int64_t>(
          base::SaturatingSub(info.CurrentQuestEndTick, HubNet::CurrentServerTick()), 0));
    }
    Self().DecreaseItem(useItem.ItemType, useItem.ItemCount);
    // A new run starts with its finished flag clear, so it can announce the finish if the cut has
    // passed the end.
    StartTimeQuestResetTimer();
  });
}

void HubTimeQuest::StartTimeQuestResetTimer() {
  StartCoroutine(coroutineTimeQuestResetTimer, CoroutineTimeQuestResetTimer(&Self()));
}

void HubTimeQuest::StopTimeQuestResetTimer() {
  StopCoroutineAfterNullCheck(coroutineTimeQuestResetTimer);
}

engine::Routine HubTimeQuest::CoroutineTimeQuestResetTimer(GameRoutine* self) {
  auto* q = Quests();
  // Acceleration changes this object in place; a new info reply restarts the routine.
  const std::shared_ptr<pc::MyTimeQuestInfo> info = q ? q->myTimeQuestInfo : nullptr;
  // Without held info there is nothing to count; the next info reply starts a new run.
  if (!info) co_return;
  // The row and total are read once, as the quest id is expected to stay the same for the whole
  // run. The end tick is read again on each pass, so an acceleration shows.
  const auto* row = rules::GameUtils::FindTimeQuestData(info->CurrentQuestID);
  const int64_t total = row ? rules::GameUtils::ChangeSecToNanoSec(int64_t{row->QuestTimeSec}) : 0;
  bool finished = false;
  for (;;) {
    const int64_t now = HubNet::CurrentServerTick();
    // Id 0 means no quest is running. The loop goes on even so, because the reset time still has
    // to be watched.
    if (info->CurrentQuestID != 0 && row) {
      const int64_t remain = base::SaturatingSub(info->CurrentQuestEndTick, now);
      if (remain > 0) {
        self->NotifyUpdateTimeQeustRemainTimer(remain, total);
      } else if (!finished) {
        // The loop keeps running after the end until the reset, so without this flag the views
        // would hear of the finish on each pass.
        finished = true;
        self->NotifyFinishTimeQuest();
      }
    }
    // The run ends here whether or not Allow lets the request out. If it refuses, no countdown
    // runs until something calls StartTimeQuestResetTimer again.
    if (info->NextResetTick < now) {
      if (self->pastDueTimeQuestAsks.Allow("time quest reset", info->NextResetTick,
                                           self->GetEngine().Time(), "time quest reset"))
        self->ReqTimeQuestInfo();
      co_return;
    }
    engine::WaitSeconds step = self->UpdateTimeStamp;
    co_await step;
  }
}

void HubTimeQuest::NotifyUpdateTimeQuestInfo() {
  Notify([](core::GameNotification& v) { v.OnUpdateTimeQuestInfo(); });
}

void HubTimeQuest::NotifyUpdateTimeQeustRemainTimer(int64_t remainTime, int64_t totalTime) {
  Notify([=](core::GameNotification& v) { v.OnUpdateTimeQeustRemainTimer(remainTime, totalTime); });
}

void HubTimeQuest::NotifyFinishTimeQuest() {
  Notify([](core::GameNotification& v) { v.OnFinishTimeQuest(); });
}

void HubTimeQuest::NotifyAccelerateTimeQuest(const pc::InvenItem& item) {
  Notify([&item](core::GameNotification& v) { v.OnAccelerateTimeQuest(item); });
}

// ---- Hero (phase) quests -----------------------------------------------------------------------

void HubTimeQuest::ReqGetPhaseQuestInfo(net::SendType sendType) {
  Send(
      pc::ReqGetPhaseQuestInfo_data{},
      [this](const std::shared_ptr<pc::RspGetPhaseQuestInfo_data>& rsp) {
        // The whole reply is kept, so pointers into the earlier group list must not outlive this
        // line.
        if (auto* q = Quests()) q->PhaseQuestInfo_data = rsp;
        NotifyUpdatePhaseQuestData();
      },
      sendType);
}

void HubTimeQuest::ReqPhaseQuestReward(PhaseQuestGroupType questType, int32_t questID) {
  pc::ReqPhaseQuestReward_data req;
  req.QuestType = static_cast<uint16_t>(questType);
  req.QuestID = questID;
  Send(req, [this, questType, questID](const std::shared_ptr<pc::RspPhaseQuestReward_data>&) {
    // The held list is edited here instead of being requested again, so this must come before the
    // notification at the end.
    if (auto* group = PhaseGroup(questType); group && group->QuestList) {
      auto& list = *group->QuestList;
      for (auto& quest : list)
        if (quest.QuestID == questID) quest.IsReward = true;
      // The group's flag is set once no quest in it is left unclaimed: with three quests and two
      // already taken, claiming the third sets it.
      if (std::all_of(list.begin(), list.end(), [](const auto& e) { return e.IsReward; }))
        group->IsGetGradeReward = true;
    }
    std::vector<pc::InvenItem> items;
    // Rows are matched on group type and quest id together; the first match gives the reward. No
    // match leaves the items empty.
    if (auto table = datatables::PhaseQuestTable()) {
      for (const auto& row : table->PhaseQuest_Quest) {
        if (row.PhaseQuestGroupType == questType && row.QuestID == questID) {
          items = FixReward(row.FixRewardIDX);
          break;
        }
      }
    }
    Self().MakeGatheringItemEff(items, nullptr);
    Self().IncreaseItem(items);
    Self().UpdateWalletInfo();
    NotifyUpdatePhaseQuestData();
  });
}

void HubTimeQuest::ReqPhaseQuestGradeReward(PhaseQuestGroupType questType) {
  pc::ReqPhaseQuestGradeReward_data req;
  req.QuestType = static_cast<uint16_t>(questType);
  Send(req, [this, questType](const std::shared_ptr<pc::RspPhaseQuestGradeReward_data>&) {
    // The lowest held step of the group is the one just claimed.
    const pc::PhaseQuestGroupInfo* first = nullptr;
    // Must run before ReqGetPhaseQuestInfo, whose reply replaces the list and with it the claimed
    // step. With held grades 3, 2 and 4 the search settles on 2, and the reward row with step 2 is
    // paid.
    if (auto* q = Quests(); q && q->PhaseQuestInfo_data && q->PhaseQuestInfo_data->QuestManList) {
      for (const auto& g : *q->PhaseQuestInfo_data->QuestManList)
        if (g.QuestType == static_cast<uint16_t>(questType) && (!first || g.Grade < first->Grade))
          first = &g;
    }
    auto table = datatables::PhaseQuestTable();
    if (first && table) {
      for (const auto& row : table->PhaseQuest_PhaseReward) {
        if (row.PhaseQuestGroupType == questType && row.PhaseQuestStep == first->Grade) {
          const auto items = FixReward(row.FixRewardIDX);
          Self().MakeGatheringItemEff(items, nullptr);
          Self().IncreaseItem(items);
          break;
        }
      }
    }
    // Asked for even when no reward row was found, so the held groups follow the server; its reply
    // also notifies the views.
    ReqGetPhaseQuestInfo();
  });
}

void HubTimeQuest::NotifyUpdatePhaseQuestData() {
  Notify([](core::GameNotification& v) { v.OnUpdatePhaseQuestData(); });
}

}  // namespace routine
