// The social replies of the login chain, shaped before they are kept: chat pages sorted with a
// date divider before each new day, the known range of message ids per chat type, the merge into
// a room's lines, and the alliance replies that are sorted or completed with defaults.
//
//   page = login::AddChattingMessageForLoadingTime(std::move(page));
//   login::SetChattingFirstAndLastID(page, ChattingType::CTT_Continent);
//   login::AddChattingMessage(held, page);
//
// Lines are ordered by ID; a divider shares the ID of the first line of its day and comes
// before it, so a line and its divider are two entries, never twins.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// ID ascending; on equal IDs the date divider first.
void SortChattingMessages(std::vector<pc::ChattingMessage>& lines);
// The lines sorted, with a divider (CMT_LoadingTime, the line's ID, the local date as text)
// before each line whose local day of the month differs from the line before; the start-of-
// history marker and existing dividers are skipped, and a date already present gets none.
std::vector<pc::ChattingMessage> AddChattingMessageForLoadingTime(
    std::vector<pc::ChattingMessage> lines);
// Widens the chat type's known [first, last] ids in GameData::ChattingInfo; never narrows.
void SetChattingFirstAndLastID(const std::vector<pc::ChattingMessage>& lines,
                               nDataTables::ChattingType type);
// The first known id of the chat type (the largest 64-bit value when nothing is known).
int64_t FirstKnownChatID(nDataTables::ChattingType type);
// Back to nothing known, for both chat types.
void ClearChattingFirstAndLastIDs();
// Adds the lines without a twin (same ID and line type) and keeps the room sorted.
void AddChattingMessage(std::vector<pc::ChattingMessage>& room,
                        const std::vector<pc::ChattingMessage>& lines);

// The start of the latest waiting rally (MMCS_Waiting) over every war list; none without one.
std::optional<int64_t> WaitingRallyStartTick(const pc::AllianceMultiWarInfo& wars);
// Latest war first.
void SortWarHistory(pc::RspAllianceWarHistoryList_data& rsp);
// Bookmarks without a message get `text`.
void SetDefaultBookmarkMsg(pc::RspGetAllianceBookmarkList_data& rsp, const std::string& text);
// A reply without monster dens gets one den with every field at its default.
void AddDefaultAllianceMonster(pc::RspGetAllianceFieldObjInfo_data& rsp);
// The point-reward steps in ascending order.
void SortQuestRewardSteps(pc::RspGetQuestList_data& rsp);

}  // namespace login
