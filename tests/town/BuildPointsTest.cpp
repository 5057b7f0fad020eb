// Drawing of single build points and the taps on them: the gate's repair icon, the
// recommended alliance's plate and tap, and what every tap on a building does first (its
// sound, the camera's origin).
#include <memory>
#include <string>

#include "core/MyAllianceInfo.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "tables/groups/SoundTable.h"
#include "text/QorLocal.h"
#include "town/TownCamera.h"
#include "town/TownPointsTestSupport.h"
#include "town/TownTestSupport.h"
#include "widgets/Label.h"

namespace town::testing {
namespace {

namespace pc = packet_client2continent;
using nDataTables::BuildingGroupType;
using nDataTables::BuildingState;

// Puts the player into an alliance by filling the shared game data, which is all that membership
// consists of here. It draws nothing: a point that already stands keeps its old plate until
// SetBuildingAtPoint is called for it.
void JoinAlliance() {
  auto mine = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  mine->Info = std::make_shared<pc::MyAllianceInfo>();
  mine->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
  mine->Info->MyAlliance->UUID = "al-1";
  core::GameData::MyAllianceInfo->MyAllianceInfo_data = mine;
}

class BuildPointsTest : public TownPointsTest {
 protected:
  // The base class sets itself up first, so the fake put in here is the one the town finds.
  void SetUp() override {
    TownPointsTest::SetUp();
    previous_ = core::services::Set<TownServices>(&services_);
  }
  // Undone in reverse order: the former services go back, null included, before the base class
  // tears down, and no pointer to the member services_ outlives the fixture.
  void TearDown() override {
    core::services::Set<TownServices>(previous_);
    TownPointsTest::TearDown();
  }
  FakeTownServices services_;
  TownServices* previous_ = nullptr;
};

TEST_F(BuildPointsTest, ADamagedGateCarriesARepairIconThatOpensTheWallScreen) {
  MyTownUI* town = Open();
  // Looked up afresh at each call, since the wallParts object comes and goes with the gate's
  // state.
  auto wall = [&] { return town->FindBuildPoint(2)->Find("wallParts"); };
  EXPECT_EQ(wall(), nullptr);
  for (auto state : {BuildingState::BuildingState_GateDamaged,
                     BuildingState::BuildingState_GateDamagedUpgrade}) {
    // Index 1 in the list is the building on point 2. The data alone changes nothing on screen;
    // the call below makes the town read it.
    Buildings()[1].State = static_cast<uint16_t>(state);
    town->OnChangeGateBuildingState();
    ASSERT_NE(wall(), nullptr) << static_cast<int>(state);
    engine::Object* icon = wall()->Find("wallRepairIcon");
    ASSERT_NE(icon, nullptr);
    Tap(icon);
    EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::WallInfo));
    ui_->CloseAllPopup();
    Frames(1);
    EXPECT_EQ(wall()->ChildCount(), 1);  // redrawn while damaged: still one icon
  }
  // A sound gate loses the whole wallParts object, not just its icon.
  Buildings()[1].State = 0;
  town->OnChangeGateBuildingState();
  EXPECT_EQ(wall(), nullptr);
}

TEST_F(BuildPointsTest, TheRecommendedAllianceWaitsForItsContentAndSplitsByMembership) {
  AddPoint(20, BuildingGroupType::BG_RecommendAlliance, BuildingType::BT_RecommendAlliance);
  nDataTables::cContentLimit_Data limit;
  limit.ContentTypeGroup = nDataTables::ContentTypeGroup::CTG_RecommendAlliance;
  limit.OpenCastleLevel = 4;  // the castle is at 3
  // In place of the shipped rows.
  std::erase_if(BuildingSheets().ContentLimit_Data, [](const auto& r) {
    return r.ContentTypeGroup == nDataTables::ContentTypeGroup::CTG_RecommendAlliance;
  });
  // The old display rows go too, so the row added below is the only one for this building type.
  std::erase_if(BuildingSheets().BuildingDisplay_Data,
                [](const auto& r) { return r.BuildingType == BuildingType::BT_RecommendAlliance; });
  BuildingSheets().ContentLimit_Data.push_back(limit);
  nDataTables::cBuildingDisplay_Data display;
  display.BuildingType = BuildingType::BT_RecommendAlliance;
  display.Building_Name = "50";
  BuildingSheets().BuildingDisplay_Data.push_back(display);
  MyTownUI* town = Open();
  auto plate = [&] { return town->GetObject().Find("BuildingNamePanel/20/buildingName/name"); };
  // At castle level 3 the point has neither a plate nor a reaction: the tap sends no request and
  // opens no buttons.
  EXPECT_EQ(plate(), nullptr);
  town->SelectBuildPoint(20);
  EXPECT_TRUE(actions_.requests.empty());
  EXPECT_EQ(town->curBuildingBtns.Get(), nullptr);

  // Level 4 just meets OpenCastleLevel 4, so the limit is inclusive. The point has to be set again
  // for the plate to appear.
  Buildings()[0].Level = 4;
  town->SetBuildingAtPoint(20);
  ASSERT_NE(plate(), nullptr);
  town->SelectBuildPoint(20);
  ASSERT_EQ(actions_.requests.size(), 1u);
  EXPECT_EQ(actions_.requests[0].first, "ReqGetRecommendAllianceInfoList");

  JoinAlliance();
  town->SetBuildingAtPoint(20);
  // The display row names string 50, yet a member's plate shows string 51.
  EXPECT_EQ(plate()->GetComponent<widgets::UILabel>()->Text(),
            text::QorLocal::Get("String_Name_Building", 51));
  // Emptied so that index 0 below is the member's tap and not the earlier request.
  actions_.requests.clear();
  town->SelectBuildPoint(20);
  ASSERT_EQ(actions_.requests.size(), 1u);
  EXPECT_EQ(actions_.requests[0].first, "OpenAlliancePopup");
}

TEST_F(BuildPointsTest, ATapOnABuildingPlaysItsSoundAndKeepsTheViewToReturnTo) {
  auto& sounds = datatables::SoundTable()->Sound_SelectBuilding;
  // The sound is chosen by the pair of building type and state, so this row serves the academy
  // only while it is being activated.
  sounds.push_back({BuildingType::BT_Academy, BuildingState::BuildingState_BuildingActivating,
                    "Select_Activating"});
  MyTownUI* town = Open();
  UIDraggableTownCamera* camera = town->TownCamera();
  // A position the camera would not have by chance, so that OriginPos can only have come from this
  // tap.
  camera->GetObject().SetLocalPosition({40, 20, 0});
  town->SelectBuildPoint(1);
  EXPECT_EQ(services_.sounds, std::vector<std::string>{"Select_Castle"});
  EXPECT_EQ(camera->OriginPos, (engine::Vec3{40, 20, 0}));

  // Being activated: the sound only; the origin stays.
  Buildings()[2].State = static_cast<uint16_t>(BuildingState::BuildingState_BuildingActivating);
  // Moved before the second tap: had that tap stored the view again, OriginPos would now be (-10,
  // 5, 0).
  camera->GetObject().SetLocalPosition({-10, 5, 0});
  town->SelectBuildPoint(3);
  EXPECT_EQ(services_.sounds.back(), "Select_Activating");
  EXPECT_EQ(camera->OriginPos, (engine::Vec3{40, 20, 0}));

  // No row for the pair: the tap is silent.
  Buildings()[2].State = static_cast<uint16_t>(BuildingState::BuildingState_Research);
  // The count is compared, because the last entry would still read Select_Activating whether or
  // not the tap was silent.
  const std::size_t played = services_.sounds.size();
  town->SelectBuildPoint(3);
  EXPECT_EQ(services_.sounds.size(), played);
}

}  // namespace
}  // namespace town::testing
