// The local server's troop work by the shipped sheets: a training charged at the unit's cost and
// timed by its work amount, refused when short, cancelled with its refund, collected into the
// town's troops only once it has ended; a treatment whose cancel sends the wounded back to wait;
// the coach's reward and wait, and the shipwreck's goods, from their rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/Resmanager.h"
#include "engine/Resources.h"

#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/TroopWorkPlay.h"

namespace {

using packet_client2continent::CommandID;

constexpr int64_t kTroopSec = 1'000'000'000LL;
constexpr int64_t kTroopNow = 1700000000LL * kTroopSec;
constexpr uint16_t kTroopFood = 3, kTroopWood = 4;
// Unit_Attribute's axeman: 50 food and 50 wood, 10 s of training each; its tier treats at 50%
// of the cost per unit and 30% of the time.
constexpr int64_t kAxemanCost = 50, kAxemanSec = 10, kAxemanTreatCost = 25, kAxemanTreatSec = 3;

std::filesystem::path TroopPlaySourceDir() {
  const char* source = std::getenv("CLIENT_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".");
}

class TroopWorkPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = core::Resmanager::BuiltInResources();
    core::Resmanager::SetBuiltInResources(&shipped_);
    ctx_.wallet = &wallet_;
    ctx_.scripted = [this](CommandID cmd) {
      auto it = scripted_.find(cmd);
      return it == scripted_.end() ? base::Json::object() : it->second;
    };
    ctx_.buildings = [this] { return buildings_; };
    ctx_.grantItem = [this](uint16_t type, int64_t n) { granted_.push_back({type, n}); };
  }
  void TearDown() override { core::Resmanager::SetBuiltInResources(previous_); }

  base::Json Ask(CommandID cmd, const base::Json& request = base::Json::object(),
                 int64_t at = kTroopNow) {
    auto reply = play_.Reply(cmd, request, at, ctx_);
    EXPECT_TRUE(reply) << "not played: " << static_cast<int>(cmd);
    return reply.value_or(base::Json());
  }
  base::Json Train(int64_t count, CommandID cmd = CommandID::TrainUnit) {
    return Ask(cmd, {{"BuildingPos", 4}, {"Unit", {{"Type", 1}, {"Count", count}}}});
  }
  int64_t Troops(int type) {
    const base::Json town = Ask(CommandID::MyTroopInTown);
    for (const auto& u : town["Troop"]["Units"])
      if (u.value("Type", 0) == type) return u.value("Count", int64_t{0});
    return 0;
  }
  int64_t Held(uint16_t type) const { return devserver::WalletAmount(wallet_, type); }

  engine::Resources shipped_{TroopPlaySourceDir() / "resources/3_AssetBundle"};
  const engine::Resources* previous_ = nullptr;
  devserver::TroopWorkPlay play_;
  devserver::TroopWorkPlay::Context ctx_;
  base::Json wallet_ = {
      {"RcsWallet",
       {{{"Type", kTroopFood}, {"Amount", 1000}}, {{"Type", kTroopWood}, {"Amount", 1000}}}},
      {"FreeGoldCoinWallet", {{{"Type", 1}, {"Amount", 1000}}}}};
  base::Json buildings_ = {{{"Pos", 1}, {"Type", 1}, {"Level", 1}},
                           {{"Pos", 4}, {"Type", 3}, {"Level", 1}},
                           {{"Pos", 9}, {"Type", 15}, {"Level", 1}}};
  std::map<CommandID, base::Json> scripted_ = {
      {CommandID::MyTroopInTown,
       {{"Troop", {{"TroopUUID", "t"}, {"Units", {{{"Type", 1}, {"Count", 200}}}}}}}},
      {CommandID::MyTownTreatmentInfo,
       {{"Info", {{"State", 0}, {"WaitingTroop", {{"Units", {{{"Type", 1}, {"Count", 30}}}}}}}}}},
      {CommandID::TownCoachInfo,
       {{"Info",
         {{"CanGatherTime", kTroopNow + 10 * kTroopSec},
          {"NextReward", {{"ItemType", 3}, {"ItemCount", 2}}}}}}},
      {CommandID::TownShipwreckInfo,
       {{"Info", {{"CanGatherTime", kTroopNow}, {"NextReward", 1}}}}}};
  std::vector<std::pair<uint16_t, int64_t>> granted_;
};

TEST_F(TroopWorkPlayTest, ATrainingIsChargedTimedAndCollectedIntoTheTroopsOnceEnded) {
  const base::Json started = Train(10);
  ASSERT_FALSE(started.contains("Error")) << started.dump();
  EXPECT_EQ(started["EndTick"], kTroopNow + 10 * kAxemanSec * kTroopSec);
  EXPECT_EQ(Held(kTroopFood), 1000 - 10 * kAxemanCost);
  EXPECT_EQ(Held(kTroopWood), 1000 - 10 * kAxemanCost);
  // One training a barracks; none on a building that trains nothing.
  EXPECT_EQ(Train(1)["Error"], "EC_InvalidObjectState");
  EXPECT_EQ(Ask(CommandID::TrainUnit,
                {{"BuildingPos", 1}, {"Unit", {{"Type", 1}, {"Count", 1}}}})["Error"],
            "EC_ObjectNotFound");
  EXPECT_EQ(Ask(CommandID::CollectTrainedUnit, {{"BuildingPos", 4}})["Error"],
            "EC_TooEarlyRequest");
  EXPECT_EQ(Troops(1), 200);
  const base::Json got =
      Ask(CommandID::CollectTrainedUnit, {{"BuildingPos", 4}}, kTroopNow + 100 * kTroopSec);
  EXPECT_EQ(got["TrainedUnit"]["Count"], 10);
  EXPECT_EQ(got["TotalTroop"]["Units"][0]["Count"], 210);
  EXPECT_EQ(Troops(1), 210);
  EXPECT_TRUE(Ask(CommandID::MyTownTrainingInfoList)["InfoList"].empty());
}

TEST_F(TroopWorkPlayTest, AShortWalletIsRefusedUnlessGoldPaysAndACancelRefunds) {
  EXPECT_EQ(Train(21)["Error"], "EC_InsufficientWallet");  // 1,050 of each
  EXPECT_EQ(Held(kTroopFood), 1000);
  // Gold buys the lack; a cancel gives back what was taken, not the gold.
  ASSERT_FALSE(Train(21, CommandID::TrainUnitWithGoldCoin).contains("Error"));
  EXPECT_EQ(Held(kTroopFood), 0);
  const int64_t gold = devserver::GoldCoinsOf(wallet_);
  EXPECT_LT(gold, 1000);
  EXPECT_FALSE(Ask(CommandID::CancelTrainingInPos, {{"BuildingPos", 4}}).contains("Error"));
  EXPECT_EQ(Held(kTroopFood), 1000);
  EXPECT_EQ(devserver::GoldCoinsOf(wallet_), gold);
  EXPECT_EQ(Ask(CommandID::CollectTrainedUnit, {{"BuildingPos", 4}})["Error"], "EC_ObjectNotFound");
}

TEST_F(TroopWorkPlayTest, ATreatmentHealsTheWoundedAndItsCancelSendsThemBackToWait) {
  const auto waiting = [&] {
    return Ask(CommandID::MyTownTreatmentInfo)["Info"]["WaitingTroop"]["Units"];
  };
  const base::Json units = {{{"Type", 1}, {"Count", 10}}};
  EXPECT_EQ(Ask(CommandID::TreatTroop, {{"Units", {{{"Type", 1}, {"Count", 31}}}}})["Error"],
            "EC_InvalidParam");
  const base::Json started = Ask(CommandID::TreatTroop, {{"Units", units}});
  EXPECT_EQ(started["EndTick"], kTroopNow + 10 * kAxemanTreatSec * kTroopSec);
  EXPECT_EQ(Held(kTroopFood), 1000 - 10 * kAxemanTreatCost);
  EXPECT_EQ(waiting()[0]["Count"], 20);
  EXPECT_FALSE(Ask(CommandID::CancelTreatment).contains("Error"));
  EXPECT_EQ(waiting()[0]["Count"], 30);
  EXPECT_EQ(Held(kTroopFood), 1000);
  // Treated again and collected once ended: the healed join the troops.
  ASSERT_FALSE(Ask(CommandID::TreatTroop, {{"Units", units}}).contains("Error"));
  EXPECT_EQ(Ask(CommandID::CollectTreatedTroop)["Error"], "EC_TooEarlyRequest");
  EXPECT_FALSE(
      Ask(CommandID::CollectTreatedTroop, {}, kTroopNow + 30 * kTroopSec).contains("Error"));
  EXPECT_EQ(Troops(1), 210);
  EXPECT_EQ(waiting()[0]["Count"], 20);
}

TEST_F(TroopWorkPlayTest, TheCoachAndTheShipwreckGiveTheirSheetsRewards) {
  EXPECT_EQ(Ask(CommandID::GatherTownCoachItem)["Error"], "EC_TooEarlyRequest");
  const int64_t at = kTroopNow + 10 * kTroopSec;
  const base::Json coach = Ask(CommandID::GatherTownCoachItem, {}, at)["Info"];
  ASSERT_EQ(granted_.size(), 1u);
  EXPECT_EQ(granted_[0], (std::pair<uint16_t, int64_t>{3, 2}));
  // GetRewardTime_Coach's first window, and a reward of Reward_Coach's row for castle 1.
  const int64_t wait = (coach["CanGatherTime"].get<int64_t>() - at) / kTroopSec;
  EXPECT_GE(wait, 3540);
  EXPECT_LE(wait, 3599);
  EXPECT_NE(coach["NextReward"]["ItemType"], 0);
  // The goods box holds its FixReward row; the next one waits the respawn time.
  const base::Json wreck = Ask(CommandID::GatherTownShipwreckItem);
  EXPECT_EQ(wreck["Rewards"], base::Json::parse(R"([{"ItemType":4,"ItemCount":1}])"));
  EXPECT_EQ(Ask(CommandID::GatherTownShipwreckItem)["Error"], "EC_TooEarlyRequest");
}

}  // namespace
