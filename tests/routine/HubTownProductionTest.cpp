/*
 * Sets a farm's begin tick and boost fields, starts its production timer and reads the result from
 * the building's State and the journal. Progress appears there as "fupdate st<state> p<permille>",
 * beside the lines for start, finish and collect. The time passed and the boosted time together
 * give the share of the whole, and that share and the harvest limit choose the state. The timer
 * runs on only when Step moves the clock, so a test sets its records first, then starts the timer,
 * then steps.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "HubTownFixture.h"

namespace hubtest {
namespace {

using nDataTables::BuildingState;

// The farm fills 36000 at 3600 an hour: 10 h in all, harvestable after 100 s.
TEST_F(HubTownTest, ProductionTurnsHalfJustAboveThreeTenths) {
  const int64_t total = 36000 * kSec;
  struct Case {
    int64_t passed;
    uint16_t state;
  };
  // The whole takes 36000 s. 50 s is below the 100 s harvest limit; 10800 s is exactly three
  // tenths and still counts as merely harvestable; 10820 s is a share of about 0.3006 and turns
  // half. The limit itself is therefore excluded.
  const std::vector<Case> cases = {
      {50 * kSec, U16(BuildingState::BuildingState_ProduceResource)},
      {total * 3 / 10, U16(BuildingState::BuildingState_ResourceGatheringAble)},
      {total * 3 / 10 + 20 * kSec, U16(BuildingState::BuildingState_ProduceResourcehalf)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.passed);
    Farm().BeginTick = svc_.net.tick - c.passed;
    // Cleared so that the state checked below was set by this start and not left over from the
    // case before.
    At(kFarm)->State = 0;
    hub_->StartResourceProductionTimer(*At(kFarm));
    EXPECT_EQ(At(kFarm)->State, c.state);
  }
  // Three starts for one position leave one entry: a restart replaces the timer instead of adding
  // another.
  EXPECT_EQ(hub_->ResourceProductionTimerDic.size(), 1u);
}

TEST_F(HubTownTest, BoostCountsFromTheStartOfTheCurrentProduction) {
  svc_.net.tick = 100000 * kSec;
  const int64_t now = svc_.net.tick;
  struct Case {
    const char* name;
    int64_t boostBegin;
    int32_t durSec;
    // With ratio 1 each boosted second counts twice. In the second case the boost ends 2600 s ago
    // and production began 3600 s ago, so 1000 s overlap: 4600 / 36000 is 127.8 permille, rounded
    // to 128. In the third, 1800 s overlap: 5400 / 36000 is 150. In the first the boost ended 7900
    // s ago and adds nothing.
    int64_t passed;  // in permille of the whole
  };
  // Production began 3600 s ago (100 permille); the boost doubles (ratio 1).
  const std::vector<Case> cases = {
      {"ended before the production", now - 8000 * kSec, 100, 100},
      {"began before it: counts from its start", now - 4600 * kSec, 2000, 128},
      {"still running: counts up to now", now - 1800 * kSec, 100000, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Farm().BeginTick = now - 3600 * kSec;
    Farm().BoostBeginTick = c.boostBegin;
    Farm().BoostDurSec = c.durSec;
    Farm().BoostRatio = 1.0f;
    journal_.clear();
    hub_->StartResourceProductionTimer(*At(kFarm));
    ASSERT_GE(journal_.size(), 2u);
    EXPECT_EQ(journal_.back(), "fupdate st10 p" + std::to_string(c.passed));
  }
}

// Farm times at the ends of the range and ratios that are not numbers: production saturates
// instead of wrapping, and a ratio that is not finite counts as no boost.
TEST_F(HubTownTest, FarmTicksAndBoostRatiosAtTheEndsOfTheRange) {
  svc_.net.tick = 100000 * kSec;
  const int64_t now = svc_.net.tick;
  // Subtracting kLow from now goes past the int64_t maximum, and so does adding a boost length to
  // a begin near kHigh. Both sums have to be capped: wrapped, a farm begun at kLow would look as
  // if it started in the future instead of being full.
  constexpr int64_t kLow = std::numeric_limits<int64_t>::min() + 1;
  constexpr int64_t kHigh = std::numeric_limits<int64_t>::max();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    int64_t begin, boostBegin;
    int32_t durSec;
    float ratio;
    const char* last;  // the last journal line
  };
  // Production began 3600 s ago (100 permille) unless a case moves it.
  const std::vector<Case> cases = {
      {"infinite ratio", now - 3600 * kSec, now - 1800 * kSec, 100000, kInf, "fupdate st10 p100"},
      {"negative infinite ratio", now - 3600 * kSec, now - 1800 * kSec, 100000, -kInf,
       "fupdate st10 p100"},
      {"NaN ratio", now - 3600 * kSec, now - 1800 * kSec, 100000, std::nanf(""),
       "fupdate st10 p100"},
      {"huge ratio fills the store", now - 3600 * kSec, now - 1800 * kSec, 100000, 1e30f,
       "ffinish"},
      {"the longest boost", now - 3600 * kSec, now - 1800 * kSec, INT32_MAX, 1.0f,
       "fupdate st10 p150"},
      {"a boost that ended before time began", now - 3600 * kSec, now - 1800 * kSec, INT32_MIN,
       1.0f, "fupdate st10 p100"},
      {"a boost from the last tick on", now - 3600 * kSec, kHigh - 10, INT32_MAX, 1.0f,
       "fupdate st10 p-256201888"},
      {"began at the first tick", kLow, 0, 0, 0.0f, "ffinish"},
      {"begins at the last tick", kHigh, 0, 0, 0.0f, "fupdate st5 p-256202000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Farm().BeginTick = c.begin;
    Farm().BoostBeginTick = c.boostBegin;
    Farm().BoostDurSec = c.durSec;
    Farm().BoostRatio = c.ratio;
    At(kFarm)->State = 0;
    journal_.clear();
    hub_->StartResourceProductionTimer(*At(kFarm));
    // One second is about 0.03 permille of the whole, so this step leaves the expected 100 and 150
    // unchanged.
    Step(1);
    ASSERT_FALSE(journal_.empty());
    EXPECT_EQ(journal_.back(), c.last);
  }
}

TEST_F(HubTownTest, NoStartNoticeWhileBuildingsMove) {
  // 90 s have passed, 10 s short of the harvest limit, so the 20 steps cross it while the move
  // flag is set.
  Farm().BeginTick = svc_.net.tick - 90 * kSec;
  hub_->StartResourceProductionTimer(*At(kFarm));
  core::GameData::MyTownInfo->townBuildingMoving = true;
  journal_.clear();
  Step(20);  // harvestable from 100 s on
  EXPECT_EQ(At(kFarm)->State, U16(BuildingState::BuildingState_ResourceGatheringAble));
  // rfind with position 0 matches only at the front of the line, which makes this a "starts with"
  // test.
  for (const auto& line : journal_) EXPECT_EQ(line.rfind("fstart", 0), std::string::npos);
  core::GameData::MyTownInfo->townBuildingMoving = false;
  journal_.clear();
  // The state changed during the move, but its start notice was held back. It comes as the first
  // line once the flag is off, and just once over two steps.
  Step(2);
  EXPECT_EQ(journal_.front(), "fstart 20 st10");
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "fstart 20 st10"), 1);
}

TEST_F(HubTownTest, UpgradingBuildingsGetNoProductionAndCollectRestarts) {
  At(kFarm)->State = U16(BuildingState::BuildingState_Upgrading);
  hub_->StartResourceProductionTimer(*At(kFarm));
  // An upgrading building gets no entry at all, not a stopped timer.
  EXPECT_TRUE(hub_->ResourceProductionTimerDic.empty());
  At(kFarm)->State = U16(BuildingState::BuildingState_ResourceGatheringAble);
  Farm().BoostRatio = 0.5f;
  hub_->ReqUpgradeBuilding(kFarm);  // collects first
  // No reply has been given yet, so the upgrade doesn't wait for the collect to be answered,
  // unlike the boost, which is sent from the collect's reply.
  EXPECT_EQ(Commands(), (std::vector<std::string>{"CollectResource", "UpgradeBuilding"}));
  EXPECT_EQ(svc_.net.sent[0].sendType, net::SendType::NotIndicator);
  // The reply names the point collected.
  auto collected = std::make_shared<pc::RspCollectResource_data>();
  collected->BuildingPos = kFarm;
  svc_.net.Reply(0, collected);
  EXPECT_EQ(Farm().BeginTick, svc_.net.tick);
  // Collecting moves the begin tick and leaves the boost fields alone, so a running boost survives
  // it.
  EXPECT_EQ(Farm().BoostRatio, 0.5f);
  EXPECT_EQ(At(kFarm)->State, U16(BuildingState::BuildingState_ProduceResource));
  EXPECT_EQ(journal_.back(), "fcollect");

  // The gold form collects first as well.
  svc_.net.sent.clear();
  At(kFarm)->State = U16(BuildingState::BuildingState_ProduceResourcehalf);
  hub_->ReqUpgradeBuildingWithGoldCoin(kFarm);
  EXPECT_EQ(Commands(),
            (std::vector<std::string>{"CollectResource", "UpgradeBuildingWithGoldCoin"}));
}

// A building the server sent no farm record for, or whose level has no ability row.
TEST_F(HubTownTest, ProductionWithoutFarmRecordOrAbilityRowNeverFills) {
  auto& farms = *core::GameData::MyTownInfo->MyTownFarmInfoList_data->InfoList;
  // A copy, because clear() below would leave a reference to the front element dangling.
  const pc::TownFarmInfo farm = farms.front();
  farms.clear();
  hub_->StartResourceProductionTimer(*At(kFarm));
  Step(5);
  EXPECT_EQ(At(kFarm)->State, U16(BuildingState::BuildingState_ProduceResource));
  EXPECT_EQ(journal_.back(), "fupdate st" + std::to_string(At(kFarm)->State) + " p0");

  farms.push_back(farm);
  // 500 s is past the 100 s after which this farm is normally harvestable, so the unchanged state
  // below is due to the missing ability row.
  Farm().BeginTick = svc_.net.tick - 500 * kSec;
  town_.fake.abilities.clear();
  journal_.clear();
  hub_->StartResourceProductionTimer(*At(kFarm));
  Step(2);
  EXPECT_EQ(At(kFarm)->State, U16(BuildingState::BuildingState_ProduceResource));
  // No share of an unknown whole: not a half-full farm from a division by zero.
  EXPECT_NE(std::find(journal_.begin(), journal_.end(), "fupdate st5 p0"), journal_.end());
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "ffinish"), 1);
}

}  // namespace
}  // namespace hubtest
