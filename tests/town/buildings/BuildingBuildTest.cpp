#include <string>
#include <typeindex>
#include <vector>

#include "core/GameData.h"
#include "core/services/Services.h"
#include "core/services/Tutorial.h"
#include "tables/groups/BuildingTable.h"
#include "town/buildings/BuildingBuildUI.h"
#include "town/buildings/BuildingTestSupport.h"
#include "town/buildings/BuildingUpgradeUI.h"
#include "ui/TutorialTargetMark.h"

namespace town::testing {
namespace {

using pc::CommandID;

// Point 13 takes the farm (7) or the lumber camp (8); the sample holds one of each.
class BuildingBuildTest : public BuildingScreenTest {
 protected:
  engine::Object* OpenMenu() {
    town_ = OpenTown();
    Tap(town_->FindBuildPoint(13));
    Frames(1);  // the start candidate is selected on the first frame
    auto* menu = ui_->GetPopupObj<BuildingBuildUI>(ui::PopupType::BuildingBuild);
    return menu ? &menu->GetObject() : nullptr;
  }
  BuildingBuildUI* Menu() {
    return ui_->GetPopupObj<BuildingBuildUI>(ui::PopupType::BuildingBuild);
  }
  MyTownUI* town_ = nullptr;
};

TEST_F(BuildingBuildTest, TheFirstBuildableKindIsChosenPreviewedAndHandedToItsConstruction) {
  engine::Object* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->Find("Grid/7"), nullptr);
  ASSERT_NE(menu->Find("Grid/8"), nullptr);
  EXPECT_EQ(Menu()->curBuild_building->BuildingType, BuildingType::BT_Farm);
  EXPECT_EQ(Text(menu, "Info/Name"), "Farm");
  EXPECT_EQ(Text(menu, "Info/Condition"), "Built 1/3");
  EXPECT_EQ(Text(menu, "ChooseButton/Label"), "Build");
  EXPECT_NE(town_->FindBuildPoint(13)->Find("building"), nullptr);  // the preview
  Tap(menu->Find("ChooseButton"));
  engine::Object* screen = ui_->GetPopupObj(ui::PopupType::BuildingUpgrade);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Text(screen, "Title"), "Build Farm");
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::BuildingBuild));  // hidden under it
  EXPECT_TRUE(svc_.net.sent.empty());
  Tap(screen->Find("UpgradeButton"));
  ASSERT_EQ(Sent(CommandID::ConstructBuilding), 1u);
  const auto req = svc_.net.Request<pc::ReqConstructBuilding_data>(0);
  EXPECT_EQ(req->BuildingType, 7);
  EXPECT_EQ(req->BuildingPos, 13);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::BuildingUpgrade));
}

// A second row for point 13 (here of the castle's group) is never read: the point offers the
// kinds of its first row.
TEST_F(BuildingBuildTest, APointWithTwoRowsOffersTheKindsOfItsFirst) {
  auto& points = datatables::BuildingTable()->BuildingPoint_Attribute;
  nDataTables::cBuildingPoint_Attribute second;
  second.Buildpoint_IDX = 13;
  second.Open_level = 1;
  second.BuildingGroup = nDataTables::BuildingGroupType::BG_Castle;
  points.push_back(second);
  engine::Object* menu = OpenMenu();
  points.pop_back();
  ASSERT_NE(menu, nullptr);
  EXPECT_NE(menu->Find("Grid/7"), nullptr);
  EXPECT_NE(menu->Find("Grid/8"), nullptr);
  EXPECT_EQ(menu->Find("Grid/1"), nullptr);  // the castle
  EXPECT_EQ(Menu()->curBuild_building->BuildingType, BuildingType::BT_Farm);
}

TEST_F(BuildingBuildTest, AKindAtItsLimitIsLockedAndItsButtonSaysSo) {
  for (int pos : {7, 8}) Buildings().push_back(Building(pos, BuildingType::BT_Farm, 1));
  engine::Object* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->Find("Grid/7/Lock")->ActiveSelf());  // three farms already
  EXPECT_FALSE(menu->Find("Grid/8/Lock")->ActiveSelf());
  // The lumber camp, the first buildable kind, is the start; the farm can still be looked at.
  EXPECT_EQ(Menu()->curBuild_building->BuildingType, BuildingType::BT_LumberCamp);
  Tap(menu->Find("Grid/7/Button"));
  EXPECT_EQ(Text(menu, "Info/Condition"), "Built 3/3");
  EXPECT_EQ(Text(menu, "ChooseButton/Label"), "Limit reached");
  EXPECT_FALSE(Menu()->ChooseButton->IsEnabled());
}

TEST_F(BuildingBuildTest, WithNoBuildableKindTheExplanationIsTheLocalizedNotice) {
  // Every kind the point offers built up to its limit and beyond.
  ASSERT_NE(OpenMenu(), nullptr);
  std::vector<BuildingType> kinds;
  for (const auto* attr : Menu()->buildingAttrList) kinds.push_back(attr->BuildingType);
  ui_->CloseAllPopup();
  Frames(1);
  int pos = 60;
  for (BuildingType kind : kinds)
    for (int i = 0; i < 10; ++i) Buildings().push_back(Building(pos++, kind, 1));
  engine::Object* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Menu()->curBuild_building, nullptr);  // nothing chosen for the player
  EXPECT_EQ(Text(menu, "Info/Explain"), "No building can be built here.");
}

TEST_F(BuildingBuildTest, TheQuestKindWinsOnceAndAnUnmetPairNamesItsBuilding) {
  // The lumber camp's level 1 now needs the gate at 5 as its second pair.
  for (auto& r : BuildingSheets().Build_Buildings) {
    if (r.BuildingType == BuildingType::BT_LumberCamp && r.Level == 1) {
      r.BuildTree2 = BuildingType::BT_Gate;
      r.BuildingLevel2 = 5;
    }
  }
  core::GameData::QuestNaviEffect[typeid(BuildingType)] =
      static_cast<uint16_t>(BuildingType::BT_LumberCamp);
  engine::Object* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Menu()->curBuild_building->BuildingType, BuildingType::BT_LumberCamp);
  EXPECT_TRUE(menu->Find("Grid/8/TargetEff")->ActiveSelf());
  EXPECT_EQ(Text(menu, "Info/Condition"), "Needs Gate Lv.5");
  EXPECT_EQ(Text(menu, "ChooseButton/Label"), "Requirement missing");
  EXPECT_FALSE(Menu()->ChooseButton->IsEnabled());
  // The value was consumed: the next opening starts from the first buildable kind.
  ui_->CloseAllPopup();
  Frames(1);
  Tap(town_->FindBuildPoint(13));
  Frames(1);
  EXPECT_EQ(Menu()->curBuild_building->BuildingType, BuildingType::BT_Farm);
}

class PlayingTutorial : public core::services::Tutorial {
 public:
  bool IsPlayingTuto() const override { return true; }
  bool IsPlayingContentsTuto() const override { return false; }
  int PlayingForcedTutorialGroup() const override { return -1; }
  bool CheckSuddenlyTutorial(int) const override { return false; }
};

// The tutorial points at the farm icon through its mark; outside a tutorial nothing is marked.
TEST_F(BuildingBuildTest, DuringATutorialOnlyTheFarmIconIsItsHighlightTarget) {
  using nDataTables::TutorialSpecialAtionType;
  engine::Object* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->Find("Grid/7")->GetComponent<ui::TutorialTarget>(), nullptr);
  ui_->CloseAllPopup();
  Frames(1);
  PlayingTutorial playing;
  auto* previous = core::services::Set<core::services::Tutorial>(&playing);
  menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  auto* mark = menu->Find("Grid/7")->GetComponent<ui::TutorialTarget>();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->actions, std::vector{TutorialSpecialAtionType::TSAT_Highliting_SelectFarm});
  EXPECT_EQ(menu->Find("Grid/8")->GetComponent<ui::TutorialTarget>(), nullptr);
  core::services::Set<core::services::Tutorial>(previous);
}

}  // namespace
}  // namespace town::testing
