/*
 * Keeps the quilltalk groups and the lines of one conversation in GameData::QuillTalkInfo and
 * exchanges both with the server. Groups arrive in pages or with a notice of new talk, and a short
 * page brings an entry with an empty UUID that marks the end of the list.
 * ReqRecentMessageByQuillTalkGroup starts a conversation by clearing the stored lines and ids;
 * backward and forward requests then extend it from the lowest and highest known ids. Each page
 * widens those ids before blocked lords' lines are removed, and what remains is added without
 * repeats and sorted. Making a group stores it, sends its first line and then loads the
 * conversation.
 */
#include "routine/social/HubMessenger.h"
#include "routine/HubAccess.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "core/services/HubPopups.h"
#include "core/services/NotificationHub.h"
#include "core/services/Services.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/SocialCommands.h"
#include "protocol/SocialRecords.h"
#include "routine/HubCore.h"
#include "routine/HubSend.h"
#include "rules/device/LordRules.h"
#include "rules/social/MailRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextCheck.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "widgets/Markup.h"

namespace routine {

namespace {

namespace pc = packet_client2continent;
// The id of the line that marks the start of a conversation. Being the smallest int64_t, it sorts
// above the other lines, and once it is the lowest known id no later page can replace it.
constexpr int64_t kLineEnd = std::numeric_limits<int64_t>::min();

// Creates the store on first use, so callers need no null check. The reference holds only as long
// as GameData::QuillTalkInfo is not replaced.
core::cQuilltalkInfo& Store() {
  if (!core::GameData::QuillTalkInfo)
    core::GameData::QuillTalkInfo = std::make_shared<core::cQuilltalkInfo>();
  return *core::GameData::QuillTalkInfo;
}

// Lines made by the client (date dividers, the invitation, the end line) carry no nickname.
// Sorting, markup conversion and the repeat check all tell them from players' lines this way.
bool Nameless(const pc::QuillTalkMessage& m) { return !m.Nickname || m.Nickname->empty(); }

// A view into MyTownInfo, not a copy: use it at once and do not keep it for a reply. Without town
// data it is empty, so nobody counts as blocked.
std::span<const pc::LordRelation> Blocked() {
  if (!core::GameData::MyTownInfo) return {};
  return core::GameData::MyTownInfo->BlockLordList;
}

// Empty both for the end marker and for an entry without info, so a non-empty result means a real
// group.
std::string UUIDOf(const core::ClaQuillTalkGroup& g) {
  return g.QuillTalkGroupInfo ? g.QuillTalkGroupInfo->GroupUUID.value_or("") : std::string();
}

// The pointer goes into the stored vector and is invalid once groups are added or removed. An
// empty uuid would match the end marker, so callers that must not touch it test for that first.
core::ClaQuillTalkGroup* FindGroup(const std::string& uuid) {
  auto& list = Store().claQuillTalkGroupList;
  const auto it = std::find_if(list.begin(), list.end(),
                               [&](const core::ClaQuillTalkGroup& g) { return UUIDOf(g) == uuid; });
  return it == list.end() ? nullptr : &*it;
}

// The known ids are either an empty list or the pair {lowest, highest}. This returns kLineEnd both
// when nothing is known and when the start was reached; callers that must tell the two apart check
// the size as well.
int64_t LowestKnown() {
  const auto& ids = Store().quillGroupStartLastID;
  return ids.size() == 2 ? ids[0] : kLineEnd;
}

// The size of a full page of lines. Group pages are measured with OnceGetMailCount instead.
int Page() { return core::GameConst::OnceGetQuilltalkCount; }

// A repeat has the same id, the same kind (a player's line or the client's own) and the same
// received text: a player's text is kept as received and linked only when shown.
bool IsStored(const pc::QuillTalkMessage& line) {
  const auto& stored = Store().quillTalkMessageList;
  return std::any_of(stored.begin(), stored.end(), [&](const pc::QuillTalkMessage& m) {
    return m.ID == line.ID && Nameless(m) == Nameless(line) && m.Msg == line.Msg;
  });
}

std::string MyNickname() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLordInfo_data || !town->MyLordInfo_data->LordInfo) return {};
  return town->MyLordInfo_data->LordInfo->Nickname.value_or("");
}

// The nickname of a lord the player knows by id (an alliance member or a friend, the lords the
// composer resolves typed names from); empty for anyone else.
std::string KnownNickname(const std::string& lordID) {
  // Alliance members are searched before friends. An empty result makes MadeGroup leave the lord
  // out of the stored member names.
  const auto& alliance = core::GameData::MyAllianceInfo;
  if (alliance && alliance->AllianceMemberPrivateList_data &&
      alliance->AllianceMemberPrivateList_data->List)
    for (const auto& m : *alliance->AllianceMemberPrivateList_data->List)
      if (m.LordID.value_or("") == lordID) return m.Nickname.value_or("");
  if (const auto& town = core::GameData::MyTownInfo)
    for (const auto& f : town->FriendLordList)
      if (f.DstLordID.value_or("") == lordID) return f.Nickname.value_or("");
  return {};
}

// A group the server just made is stored with the members it took (the player first, as the
// group pages list them), so its conversation names them before any group page arrives.
void StoreMadeGroup(const std::string& uuid, const std::vector<std::string>& nicknames) {
  // An entry with an empty UUID would read as the end marker and stop the paging of groups. A
  // group already stored keeps its fuller data from the server.
  if (uuid.empty() || FindGroup(uuid)) return;
  auto info = std::make_shared<pc::QuillTalkGroupInfo>();
  info->GroupUUID = uuid;
  info->MemberShortInfo = std::vector<pc::LordShortInfo>{};
  pc::LordShortInfo me;
  me.Nickname = MyNickname();
  info->MemberShortInfo->push_back(me);
  for (const std::string& name : nicknames) {
    pc::LordShortInfo member;
    member.Nickname = name;
    info->MemberShortInfo->push_back(member);
  }
  HubMessenger::AddMailQuillTalkGroup({{info}});
}

void CloseMailWrite() {
  if (auto* ui = core::services::Get<core::services::HubPopups>())
    ui->ClosePopupOfType(core::services::HubPopup::MailWrite);
}

// Goes through the NotificationHub service; when none is registered, no count is requested.
void RequestUnreadMailCount() {
  if (auto* notices = core::services::Get<core::services::NotificationHub>())
    notices->Request(core::services::HubRequest::ReqGetUnreadMailCount);
}

}  // namespace

// ---- The store ------------------------------------------------------------------------------

void HubMessenger::AddMailQuillTalkGroup(const std::vector<core::ClaQuillTalkGroup>& groups) {
  Store().AddMailQuillTalkGroup(groups);
  if (HubCore* hub = Hub<HubCore>())
    hub->Notify([](core::GameNotification& v) { v.OnSortQuillGroup(); });
}

// Wraps a reply page for the store. If a full page were 20, a reply of 13 would become 14 entries,
// the last being the marker with an empty UUID, while a reply of 20 would get no marker and leave
// the next page to be asked for. A missing list gives just the marker.
std::vector<core::ClaQuillTalkGroup> HubMessenger::GroupPage(
    const std::optional<std::vector<pc::QuillTalkGroupInfo>>& infos) {
  std::vector<core::ClaQuillTalkGroup> groups;
  if (infos)
    for (const auto& info : *infos)
      groups.push_back({std::make_shared<pc::QuillTalkGroupInfo>(info)});
  if (static_cast<int>(groups.size()) < core::GameConst::OnceGetMailCount) {
    auto marker = std::make_shared<pc::QuillTalkGroupInfo>();
    marker->GroupUUID = std::string();
    groups.push_back({marker});
  }
  return groups;
}

void HubMessenger::RemoveQuillTalkGroup(const std::vector<std::string>& groupUUIDs) {
  // The end marker is kept even if the list holds an empty string; losing it would start the
  // paging again.
  std::erase_if(Store().claQuillTalkGroupList, [&](const core::ClaQuillTalkGroup& g) {
    const std::string uuid = UUIDOf(g);
    return !uuid.empty() &&
           std::find(groupUUIDs.begin(), groupUUIDs.end(), uuid) != groupUUIDs.end();
  });
}

void HubMessenger::SetReadQuillTalkGroup(const std::string& groupUUID) {
  if (auto* g = FindGroup(groupUUID); g && g->QuillTalkGroupInfo)
    g->QuillTalkGroupInfo->UnreadCount = 0;
}

void HubMessenger::SortQuillTalkMessage() {
  auto& lines = Store().quillTalkMessageList;
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
    if (a.ID != b.ID) return a.ID < b.ID;
    return Nameless(a) && !Nameless(b);
  });
}

// Escaping has to come before the coordinate links are made, or the link markup would be escaped
// too. Run it once per line: a second pass would escape the first one's result. The client's own
// lines are left alone.
void HubMessenger::ConvertQuillTalkMsgToCoordinateQuillTalkMsg(pc::QuillTalkMessage& line) {
  if (Nameless(line)) return;
  line.Msg =
      rules::GameUtils::SetCoordinateLinkURLText(widgets::EscapeMarkup(line.Msg.value_or("")));
}

void HubMessenger::AddQuillTalkMessage(const pc::QuillTalkMessage& line) {
  AddQuillTalkMessage(Lines{line});
}

void HubMessenger::AddQuillTalkMessage(const Lines& lines) {
  for (const pc::QuillTalkMessage& line : lines) {
    // Another lord's words are kept as plain text, with their cells made links.
    pc::QuillTalkMessage shown = line;
    ConvertQuillTalkMsgToCoordinateQuillTalkMsg(shown);
    // The check uses the converted text because that is the form being stored. As each line is
    // stored before the next is tested, repeats within one batch are dropped too.
    if (!IsStored(shown)) Store().quillTalkMessageList.push_back(std::move(shown));
  }
  SortQuillTalkMessage();
}

// Widens the known id range to cover a page, and never narrows it. With {40, 60} known, a page of
// 20 to 39 gives {20, 60}, and the end line then gives {kLineEnd, 60}. An empty page leaves the
// range as it is. In a conversation without lines the end line sets both ends, and the first real
// line raises the upper one.
void HubMessenger::AddQuillTalkMessageStartLastID(Lines lines) {
  if (lines.empty()) return;
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& a, const auto& b) { return a.ID < b.ID; });
  auto& ids = Store().quillGroupStartLastID;
  if (ids.size() != 2) {
    ids = {lines.front().ID, lines.back().ID};
    return;
  }
  ids[0] = std::min(ids[0], lines.front().ID);
  ids[1] = std::max(ids[1], lines.back().ID);
}

void HubMessenger::AddQuillTalkTimeMessage(Lines& lines) {
  // Starts with the texts already in the page, so the same date text is not added twice.
  std::unordered_set<std::string> texts;
  for (const auto& m : lines)
    if (m.Msg) texts.insert(*m.Msg);
  // The count is taken before the loop so that the dividers appended in it are not visited
  // themselves. Access is by index because push_back may move the elements.
  const size_t count = lines.size();
  // No calendar day is 0, so the first line with a write time counts as a change of day.
  int previousDay = 0;
  for (size_t i = 0; i < count; ++i) {
    const int64_t id = lines[i].ID;
    const int64_t written = lines[i].WriteTime;
    // The end line and lines without a write time have no date to show, and they leave previousDay
    // untouched.
    if (id == kLineEnd || written == 0) continue;
    const int day = rules::GameUtils::ConvertNanoToLocalDateTime(written).Day();
    if (day != previousDay) {
      std::string date = rules::GameUtils::GetTimeTextUseNanoSec4(written);
      if (texts.insert(date).second) {
        pc::QuillTalkMessage divider;
        divider.ID = id;
        divider.Msg = std::move(date);
        lines.push_back(std::move(divider));
      }
    }
    previousDay = day;
  }
}

// Builds the line naming the group's members, read from the stored group, so the group should be
// stored before its conversation is loaded. Id 0 puts it below the end line and above lines with
// positive ids.
void HubMessenger::AddQuillTalkInviteMessage(const std::string& groupUUID) {
  std::vector<std::string> names;
  if (const auto* g = FindGroup(groupUUID);
      g && g->QuillTalkGroupInfo && g->QuillTalkGroupInfo->MemberShortInfo)
    for (const auto& member : *g->QuillTalkGroupInfo->MemberShortInfo)
      names.push_back(widgets::EscapeMarkup(member.Nickname.value_or("")));
  pc::QuillTalkMessage invite;
  invite.ID = 0;
  invite.Msg = rules::LocalText("String_UI_Mail", 10226,
                                rules::GameUtils::ConvertNicknameListToString(names));
  AddQuillTalkMessage(invite);
}

void HubMessenger::RemoveQuillTalkBlockMessageList(Lines& lines) {
  const auto blocked = Blocked();
  if (blocked.empty()) return;
  std::erase_if(lines, [&](const pc::QuillTalkMessage& m) {
    return rules::GameUtils::CheckBlockQuillTalkMessage(blocked, m);
  });
}

// ---- Groups ---------------------------------------------------------------------------------

void HubMessenger::ReqGetMyQuillTalkGroupList(core::voidDelegate callback) {
  auto finish = [this, callback] {
    Notify([](core::GameNotification& v) { v.OnGetMyQuillTalkGroupList(); });
    if (callback) callback();
  };
  if (Store().HasGroupEndMarker()) return finish();
  pc::ReqGetMyQuillTalkGroupList_data req;
  // Integer division picks a page counted from 0. With 20 to a page, for example, 0 stored entries
  // ask for page 0 and 40 for page 2, while 37, left after some groups were removed, ask for page
  // 1 again.
  req.PageNumber = static_cast<int32_t>(Store().claQuillTalkGroupList.size()) /
                   core::GameConst::OnceGetMailCount;
  // A failed page leaves nothing pending: the next call asks for the same page again.
  Send(req, [finish](const std::shared_ptr<pc::RspGetMyQuillTalkGroupList_data>& rsp) {
    AddMailQuillTalkGroup(GroupPage(rsp->GroupInfos));
    finish();
  });
}

// Common end of both ways to make a group. The requests are sent with NotUseCommonErrorAction, so
// errors are answered here: EC_InvalidParam with its own text, the others through IsError. On an
// error the write popup stays open.
template <class Rsp>
void HubMessenger::MadeGroup(const std::shared_ptr<Rsp>& rsp, std::vector<Invitee> invited,
                             const std::string& firstLine, pc::CommandID command) {
  // The lords the server could not add leave the invitation first.
  std::vector<std::string> failed;
  // The nickname reply and the id reply name their failed list differently, and the choice is made
  // at compile time. Invitee::sent holds whatever was sent, a nickname or an id, so one comparison
  // serves both.
  if constexpr (requires { rsp->FailedLordNicknames; })
    failed = rsp->FailedLordNicknames.value_or(failed);
  else
    failed = rsp->FailedLordIDs.value_or(failed);
  std::erase_if(invited, [&](const Invitee& i) {
    return std::find(failed.begin(), failed.end(), i.sent) != failed.end();
  });
  if (rsp->Error == nDataTables::ErrorCode::EC_InvalidParam) {
    OpenNotifyPopup(rules::LocalText("String_UI_Mail", 10139));
    return;
  }
  if (rsp->Error != nDataTables::ErrorCode::EC_None) {
    if (HubNet* net = HubNet::Current()) net->IsError(command, rsp->Error);
    return;
  }
  CloseMailWrite();
  // Lords the server could not add are named once rather than dropped unseen.
  if (!failed.empty()) {
    std::string names;
    for (const std::string& n : failed) names += (names.empty() ? "" : ", ") + n;
    OpenNotifyPopup(rules::LocalText("String_UI_Mail", 10320, names));
  }
  std::vector<std::string> members;
  // An invited lord whose nickname is not known is in the group all the same, but has no name to
  // store here.
  for (const Invitee& i : invited)
    if (!i.nickname.empty()) members.push_back(i.nickname);
  const std::string uuid = rsp->GroupUUID.value_or("");
  // Storing comes before posting, because the load that follows the first line reads the member
  // names for the invitation from the stored group.
  StoreMadeGroup(uuid, members);
  PostFirstLine(uuid, firstLine);
}

// The conversation is loaded from the send's callback, so the recent page is asked for after the
// server has answered the first line and not alongside it.
void HubMessenger::PostFirstLine(const std::string& groupUUID, const std::string& firstLine) {
  ReqSendMessageToQuillTalkGroup(
      groupUUID, firstLine, [this, groupUUID] { ReqRecentMessageByQuillTalkGroup(groupUUID); });
}

void HubMessenger::MakeQuillTalkGroupUseLordNickname(const std::vector<std::string>& nicknames,
                                                     const std::string& firstLine) {
  // A single blocked lord among the names refuses the whole group before anything is sent.
  if (rules::GameUtils::CheckBlockUser(Blocked(), std::span<const std::string>(nicknames))) {
    OpenNotifyPopup(rules::LocalText("String_UI_Mail", 10141));
    return;
  }
  std::vector<Invitee> invited;
  // The nickname is both what is sent and what is shown, so the two fields are equal here.
  for (const std::string& n : nicknames) invited.push_back({n, n});
  pc::ReqMakeQuillTalkGroupByNickname_data req;
  req.InviteLordNicknames = nicknames;
  Send(
      req,
      [this, invited,
       firstLine](const std::shared_ptr<pc::RspMakeQuillTalkGroupByNickname_data>& rsp) {
        MadeGroup(rsp, invited, firstLine, pc::CommandID::MakeQuillTalkGroupByNickname);
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubMessenger::MakeQuillTalkGroupUseLordID(const std::vector<std::string>& lordIDs,
                                               const std::string& firstLine) {
  for (const std::string& id : lordIDs)
    if (rules::GameUtils::CheckBlockUserUseUUID(Blocked(), id)) {
      OpenNotifyPopup(rules::LocalText("String_UI_Mail", 10141));
      return;
    }
  std::vector<Invitee> invited;
  // The id is what the server's failed list will repeat. The nickname serves only the stored
  // member names and may be empty.
  for (const std::string& id : lordIDs) invited.push_back({id, KnownNickname(id)});
  pc::ReqMakeQuillTalkGroupByLordID_data req;
  req.InviteLordIDs = lordIDs;
  Send(
      req,
      [this, invited,
       firstLine](const std::shared_ptr<pc::RspMakeQuillTalkGroupByLordID_data>& rsp) {
        MadeGroup(rsp, invited, firstLine, pc::CommandID::MakeQuillTalkGroupByLordID);
      },
      net::SendType::NotUseCommonErrorAction);
}

void HubMessenger::ReqReadQuillTalkGroupMessage(const std::vector<std::string>& groupUUIDs) {
  pc::ReqReadQuillTalkGroupMessage_data req;
  req.GroupUUIDs = groupUUIDs;
  Send(req, [this, groupUUIDs](const std::shared_ptr<pc::RspReadQuillTalkGroupMessage_data>& rsp) {
    // Without a failed list, each requested group is marked as read. With {a, b} requested and {b}
    // failed, only a has its unread count set to 0.
    const auto failed = rsp->FailedGroupUUIDs.value_or(std::vector<std::string>{});
    for (const std::string& uuid : groupUUIDs)
      if (std::find(failed.begin(), failed.end(), uuid) == failed.end())
        SetReadQuillTalkGroup(uuid);
    OpenNotifyPopup(rules::LocalText("String_UI_Mail", 10109));
    RequestUnreadMailCount();
    NotifyReadQuillTalkGroupMessage(groupUUIDs);
  });
}

void HubMessenger::NotifyReadQuillTalkGroupMessage(const std::vector<std::string>& groupUUIDs) {
  Notify([&groupUUIDs](core::GameNotification& v) { v.OnReadQuillTalkGroupMessage(groupUUIDs); });
}

void HubMessenger::ReqLeaveQuillTalkGroup(const std::vector<std::string>& groupUUIDs) {
  pc::ReqLeaveQuillTalkGroup_data req;
  req.GroupUUIDs = groupUUIDs;
  Send(req, [this, groupUUIDs](const std::shared_ptr<pc::RspLeaveQuillTalkGroup_data>& rsp) {
    const auto failed = rsp->FailedGroupUUIDs.value_or(std::vector<std::string>{});
    std::vector<std::string> left;
    // Only the groups the server let go leave the store; those in the failed list stay.
    for (const std::string& uuid : groupUUIDs)
      if (std::find(failed.begin(), failed.end(), uuid) == failed.end()) left.push_back(uuid);
    RemoveQuillTalkGroup(left);
    const auto page = static_cast<size_t>(core::GameConst::OnceGetMailCount);
    auto& groups = Store().claQuillTalkGroupList;
    if (groups.size() < page) ReqGetMyQuillTalkGroupList();
    // Entries without a UUID are not counted, so the end marker does not pass for a group: 19
    // groups and the marker are 20 entries but 19 real ones.
    const auto real = static_cast<size_t>(std::count_if(
        groups.begin(), groups.end(), [](const auto& g) { return !UUIDOf(g).empty(); }));
    // The leave notice waits for the refill, so observers see the refreshed list. If the end
    // marker is stored, the callback runs at once without a request.
    if (real < page) {
      ReqGetMyQuillTalkGroupList(
          [this] { Notify([](core::GameNotification& v) { v.OnLeaveQuillTalkGroup(); }); });
    } else {
      Notify([](core::GameNotification& v) { v.OnLeaveQuillTalkGroup(); });
    }
    RequestUnreadMailCount();
  });
}

// ---- Lines ----------------------------------------------------------------------------------

void HubMessenger::ReqSendMessageToQuillTalkGroup(const std::string& groupUUID,
                                                  const std::string& text,
                                                  core::voidDelegate callback) {
  pc::ReqSendMessageToQuillTalkGroup_data req;
  req.GroupUUID = groupUUID;
  // Every line goes out without emoji (the sender hears so; emoji only are not sent) and with
  // the filtered words masked.
  const std::string kept = rules::GameUtils::GetRemovedEmojiText(text);
  const auto notice = rules::GameUtils::GetEmojiNotice(text, kept);
  if (!notice.text.empty()) OpenNotifyPopup(notice.text);
  // A refused text ends here: nothing is sent and the callback does not run.
  if (notice.refused) return;
  req.Msg = rules::GameUtils::GetFilteringText(kept);
  // The sent line is not added to the store here; it comes in with a later page from the server.
  Send(req, [this, callback](const std::shared_ptr<pc::RspSendMessageToQuillTalkGroup_data>&) {
    Notify([](core::GameNotification& v) { v.OnSendMessageToQuillTalkGroup(); });
    if (callback) callback();
  });
}

void HubMessenger::ReqRecentMessageByQuillTalkGroup(const std::string& groupUUID,
                                                    core::voidDelegate callback) {
  // Lines and known ids belong to one conversation and must be cleared together; ids left from
  // another group would become the base of the next backward or forward request.
  Store().quillTalkMessageList.clear();
  Store().quillGroupStartLastID.clear();
  pc::ReqRecentMessageByQuillTalkGroup_data req;
  req.GroupUUID = groupUUID;
  Send(req, [this, groupUUID,
             callback](const std::shared_ptr<pc::RspRecentMessageByQuillTalkGroup_data>& rsp) {
    Lines lines = rsp->Msgs.value_or(Lines{});
    // Counted before dividers are added and blocked lines removed, because only the number the
    // server sent tells whether older lines remain.
    const int received = static_cast<int>(lines.size());
    SetReadQuillTalkGroup(groupUUID);
    // The range is taken from the whole page, blocked lines included, so that later requests do
    // not start from inside it again.
    AddQuillTalkMessageStartLastID(lines);
    AddQuillTalkTimeMessage(lines);
    RemoveQuillTalkBlockMessageList(lines);
    AddQuillTalkMessage(lines);
    // A short page means the start of the conversation is reached, so the invitation and the end
    // line go in now and no older page will be asked for.
    if (received < Page()) {
      AddQuillTalkInviteMessage(groupUUID);
      pc::QuillTalkMessage end;
      end.ID = kLineEnd;
      AddQuillTalkMessageStartLastID({end});
      AddQuillTalkMessage(end);
      OpenQuillTalkPopup(groupUUID);
    } else if (static_cast<int>(Store().quillTalkMessageList.size()) < Page()) {
      ReqBackwardMessageByQuillTalkGroupForCycling(
          groupUUID, [this, groupUUID] { OpenQuillTalkPopup(groupUUID); });
    } else {
      OpenQuillTalkPopup(groupUUID);
    }
    // Does not wait for the older pages pulled above, so the callback may run before the popup
    // opens.
    if (callback) callback();
  });
}

// Fetches one page older than the lowest known id and stores it. Callers make sure that a range is
// known and the start not yet reached, since LowestKnown gives kLineEnd in both cases.
void HubMessenger::SendBackward(const std::string& groupUUID, std::function<void()> after) {
  pc::ReqBackwardMessageByQuillTalkGroup_data req;
  req.GroupUUID = groupUUID;
  req.BaseID = LowestKnown();
  Send(req, [this, groupUUID,
             after](const std::shared_ptr<pc::RspBackwardMessageByQuillTalkGroup_data>& rsp) {
    Lines lines = rsp->Msgs.value_or(Lines{});
    // The end line joins the page after its size was tested and before the range is widened, so
    // the lowest known id drops to kLineEnd and backward requests stop.
    if (static_cast<int>(lines.size()) < Page()) {
      AddQuillTalkInviteMessage(groupUUID);
      pc::QuillTalkMessage end;
      end.ID = kLineEnd;
      lines.push_back(end);
    }
    AddQuillTalkMessageStartLastID(lines);
    // Blocked lines go before the dividers are made, so a day with nothing but blocked lines gets
    // no date here.
    RemoveQuillTalkBlockMessageList(lines);
    AddQuillTalkTimeMessage(lines);
    AddQuillTalkMessage(lines);
    Notify([](core::GameNotification& v) { v.OnBackwardMessageByQuillTalkGroup(); });
    if (after) after();
  });
}

// When there is no older page to ask for, the callback does not run either; Cycle, in contrast,
// runs it however it stops.
void HubMessenger::ReqBackwardMessageByQuillTalkGroup(const std::string& groupUUID,
                                                      core::voidDelegate callback) {
  // The start reached, or nothing known yet: there is no older page to ask for.
  if (Store().quillGroupStartLastID.size() != 2 || LowestKnown() == kLineEnd) return;
  SendBackward(groupUUID, std::move(callback));
}

void HubMessenger::ReqBackwardMessageByQuillTalkGroupForCycling(const std::string& groupUUID,
                                                                core::voidDelegate callback) {
  Cycle(groupUUID, std::move(callback), kMaxCyclePages);
}

// Pulls older pages one after another, each from the reply to the last, until a full page of lines
// is stored, the start is reached or pagesLeft runs out. With a page of 30 and 18 lines stored, a
// page that adds 8 makes 26 and another is asked for. Both ways of stopping run the callback,
// which is what opens the popup for a conversation with many blocked lines.
void HubMessenger::Cycle(const std::string& groupUUID, core::voidDelegate callback, int pagesLeft) {
  const auto done = [&] {
    return static_cast<int>(Store().quillTalkMessageList.size()) >= Page() ||
           Store().quillGroupStartLastID.size() != 2 || LowestKnown() == kLineEnd;
  };
  if (done() || pagesLeft <= 0) {
    if (callback) callback();
    return;
  }
  // Remembered before the request, so the reply can show whether the page reached further back. An
  // end line also lowers the id, and the next call then stops through done().
  const int64_t base = LowestKnown();
  SendBackward(groupUUID, [this, groupUUID, callback, pagesLeft, base] {
    // A page that brings nothing older would be asked for again and again.
    if (LowestKnown() >= base) {
      if (callback) callback();
      return;
    }
    Cycle(groupUUID, callback, pagesLeft - 1);
  });
}

// Asks for lines newer than the highest known id. A short page is normal here and says nothing
// about the start of the conversation, so it adds no end line.
void HubMessenger::ReqForwardMessageByQuillTalkGroup(const std::string& groupUUID) {
  const auto& ids = Store().quillGroupStartLastID;
  if (ids.size() != 2) return;  // nothing known yet: nothing newer to ask for
  pc::ReqForwardMessageByQuillTalkGroup_data req;
  req.GroupUUID = groupUUID;
  req.BaseID = ids[1];
  Send(req,
       [this, groupUUID](const std::shared_ptr<pc::RspForwardMessageByQuillTalkGroup_data>& rsp) {
         Lines lines = rsp->Msgs.value_or(Lines{});
         // Blocked lines still raise the highest id, or the same lines would be fetched with each
         // new notice.
         AddQuillTalkMessageStartLastID(lines);
         RemoveQuillTalkBlockMessageList(lines);
         Lines added;
         for (const auto& line : lines)
           if (!IsStored(line)) added.push_back(line);
         AddQuillTalkMessage(added);
         SetReadQuillTalkGroup(groupUUID);
         Notify([added](core::GameNotification& v) { v.OnForwardMessageByQuillTalkGroup(added); });
       });
}

// Stores the group from the notice first, so observers told next already find it, and then pulls
// the new lines if its conversation is the open one.
void HubMessenger::OnNotiAriseNewQuillTalk(const pc::NotiAriseNewQuillTalk_data& noti) {
  if (!noti.GroupInfo) return;
  AddMailQuillTalkGroup({{std::make_shared<pc::QuillTalkGroupInfo>(*noti.GroupInfo)}});
  const pc::QuillTalkGroupInfo info = *noti.GroupInfo;
  NotifyOnNewMailQuillTalkGroup(info);
  // The empty test keeps a notice without a UUID from matching when no conversation was opened.
  // The forward reply also resets the unread count that the notice may have brought.
  if (!openGroup_.empty() && openGroup_ == info.GroupUUID.value_or(""))
    ReqForwardMessageByQuillTalkGroup(openGroup_);
}

void HubMessenger::NotifyOnNewMailQuillTalkGroup(const pc::QuillTalkGroupInfo& info) {
  Notify([&](core::GameNotification& v) { v.OnNewMailQuillTalkGroup(info); });
}

void HubMessenger::OpenQuillTalkPopup(const std::string& groupUUID) {
  // Remembered so that OnNotiAriseNewQuillTalk knows which conversation to extend.
  openGroup_ = groupUUID;
  if (auto* ui = core::services::Get<core::services::HubPopups>())
    ui->OpenPopupWithArgs(core::services::HubPopup::MailQuillTalk, false, {groupUUID});
}

}  // namespace routine
