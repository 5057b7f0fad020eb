// The field HUD's march list: which marches and rallies get rows, the fold, the order, the
// countdown bar across a speed-up, the recall prompt, and the arrow back to the town.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "field/FieldTestSupport.h"
#include "field/FieldUI.h"
#include "field/MarchCountLackPopup.h"
#include "field/MarchUI.h"
#include "protocol/MarchRecords.h"
#include "support/Ticks.h"
#include "support/TownFakes.h"
#include "tables/groups/TroopTable.h"

namespace field::testing {
namespace {

using nDataTables::FieldObjType;
using nDataTables::MultiMarchCurrentState;
using nDataTables::SingleMarchCurrentState;
using nDataTables::SingleMarchPurpose;
using testsupport::kSec;

// The fixed present of these tests. The helpers below take their times as offsets from it, so the
// expected countdowns can be read straight off the arguments.
constexpr int64_t kHudNow = 1'700'000'000 * kSec;

// Builds one of the lord's marches, with begin and end in seconds from kHudNow. For example -60
// and 40 give a journey of 100 s with 40 s left: the text says 00:40 and the bar stands at 0.4.
pc::SingleMarchInfo HudMarch(const std::string& uuid, FieldObjType target,
                             SingleMarchCurrentState state, int64_t beginSec, int64_t endSec,
                             std::vector<int32_t> dst = {503, 500}) {
  pc::SingleMarchInfo m;
  m.MarchUUID = uuid;
  m.FOType = static_cast<uint16_t>(target);
  m.CurrentState = static_cast<uint16_t>(state);
  // Attack is the default; tests that need another purpose overwrite it on the returned record.
  m.Purpose = static_cast<uint16_t>(SingleMarchPurpose::SMPP_Attack);
  m.DstPos = dst;
  m.Line->BeginTick = kHudNow + beginSec * kSec;
  m.Line->EndTick = kHudNow + endSec * kSec;
  // The journey's full length is stored apart from the two ticks. The bar measures against it, so
  // a test can move the end tick without changing the total.
  m.Line->BaseDuration = (endSec - beginSec) * kSec;
  return m;
}

// My troop's entry at the alliance farm, gathering from 30 s ago for 90 s more.
pc::MyFieldAllianceFarmOccupyingInfo HudFarmGathering(const std::string& uuid) {
  pc::MyFieldAllianceFarmOccupyingInfo farm;
  farm.MarchUUID = uuid;
  farm.FarmStateType = static_cast<uint16_t>(nDataTables::AllianceFarmStateType::AFAST_Gathering);
  // 120 s in total with 90 s left, so a row counting this entry down shows 01:30 and a bar of
  // 90/120 = 0.75.
  farm.CurrentStateStartTick = kHudNow - 30 * kSec;
  farm.CurrentStateEndTick = kHudNow + 90 * kSec;
  return farm;
}

// The start tick and the line are separate times. With 60 and 120 the rally sets off in one minute
// and its line ends in two; a negative startSec means it has already left. The line begins at
// kHudNow whatever startSec is.
pc::MultiMarchInfo HudRally(const std::string& uuid, MultiMarchCurrentState state, int64_t startSec,
                            int64_t endSec) {
  pc::MultiMarchInfo r;
  r.MultiMarchUUID = uuid;
  r.FOType = static_cast<uint16_t>(FieldObjType::FO_Town);
  r.CurrentState = static_cast<uint16_t>(state);
  r.Purpose = static_cast<uint16_t>(nDataTables::MultiMarchPurpose::MMPP_Plunder);
  r.DstPos = std::vector<int32_t>{512, 506};
  r.MultiMarchStartTick = kHudNow + startSec * kSec;
  r.Line->BeginTick = kHudNow;
  r.Line->EndTick = kHudNow + endSec * kSec;
  return r;
}

// Records the recall prompts with their OK actions.
class RecordingPrompts : public RecordingNotices {
 public:
  std::vector<std::string> prompts;
  // Keeps the explaining text and drops the OK action, so no recall is carried out. Through its
  // base class it takes over as notice sink from the fixture's own recorder while it lives.
  void OpenActionPopup(const std::string& explain, const std::string&,
                       std::function<void()>) override {
    prompts.push_back(explain);
  }
};

// Enters the field with an empty march list that the fixture shares with the game data. Tests edit
// it through Singles() and Rallies(), then call Rebuild(); an edit alone does not change which
// rows are shown.
class FieldUITest : public FieldViewTest {
 protected:
  void SetUp() override {
    FieldViewTest::SetUp();
    // The clock is set before the field is entered, so the HUD works with kHudNow from its first
    // frame.
    services_.transport.serverTick = kHudNow;
    list_ = std::make_shared<pc::RspMyMarchList_data>();
    core::GameData::MyTownInfo->MyMarchList_data = list_;
    Enter();
    hud_ = FieldUI::Current();
    // The tests use hud_ unchecked, so a missing HUD has to stop here.
    ASSERT_NE(hud_, nullptr);
  }
  // Hands the marches out to the rows, then runs one frame so that what the rows update per frame
  // is in place before a test reads it.
  void Rebuild() {
    hud_->SetMarchUI();
    Frames(1);
  }
  // The uuids in the order the HUD sorts its rows. Rows are pooled, and the hidden ones are left
  // out.
  std::vector<std::string> ShownUUIDs() {
    std::vector<std::string> out;
    for (MarchUI* row : hud_->SortedRows())
      if (row->Shown()) out.push_back(row->SortUUID());
    return out;
  }
  // Finds the shown row of a march or rally, or null. The Shown() test matters because hidden pool
  // rows sit in the same list.
  MarchUI* RowOf(const std::string& uuid) {
    for (MarchUI* row : hud_->liMarchUI)
      if (row->Shown() && row->SortUUID() == uuid) return row;
    return nullptr;
  }
  std::vector<pc::SingleMarchInfo>& Singles() { return *list_->SingleInfoList; }
  std::vector<pc::MultiMarchInfo>& Rallies() { return *list_->MultiInfoList; }
  bool FoldShown() { return hud_->view->marchListMoreInfoButton->GetObject().ActiveSelf(); }

  std::shared_ptr<pc::RspMyMarchList_data> list_;
  FieldUI* hud_ = nullptr;
};

TEST_F(FieldUITest, ThreeMarchesFoldToTwoRowsAndUnfoldToThree) {
  // The rows follow this list and not the remaining times: m3 is home first, yet it comes last and
  // is the one folded away.
  core::GameData::FieldInfo()->marchUUIDForMarchListSort = {"m1", "m2", "m3"};
  Singles() = {
      HudMarch("m1", FieldObjType::FO_Food, SingleMarchCurrentState::SMCS_MovingToDest, 0, 60),
      HudMarch("m2", FieldObjType::FO_Wood, SingleMarchCurrentState::SMCS_MovingToDest, 0, 90),
      HudMarch("m3", FieldObjType::FO_Food, SingleMarchCurrentState::SMCS_ReturningToHome, 0, 30)};
  Rebuild();
  EXPECT_EQ(ShownUUIDs(), (std::vector<std::string>{"m1", "m2"}));
  EXPECT_TRUE(FoldShown());
  // Three marches less the two rows shown.
  EXPECT_EQ(hud_->view->marchListMoreInfoLabel->Text(), "1 more");
  // The arrow is flipped upside down while the list is folded.
  EXPECT_EQ(hud_->view->marchListMoreInfoArrowSprite->GetObject().LocalScale().y, -1);

  hud_->OnMarchListMoreInfo();
  Frames(1);
  EXPECT_EQ(ShownUUIDs(), (std::vector<std::string>{"m1", "m2", "m3"}));
  EXPECT_EQ(hud_->view->marchListMoreInfoLabel->Text(), "Fold");
  EXPECT_EQ(RowOf("m1")->lbMarchState->Text(), "Marching to X:503 Y:500 01:00");
  // The returning march's slot row says key 1: the time alone.
  EXPECT_EQ(RowOf("m3")->lbMarchState->Text(), "Returning 00:30");
  // Text keys begin with "String_", so finding that anywhere in the dump means a text was not
  // looked up.
  EXPECT_EQ(Dump().find("String_"), std::string::npos) << "a text shown by its key";

  // Two marches need no fold.
  Singles().pop_back();
  // The sort list still names m3, but an entry without a march makes no row.
  Rebuild();
  EXPECT_EQ(ShownUUIDs().size(), 2u);
  EXPECT_FALSE(FoldShown());
}

TEST_F(FieldUITest, AMarchMissingFromTheSortListComesFirst) {
  core::GameData::FieldInfo()->marchUUIDForMarchListSort = {"m1", "m2"};
  // Unfolded beforehand, since the fold would hide the third row and the order could not be
  // checked in full.
  hud_->checkMarchListMoreInfo = true;
  Singles() = {
      HudMarch("m1", FieldObjType::FO_Food, SingleMarchCurrentState::SMCS_MovingToDest, 0, 60),
      HudMarch("m2", FieldObjType::FO_Wood, SingleMarchCurrentState::SMCS_MovingToDest, 0, 60),
      HudMarch("new", FieldObjType::FO_Wood, SingleMarchCurrentState::SMCS_MovingToDest, 0, 60)};
  Rebuild();
  // "new" stands last in the march list, so its first place comes from being absent from the sort
  // list.
  EXPECT_EQ(ShownUUIDs(), (std::vector<std::string>{"new", "m1", "m2"}));
}

TEST_F(FieldUITest, TeleportedAndRallyFollowingMarchesGetNoRow) {
  auto follower =
      HudMarch("f", FieldObjType::FO_Town, SingleMarchCurrentState::SMCS_MovingToDest, 0, 20);
  follower.Purpose = static_cast<uint16_t>(SingleMarchPurpose::SMPP_JoinMultiMarch);
  // This rally is not in the lord's list, so the follower has no rally row to be shown in; it gets
  // none of its own because it is joining a rally.
  follower.MultiMarchUUID = "other-rally";
  Singles() = {
      HudMarch("t", FieldObjType::FO_Food, SingleMarchCurrentState::SMCS_BeingTeleported, 0, 60),
      follower};
  Rallies() = {HudRally("r", MultiMarchCurrentState::MMCS_MovingToDest, -10, 60)};
  Rebuild();
  EXPECT_EQ(ShownUUIDs(), (std::vector<std::string>{"r"}));
}

TEST_F(FieldUITest, AWaitingRallyShowsOnceMyJoiningMarchArrivedAndUntilItsStart) {
  auto joining =
      HudMarch("j", FieldObjType::FO_Town, SingleMarchCurrentState::SMCS_MovingToDest, 0, 20);
  // Purpose and rally uuid together tie this march to rally "r"; its own state then decides
  // whether the waiting rally is shown.
  joining.Purpose = static_cast<uint16_t>(SingleMarchPurpose::SMPP_JoinMultiMarch);
  joining.MultiMarchUUID = "r";
  Singles() = {joining};
  Rallies() = {HudRally("r", MultiMarchCurrentState::MMCS_Waiting, 60, 120)};
  Rebuild();
  EXPECT_TRUE(ShownUUIDs().empty()) << "my march still walks to the rally point";

  // Arrived: the march joins the rally's row, which counts down to the start.
  Singles()[0].CurrentState = static_cast<uint16_t>(SingleMarchCurrentState::SMCS_ArrivedAtDest);
  // The journey's end moves into the past to agree with the arrived state.
  Singles()[0].Line->EndTick = kHudNow - kSec;
  Rebuild();
  ASSERT_EQ(ShownUUIDs(), (std::vector<std::string>{"r"}));
  // The minute counts to the rally's start tick, 60 s away, and not to the end of its line at 120
  // s.
  EXPECT_EQ(RowOf("r")->lbMarchState->Text(), "Standing by 01:00");
  EXPECT_EQ(RowOf("r")->buttonLabel->Text(), "War board");

  // Past the start tick without the server moving it on: the row goes at the next rebuild.
  services_.transport.serverTick = kHudNow + 61 * kSec;
  // 61 s is one past the start. The rally's state still says waiting, so the row goes because of
  // the tick.
  Rebuild();
  EXPECT_TRUE(ShownUUIDs().empty());
}

// Troops staying at the palace, a wonder or a depot (the shipped slot sheet has no such rows:
// the test's own): the palace row gives the state's text over the time since the march's state
// changed; the alliance buildings' rows count down their state's end from the staying entry, and
// a destroying march counts down the wonder's destruction.
TEST_F(FieldUITest, TroopsAtAllianceBuildingsAndThePalaceShowTheirStayingState) {
  using nDataTables::TroopSlotType;
  using W = nDataTables::WonderFieldObjStateType;
  // The slot rows are added to a copy of the shipped sheet and installed before the first rebuild,
  // so the HUD can find them when it looks up a march.
  auto troops = std::make_shared<nDataTables::cTroopTable>(*datatables::TroopTable());
  // Adds one slot row, looked up by purpose, state and target type. The state is fixed to arrived,
  // since each march in this test is staying at its target.
  auto slot = [&](SingleMarchPurpose purpose, FieldObjType type, TroopSlotType kind, int key) {
    nDataTables::cTroopSlotUI_SingleMarch row;
    row.SingleMarchPurpose = purpose;
    row.SingleMarchCurrentState = SingleMarchCurrentState::SMCS_ArrivedAtDest;
    row.FieldObjType = type;
    row.TroopSlotType = kind;
    row.MarchUIStateStringKey = key;
    troops->TroopSlotUI_SingleMarch.push_back(row);
  };
  slot(SingleMarchPurpose::SMPP_SupportTroop, FieldObjType::FO_Palace, TroopSlotType::TST_Camping,
       5);
  slot(SingleMarchPurpose::SMPP_SupportTroop, FieldObjType::FO_Wonder1, TroopSlotType::TST_Camping,
       5);
  slot(SingleMarchPurpose::SMPP_SupportTroop, FieldObjType::FO_AllianceDepot,
       TroopSlotType::TST_Camping, 5);
  slot(SingleMarchPurpose::SMPP_Attack, FieldObjType::FO_Wonder1, TroopSlotType::TST_DestroyingTime,
       9);
  slot(SingleMarchPurpose::SMPP_Attack, FieldObjType::FO_AllianceFarm1, TroopSlotType::TST_Camping,
       5);
  slot(SingleMarchPurpose::SMPP_SupportTroop, FieldObjType::FO_AllianceMonster1,
       TroopSlotType::TST_Camping, 5);
  datatables::Install(troops);

  auto staying = std::make_shared<pc::RspMySingleMarchStayingInfo_data>();
  // The game data and the lambdas below share this object, so filling one of its lists is seen at
  // the next rebuild.
  core::GameData::FieldInfo()->rspMySingleMarchStayingInfo_data = staying;
  // Makes the staying march the only one in the list. Its line ended 40 s ago and its state
  // changed 90 s ago, so a text taken from the wrong time would show: the palace's 01:30 can only
  // match the state change.
  auto stay = [&](const std::string& uuid, FieldObjType type, SingleMarchPurpose purpose) {
    auto m =
        HudMarch(uuid, type, SingleMarchCurrentState::SMCS_ArrivedAtDest, -100, -40, {504, 495});
    m.Purpose = static_cast<uint16_t>(purpose);
    m.StateChangedTick = kHudNow - 90 * kSec;
    Singles() = {m};
  };
  // Replaces the wonder entries with one for this march. It is halfway through a state of 120 s,
  // so a countdown reads 01:00 and the bar 0.5.
  auto wonder = [&](const std::string& uuid, W state) {
    pc::MyFieldAllianceWonderOccupyingInfo e;
    e.MarchUUID = uuid;
    e.StateType = static_cast<uint16_t>(state);
    e.CurrentStateStartTick = kHudNow - 60 * kSec;
    e.CurrentStateEndTick = kHudNow + 60 * kSec;
    staying->AlWonderInfo = std::vector<pc::MyFieldAllianceWonderOccupyingInfo>{e};
  };
  // Rebuilds first, so it reflects the latest edits. A missing row comes back as a text, and the
  // comparison then fails with a readable message instead of reading through null.
  auto stateOf = [&](const std::string& uuid) {
    Rebuild();
    MarchUI* row = RowOf(uuid);
    return row ? row->lbMarchState->Text() : std::string("<no row>");
  };

  stay("p", FieldObjType::FO_Palace, SingleMarchPurpose::SMPP_SupportTroop);
  EXPECT_EQ(stateOf("p"), "Stationed\n01:30");

  // The four states differ in one field of the wonder's entry. Occupied has no countdown although
  // its ticks are the same: it names the march's destination, 504 and 495. Separate uuids keep the
  // cases from sharing a march.
  struct Case {
    std::string uuid;
    W state;
    std::string text;
  } cases[] = {{"w1", W::WFST_Building, "Building 01:00"},
               {"w2", W::WFST_Repairing, "Repairing 01:00"},
               {"w3", W::WFST_Destroying, "Destroying 01:00"},
               {"w4", W::WFST_Occupied, "Occupying X:504 Y:495"}};
  for (const auto& c : cases) {
    // The entry is matched to the march by uuid, so both calls must be given the same one; the
    // rebuild follows in stateOf().
    wonder(c.uuid, c.state);
    stay(c.uuid, FieldObjType::FO_Wonder1, SingleMarchPurpose::SMPP_SupportTroop);
    EXPECT_EQ(stateOf(c.uuid), c.text) << c.uuid;
  }

  pc::MyFieldAllianceDepotOccupyingInfo depot;
  depot.MarchUUID = "d";
  depot.CurrentStateStartTick = kHudNow - 30 * kSec;
  depot.CurrentStateEndTick = kHudNow + 90 * kSec;
  staying->AlDepotInfo = std::vector<pc::MyFieldAllianceDepotOccupyingInfo>{depot};
  stay("d", FieldObjType::FO_AllianceDepot, SingleMarchPurpose::SMPP_SupportTroop);
  EXPECT_EQ(stateOf("d"), "Building 01:30");
  // 90 s left of the 30 + 90 s: the bar holds the part still to go.
  EXPECT_NEAR(RowOf("d")->progressBar->Value(), 0.75, 1e-3);

  // The alliance farm counts its gathering down, or its building; the alliance monster only its
  // building.
  pc::MyFieldAllianceFarmOccupyingInfo farm = HudFarmGathering("f1");
  staying->AlFarmInfo = std::vector<pc::MyFieldAllianceFarmOccupyingInfo>{farm};
  stay("f1", FieldObjType::FO_AllianceFarm1, SingleMarchPurpose::SMPP_Attack);
  EXPECT_EQ(stateOf("f1"), "Gathering 01:30");
  // The ticks stay as they were and only the farm's state changes, so the word before the same
  // 01:30 shows which state was read.
  farm.MarchUUID = "f2";
  farm.FarmStateType = static_cast<uint16_t>(nDataTables::AllianceFarmStateType::AFAST_Building);
  staying->AlFarmInfo = std::vector<pc::MyFieldAllianceFarmOccupyingInfo>{farm};
  stay("f2", FieldObjType::FO_AllianceFarm1, SingleMarchPurpose::SMPP_Attack);
  EXPECT_EQ(stateOf("f2"), "Building 01:30");
  pc::MyFieldAllianceMonsterOccupyingInfo monster;
  monster.MarchUUID = "m";
  // In this record the monster's state is stored under DepotStateType.
  monster.DepotStateType =
      static_cast<uint16_t>(nDataTables::AllianceMonsterStateType::AMST_Building);
  monster.CurrentStateStartTick = kHudNow - 30 * kSec;
  monster.CurrentStateEndTick = kHudNow + 90 * kSec;
  staying->AlMonsterInfo = std::vector<pc::MyFieldAllianceMonsterOccupyingInfo>{monster};
  stay("m", FieldObjType::FO_AllianceMonster1, SingleMarchPurpose::SMPP_SupportTroop);
  EXPECT_EQ(stateOf("m"), "Building 01:30");

  // A march destroying the wonder counts the destruction down from the wonder's entry.
  wonder("x", W::WFST_Destroying);
  // The same kind of wonder entry as in the cases above, but the march attacks, so the lookup
  // takes the slot row with TST_DestroyingTime. 60 s left of 120 s gives the half-full bar.
  stay("x", FieldObjType::FO_Wonder1, SingleMarchPurpose::SMPP_Attack);
  EXPECT_EQ(stateOf("x"), "Destroying 01:00");
  EXPECT_NEAR(RowOf("x")->progressBar->Value(), 0.5, 1e-3);
}

// The shipped slot sheet: a ruin's exploration counts the time spent up and fills its bar, also
// when the march list of its arrival came before the staying reply; a troop at the alliance farm
// has a row on its way, while it gathers (the farm's entry counted down) and on its way home.
TEST_F(FieldUITest, TheShippedSheetGivesRuinAndAllianceFarmMarchesTheirText) {
  // The first rebuild runs with a staying reply that has no entry for the explorer, as when the
  // march list comes first.
  auto staying = std::make_shared<pc::RspMySingleMarchStayingInfo_data>();
  core::GameData::FieldInfo()->rspMySingleMarchStayingInfo_data = staying;
  auto explorer = HudMarch("early", FieldObjType::FO_Ruins,
                           SingleMarchCurrentState::SMCS_ArrivedAtDest, -60, 40, {494, 502});
  explorer.Purpose = static_cast<uint16_t>(SingleMarchPurpose::SMPP_Explore);
  Singles() = {explorer};
  Rebuild();
  pc::MyFieldRuinsDetailInfo ruin;
  ruin.MarchUUID = "early";
  // 90 s spent of 360 s: the text counts up to 01:30 and the bar stands at 90/360 = 0.25. A
  // countdown would show the remaining 270 s as 04:30.
  ruin.ExploreStartTick = kHudNow - 90 * kSec;
  ruin.ExploreEndTick = kHudNow + 270 * kSec;
  // The entry comes in a new reply object, so a row that had held on to the earlier one would
  // still find nothing.
  staying = std::make_shared<pc::RspMySingleMarchStayingInfo_data>();
  staying->RuinsInfo = std::vector<pc::MyFieldRuinsDetailInfo>{ruin};
  core::GameData::FieldInfo()->rspMySingleMarchStayingInfo_data = staying;
  Rebuild();
  ASSERT_NE(RowOf("early"), nullptr);
  EXPECT_EQ(RowOf("early")->lbMarchState->Text(), "Exploring 01:30");
  ruin.MarchUUID = "ruin";
  staying->RuinsInfo = std::vector<pc::MyFieldRuinsDetailInfo>{ruin};
  // The farm's entry is present in all the farm cases, also while the troop travels. That proves
  // that the march's own state decides which clock is shown.
  staying->AlFarmInfo = std::vector<pc::MyFieldAllianceFarmOccupyingInfo>{HudFarmGathering("farm")};
  core::GameData::FieldInfo()->rspMySingleMarchStayingInfo_data = staying;
  struct Case {
    std::string uuid;
    FieldObjType target;
    SingleMarchCurrentState state;
    SingleMarchPurpose purpose;
    std::string text;
    double bar;
  } cases[] = {
      {"ruin", FieldObjType::FO_Ruins, SingleMarchCurrentState::SMCS_ArrivedAtDest,
       SingleMarchPurpose::SMPP_Explore, "Exploring 01:30", 0.25},
      {"farm", FieldObjType::FO_AllianceFarm1, SingleMarchCurrentState::SMCS_MovingToDest,
       SingleMarchPurpose::SMPP_SupportTroop, "Marching to X:518 Y:487 00:40", 0.4},
      {"farm", FieldObjType::FO_AllianceFarm1, SingleMarchCurrentState::SMCS_ArrivedAtDest,
       SingleMarchPurpose::SMPP_SupportTroop, "Gathering 01:30", 0.75},
      {"farm", FieldObjType::FO_AllianceFarm1, SingleMarchCurrentState::SMCS_ReturningToHome,
       SingleMarchPurpose::SMPP_SupportTroop, "Returning 00:40", 0.4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The cases share one line, 40 s left of 100 s. Travelling marches therefore show 00:40 and
    // 0.4, while arrived ones take their time and bar from the staying entries.
    auto m = HudMarch(c.uuid, c.target, c.state, -60, 40, {518, 487});
    m.Purpose = static_cast<uint16_t>(c.purpose);
    Singles() = {m};
    Rebuild();
    MarchUI* row = RowOf(c.uuid);
    // The row is read right below, so a missing one has to end the test.
    ASSERT_NE(row, nullptr) << "no row";
    EXPECT_EQ(row->lbMarchState->Text(), c.text);
    EXPECT_NEAR(row->progressBar->Value(), c.bar, 1e-3);
    EXPECT_TRUE(row->button->GetObject().ActiveSelf());
  }
}

// A row the pool hands from a gone march to a troop at the alliance farm whose staying entry
// has not come yet: the farm's state sets no text, and the gone march's text is not left there.
TEST_F(FieldUITest, AnEmptiedRowKeepsNoTextOfItsOldMarch) {
  Singles() = {
      HudMarch("m", FieldObjType::FO_Food, SingleMarchCurrentState::SMCS_MovingToDest, 0, 60)};
  Rebuild();
  MarchUI* row = RowOf("m");
  ASSERT_NE(row, nullptr);
  // Makes sure the row did hold a text, for otherwise finding it empty later would prove nothing.
  ASSERT_EQ(row->lbMarchState->Text(), "Marching to X:503 Y:500 01:00");

  // The troop has arrived, but this test sets up no farm entry for it, so there is no time to
  // show.
  auto farm = HudMarch("farm", FieldObjType::FO_AllianceFarm1,
                       SingleMarchCurrentState::SMCS_ArrivedAtDest, -60, -1, {518, 487});
  farm.Purpose = static_cast<uint16_t>(SingleMarchPurpose::SMPP_SupportTroop);
  Singles() = {farm};
  Rebuild();
  // The check depends on the pool handing out the same row again; another row would have been
  // empty anyway.
  ASSERT_EQ(RowOf("farm"), row) << "the pool's first hidden row";
  EXPECT_EQ(row->lbMarchState->Text(), "");

  // The same rule without the pool: the row is filled and cleared directly, and no rebuild is
  // involved.
  row->SetInfo(
      HudMarch("m", FieldObjType::FO_Food, SingleMarchCurrentState::SMCS_MovingToDest, 0, 60));
  row->Clear();
  EXPECT_EQ(row->lbMarchState->Text(), "");
}

TEST_F(FieldUITest, ASpeedUpKeepsTheRowAndItsBarTotal) {
  Singles() = {
      HudMarch("m", FieldObjType::FO_Food, SingleMarchCurrentState::SMCS_MovingToDest, -50, 50)};
  Rebuild();
  MarchUI* row = RowOf("m");
  ASSERT_NE(row, nullptr);
  // 50 s left of a 100 s journey.
  EXPECT_NEAR(row->progressBar->Value(), 0.5, 1e-3);

  // Half of what is left is saved: the same row, its bar drops to a quarter.
  Singles()[0].Line->EndTick = kHudNow;
  // The end is now 25 s away, while the begin tick and the base duration stay untouched.
  Singles()[0].Line->EndTick += 25 * kSec;
  Rebuild();
  // The march must keep its row across the change, so the row's identity is compared and not just
  // its uuid.
  EXPECT_EQ(RowOf("m"), row);
  // 25 s against the unchanged total of 100 s. A total taken anew from the line's ticks would be
  // 75 s and give 0.33.
  EXPECT_NEAR(row->progressBar->Value(), 0.25, 1e-3);
}

TEST_F(FieldUITest, ACountdownStandsStillWhileTheForcedTutorialHoldsItsTimers) {
  // Puts a fake town in place for this test, whose fields switch the tutorial's hold on and off.
  test::ScopedHubTown town;
  town.fake.forcedTuto = true;
  town.fake.pauseTimer = true;
  // What the field view leaves in the tick each frame of the hold: the frame's length.
  town.fake.pauseTick = kSec / 30;
  Singles() = {
      HudMarch("m", FieldObjType::FO_Food, SingleMarchCurrentState::SMCS_MovingToDest, 0, 60)};
  Rebuild();
  // Taken once the hold is on, and compared as text: the shown countdown is what has to stand
  // still.
  const std::string held = RowOf("m")->lbMarchState->Text();
  services_.transport.serverTick += 2 * kSec;
  Frames(60);  // two seconds of frames, and two of the server's clock: the hold takes both
  EXPECT_EQ(RowOf("m")->lbMarchState->Text(), held);
  // The hold ends and its per-frame tick goes back to zero, so the countdown follows the server's
  // clock again.
  town.fake.pauseTimer = false;
  town.fake.pauseTick = 0;
  // Ten more seconds stay well short of the 60 s line's end, so the text changes because the
  // countdown runs and not because the march is over.
  services_.transport.serverTick += 10 * kSec;
  Frames(1);
  EXPECT_NE(RowOf("m")->lbMarchState->Text(), held);
}

TEST_F(FieldUITest, TheRecallPromptWarnsOfALeaderBuffAndARallyRecallsMyMarchInIt) {
  // Created after the fixture's recorder, so it is the sink that gets the prompts; it goes at the
  // end of the test, before the fixture's members do.
  RecordingPrompts prompts;
  auto buffed =
      HudMarch("g", FieldObjType::FO_Food, SingleMarchCurrentState::SMCS_ArrivedAtDest, -60, -1);
  buffed.LeaderBuffInfo->LeaderBuffType =
      static_cast<uint16_t>(nDataTables::BattleRollTypeGroup::BRTG_Defense);
  // The buff has ten minutes left, so it counts as running at kHudNow.
  buffed.LeaderBuffInfo->LeaderBuffEndTick = kHudNow + 600 * kSec;
  // A pool row is filled by hand here. The prompt depends on the row's own info, so neither the
  // march list nor a rebuild is needed.
  MarchUI* row = hud_->liMarchUI[0];
  row->SetInfo(buffed);
  row->OnReturn();
  row->SetInfo(
      HudMarch("p", FieldObjType::FO_Food, SingleMarchCurrentState::SMCS_ArrivedAtDest, -60, -1));
  row->OnReturn();
  // The prompts in call order: first the buffed march's warning, then the plain question for the
  // march without a buff.
  EXPECT_EQ(prompts.prompts,
            (std::vector<std::string>{"Recalling the march ends the leader buff. Recall it?",
                                      "Recall this march?"}));

  auto mine =
      HudMarch("mine", FieldObjType::FO_Town, SingleMarchCurrentState::SMCS_ArrivedAtDest, -60, -1);
  // This uuid links the lord's march to the rally; the recall looks for it in the march list.
  mine.MultiMarchUUID = "r";
  Singles() = {mine};
  // The row has just held a single march and is emptied before it takes a rally.
  row->Clear();
  row->SetInfo(HudRally("r", MultiMarchCurrentState::MMCS_MovingToDest, -10, 60));
  // The rally's row recalls the lord's own march in it, not the rally as a whole.
  EXPECT_EQ(row->RecallUUID(), "mine");
  Singles().clear();
  // With none of the lord's marches in the rally, the recall falls back to the rally's own uuid.
  EXPECT_EQ(row->RecallUUID(), "r");
}

TEST_F(FieldUITest, TheTownArrowPointsHomeAndHidesWhileTheTownIsInView) {
  // A reference into the live field info: assigning to it moves the view's centre, and the arrow
  // follows on the next frame.
  auto& centre = core::GameData::FieldInfo()->centerCoordinate;
  engine::Object* group = hud_->view->gMoveBackMyTownGroup.Get();
  centre = {500, 480};  // the town lies straight up the map
  Frames(1);
  EXPECT_TRUE(group->ActiveSelf());
  const float z = hud_->view->MoveBackMyTown->LocalEulerAngles().z;
  // Brings the angle into 0 to 360 first, since one direction may be reported as -135 or as 225:
  // (-135 + 360) mod 360 = 225.
  EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 225.0f, 1e-2f);  // -135 degrees
  // From (500, 480) to the town at (500, 500) is 20 tiles, shown as 20 km.
  EXPECT_EQ(hud_->view->lbCastleOffsetDistance->Text(), "20km");
  centre = {500, 500};
  Frames(1);
  EXPECT_FALSE(group->ActiveSelf());
}

TEST_F(FieldUITest, TheShortagePopupPointsAtTheFirstSlotResearchNotLearned) {
  // Replaces the learned list with the given technologies, each at level 1, so no case inherits
  // from the one before.
  auto learned = [](std::vector<nDataTables::TechnologyType> types) {
    auto techs = std::make_shared<pc::RspMyLearnedTechnologies_data>();
    for (auto t : types) {
      pc::TechnologyInfo info;
      info.TechnologyType = static_cast<uint16_t>(t);
      info.Level = 1;
      techs->TechInfoList->push_back(info);
    }
    core::GameData::MyTownInfo->MyLearnedTechnologies_data = techs;
  };
  using T = nDataTables::TechnologyType;
  // Each case learns one slot technology more than the last, and the answer is the first one not
  // yet learned. With all three learned nothing is left to point at, and the answer stays on the
  // third.
  struct Case {
    std::vector<T> learned;
    T next;
  } cases[] = {{{}, T::TTG_TroopSlot_Tear1},
               {{T::TTG_TroopSlot_Tear1}, T::TTG_TroopSlot_Tear2},
               {{T::TTG_TroopSlot_Tear1, T::TTG_TroopSlot_Tear2}, T::TTG_TroopSlot_Tear3},
               {{T::TTG_TroopSlot_Tear1, T::TTG_TroopSlot_Tear2, T::TTG_TroopSlot_Tear3},
                T::TTG_TroopSlot_Tear3}};
  for (const Case& c : cases) {
    learned(c.learned);
    EXPECT_EQ(MarchCountLackPopup::NextTroopSlotTechnology(), c.next) << c.learned.size();
  }
  ui_->MakePopup(ui::PopupType::MarchCountLack);
  Frames(2);
  // Looks for the finished sentence, so both the text lookup and the number put into it are
  // covered; on failure the whole dump is printed.
  EXPECT_NE(Dump().find("No march slot is free (1 in use)."), std::string::npos) << Dump();
}

}  // namespace
}  // namespace field::testing
