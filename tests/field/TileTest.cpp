// Tiles: terrain and limit lines, what a refresh shows on a cell, and where a tap leads.
#include <algorithm>

#include "core/FieldInfo.h"
#include "core/ObjectPathData.h"
#include "core/Resmanager.h"
#include "field/BaseObject.h"
#include "field/FieldCamera.h"
#include "field/FieldMarches.h"
#include "field/FieldObjects.h"
#include "field/FieldTestSupport.h"
#include "field/MoveObj.h"
#include "field/Tile.h"
#include "field/TileActionBtn.h"
#include "protocol/LoginCommands.h"
#include "protocol/LoginServerRecords.h"
#include "protocol/MarchRecords.h"
#include "rules/field/BanditRules.h"
#include "support/LogCapture.h"
#include "support/Ticks.h"
#include "text/QorLocal.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace field::testing {
namespace {

using nDataTables::FieldActionButtonType;
using nDataTables::FieldObjType;

// Each test writes records into Reply(), calls SetTileObject or InitInfo on the cell it is about,
// and reads the result from the tile's fieldObj, fieldObjType or children. Changing a record alone
// does not redraw the tile, so the call has to follow every change that the tile itself is meant
// to show.
class TileTest : public FieldViewTest {
 protected:
  void SetUp() override {
    FieldViewTest::SetUp();
    // The base fixture is set up before the view is entered, and every test reaches its tiles
    // through this pointer.
    view_ = Enter();
  }
  // The tests use the result without a null check, so the cell must be one for which the entered
  // view has a tile.
  Tile* TileAt(int x, int y) { return view_->GetTile({x, y}); }
  FieldObject* view_ = nullptr;
};

// The cases fix the continent at cells 0 to 999 on both axes. An edge cell gets a line for each
// axis on which it is at the limit, offset by 64 towards that side: 0 gives -64 and 999 gives 64.
// Cell 500,0 is at the limit on y only. A cell beyond the limit, such as -1,5, gets no line at
// all.
TEST_F(TileTest, EdgeCellsCarryTheirLimitLinesAndCellsOutsideAreGrey) {
  struct Case {
    std::vector<int32_t> cell;
    bool x, y;
    float xPos, yPos;
  } cases[] = {{{0, 0}, true, true, -64, -64},
               {{999, 999}, true, true, 64, 64},
               {{500, 0}, false, true, 0, -64},
               {{0, 500}, true, false, -64, 0},
               {{-1, 5}, false, false, 0, 0}};
  // A single tile serves all cases, so each InitInfo must also remove the lines that the previous
  // cell needed and this one does not.
  Tile* t = view_->liTile[0];
  for (const auto& c : cases) {
    t->InitInfo(c.cell);
    t->InitInfo(c.cell);  // laid twice: one effect per line
    engine::Object* lx = t->limitLineXEffect.Get();
    engine::Object* ly = t->limitLineYEffect.Get();
    EXPECT_EQ(lx != nullptr, c.x) << c.cell[0] << "," << c.cell[1];
    EXPECT_EQ(ly != nullptr, c.y) << c.cell[0] << "," << c.cell[1];
    // The offsets are compared only for a line that exists, so the 0 given for an absent line in
    // the table is never checked.
    if (lx) {
      EXPECT_EQ(lx->LocalPosition().x, c.xPos);
      // The line is the burning-edge effect's own copy, shown.
      ASSERT_NE(lx->GetComponent<widgets::UISprite>(), nullptr);
      EXPECT_EQ(lx->GetComponent<widgets::UISprite>()->SpriteName(), "effect_fire_tile");
      EXPECT_TRUE(lx->ActiveSelf());
    }
    if (ly) {
      EXPECT_EQ(ly->LocalPosition().y, c.yPos);
    }
    // Each member can point to one line only, so a leftover from the first InitInfo would show up
    // only among the children. They are counted a frame later: two for 0,0, one for 500,0 and none
    // for -1,5.
    Frames(1);
    int lines = 0;
    // Searching backwards from position 0 makes this a prefix test, so a name with something after
    // DE_fire_tile counts too.
    for (engine::Object* child : t->GetObject().Children())
      lines += child->Name().rfind("DE_fire_tile", 0) == 0;
    EXPECT_EQ(lines, int(c.x) + int(c.y));
  }
  // The last case lies outside the continent: ground index 2, grey.
  auto* sprite = t->GetObject().GetComponent<widgets::UISprite>();
  EXPECT_EQ(sprite->SpriteName(), "t_2");
  EXPECT_FLOAT_EQ(sprite->color.r, 100.0f / 255.0f);
}

TEST_F(TileTest, AMountainUnderAnUnchangedTownIsNotRebuiltAndReturnsWhenTheTownLeaves) {
  core::GameData::PathData()->FieldMountainPathList.push_back(
      {205, "FieldObject/Mountain/Mountain_02"});
  // The grid holds a single value, and cell 501,501 is expected to read it although its
  // coordinates are far beyond the grid's size.
  datatables::TileGrid alpha(1, 1);
  alpha.Set(0, 0, 205);
  view_->SetGrid(datatables::TileMapType::Alpha, alpha);
  Tile* t = TileAt(501, 501);
  t->InitInfo({501, 501});
  ASSERT_NE(t->fieldObj.Get(), nullptr);
  EXPECT_EQ(t->fieldObj.Get()->Name(), "Mountain_02");
  // Terrain occupies the same fieldObj slot as a town would, but leaves the kind at FO_None. Code
  // that asks whether a cell holds an object must therefore go by the type and not by the pointer.
  EXPECT_EQ(t->fieldObjType, FieldObjType::FO_None);
  engine::Object* mountain = t->fieldObj.Get();
  // Laying the same cell again must keep the very same object, which is why the pointers are
  // compared and not the names.
  t->InitInfo({501, 501});
  EXPECT_EQ(t->fieldObj.Get(), mountain);

  Reply().FieldTownObjs.emplace().push_back(Town(501, 501, "Sample", 5));
  t->SetTileObject();
  engine::Object* town = t->fieldObj.Get();
  EXPECT_EQ(t->fieldObjType, FieldObjType::FO_Town);
  t->SetTileObject();
  EXPECT_EQ(t->fieldObj.Get(), town);
  // The list stays present but empty, so this is a reply that reports no towns, not a reply
  // without a town list.
  Reply().FieldTownObjs->clear();
  t->SetTileObject();
  ASSERT_NE(t->fieldObj.Get(), nullptr);
  // Only the name is compared here, because the mountain may be a new object after the town took
  // its slot.
  EXPECT_EQ(t->fieldObj.Get()->Name(), "Mountain_02");
}

// The shipped data has no art for many kinds (alliance buildings among them): a path that loads
// nothing still gives the kind's stand-in with its script, set up from the record, so the
// object is drawn, tapped and refreshed like any other.
TEST_F(TileTest, AKindWhoseTemplateLoadsNothingStillHasItsObjectSetUp) {
  // The row has the same 5 as the town record below, so a path is found for the town and it is the
  // loading of that path that yields nothing.
  core::GameData::PathData()->FieldTownPathList.push_back(
      {nDataTables::NationType::NT_None, 5, "FieldObject/Town/Missing_Town"});
  Reply().FieldTownObjs.emplace().push_back(Town(501, 501, "Sample", 5));
  Tile* t = TileAt(501, 501);
  t->InitInfo({501, 501});
  ASSERT_NE(t->fieldObj.Get(), nullptr);
  EXPECT_EQ(t->fieldObj.Get()->Name(), "FO_Town");
  auto* town = t->fieldObj.Get()->GetComponent<TownObject>();
  ASSERT_NE(town, nullptr);
  // Two coordinates show that the script was filled from the record and not merely attached. The
  // size is asserted because the next line indexes the list.
  ASSERT_EQ(town->liCoordinate.size(), 2u);
  EXPECT_EQ(town->liCoordinate[0], 501);
}

TEST_F(TileTest, MonstersHeldByAMarchAndWaitingTreasureBoxesShowNothingYet) {
  pc::FieldMonsterShortInfo m;
  m.Pos = std::vector<int32_t>{502, 502};
  m.Type = static_cast<uint16_t>(FieldObjType::FO_SmallMonster);
  m.Level = 3;
  Reply().FieldMonsterObjs.emplace().push_back(m);
  // The hook goes by the x coordinate alone and ignores the kind, so it holds the monster on
  // 502,502 and nothing on the treasure box cells below.
  FieldObject::marchHoldsMonster = [](const std::vector<int32_t>& c, FieldObjType) {
    return c[0] == 502;
  };
  TileAt(502, 502)->SetTileObject();
  // The tile still records the kind while a march holds the monster. Only the object is held back,
  // so the type being set does not promise a fieldObj.
  EXPECT_EQ(TileAt(502, 502)->fieldObjType, FieldObjType::FO_SmallMonster);
  EXPECT_EQ(TileAt(502, 502)->fieldObj.Get(), nullptr);
  EXPECT_EQ(TileAt(502, 502)->GetMonsterObj(), nullptr);

  // Server ticks are nanoseconds, so this is one second.
  const int64_t s = 1000000000;
  services_.transport.serverTick = 100 * s;
  // This is a reference into the reply, so the assignment below changes what the tiles read.
  auto& boxes = Reply().FieldTreasureBoxObjs.emplace();
  pc::FieldTreasureBoxShortInfo old, fresh;
  old.Pos = std::vector<int32_t>{503, 503};
  old.LifeStartTick = 90 * s;
  fresh.Pos = std::vector<int32_t>{504, 504};
  fresh.LifeStartTick = 98 * s;
  boxes = {old, fresh};
  // At second 100 the old box is 10 seconds into its life and is shown at once, while the fresh
  // one is at 2 seconds and stays hidden.
  TileAt(503, 503)->SetTileObject();
  TileAt(504, 504)->SetTileObject();
  EXPECT_NE(TileAt(503, 503)->fieldObj.Get(), nullptr);
  EXPECT_EQ(TileAt(504, 504)->fieldObj.Get(), nullptr);
  // Thirty frames make a second. After 4 more seconds the fresh box is at 6 and still hidden, and
  // after another 2 it is at 8 and shown. SetTileObject is not called again, so the tile has to
  // finish the wait by itself.
  Frames(4 * 30);
  EXPECT_EQ(TileAt(504, 504)->fieldObj.Get(), nullptr);
  Frames(2 * 30);
  EXPECT_NE(TileAt(504, 504)->fieldObj.Get(), nullptr);
}

TEST_F(TileTest, AMonsterHandedBackInAHolderIsTheMonsterAndATownIsNeverHandedOut) {
  Tile* tile = TileAt(502, 502);
  tile->fieldObjType = FieldObjType::FO_SmallMonster;
  engine::Object* holder = tile->GetEngine().CreateObject("Holder");
  engine::Object* monster = holder->CreateChild("FO_SmallMonster");
  monster->AddComponent<MonsterObject>();
  // The tile has to look inside the holder, keep the monster and make it its own child; the holder
  // itself must not end up in fieldObj.
  tile->SetMonsterObj(holder);
  EXPECT_EQ(tile->fieldObj.Get(), monster);
  EXPECT_EQ(monster->Parent(), &tile->GetObject());
  // GetMonsterObj hands the monster over: it returns the object and empties the tile's slot, so a
  // second call would find nothing to give.
  EXPECT_EQ(tile->GetMonsterObj(), monster);
  EXPECT_EQ(tile->fieldObj.Get(), nullptr);

  tile->fieldObjType = FieldObjType::FO_Town;
  // The same monster object is stored again under a town's type. GetMonsterObj then refuses it and
  // leaves it in place, so the decision rests on fieldObjType and not on the object's script.
  tile->SetFieldObj(monster);
  EXPECT_EQ(tile->GetMonsterObj(), nullptr);
  EXPECT_EQ(tile->fieldObj.Get(), monster);
}

TEST_F(TileTest, AnExpiredBanditNestSaysSoAndABlockedOneReportsTheInvasionWhateverItsLife) {
  const int64_t life = rules::GameUtils::GetBanditNestLifeNanoSec(1);
  // Ten lifetimes leave room to count back: the oldest nest starts two lifetimes ago, at tick 8 *
  // life, which is still positive.
  services_.transport.serverTick = 10 * life;
  RecordingNotices notices;  // installed after the UI's own sink
  // A nest that started exactly one lifetime ago already counts as expired. With canSend false
  // neither the popup nor the expiry notice appears, whether the nest is at half or at twice its
  // life, so that flag is decided before the age.
  struct Case {
    bool canSend;
    int64_t startedAgo;
    bool popup;
    bool expiredNotice;
  } cases[] = {{true, life / 2, true, false},
               {true, life, false, true},
               {false, 2 * life, false, false},
               {false, life / 2, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.canSend << " " << c.startedAgo);
    pc::FieldBanditNestShortInfo nest;
    nest.Pos = std::vector<int32_t>{505, 505};
    nest.Level = 1;
    nest.CanSendMarch = c.canSend;
    nest.LifeStartTick = services_.transport.serverTick - c.startedAgo;
    Reply().FieldBanditNestObjs = std::vector<pc::FieldBanditNestShortInfo>{nest};
    // Clearing first makes SetTileObject build the nest from this case's record instead of finding
    // the previous case's object in place.
    TileAt(505, 505)->Clear();
    TileAt(505, 505)->SetTileObject();
    // Emptied just before the tap, so that only what the tap itself reports is counted.
    notices.toasts.clear();
    TileAt(505, 505)->OnTileClick();
    EXPECT_EQ(ui_->IsOpenPopup(ui::PopupType::FieldBandit), c.popup);
    // Only this one text is counted, and it must come exactly once. Other notices, such as the one
    // for a blocked nest, do not disturb the result.
    const bool expired = std::count(notices.toasts.begin(), notices.toasts.end(),
                                    text::QorLocal::Get("String_UI_Field", 62)) == 1;
    EXPECT_EQ(expired, c.expiredNotice);
    EXPECT_FALSE(ActionRingShown());
    // A popup left open by the first case would make the popup check of the next one fail.
    ui_->CloseAllPopup();
    Frames(1);
  }
}

TEST_F(TileTest, MyTownLandsOnceOnItsNewCellAfterAForcedMove) {
  auto& town = core::GameData::MyTownInfo;
  town->MyLordInfo_data = std::make_shared<pc::RspMyLordInfo_data>();
  town->MyLordInfo_data->LordInfo = std::make_shared<pc::MyLordObj>();
  town->MyLordInfo_data->LordInfo->ForceMoveTown = 1;
  // The landing needs both the lord's ForceMoveTown and this flag, and it has to reset both, or
  // every later redraw of the town would play it again.
  town->checkForceMoveTownEffectReady = true;
  // Another lord's town changes nothing; mine on its cell plays the landing and resets both.
  Reply().FieldTownObjs.emplace().push_back(Town(504, 504, "Other", 5));
  Reply().FieldTownObjs->push_back(Town(500, 500, "Sample", 5));
  TileAt(504, 504)->SetTileObject();
  EXPECT_EQ(MoveObj::Current(), nullptr);
  TileAt(500, 500)->SetTileObject();
  ASSERT_NE(MoveObj::Current(), nullptr);
  EXPECT_TRUE(MoveObj::Current()->GetObject().Find("moveEffect")->ActiveSelf());
  EXPECT_EQ(town->MyLordInfo_data->LordInfo->ForceMoveTown, 0);
  EXPECT_FALSE(town->checkForceMoveTownEffectReady);
  // Two seconds are 60 frames, so 70 leave a small margin.
  Frames(70);  // closed 2 s later, and not again
  EXPECT_EQ(MoveObj::Current(), nullptr);
  // Clearing and setting the cell repeats the very step that started the landing. With the flags
  // down nothing may play.
  TileAt(500, 500)->Clear();
  TileAt(500, 500)->SetTileObject();
  EXPECT_EQ(MoveObj::Current(), nullptr);
}

TEST_F(TileTest, TapsOpenThePopupOfTheirKindOrTheRing) {
  pc::FieldMonsterShortInfo m;
  m.Pos = std::vector<int32_t>{502, 502};
  m.Type = static_cast<uint16_t>(FieldObjType::FO_LargeMonster);
  Reply().FieldMonsterObjs.emplace().push_back(m);
  pc::FieldBanditNestShortInfo nest;
  nest.Pos = std::vector<int32_t>{505, 505};
  // A nest that cannot be marched on opens neither its popup nor the ring when tapped, unlike the
  // monster.
  nest.CanSendMarch = false;
  Reply().FieldBanditNestObjs.emplace().push_back(nest);
  TileAt(502, 502)->SetTileObject();
  TileAt(505, 505)->SetTileObject();

  TileAt(502, 502)->OnTileClick();
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::FieldMonsterInfo));
  ui_->CloseAllPopup();
  Frames(1);
  TileAt(505, 505)->OnTileClick();
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::FieldBandit));
  EXPECT_FALSE(ActionRingShown());
  // Another continent's monster gets the ring instead of its popup.
  core::GameData::FieldInfo()->observeContinentConn =
      std::make_shared<packet_client2login::ContinentConn>();
  // The connection record is empty: its mere presence means that another continent is being
  // observed.
  TileAt(502, 502)->OnTileClick();
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::FieldMonsterInfo));
  EXPECT_TRUE(ActionRingShown());
  core::GameData::FieldInfo()->observeContinentConn.reset();
  // With the search popup open a tap only closes it, unless the search moved the map there.
  CloseActionRing();
  ui_->MakePopup(ui::PopupType::FindFieldObject);
  TileAt(506, 506)->OnTileClick();
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::FindFieldObject));
  EXPECT_FALSE(ActionRingShown());
  ui_->MakePopup(ui::PopupType::FindFieldObject);
  // The flag is static, so it is shared by all tiles, and it lets just one tap through. The tap
  // must lower it again, or a later tap would also pass by the open search popup.
  Tile::checkSignalFromFindFieldObject = true;
  TileAt(506, 506)->OnTileClick();
  EXPECT_TRUE(ActionRingShown());
  EXPECT_FALSE(Tile::checkSignalFromFindFieldObject);
  // The next tap moves the one ring to its tile.
  ui_->CloseAllPopup();
  Frames(1);
  TileAt(507, 506)->OnTileClick();
  // The count runs over the whole view, so a second ring left on 506,506 would be found. There
  // must be one ring, and it must now be a child of the tapped tile.
  const auto rings = view_->GetObject().GetComponentsInChildren<TileActionBtn>();
  EXPECT_EQ(rings.size(), 1u);
  EXPECT_NE(TileAt(507, 506)->GetObject().Find("TileActionBtn"), nullptr);
}

TEST_F(TileTest, TheRingOffersGatheringOnlyOnAResourceFieldOfMyContinent) {
  pc::FieldFarmShortInfo farm;
  farm.Pos = std::vector<int32_t>{503, 500};
  farm.Type = static_cast<uint16_t>(FieldObjType::FO_Food);
  farm.Level = 2;
  Reply().FieldFarmObjs.emplace().push_back(farm);
  TileAt(503, 500)->SetTileObject();
  // A closed ring can stay under its tile as an inactive object, so a hidden one is treated as no
  // ring.
  auto ring = [&](Tile* t) -> TileActionBtn* {
    engine::Object* o = t->GetObject().Find("TileActionBtn");
    return o && o->ActiveSelf() ? o->GetComponent<TileActionBtn>() : nullptr;
  };
  // This answers false both without a ring and with a ring that lacks the gathering button.
  auto gather = [&](Tile* t) {
    if (!ring(t)) return false;
    const auto& h = ring(t)->shownHandlers;
    return std::find(h.begin(), h.end(), "OnFABT_Gather") != h.end();
  };
  TileAt(503, 500)->OnTileClick();
  // The sheet's rows: the details apart, the gathering on the arc.
  ASSERT_NE(ring(TileAt(503, 500)), nullptr);
  // The order matters: the buttons on the arc come first and the one set apart comes last. Other
  // tests rely on this when they use front, back or a button's number.
  EXPECT_EQ(ring(TileAt(503, 500))->shownHandlers,
            (std::vector<std::string>{"OnFABT_Gather", "OnFABT_DetailInfo"}));
  EXPECT_NE(Dump().find("Tile(503,500)/TileActionBtn/Btn0/Label UILabel depth=0/0 "
                        "text=\"Gather\""),
            std::string::npos);
  TileAt(506, 506)->OnTileClick();
  EXPECT_FALSE(gather(TileAt(506, 506)));
  core::GameData::FieldInfo()->observeContinentConn =
      std::make_shared<packet_client2login::ContinentConn>();
  TileAt(503, 500)->OnTileClick();
  // Observing: only the move off the continent, whatever the rows say.
  ASSERT_NE(ring(TileAt(503, 500)), nullptr);
  // The last entry belongs to SpecialBtn, which the check below expects to be hidden while
  // observing.
  EXPECT_EQ(ring(TileAt(503, 500))->shownHandlers,
            (std::vector<std::string>{"MoveOutContinent_CB", ""}));
  EXPECT_FALSE(TileAt(503, 500)->GetObject().Find("TileActionBtn/SpecialBtn")->ActiveSelf());
  core::GameData::FieldInfo()->observeContinentConn.reset();
  // Without troops in town the button only closes the ring.
  TileAt(503, 500)->OnTileClick();
  // The handler is called directly and not through the button, whose click would take effect only
  // a frame later.
  TileAt(503, 500)
      ->GetObject()
      .Find("TileActionBtn")
      ->GetComponent<TileActionBtn>()
      ->OnClickGather();
  EXPECT_FALSE(ActionRingShown());
  EXPECT_FALSE(ui_->IsOpenPopup());
}

TEST_F(TileTest, ATapOnACoveredCellTapsTheObjectsOrigin) {
  // From its origin 500,500 a 2 by 2 town also covers 501,501, the cell touched below. The tap
  // must be led back to the origin's tile, since that is where the object and the ring live.
  SetSize(FieldObjType::FO_Town, 2, 2);
  Reply().FieldTownObjs.emplace().push_back(Town(500, 500, "Sample", 5));
  TileAt(500, 500)->SetTileObject();
  auto* cam = view_->GetFieldCamera();
  // The last argument tells the camera whether a march lies under the finger. Beginning and ending
  // at the same point makes the touch a tap and not a drag.
  cam->TouchBegan({640, 360}, {501, 501}, false);
  cam->TouchEnded({640, 360});
  EXPECT_EQ(cam->selectTile, TileAt(500, 500));
  EXPECT_NE(TileAt(500, 500)->GetObject().Find("TileActionBtn"), nullptr);
  // With march priority a march under the finger takes the touch; with building priority the
  // object under it is tapped and marked.
  CloseActionRing();
  cam->TouchBegan({640, 360}, {501, 501}, true);
  cam->TouchEnded({640, 360});
  EXPECT_FALSE(ActionRingShown());
  // The round before this relies on the priority the fixture starts with, which favours the march.
  // Only from here on does the building win.
  core::GameData::MyTownInfo->priorityWithMarchAndBuilding =
      core::PriorityWithMarchAndBuilding::Building;
  cam->TouchBegan({640, 360}, {501, 501}, true);
  // The mark is checked before the finger lifts, because the choice between march and building is
  // made when the touch begins.
  EXPECT_TRUE(core::GameData::FieldInfo()->checkClickFieldObjectUnderMarch);
  cam->TouchEnded({640, 360});
  EXPECT_TRUE(ActionRingShown());
}

TEST_F(TileTest, TapsWaitWhileATutorialPlays) {
  FakeTutorial tutorial;
  tutorial.playing = true;
  auto* cam = view_->GetFieldCamera();
  // The same touch on an empty cell would open the ring if no tutorial were playing.
  cam->TouchBegan({640, 360}, {500, 500}, false);
  cam->TouchEnded({640, 360});
  EXPECT_FALSE(ActionRingShown());
}

TEST_F(TileTest, MyTownIsColouredAsMineAndAnObjectOfNobodyAsAnEnemy) {
  core::GameData::rspLogin_data = std::make_shared<pc::RspLogin_data>();
  // This ID matches the owner of the town made with the name Sample, so the town on 500,500 counts
  // as mine and the one on 503,500 does not.
  core::GameData::rspLogin_data->LordID = "lord-Sample";
  Reply().FieldTownObjs.emplace().push_back(Town(500, 500, "Sample", 5));
  Reply().FieldTownObjs->push_back(Town(503, 500, "Other", 2));
  TileAt(500, 500)->SetTileObject();
  TileAt(503, 500)->SetTileObject();
  auto tag = [&](int x) {
    return TileAt(x, 500)
        ->fieldObj.Get()
        ->Find("TownObjectInfoRoot/TownObjectInfo/lbName")
        ->GetComponent<widgets::UILabel>();
  };
  EXPECT_EQ(tag(500)->Text(), "My Town");
  // One channel is enough to tell my colour: 0xE6 is 230 of 255. The enemy colour below has full
  // red and a green of only 75.
  EXPECT_FLOAT_EQ(tag(500)->color.g, 0xE6 / 255.0f);
  EXPECT_EQ(tag(503)->Text(), "Other");
  EXPECT_FLOAT_EQ(tag(503)->color.r, 0xFF / 255.0f);
  EXPECT_FLOAT_EQ(tag(503)->color.g, 0x4B / 255.0f);
}

TEST_F(TileTest, ALeaderBuffThatEndsHidesItsIconAndAsksOnce) {
  engine::Object* o = view_->GetObject().CreateChild("Obj");
  auto* obj = o->AddComponent<FieldObjectTag>();
  Frames(1);
  engine::Object* icon = o->CreateChild("Leader");
  const int64_t s = 1000000000;
  services_.transport.serverTick = 10 * s;
  // Requests sent while the view was entered are dropped, so the checks below see only what the
  // timer asks for.
  requests_.sent.clear();
  obj->SetTimer(12 * s, icon);
  EXPECT_TRUE(icon->ActiveSelf());
  // A second of frames passes while the server tick stands still at 10 seconds. The icon must
  // stay, because the end is measured on the server's clock and not by the frames played.
  Frames(30);
  EXPECT_TRUE(icon->ActiveSelf());
  // The tick now equals the end exactly, which already counts as over. A little more than a second
  // of frames gives the timer time to notice.
  services_.transport.serverTick = 12 * s;
  Frames(31);
  EXPECT_FALSE(icon->ActiveSelf());
  EXPECT_EQ(requests_.sent, std::vector<std::string>{"ReqObjectByFieldViewportBoth(500,500)"});
  obj->SetTimer(0, icon);  // no buff: hidden at once, nothing asked
  EXPECT_FALSE(icon->ActiveSelf());
  EXPECT_EQ(requests_.sent.size(), 1u);
}

TEST_F(TileTest, CompletedFortressesDrawTheirBorderOnTheirTiles) {
  auto& forts = Reply().FieldAlFortress.emplace();
  pc::FieldAllianceFortressShortInfo built, building;
  built.Pos = std::vector<int32_t>{505, 505};
  built.Type = static_cast<uint16_t>(FieldObjType::FO_AllianceFortress1);
  built.ConstructedTick = 100;
  built.OwnerAllianceUUID = "other";
  // The copy keeps the owner and type, so the two fortresses differ only in their cell and in
  // ConstructedTick, where 0 means not finished.
  building = built;
  building.Pos = std::vector<int32_t>{496, 496};
  building.ConstructedTick = 0;
  forts = {built, building};
  // Borders are laid by the view when a viewport reply arrives, across all tiles at once, and not
  // by a single tile's SetTileObject.
  view_->OnFieldViewport();
  // The shipped fortress claims two cells a side: enemy corner pieces at the claim's corners,
  // nothing inside it, and nothing for the fortress still being built.
  for (auto [x, y] : {std::pair{503, 503}, {503, 507}, {507, 503}, {507, 507}})
    EXPECT_EQ(TileAt(x, y)->allianceTerritoryTypes,
              std::vector<AllianceTerritoryTileType>{AllianceTerritoryTileType::EOut})
        << x << "," << y;
  // The claim reaches from 505 - 2 = 503 to 505 + 2 = 507 on both axes, so the fortress's own cell
  // lies inside it and gets no border piece.
  EXPECT_TRUE(TileAt(505, 505)->allianceTerritoryTypes.empty());
  engine::Object* piece = TileAt(503, 503)->GetObject().Find("e_enemyTile_out");
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->GetComponent<widgets::UISprite>()->SpriteName(), "e_enemyTile_out");
  // The piece's template stays cached: the next lay of that piece reads nothing again.
  auto cached = core::Resmanager::FindPreLoadObject("Effect/Field/Tile_Line/e_enemyTile_out");
  ASSERT_NE(cached, nullptr);
  view_->OnFieldViewport();
  EXPECT_EQ(core::Resmanager::FindPreLoadObject("Effect/Field/Tile_Line/e_enemyTile_out"), cached);
  EXPECT_TRUE(TileAt(496, 496)->allianceTerritoryTypes.empty());
  // This cell would be a corner of the unfinished fortress's claim, as 496 - 2 = 494.
  EXPECT_TRUE(TileAt(494, 494)->allianceTerritoryTypes.empty());
  // Laid on another cell, the tile drops its pieces.
  Tile* t = TileAt(503, 503);
  t->InitInfo({-3, 5});
  EXPECT_TRUE(t->allianceTerritoryTypes.empty());
}

TEST_F(TileTest, ARingButtonRunsItsHandlerByNameAFrameAfterTheClick) {
  Reply().FieldTownObjs.emplace().push_back(Town(504, 504, "Other", 5));
  TileAt(504, 504)->SetTileObject();
  std::vector<FieldActionButtonType> ran;
  // The hook sees every troop action's type first and returns whether it dealt with it. Here it
  // accepts the attack only, so another type falls through to the ring's own handling.
  TileActionBtn::troopActions = [&](TileActionBtn&, FieldActionButtonType type) {
    ran.push_back(type);
    return type == FieldActionButtonType::FABT_Attack;
  };
  TileAt(504, 504)->OnTileClick();
  engine::Object* shown = TileAt(504, 504)->GetObject().Find("TileActionBtn");
  ASSERT_NE(shown, nullptr);
  auto* ring = shown->GetComponent<TileActionBtn>();
  // An enemy town without shield: the lord apart, scout, attack and rally on the arc.
  EXPECT_EQ(ring->shownHandlers, (std::vector<std::string>{"OnFABT_Scout", "OnFABT_Attack",
                                                           "OnFABT_Declare", "OnFABT_LordInfo"}));
  // Btn1 is the second button on the arc and so matches the second handler, OnFABT_Attack.
  ring->GetObject().Find("Btn1")->GetComponent<widgets::UIButton>()->Click();
  // The click only notes the handler's name, and the handler runs on the next frame.
  EXPECT_TRUE(ran.empty());
  Frames(1);
  EXPECT_EQ(ran, (std::vector<FieldActionButtonType>{FieldActionButtonType::FABT_Attack}));
  // A type this ring has no handler for does nothing but say so, once.
  test::LogCapture logs;
  ring->GetObject().Find("SpecialBtn")->GetComponent<widgets::UIButton>()->Click();
  ring->GetObject().Find("SpecialBtn")->GetComponent<widgets::UIButton>()->Click();
  Frames(1);
  int told = 0;
  for (const auto& l : logs.Lines())
    told += l.text.find("this ring has no OnFABT_LordInfo") != std::string::npos;
  // Two clicks on the same button may log only one line, and the ring stays open because nothing
  // was carried out.
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(ActionRingShown());
  // The hook holds a reference to the local list ran, so it must be gone before the test returns.
  TileActionBtn::troopActions = nullptr;
}

TEST_F(TileTest, AnOpenRingCountsAGatheredFieldDownAndClosesWhenItsCellChanges) {
  services_.transport.serverTick = 100 * testsupport::kSec;
  pc::FieldFarmShortInfo farm;
  farm.Pos = std::vector<int32_t>{503, 500};
  farm.Type = static_cast<uint16_t>(FieldObjType::FO_Food);
  farm.Level = 1;
  farm.RemainResource->Amount = 5'000'000'000;  // beyond 32 bits
  farm.OccupierLordUUID = "lord-Other";
  farm.GatherStartTick = 90 * testsupport::kSec;
  farm.GatherEndTick = 200 * testsupport::kSec;
  farm.GatheringWeightPerSec = 2.5f;
  Reply().FieldFarmObjs.emplace().push_back(farm);
  TileAt(503, 500)->SetTileObject();
  TileAt(503, 500)->OnTileClick();
  auto value = [&] {
    return TileAt(503, 500)
        ->GetObject()
        .Find("TileActionBtn/resourceCoordinateInfo/lbResourceValue")
        ->GetComponent<widgets::UILabel>()
        ->Text();
  };
  Frames(1);
  // 5,000,000,000 less 10 * 2.5 = 25 gathered since second 90. At second 110 it is 20 * 2.5 = 50.
  // The label is worked out from the server tick, while the record's amount stays as it was.
  EXPECT_EQ(value(), "4,999,999,975");  // 10 s at 2.5 a second
  services_.transport.serverTick = 110 * testsupport::kSec;
  Frames(1);
  EXPECT_EQ(value(), "4,999,999,950");
  EXPECT_TRUE(ActionRingShown());
  // The gathering it showed is over.
  services_.transport.serverTick = 201 * testsupport::kSec;
  Frames(1);
  EXPECT_FALSE(ActionRingShown());

  // Nobody gathers: the amount stays and the end tick does not matter.
  (*Reply().FieldFarmObjs)[0].OccupierLordUUID.reset();
  (*Reply().FieldFarmObjs)[0].RemainResource->Amount = 700;
  // The server tick is still 201, past the farm's end tick of 200, so an open ring here shows that
  // the end is considered only while someone gathers.
  TileAt(503, 500)->OnTileClick();
  Frames(2);
  EXPECT_TRUE(ActionRingShown());
  EXPECT_EQ(value(), "700");
  // Someone takes it: the ring opened on the free field closes.
  (*Reply().FieldFarmObjs)[0].OccupierLordUUID = "lord-Other";
  // No SetTileObject is called: the open ring compares the record with what it was opened on every
  // frame, and an occupier appearing is enough to close it.
  Frames(1);
  EXPECT_FALSE(ActionRingShown());

  // A town replaced at its cell closes its ring.
  Reply().FieldTownObjs.emplace().push_back(Town(504, 504, "Other", 5));
  (*Reply().FieldTownObjs)[0].TownUUID = "town-1";
  TileAt(504, 504)->SetTileObject();
  TileAt(504, 504)->OnTileClick();
  Frames(1);
  EXPECT_TRUE(ActionRingShown());
  (*Reply().FieldTownObjs)[0].TownUUID = "town-2";
  // The town has the same cell, name and kind as before. Only its TownUUID differs, so that is
  // what the ring must compare.
  Frames(1);
  EXPECT_FALSE(ActionRingShown());
}

TEST_F(TileTest, AnEmptyCellsRingBecomesTheObjectsRingWhenItArrives) {
  TileAt(506, 500)->OnTileClick();
  // The ring is looked up under the tile each time, so the lines below also check that it is still
  // there after the town arrives.
  auto ring = [&] {
    return TileAt(506, 500)->GetObject().Find("TileActionBtn")->GetComponent<TileActionBtn>();
  };
  EXPECT_EQ(ring()->shownHandlers.front(), "OnFABT_TownMove");
  Reply().FieldTownObjs.emplace().push_back(Town(506, 500, "Other", 5));
  Frames(1);
  EXPECT_EQ(ring()->fieldObjType, FieldObjType::FO_None);  // not before the viewport reply
  // The open ring turns into the town's ring in place and is not closed, in contrast to a town
  // being replaced by another one.
  ring()->OnFieldViewport();
  EXPECT_TRUE(ActionRingShown());
  EXPECT_EQ(ring()->fieldObjType, FieldObjType::FO_Town);
  EXPECT_EQ(ring()->shownHandlers.back(), "OnFABT_LordInfo");
}

TEST_F(TileTest, AMarchArrivingAtTheCellClosesItsRingWhoeverSentIt) {
  std::vector<core::FieldSingleMarch_Cla> marches(1);
  auto& m = marches[0];
  m.LordID = "lord-Other";
  m.DstFOType = static_cast<uint16_t>(FieldObjType::FO_Town);
  m.Line = std::make_shared<pc::MarchLineInfo>();
  m.Line->PosTo = std::make_shared<pc::MarchLinePos>();
  // The town covers 504 and 505 on both axes, and the march ends at its centre, not at its origin
  // 504,504. Comparing the end point with the tile's own cell would miss this arrival.
  m.Line->PosTo->Pos = std::vector<float>{505.0f, 505.0f};  // the 2 x 2 town's centre
  m.Line->EndTick = 150 * testsupport::kSec;
  // The hook hands out a pointer to the local list, so it is removed at the end of the test while
  // the list still exists.
  FieldMarches::singleMarchList = [&] { return &marches; };
  SetSize(FieldObjType::FO_Town, 2, 2);
  Reply().FieldTownObjs.emplace().push_back(Town(504, 504, "Other", 5));
  TileAt(504, 504)->SetTileObject();
  services_.transport.serverTick = 100 * testsupport::kSec;
  TileAt(504, 504)->OnTileClick();
  Frames(1);
  EXPECT_TRUE(ActionRingShown());
  // The march ends at second 150. The ring is open at 100 and must close once the tick has passed
  // the end, even though another lord sent the march.
  services_.transport.serverTick = 151 * testsupport::kSec;
  Frames(1);
  EXPECT_FALSE(ActionRingShown());
  FieldMarches::singleMarchList = nullptr;
}

}  // namespace
}  // namespace field::testing
