// The conquest scene's pool recycling, rim edges and speed rows; the minimap's pixels and taps;
// the HUD's ship marker and badge; the exit popup's leave check; the follow camera's rig.
#include <memory>
#include <vector>

#include "conquest/ConquestPopups.h"
#include "conquest/WorldConquestObject.h"
#include "conquest/WorldConquestUI.h"
#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "core/QuestEventHolders.h"
#include "rules/field/WorldConquestAreas.h"
#include "support/LogCapture.h"
#include "tables/DataTables.h"
#include "tables/groups/WorldConquestTable.h"
#include "ui/CommonList.h"
#include "ui/UITestSupport.h"

namespace conquest {
namespace {

// The window around (10, 10) covers x 4 to 16 and y 5 to 15, 13 by 11 tiles. One step right leaves
// only column 4 outside, and it wraps by the full width: 4 + 13 = 17.
TEST(WorldConquestPoolTest, SmallMovesWrapOnlyTheTilesThatLeftTheWindow) {
  const TilePos centre{10, 10};
  int moved = 0;
  for (int y = 5; y <= 15; ++y)
    for (int x = 4; x <= 16; ++x) {
      const TilePos p = RecycleViewPortPos({x, y}, centre, {1, 0});
      if (p != TilePos{x, y}) {
        ++moved;
        EXPECT_EQ(x, 4);
        EXPECT_EQ(p, (TilePos{17, y}));
      }
    }
  EXPECT_EQ(moved, 11);
}

// The two axes are handled apart: the jump of 20 is wider than the 13 columns, while the move of
// -3 is smaller than the 11 rows.
TEST(WorldConquestPoolTest, LongJumpsShiftEveryColumnAndWrapOnlyThreeRows) {
  const TilePos centre{10, 10};
  int rowsMoved = 0;
  for (int y = 5; y <= 15; ++y) {
    const TilePos p = RecycleViewPortPos({4, y}, centre, {20, -3});
    // The new window covers x 24 to 36 and shares no column with the old one, so column 4 shifts
    // by the whole 20 instead of wrapping by 13.
    EXPECT_EQ(p[0], 24);
    if (p[1] != y) {
      ++rowsMoved;
      // The new rows are 2 to 12, so only 13, 14 and 15 fall outside. They wrap by the window's
      // height to 2, 3 and 4.
      EXPECT_GE(y, 13);
      EXPECT_EQ(p[1], y - 11);
    }
  }
  EXPECT_EQ(rowsMoved, 3);
}

TEST(WorldConquestPoolTest, RimTilesShowTheirOuterEdges) {
  using E = std::array<bool, 6>;
  // The bound is the last tile itself, not a count. So (39, 19) still gets edges, while (0, 20)
  // lies past it and gets none even though its x is 0. A corner joins both rims: (39, 19) has the
  // right side's edges 0, 1 and 2 plus edge 5 from the last row.
  const TilePos bound{39, 19};
  const struct {
    TilePos pos;
    E edges;
  } cases[] = {
      {{0, 2}, E{false, false, false, true, true, true}},
      {{39, 3}, E{true, true, true, false, false, false}},
      {{39, 19}, E{true, true, true, false, false, true}},
      {{5, 0}, E{false, false, true, true, false, false}},
      {{5, 5}, E{}},
      {{0, 20}, E{}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RimEdges(c.pos, bound), c.edges) << c.pos[0] << "," << c.pos[1];
}

// A row's distance is an inclusive upper limit: 2.0 still takes row 0, and 2.5 goes on to row 1. A
// path longer than every limit takes the last row, and an empty table gives no index, so callers
// must check the result.
TEST(WorldConquestPoolTest, PathsTakeTheFirstRowThatReachesTheirLength) {
  std::vector<nDataTables::cWorldConquest_TileMoveDisplay> rows(3);
  rows[0].DistanceToDestination = 2;
  rows[1].DistanceToDestination = 5;
  rows[2].DistanceToDestination = 20;
  EXPECT_EQ(TileMoveRowFor(rows, 2.0f), 0u);
  EXPECT_EQ(TileMoveRowFor(rows, 2.5f), 1u);
  EXPECT_EQ(TileMoveRowFor(rows, 500.0f), 2u);
  EXPECT_FALSE(TileMoveRowFor({}, 1.0f));
  // The legs add up: (0, 0, 0) to (3, 0, 4) is 5 and the last leg is 1.
  EXPECT_FLOAT_EQ(PathLength({{0, 0, 0}, {3, 0, 4}, {3, 0, 5}}), 6.0f);
}

TEST(WorldConquestMiniMapTest, TilesOwnTwoByTwoPixelsAndOddRowsShiftRight) {
  MiniMapBoard board;
  board.Resize(40, 20, {});
  // The width is 2 * 40 + 1: the extra column holds the shifted right end of the odd rows.
  EXPECT_EQ(board.Width(), 81);
  EXPECT_EQ(board.Height(), 40);
  const MiniMapColor red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  board.FillTile(3, 1, red);
  board.FillTile(3, 2, blue);
  // Tile (3, 1) is in an odd row, so it starts at column 2 * 3 + 1 = 7 and covers pixel rows 2 and
  // 3. Tile (3, 2) is in an even row and starts at column 6.
  for (auto [c, r] : {std::pair{7, 2}, {8, 2}, {7, 3}, {8, 3}}) EXPECT_EQ(board.Pixel(c, r), red);
  for (auto [c, r] : {std::pair{6, 4}, {7, 4}, {6, 5}, {7, 5}}) EXPECT_EQ(board.Pixel(c, r), blue);
  EXPECT_EQ(board.Pixel(6, 2), MiniMapColor{});
}

TEST(WorldConquestMiniMapTest, AWindowPastTheLeftRimDrawsNoLeftSide) {
  MiniMapBoard board;
  board.Resize(40, 20, {});
  const MiniMapColor c{1, 2, 3, 255};
  board.DrawViewPort(2, 10, 40, 20, c);
  // Bottom row 2 * (10 - 4) + 1 = 13 starts at pixel column 0; nothing at column 2 * -3 + 1.
  EXPECT_EQ(board.Pixel(0, 13), c);
  // The top row is 2 * (10 + 4) = 28 and is also cut at column 0.
  EXPECT_EQ(board.Pixel(0, 28), c);
  // Row 20 lies between the top and bottom lines. A left side clamped to the rim instead of
  // dropped would colour this pixel.
  EXPECT_EQ(board.Pixel(0, 20), MiniMapColor{});
  // The right side stands at pixel column 2 * 7 = 14.
  EXPECT_EQ(board.Pixel(14, 20), c);
  // Only the outline is drawn, so a pixel inside the window keeps its colour.
  EXPECT_EQ(board.Pixel(1, 20), MiniMapColor{});
}

TEST(WorldConquestMiniMapTest, ColoursAndTaps) {
  // Pairs of hex digits give the channels, 80 being 128 and 40 being 64. Six digits mean full
  // alpha; a wrong length or a digit that is not hex gives the default colour.
  EXPECT_EQ(MiniMapColorOf("FF8000"), (MiniMapColor{255, 128, 0, 255}));
  EXPECT_EQ(MiniMapColorOf("FF800040"), (MiniMapColor{255, 128, 0, 64}));
  EXPECT_EQ(MiniMapColorOf("FF80"), MiniMapColor{});
  EXPECT_EQ(MiniMapColorOf("GG8000"), MiniMapColor{});
  // 40 tiles on 80 pixels: a point 1 pixel right of the centre is tile 20.5, which goes to 20;
  // 3 pixels right is 21.5, which goes to 22.
  EXPECT_EQ(MiniMapTileAt(1, 0, 80, 40, 40, 20), (std::vector<int32_t>{20, 10}));
  // Halves go to the even tile. Rounding halves up would also give 22 here, but 21 for the tap at
  // 1 pixel, so both taps are needed to tell the two apart.
  EXPECT_EQ(MiniMapTileAt(3, 0, 80, 40, 40, 20), (std::vector<int32_t>{22, 10}));
}

// Opens the conquest HUD over an installed but empty conquest table, so lookups find a table
// without rows.
class WorldConquestHudTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    RegisterConquestPopups();
    datatables::Install(std::make_shared<nDataTables::cWorldConquestTable>());
  }
  void TearDown() override {
    // The counts are static game data that outlive the HUD, so they are cleared to keep one test's
    // badge out of the next.
    core::GameData::WorkingListCountList.clear();
    datatables::DataTables::instance().Reset();
    UITest::TearDown();
  }
  WorldConquestUI* OpenHud() {
    ui_->MakePopup(ui::PopupType::WorldConquest);
    Frames(2);
    return ui_->GetPopupObj<WorldConquestUI>(ui::PopupType::WorldConquest);
  }
};

// An island opened with no daily profit shows only the opened notice: no profit row naming it.
TEST_F(WorldConquestHudTest, AnIslandWithoutProfitShowsOnlyTheOpenedNotice) {
  WorldConquestUI* hud = OpenHud();
  ASSERT_NE(hud, nullptr);
  const auto island = nDataTables::WorldConquestIslandType::WCIT_Island_1Tile_01;
  // The test only means something while the profit is 0, which the empty table gives, so it stops
  // here if that changes.
  ASSERT_EQ(rules::GameUtils::GetCurIslandProfit(
                nDataTables::WorldConquestAreaType::WCAT_Technology, island),
            0);
  hud->SetRewardInfoPopups(nDataTables::WorldConquestAreaType::WCAT_Technology, {}, {}, island);
  EXPECT_FALSE(hud->islandOpenNotiLabel->Text().empty());
  EXPECT_EQ(hud->islandProfitName->Text(), "");
  auto* row = hud->islandProfitRow->GetComponent<ui::CommonList>();
  EXPECT_EQ(row, nullptr);  // no profit row was filled
}

// A debugging aid: each leg of a path is logged, green when the path is complete.
TEST_F(WorldConquestHudTest, PathLegsAreLoggedInTheirColour) {
  WorldConquestObject world;
  engine::NavPath path;
  path.status = engine::NavPath::Status::Complete;
  path.corners = {{0, 0, 0}, {1, 0, 2}, {3, 0, 2}};
  // The switch is global and must be on before DrawPath runs, or nothing is logged to capture. It
  // is turned off again at the end for the tests that follow.
  core::ApplicationData::SetbShowDebugLog(true);  // the debug log is off by default
  test::LogCapture logs;
  world.DrawPath(path);
  EXPECT_TRUE(logs.Contains("path green: (0, 0, 0) -> (1, 0, 2)"));
  EXPECT_TRUE(logs.Contains("path green: (1, 0, 2) -> (3, 0, 2)"));
  path.status = engine::NavPath::Status::Partial;
  // Two corners remain, which make one leg. Its coordinates match the first green leg, so only the
  // colour tells the two log lines apart.
  path.corners.pop_back();
  world.DrawPath(path);
  EXPECT_TRUE(logs.Contains("path red: (0, 0, 0) -> (1, 0, 2)"));
  core::ApplicationData::SetbShowDebugLog(false);
}

TEST_F(WorldConquestHudTest, ShipMarkerHidesWithinTheMinimapWindow) {
  auto* hud = OpenHud();
  ASSERT_NE(hud, nullptr);
  // The window reaches 5 tiles sideways and 4 up or down, limits included: (5, 4) is still inside,
  // while (6, 0) and (0, 5) are each one tile out on a single axis.
  const struct {
    std::vector<int32_t> ship;
    bool shown;
  } cases[] = {{{5, 4}, false}, {{-5, -4}, false}, {{6, 0}, true}, {{0, 5}, true}};
  for (const auto& c : cases) {
    // The view is put back at the origin each round, so a ship position is also its offset from
    // the view's centre.
    hud->OnChangeWorldConquestViewPort({0, 0});
    hud->OnChangeWorldConquestShipPos(c.ship);
    EXPECT_EQ(hud->shipMarker->ActiveSelf(), c.shown) << c.ship[0] << "," << c.ship[1];
  }
}

TEST_F(WorldConquestHudTest, BadgeShowsTheSumOfTheWorkingListCounts) {
  auto* hud = OpenHud();
  ASSERT_NE(hud, nullptr);
  hud->SetWorkingListNotiIcon();
  EXPECT_FALSE(hud->workingListBadge->ActiveSelf());
  using W = nDataTables::WorkinglistNotiCountType;
  core::GameData::WorkingListCountList = {{W::Collect_Trap, 5}, {W::Collect_Technology, 7}};
  // The label shows 5 + 7 = 12, the sum over the kinds, not the number of entries.
  hud->SetWorkingListNotiIcon();
  EXPECT_TRUE(hud->workingListBadge->ActiveSelf());
  EXPECT_EQ(hud->workingListCountLabel->Text(), "12");
}

TEST_F(WorldConquestHudTest, ARefusingCheckKeepsTheExitPopupAndBackClosesIt) {
  auto* exit = ui_->MakePopup<ContentsExitUI>(ui::PopupType::ContentsExit);
  ASSERT_NE(exit, nullptr);
  bool ran = false;
  // The first callback is the leave action and the second the check asked before it. This check
  // refuses, so neither button below may run the action or close the popup.
  exit->SetPopup(
      "t", "e", "c", [&] { ran = true; }, [] { return false; });
  Frames(2);
  exit->OnClickContentButton();
  exit->OnClickToTown();
  Frames(2);
  EXPECT_FALSE(ran);
  EXPECT_NE(ui_->GetPopupObj<ContentsExitUI>(ui::PopupType::ContentsExit), nullptr);
  // Back closes the popup even though the check would still refuse.
  exit->OnClickBackButton();
  Frames(2);
  EXPECT_EQ(ui_->GetPopupObj<ContentsExitUI>(ui::PopupType::ContentsExit), nullptr);
}

// The camera rig on its own: a camera with the brain, the two virtual cameras, the ship and the
// marker under the screen's middle.
class WorldConquestCameraRigTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    cam_ = engine_->CreateObject("Cam");
    cam_->SetPosition({0, 10, 0});
    // As a child of the camera this marker moves along with it, so its position shows which ground
    // point is under the middle of the view.
    centre_ = cam_->CreateChild("viewPortCenter");
    centre_->SetPosition({0, 0, 0});
    ship_ = engine_->CreateObject("Ship");
    ship_->SetPosition({4, 0, 2});
    origin_ = engine_->CreateObject("Origin");
    follow_ = engine_->CreateObject("Follow");
    origin_->AddComponent<WorldConquestVirtualCamera>();
    follow_->AddComponent<WorldConquestVirtualCamera>()->follow = ship_->Weak();
    brain_ = cam_->AddComponent<WorldConquestCameraBrain>();
    brain_->blendTime = 1.0f;
    brain_->originVCam = origin_->Weak();
    brain_->followVCam = follow_->Weak();
    brain_->viewPortCenter = centre_->Weak();
    // Both virtual cameras start off, so each test chooses when the view begins to follow.
    origin_->SetActive(false);
    follow_->SetActive(false);
  }
  // Origin where the camera stands, then the follow camera a frame later.
  void TurnOn() {
    origin_->SetPosition(cam_->Position());
    origin_->SetActive(true);
    brain_->Follow(0);
    follow_->SetActive(true);
  }
  engine::Object *cam_ = nullptr, *centre_ = nullptr, *ship_ = nullptr, *origin_ = nullptr,
                 *follow_ = nullptr;
  WorldConquestCameraBrain* brain_ = nullptr;
};

TEST_F(WorldConquestCameraRigTest, TheViewBlendsOntoTheShipThenKeepsItUnderTheMiddle) {
  TurnOn();
  brain_->Follow(0.5f);
  EXPECT_TRUE(brain_->IsBlending());
  EXPECT_NEAR(cam_->Position().x, 2.0f, 1e-4);  // half way, eased: 0.5
  // 0.5 + 0.6 = 1.1 passes the blend time of 1, so the view stands exactly over the ship instead
  // of overshooting. The height stays 10 because only x and z follow.
  brain_->Follow(0.6f);
  EXPECT_FALSE(brain_->IsBlending());
  EXPECT_NEAR(cam_->Position().x, 4.0f, 1e-4);
  EXPECT_NEAR(cam_->Position().z, 2.0f, 1e-4);
  EXPECT_NEAR(cam_->Position().y, 10.0f, 1e-4);
  ship_->SetPosition({6, 0, 3});
  // Once the blend is over, the view catches up with the ship in a single call, however short its
  // time.
  brain_->Follow(0.1f);
  EXPECT_NEAR(centre_->Position().x, 6.0f, 1e-4);
  EXPECT_NEAR(centre_->Position().z, 3.0f, 1e-4);
}

TEST_F(WorldConquestCameraRigTest, ABlendCutOffEndsWhereItStandsAndTheViewRests) {
  TurnOn();
  brain_->Follow(0.5f);
  const engine::Vec3 at = cam_->Position();
  // Cutting the duration to the time already spent ends the blend at the current position, half
  // way to the ship.
  brain_->SetBlendDuration(brain_->BlendElapsed());
  origin_->SetActive(false);
  follow_->SetActive(false);
  // The ship moves off and a full second passes, so a view that still followed or went on blending
  // would leave the remembered position.
  ship_->SetPosition({9, 0, 5});
  brain_->Follow(1.0f);
  EXPECT_FALSE(brain_->IsBlending());
  EXPECT_NEAR(cam_->Position().x, at.x, 1e-4);
  EXPECT_NEAR(cam_->Position().z, at.z, 1e-4);
}

}  // namespace
}  // namespace conquest
