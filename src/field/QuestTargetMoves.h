// The move button of a quest, mission or recommendation: popups close and the player goes where
// the row's user action is done: the world map (a monster searched first when needed), a popup,
// or, through the town branch, a building in the town.
//
//   rules::GameUtils::MoveToQuestTarget(row);   // a cQuest_Recommend, cQuest_Normal or board row
//   rules::GameUtils::MoveToQuestTarget(UserActionType::UAT_AttackMonsterCount, "", 5);
//
// It never fails its caller: an unknown purpose counts as empty, with a log. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "tables/enums/ShopEventEnums.h"

namespace nDataTables {
struct cQuest_Normal;
struct cQuest_Recommend;
struct cQuestBoard_UserAction;
struct cQuestBoard_QuestItem;
}  // namespace nDataTables

namespace rules::GameUtils {

void MoveToQuestTarget(nDataTables::UserActionType type, const std::string& purpose,
                       int64_t purposeCount);
void MoveToQuestTarget(const nDataTables::cQuest_Normal& row);
void MoveToQuestTarget(const nDataTables::cQuest_Recommend& row);
void MoveToQuestTarget(const nDataTables::cQuestBoard_UserAction& row);
void MoveToQuestTarget(const nDataTables::cQuestBoard_QuestItem& row);

}  // namespace rules::GameUtils
