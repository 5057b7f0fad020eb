// The social replies of the login: chat pages with their date dividers, the known ids and the
// merge into a room, and the alliance replies sorted or completed before they are kept.
#include "login/SocialData.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "core/ChattingInfo.h"
#include "core/GameData.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/MarchRecords.h"
#include "rules/text/TimeUtils.h"
#include "support/GameDataReset.h"

namespace {

namespace pc = packet_client2continent;
using nDataTables::ChattingType;
constexpr uint16_t kDivider = 6;  // CMT_LoadingTime
constexpr int64_t kDay = 86'400'000'000'000;
// Noon UTC, so the local day is the UTC day in every time zone within twelve hours.
constexpr int64_t kNov14 = 1'699'963'200'000'000'000;

pc::ChattingMessage Line(int64_t id, int64_t sendTime, uint16_t type = 1) {
  pc::ChattingMessage m;
  m.ID = id;
  m.SendTime = sendTime;
  m.ChatMessageType = type;
  m.Msg = "line " + std::to_string(id);
  return m;
}

std::vector<std::pair<int64_t, uint16_t>> Shape(const std::vector<pc::ChattingMessage>& lines) {
  std::vector<std::pair<int64_t, uint16_t>> out;
  for (const auto& m : lines) out.emplace_back(m.ID, m.ChatMessageType);
  return out;
}

class SocialDataTest : public ::testing::Test {
 protected:
  test::ScopedGameDataReset gameData_;
};

TEST_F(SocialDataTest, EachNewDayGetsOneDividerBeforeItsFirstLine) {
  const auto lines = login::AddChattingMessageForLoadingTime(
      {Line(30, kNov14 + kDay), Line(10, kNov14), Line(20, kNov14 + 60'000'000'000)});
  using P = std::pair<int64_t, uint16_t>;
  EXPECT_EQ(Shape(lines),
            (std::vector<P>{{10, kDivider}, {10, 1}, {20, 1}, {30, kDivider}, {30, 1}}));
  EXPECT_EQ(lines[0].Msg, rules::GameUtils::GetTimeTextUseNanoSec4(kNov14));
  EXPECT_EQ(lines[3].Msg, rules::GameUtils::GetTimeTextUseNanoSec4(kNov14 + kDay));

  // A page that already carries the day's divider, and the start-of-history marker, get none.
  const auto again = login::AddChattingMessageForLoadingTime(
      {Line(std::numeric_limits<int64_t>::min(), 0, 0), lines[0], lines[1]});
  EXPECT_EQ(Shape(again),
            (std::vector<P>{{std::numeric_limits<int64_t>::min(), 0}, {10, kDivider}, {10, 1}}));
  EXPECT_TRUE(login::AddChattingMessageForLoadingTime({}).empty());
}

TEST_F(SocialDataTest, TheRoomKeepsALineAndItsDividerButNoTwins) {
  std::vector<pc::ChattingMessage> room;
  const auto page = login::AddChattingMessageForLoadingTime({Line(10, kNov14), Line(11, kNov14)});
  login::AddChattingMessage(room, page);
  login::AddChattingMessage(room, page);  // the same page again adds nothing
  login::AddChattingMessage(room, {Line(5, kNov14)});
  using P = std::pair<int64_t, uint16_t>;
  EXPECT_EQ(Shape(room), (std::vector<P>{{5, 1}, {10, kDivider}, {10, 1}, {11, 1}}));
}

TEST_F(SocialDataTest, KnownIdsOnlyWiden) {
  const auto type = ChattingType::CTT_Alliance;
  EXPECT_EQ(login::FirstKnownChatID(type), std::numeric_limits<int64_t>::max());
  login::SetChattingFirstAndLastID({Line(40, 0), Line(20, 0)}, type);
  login::SetChattingFirstAndLastID({Line(30, 0)}, type);
  EXPECT_EQ(core::GameData::ChattingInfo->chattingFirstAndLastID[type],
            (std::vector<int64_t>{20, 40}));
  EXPECT_EQ(login::FirstKnownChatID(ChattingType::CTT_Continent),
            std::numeric_limits<int64_t>::max());
  login::ClearChattingFirstAndLastIDs();
  EXPECT_EQ(login::FirstKnownChatID(type), std::numeric_limits<int64_t>::max());
}

TEST_F(SocialDataTest, TheLatestWaitingRallySetsTheAssembly) {
  auto war = [](int64_t start, uint16_t state) {
    auto base = std::make_shared<pc::BaseMultiWarInfo>();
    base->MarchStartTick = start;
    base->MarchCurrentState = state;
    return base;
  };
  pc::AllianceMultiWarInfo wars;
  EXPECT_EQ(login::WaitingRallyStartTick(wars), std::nullopt);
  wars.TownWarList.emplace(2);
  (*wars.TownWarList)[0].BaseWarInfo = war(100, 1);
  (*wars.TownWarList)[1].BaseWarInfo = war(900, 2);  // later, but marching
  wars.PalaceWarList.emplace(1);
  (*wars.PalaceWarList)[0].BaseWarInfo = war(300, 1);
  EXPECT_EQ(login::WaitingRallyStartTick(wars), 300);
  (*wars.PalaceWarList)[0].BaseWarInfo->MarchCurrentState = 2;
  (*wars.TownWarList)[0].BaseWarInfo->MarchCurrentState = 2;
  EXPECT_EQ(login::WaitingRallyStartTick(wars), std::nullopt);
}

TEST_F(SocialDataTest, AllianceRepliesAreSortedAndCompleted) {
  pc::RspAllianceWarHistoryList_data history;
  history.WarList.emplace(3);
  (*history.WarList)[0].WarTime = 5, (*history.WarList)[1].WarTime = 9,
  (*history.WarList)[2].WarTime = 7;
  login::SortWarHistory(history);
  EXPECT_EQ((*history.WarList)[0].WarTime, 9);
  EXPECT_EQ((*history.WarList)[2].WarTime, 5);

  pc::RspGetAllianceBookmarkList_data marks;
  marks.BookmarkList.emplace(3);
  (*marks.BookmarkList)[0].Msg = "gather here";
  (*marks.BookmarkList)[1].Msg = "";
  login::SetDefaultBookmarkMsg(marks, "Alliance mark");
  EXPECT_EQ((*marks.BookmarkList)[0].Msg, "gather here");
  EXPECT_EQ((*marks.BookmarkList)[1].Msg, "Alliance mark");
  EXPECT_EQ((*marks.BookmarkList)[2].Msg, "Alliance mark");

  pc::RspGetAllianceFieldObjInfo_data objects;
  login::AddDefaultAllianceMonster(objects);
  ASSERT_TRUE(objects.AlFOInfo && objects.AlFOInfo->MonsterInfo);
  EXPECT_EQ(objects.AlFOInfo->MonsterInfo->size(), 1u);
  login::AddDefaultAllianceMonster(objects);  // one den is enough
  EXPECT_EQ(objects.AlFOInfo->MonsterInfo->size(), 1u);

  pc::RspGetQuestList_data quests;
  quests.PointRewardStep2RewardInfo = std::vector<uint16_t>{3, 1, 2};
  login::SortQuestRewardSteps(quests);
  EXPECT_EQ(*quests.PointRewardStep2RewardInfo, (std::vector<uint16_t>{1, 2, 3}));
}

}  // namespace
