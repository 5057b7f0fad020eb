// The conquest resource bar's change labels (power shows rises only, other values both ways,
// a value past 32 bits kept whole, a bar without an area leaving the area's labels alone) and
// the upgrade-buff popup's one active tier.
#include <memory>
#include <string>
#include <vector>

#include "conquest/ConquestKit.h"
#include "conquest/ConquestPopups.h"
#include "conquest/WorldConquestResourceUI.h"
#include "core/QuestEventHolders.h"
#include "protocol/WorldContentCommands.h"
#include "tables/DataTables.h"
#include "tables/groups/WorldConquestTable.h"
#include "ui/UITestSupport.h"

namespace conquest {
namespace {

namespace pc = packet_client2continent;
// The table rows and the conquest state built by Points both use this area and island, so the
// points looked up for the state always meet a matching row.
constexpr auto kBarArea = WorldConquestAreaType::WCAT_Technology;
constexpr auto kBarIsland = WorldConquestIslandType::WCIT_Island_1Tile_01;

// Installs a small conquest table before each test: one island with 40 steps, and three buff
// tiers. Because a step number equals its points, a test can pass 35 to Points and reason about 35
// points directly.
class WorldConquestResourceBarTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    RegisterConquestPopups();
    auto table = std::make_shared<nDataTables::cWorldConquestTable>();
    // Step s of the one island gives s points.
    for (int s = 1; s <= 40; ++s) {
      nDataTables::cWorldConquestArea_Island_Upgrade row;
      row.WorldConquestAreaType = kBarArea;
      row.WorldConquestIslandType = kBarIsland;
      row.IslandUpgradeStep = s;
      row.IslandUpgradeGetPoint = s;
      table->WorldConquestArea_Island_Upgrade.push_back(row);
    }
    // The tiers are stored out of order on purpose of the checks below: with 35 points, taking the
    // first reached row would give 10, while the highest reached tier is 30.
    for (int point : {50, 10, 30}) {
      nDataTables::cWorldConquestArea_Island_Upgrade_Passive row;
      row.WorldConquestAreaType = kBarArea;
      row.WorldConquestUpgradePoint = point;
      table->WorldConquestArea_Island_Upgrade_Passive.push_back(row);
    }
    datatables::Install(table);
  }
  void TearDown() override {
    // The installed table is held globally, so it is dropped here and the next test starts without
    // these rows.
    datatables::DataTables::instance().Reset();
    UITest::TearDown();
  }
  // Replaces the whole conquest state with one area holding one island at the given step. A second
  // call overwrites the first, so points never add up between calls.
  static void Points(int step) {
    auto state = std::make_shared<pc::RspGetLordConquestInfo_data>();
    pc::LordConquestInfo area;
    area.ExplorationType = static_cast<uint16_t>(kBarArea);
    area.IslandList = std::vector<pc::IslandInfo>{{static_cast<uint16_t>(kBarIsland), step, 0}};
    state->ConquestInfo = std::vector<pc::LordConquestInfo>{area};
    core::GameData::WorldConquestData->LordConquestInfo = state;
  }
  WorldConquestResourceUI* Bar(WorldConquestAreaType area) {
    // The area is set before the frame runs, so whatever the bar does in its first frame already
    // sees it.
    auto* bar = widgets::CreateView<WorldConquestResourceUI>(*engine_, "", root_, "ResourceBar");
    bar->SetInfo(area);
    Frames(1);
    return bar;
  }
  // The texts of the change labels under a label, oldest first.
  static std::vector<std::string> Changes(widgets::UILabel& label) {
    // Children with no Label object, or with no UILabel on it, are skipped, so other objects under
    // the label do not disturb the expected lists.
    std::vector<std::string> out;
    for (engine::Object* c : label.GetObject().Children())
      if (engine::Object* l = c->Find("Label"))
        if (auto* text = l->GetComponent<widgets::UILabel>()) out.push_back(text->Text());
    return out;
  }
};

TEST_F(WorldConquestResourceBarTest, PowerShowsRisesOnlyOtherValuesBothWaysAndBigPowerStaysWhole) {
  WorldConquestResourceUI* bar = Bar(kBarArea);
  widgets::UILabel& power = *bar->powerLabel;
  // The bar's own field is passed as the old value and takes the new one. From 0 to 1000 gives
  // +1000, then 1500 gives +500; the fall to 900 adds no text.
  bar->SetPowerLabel(&power, bar->power, 1000, true);
  bar->SetPowerLabel(&power, bar->power, 1500, true);
  bar->SetPowerLabel(&power, bar->power, 900, true);
  EXPECT_EQ(Changes(power), (std::vector<std::string>{"+1000", "+500"}));
  // This is above 2,147,483,647, the largest signed 32-bit value, so narrowing anywhere on the way
  // would change the stored number or the text.
  bar->SetPowerLabel(&power, bar->power, 2'500'000'000LL, false);
  EXPECT_EQ(bar->power, 2'500'000'000LL);
  EXPECT_EQ(power.Text(), "2,500,000,000");

  widgets::UILabel& ticket = *bar->ticketLabel;
  bar->SetLabel(&ticket, bar->normalTicketCnt, 3, true);
  bar->SetLabel(&ticket, bar->normalTicketCnt, 1, true);
  EXPECT_EQ(Changes(ticket), (std::vector<std::string>{"+3", "-2"}));
  // A missing label still takes the value, so the next change counts from it.
  bar->SetLabel(nullptr, bar->normalTicketCnt, 7, true);
  // The stored count is 7 after the call without a label, so 8 gives +1. Had that call left the
  // count at 1, this would read +7.
  bar->SetLabel(&ticket, bar->normalTicketCnt, 8, true);
  EXPECT_EQ(Changes(ticket).back(), "+1");
}

TEST_F(WorldConquestResourceBarTest, ABarWithoutAnAreaLeavesTheAreasLabelsAlone) {
  Points(20);
  WorldConquestResourceUI* bar = Bar(WorldConquestAreaType::WCAT_None);
  // Points are present in the state, so the empty texts come from the bar having no area and not
  // from missing data. The ticket count does not depend on an area and shows 0.
  bar->SetUI(false);
  EXPECT_EQ(bar->upgradePointLabel->Text(), "");
  EXPECT_EQ(bar->powerLabel->Text(), "");
  EXPECT_EQ(bar->ticketLabel->Text(), "0");
}

TEST_F(WorldConquestResourceBarTest, OnlyTheHighestReachedTierIsActive) {
  // 35 reaches tiers 10 and 30, so 30 wins; 9 reaches none, which is reported as -1; 40 is still
  // short of 50.
  for (const auto& [step, active] : {std::pair{35, 30}, std::pair{9, -1}, std::pair{40, 30}}) {
    SCOPED_TRACE(step);
    Points(step);
    OpenUpgradeBuffInfo(kBarArea);
    Frames(2);
    auto* popup =
        ui_->GetPopupObj<WorldConquestUpgradeBuffUI>(ui::PopupType::WorldConquestUpgradeBuffInfo);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->curActivePoint, active);
    // Each group object is named after its point, which is how it is found. When the expected tier
    // is -1 no point matches, so all three marks must be off.
    for (int point : {10, 30, 50}) {
      auto* group = widgets::FindByPath(*popup->table.Get(), std::to_string(point))
                        ->GetComponent<WorldConquestUpgradeBuffInfoGroup>();
      EXPECT_EQ(group->activeObj->ActiveSelf(), point == active) << point;
    }
    // The popup is closed and given two frames before the next round opens it again with a new
    // step.
    popup->OnClickBackButton();
    Frames(2);
  }
}

}  // namespace
}  // namespace conquest
