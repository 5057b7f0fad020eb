// The rules of chat lines: a received ChattingMessage becomes the ClaMessage a chat window
// shows (its payload or parameter list read by line type, the line's localized format filled,
// its links marked), and the small chat questions: neighbour lines, emoticon counts, colour
// wrapping, whether the lord may chat in a room, and the stored background picture.
//
//   auto lines = rules::GameUtils::ConvertChattingMessageToClaMessage(rsp->Chats);
//   if (!rules::GameUtils::CheckCanChatting(ChattingType::CTT_Continent)) return;   // toast
//
// Other players' words (nicknames, alliance names and initials, poll texts, chat text) are
// escaped before the client adds its own mark-up, so only the links the client builds from a
// payload are links. A payload that does not read leaves its line as received.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ClaMessage.h"
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {
struct ChattingMessage;
}

namespace rules::GameUtils {

struct EmoticonShortInfo {
  int32_t count = 0;
  bool combineWithSticker = false;  // a sticker with other text beside it
  bool existSticker = false;
};

std::vector<core::ClaMessage> ConvertChattingMessageToClaMessage(
    const std::optional<std::vector<packet_client2continent::ChattingMessage>>& lines);
std::vector<core::ClaMessage> ConvertChattingMessageToClaMessage(
    const std::vector<packet_client2continent::ChattingMessage>& lines);
void SetClaMessageByChattingMessageType(core::ClaMessage& message);

bool CheckShareMailBeSendedCla(nDataTables::ChattingMessageType type);
bool IsStartMultiChattingMessageType(nDataTables::ChattingMessageType type);
// The parameters of a line that carries a list rather than a payload.
std::vector<std::string> GetShareContentListInChattingMessage(
    const std::optional<std::string>& msg, nDataTables::ChattingMessageType type);
// {everything before the last comma, the last piece}.
std::vector<std::string> GetShareContentListAllinaceVoteMsg(std::string_view text);
std::string GetTextWithColor(nDataTables::ChattingMessageType type, std::string_view text);
EmoticonShortInfo GetEmoticonShortInfo(std::string_view text);
// The line `offset` places from the last line with `id`; none (logged) outside the room.
std::optional<core::ClaMessage> GetNextClaMessage(nDataTables::ChattingType type, int64_t id,
                                                  int offset);
// Continent chat needs the castle level of CVT_ContinentChattingUseTownLv (a toast otherwise).
bool CheckCanChatting(nDataTables::ChattingType type);

// The chat background: a file named after the signed-in lord in the folder
// BackgroundPicturePath under the persistent data folder. Only safe characters of the lord's
// id make the name (none: no picture); reads stop at MaxChattingBgCapacity bytes. Without a
// persistent data folder there is no picture folder: nothing is read, made or removed
// relative to the working directory.
std::optional<std::filesystem::path> ChattingBackGroundFolder();
std::optional<std::string> ChattingBackGroundFileName();
std::optional<std::vector<uint8_t>> LoadChattingBackGround();

}  // namespace rules::GameUtils
