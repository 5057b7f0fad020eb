/*
 * Drives a town view through the life of a building job and checks what is drawn over the building
 * point. The tests set building records, open the town, and call the hammer handlers for start,
 * update, finish and cancel directly, so the time left is an argument and nothing has to wait for
 * a clock. Results are read back as named parts under a point, as recorded requests or as popups.
 * Records are indexed from 0 while the handlers take a point number, so record 1 is point 2 but
 * record 6 is point 11; a test must keep the two in step.
 */
#include <limits>
#include <string>
#include <tuple>

#include "core/MyAllianceInfo.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "support/Ticks.h"
#include "tables/enums/EffectEnums.h"
#include "town/TownViewTestSupport.h"
#include "widgets/Label.h"

namespace town::testing {
namespace {

using nDataTables::BuildingState;

using testsupport::kSec;

class ConstructionTest : public TownViewTest {
 protected:
  // EndTick keeps the record's default here, which the help icon test relies on as work already
  // run out. Cases that need running work set EndTick themselves.
  packet_client2continent::HammerObj Hammer(int pos, int slot) {
    packet_client2continent::HammerObj h;
    h.BuildingPos = pos;
    h.Slot = static_cast<uint16_t>(slot);
    return h;
  }
  std::string GaugeText(MyTownUI* town, int pos) {
    engine::Object* g = town->FindBuildingParts(pos, "upgradeGauge");
    engine::Object* t = g ? g->Find("Time") : nullptr;
    auto* l = t ? t->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->Text() : "<none>";
  }
};

TEST_F(ConstructionTest, GaugeThenFreeFinishInsideTheWindowThenTheFinishRedraw) {
  Buildings()[1].State = static_cast<uint16_t>(BuildingState::BuildingState_Upgrading);
  MyTownUI* town = OpenTown();
  const auto hammer = Hammer(2, 1);
  town->OnStartHammerTimer(hammer);
  EXPECT_NE(town->FindBuildingParts(2, "formBuilding"), nullptr);
  ASSERT_NE(town->FindBuildingParts(2, "upgradeGauge"), nullptr);
  // Outside the free window: only the gauge moves.
  town->OnUpdateHammerTimer(hammer, 0, 0, 301 * kSec, 0.5f);
  // 301 s is 5 * 60 + 1, hence "05:01", one second above the 300 s at which the free finish
  // starts.
  EXPECT_EQ(GaugeText(town, 2), "05:01");
  EXPECT_EQ(town->FindBuildingParts(2, "freeBuildIcon"), nullptr);
  // At 300 s the free finish appears once; its tap and a tap on the building finish for free.
  town->OnUpdateHammerTimer(hammer, 0, 0, 300 * kSec, 0.6f);
  // A second update inside the window must reuse the icon made by the first.
  town->OnUpdateHammerTimer(hammer, 0, 0, 299 * kSec, 0.6f);
  engine::Object* icon = town->FindBuildingParts(2, "freeBuildIcon");
  ASSERT_NE(icon, nullptr);
  // Children are counted by name because FindBuildingParts returns a single object and would hide
  // a duplicate.
  int icons = 0;
  for (engine::Object* c : town->FindBuildingPartsTarget(2)->Children()) {
    icons += c->Name() == "freeBuildIcon";
  }
  EXPECT_EQ(icons, 1);
  widgets::ScreenDriver screen(*engine_);
  screen.Tap(widgets::WidgetPath(*icon));
  Frames(1);
  screen.Tap(widgets::WidgetPath(*town->FindBuildPoint(2)));
  Frames(1);
  ASSERT_EQ(actions_.requests.size(), 2u);
  // The 1 matches the slot given to Hammer(2, 1), not the building's point.
  EXPECT_EQ(actions_.requests[0], (std::pair<std::string, int32_t>{"ReqFinishHammerTaskFree", 1}));
  EXPECT_EQ(actions_.requests[1].first, "ReqFinishHammerTaskFree");
  // The end: parts cleared, the point redrawn with its tap handler back.
  Buildings()[1].State = 0;
  // The record is made idle and raised to level 3 before the finish call, which receives this same
  // record and has to draw the finished building.
  Buildings()[1].Level = 3;
  town->OnFinishHammerTimer(hammer, Buildings()[1], false);
  EXPECT_EQ(town->FindBuildingParts(2, "upgradeGauge"), nullptr);
  EXPECT_EQ(town->FindBuildingParts(2, "freeBuildIcon"), nullptr);
  // Selecting the point yields its buttons, which shows that the redrawn point answers again.
  town->SelectBuildPoint(2);
  EXPECT_NE(town->curBuildingBtns.Get(), nullptr);
}

// A member of an alliance with an embassy, both hammers upgrading.
void JoinAllianceWithTwoHammers() {
  namespace pc = packet_client2continent;
  // The nested records are shared pointers, so each level has to be created before the next can be
  // filled. Tests call this after opening the town, so the hammer handlers have to read the
  // alliance at the time of the call.
  auto mine = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  mine->Info = std::make_shared<pc::MyAllianceInfo>();
  mine->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
  mine->Info->MyAlliance->UUID = "al-1";
  core::GameData::MyAllianceInfo->MyAllianceInfo_data = mine;
  auto hammers = std::make_shared<pc::RspMyHammerInfo_data>();
  // The list must be created first, because the pushes below go through it.
  hammers->Hammers.emplace();
  for (auto type :
       {nDataTables::BuildHammerType::BHT_Permanent, nDataTables::BuildHammerType::BHT_Period}) {
    pc::HammerObj h;
    h.Type = static_cast<uint16_t>(type);
    h.State = static_cast<uint16_t>(nDataTables::TownBuildHammerWorkState::TBHWS_Upgrading);
    hammers->Hammers->push_back(h);
  }
  core::GameData::MyTownInfo->MyHammerInfo_data = hammers;
}

// An out-field building's icons sit lower on its short gauge: the help icon at -50, the free
// finish at -40; a town building's free finish stays where its template puts it.
TEST_F(ConstructionTest, OutFieldHammerIconsSitBelowTheirTemplatePlaces) {
  const auto upgrading = static_cast<uint16_t>(BuildingState::BuildingState_Upgrading);
  Buildings()[1].State = upgrading;  // the gate, in the town
  Buildings()[6].State = upgrading;  // the farm at point 11, in the out-field
  // The embassy is added here because JoinAllianceWithTwoHammers fills in just the alliance and
  // the hammers.
  Buildings().push_back(Building(7, BuildingType::BT_Embassy, 1));
  MyTownUI* town = OpenTown();
  JoinAllianceWithTwoHammers();
  auto running = [this](int pos) {
    auto h = Hammer(pos, 2);
    // The largest tick keeps the work running whatever the clock says.
    h.EndTick = std::numeric_limits<int64_t>::max();
    return h;
  };
  town->OnStartHammerTimer(running(11));
  engine::Object* help = town->FindBuildingParts(11, "allianceHelp");
  ASSERT_NE(help, nullptr);
  EXPECT_FLOAT_EQ(help->LocalPosition().y, -50.0f);
  // Point 2 was never started, so its icon has to come from the update alone. The 0 expected there
  // is the template's own height, against -40 for point 11.
  for (auto [pos, freeY] : {std::pair{11, -40.0f}, {2, 0.0f}}) {
    town->OnUpdateHammerTimer(running(pos), 0, 0, 299 * kSec, 0.9f);
    engine::Object* free = town->FindBuildingParts(pos, "freeBuildIcon");
    ASSERT_NE(free, nullptr) << pos;
    EXPECT_FLOAT_EQ(free->LocalPosition().y, freeY) << pos;
  }
}

TEST_F(ConstructionTest, HelpIconAsksForTheHammersSlotUntilTheFreeFinishReplacesIt) {
  const auto upgrading = static_cast<uint16_t>(BuildingState::BuildingState_Upgrading);
  Buildings()[2].State = upgrading;  // the academy on the first hammer
  Buildings()[3].State = upgrading;  // the footman barrack on the second
  Buildings()[4].State = static_cast<uint16_t>(BuildingState::BuildingState_Demolishing);
  Buildings().push_back(Building(7, BuildingType::BT_Embassy, 1));
  MyTownUI* town = OpenTown();
  auto running = [this](int pos, int slot) {
    auto h = Hammer(pos, slot);
    h.EndTick = std::numeric_limits<int64_t>::max();
    return h;
  };

  // The refusals come first and differ in their cause: no alliance, a demolition, and work whose
  // end has passed. The icon must be missing in each.
  town->OnStartHammerTimer(running(3, 2));
  EXPECT_EQ(town->FindBuildingParts(3, "allianceHelp"), nullptr);  // in no alliance

  JoinAllianceWithTwoHammers();
  town->OnStartHammerTimer(running(5, 3));  // a demolition cannot be helped
  EXPECT_EQ(town->FindBuildingParts(5, "allianceHelp"), nullptr);
  town->OnStartHammerTimer(Hammer(3, 2));  // the work has already run out
  EXPECT_EQ(town->FindBuildingParts(3, "allianceHelp"), nullptr);

  widgets::ScreenDriver screen(*engine_);
  // Slot 2 has to ask with ALHT_Hammer0 and slot 3 with ALHT_Hammer1, so the request carries the
  // help type and not the slot number.
  for (const auto& [pos, slot, help] :
       {std::tuple{3, 2, nDataTables::AllianceHelpType::ALHT_Hammer0},
        std::tuple{4, 3, nDataTables::AllianceHelpType::ALHT_Hammer1}}) {
    town->OnStartHammerTimer(running(pos, slot));
    engine::Object* icon = town->FindBuildingParts(pos, "allianceHelp");
    ASSERT_NE(icon, nullptr) << pos;
    // Clearing makes the size check below count this tap alone.
    actions_.requests.clear();
    screen.Tap(widgets::WidgetPath(*icon));
    Frames(1);
    ASSERT_EQ(actions_.requests.size(), 1u);
    EXPECT_EQ(actions_.requests[0],
              (std::pair<std::string, int32_t>{"ReqRequestAllianceHelp", static_cast<int>(help)}));
    EXPECT_NE(town->FindBuildingParts(pos, "allianceHelp"), nullptr);  // the reply removes it
  }
  // Point 3 still has its help icon from the loop. With 200 s left the work is inside the 300 s
  // window, so the free finish takes over that place.
  town->OnUpdateHammerTimer(running(3, 2), 0, 0, 200 * kSec, 0.9f);
  EXPECT_NE(town->FindBuildingParts(3, "freeBuildIcon"), nullptr);
  EXPECT_EQ(town->FindBuildingParts(3, "allianceHelp"), nullptr);
}

TEST_F(ConstructionTest, FinishedWorkPlaysTheLevelUpEffectOnItsPoint) {
  MyTownUI* town = OpenTown();
  Buildings()[2].Level = 2;
  town->OnFinishHammerTimer(Hammer(3, 2), Buildings()[2], false);
  EXPECT_NE(town->FindBuildingParts(3, nDataTables::DisplayEffect::DE_Building_LevelUp), nullptr);
}

TEST_F(ConstructionTest, CastleReachingANewAgeOpensTheAgePopupElseTheLevelUp) {
  MyTownUI* town = OpenTown();
  // Level 4 starts no new age and gives the plain level-up popup, while level 11 does start one. A
  // popup may be queued behind another, so open and waiting both pass.
  Buildings()[0].Level = 4;
  town->OnFinishHammerTimer(Hammer(1, 0), Buildings()[0], false);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::CastleLevelUp) ||
              ui_->CheckExistWaitPopup(ui::PopupType::CastleLevelUp));
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ReplacePeriod));
  Buildings()[0].Level = 11;
  town->OnFinishHammerTimer(Hammer(1, 0), Buildings()[0], false);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::ReplacePeriod) ||
              ui_->CheckExistWaitPopup(ui::PopupType::ReplacePeriod));
}

// The age show and its close end in the same frame; the level-up still follows the show.
TEST_F(ConstructionTest, TheCastleLevelUpFollowsTheNewAgeShow) {
  MyTownUI* town = OpenTown();
  Buildings()[0].Level = 11;
  town->OnFinishHammerTimer(Hammer(1, 0), Buildings()[0], false);
  ASSERT_TRUE(ui_->IsOpenPopup(ui::PopupType::ReplacePeriod));
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::CastleLevelUp));
  Frames(1, 5.0);  // one long frame: both waits are over
  bool levelUp = ui_->IsOpenPopup(ui::PopupType::CastleLevelUp);
  // Polls for at most 60 frames and stops early, so the test depends on the order of the popups
  // and not on an exact frame.
  for (int i = 0; i < 60 && !levelUp; ++i) {
    Frames(1);
    levelUp = ui_->IsOpenPopup(ui::PopupType::CastleLevelUp);
  }
  EXPECT_TRUE(levelUp);
}

TEST_F(ConstructionTest, CancelledNewBuildingLeavesAnEmptyPoint) {
  // The level 0 record is added before OpenTown so that the town is first drawn with the building
  // in place.
  Buildings().push_back(Building(13, BuildingType::BT_Farm, 0,
                                 static_cast<uint16_t>(BuildingState::BuildingState_Upgrading)));
  MyTownUI* town = OpenTown();
  town->OnStartHammerTimer(Hammer(13, 0));
  ASSERT_NE(town->FindBuildingParts(13, "upgradeGauge"), nullptr);
  Buildings().pop_back();  // the hub has removed it
  // With the record already gone, the cancel must clear both the parts and the building object,
  // using just the point number in the hammer.
  town->OnCancelHammerTimer(Hammer(13, 0));
  EXPECT_EQ(town->FindBuildingPartsTarget(13), nullptr);
  EXPECT_EQ(town->FindBuildingObj(13), nullptr);
}

}  // namespace
}  // namespace town::testing
