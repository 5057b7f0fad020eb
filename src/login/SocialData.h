// The alliance replies of the login chain that are sorted or completed with defaults before they
// are kept. (Chat pages land through the chat store, routine/social/HubChat.h.)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/SocialRecords.h"
#include "rules/alliance/AllianceWarReplies.h"
#include "rules/alliance/AllianceWorldReplies.h"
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

// The war and bookmark readers the hub shares (rules/alliance/AllianceWarReplies.h).
using rules::GameUtils::SetDefaultBookmarkMsg;
using rules::GameUtils::SortWarHistory;
using rules::GameUtils::WaitingRallyStartTick;
// The territory and quest shapes the hub shares (rules/alliance/AllianceWorldReplies.h).
using rules::GameUtils::AddDefaultAllianceMonster;
using rules::GameUtils::SortQuestRewardSteps;

}  // namespace login
