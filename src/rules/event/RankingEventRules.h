// The action-point ranking events (raid, monster invasion): their rows, the groups the client
// refreshes, whether the lord has been in the alliance long enough to take part, and the start
// notices shown after entering the town.
//
//   const auto* row = rules::GameUtils::FindRankingAttribute(APRT_RaidEvent_Lord);
//   if (!rules::GameUtils::CheckPossibleAllianceJoinActionEventTime(group, now)) ...;
//   rules::GameUtils::SetNotifyPopupWithStartEventTime();   // after the login reaches the town
//
// The notices open their toasts through GetStartEventNoticeHooks(), which the client fills.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/enums/ShopEventEnums.h"

namespace nDataTables {
struct cRanking_Attribute;
struct cRankingGroup_Attribute;
}  // namespace nDataTables

namespace rules::GameUtils {

// The first row of the ranking (or of the group); null without one.
const nDataTables::cRanking_Attribute* FindRankingAttribute(
    nDataTables::ActionPointRankingType type);
const nDataTables::cRankingGroup_Attribute* FindRankingGroupAttribute(
    nDataTables::ActionPointRankingGroupType group);
// The group row of the ranking's first row; null when either is missing.
const nDataTables::cRankingGroup_Attribute* FindRankingGroupOfRanking(
    nDataTables::ActionPointRankingType type);

// The groups whose times the client keeps: the raid, then the monster invasion.
std::vector<nDataTables::ActionPointRankingGroupType> GetAllRankingGroupList();

// The text of "String_Name_Mail" for the ranking's mail title; empty without a mapping row.
std::string GetActionRankingName(nDataTables::ActionPointRankingType type);

// The lord has been in the alliance for the group's join limit. False without a stored event
// or an alliance.
bool CheckPossibleAllianceJoinActionEventTime(nDataTables::ActionPointRankingGroupType group,
                                              int64_t now);
bool CheckPossibleAllianceJoinActionEventTime(nDataTables::ActionPointRankingGroupType group);
// Time until the lord may take part; 0 under the same conditions or once past.
int64_t GetRemainTimePossibleAllianceJoinTime(nDataTables::ActionPointRankingGroupType group,
                                              int64_t now);
int64_t GetRemainTimePossibleAllianceJoinTime(nDataTables::ActionPointRankingGroupType group);

// The toasts a start notice opens.
struct StartEventNoticeHooks {
  std::function<void()> raid;                      // carries no text
  std::function<void(const std::string&)> invade;  // with its text
};
StartEventNoticeHooks& GetStartEventNoticeHooks();

// Every group's notice, after the constant's delay from entering the town: the raid only while
// the lord holds a ticket, the invasion only while the alliance's has neither begun nor ended.
void SetNotifyPopupWithStartEventTime();
// One group's notice, shown from the castle level the constant names while its event runs.
void SetNotifyPopupWithStartEventTime(nDataTables::ActionPointRankingGroupType group);

}  // namespace rules::GameUtils
