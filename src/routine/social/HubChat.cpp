/*
 * Loads chat pages, shapes them and merges them into the single store behind
 * GameData::ChattingInfo, and sends the lord's lines, shares, horn notices and reports. Recent and
 * backward pages get date dividers, update the known ids, are converted and pass the block filter
 * before the merge; forward pages take the same path without dividers. Page observers are told
 * after the merge, so they can read the store at once. A recent load clears the room, asks for the
 * newest page, then chains backward requests, each one started from the reply to the one before.
 * Typed lines meet a text check, a sticker cool-down and an emoji and word filter, while shares go
 * out as given.
 */
#include "routine/social/HubChat.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <unordered_set>

#include "base/RecordJson.h"
#include "base/SaturatingCast.h"
#include "core/ChatLinks.h"
#include "core/ChattingInfo.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubPopups.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/SocialCommands.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "routine/HubSend.h"
#include "routine/item/HubItems.h"
#include "routine/item/HubWallet.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/LordRules.h"
#include "rules/device/TableCache.h"
#include "rules/social/ChatRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextCheck.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/ChatingTable.h"
#include "tables/groups/EmoticonManagerTable.h"
#include "tables/groups/ItemTable.h"

namespace routine {

namespace {

namespace pc = packet_client2continent;
using nDataTables::ChattingMessageType;
using nDataTables::ChattingType;
// Date dividers are ordinary lines of this message type. The value is kept as uint16_t because
// that is how ChatMessageType carries it.
constexpr auto kDivider = static_cast<uint16_t>(ChattingMessageType::CMT_LoadingTime);
// The smallest possible id, so the marker sorts ahead of the real lines. Finding it means that the
// room's history has been read to its beginning.
constexpr int64_t kEndMarker = std::numeric_limits<int64_t>::min();

// Creates the store on first use, so callers here need no null test. The reference lasts as long
// as GameData keeps that object, which is why the reply handlers call Info() again instead of
// capturing it.
core::cChattingInfo& Info() {
  if (!core::GameData::ChattingInfo)
    core::GameData::ChattingInfo = std::make_shared<core::cChattingInfo>();
  return *core::GameData::ChattingInfo;
}

template <class Line>
bool Before(const Line& a, const Line& b) {
  if (a.ID != b.ID) return a.ID < b.ID;
  return a.ChatMessageType == kDivider && b.ChatMessageType != kDivider;
}

// A view into MyTownInfo's list, not a copy, so it has to be used before that list changes. Before
// the town info is loaded the view is empty and nothing is filtered.
std::span<const pc::LordRelation> Blocked() {
  if (!core::GameData::MyTownInfo) return {};
  return core::GameData::MyTownInfo->BlockLordList;
}

// The line count of a full page. StoreChatPage takes a backward page below it as the end of the
// history, and a recent load measures the room against it.
int ChatPage() { return core::GameConst::OnceGetChatCount; }

bool ChatTextPasses(const std::string& text) {
  const rules::TableEmoticons words = rules::GameUtils::EmoticonWordsOfTable();
  return rules::GameUtils::CheckStringChattingMessage(
      text, rules::GameUtils::GetConstIntValue(nDataTables::ConstValueType::CVT_LimitEmoticonCount),
      words.Words());
}

// An empty path stands for "no folder"; both callers test for it before they touch the disk.
std::filesystem::path BackgroundFolder() {
  return rules::GameUtils::ChattingBackGroundFolder().value_or(std::filesystem::path{});
}

}  // namespace

// ---- The store ------------------------------------------------------------------------------

bool HubChat::CheckChatText(const std::string& text) { return ChatTextPasses(text); }

void HubChat::ClearChattingInfo(ChatType type) { Info().ClearChat(type); }

// One set of hooks for the whole program, built at the first call. It is returned by reference, so
// what a chat screen assigns here is what later callers run.
HubChat::HornHooks& HubChat::ChatWindowHooks() {
  static HornHooks hooks;
  return hooks;
}

// The sort is stable: lines that Before() holds equal keep the order they arrived in.
void HubChat::SortClaMessage(std::vector<core::ClaMessage>& lines) {
  std::stable_sort(lines.begin(), lines.end(), Before<core::ClaMessage>);
}

void HubChat::SortClaMessage(ChatLines& lines) {
  std::stable_sort(lines.begin(), lines.end(), Before<pc::ChattingMessage>);
}

// A page within the cap is returned as it came, unsorted, so a caller that needs order has to sort
// for itself.
size_t HubChat::KeepNewestChatLines(ChatLines& lines) {
  // The cap is at least 1, which also keeps a zero or negative constant from turning into a huge
  // size_t.
  const auto cap = static_cast<size_t>(std::max(1, core::GameConst::MaxChatSaveMessage));
  if (lines.size() <= cap) return 0;
  // The newest lines are the highest ids, so the page must be in order before its front is cut
  // off.
  SortClaMessage(lines);
  // With a cap of 300 and 320 lines, dropped is 20 and the 20 lowest ids are erased.
  const size_t dropped = lines.size() - cap;
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(dropped));
  lines.shrink_to_fit();
  // The page is already cut at this point; cap + dropped gives back the size it arrived with.
  engine::log::Warning("chat: a page of " + std::to_string(cap + dropped) + " lines, the newest " +
                       std::to_string(cap) + " kept");
  return dropped;
}

// Walks the sorted lines, appends a divider for each change of day whose date text is not in the
// list yet, and lets a second sort put the dividers in place.
HubChat::ChatLines HubChat::AddChattingMessageForLoadingTime(ChatLines lines) {
  if (lines.empty()) return lines;
  // Trimmed before the dividers are added, so they come on top of the cap and the result may be a
  // little longer than it.
  KeepNewestChatLines(lines);
  // KeepNewestChatLines sorts only when it cuts, so a page of normal length still needs this.
  SortClaMessage(lines);
  // Fixed before the loop, so the dividers appended on the way are not visited. The loop works
  // with an index and copied values because push_back can move the whole vector and would leave
  // references dangling.
  const size_t count = lines.size();
  // Every text the list holds, dividers added on the way included: a set keeps a long page
  // from being scanned once per line.
  std::unordered_set<std::string> texts;
  for (const auto& m : lines)
    if (m.Msg) texts.insert(*m.Msg);
  // No day of the month is 0, so the first real line counts as a new day.
  int previousDay = 0;
  for (size_t i = 0; i < count; ++i) {
    const int64_t id = lines[i].ID;
    const int64_t sendTime = lines[i].SendTime;
    // A divider made here has no SendTime of its own; reading a day from it would upset
    // previousDay for the lines that follow.
    if (id == kEndMarker || lines[i].ChatMessageType == kDivider) continue;
    // Only the day of the month is compared: a line a month later on the same day gets none.
    const int day = rules::GameUtils::ConvertNanoToLocalDateTime(sendTime).Day();
    // Lines sent on days 3, 3 and 4 ask for a divider at the first (3 against 0) and the third (4
    // against 3).
    if (day != previousDay) {
      std::string date = rules::GameUtils::GetTimeTextUseNanoSec4(sendTime);
      // insert reports false for a text already held, so a page that has been through here before
      // does not get the same date twice.
      if (texts.insert(date).second) {
        pc::ChattingMessage divider;
        // Sharing the id of the line it heads is what places the divider, because Before() puts it
        // first among equal ids.
        divider.ID = id;
        divider.ChatMessageType = kDivider;
        divider.Msg = std::move(date);
        lines.push_back(std::move(divider));
      }
    }
    previousDay = day;
  }
  // The dividers still sit at the tail; this moves each one above its line.
  SortClaMessage(lines);
  return lines;
}

void HubChat::SetChattingFirstAndLastID(const ChatLines& lines, ChatType type) {
  Info().SetChattingFirstAndLastID(lines, type);
}

void HubChat::RemoveBlockMessage(std::vector<core::ClaMessage>& lines) {
  const auto blocked = Blocked();
  if (blocked.empty()) return;
  std::erase_if(lines, [&](const core::ClaMessage& m) {
    return rules::GameUtils::CheckBlockMessage(blocked, m);
  });
}

// Raw lines are matched by nickname and send time, and a missing nickname is read as empty. The
// page handlers filter the converted lines through the other overload.
void HubChat::RemoveBlockMessage(ChatLines& lines) {
  const auto blocked = Blocked();
  if (blocked.empty()) return;
  std::erase_if(lines, [&](const pc::ChattingMessage& m) {
    return rules::GameUtils::CheckBlockUser(blocked, m.Nickname.value_or(""), m.SendTime);
  });
}

void HubChat::AddChattingMessage(std::vector<core::ClaMessage> lines, ChatType type) {
  Info().AddChattingMessage(std::move(lines), type);
}

// The marker is put in by StoreChatPage, so a reply has to be shaped before it is asked.
// RspBackwardChatListByRoom does that and writes the shaped page back into the reply.
bool HubChat::HasEndMarker(const ChatLines& page) {
  return std::any_of(page.begin(), page.end(),
                     [](const pc::ChattingMessage& m) { return m.ID == kEndMarker; });
}

// The order of steps matters: dividers and marker first, then the ids, then conversion, filter and
// merge. The caller's page is replaced by the shaped one.
size_t HubChat::StoreChatPage(ChatLines& page, ChatType type, bool backward) {
  page = AddChattingMessageForLoadingTime(std::move(page));
  // An empty backward page counts as short too, so asking past the oldest line also closes the
  // history. A recent page gets no marker however short it is, which leaves the caller to look for
  // older lines.
  if (backward && static_cast<int>(page.size()) < ChatPage()) {
    pc::ChattingMessage marker;
    marker.ID = kEndMarker;
    page.push_back(std::move(marker));
  }
  // Taken from the raw page, before the block filter, so that a page made up of blocked lords'
  // lines still counts towards the known ids and paging can go on past it.
  SetChattingFirstAndLastID(page, type);
  std::vector<core::ClaMessage> lines = rules::GameUtils::ConvertChattingMessageToClaMessage(page);
  RemoveBlockMessage(lines);
  // Read before lines is moved away. The count includes dividers and the marker, but not the
  // blocked lines.
  const size_t kept = lines.size();
  AddChattingMessage(std::move(lines), type);
  return kept;
}

// ---- Pages ----------------------------------------------------------------------------------

void HubChat::ReqRecentChatListByRoom(ChatType type) { ReqRecentChatListByRoom(type, nullptr); }

// Clears before sending, so the reply builds on an empty room and is not mixed with lines and ids
// of an earlier load.
void HubChat::ReqRecentChatListByRoom(ChatType type, core::voidDelegate callback) {
  ClearChattingInfo(type);
  SendRecentChatListByRoom(type, std::move(callback));
}

void HubChat::SendRecentChatListByRoom(ChatType type, core::voidDelegate callback) {
  pc::ReqRecentChatListByRoom_data req;
  req.ChatType = static_cast<uint16_t>(type);
  Send(req, [this, type, callback](const std::shared_ptr<pc::RspRecentChatListByRoom_data>& rsp) {
    ChatLines page = rsp->Chats.value_or(ChatLines{});
    const size_t kept = StoreChatPage(page, type, false);
    // The shaped page goes back into the reply, so other holders of the same object see the
    // dividers as well.
    rsp->Chats = page;
    // The continuation takes the callback with it, so each load finishes in one place: here, or at
    // the end of the backward chain.
    if (static_cast<int>(kept) != ChatPage() && !Info().HasEndMarker(type))
      return ContinueRecentChatListByRoom(type, callback, kMaxBackwardPages);
    FinishRecentChatListByRoom(type, callback);
  });
}

// Sends one backward request and decides from its reply whether to call itself again. pagesLeft
// includes the request being sent: a start value of 200 allows at most 200 of them, since the
// reply that sees 1 finishes the load.
void HubChat::ContinueRecentChatListByRoom(ChatType type, core::voidDelegate callback,
                                           int pagesLeft) {
  // The oldest known id at the time of asking. It is captured by value so that the reply can tell
  // whether its page reached further back.
  const int64_t base = Info().FirstKnownID(type);
  ReqBackwardChatListByRoom(base, type,
                            [this, type, callback, pagesLeft,
                             base](const std::shared_ptr<pc::RspBackwardChatListByRoom_data>& rsp) {
                              // Has to run before the checks below: it merges the page, updates
                              // the known ids and writes the end marker into the reply, and all
                              // three are read next.
                              RspBackwardChatListByRoom(type, rsp);
                              const bool ended = HasEndMarker(rsp->Chats.value_or(ChatLines{}));
                              // A page that brings nothing older would be asked for again and
                              // again.
                              const bool movedBack = Info().FirstKnownID(type) < base;
                              // Counts what the room holds after the block filter, so hidden lines
                              // do not help to fill the page.
                              const auto held = static_cast<int>(Info().Chats[type].size());
                              // Goes on only while the room is short, the history is open, the
                              // last page moved back and requests are left. When one of the four
                              // fails, the load finishes with what it has.
                              if (held < ChatPage() && !ended && movedBack && pagesLeft > 1)
                                return ContinueRecentChatListByRoom(type, callback, pagesLeft - 1);
                              FinishRecentChatListByRoom(type, callback);
                            });
}

// The callback runs before the observers are told. ReqChangeChatRoom relies on it: the room change
// is announced first and the new list second.
void HubChat::FinishRecentChatListByRoom(ChatType type, const core::voidDelegate& callback) {
  if (callback) callback();
  NotifyRecentChatListByRoom(type);
}

void HubChat::ReqBackwardChatListByRoom(int64_t baseChatID, ChatType type) {
  ReqBackwardChatListByRoom(
      baseChatID, type,
      [this, type](const std::shared_ptr<pc::RspBackwardChatListByRoom_data>& rsp) {
        RspBackwardChatListByRoom(type, rsp);
      });
}

// Stores nothing by itself. The given onReply replaces the usual handling and has to call
// RspBackwardChatListByRoom for the page to reach the room.
void HubChat::ReqBackwardChatListByRoom(int64_t baseChatID, ChatType type,
                                        ReplyCallback<pc::RspBackwardChatListByRoom_data> onReply) {
  pc::ReqBackwardChatListByRoom_data req;
  req.BaseChatID = baseChatID;
  req.ChatType = static_cast<uint16_t>(type);
  Send(req, std::move(onReply));
}

// Tells the observers of each page it stores, so a recent load that chains several backward pages
// is heard once per page here and once more at its end.
void HubChat::RspBackwardChatListByRoom(
    ChatType type, const std::shared_ptr<pc::RspBackwardChatListByRoom_data>& rsp) {
  ChatLines page = rsp->Chats.value_or(ChatLines{});
  StoreChatPage(page, type, true);
  rsp->Chats = page;
  NotifyBackwardChatListByRoom(type);
}

// Fetches lines newer than a known id. It does not use StoreChatPage, so no dividers or end marker
// are added.
void HubChat::ReqForwardChatListByRoom(int64_t baseChatID, ChatType type) {
  pc::ReqForwardChatListByRoom_data req;
  req.BaseChatID = baseChatID;
  req.ChatType = static_cast<uint16_t>(type);
  Send(
      req,
      [this, type](const std::shared_ptr<pc::RspForwardChatListByRoom_data>& rsp) {
        if (rsp->Chats) KeepNewestChatLines(*rsp->Chats);
        // Both branches yield a temporary that the reference keeps alive until the handler ends. A
        // reply without a list is handled as an empty page, and the observers still hear of it.
        const ChatLines& page = rsp->Chats ? *rsp->Chats : ChatLines{};
        SetChattingFirstAndLastID(page, type);
        auto lines = rules::GameUtils::ConvertChattingMessageToClaMessage(page);
        RemoveBlockMessage(lines);
        AddChattingMessage(std::move(lines), type);
        NotifyForwardChatListByRoom(type);
      },
      net::SendType::NotIndicator);
}

void HubChat::ReqChangeChatRoom(int32_t roomNumber) {
  pc::ReqChangeChatRoom_data req;
  req.RoomNumber = roomNumber;
  Send(req, [this, roomNumber](const std::shared_ptr<pc::RspChangeChatRoom_data>&) {
    // Set on the reply and not on the request, so the store names the old room until the server
    // has answered.
    Info().RoomNumber = roomNumber;
    // The new room's lines are in the store before anyone hears of the change.
    ReqRecentChatListByRoom(ChattingType::CTT_Continent, [this] { NotifyChangeChatRoom(); });
  });
}

// ---- Lines ----------------------------------------------------------------------------------

void HubChat::ReqSendChat(ChatType type, LineType lineType, const std::string& text,
                          bool stickercon) {
  if (!CheckChatText(text)) return;
  // Without onSent, the reply ends in NotifySendChat and the observers hear of the line.
  ReqSendChat(type, lineType, text, stickercon, nullptr);
}

// Does not call CheckChatText; the four-argument overload does that before it comes here.
void HubChat::ReqSendChat(ChatType type, LineType lineType, const std::string& text,
                          bool stickercon, core::voidDelegate onSent) {
  auto& info = Info();
  const int64_t now = HubNet::CurrentServerTick();
  if (stickercon) {
    // The times are in nanoseconds: with a cool-down of 5 seconds, 5,000,000,000 is added to the
    // last sticker time, and a sticker sent 3 seconds after it is refused with a notice that names
    // the 5.
    const int coolSec =
        rules::GameUtils::GetConstIntValue(nDataTables::ConstValueType::CVT_ChatSendCoolTime);
    // The server's tick may sit at the end of its range: the cool-down's end saturates.
    if (now < base::SaturatingAdd(info.lastStickerconChattingTime,
                                  base::SaturatingMul(int64_t{coolSec}, int64_t{1'000'000'000}))) {
      OpenNotifyPopup(rules::LocalText("String_UI_Chatting", 10, coolSec));
      return;
    }
    // Stamped before the request goes out, so a second sticker is held back even while the first
    // is waiting for its reply.
    info.lastStickerconChattingTime = now;
  }
  // Line types other than the two below are sent exactly as given.
  std::string sent = text;
  if (lineType == ChattingMessageType::CMT_Horn ||
      lineType == ChattingMessageType::CMT_UserMessage) {
    // Emoji cannot travel: the sender hears so, and a line of emoji only is not sent at all.
    const std::string kept = rules::GameUtils::GetRemovedEmojiText(text);
    const auto notice = rules::GameUtils::GetEmojiNotice(text, kept);
    if (!notice.text.empty()) OpenNotifyPopup(notice.text);
    if (notice.refused) return;
    // The word filter works on the text without emoji. Its result is what goes out and what the
    // reply handler checks for a sticker.
    sent = rules::GameUtils::GetFilteringText(kept);
  }
  pc::ReqSendChat_data req;
  req.ChatType = static_cast<uint16_t>(type);
  req.ChatMessageType = static_cast<uint16_t>(lineType);
  req.Chat = sent;
  Send(req, [this, sent, onSent](const std::shared_ptr<pc::RspSendChat_data>&) {
    // A caller that passes onSent takes over the outcome, and OnSendChat is not raised for that
    // line.
    if (onSent) return onSent();
    NotifySendChat(rules::GameUtils::GetEmoticonShortInfo(sent).existSticker);
  });
}

// Sends the text unchanged, with no check, filter or cool-down. ChattingShareLevel passes JSON
// through here, and a changed word could make it unreadable.
void HubChat::ReqSendChatForShare(ChatType type, LineType lineType, const std::string& text) {
  pc::ReqSendChat_data req;
  req.ChatType = static_cast<uint16_t>(type);
  req.ChatMessageType = static_cast<uint16_t>(lineType);
  req.Chat = text;
  Send(req, [this, text](const std::shared_ptr<pc::RspSendChat_data>&) {
    OpenNotifyPopup(rules::LocalText("String_UI_Mail", 10047));
    NotifySendChatForShare();
    NotifySendChat(rules::GameUtils::GetEmoticonShortInfo(text).existSticker);
  });
}

void HubChat::ReqSendAllianceChat(const std::string& text) {
  ReqSendChat(ChattingType::CTT_Alliance, ChattingMessageType::CMT_UserMessage, text, false);
}

// Shares the first table row that matches both building type and level, then stops, so a duplicate
// row causes no second message. Lords without an alliance and levels without a row share nothing.
void HubChat::ChattingShareLevel(nDataTables::BuildingType type, int level) {
  if (!rules::GameUtils::CheckJoinAlliance()) return;
  const auto chat = datatables::ChatingTable();
  if (!chat) return;
  for (const auto& row : chat->CastleLvUpChatting_Mapping) {
    if (row.BuildingType != type || row.BuildingLevel != level) continue;
    core::BuildingLevelUpLink link;
    link.lv = level;
    link.buildingType = type;
    const auto& town = core::GameData::MyTownInfo;
    // If the town info is not loaded, the share still goes out and the link keeps its default
    // nation.
    if (town && town->MyTownInfo_data && town->MyTownInfo_data->TownInfo)
      link.nationType =
          static_cast<nDataTables::NationType>(town->MyTownInfo_data->TownInfo->Nation);
    ReqSendChatForShare(ChattingType::CTT_Alliance, row.ChattingMessageType,
                        base::ToJsonText(link));
    return;
  }
}

// ---- Horn notices and reports ---------------------------------------------------------------

void HubChat::ReqGetHornMessage() {
  pc::ReqGetHornMessage_data req;
  Send(
      req,
      [this](const std::shared_ptr<pc::RspGetHornMessage_data>& rsp) {
        // No horn message means no popup. With one, missing name, initial or text fields become
        // empty strings.
        if (!rsp->HornMsg) return;
        core::services::NotifyObj notice;
        notice.notifyType = core::services::NotifyKind::ChattingNotice;
        notice.allianceInitial = rsp->HornMsg->AllianceInitial.value_or("");
        notice.nickname = rsp->HornMsg->Nickname.value_or("");
        notice.text = rsp->HornMsg->Msg.value_or("");
        OpenNotifyPopup(notice);
      },
      net::SendType::NotIndicator);
}

void HubChat::ReqUseHornByItem(const std::string& text) {
  // Filtered first, so that the text check below judges the same text that is sent.
  const std::string filtered = rules::GameUtils::GetFilteringText(text);
  if (!rules::GameUtils::CheckHaveItem(nDataTables::ItemType::IT_Notification_Horn)) {
    OpenNotifyPopup(rules::LocalText("String_UI_Chatting", 40069));
    return;
  }
  if (!CheckChatText(filtered)) return;
  pc::ReqUseHornByItem_data req;
  req.Msg = filtered;
  Send(req, [this](const std::shared_ptr<pc::RspUseHornByItem_data>&) {
    // The item is taken off when the reply arrives, ahead of NotifyUseHorn, so a request without
    // an answer costs nothing in the local count.
    As<HubItems>().DecreaseItem(static_cast<uint16_t>(nDataTables::ItemType::IT_Notification_Horn));
    NotifyUseHorn();
  });
}

void HubChat::ReqUseHornByGoldCoin(const std::string& text) {
  const std::string filtered = rules::GameUtils::GetFilteringText(text);
  const auto* row = rules::GameUtils::GetItem_List(nDataTables::ItemType::IT_Notification_Horn);
  const int64_t price = row ? row->GoldCoinCost : 0;
  const int64_t gold =
      rules::GameUtils::GetMyTotalResourceAmount(nDataTables::StackableType::ST_GoldCoin);
  // With a price of 100 and 70 gold, the popup names the missing 30 and nothing is sent.
  if (gold < price) {
    As<HubWallet>().OpenLackResourcePopup(nDataTables::StackableType::ST_GoldCoin, price - gold);
    return;
  }
  if (!CheckChatText(filtered)) return;
  pc::ReqUseHornByGoldCoin_data req;
  req.Msg = filtered;
  Send(req, [this](const std::shared_ptr<pc::RspUseHornByGoldCoin_data>&) {
    As<HubWallet>().UpdateWalletInfo();
    NotifyUseHorn();
  });
}

void HubChat::ReqReportChatMessage(const std::string& lordID, const std::string& line) {
  pc::ReqReportChatMessage_data req;
  req.LordID = lordID;
  req.ChatMessage = line;
  Send(req, [this](const std::shared_ptr<pc::RspReportChatMessage_data>&) {
    OpenNotifyPopup(rules::LocalText("String_UI_Chatting", 40023));
    // Counted when the reply arrives, not when the report is sent.
    ++Info().ReportMessageCount;
  });
}

// ---- The background picture -----------------------------------------------------------------

void HubChat::SaveChattingBackGround(const std::vector<uint8_t>& bytes) {
  if (!core::GameData::worldLoginData) return;
  const auto name = rules::GameUtils::ChattingBackGroundFileName();
  const std::filesystem::path folder = BackgroundFolder();
  if (!name || folder.empty()) return;
  // A picture over the limit is dropped without a notice, and the one saved earlier stays.
  if (bytes.size() > static_cast<size_t>(core::GameConst::MaxChattingBgCapacity)) return;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // trunc replaces the earlier picture of the same name; binary keeps the bytes from being changed
  // on platforms that translate line ends.
  std::ofstream out(folder / *name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // One test covers several failures: if the folder could not be made or the file not opened, the
  // write does nothing and the stream is already in a failed state.
  if (!out) core::Debug::Log("SaveChattingBackGround: the picture was not written");
}

void HubChat::RemoveChattingBackGround() {
  const std::filesystem::path folder = BackgroundFolder();
  std::error_code ec;
  // Removes the whole folder with everything in it, not just the current lord's file. The
  // error_code overloads report failure without throwing, and a failure here is passed over.
  if (!folder.empty() && std::filesystem::is_directory(folder, ec))
    std::filesystem::remove_all(folder, ec);
}

// ---- Fan-out --------------------------------------------------------------------------------

void HubChat::NotifyRecentChatListByRoom(ChatType type) {
  Notify([type](core::GameNotification& v) { v.OnRecentChatListByRoom(type); });
}
void HubChat::NotifyBackwardChatListByRoom(ChatType type) {
  Notify([type](core::GameNotification& v) { v.OnBackwardChatListByRoom(type); });
}
void HubChat::NotifyForwardChatListByRoom(ChatType type) {
  Notify([type](core::GameNotification& v) { v.OnForwardChatListByRoom(type); });
}
void HubChat::NotifyChangeChatRoom() {
  Notify([](core::GameNotification& v) { v.OnChangeChatRoom(); });
}
void HubChat::NotifySendChat(bool stickercon) {
  Notify([stickercon](core::GameNotification& v) { v.OnSendChat(stickercon); });
}
void HubChat::NotifySendChatForShare() {
  Notify([](core::GameNotification& v) { v.OnSendChatForShare(); });
}
void HubChat::NotifyUseHorn() {
  Notify([](core::GameNotification& v) { v.OnUseHorn(); });
}

}  // namespace routine
