// Texts of quests: the name of a quest's purpose, the daily missions' names and points, and the
// condition line of a quest-board quest.
//
//   std::string what = rules::GameUtils::GetPurposeStr(UserActionType(12), "BT_Castle");
//   int points = rules::GameUtils::GetQuestPointInfo(questIdx).amount;
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/hero/EffectValueData.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/groups/QuestBoardTable.h"
#include "tables/groups/QuestTable.h"

namespace rules::GameUtils {

// "String_Name_Unit" of the unit's display row; none without one.
std::optional<std::string> GetUnitName(nDataTables::UnitType type);
// The display name of a purpose written as text (a member name or a number of the enumeration
// the action type's ClientQuestUseType names). Empty for UAT_None, for the kinds that name
// nothing, and for a purpose the enumeration does not hold.
std::string GetPurposeStr(nDataTables::UserActionType actionType, std::string_view purpose);
// The same for a purpose given as the enumeration's value; the plain-number kind shows it in
// decimal.
std::string GetPurposeStr(nDataTables::UserActionType actionType, uint16_t purpose);

using rules::QuestPointInfo;
// The first Quest_Normal row of the index; zero points without one.
QuestPointInfo GetQuestPointInfo(int32_t questID);
// "String_Name_DailyQuest": purpose name, purpose count, reward points, repeat count.
std::string GetDailyMissionName(const nDataTables::cQuest_Normal& row);
// The objective of a board quest in short: a purpose, a resource, an item or a quest item.
std::string GetQuestBoardNeedConditionStr(const nDataTables::cQuestBoard_Quest& row);

}  // namespace rules::GameUtils
