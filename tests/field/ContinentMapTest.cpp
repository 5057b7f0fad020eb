// The continent map: its layers, taps, the raid routine's lifetime and its icons.
#include <cmath>

#include "core/MyAllianceInfo.h"
#include "core/ObjectPathData.h"
#include "core/QuestEventHolders.h"
#include "field/ContinentMap.h"
#include "field/ContinentMapIcon.h"
#include "field/FieldBookmarkMarks.h"
#include "field/FieldObjects.h"
#include "field/FieldTestSupport.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/BattleRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/LoginServerRecords.h"
#include "protocol/WorldContentCommands.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/WorldTreasureTable.h"
#include "widgets/ScreenDump.h"

namespace field::testing {
namespace {

using Cell = std::vector<int32_t>;
// Prefix of the tap paths below: a test adds the child's path, so "/CloseButton" becomes the full
// path of that button in the open popup.
constexpr const char* kPopup = "UI Root/ContinentMapPopup(Clone)";

// Gives -1 for an object without a widget, so a comparison with a real depth fails with a readable
// number and not on a null pointer.
int DepthOf(engine::Object& o) {
  auto* w = o.GetComponent<widgets::UIWidget>();
  return w ? w->Depth() : -1;
}

// Negative coordinates pass through unchecked; the tests use them, as in At(-1, 4), to stand for
// an entry that has no cell.
pc::FieldPos At(int x, int y) {
  pc::FieldPos p;
  p.Pos = Cell{x, y};
  return p;
}

// A hub whose raid routine lives in one field and is not stopped by a second start, so a
// start without a stop leaves a routine running for good.
struct RaidRoutines {
  int running = 0;  // routines fanning out every frame
  bool inField = false;
  int starts = 0;
  // Counts a routine up even if one is already running and keeps a single flag for both. Start,
  // Start, Stop therefore ends with running at 1, and a second Stop cannot bring it down. This is
  // how a missing stop shows up in the tests.
  void Start() {
    ++starts;
    ++running;
    inField = true;
  }
  void Stop() {
    // Makes a repeated stop harmless to the count: without this return, two stops after one start
    // would leave running at -1 and hide a later leak.
    if (!inField) return;
    inField = false;
    --running;
  }
};

// Puts counters behind the raid hooks and an empty minimap record into the shared game data. A
// test fills Info() and the alliance first, then calls Enter(), then Open(), because the popup
// builds its layers from that data as it opens.
class ContinentMapTest : public FieldViewTest {
 protected:
  void SetUp() override {
    FieldViewTest::SetUp();
    // The hooks are one shared object, and the two lambdas below hold a pointer to this fixture.
    // They may stay installed only as long as the fixture lives, which is why TearDown replaces
    // the whole set.
    auto& hooks = ContinentMapHooks::hooks();
    hooks.StartContinentMapRaidTimer = [this] { raid_.Start(); };
    hooks.StopContinentMapRaidTimer = [this] { raid_.Stop(); };
    auto rsp = std::make_shared<pc::RspGetContinentMinimap_data>();
    rsp->MapInfo = std::make_shared<pc::ContinentMinimapInfo>();
    core::GameData::ContinentMapInfo = rsp;
  }
  void TearDown() override {
    // Drops every hook, including a mark hook that a test set with references to its own local
    // variables. It comes before the base teardown, so whatever runs there finds no callback into
    // this test.
    ContinentMapHooks::hooks() = {};
    core::GameData::ContinentMapInfo = nullptr;
    FieldViewTest::TearDown();
  }
  // Follows two shared pointers without a check, so it can be used only between SetUp and
  // TearDown, while the record made there is installed.
  pc::ContinentMinimapInfo& Info() { return *core::GameData::ContinentMapInfo->MapInfo; }
  // Opens the map on a cell and runs two frames so that the popup is settled before a test looks
  // at it. The pointer is good only until the popup closes; after a close, call Open again and use
  // the new one.
  ContinentMapPopup* Open(const Cell& centre = {500, 500}) {
    ContinentMapPopup* p = OpenContinentMap(centre);
    Frames(2);
    return p;
  }
  // Keeps the order of the children, so a comparison with a list also checks the order in which
  // the icons were added. Destroyed children are skipped, since they can still hang in the list
  // when it is read.
  static std::vector<std::string> Names(engine::Object& group) {
    std::vector<std::string> out;
    for (engine::Object* c : group.Children())
      if (!c->IsDestroyed()) out.push_back(c->Name());
    return out;
  }
  bool Tap(const std::string& path) { return widgets::ScreenDriver(*engine_).Tap(path); }
  // An alliance in which the leader is `leaderId` and I am `myId`.
  static void Alliance(const std::string& leaderId, const std::string& myId) {
    auto alliance = std::make_shared<core::cMyAllianceInfo>();
    auto members = std::make_shared<pc::RspAllianceMemberPrivateList_data>();
    std::vector<pc::AllianceLordProfile> list(2);
    list[0].LordID = leaderId;
    list[0].PGLevel = 5;
    list[1].LordID = myId;
    // With equal ids both entries name the same lord, so both must carry level 5; otherwise the
    // list would give that lord two different levels.
    list[1].PGLevel = myId == leaderId ? 5 : 1;
    members->List = list;
    alliance->AllianceMemberPrivateList_data = members;
    core::GameData::MyAllianceInfo = alliance;
    auto login = std::make_shared<pc::RspLogin_data>();
    // The login record says who "I" am. It has to match the second member entry, or the map could
    // not tell my own place in the alliance.
    login->LordID = myId;
    core::GameData::rspLogin_data = login;
  }
  RaidRoutines raid_;
};

TEST_F(ContinentMapTest, MapPointsAndCellsRoundHalvesToEven) {
  Enter();
  ContinentMapPopup* map = Open();
  ASSERT_NE(map, nullptr);
  // At one unit per cell, a point on the map plane and its cell have the same numbers. The later
  // tests rely on this when they compare positions with cells directly.
  EXPECT_FLOAT_EQ(map->GetContinentMap1TileSize_X(), 1.0f);
  const engine::Vec3 p = map->CoordinateToPosition({250, 750});
  EXPECT_FLOAT_EQ(p.x, 250);
  EXPECT_FLOAT_EQ(p.y, 750);
  // Each half goes to the even neighbour: 12.5 to 12, 13.5 to 14, 2.5 to 2, 3.5 to 4 and -2.5 to
  // -2. Rounding halves away from zero would give 13 and -3, so a plain std::round in the map code
  // would fail here. The values 12.49 and 0.51 check that other fractions still go to the nearest
  // cell.
  struct Case {
    float x, y;
    Cell cell;
  } cases[] = {{12.5f, 0, {12, 0}},
               {13.5f, 2.5f, {14, 2}},
               {-2.5f, 3.5f, {-2, 4}},
               {12.49f, 0.51f, {12, 1}},
               {1000, 1000, {1000, 1000}}};
  for (const Case& c : cases)
    EXPECT_EQ(map->PositionToCoordinate({c.x, c.y, 0}), c.cell) << c.x << "," << c.y;
}

TEST_F(ContinentMapTest, OwnContinentShowsEveryLayerWithTheOwnTownLast) {
  Alliance("lord-leader", "lord-me");
  Info().AlLeaderTownPos = std::make_shared<pc::FieldPos>(At(300, 310));
  // The five entries each have a job: two share x = 100 to test the order by y, (500,500) is the
  // own cell, (-1,4) means no position, and (700,1) must come first although it was added last.
  Info().AlMemberTownPos =
      std::vector<pc::FieldPos>{At(100, 5), At(500, 500), At(-1, 4), At(100, 9), At(700, 1)};
  Info().WonderPosList = std::vector<pc::FieldPos>{At(250, 250), At(-1, -1)};
  // One negative coordinate is enough to drop a fortress: (-1,50) has a valid y but gets no icon.
  Info().AlFortressPosInfo = std::vector<pc::FieldPos>{At(40, 50), At(-1, 50)};
  Info().RaidMonsterPosInfo = std::vector<pc::FieldPos>{At(600, 601)};
  Enter();
  ContinentMapPopup* map = Open();
  ASSERT_NE(map, nullptr);
  // Members sorted by x then y, both descending; the own cell and "none" left out.
  EXPECT_EQ(Names(*map->group_AllianceMember),
            (std::vector<std::string>{"Icon(700,1)", "Icon(100,9)", "Icon(100,5)"}));
  EXPECT_EQ(Names(*map->group_Wonder).size(), 2u);  // wonders are not filtered
  EXPECT_EQ(Names(*map->group_AllianceLeader), std::vector<std::string>{"Icon(300,310)"});
  EXPECT_EQ(Names(*map->group_AllianceBuilding), std::vector<std::string>{"Icon(40,50)"});
  EXPECT_EQ(Names(*map->group_Raid), std::vector<std::string>{"Icon(600,601)"});
  EXPECT_EQ(Names(*map->group_MyTown), std::vector<std::string>{"Icon(500,500)"});
  // The viewport icon has a layer of its own, so it appears at (500,500) as well as the town icon
  // at the same cell.
  EXPECT_EQ(Names(*map->group_LastViewPort), std::vector<std::string>{"Icon(500,500)"});
  auto* town = map->group_MyTown->GetComponentInChildren<ContinentMapIcon>(true);
  EXPECT_EQ(town->shownType, static_cast<int>(ContinentMapIcon::MapIconType::MyTown));
  // One icon view holds the pictures of several kinds and shows the one asked for. Both checks are
  // needed: the town picture is on, and the viewport picture in the same view is off.
  EXPECT_TRUE(town->MyTownObj->GetObject().ActiveInHierarchy());
  EXPECT_FALSE(town->ViewPortObj->GetObject().ActiveSelf());
  // The icon stands at its cell's point of the map plane.
  auto* raid = map->group_Raid->GetComponentInChildren<ContinentMapIcon_Raid>(true);
  EXPECT_FLOAT_EQ(raid->GetObject().LocalPosition().x, 600);
  EXPECT_FLOAT_EQ(raid->GetObject().LocalPosition().y, 601);
  EXPECT_EQ(raid_.running, 1);
}

TEST_F(ContinentMapTest, TheLeaderIconIsLeftOutWhenIAmTheLeader) {
  Alliance("lord-me", "lord-me");
  // The record still carries a leader position, so the empty layer comes from my being the leader
  // and not from missing data.
  Info().AlLeaderTownPos = std::make_shared<pc::FieldPos>(At(300, 310));
  Enter();
  ContinentMapPopup* map = Open();
  EXPECT_TRUE(Names(*map->group_AllianceLeader).empty());
}

TEST_F(ContinentMapTest, ObservingShowsOnlyTheHeaderBandsAndViewport) {
  Alliance("lord-leader", "lord-me");
  Info().AlLeaderTownPos = std::make_shared<pc::FieldPos>(At(300, 310));
  Info().AlMemberTownPos = std::vector<pc::FieldPos>{At(100, 5)};
  Info().WonderPosList = std::vector<pc::FieldPos>{At(250, 250)};
  Info().RaidMonsterPosInfo = std::vector<pc::FieldPos>{At(600, 601)};
  Enter();
  // A connection that is not null puts the map into observing mode. It is set after Enter() and
  // before Open(), so the field is entered normally and only the popup sees the mode.
  core::GameData::FieldInfo()->observeContinentConn =
      std::make_shared<packet_client2login::ContinentConn>();
  ContinentMapPopup* map = Open({20, 30});
  // The viewport icon follows the cell handed to Open, here (20,30), and not the own town.
  EXPECT_EQ(Names(*map->group_LastViewPort), std::vector<std::string>{"Icon(20,30)"});
  // The list holds pointers to the popup's group handles, so the loop needs two dereferences: one
  // for the pointer, one for the handle.
  for (auto* group : {&map->group_AllianceMember, &map->group_AllianceLeader, &map->group_Wonder,
                      &map->group_Raid, &map->group_MyTown, &map->group_WorldTreasure})
    EXPECT_TRUE(Names(**group).empty());
  // Looks at starts and not at running, because a routine that was started and stopped again would
  // also leave running at 0.
  EXPECT_EQ(raid_.starts, 0);
  // FieldInfo is shared game data, so the mode is switched off again for whoever uses it next.
  core::GameData::FieldInfo()->observeContinentConn = nullptr;
}

TEST_F(ContinentMapTest, OnlyTheFirstOwnerOfATreasureTypeGetsAnIcon) {
  // Works on a copy of the installed table and installs that, so clearing the rows does not touch
  // the table object that was there before.
  auto treasures =
      std::make_shared<nDataTables::cWorldTreasureTable>(*datatables::WorldTreasureTable());
  treasures->WorldTreasure_Attribute.clear();
  // The rows go in as type 2, then type 1, with the icon order equal to the type. Table order and
  // icon order thus differ, and the test can tell which of the two the popup follows.
  for (int type : {2, 1}) {
    nDataTables::cWorldTreasure_Attribute row;
    row.WorldTreasureType = static_cast<nDataTables::WorldTreasureType>(type);
    row.WorldTreasureIconOder = type;
    treasures->WorldTreasure_Attribute.push_back(row);
  }
  datatables::Install(treasures);
  auto owners = std::make_shared<pc::RspGetWorldTreasureInfo_data>();
  // Owners of types 2, 1 and 2. The third repeats type 2, so (30,30) gets no icon and (10,10), the
  // first owner of that type, keeps it.
  std::vector<pc::WorldTreasureOwnerInfo> list(3);
  list[0].WorldTreasureType = 2;
  list[0].FieldPos = Cell{10, 10};
  list[1].WorldTreasureType = 1;
  list[1].FieldPos = Cell{20, 20};
  list[2].WorldTreasureType = 2;
  list[2].FieldPos = Cell{30, 30};
  owners->OwnerInfos = list;
  core::GameData::WorldTreasureData->RspGetWorldTreasureInfo = owners;
  Enter();
  ContinentMapPopup* map = Open();
  // In icon order (type 1 first), each later treasure above the earlier ones.
  EXPECT_EQ(Names(*map->group_WorldTreasure),
            (std::vector<std::string>{"Icon(20,20)", "Icon(10,10)"}));
  auto icons = map->group_WorldTreasure->GetComponentsInChildren<ContinentMapIcon>(true);
  ASSERT_EQ(icons.size(), 2u);
  // icons[1] is the type 2 treasure, added second. Its name label must lie higher, or overlapping
  // names would be drawn in an undefined order.
  EXPECT_GT(icons[1]->worldTreasureNameLabel->Depth(), icons[0]->worldTreasureNameLabel->Depth());
}

TEST_F(ContinentMapTest, EveryCloseStopsTheRaidRoutineSoReopeningAddsNoFanOut) {
  Enter();
  // Each entry is one way for the popup to go away. A new way to close the map belongs in this
  // list and in the chain of branches below; a name without a branch falls into the last one and
  // closes from outside.
  const std::vector<std::string> closes = {"back button", "back key", "map",
                                           "palace",      "icon",     "closed from outside"};
  raid_.Start();  // a routine left running before the map opens
  for (const std::string& how : closes) {
    ContinentMapPopup* map = Open();
    ASSERT_NE(map, nullptr) << how;
    // On the first pass one routine is already running, so opening has to stop it before starting
    // its own. A bare start would make this 2.
    ASSERT_EQ(raid_.running, 1) << how;
    if (how == "back button") {
      EXPECT_TRUE(Tap(std::string(kPopup) + "/CloseButton"));
    } else if (how == "back key") {
      widgets::ScreenDriver(*engine_).Back();
    } else if (how == "map") {
      EXPECT_TRUE(Tap(std::string(kPopup) + "/Map"));
    } else if (how == "palace") {
      EXPECT_TRUE(Tap(std::string(kPopup) + "/PalaceButton"));
    } else if (how == "icon") {
      // The town icon is itself a button: tapping it leaves the map just as the map picture does.
      EXPECT_TRUE(Tap(std::string(kPopup) + "/Map/MyTown/Icon(500,500)/MyTownObj"));
    } else {
      ui_->CloseAllPopup();
    }
    Frames(2);
    EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ContinentMap)) << how;
    EXPECT_EQ(raid_.running, 0) << how;
  }
  // Six openings plus the start made before the loop give 7. A higher number would mean that one
  // opening starts the routine more than once.
  EXPECT_EQ(raid_.starts, static_cast<int>(closes.size()) + 1);
}

TEST_F(ContinentMapTest, ATapMovesTheFieldViewToTheTappedCell) {
  ASSERT_NE(Enter(), nullptr);
  {
    ContinentMapPopup* map = Open();
    engine::Object& plane = map->mapCollider->GetObject();
    // Half-way between cells 12 and 13 goes to 12; 300.5 goes to 300.
    const engine::Vec2 screen =
        widgets::UICamera::WorldToScreen(plane, plane.TransformPoint({12.5f, 300.5f, 0}));
    map->OnClickMapAt(screen);
    Frames(3);
    EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ContinentMap));
    EXPECT_EQ(core::GameData::FieldInfo()->centerCoordinate, (Cell{12, 300}));
  }
  {
    ContinentMapPopup* map = Open();
    EXPECT_TRUE(Tap(std::string(kPopup) + "/PalaceButton"));
    Frames(3);
    (void)map;
    // The palace button goes to a fixed cell. The view stood at (12,300) after the first tap, so
    // arriving at (499,499) proves that the button moved it.
    EXPECT_EQ(core::GameData::FieldInfo()->centerCoordinate, (Cell{499, 499}));
  }
}

TEST_F(ContinentMapTest, ATapOutsideThePictureDoesNothing) {
  Enter();
  ContinentMapPopup* map = Open();
  engine::Object& plane = map->mapCollider->GetObject();
  // x = -40 lies left of the picture, which starts at 0, while y = 200 is inside it. One
  // coordinate outside is enough for the tap to be ignored, and the map stays open where a hit
  // would close it.
  map->OnClickMapAt(widgets::UICamera::WorldToScreen(plane, plane.TransformPoint({-40, 200, 0})));
  Frames(2);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::ContinentMap));
}

TEST_F(ContinentMapTest, TheCameraCentresACellButStopsAtTheMapEdge) {
  Enter();
  ContinentMapPopup* map = Open();
  auto* drag = map->MapCameraDrag();
  // GetCameraPosition answers in the popup's local space, and the camera's drag component is
  // passed in to supply the limits of the view.
  const engine::Vec3 middle = map->GetCameraPosition({500, 500}, *drag);
  const engine::Vec3 corner = map->GetCameraPosition({0, 0}, *drag);
  // Cell (10,10) is still so close to the corner that the view would reach past the edge, so it
  // gets the same x as (0,0).
  const engine::Vec3 nearCorner = map->GetCameraPosition({10, 10}, *drag);
  engine::Object& plane = map->mapCollider->GetObject();
  // Brings the cell into the space of the camera position: from the plane to world, then into the
  // popup. Comparing the plane's own numbers with the camera would mix two coordinate systems.
  const engine::Vec3 centreCell = map->GetObject().InverseTransformPoint(
      plane.TransformPoint(map->CoordinateToPosition({500, 500})));
  EXPECT_FLOAT_EQ(middle.x, centreCell.x);
  EXPECT_FLOAT_EQ(middle.y, centreCell.y);
  EXPECT_FLOAT_EQ(middle.z, static_cast<float>(map->mapCameraZValue));
  // Near the corner the view keeps inside the map, so the cell is off-centre.
  EXPECT_FLOAT_EQ(corner.x, nearCorner.x);
  // The camera stops to the right of cell (10,10), which shows that the edge limit won over
  // centring the cell.
  EXPECT_GT(corner.x, map->GetObject().InverseTransformPoint(plane.TransformPoint({10, 10, 0})).x);
}

TEST_F(ContinentMapTest, ResourceBandsNestFromTheOutermostRow) {
  auto tables = std::make_shared<nDataTables::cResourceTable>(*datatables::ResourceTable());
  // An empty sheet is the base case: no bands are made, and no depth is used up for them.
  tables->ResourceMapDisplay.clear();
  datatables::Install(tables);
  Enter();
  {
    ContinentMapPopup* map = Open();
    EXPECT_TRUE(Names(*map->group_ResourceArea).empty());
    // Nothing raised the depth: the viewport icon sits at the template's depth.
    auto* icon = map->group_LastViewPort->GetComponentInChildren<ContinentMapIcon>(true);
    EXPECT_EQ(DepthOf(icon->ViewPortObj->GetObject()), map->panelDepth);
    ui_->CloseAllPopup();
    Frames(2);
  }
  // The ratios add up to 100, so the three rings fill the map. Rows run from the innermost to the
  // outermost, while the popup builds the bands from the outermost inwards, hence bands[0] belongs
  // to the 50 row.
  for (auto [ratio, colour] : {std::pair{20.0f, "FF0000"}, {30.0f, "00FF00"}, {50.0f, "0000FF"}}) {
    nDataTables::cResourceMapDisplay row;
    row.MapDisplayRatio = ratio;
    row.DisplayColor = colour;
    tables->ResourceMapDisplay.push_back(row);
  }
  datatables::Install(tables);
  ContinentMapPopup* map = Open();
  const int start = 10;  // the popup's first free depth
  auto bands = map->group_ResourceArea->GetComponentsInChildren<ContinentMapResourceArea>(true);
  ASSERT_EQ(bands.size(), 3u);
  // The last row is the outer ring over the whole map; each ring is its ratio thick.
  EXPECT_EQ(bands[0]->areaSprite->Width(), 1000);
  // The outer band spans 1000 and its ring takes 50 percent of that, leaving 500. The 30 ring
  // takes 300 more, leaving 200 for the innermost band, which is the 20 row.
  EXPECT_EQ(bands[1]->areaSprite->Width(), 500);
  EXPECT_EQ(bands[2]->areaSprite->Width(), 200);
  // Full blue is the colour of the last row, "0000FF", and so confirms that the first band was
  // made from it.
  EXPECT_FLOAT_EQ(bands[0]->areaSprite->color.b, 1.0f);
  // Depths are handed out in three blocks: sprites 10 to 12, label backgrounds 13 to 15, labels 16
  // to 18. With a block per kind, no band can cover the label of another, and the next free depth
  // is 19.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(bands[i]->areaSprite->Depth(), start + i);
    EXPECT_EQ(bands[i]->areaLabelBGSprite->Depth(), start + 3 + i);
    EXPECT_EQ(bands[i]->areaLabel->Depth(), start + 6 + i);
  }
  // The innermost band's label sits at the centre.
  EXPECT_FLOAT_EQ(bands[2]->areaLabelBGSprite->GetObject().LocalPosition().x, 0);
  EXPECT_EQ(map->panelDepth, start + 9);
}

TEST_F(ContinentMapTest, ASwitchedOnToggleHidesItsLayer) {
  Info().RaidMonsterPosInfo = std::vector<pc::FieldPos>{At(600, 601)};
  Enter();
  ContinentMapPopup* map = Open();
  EXPECT_TRUE(map->group_Raid->ActiveSelf());
  EXPECT_TRUE(Tap(std::string(kPopup) + "/Layers/Raid"));
  EXPECT_FALSE(map->group_Raid->ActiveSelf());
  // The flag reads the other way round from what one may expect: true means that the raid layer is
  // hidden.
  EXPECT_TRUE(map->raidVisionState);
  EXPECT_TRUE(Tap(std::string(kPopup) + "/Layers/AllianceArea"));
  // The alliance switch governs the member layer and the building layer together, so a change to
  // one of them has to keep the other in step.
  EXPECT_FALSE(map->group_AllianceMember->ActiveSelf());
  EXPECT_FALSE(map->group_AllianceBuilding->ActiveSelf());
  EXPECT_TRUE(map->group_MyTown->ActiveSelf());  // no switch for the own town
  EXPECT_TRUE(Tap(std::string(kPopup) + "/Layers/Raid"));
  EXPECT_TRUE(map->group_Raid->ActiveSelf());
}

TEST_F(ContinentMapTest, TheLayerButtonTurnsItsArrowAndTheEndOfTheTurnPicksTheSprite) {
  Enter();
  ContinentMapPopup* map = Open();
  // Remembers the sprite before any press. Comparing with it after 30 frames shows that no turn
  // ran by itself, since the end of a turn sets the sprite.
  const std::string arrow = map->categoryBtnSprite->SpriteName();
  Frames(30);  // the menu stays closed until the button is pressed
  EXPECT_EQ(map->categoryBtnSprite->SpriteName(), arrow);
  EXPECT_TRUE(Tap(std::string(kPopup) + "/Layers/CategoryButton"));
  Frames(30);
  // Factor 1 is the end of the forward turn and gives "BigArrow"; the second press plays it back
  // to 0 and gives "BigArrow2". The 30 frames let each turn finish, because the sprite is picked
  // at its end.
  EXPECT_FLOAT_EQ(map->categoryBtnTweenRotation->Factor(), 1);
  EXPECT_EQ(map->categoryBtnSprite->SpriteName(), "BigArrow");
  EXPECT_TRUE(Tap(std::string(kPopup) + "/Layers/CategoryButton"));
  Frames(30);
  EXPECT_FLOAT_EQ(map->categoryBtnTweenRotation->Factor(), 0);
  EXPECT_EQ(map->categoryBtnSprite->SpriteName(), "BigArrow2");
}

TEST_F(ContinentMapTest, TheRaidGuideGoesToTheFirstRaidMonsterOnceItsObjectsAreIn) {
  Info().RaidMonsterPosInfo = std::vector<pc::FieldPos>{At(600, 601), At(10, 10)};
  Enter();
  ContinentMapPopup* map = Open();
  // Forgets what entering the field has sent, so the check below sees the guide's request alone.
  requests_.sent.clear();
  map->OnFieldViewport();  // not asked for: nothing happens
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::ContinentMap));
  map->OnClickRaidmonsterIcon();
  // One request goes out, for the first entry of the list; (10,10) is not asked for. The popup
  // waits for the objects and does not jump yet.
  EXPECT_EQ(requests_.sent, std::vector<std::string>{"ReqObjectByFieldViewportBoth(600,601)"});
  pc::FieldRaidMonsterShortInfo raid;
  // The reply places the monster at (601,602), one cell off the minimap entry. The final check can
  // thus tell that the jump uses the loaded object and not the older list.
  raid.Pos = Cell{601, 602};
  Reply().FieldRaidMonsterObjs = std::vector<pc::FieldRaidMonsterShortInfo>{raid};
  map->OnFieldViewport();
  Frames(3);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::ContinentMap));
  EXPECT_EQ(core::GameData::FieldInfo()->centerCoordinate, (Cell{601, 602}));
  EXPECT_EQ(raid_.running, 0);
}

// ---------------------------------------------------------------------------------------------
// Icons

TEST_F(ContinentMapTest, RaidAreaIsASquareOfTheTileWidthRoundedUp) {
  for (auto [tile, side] : {std::pair{0.5f, 2}, {0.7f, 3}}) {
    auto* icon = widgets::CreateView<ContinentMapIcon_Raid>(*engine_, "", root_, "Raid");
    // The 9.0 given next to the tile width leaves the area unchanged: for a width of 0.5 both
    // sides are 2, for 0.7 both are 3.
    icon->SetSprite(At(1, 2), tile, 9.0f, 0, 0);
    EXPECT_EQ(icon->RaidAreaSprite->Width(), side) << tile;
    EXPECT_EQ(icon->RaidAreaSprite->Height(), side) << tile;
    EXPECT_EQ(icon->curCoord, (Cell{1, 2}));
    engine_->Destroy(&icon->GetObject());
  }
}

TEST_F(ContinentMapTest, ARaidIconRemovesItselfOnceTheEventIsOver) {
  auto* icon = widgets::CreateView<ContinentMapIcon_Raid>(*engine_, "", root_, "Raid");
  icon->SetSprite(At(1, 2), 1, 1, 0, 0);
  Frames(1);
  icon->OnUpdateContinentMapRaidTimer();  // no raid event is running
  // No frame runs between the timer call and this check, so the icon has to ask for its own
  // removal within the call.
  EXPECT_TRUE(icon->GetObject().IsDestroyed());
}

TEST_F(ContinentMapTest, FortressTerritoryScalesByTerritoryAndObjectSize) {
  SetSize(nDataTables::FieldObjType::FO_AllianceFortress1, 2, 2);
  auto buildings =
      std::make_shared<nDataTables::cAllianceBuildingTable>(*datatables::AllianceBuildingTable());
  nDataTables::cAllianceFieldBuilding_StartCondition row;
  row.FieldObjType = nDataTables::FieldObjType::FO_AllianceFortress1;
  row.TileTerritorySize = 3;
  // Goes in front of the rows already in the copied sheet, so a search from the start meets this
  // one first for the fortress kind.
  buildings->AllianceFieldBuilding_StartCondition.insert(
      buildings->AllianceFieldBuilding_StartCondition.begin(), row);
  datatables::Install(buildings);
  auto* icon = widgets::CreateView<ContinentMapIcon>(*engine_, "", root_, "Fortress");
  icon->SetAllianceBuilding({5, 6}, 0.5f, 0.4f, 7);
  // Territory 3 times object size 2 times tile width 0.5 gives 3. The height uses 0.4 in place of
  // 0.5 and gives 2.4, which is cut down and not rounded up as for the raid area.
  EXPECT_EQ(icon->AllianceTerritorySprite->Width(), 3);
  EXPECT_EQ(icon->AllianceTerritorySprite->Height(), 2);  // 2.4 truncated
  EXPECT_EQ(icon->AllianceTerritorySprite->Depth(), 7);
  EXPECT_TRUE(icon->AllianceBuildingObj->GetObject().ActiveSelf());
}

TEST_F(ContinentMapTest, IconDepthOffsetsAndRefusedKinds) {
  auto* icon = widgets::CreateView<ContinentMapIcon>(*engine_, "", root_, "Icon");
  // The kind is refused before anything is stored, so both the type and the cell keep their
  // initial values. The same icon still accepts a wonder afterwards.
  icon->SetSprite(ContinentMapIcon::MapIconType::WorldTreasure, {1, 1}, 5);
  EXPECT_EQ(icon->shownType, -1);  // not a kind SetSprite draws
  EXPECT_TRUE(icon->curCoord.empty());
  icon->SetSprite(ContinentMapIcon::MapIconType::Wonder, {1, 1}, 5);
  EXPECT_EQ(DepthOf(icon->WonderObj->GetObject()), 5);
  // The world-treasure screen's icon keeps the template depths with an offset of 0.
  auto* treasure =
      widgets::CreateView<ContinentMapIcon_WorldTreasure>(*engine_, "", root_, "Treasure");
  // Read before SetIcon, as the template's depth is the base to which the offset is added: 0 keeps
  // it, 4 raises it by 4.
  const int before = treasure->iconSprite->Depth();
  pc::WorldTreasureOwnerInfo owner;
  owner.WorldTreasureType = 1;
  owner.FieldPos = Cell{3, 4};
  treasure->SetIcon(owner, 0);
  EXPECT_EQ(treasure->iconSprite->Depth(), before);
  EXPECT_EQ(treasure->curCoord, (Cell{3, 4}));
  treasure->SetIcon(owner, 4);
  EXPECT_EQ(treasure->iconSprite->Depth(), before + 4);
}

TEST_F(ContinentMapTest, TheFieldViewPutsTheAllianceMarksOnTheMapWithItsIcons) {
  Alliance("lord-leader", "lord-me");
  auto& alliance = *core::GameData::MyAllianceInfo;
  alliance.MyAllianceInfo_data = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  alliance.MyAllianceInfo_data->Info = std::make_shared<pc::MyAllianceInfo>();
  alliance.MyAllianceInfo_data->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
  alliance.MyAllianceInfo_data->Info->MyAlliance->UUID = "al-1";
  alliance.rspGetAllianceBookmarkList = std::make_shared<pc::RspGetAllianceBookmarkList_data>();
  pc::AllianceBookmark mark;
  mark.Pos = Cell{250, 500};
  mark.Msg = "gather";
  mark.MarkImageType = static_cast<int32_t>(nDataTables::AllianceMarkImage::AMI_Sword);
  // Copies the first bookmark and changes cell and image only. The path list below has no entry
  // for the shield, so this one has to fall back to the common model.
  pc::AllianceBookmark plain = mark;  // a kind with no model of its own
  plain.Pos = Cell{260, 500};
  plain.MarkImageType = static_cast<int32_t>(nDataTables::AllianceMarkImage::AMI_Shield);
  alliance.rspGetAllianceBookmarkList->BookmarkList =
      std::vector<pc::AllianceBookmark>{mark, plain};
  // The sword's model comes from the path sheet; it waves on the field but stands still here.
  core::GameData::PathData()->AllianceMarkPathList.push_back(
      {nDataTables::AllianceMarkImage::AMI_Sword, "FieldObject/AllianceMark/Sword"});
  const engine::Resources* res = core::Resmanager::BuiltInResources();
  // Answers the sword's path with a small template written here and passes other paths on to the
  // built-in resources. Without that second part the popup's own templates would no longer load.
  widgets::ViewTemplates::SetLoader([res](std::string_view path) -> std::optional<std::string> {
    if (path == "FieldObject/AllianceMark/Sword")
      return R"({"name": "SwordMark", "children": [{"name": "wavingEffect"}]})";
    return res->LoadText(path, "json");
  });
  Enter();
  ContinentMapPopup* map = Open();
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->GetObject().GetComponent<AllianceBookmarkModifyInContinentMap>(), nullptr);
  auto icons = map->group_AllianceBookmark->GetComponentsInChildren<ContinentMapIcon>(true);
  ASSERT_EQ(icons.size(), 2u);
  // Follows the order of the bookmark list. "SwordMark" is the name in the template above;
  // "AllianceMark" is the common model.
  const std::pair<Cell, const char*> expected[] = {{{250, 500}, "SwordMark"},
                                                   {{260, 500}, "AllianceMark"}};
  for (std::size_t i = 0; i < 2; ++i) {
    ContinentMapIcon* icon = icons[i];
    EXPECT_EQ(icon->curCoord, expected[i].first);
    engine::Object& holder = icon->AllianceBookmark->GetObject();
    // Exactly one model under each holder: a leftover placeholder or a second copy would fail
    // here.
    ASSERT_EQ(holder.Children().size(), 1u);
    engine::Object* model = holder.Children().front();
    EXPECT_EQ(model->Name(), expected[i].second);
    EXPECT_NE(model->GetComponent<AllianceBookmarkObject>(), nullptr);
    // The model takes over the holder's layer, so that it is drawn together with the icon and not
    // with the field.
    EXPECT_EQ(model->Layer(), holder.Layer());
  }
  // The child must exist and be off. Checking only that no active effect is there would also pass
  // if the wrong model had been loaded.
  engine::Object* waving =
      icons[0]->AllianceBookmark->GetObject().Children().front()->Find("wavingEffect");
  ASSERT_NE(waving, nullptr);
  EXPECT_FALSE(waving->ActiveSelf());
  // The path list is shared data, so the added sword entry is taken out again.
  core::GameData::PathData()->AllianceMarkPathList.clear();
}

TEST_F(ContinentMapTest, TheMarkLayerHookRunsForEachNewPopup) {
  int attached = 0;
  // Stands in for the code that normally fills the mark layer. It captures the counter and the
  // fixture by reference, so it may run only while this test does.
  ContinentMapHooks::hooks().attachAllianceMarks = [&](ContinentMapPopup& popup) {
    ++attached;
    auto* icon =
        widgets::CreateView<ContinentMapIcon>(*engine_, "", &*popup.group_AllianceBookmark, "Mark");
    pc::AllianceBookmark mark;
    mark.Pos = Cell{7, 8};
    icon->SetSpriteForAllianceBookmark(mark);
  };
  Enter();
  ContinentMapPopup* map = Open();
  EXPECT_EQ(attached, 1);
  auto* mark = map->group_AllianceBookmark->GetComponentInChildren<ContinentMapIcon>(true);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->curCoord, (Cell{7, 8}));
  // A popup opened again is a new popup: the hook runs for it too, and only once.
  ui_->CloseAllPopup();
  Frames(2);
  ContinentMapPopup* again = Open();
  ASSERT_NE(again, nullptr);
  // Counts openings, not frames: two popups give 2, and the three frames run below must leave it
  // there.
  EXPECT_EQ(attached, 2);
  EXPECT_NE(again->group_AllianceBookmark->GetComponentInChildren<ContinentMapIcon>(true), nullptr);
  Frames(3);
  EXPECT_EQ(attached, 2);
}

}  // namespace
}  // namespace field::testing
