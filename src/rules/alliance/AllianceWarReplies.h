// Readers of the alliance's war and bookmark replies, shared by the login chain and the hub:
// the waiting rally's start, the war history's order, the default bookmark text and the total
// count of war entries.
//
//   if (auto tick = rules::GameUtils::FirstWaitingRallyStartTick(*going->MultiWarInfo)) ...
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace packet_client2continent {
struct AllianceMultiWarInfo;
struct AllianceSingleWarInfo;
struct RspAllianceWarHistoryList_data;
struct RspGetAllianceBookmarkList_data;
}  // namespace packet_client2continent

namespace core {
struct AllianceWarInfo;
}

namespace rules::GameUtils {

// The start of the latest waiting rally (MMCS_Waiting) over every war list; none without one.
std::optional<int64_t> WaitingRallyStartTick(
    const packet_client2continent::AllianceMultiWarInfo& wars);
// The start of the first waiting rally in list order (town, raid monster, bandit nest, alliance
// building, palace, wonder, alliance monster); none without one.
std::optional<int64_t> FirstWaitingRallyStartTick(
    const packet_client2continent::AllianceMultiWarInfo& wars);
// Latest war first.
void SortWarHistory(packet_client2continent::RspAllianceWarHistoryList_data& rsp);
// Bookmarks without a message get `text`.
void SetDefaultBookmarkMsg(packet_client2continent::RspGetAllianceBookmarkList_data& rsp,
                           const std::string& text);
// A cell another player names: two numbers, each on the continent.
bool CheckOnContinent(const std::vector<int32_t>& pos);
// Members placed these marks: one whose cell is not on the continent (two numbers, 0 to 999) is
// dropped rather than drawn.
void DropStrayBookmarks(packet_client2continent::RspGetAllianceBookmarkList_data& rsp);

}  // namespace rules::GameUtils
