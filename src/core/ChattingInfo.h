// Chat state: the room the server put the lord in, the stored lines and the loaded range per
// chat type, the senders' profiles and the text colours. Renewed on entering a chat room and
// each time the login screen starts.
//
//   auto& chat = *core::GameData::ChattingInfo;
//   chat.AddChattingMessage(lines, ChattingType::CTT_Continent);  // merged, sorted, capped
//   for (const core::ClaMessage& m : chat.Chats[ChattingType::CTT_Continent]) ...
//
// A room's lines are in ID order, a date divider before the line whose ID it shares; at most
// GameConst::MaxChatSaveMessage are kept, the oldest dropped first (the room's first known id
// then moves to the oldest line kept, so paging back brings the dropped ones again).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ClaMessage.h"
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {
struct ChattingMessage;
struct LordProfile;
}  // namespace packet_client2continent

namespace core {

class cChattingInfo {
 public:
  cChattingInfo();
  ~cChattingInfo();

  // Forgets what was loaded of one chat, as if it had never been opened.
  void ClearChat(nDataTables::ChattingType type);
  // The lines join the room in order, each id once (a date divider apart from its line): a line
  // already held or repeated in the page takes the later copy's place. The room then keeps its
  // newest MaxChatSaveMessage entries.
  void AddChattingMessage(std::vector<ClaMessage> lines, nDataTables::ChattingType type);
  // Widens the chat type's known [first, last] ids with the lines; never narrows.
  void SetChattingFirstAndLastID(const std::vector<packet_client2continent::ChattingMessage>& lines,
                                 nDataTables::ChattingType type);
  // The first known id (the largest 64-bit value when nothing is known).
  int64_t FirstKnownID(nDataTables::ChattingType type);
  int64_t LastKnownID(nDataTables::ChattingType type);
  // Whether the room's oldest line has been reached (its end marker is stored).
  bool HasEndMarker(nDataTables::ChattingType type) const;

  int32_t RoomNumber = -1;
  int32_t CompareRoomNumber = -1;
  std::map<nDataTables::ChattingType, std::vector<ClaMessage>> Chats;
  std::vector<packet_client2continent::LordProfile> LordProfiles;
  // [first id, last id] of the loaded messages; [max, min] means nothing loaded.
  std::map<nDataTables::ChattingType, std::vector<int64_t>> chattingFirstAndLastID;
  int32_t ReportMessageCount = 0;
  int32_t ReportProfileCount = 0;
  std::string BackgroundPicturePath = "ChattingBackGround";
  std::string normalTextHexCode = "FFFFFFFF";
  std::string noticeTextHexCode = "FFFFFFFF";
  std::string systemTextHexCode = "FFFFFFFF";
  std::string vipTextHexCode = "FFD93AFF";
  std::string urlTextHexCode = "95E91BFF";
  std::string lordNickNameHexCode = "FF8A30FF";
  int64_t lastStickerconChattingTime = 0;
};

}  // namespace core
