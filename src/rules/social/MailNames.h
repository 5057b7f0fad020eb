// Names the mail rows fill their texts with: events, group packages and ranking groups, each
// read from its sheet. Pure readers of the table store.
//
//   GameUtils::GetNewbieEventName(3);   // "String_Name_Event" text of the event's name key
#pragma once

#include <cstdint>
#include <string>

namespace nDataTables {
enum class ActionPointRankingType : int32_t;
enum class ActionPointRankingGroupType : int32_t;
enum class GroupCashPackageType : int32_t;
}  // namespace nDataTables

namespace rules::GameUtils {

// The newbie event of that index by its first EventNewbie_Attribute row; without a row the
// number with a note that the table lacks it.
std::string GetNewbieEventName(int eventIdx);
// The seasonal event shown in that display place by its first SeasonalEvent_Display row; without
// a row the number with a note that no such display type exists.
std::string GetSeasonEventName(int displayType);
// The "String_Name_Event" name of the cash-charge event, as the event hall shows it; empty
// without a CashChargeEvent row.
std::string GetCashChargeEventName(int64_t eventType);
// The "String_Name_CashPackage" name of the group package's display row; empty without one.
std::string GetGroupCashPackageName(nDataTables::GroupCashPackageType type);
// The group of the first Ranking_Attribute row of the ranking; APRGT_None without one.
nDataTables::ActionPointRankingGroupType ConvertRankTypeToRankGroupType(
    nDataTables::ActionPointRankingType type);

}  // namespace rules::GameUtils
