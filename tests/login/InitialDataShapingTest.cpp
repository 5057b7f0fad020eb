// The lord's device-stored options loaded during the login.
#include <gtest/gtest.h>

#include "base/Random.h"
#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/DeviceStore.h"
#include "login/InitialDataShaping.h"
#include "protocol/LoginCommands.h"
#include "support/GameDataReset.h"
#include "support/TempDir.h"

namespace {

// Runs the loaders that carry the lord's saved options from the device store into MyTownInfo, then
// checks both the loaded value and what was written back. The keys start with the LordID set in
// SetUp, which is why it must be set before a loader runs.
class InitialDataShapingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::ApplicationData::SetDeviceStore(&store_);
    core::GameData::rspLogin_data->LordID = "lord-1";
  }
  void TearDown() override { core::ApplicationData::SetDeviceStore(nullptr); }

  test::ScopedGameDataReset gameData_;
  test::TempDir dir_;
  engine::DeviceStore store_{dir_.Path() / "store.json"};
};

TEST_F(InitialDataShapingTest, ThievesAddFiveToEightAndStopAtTwelve) {
  struct Case {
    // No value means the key was never saved, which must act like a saved 0. A saved 3 gives 8 to
    // 11; 10 would give 15 to 18 and is held at 12; -50 stays negative after the addition and
    // becomes 0. INT32_MAX must reach 12 without wrapping.
    std::optional<int> saved;
    int min, max;
  } cases[] = {{std::nullopt, 5, 8}, {0, 5, 8},           {3, 8, 11}, {10, 12, 12},
               {12, 12, 12},         {INT32_MAX, 12, 12}, {-50, 0, 0}};
  for (const Case& c : cases) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      // The previous round saved its result, which would otherwise become this round's starting
      // count.
      store_.DeleteAll();
      if (c.saved) store_.SetInt("lord-1_LSK_ThiefCount", *c.saved);
      base::Random rng(seed);
      const int n = login::SetThiefData(rng);
      EXPECT_GE(n, c.min);
      EXPECT_LE(n, c.max);
      EXPECT_EQ(core::GameData::MyTownInfo->TownThiefCount, n);
      EXPECT_EQ(store_.GetInt("lord-1_LSK_ThiefCount"), n);  // saved back under the lord
    }
  }
}

TEST_F(InitialDataShapingTest, DisplayOptionsWriteTheirDefaultsOnceAndThenReadTheStore) {
  login::SetCorrectionColor();
  login::SetPriorityWithMarchAndBuilding();
  login::SetShowBuildingNameOnDrag();
  // Refers to the live object, so the later loads show through it as well.
  const auto& town = *core::GameData::MyTownInfo;
  EXPECT_FALSE(town.checkCorrectionColor);
  EXPECT_EQ(town.priorityWithMarchAndBuilding, core::PriorityWithMarchAndBuilding::March);
  EXPECT_TRUE(town.checkShowBuildingNameOnDrag);
  EXPECT_EQ(store_.GetInt("lord-1_LSK_ShowBuildingNameOnDrag"), 1);

  store_.SetInt("lord-1_LSK_CorrectionColor", 1);
  store_.SetInt("lord-1_LSK_PriorityWithMarchAndBuilding", 1);
  store_.SetInt("lord-1_LSK_ShowBuildingNameOnDrag", 0);
  login::SetCorrectionColor();
  login::SetPriorityWithMarchAndBuilding();
  login::SetShowBuildingNameOnDrag();
  EXPECT_TRUE(town.checkCorrectionColor);
  EXPECT_EQ(town.priorityWithMarchAndBuilding, core::PriorityWithMarchAndBuilding::Building);
  EXPECT_FALSE(town.checkShowBuildingNameOnDrag);

  store_.SetInt("lord-1_LSK_PriorityWithMarchAndBuilding", 7);  // damaged: the default
  login::SetPriorityWithMarchAndBuilding();
  EXPECT_EQ(town.priorityWithMarchAndBuilding, core::PriorityWithMarchAndBuilding::March);
}

}  // namespace
