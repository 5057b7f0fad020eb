// The island upgrade screen: closed slots beyond the island's steps, the buttons at the last step
// and before any try, and the input block of a result animation whose end never comes.
#include <memory>
#include <vector>

#include "conquest/ConquestPopups.h"
#include "conquest/IslandInfoUI.h"
#include "core/QuestEventHolders.h"
#include "protocol/WorldContentCommands.h"
#include "tables/DataTables.h"
#include "tables/groups/WorldConquestTable.h"
#include "ui/UITestSupport.h"

namespace conquest {
namespace {

namespace pc = packet_client2continent;
// Builds a lord's island state and a small upgrade table, opens the upgrade screen on them and
// checks its slots, its buttons and its input block. The tables and the lord's state are
// process-wide, so a test sets the state with Island first and then calls Open, which reads both.
// Time moves only through Frames, which lets the animation tests step to either side of a
// deadline.
constexpr auto kUpgradeArea = WorldConquestAreaType::WCAT_Technology;
constexpr auto kUpgradeIsland = WorldConquestIslandType::WCIT_Island_1Tile_01;

class IslandUpgradeTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    RegisterConquestPopups();
    auto table = std::make_shared<nDataTables::cWorldConquestTable>();
    // Five steps against the eight slots of the screen, so slots 6 to 8 have no row and must show
    // as closed.
    for (int s = 1; s <= 5; ++s) {
      nDataTables::cWorldConquestArea_Island_Upgrade row;
      row.WorldConquestAreaType = kUpgradeArea;
      row.WorldConquestIslandType = kUpgradeIsland;
      row.IslandUpgradeStep = s;
      row.IslandUpgradeGetPoint = s * 10;
      table->WorldConquestArea_Island_Upgrade.push_back(row);
    }
    nDataTables::cWorldConquestArea_Island_UpgradeCost cost;
    cost.WorldConquestAreaType = kUpgradeArea;
    cost.WorldConquestIslandType = kUpgradeIsland;
    cost.UpgradeMaxCount = 2;
    cost.ResetItemCost = 3;
    table->WorldConquestArea_Island_UpgradeCost.push_back(cost);
    datatables::Install(table);
  }
  void TearDown() override {
    // The installed table is shared by the whole process and would otherwise reach the next test.
    datatables::DataTables::instance().Reset();
    UITest::TearDown();
  }
  // Replaces the lord's whole conquest state with one area holding one island; `used` is the
  // number of tries already made.
  static void Island(int step, int used) {
    auto state = std::make_shared<pc::RspGetLordConquestInfo_data>();
    pc::LordConquestInfo area;
    area.ExplorationType = static_cast<uint16_t>(kUpgradeArea);
    area.IslandList =
        std::vector<pc::IslandInfo>{{static_cast<uint16_t>(kUpgradeIsland), step, used}};
    state->ConquestInfo = std::vector<pc::LordConquestInfo>{area};
    core::GameData::WorldConquestData->LordConquestInfo = state;
  }
  IslandUpgradeUI* Open() {
    OpenIslandUpgrade(kUpgradeArea, kUpgradeIsland);
    Frames(2);
    return ui_->GetPopupObj<IslandUpgradeUI>(ui::PopupType::IslandUpgrade);
  }
};

TEST_F(IslandUpgradeTest, StepsPastTheIslandsAreClosedAndTheLastStepTurnsBothButtonsOff) {
  struct Case {
    int step, used;
    bool upgrade, reset;
  };
  // Step 5 is the last, so even a used try leaves reset off. At step 3 with no try there is
  // nothing to reset; one try turns reset on.
  for (const Case& c :
       {Case{5, 1, false, false}, Case{3, 0, true, false}, Case{3, 1, true, true}}) {
    SCOPED_TRACE(c.step * 10 + c.used);
    Island(c.step, c.used);
    IslandUpgradeUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->stepList.size(), 8u);
    for (int s = 1; s <= 8; ++s) {
      IslandUpgradeStepList* slot = screen->stepList[static_cast<size_t>(s - 1)].Get();
      EXPECT_EQ(slot->closeObj->ActiveSelf(), s > 5) << s;
      EXPECT_EQ(slot->isOn, s <= c.step) << s;
    }
    EXPECT_EQ(screen->upgradeButton->IsEnabled(), c.upgrade);
    EXPECT_EQ(screen->resetButton->IsEnabled(), c.reset);
    EXPECT_EQ(screen->maxGroup->ActiveSelf(), c.step == 5);
    // The screen is closed and given two frames so that the next case opens on its own state.
    screen->OnClickBackButton();
    Frames(2);
  }
}

TEST_F(IslandUpgradeTest, AResultWithoutItsEndNotificationUnblocksOnceAfterTheLongestVariant) {
  Island(2, 1);
  IslandUpgradeUI* screen = Open();
  ASSERT_NE(screen, nullptr);
  screen->effectAnimator->sendsEnd = false;
  screen->isUpgradeSuccess = false;
  screen->PlayAnimation(false);
  EXPECT_TRUE(ui_->IsInputBlocked());
  // Seven frames of 1 s stop at 7 s, short of the fallback at 5 + 3 = 8 s; two more reach 9 s and
  // pass it.
  Frames(7, 1.0);  // the longest variant is 5 s; the fallback comes 3 s after it
  EXPECT_TRUE(ui_->IsInputBlocked());
  Frames(2, 1.0);
  EXPECT_FALSE(ui_->IsInputBlocked());
  EXPECT_TRUE(screen->isPlayAnimation);  // the result shows 3 s more
  // Four more seconds make 13 s, past the 8 + 3 = 11 s at which the result ends.
  Frames(4, 1.0);
  EXPECT_FALSE(screen->isPlayAnimation);
}

TEST_F(IslandUpgradeTest, ClosingTheScreenDuringTheAnimationGivesTheInputBack) {
  Island(2, 1);
  IslandUpgradeUI* screen = Open();
  ASSERT_NE(screen, nullptr);
  screen->effectAnimator->sendsEnd = false;
  screen->PlayAnimation(false);
  // The block has to be there first, or the check after closing would prove nothing.
  ASSERT_TRUE(ui_->IsInputBlocked());
  screen->OnClickBackButton();
  Frames(2);
  EXPECT_FALSE(ui_->IsInputBlocked());
}

}  // namespace
}  // namespace conquest
