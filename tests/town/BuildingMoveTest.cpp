/*
 * Exercises the popup that rearranges buildings: taps on point markers move the buildings' objects
 * about in the town view at once, while the town data keeps the old places. Confirming compares
 * the two and sends the differences as a single request; the back key or a forced close puts the
 * objects back from the town data. The fixture therefore fills the buildings and the lord's data
 * before it opens the town, and the popup comes after that. The tests compare object pointers,
 * which shows that objects are carried from point to point, and count the requests the fake
 * network has received.
 */
#include <string>

#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "support/RoutineFakes.h"
#include "town/BuildingMove.h"
#include "town/TownCamera.h"
#include "town/TownViewTestSupport.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"

namespace town::testing {
namespace {

namespace pc = packet_client2continent;

// The UUID matters here because the move request names a building by it and not by its position.
BuildingObj Placed(int pos, BuildingType type, int level, const char* uuid) {
  BuildingObj b = Building(pos, type, level);
  b.UUID = std::string(uuid);
  return b;
}

// Movable points of the shipped sheet: 11, 12, 13 (group 1, open from level 1) and 14 (group 2,
// open from castle level 5); the castle here is level 3.
class BuildingMoveTest : public TownViewTest {
 protected:
  // The order in this list counts: one test erases the farm of point 11 by its index 2. The farm
  // on point 4 stands on a point that cannot be rearranged and must stay out of every move.
  void SetUp() override {
    TownViewTest::SetUp();
    SetBuildings({Placed(1, BuildingType::BT_Castle, 3, "castle"),
                  Placed(4, BuildingType::BT_Farm, 1, "farm-inner"),
                  Placed(11, BuildingType::BT_Farm, 3, "farm"),
                  Placed(12, BuildingType::BT_LumberCamp, 2, "lumber")});
    auto lord = std::make_shared<pc::RspMyLordInfo_data>();
    lord->LordInfo = std::make_shared<pc::MyLordObj>();
    lord->LordInfo->OwnedBuildingPointList = std::vector<uint16_t>{1, 2};
    core::GameData::MyTownInfo->MyLordInfo_data = lord;
    town_ = OpenTown();
    ASSERT_NE(town_, nullptr);
  }
  // The popup is fetched after one frame, when it has been set up and has put its markers on the
  // points.
  BuildingMovePopup* Open() {
    ui_->MakePopup(ui::PopupType::BuildingMove);
    Frames(1);
    return ui_->GetPopupObj<BuildingMovePopup>(ui::PopupType::BuildingMove);
  }
  // Null means that the point shows no marker at present. The build point itself must exist, as it
  // is used unchecked.
  BuildingMovePoint* Marker(int pos) {
    engine::Object* m = town_->FindBuildPoint(pos)->Find("MovePoint");
    return m ? m->GetComponent<BuildingMovePoint>() : nullptr;
  }
  std::string MarkerSprite(int pos) {
    BuildingMovePoint* m = Marker(pos);
    return m ? m->GetObject().GetComponent<widgets::UISprite>()->SpriteName() : "none";
  }
  // Calls the marker's handler directly, without a touch. A failed assertion leaves only this
  // helper, so the calling test would run on.
  void TapMarker(int pos) {
    BuildingMovePoint* m = Marker(pos);
    ASSERT_NE(m, nullptr) << pos;
    m->OnClick_();
  }
  std::size_t MovesSent() const { return svc_.net.Count(pc::CommandID::MoveBuildings); }

  test::ScopedRoutineServices svc_;
  MyTownUI* town_ = nullptr;
};

TEST_F(BuildingMoveTest, PicksShowMarkersAndTheSamePairSwappedTwiceSendsNothing) {
  // The objects are remembered before any move, so that each check below can tell which one stands
  // on a point.
  engine::Object* farm = town_->FindBuildingObj(11);
  engine::Object* lumber = town_->FindBuildingObj(12);
  BuildingMovePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(core::GameData::MyTownInfo->townBuildingMoving);
  ASSERT_EQ(popup->ObjDatas.size(), 6u);  // the outfield points 11 to 15 and 38
  // Nothing picked: markers only where buildings stand.
  EXPECT_EQ(MarkerSprite(11), "MovePoint_green");
  EXPECT_EQ(MarkerSprite(13), "none");
  // The pick turns its own marker red and brings up markers on empty points too, now that there is
  // something to put there.
  TapMarker(11);
  EXPECT_EQ(MarkerSprite(11), "MovePoint_red");
  EXPECT_EQ(MarkerSprite(13), "MovePoint_green");
  TapMarker(12);
  EXPECT_EQ(town_->FindBuildingObj(11), lumber);
  EXPECT_EQ(town_->FindBuildingObj(12), farm);
  // The second swap takes the same two points, which by now hold each other's buildings, and so
  // restores the start.
  TapMarker(11);
  TapMarker(12);
  EXPECT_EQ(town_->FindBuildingObj(11), farm);
  popup->OnClick_OkEvent();
  Frames(1);
  // What counts is the final layout against the town data, not the number of taps. With no
  // difference the popup closes without a request.
  EXPECT_EQ(MovesSent(), 0u);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::BuildingMove));
  EXPECT_FALSE(core::GameData::MyTownInfo->townBuildingMoving);
}

TEST_F(BuildingMoveTest, OpeningPullsTheCameraOutOverTheMoveArea) {
  UIDraggableTownCamera* camera = town_->TownCamera();
  ASSERT_NE(camera, nullptr);
  Open();
  // Only the targets of the two tweens are read, so the test need not wait for the camera to
  // arrive.
  auto* size = camera->GetObject().GetComponent<widgets::TweenOrthoSize>();
  auto* place = camera->GetObject().GetComponent<widgets::TweenPosition>();
  ASSERT_NE(size, nullptr);
  ASSERT_NE(place, nullptr);
  // 1.4 is a zoom, not a camera size: the view takes in 1.4 times the town's usual span.
  EXPECT_FLOAT_EQ(size->to, camera->SizeForWorldZoom(1.4f));
  EXPECT_GT(size->to, camera->SizeForWorldZoom(1.0f));
  EXPECT_EQ(place->to, (engine::Vec3{1117, 178, 0}));
}

TEST_F(BuildingMoveTest, MovesToAnEmptyPointAndSwapsSendOneMoveEach) {
  BuildingMovePopup* popup = Open();
  // After these two taps point 11 is empty and the farm stands on 13. The next pair puts the
  // lumber camp on 13 and the farm on 12.
  TapMarker(11);
  TapMarker(13);  // the farm to the empty point
  TapMarker(12);
  TapMarker(13);  // the lumber camp and the farm change places
  popup->OnClick_OkEvent();
  // Two steps on screen, one request. Each entry runs from the place in the town data to the final
  // one, so the farm goes from 11 to 12 with no trace of its stop on 13.
  ASSERT_EQ(MovesSent(), 1u);
  auto req = svc_.net.Request<pc::ReqMoveBuildings_data>(0);
  ASSERT_TRUE(req && req->BuildingMoveInfoList);
  ASSERT_EQ(req->BuildingMoveInfoList->size(), 2u);
  const auto& moves = *req->BuildingMoveInfoList;
  EXPECT_EQ(moves[0].BuildingUUID, "farm");
  EXPECT_EQ(moves[0].SrcPos, 11);
  EXPECT_EQ(moves[0].DestPos, 12);
  EXPECT_EQ(moves[1].BuildingUUID, "lumber");
  EXPECT_EQ(moves[1].DestPos, 13);
  // The popup waits for the reply chain.
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::BuildingMove));
}

TEST_F(BuildingMoveTest, APointAboveTheCastleLevelRefusesThePick) {
  Open();
  TapMarker(11);
  TapMarker(14);
  // Point 14 needs castle level 5 and the castle has 3: the tap gives a message and leaves the
  // pick in place for another target.
  ASSERT_EQ(actions_.toasts.size(), 1u);
  EXPECT_EQ(MarkerSprite(11), "MovePoint_red");  // still picked
}

TEST_F(BuildingMoveTest, AutoArrangementSortsOnlyTheMovablePointsAndPlacesEveryObject) {
  // The town is already open, so the new building gets its object only through SetBuildingAtPoint.
  Buildings().push_back(Placed(13, BuildingType::BT_Hospital, 1, "hospital"));
  town_->SetBuildingAtPoint(13);
  engine::Object* farm = town_->FindBuildingObj(11);
  engine::Object* lumber = town_->FindBuildingObj(12);
  engine::Object* hospital = town_->FindBuildingObj(13);
  engine::Object* innerFarm = town_->FindBuildingObj(4);
  BuildingMovePopup* popup = Open();
  popup->OnClick_AutoEvent();
  // Hospitals before farms before lumber camps; the farm on an inner point stays out.
  ASSERT_EQ(popup->AutoSortBuildings.size(), 3u);
  EXPECT_EQ(popup->ObjDatas[0].UUID, "hospital");
  EXPECT_EQ(popup->ObjDatas[1].UUID, "farm");
  EXPECT_EQ(popup->ObjDatas[2].UUID, "lumber");
  // Points left over after the sorted buildings are filled with empty entries.
  EXPECT_EQ(popup->ObjDatas[3].UUID, "");
  // All three objects change places in a ring: 13 to 11, 11 to 12, 12 to 13. None may be lost or
  // overwritten on the way.
  EXPECT_EQ(town_->FindBuildingObj(11), hospital);
  EXPECT_EQ(town_->FindBuildingObj(12), farm);
  EXPECT_EQ(town_->FindBuildingObj(13), lumber);
  EXPECT_EQ(town_->FindBuildingObj(4), innerFarm);
  // The back key puts every building back where the town data has it.
  popup->OnClickBackButton();
  Frames(1);
  EXPECT_EQ(town_->FindBuildingObj(11), farm);
  EXPECT_EQ(town_->FindBuildingObj(12), lumber);
  EXPECT_EQ(town_->FindBuildingObj(13), hospital);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::BuildingMove));
  EXPECT_EQ(MovesSent(), 0u);
}

TEST_F(BuildingMoveTest, ABuildingMissingFromTheTownDataSendsNothingAndKeepsThePopup) {
  BuildingMovePopup* popup = Open();
  TapMarker(11);
  TapMarker(13);
  Buildings().erase(Buildings().begin() + 2);  // the farm is gone from the town data
  popup->OnClick_OkEvent();
  EXPECT_EQ(MovesSent(), 0u);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::BuildingMove));
  // With the farm gone from the data, point 11 counts as empty, and an empty point has no marker
  // while nothing is picked.
  EXPECT_EQ(Marker(11), nullptr);
}

TEST_F(BuildingMoveTest, ClosingEveryPopupLeavesTheMoveModeWithTheBuildingsBack) {
  engine::Object* farm = town_->FindBuildingObj(11);
  Open();
  TapMarker(11);
  TapMarker(13);
  ASSERT_EQ(town_->FindBuildingObj(13), farm);
  // This way out passes neither the confirm nor the back handler, yet it has to undo as much: the
  // mode flag, the moved object, the markers and the point's button.
  ui_->CloseAllPopup();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::BuildingMove));
  EXPECT_FALSE(core::GameData::MyTownInfo->townBuildingMoving);
  EXPECT_EQ(town_->FindBuildingObj(11), farm);
  EXPECT_EQ(town_->FindBuildPoint(11)->Find("MovePoint"), nullptr);
  // The point's own button has to be on after the mode ends, or the building could no longer be
  // tapped.
  auto* button = town_->FindBuildPoint(11)->GetComponent<widgets::UIButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->IsEnabled());
}

}  // namespace
}  // namespace town::testing
