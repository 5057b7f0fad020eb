// Rules over the held quest lists: the texts of recommended quests, normal quests and daily
// missions, the reward states and the counts behind the quest badges, the progress of the
// current recommended quest, and the state of a time quest.
//
//   int badge = GameUtils::GetRecommendQuestRewardCnt() + GameUtils::GetQuestCumulativeRewardCnt();
//   GameUtils::SetCurrentRecommendQuestCnt(3);   // the chain's current quest, added when missing
//   auto state = GameUtils::GetTimeQuestState(id, serverTick);
//
// The no-argument forms read GameData::QuestInfo and the quest tables; a missing row or list
// counts as nothing (0, the empty text, CantStart).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/groups/QuestTable.h"

namespace packet_client2continent {
struct Achievement;
struct InvenItem;
}  // namespace packet_client2continent
namespace nDataTables {
struct cTimeQuest_Data;
}

namespace rules::GameUtils {

enum class TimeQuestState { Receivable = 0, Current = 1, CanStart = 2, CantStart = 3 };

// The first row of the index; null without one.
const nDataTables::cQuest_Normal* FindNormalQuest(int32_t questID);
const nDataTables::cQuest_Recommend* FindRecommendQuest(int32_t questID);

// "String_Name_RecommendQuest" / "String_Explain_RecommendQuest": purpose name, purpose count.
std::string GetRecommendQuestName(const nDataTables::cQuest_Recommend& row);
std::string GetRecommendQuestExplain(const nDataTables::cQuest_Recommend& row);
std::string _GetRecommenQuest(nDataTables::UserActionType actionType, const std::string& purpose,
                              int64_t purposeCount, const std::string& fileName, int stringKey);
std::string _GetRecommendQuest(const nDataTables::cQuest_Recommend& row,
                               const std::string& fileName, int stringKey);
// Purpose name, purpose count, reward points, repeat count.
std::string GetNormalQuestName(const nDataTables::cQuest_Normal& row);
std::string GetNormalQuestExplain(const nDataTables::cQuest_Normal& row);
std::string GetDailyMissionExplain(const nDataTables::cQuest_Normal& row);
std::string GetDailyMissionGetPointExplain(const nDataTables::cQuest_Normal& row);
std::string _GetNormalQuest(const nDataTables::cQuest_Normal& row, const std::string& fileName,
                            int stringKey);

// (GetRewardState is in rules/town/TownNoticeRules.h.)
// (GetDailyMissionRewardCnt is in rules/town/TownNoticeRules.h.)
// 1 when the next cumulative-quest step can be taken.
int32_t GetQuestCumulativeRewardCnt();
// 1 when the chain's current quest has reached its purpose.
int32_t GetRecommendQuestRewardCnt();
int64_t GetCurrentRecommendQuestCnt();
void SetCurrentRecommendQuestCnt(int64_t count);
int32_t GetNormalQuestRewardCnt();
// The fixed rewards of a normal quest; empty without its row.
std::vector<packet_client2continent::InvenItem> GetNormalReward(int32_t questID);

TimeQuestState GetTimeQuestState(int32_t timeQuestID, int64_t serverTick);
TimeQuestState GetTimeQuestState(int32_t timeQuestID);
bool CheckTimeQuestRewardReceivable(int64_t serverTick);
bool CheckTimeQuestRewardReceivable();
// The shipped row of a time quest; null without one.
const nDataTables::cTimeQuest_Data* FindTimeQuestData(int32_t timeQuestID);

}  // namespace rules::GameUtils
