/*
 * Checks the noticed flags of quest board quests, the parsing of their stored text, and the states
 * of the time quest around its end tick. The flag functions work on a list in the global QuestInfo
 * and keep a copy in the device store, so dropping the list in memory stands for a restart.
 */
#include "rules/quest/QuestBoardRules.h"

#include <gtest/gtest.h>

#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "engine/DeviceStore.h"
#include "protocol/QuestEventRecords.h"
#include "rules/quest/QuestRules.h"
#include "support/GameDataReset.h"
#include "support/TempDir.h"

namespace {

namespace G = rules::GameUtils;

class QuestBoardNoticeTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  // Declared after dir because its path comes from dir; members are destroyed in reverse, so the
  // store goes before its directory.
  engine::DeviceStore store{dir.Path() / "store.json"};
  test::ScopedGameDataReset reset;
  void SetUp() override { core::ApplicationData::SetDeviceStore(&store); }
  // The application data holds a plain pointer to the store, so it is cleared before the member is
  // destroyed.
  void TearDown() override { core::ApplicationData::SetDeviceStore(nullptr); }
};

TEST_F(QuestBoardNoticeTest, FlagsAreStoredWholeAndSurviveARestart) {
  EXPECT_FALSE(G::IsNoticedQuestBoardQuest(7));
  // Turning off a quest that has no entry still adds one, with false.
  G::TurnOffQuestBoardNotiData(7);
  EXPECT_EQ(G::QuestBoardNotiText(*core::GameData::QuestInfo->QuestBoardNotiCheckList),
            R"([{"questIDX":7,"isNoticed":false}])");
  // Quest 7 already has an entry, which is changed in place; quest 9 is appended.
  G::TurnOnQuestBoardNotiData(7);
  G::TurnOnQuestBoardNotiData(9);
  // A new run reads the list back from the device.
  core::GameData::QuestInfo->QuestBoardNotiCheckList.reset();
  EXPECT_TRUE(G::IsNoticedQuestBoardQuest(7));
  EXPECT_TRUE(G::IsNoticedQuestBoardQuest(9));
  EXPECT_EQ(G::QuestBoardNotiText(*G::LoadQuestBoardNotiCheckList()),
            R"([{"questIDX":7,"isNoticed":true},{"questIDX":9,"isNoticed":true}])");
}

TEST(QuestBoardNoticeParse, DamagedTextReadsAsEmpty) {
  for (const char* text : {"", "not json", "{\"questIDX\":1}", "[1,2"})
    EXPECT_TRUE(G::ParseQuestBoardNoti(text).empty()) << text;
  // An entry without its fields is dropped alone, and the good one beside it is kept.
  const auto list = G::ParseQuestBoardNoti(R"([{"questIDX":3,"isNoticed":true},{"x":1}])");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].questIDX, 3);
  EXPECT_TRUE(list[0].isNoticed);
}

TEST(QuestTimeRules, AtTheEndTickTheQuestRunsWhileItsRewardIsReady) {
  test::ScopedGameDataReset reset;
  auto& time = *core::GameData::QuestInfo->myTimeQuestInfo;
  time.CurrentQuestID = 4;
  time.CurrentQuestEndTick = 1000;
  // Tick 1000 belongs to both sides: the state changes only after the end tick, while the reward
  // check already accepts the tick itself.
  EXPECT_EQ(G::GetTimeQuestState(4, 1000), G::TimeQuestState::Current);
  EXPECT_TRUE(G::CheckTimeQuestRewardReceivable(1000));
  EXPECT_EQ(G::GetTimeQuestState(4, 1001), G::TimeQuestState::Receivable);
  // Another quest can't start while quest 4 holds the slot.
  EXPECT_EQ(G::GetTimeQuestState(5, 1000), G::TimeQuestState::CantStart);
  EXPECT_FALSE(G::CheckTimeQuestRewardReceivable(999));
}

}  // namespace
