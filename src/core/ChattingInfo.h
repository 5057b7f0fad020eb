// Chat state: the room the server put the lord in, the loaded range per chat type, the
// senders' profiles and the text colours. Renewed on entering a chat room and each time the
// login screen starts.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {
struct LordProfile;
}

namespace core {

class cChattingInfo {
 public:
  cChattingInfo();
  ~cChattingInfo();

  // Forgets what was loaded of one chat, as if it had never been opened.
  void ClearChat(nDataTables::ChattingType type);

  int32_t RoomNumber = -1;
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
