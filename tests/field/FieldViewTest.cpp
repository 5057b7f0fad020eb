// The world map view headless: the pool, the requests on entering and leaving, the refresh
// over frames, the drag and the tap.
#include <random>
#include <set>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "field/BaseObject.h"
#include "field/DraggableObject.h"
#include "field/FieldCamera.h"
#include "field/FieldTestSupport.h"
#include "field/FieldUI.h"
#include "field/Tile.h"

namespace field::testing {
namespace {

TEST_F(FieldViewTest, EnteringLaysThePoolOpensTheEyeAndAsksInOrderLeavingClosesItOnce) {
  FieldObject* v = Enter();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(CoversWindow(*v, 500, 500));
  EXPECT_TRUE(core::GameData::FieldInfo()->onFieldEye);
  // The window is not centred evenly: it runs from centre - 8 to centre + 9 on both axes, so
  // centre 500 gives 492 to 509. That is 18 cells a side and 18 * 18 = 324 tiles in the pool, the
  // numbers the other tests count with.
  EXPECT_EQ(v->edgeCoordinate, (std::vector<int32_t>{492, 509, 509, 492}));
  EXPECT_EQ(requests_.sent, (std::vector<std::string>{"ReqObjectByFieldViewportBoth(500,500)",
                                                      "ReqMarchListByViewportOfBothForInitField"}));
  requests_.sent.clear();
  int cleared = 0;
  // This static hook captures a local by reference, so it has to be set back to null before the
  // test returns; a later call would otherwise write to a dead variable.
  FieldObject::clearMarches = [&] { ++cleared; };
  ui_->ChangeGameState(ui::GameStateChangeType::MyTown);
  Settle();
  FieldObject::clearMarches = nullptr;
  EXPECT_EQ(requests_.sent, std::vector<std::string>{"ReqCloseEye"});
  EXPECT_TRUE(core::GameData::FieldInfo()->centerCoordinate.empty());
  // The number of clears on leaving is left open, while the close request above must be sent
  // exactly once.
  EXPECT_GE(cleared, 1);
  EXPECT_EQ(v->beforeCenterCoordinate, (std::vector<int32_t>{-1, -1}));
}

TEST_F(FieldViewTest, AfterRandomMovesEveryWindowCellHasExactlyOneTile) {
  FieldObject* v = Enter();
  // The fixed seed repeats the same walk on each run, so a failing "move i" can be reproduced.
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> step(-25, 25);
  for (int i = 0; i < 60; ++i) {
    engine::Object* rig = v->cameraRotation();
    auto p = rig->LocalPosition();
    // Integer arithmetic in thirds of a 128-unit cell, so the rig mostly stops between cells. The
    // largest step is 25 * 128 / 3 = 1066 units, about 8.3 cells. Sixty of them make 63960, less
    // than the 64000 units from cell 500 to zero, so the walk cannot take the rig to a negative
    // position.
    p.x += static_cast<float>(step(rng) * 128 / 3);
    p.z += static_cast<float>(step(rng) * 128 / 3);
    rig->SetLocalPosition(p);
    v->UpdateMoveField();
    const auto& c = core::GameData::FieldInfo()->centerCoordinate;
    ASSERT_TRUE(CoversWindow(*v, c[0], c[1])) << "move " << i;
  }
  // Recycled tiles still lie flat on the ground.
  for (const Tile* t : v->liTile) ASSERT_NEAR(t->GetObject().LocalEulerAngles().x, 90, 0.1);
}

TEST_F(FieldViewTest, SmallMovesRelabelOnlyWhatLeftTheWindowAndJumpsShiftEveryTile) {
  FieldObject* v = Enter();
  struct Case {
    int dx, dy;
    // Moving one column drops 18 cells. Moving (-3, -2) drops three columns and two rows, 54 + 36,
    // less the 3 * 2 corner cells that both counts include: 84. A move of 20 exceeds the window's
    // 18 cells, so old and new windows share nothing and all 324 tiles change.
    int relabelled;
  } cases[] = {{1, 0, 18}, {-3, -2, 3 * 18 + 2 * 18 - 3 * 2}, {20, 1, 324}};
  for (const auto& c : cases) {
    std::vector<std::pair<int, int>> before;
    // Old and new coordinates are matched by pool index, which relies on UpdateMoveField
    // relabelling the tiles in place without reordering liTile.
    for (const Tile* t : v->liTile) before.emplace_back(t->coordinate[0], t->coordinate[1]);
    // A copy, not a reference: UpdateMoveField rewrites the centre, and the checks below still
    // need the old one.
    const auto centre = core::GameData::FieldInfo()->centerCoordinate;
    v->cameraRotation()->SetLocalPosition(
        {float((centre[0] + c.dx) * 128), 0, float((centre[1] + c.dy) * 128)});
    v->UpdateMoveField();
    int changed = 0;
    for (std::size_t i = 0; i < v->liTile.size(); ++i) {
      const auto& now = v->liTile[i]->coordinate;
      changed += now[0] != before[i].first || now[1] != before[i].second;
      // With no cell in common the tiles are not recycled one by one. Each keeps its place in the
      // layout and moves by the full offset.
      if (c.relabelled == 324) {
        EXPECT_EQ(now[0], before[i].first + c.dx);  // the layout keeps its shape
        EXPECT_EQ(now[1], before[i].second + c.dy);
      }
    }
    EXPECT_EQ(changed, c.relabelled) << c.dx << "," << c.dy;
    EXPECT_TRUE(CoversWindow(*v, centre[0] + c.dx, centre[1] + c.dy));
  }
}

TEST_F(FieldViewTest, AMapEnteredAwayFromTheTownRecyclesFromWhereItWasLaid) {
  // Set before Enter, this centre decides where the pool is laid. The town stays at (500,500), so
  // a recycle step that took the town as its starting point would leave holes after the one-cell
  // move below.
  core::GameData::FieldInfo()->centerCoordinate = {300, 300};
  FieldObject* v = Enter();
  ASSERT_TRUE(CoversWindow(*v, 300, 300));
  v->cameraRotation()->SetLocalPosition({301 * 128, 0, 300 * 128});
  v->UpdateMoveField();
  EXPECT_TRUE(CoversWindow(*v, 301, 300));
}

TEST_F(FieldViewTest, RigPositionsRoundHalvesToEvenAndGridsAnswerTwoOutside) {
  FieldObject* v = Enter();
  // 64 / 128 = 0.5 goes to 0 and 192 / 128 = 1.5 goes to 2. Rounding halves upwards would give 1
  // for the first, so x is the coordinate that tells the two rules apart.
  v->cameraRotation()->SetLocalPosition({64, 0, 192});
  v->UpdateMoveField();
  EXPECT_EQ(core::GameData::FieldInfo()->centerCoordinate, (std::vector<int32_t>{0, 2}));
  // A grid of a single cell still answers for (3,997), far beyond its own size. The map's bounds
  // are what yield 2: -1 and 1000 lie just outside 0 to 999.
  datatables::TileGrid g(1, 1);
  g.Set(0, 0, 7);
  v->SetGrid(datatables::TileMapType::Normal, g);
  EXPECT_EQ(v->GetTileIndex({3, 997}, 0), 7);
  EXPECT_EQ(v->GetTileIndex({-1, 5}, 0), 2);
  EXPECT_EQ(v->GetTileIndex({3, 1000}, 0), 2);
  // Here the cell is on the map and only the second argument differs from the call that found 7;
  // an index without a grid falls back to 2 as well.
  EXPECT_EQ(v->GetTileIndex({3, 5}, 3), 2);
}

TEST_F(FieldViewTest, AReplyRebuildsOverFramesAndAnIdenticalOneKeepsTheObjects) {
  FieldObject* v = Enter();
  v->tileViewport.clear();
  // The viewport holds offsets from the centre, -2 to 2 on both axes, while the reply's towns
  // carry map coordinates. Both describe the same 25 cells, 498 to 502.
  for (int i = 0; i < 25; ++i) v->tileViewport.emplace_back(i % 5 - 2, i / 5 - 2);
  Reply().FieldTownObjs.emplace();
  for (int i = 0; i < 25; ++i)
    Reply().FieldTownObjs->push_back(Town(498 + i % 5, 498 + i / 5, "t", 2));
  auto shown = [&] {
    int n = 0;
    for (const Tile* t : v->liTile) n += t->fieldObj.Get() != nullptr;
    return n;
  };
  v->OnFieldViewport();
  // Counted before any frame has run: the refresh handles its first cell inside the call itself.
  std::vector<int> perFrame{shown()};
  for (int i = 0; i < 4; ++i) {
    Frames(1);
    perFrame.push_back(shown());
  }
  // One cell at once, then ten a frame: 1, 11, 21, and the last four make 25. The fifth count
  // shows that nothing is added once the refresh has finished.
  EXPECT_EQ(perFrame, (std::vector<int>{1, 11, 21, 25, 25}));
  engine::Object* before = v->GetTile({500, 500})->fieldObj.Get();
  // Equal contents at a new address, so the objects can survive only if the reply is compared by
  // value and not by pointer.
  auto copy = std::make_shared<pc::RspFieldViewport_data>(Reply());
  core::GameData::FieldInfo()->RspFieldViewport_data = copy;
  v->OnFieldViewport();
  // Five frames are more than the three a full pass over 25 cells takes, so the centre cell has
  // been visited by the time the pointers are compared.
  Frames(5);
  EXPECT_EQ(v->GetTile({500, 500})->fieldObj.Get(), before);
}

// After a small move the pool's recycled columns and rows lie left of and below tile 0: a reply's
// objects there still reach the tiles that now stand on those cells.
TEST_F(FieldViewTest, AReplyReachesTheRecycledColumnsAndRowsAfterASmallMove) {
  FieldObject* v = Enter();
  v->cameraRotation()->SetLocalPosition({497 * 128, 0, 498 * 128});
  v->UpdateMoveField();
  ASSERT_TRUE(CoversWindow(*v, 497, 498));
  // Tile 0 is still inside the new window, 489 to 506 by 490 to 507, so it keeps its old cell. Its
  // coordinate is therefore no longer the window's lower left corner, and a lookup that counts
  // from it would go wrong for lower cells.
  ASSERT_EQ(v->liTile[0]->coordinate, (std::vector<int32_t>{492, 492}));
  // Columns 507 to 509 became 489 to 491 and rows 508 and 509 became 490 and 491. So (489,490) was
  // recycled both ways, (491,505) by column, (506,491) by row, and (500,500) did not move.
  const std::vector<std::pair<int, int>> cells = {{489, 490}, {491, 505}, {506, 491}, {500, 500}};
  v->tileViewport.clear();
  auto& towns = Reply().FieldTownObjs.emplace();
  for (auto [x, y] : cells) {
    // Offsets are taken from the new centre (497,498), not from where the map was entered.
    v->tileViewport.emplace_back(x - 497, y - 498);
    towns.push_back(Town(x, y, "t", 2));
  }
  v->OnFieldViewport();
  Frames(3);
  for (auto [x, y] : cells)
    EXPECT_NE(v->GetTile({x, y})->fieldObj.Get(), nullptr) << x << "," << y;
}

// The tile refresh stops before its first cell without a pool, a centre or four edges.
TEST_F(FieldViewTest, TheTileRefreshStopsAtOnceWithoutAPoolACentreOrFourEdges) {
  FieldObject* v = Enter();
  v->tileViewport = {{0, 0}};
  Reply().FieldTownObjs = std::vector<pc::FieldTownShortInfo>{Town(500, 500, "t", 2)};
  // Copies of the tile pointers and the edges. Clearing liTile drops only the pointers, so putting
  // the copy back makes the pool whole for the next round.
  const auto pool = v->liTile;
  const auto edges = v->edgeCoordinate;
  enum Broken { kPool, kCentre, kEdges };
  for (Broken broken : {kPool, kCentre, kEdges}) {
    SCOPED_TRACE(static_cast<int>(broken));
    if (broken == kPool) v->liTile.clear();
    // One coordinate instead of two: the refresh has to check the length, as a test for an empty
    // vector would let this through.
    if (broken == kCentre) core::GameData::FieldInfo()->centerCoordinate = {500};
    if (broken == kEdges) v->edgeCoordinate = {492, 509, 509};
    v->OnFieldViewport();
    EXPECT_FALSE(v->tileObjectRefresh.IsRunning());
    // All three are restored in every round, so each round breaks one precondition while the other
    // two hold.
    v->liTile = pool;
    v->edgeCoordinate = edges;
    core::GameData::FieldInfo()->centerCoordinate = {500, 500};
    // No frame is needed before this check. A refresh that had started would already have filled
    // its first cell, the only one in the viewport here, during the call.
    EXPECT_EQ(v->GetTile({500, 500})->fieldObj.Get(), nullptr);
  }
  v->OnFieldViewport();  // whole again, it reaches the cell
  Frames(1);
  EXPECT_NE(v->GetTile({500, 500})->fieldObj.Get(), nullptr);
}

TEST_F(FieldViewTest, CampsWithoutALordShowNothingAndTheDumpNamesWhatStands) {
  FieldObject* v = Enter();
  pc::FieldCampShortInfo camp;
  // The camp has a position and no lord. Its tile still learns the object type, but builds no
  // object to show.
  camp.Pos = std::vector<int32_t>{501, 501};
  Reply().FieldCampObjs.emplace().push_back(camp);
  Reply().FieldTownObjs.emplace().push_back(Town(500, 500, "Sample", 5));
  // Called on the tiles directly, so the objects are built from the reply without a viewport
  // refresh or a frame.
  v->GetTile({501, 501})->SetTileObject();
  v->GetTile({500, 500})->SetTileObject();
  const Tile* campTile = v->GetTile({501, 501});
  EXPECT_EQ(campTile->fieldObjType, nDataTables::FieldObjType::FO_Camp);
  EXPECT_EQ(campTile->fieldObj.Get(), nullptr);
  const std::string dump = Dump();
  EXPECT_NE(dump.find("Tile(500,500)/FO_Town/TownObjectInfoRoot/TownObjectInfo/lbName UILabel"),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find("\"Sample\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("X:500 Y:500 (my town X:500 Y:500)"), std::string::npos);
  EXPECT_EQ(dump.find("String_"), std::string::npos) << "a text shown by its key";
}

TEST_F(FieldViewTest, ADragMovesTheRigAgainstTheFingerAndAsksOnlyPastTheRange) {
  FieldObject* v = Enter();
  requests_.sent.clear();
  auto* drag = v->GetDraggableObject();
  const float x0 = v->cameraRotation()->LocalPosition().x;
  // Press, step and release at one point on an unchanged server tick. Distance and elapsed time
  // are both zero, and the speed must come out as 0 rather than as the result of a division by
  // zero.
  drag->StartPress({640, 360});
  drag->DragStep({640, 360});
  drag->EndPress({640, 360});
  Frames(2);
  EXPECT_TRUE(requests_.sent.empty());  // no movement, no speed (no tick passed), no request
  EXPECT_EQ(drag->dragSpringPower, 0);
  drag->StartPress({640, 360});
  drag->DragStep({740, 360});
  EXPECT_LT(v->cameraRotation()->LocalPosition().x, x0);
  // Release speed is measured on the server tick, which the test has to advance itself. A thousand
  // million ticks are one second, so this is a slow drag of 100 pixels per second.
  services_.transport.serverTick += 1000000000;
  drag->EndPress({740, 360});
  Frames(60);
  EXPECT_FALSE(drag->CheckMoveState());
  // The expected text is built from the centre after the map has come to rest, so a request for
  // some point along the way does not satisfy it.
  EXPECT_EQ(
      std::count(requests_.sent.begin(), requests_.sent.end(),
                 "ReqFieldViewport" +
                     RecordingRequests::At(core::GameData::FieldInfo()->centerCoordinate)) >= 1,
      true);
  drag->StartPress({640, 360});
  // The limit applies within the drag step itself: the rig lands exactly on it before the finger
  // is released.
  drag->DragStep({640 + 100000, 360});
  EXPECT_EQ(v->cameraRotation()->LocalPosition().x, drag->limitLeftBottom.x);
}

TEST_F(FieldViewTest, UISpaceIsTheHudOrMainUIUnderTheFingerNotTheMap) {
  FieldObject* v = Enter();
  auto* drag = v->GetDraggableObject();
  FieldUI* hud = FieldUI::Current();
  ASSERT_NE(hud, nullptr);
  // Over the bare map the finger is on the ground.
  EXPECT_FALSE(drag->CheckUISpace({640, 360}));
  engine::Object* button = hud->GetObject().CreateChild("Bookmark");
  // The button sits at its parent's middle, under the screen point (640,360), and reaches 50 units
  // to either side, so the point 300 pixels to the right misses it.
  button->AddComponent<widgets::UIWidget>()->SetDimensions(100, 100);
  button->AddComponent<widgets::BoxCollider>();
  EXPECT_TRUE(drag->CheckUISpace({640, 360}));
  EXPECT_FALSE(drag->CheckUISpace({640 + 300, 360}));
  button->SetActive(false);
  EXPECT_FALSE(drag->CheckUISpace({640, 360}));
}

TEST_F(FieldViewTest, TheSearchPopupOnTopLeavesTheMapAroundItUsable) {
  FieldObject* v = Enter();
  Reply().FieldTownObjs.emplace().push_back(Town(500, 500, "Sample", 5));
  ui_->MakePopup(ui::PopupType::FindFieldObject);
  // Unlike the OK popup, which swallows taps on the map in the next test, this popup leaves the
  // map draggable and lets the tap through to the tile.
  EXPECT_TRUE(v->GetDraggableObject()->CheckDraggable({100, 100}));
  auto* cam = v->GetFieldCamera();
  cam->TouchBegan({100, 100}, {500, 500}, false);
  cam->TouchEnded({100, 100});
  // The tile takes the tap; with the search popup open it only closes the popup.
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::FindFieldObject));
  EXPECT_FALSE(ActionRingShown());
}

TEST_F(FieldViewTest, TapsReachTheOriginTileButNotAfterALongPathOrUnderAPopup) {
  FieldObject* v = Enter();
  Reply().FieldTownObjs.emplace().push_back(Town(500, 500, "Sample", 5));
  auto* cam = v->GetFieldCamera();
  // A short tap on the town's tile opens the stand-in ring naming it.
  cam->TouchBegan({640, 360}, {500, 500}, false);
  // The release is five pixels from the press, which still counts as a tap.
  cam->TouchEnded({645, 360});
  EXPECT_TRUE(ActionRingShown());
  // With the ring open a tap only closes it; the next one opens it again.
  cam->TouchBegan({640, 360}, {503, 503}, false);
  cam->TouchEnded({640, 360});
  EXPECT_FALSE(ActionRingShown());
  cam->TouchBegan({640, 360}, {503, 503}, false);
  cam->TouchEnded({640, 360});
  EXPECT_TRUE(ActionRingShown());
  cam->TouchBegan({640, 360}, {503, 503}, false);
  cam->TouchEnded({640, 360});
  // This must be an assertion. With the ring still open, the next tap would close it, and the
  // check after the long path would pass for the wrong reason.
  ASSERT_FALSE(ActionRingShown());
  cam->TouchBegan({640, 360}, {500, 500}, false);
  // The finger goes 60 pixels away and comes back to where it started. Press and release points
  // are equal, so only the path between them can rule out the tap.
  cam->TouchMoved({700, 360});
  cam->TouchEnded({640, 360});
  EXPECT_FALSE(ActionRingShown());
  ui_->MakePopup(ui::PopupType::OK);
  cam->TouchBegan({640, 360}, {500, 500}, false);
  cam->TouchEnded({640, 360});
  EXPECT_FALSE(ActionRingShown());
}

TEST_F(FieldViewTest, BuildingTheMapSortsTheTerrainBySpeedAndKeepsTheSpeedRatio) {
  // Building the map sorts the rows of the installed table, so the test edits and installs its own
  // copy. That has to happen before Enter, which does the sorting.
  auto field = std::make_shared<nDataTables::cFieldTable>(*datatables::FieldTable());
  field->Tile_Attribute.clear();
  for (auto [idx, speed] : {std::pair{1, 1.0f}, {2, 0.4f}, {3, 1.2f}}) {
    nDataTables::cTile_Attribute row;
    row.Tile_IDX = idx;
    row.Tile_MarchSpeed = speed;
    field->Tile_Attribute.push_back(row);
  }
  datatables::Install(field);
  Enter();
  const auto& rows = datatables::FieldTable()->Tile_Attribute;
  ASSERT_EQ(rows.size(), 3u);
  // Ascending by speed: 0.4, 1.0, 1.2, which puts the rows in the order 2, 1, 3.
  EXPECT_EQ(rows.front().Tile_IDX, 2);
  EXPECT_EQ(rows.back().Tile_IDX, 3);
  EXPECT_EQ(core::GameData::FieldInfo()->slowestSpeedRatio, 3);  // 1.2 / 0.4
}

TEST_F(FieldViewTest, DragsPastEachEdgeStopOnTheEdgeCell) {
  struct Case {
    float dx, dy;
    // The expected cell is opposite to the finger: pulling right brings the map's left edge, x =
    // 0, to the centre, and pulling left brings 999. The axis that is not dragged stays at 500.
    int x, y;
  } cases[] = {{1e7f, 0, 0, 500}, {-1e7f, 0, 999, 500}, {0, 1e7f, 500, 0}, {0, -1e7f, 500, 999}};
  FieldObject* v = Enter();
  auto* drag = v->GetDraggableObject();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dx << "," << c.dy);
    // Back to the middle for each case, or the previous edge would carry over into the next one.
    v->MoveViewport({500, 500});
    drag->StartPress({640, 360});
    drag->DragStep({640 + c.dx, 360 + c.dy});
    drag->EndPress({640 + c.dx, 360 + c.dy});
    Frames(2);
    EXPECT_EQ(core::GameData::FieldInfo()->centerCoordinate, (std::vector<int32_t>{c.x, c.y}));
    EXPECT_TRUE(CoversWindow(*v, c.x, c.y));
  }
}

TEST_F(FieldViewTest, ARingOnAnEdgeTileSlidesTheMapUntilItFitsAndTheTilesFollow) {
  FieldObject* v = Enter();
  auto* drag = v->GetDraggableObject();
  // The middle tile's ring fits: nothing moves.
  const engine::Vec3 start = v->cameraRotation()->LocalPosition();
  v->GetTile({500, 500})->OnTileClick();
  EXPECT_FALSE(drag->TileActionSpringRunning());
  // The window's right column lies past the screen's edge; the tap comes as the finger's press
  // and release, which also stop the drag.
  CloseActionRing();
  auto* cam = v->GetFieldCamera();
  // Order matters here: opening the ring at TouchEnded starts the spring, and a drag press stops
  // it. The drag's press and release therefore come first.
  drag->StartPress({640, 360});
  cam->TouchBegan({640, 360}, {509, 500}, false);
  drag->EndPress({640, 360});
  cam->TouchEnded({640, 360});
  ASSERT_TRUE(drag->TileActionSpringRunning());
  Frames(3);  // the tiles follow every 0.1 s while the spring runs
  EXPECT_GT(v->cameraRotation()->LocalPosition().x, start.x);
  EXPECT_GT(core::GameData::FieldInfo()->centerCoordinate[0], 500);
  Settle();
  EXPECT_FALSE(drag->TileActionSpringRunning());
  EXPECT_TRUE(ActionRingShown());
  widgets::Bounds b;
  // The ring's box in map units around tile (509,500): 37 to the right, 96.4 below and 133.4
  // above. CalculateConstrainOffset returns how far the map would still have to move to fit it, so
  // an x near zero means the slide went far enough.
  b.SetMinMax({509 * 128.0f, 500 * 128.0f - 96.4f, 0},
              {509 * 128.0f + 37, 500 * 128.0f + 133.4f, 0});
  const engine::Vec3 left = drag->CalculateConstrainOffset(b, nullptr, 0);
  EXPECT_NEAR(left.x, 0, 0.5f);
  // The row is still 500: the slide was sideways only.
  EXPECT_TRUE(CoversWindow(*v, core::GameData::FieldInfo()->centerCoordinate[0], 500));
  // A press stops a spring that still runs.
  v->GetTile(core::GameData::FieldInfo()->centerCoordinate)->OnTileClick();
  CloseActionRing();
  // Centre - 8 is the window's left column, so this ring is cut off on the other side. The ring
  // before it was closed because a tap on an open ring only closes it.
  v->GetTile({core::GameData::FieldInfo()->centerCoordinate[0] - 8, 500})->OnTileClick();
  ASSERT_TRUE(drag->TileActionSpringRunning());
  drag->StartPress({640, 360});
  EXPECT_FALSE(drag->TileActionSpringRunning());
}

TEST_F(FieldViewTest, TwoFingersZoomTheMapAndStopTheDrag) {
  FieldObject* v = Enter();
  auto* drag = v->GetDraggableObject();
  auto* cam = v->cameraRotation()->Find("MapCamera")->GetComponent<engine::Camera>();
  const float before = cam->orthographicSize;
  drag->StartPress({640, 360});
  auto& in = engine_->GetInput();
  in.QueueTouch(0, engine::TouchPhase::Began, {600, 360});
  in.QueueTouch(1, engine::TouchPhase::Began, {680, 360});
  // A break ends one frame's input. Without it the touches would begin and move in the same frame,
  // and there would be no earlier distance, 80 pixels, to compare with the later 280.
  in.QueueFrameBreak();
  in.QueueTouch(0, engine::TouchPhase::Moved, {500, 360});
  in.QueueTouch(1, engine::TouchPhase::Moved, {780, 360});
  in.QueueFrameBreak();
  Frames(2);
  EXPECT_TRUE(core::GameData::FieldInfo()->checkZoomState);
  EXPECT_LT(cam->orthographicSize, before);  // fingers spreading zoom in
  // The second finger turns the gesture into a zoom, so the press begun above must not go on to
  // move the map.
  EXPECT_FALSE(drag->checkPressStart);
  in.QueueTouch(0, engine::TouchPhase::Ended, {500, 360});
  in.QueueTouch(1, engine::TouchPhase::Ended, {780, 360});
  Settle();
  EXPECT_FALSE(core::GameData::FieldInfo()->checkZoomState);
}

TEST_F(FieldViewTest, TheBackKeyClosesTheRingFirstThenGoesToTown) {
  FieldObject* v = Enter();
  v->GetTile({503, 503})->OnTileClick();
  ASSERT_TRUE(ActionRingShown());
  v->OnClickBackButton();
  EXPECT_FALSE(ActionRingShown());
  EXPECT_EQ(ui_->GetCurGameState(), ui::GameState::Field);
  v->OnClickBackButton();
  Settle();
  EXPECT_EQ(ui_->GetCurGameState(), ui::GameState::MyTown);
}

TEST_F(FieldViewTest, ALeaderBuffWithoutAnEndKeepsItsIcon) {
  FieldObject* v = Enter();
  engine::Object* holder = v->GetObject().CreateChild("Obj");
  auto* obj = holder->AddComponent<FieldObjectTag>();
  obj->Init({999, 999}, {});
  // Read at the map's far corner, (999,999). Passing 2900 gives a depth 100 lower than the default
  // argument does.
  EXPECT_EQ(obj->GetDepthByTableIndex(), 1002);
  EXPECT_EQ(obj->GetDepthByTableIndex(2900), 902);
  engine::Object* icon = holder->CreateChild("Leader");
  // -1 stands for no end and 0 for already over. Ninety frames, three seconds, leave the first
  // icon on, while 0 hides it at once without a frame.
  obj->SetTimer(-1, icon);
  Frames(90);
  EXPECT_TRUE(icon->ActiveSelf());
  obj->SetTimer(0, icon);
  EXPECT_FALSE(icon->ActiveSelf());
}

TEST_F(FieldViewTest, ThePeriodicMarchRefreshAsksOnlyWhileMarchesAreInView) {
  Enter();
  requests_.sent.clear();
  Frames(4 * 30);
  EXPECT_TRUE(requests_.sent.empty());
  requests_.marches = true;
  // At 30 frames a second this is three seconds and one frame, enough to meet a 3-second tick
  // whatever its phase.
  Frames(3 * 30 + 1);
  EXPECT_EQ(requests_.sent, std::vector<std::string>{"ReqMarchListByViewportOfBoth(500,500)"});
  requests_.sent.clear();
  ui_->MakePopup(ui::PopupType::OK);
  Frames(4 * 30);
  EXPECT_TRUE(requests_.sent.empty());
}

// Held across the 3-s tick, a pressed drag keeps the march list from being asked; let go, the
// next tick asks again.
TEST_F(FieldViewTest, ThePeriodicMarchRefreshWaitsOutAPressedDrag) {
  FieldObject* v = Enter();
  requests_.marches = true;
  // Counts this one request by name, because the drag may send requests of its own.
  auto marchAsks = [&] {
    return std::count(requests_.sent.begin(), requests_.sent.end(),
                      "ReqMarchListByViewportOfBoth(500,500)");
  };
  requests_.sent.clear();
  auto* drag = v->GetDraggableObject();
  drag->StartPress({640, 360});
  Frames(4 * 30);
  EXPECT_EQ(marchAsks(), 0);
  drag->EndPress({640, 360});
  Frames(3 * 30 + 1);
  EXPECT_EQ(marchAsks(), 1);
}

// Back in town the view still hears the hub: a viewport reply starts no tile refresh, and an
// alliance mark added or removed rebuilds no tile; neither makes march objects.
TEST_F(FieldViewTest, OutsideTheFieldStateRepliesAndMarksLeaveTheTilesAlone) {
  FieldObject* v = Enter();
  v->tileViewport.clear();
  for (int i = 0; i < 25; ++i) v->tileViewport.emplace_back(i % 5 - 2, i / 5 - 2);
  Reply().FieldTownObjs = std::vector<pc::FieldTownShortInfo>{Town(500, 500, "t", 2)};
  ui_->ChangeGameState(ui::GameStateChangeType::MyTown);
  Settle();
  // Leaving keeps the pool. Were it empty, the refresh would stop for that reason and the checks
  // below would prove nothing.
  ASSERT_FALSE(v->liTile.empty());
  // Centre and edges as the map had them, so that only the state holds the refresh back.
  core::GameData::FieldInfo()->centerCoordinate = {500, 500};
  v->edgeCoordinate = {492, 509, 509, 492};
  int made = 0;
  FieldObject::createMarchObject = [&](bool) { ++made; };
  v->OnFieldViewport();
  EXPECT_FALSE(v->tileObjectRefresh.IsRunning());
  Frames(3);
  EXPECT_EQ(v->GetTile({500, 500})->fieldObj.Get(), nullptr);
  // The centre stands away from where the pool was laid, so a rebuild would move the tiles.
  core::GameData::FieldInfo()->centerCoordinate = {510, 490};
  v->OnAddAllianceBookmark({500, 500});
  v->OnRemoveAllianceBookmark({500, 500});
  // The tiles still stand around (500,500) although the centre now says (510,490), so neither mark
  // handler laid the pool anew.
  EXPECT_TRUE(CoversWindow(*v, 500, 500));
  EXPECT_EQ(made, 0);
  FieldObject::createMarchObject = nullptr;
}

// Under a full-screen popup the three march replies make no march objects; once it closes the
// map is rebuilt and asks again, and the next reply makes them.
TEST_F(FieldViewTest, MarchRepliesUnderAFullScreenPopupWaitForItToClose) {
  FieldObject* v = Enter();
  int made = 0;
  FieldObject::createMarchObject = [&](bool) { ++made; };
  ui_->MakePopup(ui::PopupType::Mail);
  ASSERT_TRUE(ui_->ExistFullDisplayPopup());
  requests_.sent.clear();
  v->OnMarchListByViewportOfBoth();
  v->OnMarchListByViewportOfBothForInitField();
  v->OnMarchListByViewportOfBothForLogin();
  EXPECT_EQ(made, 0);
  EXPECT_TRUE(requests_.sent.empty());  // the login reply asks nothing either
  ui_->ClosePopup(ui::PopupType::Mail);
  Frames(2);
  // The handler is called by hand after the popup has closed; it sends the viewport request that
  // the replies held back above did not.
  v->OnNotExistFullPopupInField();
  EXPECT_EQ(requests_.sent.back(), "ReqFieldViewport(500,500)");
  v->OnMarchListByViewportOfBoth();
  EXPECT_EQ(made, 1);
  FieldObject::createMarchObject = nullptr;
}

TEST_F(FieldViewTest, TheLoginFirstFillGoesOnAtOnceAndDoesNothingAfterTheLogin) {
  FieldObject* v = Enter();
  int called = 0;
  v->InitFieldObject([&] { ++called; });
  EXPECT_EQ(called, 0);  // the login has completed
  core::GameData::isLoginStateComplete = false;
  v->InitFieldObject([&] { ++called; });
  // The callback runs inside the call, with no frame and no reply in between; the count of 1 also
  // confirms that the first callback was dropped rather than kept for later.
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(v->checkInitFieldviewport);
}

TEST_F(FieldViewTest, TheLoginMarchReplyPutsTheCameraOnTheTownAndAsksItsObjects) {
  FieldObject* v = Enter();
  // Moves the view off the town first; otherwise a reply that left the camera alone would pass as
  // well.
  v->SetCameraPos({510, 490});
  ASSERT_EQ(core::GameData::FieldInfo()->centerCoordinate, (std::vector<int32_t>{510, 490}));
  requests_.sent.clear();
  v->OnMarchListByViewportOfBothForLogin();
  EXPECT_EQ(requests_.sent, std::vector<std::string>{"ReqObjectByFieldViewportBoth(500,500)"});
  EXPECT_EQ(core::GameData::FieldInfo()->centerCoordinate, (std::vector<int32_t>{500, 500}));
}

TEST_F(FieldViewTest, AFlickGlidesSlowerEachFrameAndAsksOnceItIsSlow) {
  FieldObject* v = Enter();
  requests_.sent.clear();
  auto* drag = v->GetDraggableObject();
  drag->StartPress({640, 360});
  drag->DragStep({940, 360});
  services_.transport.serverTick += 50000000;  // 300 pixels in 0.05 s
  drag->EndPress({940, 360});
  const float start = drag->dragSpringPower;
  EXPECT_GT(start, drag->stopSpring);
  std::vector<float> speeds;
  // The bound of 200 frames turns a glide that does not end into a failed check below instead of
  // an endless loop.
  for (int i = 0; i < 200 && drag->CheckMoveState(); ++i) {
    Frames(1);
    speeds.push_back(drag->dragSpringPower);
  }
  ASSERT_GT(speeds.size(), 3u);
  // Each gliding frame divides the speed by decreaseSpring. The first two recorded frames are
  // compared, not the release speed.
  EXPECT_FLOAT_EQ(speeds[1], speeds[0] / drag->decreaseSpring);
  EXPECT_FALSE(drag->CheckMoveState());
  EXPECT_GE(requests_.sent.size(), 1u);
  // rfind with position 0 tests for a prefix. The coordinates are left open, since they depend on
  // where the glide slows down.
  EXPECT_EQ(requests_.sent.front().rfind("ReqFieldViewport(", 0), 0u);
}

TEST_F(FieldViewTest, LeavingWithoutTheNetworkManagerChangesNothing) {
  FieldObject* v = Enter();
  services_.transport.networkManagerInitialized = false;
  requests_.sent.clear();
  // A normal leave sends ReqCloseEye and empties the centre. Without the network manager it must
  // return before either step, so the centre is still there.
  v->SetDisableState();
  EXPECT_TRUE(requests_.sent.empty());
  EXPECT_EQ(core::GameData::FieldInfo()->centerCoordinate, (std::vector<int32_t>{500, 500}));
}

TEST_F(FieldViewTest, AFullScreenPopupEndsTheRefreshAndItsClosingAsksAgain) {
  FieldObject* v = Enter();
  v->tileViewport.clear();
  for (int i = 0; i < 25; ++i) v->tileViewport.emplace_back(i % 5 - 2, i / 5 - 2);
  auto& towns = Reply().FieldTownObjs.emplace();
  for (int i = 0; i < 25; ++i) towns.push_back(Town(498 + i % 5, 498 + i / 5, "t", 2));
  v->OnFieldViewport();
  ui_->MakePopup(ui::PopupType::Mail);
  ASSERT_TRUE(ui_->ExistFullDisplayPopup());
  // Four frames would have been enough to fill all 25 cells. The count stays at the one built
  // inside OnFieldViewport, before the popup opened.
  Frames(4);
  int shown = 0;
  for (const Tile* t : v->liTile) shown += t->fieldObj.Get() != nullptr;
  EXPECT_EQ(shown, 1);
  requests_.sent.clear();
  v->OnNotExistFullPopupInField();
  EXPECT_EQ(requests_.sent, std::vector<std::string>{"ReqFieldViewport(500,500)"});
}

}  // namespace
}  // namespace field::testing
