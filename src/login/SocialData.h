// The alliance replies of the login chain that are sorted or completed with defaults before they
// are kept. (Chat pages land through the chat store, routine/social/HubChat.h.)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/MyAllianceInfo.h"
#include "protocol/SocialRecords.h"
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {
struct AllianceMultiWarInfo;
struct RspAllianceWarHistoryList_data;
struct RspGetAllianceBookmarkList_data;
struct RspGetAllianceFieldObjInfo_data;
struct RspGetQuestList_data;
}  // namespace packet_client2continent

namespace login {

namespace pc = packet_client2continent;

// The start of the latest waiting rally (MMCS_Waiting) over every war list; none without one.
std::optional<int64_t> WaitingRallyStartTick(const pc::AllianceMultiWarInfo& wars);
// Latest war first.
void SortWarHistory(pc::RspAllianceWarHistoryList_data& rsp);
// Bookmarks without a message get `text`; the holder's helper, which the hub uses too.
using core::SetDefaultBookmarkMsg;
// A reply without monster dens gets one den with every field at its default.
void AddDefaultAllianceMonster(pc::RspGetAllianceFieldObjInfo_data& rsp);
// The point-reward steps in ascending order.
void SortQuestRewardSteps(pc::RspGetQuestList_data& rsp);

}  // namespace login
