/*
 * Follows one research through start, countdown, finish and collect, including its gold, speed-up
 * and cancel paths, and checks the power refresh by itself. The record returned by Research()
 * holds the progress: State is 2 while it runs, 4 once it is finished and 1 after a cancel. A
 * start reply sets the end tick, Step drives the countdown, and only the reply to the collect adds
 * the technology to the learned list. Journal lines show the order of the notices.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HubTownFixture.h"

namespace hubtest {
namespace {

using Journal = std::vector<std::string>;
using nDataTables::BuildingState;

// Creates the response when there is none, then returns a reference into the shared game data. It
// relies on a new response already having its Info. The reference stays good only while that Info
// is kept, so fetch it again after anything that replaces the record.
pc::TownTechResearchInfo& Research() {
  auto& data = core::GameData::MyTownInfo->MyTownTechResearchInfo_data;
  if (!data) data = std::make_shared<pc::RspMyTownTechResearchInfo_data>();
  return *data->Info;
}

TEST_F(HubTownTest, ResearchStartFinishCollect) {
  core::GameData::MyAllianceInfo->MyRequestAllianceHelpList_data =
      std::make_shared<pc::RspGetMyRequestAllianceHelpList_data>();
  auto& help = *core::GameData::MyAllianceInfo->MyRequestAllianceHelpList_data;
  // Finishing must take out the 2 and leave the 3; two entries are needed to tell that from
  // clearing the whole list.
  help.AlreadyRequestHelpTypes = std::vector<uint16_t>{2, 3};
  town_.fake.power = 50;
  hub_->ReqResearchTownTech(501);
  EXPECT_EQ(svc_.net.Request<pc::ReqResearchTownTech_data>(0)->TechnologyType, 501);
  auto rsp = std::make_shared<pc::RspResearchTownTech_data>();
  // With 2 s to go the countdown reports 2000000000, 1000000000 and 0 ticks left, and the third
  // step finishes the research.
  rsp->EndTick = svc_.net.tick + 2 * kSec;
  svc_.net.Reply(0, rsp);
  EXPECT_EQ(Research().Tech->Level, 1);  // never learned: level 1
  EXPECT_EQ(At(kAcademy)->State, static_cast<uint16_t>(BuildingState::BuildingState_Research));
  Step(3);
  EXPECT_EQ(At(kAcademy)->State, static_cast<uint16_t>(BuildingState::BuildingState_ResearchDone));
  EXPECT_EQ(*help.AlreadyRequestHelpTypes, std::vector<uint16_t>{3});
  EXPECT_EQ(town_.fake.events.back(), "se:research_complete");
  // Finished is not yet learned: the list stays empty until the collect is answered.
  EXPECT_TRUE(core::GameData::MyTownInfo->MyLearnedTechnologies_data->TechInfoList->empty());

  hub_->ReqCollectTownTech();
  ReplyLast(std::make_shared<pc::RspCollectTownTech_data>());
  const auto& learned = *core::GameData::MyTownInfo->MyLearnedTechnologies_data->TechInfoList;
  ASSERT_EQ(learned.size(), 1u);
  EXPECT_EQ(learned[0].TechnologyType, 501);
  EXPECT_EQ(learned[0].Level, 1);
  EXPECT_EQ(At(kAcademy)->State, 0);
  // One last update, by the countdown; the finish adds none of its own.
  EXPECT_EQ(journal_, (Journal{"rstart", "rupdate 2000000000", "rupdate 1000000000", "rupdate 0",
                               "rfinish st21", "power", "rcollect"}));
  // The 50 put into the fake above reaches the stored total through the refresh that logs "power".
  EXPECT_EQ(core::GameData::MyTownInfo->TotalPower, 50);
}

TEST_F(HubTownTest, ResearchOverBeforeItsTimerFinishesWithoutNotice) {
  auto& r = Research();
  r.Tech->TechnologyType = 7;
  r.State = 2;
  r.BeginTick = svc_.net.tick - 10 * kSec;
  // The end is one tick in the past when the timer starts. Starting doesn't finish the research,
  // so State is still 2 right after it; the first step does, without the notice and the sound that
  // a countdown seen to its end would give.
  r.EndTick = svc_.net.tick - 1;
  hub_->StartResearchTownTechTimer();
  EXPECT_EQ(r.State, 2);
  Step();
  EXPECT_EQ(r.State, 4);
  EXPECT_TRUE(svc_.popups.notices.empty());
  EXPECT_EQ(town_.fake.Count("se:research_complete"), 0);
}

TEST_F(HubTownTest, FinishingOrCollectingWithoutATechnologyAnnouncesAndLearnsNothing) {
  core::GameData::MyTownInfo->MyTownTechResearchInfo_data =
      std::make_shared<pc::RspMyTownTechResearchInfo_data>();
  core::GameData::MyTownInfo->MyTownTechResearchInfo_data->Info =
      std::make_shared<pc::TownTechResearchInfo>();  // no Tech
  // The argument is true here, and still nothing may be announced, as there is no technology to
  // name.
  hub_->FinishResearchTech(true);
  EXPECT_TRUE(svc_.popups.notices.empty());
  EXPECT_EQ(town_.fake.Count("se:research_complete"), 0);
  hub_->ReqCollectTownTech();
  ReplyLast(std::make_shared<pc::RspCollectTownTech_data>());
  const auto& learned = core::GameData::MyTownInfo->MyLearnedTechnologies_data;
  // Nothing learned may mean no response, no list or an empty list. The checks go in this order so
  // that no null pointer is followed.
  EXPECT_TRUE(!learned || !learned->TechInfoList || learned->TechInfoList->empty());
}

TEST_F(HubTownTest, GoldFinishNotifiesThenCollects) {
  hub_->ReqResearchTownTech(9);
  auto rsp = std::make_shared<pc::RspResearchTownTech_data>();
  rsp->EndTick = svc_.net.tick + 100 * kSec;
  svc_.net.Reply(0, rsp);
  journal_.clear();
  hub_->ReqFinishResearchTownTechInProgress();
  ReplyLast(std::make_shared<pc::RspFinishResearchTownTechInProgress_data>());
  // The test never asks for the collect: the reply to the gold finish sends it.
  EXPECT_EQ(svc_.net.sent.back().command, CommandID::CollectTownTech);
  ReplyLast(std::make_shared<pc::RspCollectTownTech_data>());
  // 100 s were left, yet the one update reads 0: the countdown is closed at once instead of
  // running down.
  EXPECT_EQ(journal_, (Journal{"rupdate 0", "rfinish st21", "power", "rcollect"}));
  ASSERT_EQ(svc_.popups.notices.size(), 1u);
  EXPECT_EQ(svc_.popups.notices[0].notifyType, core::services::NotifyKind::Technology);
  Step(3);
  EXPECT_EQ(journal_.size(), 4u);  // the stopped countdown stays quiet
}

TEST_F(HubTownTest, SpeedUpPastTheEndFinishesInsideTheReply) {
  // One item of type 300 takes off 60 s. From 100 s the first leaves 40; the second goes 20 s past
  // the end, so the research finishes inside that reply, with no Step in between.
  town_.fake.shorten[300] = 60;
  hub_->ReqResearchTownTech(9);
  auto rsp = std::make_shared<pc::RspResearchTownTech_data>();
  rsp->EndTick = svc_.net.tick + 100 * kSec;
  svc_.net.Reply(0, rsp);
  pc::InvenItem item;
  item.ItemType = 300;
  item.ItemCount = 1;
  hub_->ReqAccelerateTownTech(item);
  ReplyLast(std::make_shared<pc::RspAccelerateTownTech_data>());
  EXPECT_EQ(Research().State, 2);  // 40 s left: the countdown goes on
  hub_->ReqAccelerateTownTech(item);
  ReplyLast(std::make_shared<pc::RspAccelerateTownTech_data>());
  EXPECT_EQ(Research().State, 4);
  // Each answered use takes its item, the one that overshoots included.
  EXPECT_EQ(town_.fake.Count("decrease:300x1"), 2);
  EXPECT_EQ(town_.fake.Count("se:research_complete"), 1);
}

TEST_F(HubTownTest, SpeedUpWithoutARowOrResearchWithoutAnAcademyDoesNothing) {
  hub_->ReqResearchTownTech(9);
  auto rsp = std::make_shared<pc::RspResearchTownTech_data>();
  rsp->EndTick = svc_.net.tick + 100 * kSec;
  svc_.net.Reply(0, rsp);
  pc::InvenItem item;
  item.ItemType = 301;  // no acceleration row
  item.ItemCount = 1;
  hub_->ReqAccelerateTownTech(item);
  ReplyLast(std::make_shared<pc::RspAccelerateTownTech_data>());
  // With no row for type 301 the reply changes nothing: the end stays 100 s away and no item is
  // taken off.
  EXPECT_EQ(Research().EndTick, svc_.net.tick + 100 * kSec);
  EXPECT_EQ(town_.fake.Count("decrease:301x1"), 0);

  // The academy gone: the countdown still runs and finishes, with no building to tell.
  auto& buildings = Buildings();
  buildings.erase(std::remove_if(buildings.begin(), buildings.end(),
                                 [](const pc::BuildingObj& b) { return b.Pos == kAcademy; }),
                  buildings.end());
  journal_.clear();
  // State is still 2 from the research above, so moving the end closer is enough to let the timer
  // run out within three steps.
  Research().EndTick = svc_.net.tick + 2 * kSec;
  hub_->StartResearchTownTechTimer();
  Step(3);
  EXPECT_TRUE(journal_.empty());
}

TEST_F(HubTownTest, CancelReturnsTheResearchToIdle) {
  hub_->ReqResearchTownTech(9);
  auto rsp = std::make_shared<pc::RspResearchTownTech_data>();
  rsp->EndTick = svc_.net.tick + 100 * kSec;
  svc_.net.Reply(0, rsp);
  hub_->ReqCancelResearchTownTech();
  ReplyLast(std::make_shared<pc::RspCancelResearchTownTech_data>());
  // A cancel goes back to State 1, not to the finished 4, so there is nothing to collect, and the
  // academy's own state returns to 0.
  EXPECT_EQ(Research().State, 1);
  EXPECT_EQ(At(kAcademy)->State, 0);
  EXPECT_EQ(journal_.back(), "rcancel");
  EXPECT_EQ(svc_.net.sent.back().command, CommandID::MyWalletInfo);
}

TEST_F(HubTownTest, PowerRefreshShowsOnlyARealChangeOutsideTheViewingTutorial) {
  struct Case {
    const char* name;
    int64_t before, after;
    bool tutorialView;
    bool notice;
    const char* log;
  };
  const std::vector<Case> cases = {
      {"unchanged", 10, 10, false, false, "전투력 갱신 안 됨"},
      {"up", 10, 15, false, true, "전투력 갱신_올라감 : 5"},
      {"down", 10, 7, false, true, "전투력 갱신_내려감 : -3"},
      {"tutorial viewing the town", 10, 15, true, false, "전투력 연출 ㄴㄴ"},
  };
  // This switch is static and would carry over into later tests, so it is turned off again after
  // the loop.
  core::ApplicationData::SetbShowDebugLog(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    svc_.popups.notices.clear();
    journal_.clear();
    core::GameData::MyTownInfo->TotalPower = c.before;
    town_.fake.power = c.after;
    svc_.tutorial.forced = c.tutorialView;
    // The group is the same in every case, so only the forced flag above separates the tutorial
    // case from the others.
    town_.fake.tutoGroup = nDataTables::ForcedTutorialGroupType::FTGT_ViewTown;
    hub_->ResetPower();
    // The new total is stored and "power" is logged in all four cases, the tutorial included; only
    // the notice depends on the case.
    EXPECT_EQ(core::GameData::MyTownInfo->TotalPower, c.after);
    EXPECT_EQ(svc_.popups.notices.size(), c.notice ? 1u : 0u);
    if (c.notice) {
      // The difference keeps its sign: from 10 to 7 the notice carries -3.
      EXPECT_EQ(svc_.popups.notices[0].value, c.after - c.before);
      EXPECT_EQ(svc_.popups.notices[0].before, c.before);
    }
    // The log isn't cleared between cases. That works because each case expects a different text.
    EXPECT_TRUE(logs_.Contains(c.log));
    EXPECT_EQ(journal_, Journal{"power"});
  }
  core::ApplicationData::SetbShowDebugLog(false);
}

}  // namespace
}  // namespace hubtest
