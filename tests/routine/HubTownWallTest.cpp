/*
 * Lets the town wall burn under a stepped clock and checks the points it loses, the state of the
 * gate and the order of notices. A test with a fire writes its end and the last damage tick into
 * the town record first, then starts the timer and steps. Repair is a request whose reply lowers
 * the same WallDamage that the fire raises.
 */
#include <memory>
#include <string>
#include <vector>

#include "HubTownFixture.h"

namespace hubtest {
namespace {

using Journal = std::vector<std::string>;
using nDataTables::BuildingState;

class HubTownWallTest : public HubTownTest {
 protected:
  void SetUp() override {
    HubTownTest::SetUp();
    Buildings().push_back(Building(kGate, nDataTables::BuildingType::BT_Gate, 3));
    core::GameData::MyTownInfo->MyTownInfo_data = std::make_shared<pc::RspMyTownInfo_data>();
    town_.fake.wallBurn = core::services::HubTown::WallBurn{600, 10, 7};
  }
  pc::MyTownObj& MyTown() { return *core::GameData::MyTownInfo->MyTownInfo_data->TownInfo; }
  // Steps (from 1) at which the wall lost points.
  std::vector<int> DamageSteps(int steps) {
    std::vector<int> at;
    for (int i = 1; i <= steps; ++i) {
      journal_.clear();
      Step();
      // The whole step is searched, not just the last entry, because a burn that ends the fire is
      // followed by "fireout" in the same step.
      if (std::find(journal_.begin(), journal_.end(), "damage") != journal_.end()) at.push_back(i);
    }
    return at;
  }
};

TEST_F(HubTownWallTest, FireDamagesEveryElevenStepsOfOneSecond) {
  MyTown().FireEndTick = svc_.net.tick + 100 * kSec;
  MyTown().WallDamageLastTick = svc_.net.tick;
  hub_->StartWallBurnTimer();
  EXPECT_EQ(journal_.front(), "fire");
  // Three burns of 7 points make the 21 checked next.
  EXPECT_EQ(DamageSteps(34), (std::vector<int>{11, 22, 33}));
  EXPECT_EQ(MyTown().WallDamage, 21);
  EXPECT_EQ(At(kGate)->State, static_cast<uint16_t>(BuildingState::BuildingState_GateDamaged));

  // Putting the fire out ends it without a last damage.
  hub_->ReqEndHomeTownWallFire();
  ReplyLast(std::make_shared<pc::RspEndHomeTownWallFire_data>());
  EXPECT_EQ(MyTown().WallDamage, 21);
  EXPECT_EQ(journal_.back(), "fireout");
  EXPECT_EQ(svc_.net.sent.back().command, CommandID::MyWalletInfo);
  EXPECT_TRUE(DamageSteps(20).empty());
}

TEST_F(HubTownWallTest, FireThatRunsOutEndsWithOneDamageAndNeverPassesTheWall) {
  MyTown().WallDamage = 95;
  MyTown().FireEndTick = svc_.net.tick + 3 * kSec;
  MyTown().WallDamageLastTick = svc_.net.tick - 60 * kSec;  // many cycles back: one damage
  hub_->StartWallBurnTimer();
  // The overdue burn lands on the first step: 95 + 7 = 102, cut to 100. The fire's end brings the
  // second on step 3, which is announced although the damage can't grow further.
  EXPECT_EQ(DamageSteps(3), (std::vector<int>{1, 3}));
  EXPECT_EQ(MyTown().WallDamage, 100);  // clamped at the wall's 100 points
  ASSERT_FALSE(journal_.empty());
  EXPECT_EQ(journal_.back(), "fireout");
  EXPECT_TRUE(DamageSteps(3).empty());
}

TEST_F(HubTownWallTest, WithoutAWallRowForTheGateDamageIsOnlyKeptAboveZero) {
  town_.fake.maxWallHP = std::nullopt;
  MyTown().WallDamage = 95;
  MyTown().FireEndTick = svc_.net.tick + 3 * kSec;
  MyTown().WallDamageLastTick = svc_.net.tick - 60 * kSec;
  hub_->StartWallBurnTimer();
  EXPECT_EQ(DamageSteps(3), (std::vector<int>{1, 3}));
  EXPECT_EQ(MyTown().WallDamage, 109);  // two burns of 7 with no cap to stop at

  // A repair larger than the damage leaves none, not a negative damage.
  svc_.rules.constants[nDataTables::ConstValueType::CVT_WallDefenseRestorationValue] = 500;
  hub_->ReqHealHomeTownWall();
  svc_.net.Reply(0, std::make_shared<pc::RspHealHomeTownWall_data>());
  EXPECT_EQ(MyTown().WallDamage, 0);
}

TEST_F(HubTownWallTest, WithoutFireOnlyTheFinishIsNotified) {
  hub_->StartWallBurnTimer();
  EXPECT_EQ(journal_, Journal{"fireout"});
  journal_.clear();
  hub_->StartWallBurnTimer();  // replacing an ended routine still reports its finish
  // One finish comes from the routine being replaced and one from the new one, which finds no fire
  // either.
  EXPECT_EQ(journal_, (Journal{"fireout", "fireout"}));
}

TEST_F(HubTownWallTest, RepairClampsAndStartsTheCooldown) {
  svc_.rules.constants[nDataTables::ConstValueType::CVT_WallDefenseRestorationValue] = 30;
  svc_.rules.constants[nDataTables::ConstValueType::CVT_RestorationCooldownTimeSec] = 2;
  MyTown().WallDamage = 20;
  At(kGate)->State = static_cast<uint16_t>(BuildingState::BuildingState_GateDamaged);
  hub_->ReqHealHomeTownWall();
  svc_.net.Reply(0, std::make_shared<pc::RspHealHomeTownWall_data>());
  EXPECT_EQ(MyTown().WallDamage, 0);
  EXPECT_EQ(At(kGate)->State, 0);
  // The repair takes 30 from a damage of 20 and stops at 0, which also clears the gate's state.
  // Damage and gate are told before the cooldown starts, and its 2 seconds appear as 2000000000.
  EXPECT_EQ(journal_, (Journal{"damage", "gate", "wstart", "wupdate 2000000000", "healed"}));
  Step(3);
  EXPECT_EQ(journal_.back(), "wfinish");
}

}  // namespace
}  // namespace hubtest
