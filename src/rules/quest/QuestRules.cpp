/*
 * Joins the player's progress in GameData::QuestInfo with the purposes in the quest tables to give
 * texts, counts and states. The recommended quests form a chain: the held data keeps the last
 * rewarded index, and the current quest is derived from it each time it is needed. The reward
 * checks compare a held count with the row's purpose count, so they need both the list entry and
 * the table row. Time quests are judged by their end tick against the server tick, which the
 * shorter overloads fetch themselves.
 */
#include "rules/quest/QuestRules.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/QuestEventHolders.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/QuestEventRecords.h"
#include "rules/text/LocalText.h"
#include "rules/text/QuestTexts.h"
#include "tables/groups/RewardTable.h"
#include "tables/groups/TimeQuestTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::QuestRecycleType;

namespace {

// Without a transport the tick is 0, so a time quest whose end tick lies above 0 reads as still
// running.
int64_t ServerTick() {
  const auto* net = core::services::Get<core::services::Transport>();
  return net ? net->CurServerTick() : 0;
}

const core::cQusetInfo* Info() { return core::GameData::QuestInfo.get(); }

// The current quest is the one after the last rewarded: LastRewardIdx 4 gives 5, and 0 gives the
// first quest, 1. The result 0 means that no chain data is held.
int32_t CurrentRecommendQuestID() {
  const auto* info = Info();
  if (!info || !info->RecommendQuestList_data) return 0;
  return info->RecommendQuestList_data->LastRewardIdx + 1;
}

}  // namespace

// The result points into the table's own rows, so it must not outlive the table.
const nDataTables::cQuest_Normal* FindNormalQuest(int32_t questID) {
  for (const auto& r : datatables::QuestTable()->Quest_Normal)
    if (r.QuestIDX == questID) return &r;
  return nullptr;
}

const nDataTables::cQuest_Recommend* FindRecommendQuest(int32_t questID) {
  for (const auto& r : datatables::QuestTable()->Quest_Recommend)
    if (r.QuestIDX == questID) return &r;
  return nullptr;
}

std::string _GetRecommenQuest(nDataTables::UserActionType actionType, const std::string& purpose,
                              int64_t purposeCount, const std::string& fileName, int stringKey) {
  return LocalText(fileName, stringKey, GetPurposeStr(actionType, purpose), purposeCount);
}

std::string _GetRecommendQuest(const nDataTables::cQuest_Recommend& row,
                               const std::string& fileName, int stringKey) {
  return _GetRecommenQuest(row.UserActionType, row.QuestPurpose, row.QuestPurposeCount, fileName,
                           stringKey);
}

std::string GetRecommendQuestName(const nDataTables::cQuest_Recommend& row) {
  return _GetRecommendQuest(row, "String_Name_RecommendQuest", row.QuestStringKey);
}

std::string GetRecommendQuestExplain(const nDataTables::cQuest_Recommend& row) {
  return _GetRecommendQuest(row, "String_Explain_RecommendQuest", row.QuestExplainStringKey);
}

std::string _GetNormalQuest(const nDataTables::cQuest_Normal& row, const std::string& fileName,
                            int stringKey) {
  // The four public texts differ just in sheet and key column. Changing the order of these
  // arguments therefore shifts the placeholders in all four sheets.
  return LocalText(fileName, stringKey, GetPurposeStr(row.UserActionType, row.QuestPurpose),
                   row.QuestPurposeCount, GetQuestPointInfo(row.QuestIDX).amount,
                   row.QuestRepeatCount);
}

std::string GetNormalQuestName(const nDataTables::cQuest_Normal& row) {
  return _GetNormalQuest(row, "String_Name_NormalQuest", row.QuestStringKey);
}
std::string GetNormalQuestExplain(const nDataTables::cQuest_Normal& row) {
  return _GetNormalQuest(row, "String_Explain_NormalQuest", row.QuestExplainStringKey);
}
std::string GetDailyMissionExplain(const nDataTables::cQuest_Normal& row) {
  return _GetNormalQuest(row, "String_Explain_DailyQuest", row.DailyQuestExplainStringKey);
}
std::string GetDailyMissionGetPointExplain(const nDataTables::cQuest_Normal& row) {
  return _GetNormalQuest(row, "String_Explain_DailyQuestGetPoint", row.DailyQuestGetPointExplain);
}

// Looks for the step after the last rewarded one. With LastRewardAchievementIdx 2 it takes the row
// of sequence 3; if that row asks for 10, a count of 10 gives 1 and a count of 9 gives 0.
int32_t GetQuestCumulativeRewardCnt() {
  const auto* info = Info();
  if (!info || !info->AchievementList_data || !info->AchievementList_data->AchievementList)
    return 0;
  constexpr auto kQuestComplete = nDataTables::AchievementQuestType::AQT_QuestComplete;
  for (const auto& entry : *info->AchievementList_data->AchievementList) {
    if (entry.AchievementType != static_cast<uint16_t>(kQuestComplete)) continue;
    for (const auto& row : datatables::QuestTable()->Quest_Achievement)
      if (row.AchievementQuestType == kQuestComplete &&
          row.AchievementSequence == entry.LastRewardAchievementIdx + 1)
        return entry.AchievementCount >= row.AchievementPurposeCount ? 1 : 0;
    // The first entry of this type settles the answer. No row for the next sequence means there is
    // no further step to reward.
    return 0;
  }
  return 0;
}

int64_t GetCurrentRecommendQuestCnt() {
  const auto* info = Info();
  if (!info || !info->RecommendQuestList_data || !info->RecommendQuestList_data->RecommandQuestList)
    return 0;
  const int32_t current = CurrentRecommendQuestID();
  for (const auto& q : *info->RecommendQuestList_data->RecommandQuestList)
    if (q.QuestID == current) return q.CurrentCount;
  // A current quest without an entry reads as no progress.
  return 0;
}

void SetCurrentRecommendQuestCnt(int64_t count) {
  auto* info = core::GameData::QuestInfo.get();
  if (!info || !info->RecommendQuestList_data) return;
  // A reference, so that the list created further down lands in the held data and not in a local
  // copy.
  auto& list = info->RecommendQuestList_data->RecommandQuestList;
  const int32_t current = CurrentRecommendQuestID();
  if (list)
    for (auto& q : *list)
      if (q.QuestID == current) {
        q.CurrentCount = count;
        return;
      }
  // Once the last quest of the chain is rewarded, the current index has no table row; this check
  // keeps an entry for such a quest out of the list.
  if (!FindRecommendQuest(current)) return;
  // The list itself is optional and has to exist before the entry can be appended.
  if (!list) list.emplace();
  pc::RecommendQuest added;
  added.QuestID = current;
  added.CurrentCount = count;
  list->push_back(added);
}

int32_t GetRecommendQuestRewardCnt() {
  const auto* row = FindRecommendQuest(CurrentRecommendQuestID());
  // The row is tested first because the purpose is read from it. A row with purpose 0 counts as
  // reached even without a list entry, since the missing count reads as 0.
  return row && GetCurrentRecommendQuestCnt() >= row->QuestPurposeCount ? 1 : 0;
}

int32_t GetNormalQuestRewardCnt() {
  const auto* info = Info();
  if (!info || !info->NormalQuestList_data || !info->NormalQuestList_data->OpenedQuestList)
    return 0;
  int32_t count = 0;
  // Counts each opened quest that has reached its purpose, so the result can exceed 1. An entry
  // whose quest has no table row is skipped, as its purpose is unknown.
  for (const auto& q : *info->NormalQuestList_data->OpenedQuestList)
    if (const auto* row = FindNormalQuest(q.QuestID);
        row && q.CurrentCount >= row->QuestPurposeCount)
      ++count;
  return count;
}

std::vector<pc::InvenItem> GetNormalReward(int32_t questID) {
  const auto* row = FindNormalQuest(questID);
  if (!row) return {};
  return datatables::RewardTable()->GetRewardItemList(
      nDataTables::CommonRewardTypeGroup::CRTG_FixReward, row->QuestRewardIDX);
}

TimeQuestState GetTimeQuestState(int32_t timeQuestID, int64_t serverTick) {
  const auto* info = Info();
  const int32_t current = info && info->myTimeQuestInfo ? info->myTimeQuestInfo->CurrentQuestID : 0;
  // An index of 0 stands for no quest under way. Asking for 15 while 12 is current gives
  // CantStart; asking for 15 while current is 0 gives CanStart.
  if (timeQuestID != current)
    return current != 0 ? TimeQuestState::CantStart : TimeQuestState::CanStart;
  return info->myTimeQuestInfo->CurrentQuestEndTick >= serverTick ? TimeQuestState::Current
                                                                  : TimeQuestState::Receivable;
}

const nDataTables::cTimeQuest_Data* FindTimeQuestData(int32_t timeQuestID) {
  auto table = datatables::TimeQuestTable();
  if (!table) return nullptr;
  for (const auto& row : table->TimeQuest_Data)
    if (row.TimeQuestID == timeQuestID) return &row;
  return nullptr;
}

TimeQuestState GetTimeQuestState(int32_t timeQuestID) {
  return GetTimeQuestState(timeQuestID, ServerTick());
}

bool CheckTimeQuestRewardReceivable(int64_t serverTick) {
  const auto* info = Info();
  if (!info || !info->myTimeQuestInfo) return false;
  const auto& time = *info->myTimeQuestInfo;
  // The index is checked as well as the tick, so an end tick of 0 with no quest under way does not
  // read as a reward.
  return time.CurrentQuestID != 0 && serverTick >= time.CurrentQuestEndTick;
}

bool CheckTimeQuestRewardReceivable() { return CheckTimeQuestRewardReceivable(ServerTick()); }

}  // namespace rules::GameUtils
