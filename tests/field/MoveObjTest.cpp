// The relocation and placement object: its cell rules, the drag, the town move's questions and
// requests, and the landing.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/FieldInfo.h"
#include "core/MyTownInfo.h"
#include "field/DraggableObject.h"
#include "field/FieldTestSupport.h"
#include "field/MoveObj.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/MarchRecords.h"
#include "rules/device/TableCache.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/ItemTable.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace field::testing {
namespace {

using nDataTables::FieldObjType;
using nDataTables::StackableType;

// Adds the town moves and the alliance placement to the recorded requests, each as its name and
// cell, so a test can compare whole strings and their order.
class PlacingRequests : public RecordingRequests {
 public:
  void ReqMoveHomeTownXYByItem(const Coordinate& c) override {
    sent.push_back("ReqMoveHomeTownXYByItem" + At(c));
  }
  void ReqMoveHomeTownXYByGoldCoin(const Coordinate& c) override {
    sent.push_back("ReqMoveHomeTownXYByGoldCoin" + At(c));
  }
  // The bare name, because this request carries no cell.
  void ReqMoveHomeTownAlliance() override { sent.push_back("ReqMoveHomeTownAlliance"); }
  // The object's type is left out of the record; only the cell can be checked.
  void ReqPlaceAllianceFieldObj(FieldObjType, const Coordinate& c) override {
    sent.push_back("ReqPlaceAllianceFieldObj" + At(c));
  }
};

// Puts the map into a state where a cell turns red only for a reason the test sets up: open
// terrain, a town of two by two cells and a keep with a known claim. Requests and notices are
// recorded from the end of the set-up on.
class MoveObjTest : public FieldViewTest {
 protected:
  // The only inventory slot: one of that item.
  static void OwnOne(nDataTables::ItemType type) {
    // The new inventory replaces the old one whole, so after this call no other item is owned.
    auto inventory = std::make_shared<pc::RspInventory_data>();
    pc::InvenSlot slot;
    slot.Item = std::make_shared<pc::InvenItem>();
    slot.Item->ItemType = static_cast<uint16_t>(type);
    slot.Item->ItemCount = 1;
    inventory->Inven.emplace().push_back(slot);
    core::GameData::MyTownInfo->Inventory_data = inventory;
  }
  // The tables are copied, changed and installed before Enter, so the view starts with them
  // already in place.
  void SetUp() override {
    FieldViewTest::SetUp();
    // Every terrain takes towns and alliance buildings.
    auto field = std::make_shared<nDataTables::cFieldTable>(*datatables::FieldTable());
    field->Tile_Attribute.clear();
    // One row for every value a byte can hold, so no tile value is left without a row that permits
    // building.
    for (int i = 0; i < 256; ++i) {
      nDataTables::cTile_Attribute row;
      row.Tile_IDX = i;
      row.Tile_UserObject = 1;
      row.Tile_AllianceObject = 1;
      field->Tile_Attribute.push_back(row);
    }
    nDataTables::cFieldObject_Attribute town;
    town.FieldObjType = FieldObjType::FO_Town;
    // Two by two cells give a town's ghost four tiles, hence the four letters of Colours.
    town.Object_Size_X = town.Object_Size_Y = 2;
    field->FieldObject_Attribute.push_back(town);
    datatables::Install(field);
    auto alliance =
        std::make_shared<nDataTables::cAllianceBuildingTable>(*datatables::AllianceBuildingTable());
    nDataTables::cAllianceFieldBuilding_StartCondition claim;
    claim.FieldObjType = FieldObjType::FO_AllianceFortress1;
    // Five cells across and centred on the keep: at 513 the land covers the columns 511 to 515, at
    // 500 the rows 498 to 502.
    claim.TileTerritorySize = 5;
    // Placed ahead of the copied rows, so a search from the front meets this claim before an older
    // row of the same type.
    alliance->AllianceFieldBuilding_StartCondition.insert(
        alliance->AllianceFieldBuilding_StartCondition.begin(), claim);
    datatables::Install(alliance);
    view_ = Enter();
    // Entering the map may send requests of its own; the tests count from an empty list.
    placing_.sent.clear();
    // The UI's own notices were installed by the set-up; record them here instead.
    toasts_.emplace();
  }
  // A built level-1 keep of that alliance at (513, 500).
  void KeepAt513(const std::string& owner) {
    pc::FieldAllianceFortressShortInfo fort;
    fort.Pos = std::vector<int32_t>{513, 500};
    fort.Type = static_cast<uint16_t>(FieldObjType::FO_AllianceFortress1);
    fort.ConstructedTick = 100;
    fort.OwnerAllianceUUID = owner;
    Reply().FieldAlFortress.emplace().push_back(fort);
  }
  // One letter for each tile of the ghost, 'o' for a permitted cell and 'x' for a forbidden one,
  // judged by the green part of its colour. The tiles run along x first, then y: a town at (503,
  // 504) lists (503, 504), (504, 504), (503, 505), (504, 505).
  std::string Colours(const MoveObj& m) {
    std::string s;
    for (auto* c : m.moveObjListList) s += c->color.g > 0.5f ? 'o' : 'x';
    return s;
  }
  FieldObject* view_ = nullptr;
  PlacingRequests placing_;
  std::optional<RecordingNotices> toasts_;
};

TEST_F(MoveObjTest, CellsOutsideTheContinentOrUnderAnObjectAreForbidden) {
  MoveObj* m = rules::GameUtils::CreateMoveObj(FieldObjType::FO_Town, StackableType::ST_None,
                                               {999, 500}, false);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(MoveObj::Current(), m);
  EXPECT_EQ(Colours(*m), "oxox");  // x = 1000 lies outside
  // The button still answers on a forbidden place, but with a notice in place of a request.
  m->OnMoveTownButton();
  EXPECT_EQ(toasts_->toasts, std::vector<std::string>{"Something stands in the way there."});
  EXPECT_TRUE(placing_.sent.empty());

  Reply().FieldTownObjs.emplace().push_back(Town(504, 505, "Other", 3));
  m->OnClickBackButton();
  m = rules::GameUtils::CreateMoveObj(FieldObjType::FO_Town, StackableType::ST_None, {503, 504},
                                      false);
  // Only the last cell, (504, 505), is shared with the other town.
  EXPECT_EQ(Colours(*m), "ooox");
}

TEST_F(MoveObjTest, ADragOfSeventyUnitsMovesTheGhostOneColumn) {
  MoveObj* m = rules::GameUtils::CreateMoveObj(FieldObjType::FO_Town, StackableType::ST_None,
                                               {500, 500}, false);
  m->OnDragStart();
  // A cell is 128 units wide, so 70 units is past the half of 64 and rounds to the next column.
  m->Ghost()->SetLocalPosition({70, 0, 0});
  Frames(1);
  EXPECT_EQ(m->liCurCoordinate, (std::vector<int32_t>{501, 500}));
  // The root has moved a whole cell to 501 * 128 and the ghost keeps the rest, 70 - 128 = -58.
  // Together they still stand 70 units east of column 500, so the picture does not jump when the
  // cell changes.
  EXPECT_FLOAT_EQ(m->Ghost()->LocalPosition().x, -58);
  EXPECT_FLOAT_EQ(m->GetObject().LocalPosition().x, 501 * 128);
  // Letting go drops the remainder, and the ghost settles exactly on its cell.
  m->OnDragEnd();
  Frames(1);
  EXPECT_FLOAT_EQ(m->Ghost()->LocalPosition().x, 0);
}

TEST_F(MoveObjTest, TheFingerCarriesTheGhostFromWhereItStandsAndTheButtonPlacesIt) {
  view_->SetCameraPos({500, 500});
  // Owning the item decides which request the button sends at the end: by item, not by gold coin.
  OwnOne(nDataTables::ItemType::IT_TownMoveTarget);
  MoveObj* m = rules::GameUtils::CreateMoveObj(FieldObjType::FO_Town, StackableType::ST_None,
                                               {503, 498}, false);
  ASSERT_TRUE(m->checkHaveItem);
  EXPECT_EQ(m->Ghost()->Layer(), MoveObj::kTileActionBtnLayer);  // drawn above the map
  auto* handle = m->GetObject().Find("tileGroup")->GetComponent<MoveObjDragHandle>();
  ASSERT_NE(handle, nullptr);
  const float upp = view_->GetDraggableObject()->unitsPerPixel;
  handle->OnPress(true);
  // Two cells north in small moves; the touch's own point plays no part.
  for (int i = 0; i < 8; ++i) handle->OnDrag({0, 32 / upp});
  EXPECT_EQ(m->liCurCoordinate, (std::vector<int32_t>{503, 500}));
  EXPECT_FALSE(m->checkOverScreen);
  handle->OnPress(false);
  Frames(1);
  EXPECT_FLOAT_EQ(m->Ghost()->LocalPosition().z, 0);
  // Runs the handlers hung on the button itself, so the test also fails if the button is not wired
  // to the move.
  widgets::EventDelegate::Execute(
      m->GetObject().Find("btns/moveButton")->GetComponent<widgets::UIButton>()->onClick);
  EXPECT_EQ(placing_.sent, std::vector<std::string>{"ReqMoveHomeTownXYByItem(503,500)"})
      << ::testing::PrintToString(placing_.sent);
}

TEST_F(MoveObjTest, TheGhostFollowsTheGroundUnderTheFinger) {
  view_->SetCameraPos({500, 500});
  MoveObj* m = rules::GameUtils::CreateMoveObj(FieldObjType::FO_Town, StackableType::ST_None,
                                               {500, 500}, false);
  const float upp = view_->GetDraggableObject()->unitsPerPixel;
  m->OnDragStart();
  // 70 units east of the screen's centre, which shows the cell (500, 500).
  m->UpdateDragTownObj({640 + 70 / upp, 360});
  EXPECT_EQ(m->liCurCoordinate, (std::vector<int32_t>{501, 500}));
  EXPECT_NEAR(m->Ghost()->LocalPosition().x, -58, 0.01);
  EXPECT_FALSE(m->checkOverScreen);
  EXPECT_TRUE(placing_.sent.empty());
}

TEST_F(MoveObjTest, AFingerHeldAtTheEdgeScrollsTheMapTowardItAndTheGhostStaysUnderIt) {
  view_->SetCameraPos({500, 500});
  MoveObj* m = rules::GameUtils::CreateMoveObj(FieldObjType::FO_Town, StackableType::ST_None,
                                               {500, 500}, false);
  DraggableObject* drag = view_->GetDraggableObject();
  engine::Object& rig = drag->GetObject();
  const engine::Vec3 start = rig.LocalPosition();
  // A finger in the middle of the screen moves the object, not the map.
  m->OnDragStart();
  // This half guards the scroll's condition: without it, a map that scrolled during every drag
  // would pass the rest of the test.
  m->UpdateDragTownObj({640, 360});
  Frames(10);
  EXPECT_FLOAT_EQ(rig.LocalPosition().z, start.z);
  // At the top edge the rig goes toward the finger, dragMovePower a frame, and nothing sideways.
  m->UpdateDragTownObj({640, 700});
  Frames(30);
  // The finger does not move during these 30 frames; the scroll must go on by itself, one step a
  // frame.
  EXPECT_NEAR(rig.LocalPosition().z - start.z, 30 * drag->dragMovePower, 0.01);
  EXPECT_FLOAT_EQ(rig.LocalPosition().x, start.x);
  EXPECT_GT(core::GameData::FieldInfo()->centerCoordinate[1], 500);
  // Only the start of the string is compared, since the coordinates in it depend on how far the
  // map has scrolled.
  EXPECT_NE(std::find_if(placing_.sent.begin(), placing_.sent.end(),
                         [](const std::string& r) { return r.rfind("ReqFieldViewport(", 0) == 0; }),
            placing_.sent.end());
  // The ghost's cell followed the ground under the resting finger.
  const float upp = drag->unitsPerPixel;
  // The finger rests 340 pixels above the centre. Scaled to units and added to the rig's position,
  // that is the ground under it; divided by 128 and rounded, it is the row the ghost must have
  // reached.
  const float groundZ = rig.LocalPosition().z + (700 - 360) * upp;
  EXPECT_EQ(m->liCurCoordinate[1], static_cast<int32_t>(std::lround(groundZ / 128)));
  // Lifting the finger stops the scroll.
  m->OnDragEnd();
  // Measured after the lift, so that any later movement can only come from a scroll that did not
  // stop.
  const float lifted = rig.LocalPosition().z;
  Frames(10);
  EXPECT_FLOAT_EQ(rig.LocalPosition().z, lifted);
  // While the object is open the map itself cannot be dragged.
  EXPECT_FALSE(drag->CheckDraggable({640, 360}));
  m->OnClickBackButton();
  Frames(3);
  // Closing the object must give the map back to the finger, otherwise it would stay locked.
  EXPECT_TRUE(drag->CheckDraggable({640, 360}));
}

TEST_F(MoveObjTest, AFingerHeldAtTheEdgeRefreshesTheViewportEverySecond) {
  view_->SetCameraPos({500, 500});
  MoveObj* m = rules::GameUtils::CreateMoveObj(FieldObjType::FO_Town, StackableType::ST_None,
                                               {500, 500}, false);
  // The map scrolls while the finger rests at the edge, so the centre moves on.
  auto asked = [&] {
    // Counts the viewport requests by the start of their name, whatever coordinates follow.
    return std::count_if(placing_.sent.begin(), placing_.sent.end(), [](const std::string& r) {
      return r.rfind("ReqObjectByFieldViewportBoth(", 0) == 0;
    });
  };
  m->OnDragStart();
  m->UpdateDragTownObj({640, 700});  // the top tenth of the screen
  EXPECT_TRUE(m->checkOverScreen);
  // Reaching the edge asks at once, without waiting for the first second to pass.
  EXPECT_EQ(asked(), 1);
  // A second is about thirty frames here, so 35 frames hold exactly one repeat and 70 would hold
  // two.
  Frames(35);
  EXPECT_EQ(asked(), 2);
  // Back in the middle: one more request, then no more.
  m->UpdateDragTownObj({640, 360});
  EXPECT_FALSE(m->checkOverScreen);
  EXPECT_EQ(asked(), 3);
  Frames(70);
  EXPECT_EQ(asked(), 3);
  // Lifting the finger at the edge ends the refresh as well.
  m->UpdateDragTownObj({5, 360});
  // The left edge counts as well as the top one, and coming back to an edge asks at once again.
  EXPECT_EQ(asked(), 4);
  m->OnDragEnd();
  Frames(70);
  EXPECT_EQ(asked(), 4);
  EXPECT_FALSE(m->EdgeRefreshRunning());
}

TEST_F(MoveObjTest, AllianceFarmsAndDepotsGoOnlyInsideTheAlliancesOwnLand) {
  KeepAt513("ours");
  // Land counts as the alliance's own when the keep's owner id equals this one.
  core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info->MyAlliance->UUID = "ours";
  // The keep's land runs two cells around it: 511 to 515 across.
  struct Case {
    FieldObjType kind;
    std::vector<int32_t> at;
    char first;
  };
  // The rows 501 and 498 lie inside the claim in every case, so the column alone decides: 514 and
  // the border column 511 are in, 516 and 510 are just out.
  for (const Case& c : {Case{FieldObjType::FO_AllianceFarm1, {514, 501}, 'o'},
                        Case{FieldObjType::FO_AllianceDepot, {511, 498}, 'o'},
                        Case{FieldObjType::FO_AllianceFarm1, {516, 501}, 'x'},
                        Case{FieldObjType::FO_AllianceDepot, {510, 498}, 'x'}}) {
    MoveObj* m = rules::GameUtils::CreateMoveObj(c.kind, StackableType::RT_Food, c.at, false);
    ASSERT_NE(m, nullptr);
    // Only the cell at the given position is compared, so the result does not depend on how far
    // each building's footprint reaches.
    EXPECT_EQ(Colours(*m).front(), c.first) << c.at[0] << "," << c.at[1];
    m->OnClickBackButton();
    Frames(1);
  }
  // Another alliance's land takes none.
  Reply().FieldAlFortress->front().OwnerAllianceUUID = "theirs";
  // The same cell was permitted in the first case above; only the keep's owner has changed.
  MoveObj* m = rules::GameUtils::CreateMoveObj(FieldObjType::FO_AllianceFarm1,
                                               StackableType::RT_Food, {514, 501}, false);
  EXPECT_EQ(Colours(*m).front(), 'x');
}

TEST_F(MoveObjTest, ATownMoveIntoEnemyTerritoryWithMarchesOutAsksTwiceThenSends) {
  KeepAt513("enemy");
  auto marches = std::make_shared<pc::RspMyMarchList_data>();
  // One empty record is enough: what matters is that the list of single marches is not empty.
  marches->SingleInfoList.emplace().emplace_back();
  core::GameData::MyTownInfo->MyMarchList_data = marches;
  // No relocation item is owned and it costs nothing here: gold coins.
  auto items = std::make_shared<nDataTables::cItemTable>(*datatables::ItemTable());
  for (auto& row : items->Item_List)
    if (row.ItemTypeNum == nDataTables::ItemType::IT_TownMoveTarget) row.GoldCoinCost = 0;
  datatables::Install(items);
  // The table was swapped after the set-up, so values cached from the old one are dropped;
  // otherwise the old cost could still be used.
  rules::GameUtils::DataDictionary().Reset();
  MoveObj* m = rules::GameUtils::CreateMoveObj(FieldObjType::FO_Town, StackableType::ST_None,
                                               {510, 499}, false);
  // The town covers the columns 510 and 511, and the second lies in the keep's land. The place
  // must be free, or the button would stop at the notice and never reach the questions.
  ASSERT_FALSE(m->checkExistUnderObject) << Colours(*m);
  m->OnMoveTownButton();
  auto* ok = ui_->GetPopupObj<ui::OKPopup>(ui::PopupType::OK);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->TitleLabel->Text(), "Enemy territory");
  EXPECT_EQ(ok->OKBtnLabel->Text(), "Move");
  EXPECT_TRUE(placing_.sent.empty());
  ok->OnClickOKButton();
  Frames(2);
  // Fetched anew, because the second question is a popup of the same type; its title tells it from
  // the first.
  ok = ui_->GetPopupObj<ui::OKPopup>(ui::PopupType::OK);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->TitleLabel->Text(), "Marches out");
  EXPECT_EQ(ok->OKBtnLabel->Text(), "Move town");
  EXPECT_TRUE(placing_.sent.empty());
  ok->OnClickOKButton();
  // Sent only after both answers, and by gold coin because no item is owned.
  EXPECT_EQ(placing_.sent, std::vector<std::string>{"ReqMoveHomeTownXYByGoldCoin(510,499)"});
}

// The alliance invitation's ghost with the alliance move item: neither the enemy-land nor the
// marches-out question is asked, and the server picks the place.
TEST_F(MoveObjTest, APreviewWithTheAllianceItemSendsTheAllianceMoveAtOnce) {
  KeepAt513("enemy");
  auto marches = std::make_shared<pc::RspMyMarchList_data>();
  marches->SingleInfoList.emplace().emplace_back();
  core::GameData::MyTownInfo->MyMarchList_data = marches;
  OwnOne(nDataTables::ItemType::IT_TownMoveAlliance);
  // The same cell, keep and march as in the test before; the preview flag and the owned alliance
  // item make the difference.
  MoveObj* m = rules::GameUtils::CreateMoveObj(FieldObjType::FO_Town, StackableType::ST_None,
                                               {510, 499}, true);
  ASSERT_TRUE(m->checkHaveItem);
  ASSERT_FALSE(m->checkExistUnderObject) << Colours(*m);
  m->OnMoveTownButton();
  EXPECT_EQ(ui_->GetPopupObj<ui::OKPopup>(ui::PopupType::OK), nullptr);
  EXPECT_EQ(placing_.sent, std::vector<std::string>{"ReqMoveHomeTownAlliance"});
}

TEST_F(MoveObjTest, TheGhostClosesTwoSecondsAfterASuccessfulMove) {
  MoveObj* m = rules::GameUtils::CreateMoveObj(FieldObjType::FO_Town, StackableType::ST_None,
                                               {500, 500}, false);
  engine::Object* o = &m->GetObject();
  // Called directly, in place of a server's answer. The buttons are hidden while the effect plays,
  // so the move cannot be pressed a second time.
  m->OnMoveFieldObject();
  EXPECT_TRUE(o->Find("moveEffect")->ActiveSelf());
  EXPECT_FALSE(o->Find("btns")->ActiveSelf());
  // 55 frames fall just short of two seconds and the ten after them go past, which pins the delay
  // from both sides.
  Frames(55);
  EXPECT_EQ(MoveObj::Current(), m);
  Frames(10);
  EXPECT_EQ(MoveObj::Current(), nullptr);
  EXPECT_EQ(Dump().find("String_"), std::string::npos) << "a text shown by its key";
}

TEST_F(MoveObjTest, TheBackKeyClosesTheGhostBeforeLeavingTheMap) {
  rules::GameUtils::CreateMoveObj(FieldObjType::FO_AllianceFortress1, StackableType::ST_None,
                                  {500, 500}, false);
  // The key is used up by closing the ghost, and the game state stays on the map; a second press
  // would be needed to leave.
  view_->OnClickBackButton();
  EXPECT_EQ(MoveObj::Current(), nullptr);
  EXPECT_EQ(ui_->GetCurGameState(), ui::GameState::Field);
}

TEST_F(MoveObjTest, WhileOpenTapsMissTheMapTheMarchReplyRecoloursAndTheMapsClearingClosesIt) {
  MoveObj* m = rules::GameUtils::CreateMoveObj(FieldObjType::FO_Town, StackableType::ST_None,
                                               {503, 498}, false);
  // The field's shared data points at the open ghost's object, so code without access to the ghost
  // can tell that one is there.
  EXPECT_EQ(core::GameData::FieldInfo()->MoveTown.Get(), &m->GetObject());
  auto* cam = view_->GetFieldCamera();
  // Pressed and released on one spot, this would count as a tap on the map; with the ghost open,
  // no action ring may appear.
  cam->TouchBegan({640, 360}, {505, 505}, false);
  cam->TouchEnded({640, 360});
  EXPECT_FALSE(ActionRingShown());
  // A town that the new reply puts under the footprint shows once the march reply is in.
  EXPECT_EQ(Colours(*m), "oooo");
  // The town takes (504, 499), the last of the ghost's four cells. The ghost was coloured before
  // it came, so the march reply's handler has to check the cells again.
  Reply().FieldTownObjs.emplace().push_back(Town(504, 499, "Newcomer", 3));
  view_->OnMarchListByViewportOfBothForInitField();
  EXPECT_TRUE(m->checkExistUnderObject) << Colours(*m);
  view_->Clear();
  Frames(1);
  EXPECT_EQ(MoveObj::Current(), nullptr);
  // Clearing the map must also end the ghost's hold on dragging, just as its own back button does.
  EXPECT_TRUE(view_->GetDraggableObject()->CheckDraggable({640, 360}));
}

}  // namespace
}  // namespace field::testing
