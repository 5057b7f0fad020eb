/*
 * Checks the countdown of a bank deposit: the bank building is marked busy while the term runs,
 * and its end is announced once. The tests set the deposit's end time, start the timer and let
 * frames pass, then read the building's state and the view's counter.
 */
#include <memory>
#include <vector>

#include "HubItemFixture.h"
#include "core/MyTownInfo.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/TownCommands.h"

namespace hubtest {
namespace {

using nDataTables::BuildingState;

struct BankView : core::GameNotification {
  int updates = 0;
  void OnUpdateBankInfo() override { ++updates; }
};

class HubTownBankTest : public HubItemFixture {
 protected:
  void SetUp() override {
    HubItemFixture::SetUp();
    auto& town = *core::GameData::MyTownInfo;
    // The countdown's result shows in the state of a building, so the town gets a bank as its one
    // building, and BankState can read index 0 without searching.
    town.MyBuildingInfo_data = std::make_shared<pc::RspMyBuildingInfo_data>();
    pc::BuildingObj bank;
    bank.Pos = 41;
    bank.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Bank);
    town.MyBuildingInfo_data->Buildings = std::vector<pc::BuildingObj>{bank};
    town.rspGetBankInfo = std::make_shared<pc::RspGetBankInfo_data>();
    view_ = engine_->CreateObject("v")->AddComponent<BankView>();
    Frame(0.01);
  }
  uint16_t BankState() const {
    return (*core::GameData::MyTownInfo->MyBuildingInfo_data->Buildings)[0].State;
  }
  // Changes the held bank info in place, so it has to run before the timer is started.
  void Deposit(int64_t endTime) {
    auto& info = *core::GameData::MyTownInfo->rspGetBankInfo;
    info.SavingsType = static_cast<uint16_t>(nDataTables::BankDepositDayType::BDDT_7Day);
    info.SavingsGoldCoin = 1200;
    info.SavingsEndTime = endTime;
  }
  BankView* view_ = nullptr;
};

TEST_F(HubTownBankTest, ARunningTermKeepsTheBankBusyAndItsEndIsAnnouncedOnce) {
  Deposit(svc_.net.time + 3'000'000'000LL);
  routine::GameRoutine::instance()->StartBankDepositTimer();
  EXPECT_EQ(BankState(), static_cast<uint16_t>(BuildingState::BuildingState_ActivingBank));
  // The frames run well past the end of the term, so a repeated announcement would push the
  // counter above 1.
  for (int i = 0; i < 100; ++i) Frame(0.1);
  EXPECT_EQ(BankState(), static_cast<uint16_t>(BuildingState::BuildingState_None));
  EXPECT_EQ(view_->updates, 1);
}

// An end time equal to the current time leaves nothing to wait for: the bank is not left busy, and
// no update is sent.
TEST_F(HubTownBankTest, ACountdownStartedAtTheEndStopsAtOnceWithoutNews) {
  Deposit(svc_.net.time);
  routine::GameRoutine::instance()->StartBankDepositTimer();
  for (int i = 0; i < 30; ++i) Frame(0.1);
  EXPECT_EQ(BankState(), static_cast<uint16_t>(BuildingState::BuildingState_None));
  EXPECT_EQ(view_->updates, 0);
}

}  // namespace
}  // namespace hubtest
