// The alliance replies of the login, sorted or completed before they are kept.
#include "login/SocialData.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "core/GameData.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/MarchRecords.h"
#include "support/GameDataReset.h"

namespace {

namespace pc = packet_client2continent;

// Feeds hand-built replies to the login helpers and checks the values they return or change in
// place.
class SocialDataTest : public ::testing::Test {
 protected:
  // A member, so the reset object is made anew for each test and destroyed after it.
  test::ScopedGameDataReset gameData_;
};

// Town and palace rallies are searched together, and only those in state 1 count. With both lists
// unset, or with no rally in that state, there is no start tick.
TEST_F(SocialDataTest, TheLatestWaitingRallySetsTheAssembly) {
  auto war = [](int64_t start, uint16_t state) {
    auto base = std::make_shared<pc::BaseMultiWarInfo>();
    base->MarchStartTick = start;
    base->MarchCurrentState = state;
    return base;
  };
  pc::AllianceMultiWarInfo wars;
  EXPECT_EQ(login::WaitingRallyStartTick(wars), std::nullopt);
  // Sets the optional list and fills it with two default elements.
  wars.TownWarList.emplace(2);
  (*wars.TownWarList)[0].BaseWarInfo = war(100, 1);
  (*wars.TownWarList)[1].BaseWarInfo = war(900, 2);  // later, but marching
  wars.PalaceWarList.emplace(1);
  (*wars.PalaceWarList)[0].BaseWarInfo = war(300, 1);
  // 900 is the latest start but is in state 2, so the answer is the later of 100 and 300, taken
  // from the palace list.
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
  // Latest first: 5, 9, 7 becomes 9, 7, 5.
  login::SortWarHistory(history);
  EXPECT_EQ((*history.WarList)[0].WarTime, 9);
  EXPECT_EQ((*history.WarList)[2].WarTime, 5);

  pc::RspGetAllianceBookmarkList_data marks;
  marks.BookmarkList.emplace(3);
  (*marks.BookmarkList)[0].Msg = "gather here";
  (*marks.BookmarkList)[1].Msg = "";
  // The second message is empty and the third was never set; both get the default, while the
  // written one stays.
  login::SetDefaultBookmarkMsg(marks, "Alliance mark");
  EXPECT_EQ((*marks.BookmarkList)[0].Msg, "gather here");
  EXPECT_EQ((*marks.BookmarkList)[1].Msg, "Alliance mark");
  EXPECT_EQ((*marks.BookmarkList)[2].Msg, "Alliance mark");

  pc::RspGetAllianceFieldObjInfo_data objects;
  // The reply starts with no field info at all, so the helper also creates the containers around
  // the monster.
  login::AddDefaultAllianceMonster(objects);
  ASSERT_TRUE(objects.AlFOInfo && objects.AlFOInfo->MonsterInfo);
  EXPECT_EQ(objects.AlFOInfo->MonsterInfo->size(), 1u);
  login::AddDefaultAllianceMonster(objects);  // one den is enough
  EXPECT_EQ(objects.AlFOInfo->MonsterInfo->size(), 1u);

  pc::RspGetQuestList_data quests;
  quests.PointRewardStep2RewardInfo = std::vector<uint16_t>{3, 1, 2};
  // Ascending, unlike the war history above.
  login::SortQuestRewardSteps(quests);
  EXPECT_EQ(*quests.PointRewardStep2RewardInfo, (std::vector<uint16_t>{1, 2, 3}));
}

}  // namespace
