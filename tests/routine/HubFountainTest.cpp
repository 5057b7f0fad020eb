/*
 * Drives the fountain's wish and bonus and the two played-time reward timers through the hub,
 * feeding it prepared replies and checking hooks, requests and the town's data. A listener
 * component writes its hooks into the fixture's journal, so a test can tell what was heard before
 * which request. Played seconds live in the lord record: tests write them there and then step the
 * frames for the timers to act on. The tables, the lord record and the listener's first frame must
 * be in place before a test calls the hub.
 */
#include <memory>
#include <string>
#include <vector>

#include "HubTownFixture.h"
#include "protocol/EventCommands.h"
#include "protocol/LoginCommands.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/FountainOfGoddessTable.h"
#include "tables/groups/NPCTable.h"

namespace hubtest {
namespace {

using nDataTables::PlayTimeRewardType;

// What the fountain and reward hooks hear, with the commands sent by then.
class FountainListener : public core::GameNotification {
 public:
  std::vector<std::string>* journal = nullptr;
  // Called inside the hook, so the count in the entry is the number of requests sent up to that
  // moment, not by the end of the test.
  std::function<std::vector<std::string>()> commands;
  void OnNotiPrayForGoddess(nDataTables::StackableType type, int32_t lucky) override {
    journal->push_back("pray " + std::to_string(static_cast<int>(type)) + " x" +
                       std::to_string(lucky) + " sent " + std::to_string(commands().size()));
  }
  void OnNotiGetGoddessBonus() override { journal->push_back("bonus"); }
  void OnNotiFinishPlayTimeRewardTimer() override { journal->push_back("playready"); }
  void OnNotiFinishTipRewardTimer() override { journal->push_back("tipready"); }
  void OnNotiCollectionPlayTimeReward() override { journal->push_back("playtaken"); }
};

class HubFountainTest : public HubTownTest {
 protected:
  void SetUp() override {
    HubTownTest::SetUp();
    auto buildings = std::make_shared<nDataTables::cBuildingTable>();
    for (auto group : {nDataTables::ContentTypeGroup::CTG_PlayTimeReward,
                       nDataTables::ContentTypeGroup::CTG_TipReward}) {
      nDataTables::cContentLimit_Data row{};
      row.ContentTypeGroup = group;
      row.OpenCastleLevel = 2;
      buildings->ContentLimit_Data.push_back(row);
    }
    datatables::Install(buildings);
    auto npc = std::make_shared<nDataTables::cNPCTable>();
    // Played seconds for the four steps, 15 to 60 minutes. Step types start at 1, so index 0 gives
    // type 1 at 900 s and index 3 gives type 4 at 3600 s.
    const int secs[] = {900, 1800, 2700, 3600};
    for (int i = 0; i < 4; ++i) {
      nDataTables::cPlaytimeReward_Attribute row{};
      row.CastleLevel = 9;
      row.PlayTimeRewardType = static_cast<PlayTimeRewardType>(i + 1);
      row.UserPlaytimeSec = secs[i];
      npc->PlaytimeReward_Attribute.push_back(row);
    }
    datatables::Install(npc);
    auto& town = *core::GameData::MyTownInfo;
    town.MyLordInfo_data = std::make_shared<pc::RspMyLordInfo_data>();
    town.MyLordInfo_data->LordInfo = std::make_shared<pc::MyLordObj>();
    listener_ = engine_->CreateObject("listener")->AddComponent<FountainListener>();
    listener_->journal = &journal_;
    // The lambda holds the fixture's pointer. That is valid because TearDown destroys the engine,
    // and the listener with it, before the fixture ends.
    listener_->commands = [this] { return Commands(); };
    // Gives the listener its first frame so that it hears the hub. The journal is cleared
    // afterwards, leaving each test to start from an empty one.
    Frame(0.01);
    journal_.clear();
  }
  // Looks the record up on each call, so it follows a record that has been replaced. It needs the
  // lord info that SetUp creates.
  pc::MyLordObj& Lord() { return *core::GameData::MyTownInfo->MyLordInfo_data->LordInfo; }

  FountainListener* listener_ = nullptr;
};

TEST_F(HubFountainTest, AWishIsHeardBeforeTheWalletRefreshIsSent) {
  hub_->ReqPrayForGoddess(nDataTables::StackableType::RT_Food);
  auto rsp = std::make_shared<pc::RspPrayForGoddess_data>();
  rsp->LuckyChances = 3;
  svc_.net.Reply(0, rsp);
  // "sent 1" counts the wish alone, so the wallet request in the next check went out after the
  // hook.
  ASSERT_EQ(journal_, (std::vector<std::string>{"pray 3 x3 sent 1"}));
  EXPECT_EQ(Commands(), (std::vector<std::string>{"PrayForGoddess", "MyWalletInfo"}));
}

TEST_F(HubFountainTest, TheBonusShowsTheGradeOfThePointsHeldBeforeIt) {
  auto fountain = std::make_shared<nDataTables::cFountainOfGoddessTable>();
  // Row 1 costs 10 points and gives 901, row 2 costs 20 and gives 902. The 25 points set below are
  // enough for either.
  for (int idx : {1, 2}) {
    nDataTables::cFountainOfGoddess_MileageData row{};
    row.MileageIDX = idx;
    row.UseMileagePoint = idx * 10;
    row.MileageFixReward = 900 + idx;
    fountain->FountainOfGoddess_MileageData.push_back(row);
  }
  datatables::Install(fountain);
  auto& info = core::GameData::MyTownInfo->FountainInfo;
  info = std::make_shared<pc::RspGetFountainInfo_data>();
  info->GoddessPoint = 25;
  hub_->ReqGetGoddessBonus();
  svc_.net.Reply(0, std::make_shared<pc::RspGetGoddessBonus_data>());
  // The points are the screen's to take off; the hub asks for no new fountain state.
  EXPECT_EQ(info->GoddessPoint, 25);
  EXPECT_EQ(journal_.back(), "bonus");
  EXPECT_EQ(Commands(),
            (std::vector<std::string>{"GetGoddessBonus", "Inventory", "Inventory", "Inventory"}));
}

TEST_F(HubFountainTest, PlayTimeStepsUnlockOnSuccessiveSecondsAndTheTimerStopsAfterTheLast) {
  // 2000 s is past both the 900 s and 1800 s steps, yet the start unlocks only the first and the
  // second comes with the next step of the timer.
  Lord().DailyPlaytimeSec = 2000;
  hub_->StartCoroutinePlayTimeReward();
  auto& ready = core::GameData::MyTownInfo->gettablePlayTimeRewardType;
  EXPECT_EQ(ready, std::vector{PlayTimeRewardType::PTRT_15min});
  Step();
  EXPECT_EQ(ready, (std::vector{PlayTimeRewardType::PTRT_15min, PlayTimeRewardType::PTRT_30min}));
  // One step adds one second. The start itself adds none, or this would be 2002.
  EXPECT_EQ(Lord().DailyPlaytimeSec, 2001);

  hub_->ReqTakePlaytimeReward(PlayTimeRewardType::PTRT_30min);
  svc_.net.Reply(0, std::make_shared<pc::RspTakePlaytimeReward_data>());
  EXPECT_EQ(Lord().LastPlaytimeReward, 1);  // the step after the last, whichever was asked
  // The last reward goes from 0 to 1, so the 15 minute step with value 1 leaves the list, although
  // 30 minutes was requested.
  EXPECT_EQ(ready, std::vector{PlayTimeRewardType::PTRT_30min});

  Lord().DailyPlaytimeSec = 3599;
  // Two steps are needed because one unlocks at a time: the 45 minute step is also due and comes
  // before the 60 minute one.
  Step(2);
  EXPECT_EQ(ready.back(), PlayTimeRewardType::PTRT_60min);
  Step();
  // Read after the timer has had a step to finish. Three more steps leave the value alone, so the
  // played time is counted by this timer and stops with it.
  const int32_t stopped = Lord().DailyPlaytimeSec;
  Step(3);
  EXPECT_EQ(Lord().DailyPlaytimeSec, stopped);
  EXPECT_FALSE(hub_->IEPlayTimeReward.IsRunning());
}

TEST_F(HubFountainTest, ANeverTippedLordGetsTheTipAtSixHundredSecondsPlayed) {
  Lord().DailyPlaytimeSec = 599;
  hub_->StartCoroutineTipReward();
  // The tip timer reads the played time but does not add to it. Had it counted, two steps from 599
  // would have passed 600 and the hook would have fired.
  Step(2);
  EXPECT_TRUE(std::find(journal_.begin(), journal_.end(), "tipready") == journal_.end());
  Lord().DailyPlaytimeSec = 600;
  Step();
  // Exactly one entry: the timer announces the tip once and then ends.
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "tipready"), 1);
  EXPECT_TRUE(core::GameData::MyTownInfo->checkGettableTipReward);
  EXPECT_FALSE(hub_->IETipReward.IsRunning());
}

TEST_F(HubFountainTest, TheDailyLordInfoResetStartsTheStepsOverAndRestartsTheTimer) {
  auto& ready = core::GameData::MyTownInfo->gettablePlayTimeRewardType;
  // Filled by hand so that the reply has something to clear. The new lord record sets no played
  // time, so the restarted timer finds no step due.
  ready = {PlayTimeRewardType::PTRT_15min, PlayTimeRewardType::PTRT_30min};
  hub_->ResetDataByRepeatWorkType(nDataTables::RepeatWorkType::RWT_UserPlaytimeResetTime);
  auto rsp = std::make_shared<pc::RspMyLordInfo_data>();
  rsp->LordInfo = std::make_shared<pc::MyLordObj>();
  svc_.net.Reply(0, rsp);
  EXPECT_TRUE(ready.empty());
  EXPECT_TRUE(hub_->IEPlayTimeReward.IsRunning());
}

}  // namespace
}  // namespace hubtest
