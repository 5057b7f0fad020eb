// Chat rooms: the continent and alliance chat kept in GameData::ChattingInfo, loaded in pages
// around known ids, merged from pushes, and the lines, shares, horn notices and reports the
// lord sends. A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
//
//   hub->ReqRecentChatListByRoom(ChattingType::CTT_Alliance, [] { ... });  // newest page first
//   hub->ReqSendChat(ChattingType::CTT_Continent, CMT_UserMessage, text, false);
//
// A recent load pulls older pages until the room holds a page's worth or its history ends; its
// continuation travels with its own requests, so a load that fails leaves nothing behind for
// the next one. The store operations are static: the login chain lands its pages through them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ClaMessage.h"
#include "routine/HubCore.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/TownEnums.h"

namespace packet_client2continent {
struct ChattingMessage;
struct RspBackwardChatListByRoom_data;
}  // namespace packet_client2continent

namespace routine {

class HubChat : public virtual HubCore {
 public:
  using ChatLines = std::vector<packet_client2continent::ChattingMessage>;
  using ChatType = nDataTables::ChattingType;
  using LineType = nDataTables::ChattingMessageType;
  // Older pages a recent load may pull before it gives up on a server that never ends them.
  static constexpr int kMaxBackwardPages = 200;

  // ---- The store ---------------------------------------------------------------------------
  static void ClearChattingInfo(ChatType type);
  // The lines sorted, a date divider before the first line of each local day.
  static ChatLines AddChattingMessageForLoadingTime(ChatLines lines);
  // A page longer than a room holds keeps its newest MaxChatSaveMessage lines, its spare room
  // freed: a flooded page costs what the room can show. Returns how many were dropped.
  static size_t KeepNewestChatLines(ChatLines& lines);
  static void SetChattingFirstAndLastID(const ChatLines& lines, ChatType type);
  // Drops the lines of lords blocked before the line was sent.
  static void RemoveBlockMessage(std::vector<core::ClaMessage>& lines);
  static void RemoveBlockMessage(ChatLines& lines);
  static void AddChattingMessage(std::vector<core::ClaMessage> lines, ChatType type);
  static void SortClaMessage(std::vector<core::ClaMessage>& lines);
  static void SortClaMessage(ChatLines& lines);
  // A recent or backward page landing: dividers (and the end marker for a short backward
  // page), the known ids, conversion, the block filter and the merge. `page` keeps the shaped
  // raw lines; the result is how many converted lines were merged.
  static size_t StoreChatPage(ChatLines& page, ChatType type, bool backward);
  static bool HasEndMarker(const ChatLines& page);

  // ---- Requests ----------------------------------------------------------------------------
  void ReqRecentChatListByRoom(ChatType type);
  void ReqRecentChatListByRoom(ChatType type, core::voidDelegate callback);
  // The network layer's and the login's recent load.
  void ReqRecentChatting(ChatType type) { ReqRecentChatListByRoom(type); }
  void ReqBackwardChatListByRoom(int64_t baseChatID, ChatType type);
  void ReqBackwardChatListByRoom(
      int64_t baseChatID, ChatType type,
      ReplyCallback<packet_client2continent::RspBackwardChatListByRoom_data> onReply);
  void RspBackwardChatListByRoom(
      ChatType type,
      const std::shared_ptr<packet_client2continent::RspBackwardChatListByRoom_data>& rsp);
  void ReqForwardChatListByRoom(int64_t baseChatID, ChatType type);
  void ReqChangeChatRoom(int32_t roomNumber);
  // The typed-line check (length, emoticons, stickers, blanks); a refusal shows its notice.
  static bool CheckChatText(const std::string& text);
  // Validated first; nothing goes out when the text fails.
  void ReqSendChat(ChatType type, LineType lineType, const std::string& text, bool stickercon);
  // The cool-down of sticker lines and the filter of typed text, then the send.
  void ReqSendChat(ChatType type, LineType lineType, const std::string& text, bool stickercon,
                   core::voidDelegate onSent);
  void ReqSendChatForShare(ChatType type, LineType lineType, const std::string& text);
  // The watch tower's call for support.
  void ReqSendAllianceChat(const std::string& text);
  void ReqGetHornMessage();
  void ReqUseHornByItem(const std::string& text);
  void ReqUseHornByGoldCoin(const std::string& text);
  void ReqReportChatMessage(const std::string& lordID, const std::string& line);
  // The castle level-up share to the alliance chat, when a mapping row names it.
  void ChattingShareLevel(nDataTables::BuildingType type, int level);

  // What the chat window does once the lord confirmed the horn item popup, by item or by gold;
  // filled by the chat screens as they register.
  struct HornHooks {
    core::voidDelegate sendNoticeUseHorn;
    core::voidDelegate sendNoticeUseGoldCoin;
  };
  static HornHooks& ChatWindowHooks();

  // The chat background picture, one file per signed-in lord.
  void SaveChattingBackGround(const std::vector<uint8_t>& bytes);
  void RemoveChattingBackGround();

  void NotifyRecentChatListByRoom(ChatType type);
  void NotifyBackwardChatListByRoom(ChatType type);
  void NotifyForwardChatListByRoom(ChatType type);
  void NotifyChangeChatRoom();
  void NotifySendChat(bool stickercon);
  void NotifySendChatForShare();
  void NotifyUseHorn();

 private:
  void SendRecentChatListByRoom(ChatType type, core::voidDelegate callback);
  // The recent load's continuation: one more older page while the room is short of a page.
  void ContinueRecentChatListByRoom(ChatType type, core::voidDelegate callback, int pagesLeft);
  void FinishRecentChatListByRoom(ChatType type, const core::voidDelegate& callback);
};

}  // namespace routine
