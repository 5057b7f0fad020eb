// The tile ring beyond its choice of rows: the live pruning, the detail requests of an
// opening (late replies, refusals), the arc's turn, the tutorial marker, the screen test and
// the bookmark mark.
#include <algorithm>

#include "core/FieldInfo.h"
#include "core/MyAllianceInfo.h"
#include "core/SmallHolders.h"
#include "field/DraggableObject.h"
#include "field/FieldTestSupport.h"
#include "field/Tile.h"
#include "field/TileActionBtn.h"
#include "field/TileActionPruning.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/BattleRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "support/RoutineFakes.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "ui/TutorialTargetMark.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace field::testing {
namespace {

using nDataTables::FieldObjType;
using B = nDataTables::FieldActionButtonType;
using IFFT = nDataTables::IdentificationFriendOrFoeType;

// Runs the ring against a real field view with a fake net in place of the hub's. Requests stay in
// net_ in the order they were sent, and a test answers each by its index, which lets it deliver
// replies late or out of turn.
class TileActionRingTest : public FieldViewTest {
 protected:
  void SetUp() override {
    FieldViewTest::SetUp();
    // The fake goes in before Enter(), so whatever the view sends while it opens already lands
    // there. The old net is kept for TearDown.
    previousNet_ = core::services::Set<routine::HubNet>(&net_);
    view_ = Enter();
    // These writes go through the login and alliance records without creating them, so the records
    // must exist by this point.
    core::GameData::rspLogin_data->LordID = "lord-me";
    core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info->MyAlliance->UUID = "al-mine";
    // The late-detail test has a fortress occupied under this same id, which makes its occupier a
    // member of my alliance.
    pc::AllianceLordProfile mate;
    mate.LordID = "lord-mate";
    core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data->List->push_back(mate);
  }
  void TearDown() override {
    // net_ dies with the fixture, so the service must stop pointing at it first.
    core::services::Set<routine::HubNet>(previousNet_);
    FieldViewTest::TearDown();
  }
  Tile* TileAt(int x, int y) { return view_->GetTile({x, y}); }
  // Null means that this cell shows no ring, whether the object is missing or merely inactive.
  // Tests that go on to use the result assert it first or rely on a ring they have just opened.
  TileActionBtn* Ring(int x, int y) {
    engine::Object* o = TileAt(x, y)->GetObject().Find("TileActionBtn");
    return o && o->ActiveSelf() ? o->GetComponent<TileActionBtn>() : nullptr;
  }
  // Works on a copy of the installed table and installs that, so the table it started from isn't
  // edited. The per-level list is replaced outright: afterwards it holds just levels 1 and 2 of
  // this one fortress type.
  static void Durabilities(float level1, float level2) {
    auto table =
        std::make_shared<nDataTables::cAllianceBuildingTable>(*datatables::AllianceBuildingTable());
    nDataTables::cAllianceBuilding_RequirementsPerLevel r;
    r.FieldObjType = FieldObjType::FO_AllianceFortress1;
    r.AllianceBuildingLevel = 1;
    r.Durability = level1;
    table->AllianceBuilding_RequirementsPerLevel = {r};
    r.AllianceBuildingLevel = 2;
    r.Durability = level2;
    table->AllianceBuilding_RequirementsPerLevel.push_back(r);
    datatables::Install(table);
  }
  // A level 1 fortress owned by my alliance. With a null occupier the occupier field is left
  // untouched, which is how the tests describe a fortress nobody holds.
  static pc::FieldAllianceFortressShortInfo Fortress(int x, int y, const char* occupier) {
    pc::FieldAllianceFortressShortInfo f;
    f.Pos = std::vector<int32_t>{x, y};
    f.Type = static_cast<uint16_t>(FieldObjType::FO_AllianceFortress1);
    f.Level = 1;
    f.OwnerAllianceUUID = "al-mine";
    if (occupier) f.OccupierLordUUID = occupier;
    return f;
  }

  test::FakeHubNet net_;
  routine::HubNet* previousNet_ = nullptr;
  FieldObject* view_ = nullptr;
};

// Every button the rules below may take out, in one list.
std::vector<TileActionBtnDataGroup> Groups(std::vector<B> types,
                                           std::vector<nDataTables::cFieldActionButton>& rows) {
  // The caller owns the rows because each group stores a pointer into them. They are all added
  // before the first pointer is taken, since a push_back may move the vector's storage and leave
  // earlier pointers dangling. A second call with the same vector invalidates the groups of the
  // first.
  rows.clear();
  for (B t : types) {
    nDataTables::cFieldActionButton r;
    r.FieldActionButtonType = t;
    rows.push_back(r);
  }
  std::vector<TileActionBtnDataGroup> out;
  for (const auto& r : rows) out.push_back({&r, nullptr, {}});
  return out;
}

// Reads through the row pointers, so the rows behind the groups must still be in place.
std::vector<B> Kept(const std::vector<TileActionBtnDataGroup>& groups) {
  std::vector<B> out;
  for (const auto& g : groups) out.push_back(g.data->FieldActionButtonType);
  return out;
}

TEST_F(TileActionRingTest, TheLiveStateTakesOutWhatItRulesOut) {
  const std::vector<int32_t> cell{510, 510};
  Durabilities(1000, 3000);
  std::vector<nDataTables::cFieldActionButton> rows;
  // ModifyActionButton edits the group list in place. The lambda returns plain button kinds, which
  // stay valid when the next run refills the shared rows.
  auto run = [&](FieldObjType type, std::vector<B> in, const TileActionRecords& r) {
    auto groups = Groups(std::move(in), rows);
    ModifyActionButton(type, groups, r, cell);
    return Kept(groups);
  };
  const std::vector<B> town{B::FABT_LordInfo, B::FABT_SupportTroop, B::FABT_MySupportTroopInfo,
                            B::FABT_Return};
  // An ally's town where I have no supporting march: neither its info nor the return.
  EXPECT_EQ(run(FieldObjType::FO_Town, town, {}),
            (std::vector<B>{B::FABT_LordInfo, B::FABT_SupportTroop}));
  // The march that unlocks both buttons matches the cell, has arrived, has the support purpose and
  // names a town as its target.
  pc::SingleMarchInfo support;
  support.DstPos = cell;
  support.CurrentState =
      static_cast<uint16_t>(nDataTables::SingleMarchCurrentState::SMCS_ArrivedAtDest);
  support.Purpose = static_cast<uint16_t>(nDataTables::SingleMarchPurpose::SMPP_SupportTroop);
  support.FOType = static_cast<uint16_t>(FieldObjType::FO_Town);
  auto marches = std::make_shared<pc::RspMyMarchList_data>();
  marches->SingleInfoList.emplace().push_back(support);
  core::GameData::MyTownInfo->MyMarchList_data = marches;
  EXPECT_EQ(run(FieldObjType::FO_Town, town, {}), town);
  // Cleared so that the fortress and wonder runs further down see no march of mine; both expect
  // the Return button to go.
  core::GameData::MyTownInfo->MyMarchList_data.reset();

  // A timed-skill button on a town only while its skill is active.
  {
    auto groups = Groups({B::FABT_LordInfo, B::FABT_TownBuff}, rows);
    // The group already points at this row, so setting the skill after Groups() still reaches
    // ModifyActionButton. No skill is active here, and the button goes.
    rows[1].DurationActiveSkillType = static_cast<nDataTables::DurationActiveSkillType>(1);
    ModifyActionButton(FieldObjType::FO_Town, groups, {}, cell);
    EXPECT_EQ(Kept(groups), (std::vector<B>{B::FABT_LordInfo}));
  }

  // My fortress at full durability and empty keeps the station; below full it is repaired.
  const std::vector<B> works{B::FABT_Station,       B::FABT_AssembleStation, B::FABT_Build,
                             B::FABT_AssembleBuild, B::FABT_Repair,          B::FABT_AssembleRepair,
                             B::FABT_Upgrade,       B::FABT_AssembleUpgrade};
  // The work buttons depend on state and durability together. The fortress is level 1, so the bar
  // is 1000 and not the 3000 of level 2: 1000 counts as full, 400 as damaged.
  TileActionRecords fort;
  fort.fortressShort =
      std::make_shared<pc::FieldAllianceFortressShortInfo>(Fortress(510, 510, nullptr));
  fort.fortressShort->FortressStateType =
      static_cast<uint16_t>(nDataTables::AllanceFortressStateType::AFST_Empty);
  fort.fortressShort->Durability = 1000;
  EXPECT_EQ(run(FieldObjType::FO_AllianceFortress1, works, fort),
            (std::vector<B>{B::FABT_Station, B::FABT_AssembleStation}));
  fort.fortressShort->Durability = 400;
  EXPECT_EQ(run(FieldObjType::FO_AllianceFortress1, works, fort),
            (std::vector<B>{B::FABT_Repair, B::FABT_AssembleRepair}));
  // Still being built below the first level's durability: build; at full: upgrade.
  fort.fortressShort->FortressStateType =
      static_cast<uint16_t>(nDataTables::AllanceFortressStateType::AFST_Building);
  // Durability is still 400 from the step before. The same shortfall that meant repair in the
  // empty state means build while under construction.
  EXPECT_EQ(run(FieldObjType::FO_AllianceFortress1, works, fort),
            (std::vector<B>{B::FABT_Build, B::FABT_AssembleBuild}));
  fort.fortressShort->Durability = 1000;
  EXPECT_EQ(run(FieldObjType::FO_AllianceFortress1, works, fort),
            (std::vector<B>{B::FABT_Upgrade, B::FABT_AssembleUpgrade}));
  // Another alliance's fortress: no work on it, but it can be attacked.
  fort.fortressShort->OwnerAllianceUUID = "al-other";
  EXPECT_EQ(run(FieldObjType::FO_AllianceFortress1,
                {B::FABT_Attack, B::FABT_Station, B::FABT_Return}, fort),
            (std::vector<B>{B::FABT_Attack}));

  // A ballista before the siege: no attack, scout or rally, whatever the rows say.
  const std::vector<B> ballista{B::FABT_DetailInfo, B::FABT_Scout, B::FABT_Attack, B::FABT_Declare};
  EXPECT_EQ(run(FieldObjType::FO_CavalryBallista, ballista, {}),
            (std::vector<B>{B::FABT_DetailInfo}));
  // The siege flag is read from the shared palace data, not from the records passed in. The same
  // empty records therefore give a different answer once it is set, and the full list comes back
  // in its original order.
  core::GameData::PalaceInfo->shortPalaceSummaryInfo =
      std::make_shared<pc::ShortPalaceSummaryInfo>();
  core::GameData::PalaceInfo->shortPalaceSummaryInfo->IsStartSiege = true;
  EXPECT_EQ(run(FieldObjType::FO_CavalryBallista, ballista, {}), ballista);

  // My alliance's monster: summoned keeps attack and rally, idle keeps only the gate; another
  // alliance's (no detail) keeps its rows.
  const std::vector<B> monster{B::FABT_Attack, B::FABT_Declare, B::FABT_Build,
                               B::FABT_AllianceMonsterGate};
  // Whether the detail is present decides if the monster rules apply at all. With it, the summoned
  // state removes just the build button and the idle state removes all but the gate; with a null
  // detail the list passes through unchanged.
  TileActionRecords mon;
  mon.alMonsterDetail = std::make_shared<pc::FieldAllianceMonsterDetailInfo>();
  mon.alMonsterDetail->StateType =
      static_cast<uint16_t>(nDataTables::AllianceMonsterStateType::AMST_Summon);
  EXPECT_EQ(run(FieldObjType::FO_AllianceMonster1, monster, mon),
            (std::vector<B>{B::FABT_Attack, B::FABT_Declare, B::FABT_AllianceMonsterGate}));
  mon.alMonsterDetail->StateType =
      static_cast<uint16_t>(nDataTables::AllianceMonsterStateType::AMST_Idle);
  EXPECT_EQ(run(FieldObjType::FO_AllianceMonster1, monster, mon),
            (std::vector<B>{B::FABT_AllianceMonsterGate}));
  EXPECT_EQ(run(FieldObjType::FO_AllianceMonster1, monster, {}), monster);

  // My alliance's wonder being built: build, not the return without a march of mine there.
  TileActionRecords wonder;
  // Ownership and state come from the short info here. While building, the station and the attack
  // go as well as the return.
  wonder.wonderShort = std::make_shared<pc::FieldAllianceWonderShortInfo>();
  wonder.wonderShort->OwnerAllianceUUID = "al-mine";
  wonder.wonderShort->StateType =
      static_cast<uint16_t>(nDataTables::WonderFieldObjStateType::WFST_Building);
  EXPECT_EQ(run(FieldObjType::FO_Wonder1,
                {B::FABT_Build, B::FABT_Station, B::FABT_Attack, B::FABT_Return}, wonder),
            (std::vector<B>{B::FABT_Build}));

  // My active depot: nothing to withdraw while the public wallet is empty.
  TileActionRecords depot;
  // Being active also rules out the build button, so of the three only the deposit is left.
  depot.alDepotShort = std::make_shared<pc::FieldAllianceDepotShortInfo>();
  depot.alDepotShort->OwnerAllianceUUID = "al-mine";
  depot.alDepotShort->DepotStateType =
      static_cast<uint16_t>(nDataTables::AllianceDepotStateType::ADST_Active);
  EXPECT_EQ(run(FieldObjType::FO_AllianceDepot, {B::FABT_Deposit, B::FABT_Withdraw, B::FABT_Build},
                depot),
            (std::vector<B>{B::FABT_Deposit}));

  // An alliance bookmark at the cell: the unmark, never both.
  const std::vector<B> marks{B::FABT_AllianceMark, B::FABT_Unmark};
  EXPECT_EQ(run(FieldObjType::FO_None, marks, {}), (std::vector<B>{B::FABT_AllianceMark}));
  // One bookmark whose position equals the cell is enough to swap the answer. The first emplace
  // creates the optional list, and emplace_back adds the entry to it.
  auto list = std::make_shared<pc::RspGetAllianceBookmarkList_data>();
  list->BookmarkList.emplace().emplace_back().Pos = cell;
  core::GameData::MyAllianceInfo->rspGetAllianceBookmarkList = list;
  EXPECT_EQ(run(FieldObjType::FO_None, marks, {}), (std::vector<B>{B::FABT_Unmark}));
}

// Three openings send three detail requests, numbered 0 to 2. The first is answered after its ring
// has closed, the second in time, and the third with an error.
TEST_F(TileActionRingTest, ALateDetailIsDroppedAndARefusedOneClosesTheRing) {
  routine::Hub<routine::HubCore>();
  auto& forts = Reply().FieldAlFortress.emplace();
  forts.push_back(Fortress(504, 504, nullptr));
  forts.push_back(Fortress(507, 504, "lord-mate"));
  TileAt(504, 504)->SetTileObject();
  TileAt(507, 504)->SetTileObject();
  TileAt(504, 504)->OnTileClick();
  // Open, but nothing to press before the detail is in.
  ASSERT_NE(Ring(504, 504), nullptr);
  EXPECT_TRUE(Ring(504, 504)->shownHandlers.empty());
  ASSERT_EQ(net_.Count(pc::CommandID::GetAllianceFortressDetailInfo), 1u);
  // The first request is still unanswered when its ring closes, so its reply will arrive while the
  // ring of another cell is open.
  TileActionBtn::Close();
  TileAt(507, 504)->OnTileClick();
  ASSERT_EQ(net_.Count(pc::CommandID::GetAllianceFortressDetailInfo), 2u);
  auto a = std::make_shared<pc::RspGetAllianceFortressDetailInfo_data>();
  a->FortressInfo = std::make_shared<pc::FieldAllianceFortressDetailInfo>();
  a->FortressInfo->FortressName = "A";
  // This answers the request made for (504, 504). If the ring took whatever detail came in, the
  // fortress at (507, 504) would show data belonging to the other one.
  net_.Reply(0, a);
  TileActionBtn* ring = Ring(507, 504);
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->fortressDetail, nullptr);
  EXPECT_TRUE(ring->shownHandlers.empty());
  // This reply carries no fortress info at all, yet it still completes the opening and fills the
  // buttons. The comparison below is of pointers, so it proves that the ring holds this very
  // reply.
  auto b = std::make_shared<pc::RspGetAllianceFortressDetailInfo_data>();
  net_.Reply(1, b);
  EXPECT_EQ(ring->fortressDetail, b);
  EXPECT_EQ(ring->lordID, "lord-mate");
  EXPECT_EQ(ring->coordinate, (std::vector<int32_t>{507, 504}));
  EXPECT_FALSE(ring->shownHandlers.empty());

  // A refusal shows the common error and takes the empty ring away.
  TileActionBtn::Close();
  // Opening the first cell again sends a new request, at index 2, since the late reply was not
  // kept for it.
  TileAt(504, 504)->OnTileClick();
  auto refused = std::make_shared<pc::RspGetAllianceFortressDetailInfo_data>();
  refused->Error = nDataTables::ErrorCode::EC_InvalidParam;
  net_.Reply(2, refused);
  EXPECT_FALSE(ActionRingShown());
  ASSERT_FALSE(net_.errors.empty());
  // The error is recorded together with the command that failed, which ties it to the detail
  // request.
  EXPECT_EQ(net_.errors.back().first, pc::CommandID::GetAllianceFortressDetailInfo);
}

// The food farm leaves one button on the arc, so the final angle is the one built in for a count
// of 1 and index 0.
TEST_F(TileActionRingTest, TheArcTurnsIntoPlaceAndMarksTheGatherButtonForTheTutorial) {
  pc::FieldFarmShortInfo farm;
  farm.Pos = std::vector<int32_t>{503, 500};
  farm.Type = static_cast<uint16_t>(FieldObjType::FO_Food);
  farm.Level = 1;
  Reply().FieldFarmObjs.emplace().push_back(farm);
  TileAt(503, 500)->SetTileObject();
  FakeTutorial tutorial;
  // The tutorial must be playing before the ring opens for this test's marker to be expected on
  // the button.
  tutorial.playing = true;
  TileAt(503, 500)->OpenActionRing();
  TileActionBtn* ring = Ring(503, 500);
  ASSERT_NE(ring, nullptr);
  engine::Object* slot = ring->GetObject().Find("Btn0");
  // One arc button: it starts at 24 degrees and ends at -90, its label upright against it.
  EXPECT_FLOAT_EQ(slot->LocalEulerAngles().z, 24);
  Frames(30);
  // Angles are read back in the range from 0 to 360, so -90 appears as 270. The label's own 90
  // brings the sum to 360, which leaves its text upright.
  EXPECT_NEAR(slot->LocalEulerAngles().z, 270, 0.01);  // -90
  EXPECT_NEAR(slot->Find("Label")->LocalEulerAngles().z, 90, 0.01);
  engine::Object* marker = slot->Find("Icon/TSAT_Cursor_ActionButton_Gather");
  ASSERT_NE(marker, nullptr);
  // The tutorial's cursor finds it by its action.
  const auto* target = marker->GetComponent<ui::TutorialTarget>();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->actions,
            (std::vector<nDataTables::TutorialSpecialAtionType>{
                nDataTables::TutorialSpecialAtionType::TSAT_Cursor_ActionButton_Gather}));
  // The marker belongs to the arc button alone; a second one on the special button would give the
  // tutorial's cursor two targets.
  EXPECT_EQ(ring->GetObject().Find("SpecialBtn/Icon/TSAT_Cursor_ActionButton_Gather"), nullptr);
}

TEST_F(TileActionRingTest, ARingDraggedOffTheScreenClosesAndTheBookmarkMarkFollowsTheList) {
  core::BookMarkInfo mark;
  mark.Coordinate = std::vector<int32_t>{506, 500};
  TileAt(506, 500)->OpenActionRing();
  ASSERT_NE(Ring(506, 500), nullptr);
  // Looks the ring up afresh on each call and uses it without a null check, so it may be called
  // only while the ring at this cell is shown.
  auto marked = [&] {
    engine::Object* m = Ring(506, 500)->GetObject().Find("bookmarkArea/bookmarkSprite");
    return m && m->ActiveInHierarchy();
  };
  EXPECT_FALSE(marked());
  core::GameData::FieldInfo()->bookMarkInfoList.push_back(mark);
  // The list is plain data, so the ring is told of the change explicitly before the mark is
  // checked again.
  Ring(506, 500)->OnUpdateBookMarkInfo();
  EXPECT_TRUE(marked());
  // A ring still on the screen must survive the per-frame test; otherwise its closing after the
  // move would prove nothing.
  Frames(2);
  EXPECT_TRUE(ActionRingShown());
  // The map moves far east: the ring is left beyond the west edge.
  engine::Object* rig = view_->GetObject().Find("CameraRotation");
  // The camera rig moves by 128 * 40 = 5120 units while the ring stays with its tile. One frame is
  // then enough for the ring to notice and close.
  rig->SetLocalPosition(rig->LocalPosition() + engine::Vec3{128 * 40, 0, 0});
  Frames(1);
  EXPECT_FALSE(ActionRingShown());
}

TEST_F(TileActionRingTest, AListEntryTakenForTheSpecialButtonLeavesNoGapOnTheArc) {
  TileActionBtn* ring = TileActionBtn::Get(TileAt(500, 500));
  // The second argument is the index of the entry that goes to the special button. Icons and
  // labels are set by separate calls, so both need the same index or a button would show another's
  // text.
  ring->SetActionButtonIcons({"a", "b", "c"}, 1);
  ring->SetActionButtonLBs({"A", "B", "C"}, 1);
  auto icon = [&](const char* path) {
    return ring->GetObject().Find(path)->GetComponent<widgets::UISprite>()->SpriteName();
  };
  auto label = [&](const char* path) {
    return ring->GetObject().Find(path)->GetComponent<widgets::UILabel>()->Text();
  };
  EXPECT_TRUE(ring->GetObject().Find("SpecialBtn")->ActiveSelf());
  EXPECT_EQ(icon("SpecialBtn/Icon"), "b");
  EXPECT_EQ(label("SpecialBtn/Label"), "B");
  // With b taken out, c moves up from index 2 to Btn1 instead of leaving that slot empty. Joining
  // the two names checks both slots and their order at once.
  EXPECT_EQ(icon("Btn0/Icon") + icon("Btn1/Icon"), "ac");
  EXPECT_EQ(label("Btn0/Label") + label("Btn1/Label"), "AC");
}

}  // namespace
}  // namespace field::testing
