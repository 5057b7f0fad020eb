/*
 * Drives the town hub step by step and reads the shared journal to see when thieves turn up and
 * which building point group was opened. The thief timer depends on the content rows and on the
 * castle's level, so both are set before the start is called.
 */
#include <memory>
#include <string>
#include <vector>

#include "protocol/LoginCommands.h"

#include "HubTownFixture.h"

namespace hubtest {
namespace {

using Journal = std::vector<std::string>;

// Steps (from 1) at which a thief turned up.
std::vector<int> SpawnSteps(std::vector<std::string>& journal, int steps,
                            const std::function<void()>& step) {
  // The journal is cleared before each step, so its last entry belongs to the step just run;
  // afterwards it holds the final step alone.
  std::vector<int> at;
  for (int i = 1; i <= steps; ++i) {
    journal.clear();
    step();
    if (!journal.empty() && journal.back() == "thief") at.push_back(i);
  }
  return at;
}

TEST_F(HubTownTest, ThievesSpawnEveryThirtySecondsPlusAtMostOneStep) {
  using G = nDataTables::ContentTypeGroup;
  town_.fake.contents = {{G::CTG_CatchTheThief, 10, 0}};
  hub_->StartThiefTimer();  // castle 9: not yet
  EXPECT_FALSE(hub_->IEThiefTimer.IsRunning());
  At(kCastle)->Level = 10;
  hub_->StartThiefTimer();
  hub_->StartThiefTimer();  // a second call starts no second routine
  // The thirty seconds run out on step 31 and the wait begins anew there, so the second thief
  // comes at 62 and a third would need step 93.
  EXPECT_EQ(SpawnSteps(journal_, 65, [this] { Step(); }), (std::vector<int>{31, 62}));
  EXPECT_EQ(core::GameData::MyTownInfo->TownThiefCount, 2);
  // After the restart's stop the next start begins again.
  hub_->StopAllCoroutin();
  hub_->StartThiefTimer();
  EXPECT_TRUE(hub_->IEThiefTimer.IsRunning());
}

TEST_F(HubTownTest, NoThievesWithoutTheirContentRow) {
  using G = nDataTables::ContentTypeGroup;
  town_.fake.contents = {{G::CTG_WreckBox, 1, 0}};
  // Castle 30 rules out the level as the reason for the refusal.
  At(kCastle)->Level = 30;
  hub_->StartThiefTimer();
  EXPECT_FALSE(hub_->IEThiefTimer.IsRunning());
  EXPECT_TRUE(SpawnSteps(journal_, 35, [this] { Step(); }).empty());
}

TEST_F(HubTownTest, OpenedBuildingPointGroupJoinsTheOwnedList) {
  hub_->ReqOpenBuildingPointGroup(nDataTables::BuildingPointGroupType::BPGT_Group3);
  EXPECT_EQ(svc_.net.Request<pc::ReqOpenBuildingPointGroup_data>(0)->OpenBuildingPointGroup, 3);
  // The reply carries no group, so the 3 has to come from the request.
  svc_.net.Reply(0, std::make_shared<pc::RspOpenBuildingPointGroup_data>());
  EXPECT_EQ(*core::GameData::MyTownInfo->MyLordInfo_data->LordInfo->OwnedBuildingPointList,
            std::vector<uint16_t>{3});
  EXPECT_EQ(journal_, Journal{"group 3"});
}

}  // namespace
}  // namespace hubtest
