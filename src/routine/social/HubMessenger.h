// The group messenger: the lord's groups paged in seven at a time, new groups with their first
// line, the one open conversation loaded in pages around known ids (with the lines the client
// adds: the end of the conversation, the invitation at its start, a divider per local day),
// sending, read state, leaving and the push of new activity. A family of the request hub:
// GameRoutine derives from it. Main thread only.
//
//   hub->ReqGetMyQuillTalkGroupList();                     // the next page, until the end marker
//   hub->ReqRecentMessageByQuillTalkGroup(uuid, nullptr);  // opens the conversation
//
// The store lives in GameData::QuillTalkInfo; its operations are static so the login and the
// push land through them. Pulling older pages for a short conversation stops after
// kMaxCyclePages pages or a page that brings nothing older.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct NotiAriseNewQuillTalk_data;
struct QuillTalkGroupInfo;
struct QuillTalkMessage;
}  // namespace packet_client2continent

namespace core {
struct ClaQuillTalkGroup;
}

namespace routine {

class HubMessenger : public virtual HubCore {
 public:
  using Lines = std::vector<packet_client2continent::QuillTalkMessage>;
  static constexpr int kMaxCyclePages = 200;

  // ---- The store ---------------------------------------------------------------------------
  static void AddMailQuillTalkGroup(const std::vector<core::ClaQuillTalkGroup>& groups);
  static void RemoveQuillTalkGroup(const std::vector<std::string>& groupUUIDs);
  static void SetReadQuillTalkGroup(const std::string& groupUUID);
  static void AddQuillTalkMessage(const packet_client2continent::QuillTalkMessage& line);
  static void AddQuillTalkMessage(const Lines& lines);
  static void AddQuillTalkMessageStartLastID(Lines lines);
  static void AddQuillTalkTimeMessage(Lines& lines);
  static void AddQuillTalkInviteMessage(const std::string& groupUUID);
  static void RemoveQuillTalkBlockMessageList(Lines& lines);
  static void SortQuillTalkMessage();
  // The text a conversation shows for a stored line: a player's words escaped, its cells linked.
  // The store keeps the received text, so a repeat is known by it.
  static void ConvertQuillTalkMsgToCoordinateQuillTalkMsg(
      packet_client2continent::QuillTalkMessage& line);
  // The wrapped page, with the end marker when it is short of a page.
  static std::vector<core::ClaQuillTalkGroup> GroupPage(
      const std::optional<std::vector<packet_client2continent::QuillTalkGroupInfo>>& infos);

  // ---- Requests ----------------------------------------------------------------------------
  void ReqGetMyQuillTalkGroupList(core::voidDelegate callback = nullptr);
  void MakeQuillTalkGroupUseLordNickname(const std::vector<std::string>& nicknames,
                                         const std::string& firstLine);
  void MakeQuillTalkGroupUseLordID(const std::vector<std::string>& lordIDs,
                                   const std::string& firstLine);
  void ReqSendMessageToQuillTalkGroup(const std::string& groupUUID, const std::string& text,
                                      core::voidDelegate callback = nullptr);
  void ReqRecentMessageByQuillTalkGroup(const std::string& groupUUID,
                                        core::voidDelegate callback = nullptr);
  void ReqBackwardMessageByQuillTalkGroup(const std::string& groupUUID,
                                          core::voidDelegate callback = nullptr);
  void ReqBackwardMessageByQuillTalkGroupForCycling(const std::string& groupUUID,
                                                    core::voidDelegate callback);
  void ReqForwardMessageByQuillTalkGroup(const std::string& groupUUID);
  void ReqReadQuillTalkGroupMessage(const std::vector<std::string>& groupUUIDs);
  // Tells the views these groups were read; sends nothing.
  void NotifyReadQuillTalkGroupMessage(const std::vector<std::string>& groupUUIDs);
  void ReqLeaveQuillTalkGroup(const std::vector<std::string>& groupUUIDs);
  // The push of new activity in a group.
  void OnNotiAriseNewQuillTalk(const packet_client2continent::NotiAriseNewQuillTalk_data& noti);
  void NotifyOnNewMailQuillTalkGroup(const packet_client2continent::QuillTalkGroupInfo& info);
  // Opens the conversation popup on the group; the open group hears its newer lines.
  void OpenQuillTalkPopup(const std::string& groupUUID);
  const std::string& OpenQuillTalkGroup() const { return openGroup_; }
  void CloseQuillTalkPopup() { openGroup_.clear(); }

 private:
  void Cycle(const std::string& groupUUID, core::voidDelegate callback, int pagesLeft);
  void SendBackward(const std::string& groupUUID, std::function<void()> after);
  // A lord invited to a new group: as sent (nickname or lord id) and by nickname.
  struct Invitee {
    std::string sent;
    std::string nickname;
  };
  template <class Rsp>
  void MadeGroup(const std::shared_ptr<Rsp>& rsp, std::vector<Invitee> invited,
                 const std::string& firstLine, packet_client2continent::CommandID command);
  // The composer's text to a group, then the group's conversation opens.
  void PostFirstLine(const std::string& groupUUID, const std::string& firstLine);

  std::string openGroup_;
};

}  // namespace routine
