/*
 * Checks the hub's time quest countdown and its phase quest rewards by changing the held quest
 * data, stepping time and answering requests by hand. The countdown reports the remaining time,
 * tells the finish of the quest, and asks the server for fresh info once the reset time has
 * passed; the reply to that starts it again. The phase quest test follows the rewards of one step
 * until the step's own reward opens up. Views are heard through the journal, so its order shows
 * the order of the notifications.
 */
#include <memory>
#include <string>
#include <vector>

#include "HubTownFixture.h"
#include "core/QuestEventHolders.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/QuestEventRecords.h"
#include "rules/device/TableCache.h"
#include "tables/DataTables.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/PhaseQuestTable.h"
#include "tables/groups/RewardTable.h"
#include "tables/groups/TimeQuestTable.h"

namespace hubtest {
namespace {

using nDataTables::PhaseQuestGroupType;
constexpr uint16_t kAcc5mItem = 8;
constexpr uint16_t kRewardItem = 77;

struct TimeQuestView : core::GameNotification {
  std::vector<std::string>* journal = nullptr;
  // Both values arrive in ticks of a billionth of a second and are cut to whole seconds, so 600
  // seconds left of an hour reads "remain 600/3600".
  void OnUpdateTimeQeustRemainTimer(int64_t remain, int64_t total) override {
    journal->push_back("remain " + std::to_string(remain / 1000000000) + "/" +
                       std::to_string(total / 1000000000));
  }
  void OnFinishTimeQuest() override { journal->push_back("finish"); }
  void OnUpdateTimeQuestInfo() override { journal->push_back("info"); }
  void OnUpdatePhaseQuestData() override { journal->push_back("phase"); }
};

// Adds the time quest table and a listening view to the town fixture.
class HubTimeQuestTest : public HubTownTest {
 protected:
  void SetUp() override {
    HubTownTest::SetUp();
    auto table = std::make_shared<nDataTables::cTimeQuestTable>();
    nDataTables::cTimeQuest_Data row;
    row.TimeQuestID = 7;
    // This is the total that the countdown reports, the 3600 in "remain 600/3600".
    row.QuestTimeSec = 3600;
    table->TimeQuest_Data.push_back(row);
    datatables::Install(table);
    timeView_ = engine_->CreateObject("timequests")->AddComponent<TimeQuestView>();
    timeView_->journal = &journal_;
    // The frame lets the view start, and the journal is cleared after it, so a test sees just the
    // entries it causes itself.
    Frame(0.01);
    journal_.clear();
  }
  void TearDown() override {
    datatables::DataTables::instance().Reset();
    // The dictionary holds lookups made from the tables, so it is reset along with them; otherwise
    // the next test could find rows of this one.
    rules::GameUtils::DataDictionary().Reset();
    HubTownTest::TearDown();
  }
  // Holds a running quest 7 with `leftSec` to go and the reset a day away.
  std::shared_ptr<pc::MyTimeQuestInfo> Running(int64_t leftSec) {
    // The object returned is the very one the holder keeps. A test can move its times before
    // starting the countdown and read the changed end tick after a reply.
    auto info = std::make_shared<pc::MyTimeQuestInfo>();
    info->CurrentQuestID = 7;
    info->CurrentQuestEndTick = svc_.net.tick + leftSec * kSec;
    info->NextResetTick = svc_.net.tick + 86400 * kSec;
    core::GameData::QuestInfo->myTimeQuestInfo = info;
    return info;
  }
  TimeQuestView* timeView_ = nullptr;
};

TEST_F(HubTimeQuestTest, TwoSpeedUpsEndTheQuestAndTheRestartedCountdownTellsTheFinishOnce) {
  auto info = Running(600);
  // Each item takes off 300 seconds, so the two used below take off 2 x 300 = 600, exactly what is
  // left. The quest then ends at the current tick.
  town_.fake.shorten[kAcc5mItem] = 300;
  hub_->StartTimeQuestResetTimer();
  EXPECT_EQ(journal_, (std::vector<std::string>{"remain 600/3600"}));
  journal_.clear();

  pc::InvenItem use;
  use.ItemType = kAcc5mItem;
  use.ItemCount = 2;
  hub_->ReqAccelerateTimeQuest(use);
  EXPECT_EQ(svc_.net.Request<pc::ReqAccelerateTimeQuest_data>(0)->UseItem->ItemCount, 2);
  ReplyLast(std::make_shared<pc::RspAccelerateTimeQuest_data>());
  EXPECT_EQ(info->CurrentQuestEndTick, svc_.net.tick);
  // The boost popup hears what is left (nothing), then the new countdown's first step.
  EXPECT_EQ(journal_, (std::vector<std::string>{"boost 0", "finish"}));
  // Further steps must add nothing: the finish has been told, and the reset is still a day away.
  Step(3);
  EXPECT_EQ(journal_, (std::vector<std::string>{"boost 0", "finish"}));
  EXPECT_EQ(svc_.net.sent.size(), 1u);  // no info asked before the reset
}

TEST_F(HubTimeQuestTest, APastResetAsksForInfoOnceAndTheReplyRestartsTheCountdown) {
  auto info = Running(600);
  // One tick in the past is enough for the reset to be due, so the request goes out as soon as the
  // countdown starts.
  info->NextResetTick = svc_.net.tick - 1;
  hub_->StartTimeQuestResetTimer();
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.sent[0].command, pc::CommandID::TimeQuestInfo);
  Step(2);
  EXPECT_EQ(svc_.net.sent.size(), 1u);  // the routine ended with its ask

  auto rsp = std::make_shared<pc::RspTimeQuestInfo_data>();
  // A copy, so that the reply is a separate object. The pointer comparison further down then shows
  // that the holder took over the reply's info and did not keep the old one.
  rsp->Info = std::make_shared<pc::MyTimeQuestInfo>(*info);
  rsp->Info->NextResetTick = svc_.net.tick + 3600 * kSec;
  rsp->Info->CurrentQuestEndTick = svc_.net.tick - 1;  // finished meanwhile, reward not taken
  ReplyLast(rsp);
  EXPECT_EQ(core::GameData::QuestInfo->myTimeQuestInfo, rsp->Info);
  Step(2);
  // The "remain" entry comes from the first start. After the reply the restarted countdown finds
  // the quest over and tells the finish, then the views hear of the new info, and the two later
  // steps repeat neither.
  EXPECT_EQ(journal_, (std::vector<std::string>{"remain 600/3600", "finish", "info"}));
}

// Guards against endless requests when the reset time never moves forward.
TEST_F(HubTimeQuestTest, AResetTheServerKeepsInThePastIsAskedForOnlyAFewTimes) {
  auto info = Running(600);
  info->NextResetTick = svc_.net.tick - 1;
  // No request is answered here, so the reset stays in the past and every start finds it due
  // again. The limit therefore has to hold across restarts and not just within one countdown.
  for (int i = 0; i < 10; ++i) {
    hub_->StartTimeQuestResetTimer();
    Step(3);
  }
  EXPECT_LE(svc_.net.Count(pc::CommandID::TimeQuestInfo), routine::PastDueAsks::kMaxAsks);
}

// The step has two quests, 11 and 12, and its own reward may open up only when both have been
// taken.
TEST_F(HubTimeQuestTest, TheLastQuestRewardOfAStepMarksTheStepRewardAvailable) {
  auto rsp = std::make_shared<pc::RspGetPhaseQuestInfo_data>();
  pc::PhaseQuestGroupInfo group;
  group.QuestType = static_cast<uint16_t>(PhaseQuestGroupType(1));
  group.Grade = 1;
  pc::PhaseQuestInfo a, b;
  a.QuestID = 11;
  b.QuestID = 12;
  group.QuestList = std::vector<pc::PhaseQuestInfo>{a, b};
  rsp->QuestManList = std::vector<pc::PhaseQuestGroupInfo>{group};
  hub_->ReqGetPhaseQuestInfo();
  ReplyLast(rsp);
  // Refers to the group inside the held data, so the checks below see the flag change without
  // fetching it again.
  const auto& held = core::GameData::QuestInfo->PhaseQuestInfo_data->QuestManList->at(0);

  hub_->ReqPhaseQuestReward(PhaseQuestGroupType(1), 11);
  ReplyLast(std::make_shared<pc::RspPhaseQuestReward_data>());
  // Quest 11 is taken and 12 is still open, so the step is not complete.
  EXPECT_FALSE(held.IsGetGradeReward);
  // Quest 99 is not in the held group: its table reward is still granted and the views told.
  auto phase = std::make_shared<nDataTables::cPhaseQuestTable>();
  // Quest 99 points to fixed reward 40, and that row in turn grants 4 of item 77.
  phase->PhaseQuest_Quest = {
      {.PhaseQuestGroupType = PhaseQuestGroupType(1), .QuestID = 99, .FixRewardIDX = 40}};
  datatables::Install(phase);
  auto rewards = std::make_shared<nDataTables::cRewardTable>();
  rewards->FixReward = {
      {.RewardIDX = 40, .RewardItem1 = nDataTables::ItemType(kRewardItem), .RewardItem1Count = 4}};
  datatables::Install(rewards);
  auto items = std::make_shared<nDataTables::cItemTable>();
  items->Item_List = {{.ItemTypeNum = nDataTables::ItemType(kRewardItem),
                       .InventoryLocationType = nDataTables::InventoryLocationType::ILT_Inventory}};
  datatables::Install(items);
  rules::GameUtils::DataDictionary().Reset();  // the item rows are looked up through it
  hub_->ReqPhaseQuestReward(PhaseQuestGroupType(1), 99);
  ReplyLast(std::make_shared<pc::RspPhaseQuestReward_data>());
  EXPECT_FALSE(held.IsGetGradeReward);
  const auto& inven = core::GameData::MyTownInfo->Inventory_data->Inven;
  ASSERT_TRUE(inven);
  const auto slot = std::find_if(inven->begin(), inven->end(),
                                 [](const auto& s) { return s.Item->ItemType == kRewardItem; });
  // Stops the test when the item is absent, since the next line dereferences the iterator.
  ASSERT_NE(slot, inven->end());
  EXPECT_EQ(slot->Item->ItemCount, 4);
  hub_->ReqPhaseQuestReward(PhaseQuestGroupType(1), 12);
  ReplyLast(std::make_shared<pc::RspPhaseQuestReward_data>());
  EXPECT_TRUE(held.IsGetGradeReward);
  // Four replies have told the views so far: the loaded info and the rewards of quests 11, 99 and
  // 12.
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "phase"), 4);

  // Taking the step reward makes the hub ask for the phase quests again.
  hub_->ReqPhaseQuestGradeReward(PhaseQuestGroupType(1));
  ReplyLast(std::make_shared<pc::RspPhaseQuestGradeReward_data>());
  EXPECT_EQ(svc_.net.sent.back().command, pc::CommandID::GetPhaseQuestInfo);
}

}  // namespace
}  // namespace hubtest
