// The chat store: pages shaped with a divider per local day, the known ids that only widen,
// the merge that keeps no twins and caps a room, and the block filter by send time.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "base/DateTime.h"
#include "core/ChattingInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/SocialRecords.h"
#include "routine/social/HubChat.h"
#include "rules/text/TimeUtils.h"
#include "support/GameDataReset.h"
#include "support/LogCapture.h"

namespace {

namespace pc = packet_client2continent;
using nDataTables::ChattingType;
using routine::HubChat;
constexpr uint16_t kChatDivider = 6;  // CMT_LoadingTime
constexpr int64_t kChatMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kChatMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMinute = 60'000'000'000;
// 2023-11-14 14:30 UTC: 23:30 in the pinned zone (+09:00), 30 minutes before its midnight.
constexpr int64_t kLateNov14 = 1'699'972'200'000'000'000;

pc::ChattingMessage ChatLine(int64_t id, int64_t sendTime, const char* nick = "Brenna") {
  pc::ChattingMessage m;
  m.ID = id;
  m.SendTime = sendTime;
  m.ChatMessageType = 1;
  m.Nickname = nick;
  m.Msg = "line " + std::to_string(id);
  return m;
}

core::ClaMessage StoredLine(int64_t id, uint16_t type = 1) {
  core::ClaMessage m;
  m.ID = id;
  m.ChatMessageType = type;
  return m;
}

template <class Lines>
std::vector<std::pair<int64_t, uint16_t>> ChatShape(const Lines& lines) {
  std::vector<std::pair<int64_t, uint16_t>> out;
  for (const auto& m : lines) out.emplace_back(m.ID, m.ChatMessageType);
  return out;
}
using ChatPair = std::pair<int64_t, uint16_t>;

class ChatStoreTest : public ::testing::Test {
 protected:
  test::ScopedGameDataReset gameData_;
  base::ScopedLocalTimeZone zone_{base::TimeSpan(9, 0, 0)};
  core::cChattingInfo& Info() { return *core::GameData::ChattingInfo; }
};

TEST_F(ChatStoreTest, EachLocalDayGetsOneDividerBeforeItsFirstLine) {
  // 23:30 and 23:50 are one local day, 00:10 the next, though all three share the UTC date.
  const auto lines = HubChat::AddChattingMessageForLoadingTime(
      {ChatLine(30, kLateNov14 + 40 * kMinute), ChatLine(10, kLateNov14),
       ChatLine(20, kLateNov14 + 20 * kMinute)});
  EXPECT_EQ(
      ChatShape(lines),
      (std::vector<ChatPair>{{10, kChatDivider}, {10, 1}, {20, 1}, {30, kChatDivider}, {30, 1}}));
  EXPECT_EQ(lines[0].Msg, "2023.11.14");
  EXPECT_EQ(lines[3].Msg, "2023.11.15");

  // A page that already carries the day's divider, and the end marker, get none.
  const auto again =
      HubChat::AddChattingMessageForLoadingTime({ChatLine(kChatMin, 0), lines[0], lines[1]});
  EXPECT_EQ(ChatShape(again), (std::vector<ChatPair>{{kChatMin, 1}, {10, kChatDivider}, {10, 1}}));
  EXPECT_TRUE(HubChat::AddChattingMessageForLoadingTime({}).empty());
}

TEST_F(ChatStoreTest, TheRoomKeepsALineAndItsDividerButNoTwins) {
  const auto type = ChattingType::CTT_Continent;
  HubChat::AddChattingMessage({StoredLine(10, kChatDivider), StoredLine(10), StoredLine(11)}, type);
  // Twins add no row; the later copy's values stand, whatever its line type.
  core::ClaMessage later = StoredLine(11, 3);
  later.Msg = "edited";
  HubChat::AddChattingMessage({StoredLine(11), later, StoredLine(10)}, type);
  HubChat::AddChattingMessage({StoredLine(5), StoredLine(12)}, type);
  const auto& room = Info().Chats[type];
  EXPECT_EQ(ChatShape(room),
            (std::vector<ChatPair>{{5, 1}, {10, kChatDivider}, {10, 1}, {11, 3}, {12, 1}}));
  EXPECT_EQ(room[3].Msg, "edited");
}

// Three lines that all claim the largest id, sent again at each refresh: one row and its day's
// divider, the last copy shown, however often the page comes; another room keeps its own.
TEST_F(ChatStoreTest, LinesSharingAnIdStayOneRowAcrossRefreshes) {
  test::LogCapture log;
  for (int refresh = 0; refresh < 3; ++refresh) {
    std::vector<pc::ChattingMessage> page{ChatLine(kChatMax, kLateNov14, "Aldwin"),
                                          ChatLine(kChatMax, kLateNov14, "Brenna"),
                                          ChatLine(kChatMax, kLateNov14, "Garrick")};
    HubChat::StoreChatPage(page, ChattingType::CTT_Continent, false);
  }
  std::vector<pc::ChattingMessage> other{ChatLine(kChatMax, kLateNov14, "Edda")};
  HubChat::StoreChatPage(other, ChattingType::CTT_Alliance, false);
  const auto& room = Info().Chats[ChattingType::CTT_Continent];
  EXPECT_EQ(ChatShape(room), (std::vector<ChatPair>{{kChatMax, kChatDivider}, {kChatMax, 1}}));
  EXPECT_EQ(room[1].SendLordNickname, "Garrick");
  EXPECT_EQ(Info().Chats[ChattingType::CTT_Alliance].size(), 2u);
  EXPECT_TRUE(log.Contains("chat: 2 lines sent again kept once"));
  EXPECT_TRUE(log.Contains("chat: 3 lines sent again kept once"));
}

// A page of 10^5 lines keeps only what a room holds before any divider or conversion is made.
TEST_F(ChatStoreTest, AFloodedPageCostsWhatARoomHolds) {
  const auto cap = static_cast<size_t>(core::GameConst::MaxChatSaveMessage);
  std::vector<pc::ChattingMessage> page;
  page.reserve(100'000);
  for (int64_t id = 100'000; id >= 1; --id) page.push_back(ChatLine(id, kLateNov14));
  HubChat::StoreChatPage(page, ChattingType::CTT_Continent, false);
  EXPECT_LE(page.size(), cap + 1);  // the newest lines and their day's divider
  EXPECT_LE(page.capacity(), 2 * cap + 2);
  const auto& room = Info().Chats[ChattingType::CTT_Continent];
  ASSERT_EQ(room.size(), cap);
  EXPECT_EQ(room.back().ID, 100'000);
  EXPECT_EQ(Info().FirstKnownID(ChattingType::CTT_Continent), room.front().ID);
}

TEST_F(ChatStoreTest, ARoomKeepsItsNewestLinesAndPagesBackForTheRest) {
  const auto type = ChattingType::CTT_Alliance;
  const int cap = core::GameConst::MaxChatSaveMessage;
  std::vector<pc::ChattingMessage> raw{ChatLine(kChatMin, 0)};
  std::vector<core::ClaMessage> lines{StoredLine(kChatMin, 0)};
  for (int i = 1; i < cap; ++i) lines.push_back(StoredLine(i));  // a full room, marker first
  HubChat::SetChattingFirstAndLastID(raw, type);
  HubChat::AddChattingMessage(lines, type);
  EXPECT_TRUE(Info().HasEndMarker(type));
  HubChat::AddChattingMessage({StoredLine(cap), StoredLine(cap + 1)}, type);
  const auto& room = Info().Chats[type];
  ASSERT_EQ(room.size(), static_cast<size_t>(cap));
  // The end marker and the oldest line went; the history starts again at the oldest kept.
  EXPECT_FALSE(Info().HasEndMarker(type));
  EXPECT_EQ(room.front().ID, 2);
  EXPECT_EQ(room.back().ID, cap + 1);
  EXPECT_EQ(Info().FirstKnownID(type), 2);
}

TEST_F(ChatStoreTest, KnownIdsOnlyWidenAndAClearForgetsTheRoom) {
  const auto type = ChattingType::CTT_Alliance;
  EXPECT_EQ(Info().FirstKnownID(type), kChatMax);
  HubChat::SetChattingFirstAndLastID({ChatLine(40, 0), ChatLine(20, 0)}, type);
  HubChat::SetChattingFirstAndLastID({ChatLine(30, 0)}, type);
  EXPECT_EQ(Info().chattingFirstAndLastID[type], (std::vector<int64_t>{20, 40}));
  EXPECT_EQ(Info().FirstKnownID(ChattingType::CTT_Continent), kChatMax);
  HubChat::AddChattingMessage({StoredLine(20)}, type);
  HubChat::ClearChattingInfo(type);
  EXPECT_EQ(Info().chattingFirstAndLastID[type], (std::vector<int64_t>{kChatMax, kChatMin}));
  EXPECT_TRUE(Info().Chats[type].empty());
}

TEST_F(ChatStoreTest, ALordBlockedPartwayLosesOnlyTheLinesSentAfterTheBlock) {
  pc::LordRelation block;
  block.Nickname = "Garrick";
  block.RelTime = kLateNov14;
  core::GameData::MyTownInfo->BlockLordList.push_back(block);
  std::vector<pc::ChattingMessage> page{ChatLine(1, kLateNov14 - kMinute, "Garrick"),
                                        ChatLine(2, kLateNov14 + kMinute, "Garrick"),
                                        ChatLine(3, kLateNov14 + kMinute, "Brenna")};
  const size_t kept = HubChat::StoreChatPage(page, ChattingType::CTT_Continent, false);
  // The divider, Garrick's line from before the block and Brenna's line.
  EXPECT_EQ(kept, 3u);
  EXPECT_EQ(ChatShape(Info().Chats[ChattingType::CTT_Continent]),
            (std::vector<ChatPair>{{1, kChatDivider}, {1, 1}, {3, 1}}));
  // Both ids count as known, the dropped one too, so the next page starts below all three.
  EXPECT_EQ(Info().chattingFirstAndLastID[ChattingType::CTT_Continent],
            (std::vector<int64_t>{1, 3}));
}

TEST_F(ChatStoreTest, AShortBackwardPageEndsTheHistory) {
  std::vector<pc::ChattingMessage> page{ChatLine(7, kLateNov14)};
  HubChat::StoreChatPage(page, ChattingType::CTT_Continent, true);
  EXPECT_TRUE(HubChat::HasEndMarker(page));
  EXPECT_TRUE(Info().HasEndMarker(ChattingType::CTT_Continent));
  EXPECT_EQ(Info().FirstKnownID(ChattingType::CTT_Continent), kChatMin);
}

}  // namespace
