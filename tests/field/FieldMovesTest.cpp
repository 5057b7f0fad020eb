// Viewport moves of the map and the moves to the map from anywhere.
#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "field/DraggableObject.h"
#include "field/FieldMarches.h"
#include "field/FieldMoves.h"
#include "field/FieldTestSupport.h"
#include "protocol/MarchRecords.h"
#include "ui/UIManager.h"
#include "widgets/Tween.h"

namespace field::testing {
namespace {

// Completion steps run when the test says the reply has arrived.
class CompletingRequests : public RecordingRequests {
 public:
  // Completion steps in the order of their requests. A request made without a callback leaves an
  // empty function here, which Reply skips.
  std::vector<std::function<void()>> pending;
  using RecordingRequests::ReqMarchListByViewportOfBoth;
  using RecordingRequests::ReqObjectByFieldViewportBoth;
  // Recording goes through the one-argument overload, so sent has the same text with or without a
  // callback. Overriding this overload hides the others of the same name, which the using
  // declarations above bring back.
  void ReqObjectByFieldViewportBoth(const Coordinate& c, std::function<void()> done) override {
    ReqObjectByFieldViewportBoth(c);
    pending.push_back(std::move(done));
  }
  void ReqMarchListByViewportOfBoth(const Coordinate& c, std::function<void()> done) override {
    ReqMarchListByViewportOfBoth(c);
    pending.push_back(std::move(done));
  }
  void Reply() {
    // The steps are moved out before they run, since a step may send another request. That would
    // push onto pending, and doing so to the vector being walked could invalidate the loop's
    // iterators.
    auto steps = std::move(pending);
    for (auto& s : steps)
      if (s) s();
  }
};

class FieldMovesTest : public FieldViewTest {
 protected:
  CompletingRequests completing_;
};

TEST_F(FieldMovesTest, MovingToTheCurrentCellAsksNothingAndRunsTheCallbackAtOnce) {
  FieldObject* v = Enter();
  // Entering the map sends requests of its own, which would otherwise mix with those checked
  // below.
  completing_.sent.clear();
  int called = 0;
  // True means the map already stood on the cell and the callback has run. False means requests
  // went out and the callback waits for the reply, which is why called stays at 1 until Reply.
  EXPECT_TRUE(v->MoveViewport({500, 500}, true, false, [&] { ++called; }));
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(completing_.sent.empty());

  // Elsewhere: objects then marches, the callback once the march reply is in.
  EXPECT_FALSE(v->MoveViewport({520, 530}, true, false, [&] { ++called; }));
  EXPECT_EQ(completing_.sent, (std::vector<std::string>{"ReqObjectByFieldViewportBoth(520,530)",
                                                        "ReqMarchListByViewportOfBoth(520,530)"}));
  EXPECT_EQ(called, 1);
  completing_.Reply();
  EXPECT_EQ(called, 2);
  EXPECT_EQ(core::GameData::FieldInfo()->centerCoordinate, (std::vector<int32_t>{520, 530}));
  EXPECT_TRUE(CoversWindow(*v, 520, 530));

  // Without the march list only the objects are asked.
  completing_.sent.clear();
  v->MoveViewport({540, 530}, false);
  EXPECT_EQ(completing_.sent, std::vector<std::string>{"ReqObjectByFieldViewportBoth(540,530)"});

  // A spring still gliding to an action button would carry the rig off the new cell.
  DraggableObject* drag = v->GetDraggableObject();
  ASSERT_NE(drag, nullptr);
  // Starts a spring like the one that glides to an action button, so that the move has something
  // to stop.
  widgets::SpringPosition::Begin(drag->GetObject(), {0, 0, 0}, 8.0f);
  ASSERT_TRUE(drag->TileActionSpringRunning());
  v->MoveViewport({560, 530});
  EXPECT_FALSE(drag->TileActionSpringRunning());
}

TEST_F(FieldMovesTest, APendingTileActionOpensAfterTheMarchReply) {
  FieldObject* v = Enter();
  // The offset is added to the cell: 530 + 0 and 530 + 2 give the centre 530,532. The action stays
  // pending until the march reply. Opening the ring resets both remembered fields, so a later
  // reply does not open it again.
  v->MoveViewportWithTileActionButtonWithOffset({530, 530}, 0, 2);
  EXPECT_EQ(core::GameData::FieldInfo()->centerCoordinate, (std::vector<int32_t>{530, 532}));
  EXPECT_FALSE(ActionRingShown());
  v->OnMarchListByViewportOfBoth();
  EXPECT_TRUE(ActionRingShown());
  EXPECT_EQ(v->temporarilyActionBtnTypeForMoveTile, FieldActionBtnType::None);
  EXPECT_EQ(v->temporarilyCoordinateForMoveTile, (std::vector<int32_t>{-1, -1}));
}

TEST_F(FieldMovesTest, APendingMarchButtonOpensWhenTheReplyBringsThatMarchsObject) {
  // The static hooks below capture this local and the opened list by reference, so they are
  // cleared at the end of the test, before either goes out of scope.
  core::RspMarchListByViewport_data marches;
  FieldMarches::singleMarchList = [&] { return &marches.SingleMarchList; };
  FieldMarches::multiMarchList = [&] { return &marches.MultiMarchList; };
  FieldMarches::Install();
  FieldObject* v = Enter();
  std::vector<std::string> opened;
  FieldObject::openMarchActionButton = [&](const std::string& id) {
    opened.push_back(id);
    return true;
  };
  auto march = [](const std::string& id) {
    core::FieldSingleMarch_Cla m;
    m.MarchUUID = id;
    m.LordID = "lord-" + id;
    m.DstFOType = static_cast<uint16_t>(nDataTables::FieldObjType::FO_Food);
    m.CurrentState = 1;
    m.Purpose = 1;
    m.Line = std::make_shared<pc::MarchLineInfo>();
    m.Line->EndTick = 1000000000000;
    m.Line->PosTo = std::make_shared<pc::MarchLinePos>();
    m.Line->PosTo->Pos = std::vector<float>{560.5f, 560.5f};
    return m;
  };
  // A reply without the march opens nothing, and a refresh with no button waiting neither.
  v->MoveViewportWithMarchActionButton({560, 560}, "m-1");
  // The reply brings only another march, so m-1 keeps waiting instead of being dropped. The next
  // reply contains it and opens the button once. The third finds nothing waiting and opens
  // nothing, though the march is still listed.
  marches.SingleMarchList = {march("m-2")};
  v->OnMarchListByViewportOfBoth();
  Frames(5);
  EXPECT_TRUE(opened.empty());
  marches.SingleMarchList = {march("m-2"), march("m-1")};
  v->OnMarchListByViewportOfBoth();
  Frames(5);
  EXPECT_EQ(opened, std::vector<std::string>{"m-1"});
  EXPECT_EQ(v->temporarilyActionBtnTypeForMoveTile, FieldActionBtnType::None);
  v->OnMarchListByViewportOfBoth();
  Frames(5);
  EXPECT_EQ(opened, std::vector<std::string>{"m-1"});
  FieldObject::openMarchActionButton = nullptr;
  FieldMarches::singleMarchList = nullptr;
  FieldMarches::multiMarchList = nullptr;
}

TEST_F(FieldMovesTest, AMonsterPointerStandsOnOneTileAtATime) {
  FieldObject* v = Enter();
  v->MoveViewport({500, 500}, true, true);
  engine::Object* first = v->monsterPointer.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Parent(), &v->GetTile({500, 500})->GetObject());
  // Moving the pointer to another tile makes a new object and destroys the old one, so two tiles
  // are not marked at once. For a cell without a tile in the pool, a pointer must still be there
  // afterwards.
  v->OnMarchListByViewportOfBothForMonsterPointer({501, 500});
  EXPECT_NE(v->monsterPointer.Get(), first);
  EXPECT_TRUE(first->IsDestroyed());
  v->OnMarchListByViewportOfBothForMonsterPointer({900, 900});  // not in the pool
  EXPECT_NE(v->monsterPointer.Get(), nullptr);
}

TEST_F(FieldMovesTest, MoveFieldIgnoresNegativeCellsAndOpensTheMapWhereAsked) {
  ui_->ChangeGameState(ui::GameStateChangeType::MyTown);
  Settle();
  // An open popup and the town state are the witnesses: a negative cell must leave both alone,
  // while the valid move below closes the popup and switches to the map.
  ui_->MakePopup(ui::PopupType::OK);
  rules::GameUtils::MoveField({-1, 5});
  Settle();
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::OK));
  EXPECT_EQ(ui_->GetCurGameState(), ui::GameState::MyTown);

  completing_.sent.clear();
  int called = 0;
  rules::GameUtils::MoveField({120, 340}, [&] { ++called; });
  Settle();
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::OK));
  ASSERT_EQ(ui_->GetCurGameState(), ui::GameState::Field);
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(CoversWindow(*FieldObject::Current(), 120, 340));
  // Opening the map on a cell asks for that cell's objects first and then for the marches through
  // the request meant for entering. An extra entry here would mean the map had also loaded some
  // other cell on the way.
  EXPECT_EQ(completing_.sent,
            (std::vector<std::string>{"ReqObjectByFieldViewportBoth(120,340)",
                                      "ReqMarchListByViewportOfBothForInitField"}));
}

}  // namespace
}  // namespace field::testing
