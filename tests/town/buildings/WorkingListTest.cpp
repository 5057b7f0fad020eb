/*
 * Checks the working list popup by driving it as a player would: a test writes town state into the
 * shared game data, opens the popup, lets frames pass, then reads labels, toggles and locks by
 * object path and taps buttons. The outcome of a tap is read from the commands sent, the requests
 * noted, the hooks called or the popup that opened. The left side is addressed as "Left/<kind>",
 * where 1 holds marches, 2 work slots, 3 research, 4 training, 5 weapon crafting and 6 treatment.
 * Changing the data tells an open list nothing by itself, so state is set before opening, or
 * followed by a notice or further frames. The game data, tables and hooks outlive a single test,
 * which is why the fixtures put back what they changed.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/GameData.h"
#include "protocol/FieldCommands.h"
#include "protocol/TroopCommands.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/march/MarchPath.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/ActionButtonTable.h"
#include "tables/groups/RallyTable.h"
#include "tables/groups/WorkingListTable.h"
#include "town/buildings/BuildingTestSupport.h"
#include "town/buildings/BuildingsCommon.h"
#include "town/buildings/WorkingListPopup.h"

namespace town::testing {
namespace {

using nDataTables::BuildHammerSlot;
using nDataTables::BuildHammerType;
using nDataTables::BuildingState;
using nDataTables::TownBuildHammerWorkState;
using nDataTables::WorkinglistNotiCountType;

// Base fixture for the list's tests. Its path helpers answer false for an object that does not
// exist, so an expected false also passes when the path is wrong; where presence matters, pair it
// with a Find or a text check.
class WorkingListTest : public BuildingScreenTest {
 protected:
  void TearDown() override {
    // The count list is static: counts left here would show up as badges in whichever test opens
    // the list next.
    core::GameData::WorkingListCountList.clear();
    BuildingScreenTest::TearDown();
  }
  // Gives the popup two frames before looking it up. The result is null when the popup did not
  // open, hence the ASSERT_NE in callers that go on to use it.
  engine::Object* OpenList() {
    ui_->MakePopup<WorkingListPopup>(ui::PopupType::WorkingList);
    Frames(2);
    return ui_->GetPopupObj(ui::PopupType::WorkingList);
  }
  // False covers three cases: no object at the path, an object without a toggle, and a toggle that
  // is off.
  static bool On(engine::Object* root, const std::string& path) {
    engine::Object* o = root->Find(path);
    auto* t = o ? o->GetComponent<widgets::UIToggle>() : nullptr;
    return t && t->Value();
  }
  // Asks for activity in the hierarchy, so an object that is itself active under a hidden parent
  // counts as not shown.
  static bool Shown(engine::Object* root, const std::string& path) {
    engine::Object* o = root->Find(path);
    return o && o->ActiveInHierarchy();
  }
  // Writes the state straight into the building data without raising a notice, so call it before
  // OpenList.
  static void SetAcademy(BuildingState state) {
    for (auto& b : Buildings()) {
      if (b.Type == static_cast<uint16_t>(BuildingType::BT_Academy))
        b.State = static_cast<uint16_t>(state);
    }
  }
};

// With nothing running the left side is folded and the shortcuts side open; one running research
// turns that round. The placeholder is checked by its beginning: rfind with position 0 returns 0
// only if the text starts with "Build a ".
TEST_F(WorkingListTest, NoWorkOpensTheShortcutsAndOneResearchOnlyItsSection) {
  engine::Object* list = OpenList();
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(On(list, "LeftToggle"));
  EXPECT_TRUE(On(list, "RightToggle"));
  // a missing facility leaves the section its one placeholder row
  EXPECT_EQ(Text(list, "Left/5/Items/1/Empty").rfind("Build a ", 0), 0u);
  // The placeholder is row 1, so a second row would mean that real rows were added beside it.
  EXPECT_EQ(list->Find("Left/5/Items/2"), nullptr);
  ui_->CloseAllPopup();
  Frames(1);

  SetAcademy(BuildingState::BuildingState_Research);
  list = OpenList();
  EXPECT_TRUE(On(list, "LeftToggle"));
  EXPECT_FALSE(On(list, "RightToggle"));
  // Compares each toggle with kind == 3, which proves at once that the research section is
  // unfolded and that the other five stay folded.
  for (int kind = 1; kind <= 6; ++kind)
    EXPECT_EQ(On(list, "Left/" + std::to_string(kind) + "/Toggle"), kind == 3) << kind;
}

// The sections stand one under the other, each section's rows too; only the work slots' icon
// names its atlas (UICommon, which this build does not ship). A shortcut's lock shows when its
// facility is not usable.
TEST_F(WorkingListTest, SectionsAndRowsAreLaidOutAndTheShortcutItemSetsItsIcon) {
  SetAcademy(BuildingState::BuildingState_Research);
  engine::Object* list = OpenList();
  ASSERT_NE(list, nullptr);
  Frames(2);
  // Starts above any real position so that the first section passes; after that each y must be
  // lower than the one before, since y falls down the screen. The list of kinds is the expected
  // order, with research (3) last although its number is not the highest.
  float previous = 1e9f;
  for (int kind : {1, 2, 4, 5, 6, 3}) {
    const float y = list->Find("Left/" + std::to_string(kind))->LocalPosition().y;
    EXPECT_LT(y, previous) << kind;
    previous = y;
  }
  // The number of slot rows comes from the base fixture's town, so the row order is compared only
  // when a second row exists.
  if (list->Find("Left/2/Items/2")) {
    EXPECT_LT(list->Find("Left/2/Items/2")->LocalPosition().y,
              list->Find("Left/2/Items/1")->LocalPosition().y);
  }
  EXPECT_EQ(list->Find("Left/2/Icon")->GetComponent<widgets::UISprite>()->SpriteName(),
            "icon_buildhammer");

  // The shortcut item is built on its own under the open list, so that both forms of SetIcon can
  // be tried without depending on table rows.
  auto* item = widgets::CreateView<WorkingListShorcutItem>(*engine_, "", list, "Probe");
  // The counter tells the outcomes apart. The first click adds 1 and the second adds 10 if the
  // popup type and building arrive unchanged, giving 11. A first action still attached would give
  // 12, and wrong arguments would leave it at 1.
  int taps = 0;
  // The third argument is whether the facility is usable: false shows the lock, yet the click
  // below still runs the action.
  item->SetIcon("icon_x", "Somewhere", false, [&taps] { ++taps; });
  EXPECT_TRUE(item->lockPart->ActiveSelf());
  EXPECT_EQ(item->iconLabel->Text(), "Somewhere");
  item->button->Click();
  item->SetIcon(
      "icon_x", "Somewhere", true,
      [&taps](ui::PopupType p, BuildingType b) {
        taps += p == ui::PopupType::WorkingList && b == BuildingType::BT_Academy ? 10 : 0;
      },
      ui::PopupType::WorkingList, BuildingType::BT_Academy);
  EXPECT_FALSE(item->lockPart->ActiveSelf());
  item->button->Click();
  EXPECT_EQ(taps, 11);
}

// Two kinds of the same section are added up, footman 1 + siege 1 = "2" on section 4. A count of 0
// is stored for technology to show that an entry alone does not bring up a badge; the sum has to
// be above zero.
TEST_F(WorkingListTest, TheBadgeAddsTheSectionsCountKinds) {
  core::GameData::WorkingListCountList[WorkinglistNotiCountType::Collect_FootmanBarrack] = 1;
  core::GameData::WorkingListCountList[WorkinglistNotiCountType::Collect_SiegeBarrack] = 1;
  core::GameData::WorkingListCountList[WorkinglistNotiCountType::Collect_Technology] = 0;
  engine::Object* list = OpenList();
  EXPECT_TRUE(Shown(list, "Left/4/Noti"));
  EXPECT_EQ(Text(list, "Left/4/Noti"), "2");
  EXPECT_FALSE(Shown(list, "Left/3/Noti"));
}

// Pins the edge of the free window: with 300 seconds left the upgrade still costs, with 299 it is
// free. The limit itself is therefore outside the window.
TEST_F(WorkingListTest, AnUpgradeIsFreeOnlyInsideTheWindow) {
  struct Case {
    int64_t left;
    bool free;
  };
  for (const Case c : {Case{300, false}, Case{299, true}}) {
    // The slot's end is given as an absolute server tick, so the seconds left are scaled by kSec
    // and added to the current tick.
    SetHammers({Hammer(BuildHammerType::BHT_Permanent, BuildHammerSlot::BHS_First,
                       TownBuildHammerWorkState::TBHWS_Upgrading, 11,
                       buildings::ServerTick() + c.left * kSec)});
    engine::Object* list = OpenList();
    // Comparing the result of the text check with c.free lets one line demand "Free" in one case
    // and forbid it in the other.
    EXPECT_EQ(Text(list, "Left/2/Items/1/Btn/Button/Label") == "Free", c.free) << c.left;
    EXPECT_EQ(Shown(list, "Left/2/Items/1/Btn/Button/Noti"), c.free) << c.left;
    if (!c.free) {
      // help when the alliance allows it, else the gold and item pair
      EXPECT_TRUE(Shown(list, "Left/2/Items/1/Pair") ||
                  Text(list, "Left/2/Items/1/Btn/Button/Label") == "Help")
          << c.left;
    }
    // Running work unfolds the section whether or not it can be finished for free.
    EXPECT_TRUE(On(list, "Left/2/Toggle"));
    // Closed, with a frame to let it go, so that the next case opens a list built from its own
    // work slot.
    ui_->CloseAllPopup();
    Frames(1);
  }
}

TEST_F(WorkingListTest, WorkSlotsShowInSlotOrderAndTheAcademyShortcutCollectsFirst) {
  // The slots are handed over with the second one first, so the rows can come out right only if
  // the list orders them by slot and not by arrival.
  SetHammers({Hammer(BuildHammerType::BHT_Period, BuildHammerSlot::BHS_Second,
                     TownBuildHammerWorkState::TBHWS_Idle),
              Hammer(BuildHammerType::BHT_Permanent, BuildHammerSlot::BHS_First,
                     TownBuildHammerWorkState::TBHWS_Idle)});
  SetAcademy(BuildingState::BuildingState_ResearchDone);
  engine::Object* list = OpenList();
  auto sprite = [&](int n) {
    engine::Object* o = list->Find("Left/2/Items/" + std::to_string(n) + "/Wait/Sprite");
    auto* s = o ? o->GetComponent<widgets::UISprite>() : nullptr;
    return s ? s->SpriteName() : std::string("<none>");
  };
  EXPECT_EQ(sprite(1), "icon_buildhammer");
  EXPECT_EQ(sprite(2), "icon_buildhammer2");
  // shortcuts in table order; one whose building the town lacks shows the lock
  EXPECT_TRUE(Shown(list, "Shortcuts/2/Lock"));   // hospital
  EXPECT_FALSE(Shown(list, "Shortcuts/3/Lock"));  // academy
  // a finished research: its row offers the collect
  EXPECT_EQ(Text(list, "Left/3/Items/1/Btn/Button/Label"), "Collect");
  Tap(list->Find("Left/3/Items/1/Btn/Button"));
  EXPECT_EQ(Sent(pc::CommandID::CollectTownTech), 1u);

  // A row's button is given a new action, never a second one.
  auto* item = list->Find("Left/3/Items/1")->GetComponent<WorkingListItem>();
  // The row has already been tapped with its collect action, so this is a button in use that gets
  // its action replaced.
  ASSERT_NE(item, nullptr);
  int first = 0, second = 0;
  // Two actions are set in a row before a single tap. Only the second may run, and the collect
  // count staying at 1 below shows that the row's original action is gone too.
  item->SetBtnPart(false, "A", [&] { ++first; });
  item->SetBtnPart(true, "B", [&] { ++second; });
  Tap(list->Find("Left/3/Items/1/Btn/Button"));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(Sent(pc::CommandID::CollectTownTech), 1u);
}

// A section's fold toggle runs the handlers it came with last-listed first.
TEST_F(WorkingListTest, ASectionsFoldHandlersRunLastListedFirst) {
  // The title item stands alone here, without the popup, so the three handlers below are the ones
  // whose order gets recorded.
  auto* title = engine_->CreateObject("title")->AddComponent<WorkingListTitleItem>();
  std::vector<int> order;
  for (int i : {1, 2, 3}) {
    // Added before the first frame runs, which makes them handlers the toggle came with. Added as
    // 1, 2, 3, they are expected to run as 3, 2, 1.
    widgets::EventDelegate::Add(title->listToggle->onChange, [&order, i] { order.push_back(i); });
  }
  Frames(1);
  // Set to the opposite of its present value, so that the toggle really changes whatever it
  // started as.
  title->listToggle->Set(!title->listToggle->Value(), true);
  EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
}

// An idle rented slot that is no longer active gets a waiting row with a message of its own. Its
// button leads to the pay-gold popup, which carries the rental's price of 100.
TEST_F(WorkingListTest, AnExpiredRentalOffersTheRentalAtTheItemsPrice) {
  SetHammers({Hammer(BuildHammerType::BHT_Period, BuildHammerSlot::BHS_Second,
                     TownBuildHammerWorkState::TBHWS_Idle, 0, 0, /*active=*/false)});
  engine::Object* list = OpenList();
  EXPECT_EQ(Text(list, "Left/2/Items/1/Wait/Label"), "The rental has run out.");
  EXPECT_FALSE(On(list, "Left/2/Toggle"));  // a waiting row leaves the section folded
  Tap(list->Find("Left/2/Items/1/Btn/Button"));
  engine::Object* pay = ui_->GetPopupObj(ui::PopupType::UseGoldCoin);
  ASSERT_NE(pay, nullptr);
  EXPECT_EQ(Text(pay, "GoldCoin"), "100");
}

// A hub that lets the alliance be asked for help of the listed kinds.
class HelpingHub : public ui::testing::RecordingHub {
 public:
  // Empty until AllowHelp fills it, and an empty list refuses every kind.
  std::vector<nDataTables::AllianceHelpType> allowed;
  bool CheckAllowedRequestAllianceHelp(nDataTables::AllianceHelpType type) const override {
    return std::find(allowed.begin(), allowed.end(), type) != allowed.end();
  }
};

// Adds what the row tests need: a recorder in place of the speed-up hook, and a second hub that
// can be swapped in to permit alliance help.
class WorkingListRowTest : public WorkingListTest {
 protected:
  void SetUp() override {
    WorkingListTest::SetUp();
    // Copied before the hook is replaced. Saved afterwards, the copy would hold the lambda below,
    // which captures this fixture and must not outlast it.
    saved_ = GetWorkingListHooks();
    GetWorkingListHooks().setBoostItem = [this](engine::Object&, BoostItemKind kind,
                                                const pc::BuildingObj* building) {
      // Notes the building by its position, or -1 when the caller passes none, so that a plain
      // comparison of pairs is enough in the tests.
      boosts_.emplace_back(kind, building ? building->Pos : -1);
    };
  }
  void TearDown() override {
    // The popup goes first, while the hub and hooks it was opened with are still in place; the hub
    // pointer then has to leave helping_, which is destroyed with the fixture.
    ui_->CloseAllPopup();
    Frames(1);
    core::services::Set<core::services::Hub>(&hub_);
    GetWorkingListHooks() = saved_;
    WorkingListTest::TearDown();
  }
  // Installs the helping hub for the whole program, not for one list. It stays until hub_ is set
  // again, by the test or by TearDown.
  void AllowHelp(std::vector<nDataTables::AllianceHelpType> types) {
    helping_.allowed = std::move(types);
    core::services::Set<core::services::Hub>(&helping_);
  }
  void Close() {
    ui_->CloseAllPopup();
    Frames(1);
  }
  // Picks the building by its position, not its type. As with SetAcademy, no notice is raised.
  static void SetState(int pos, BuildingState state) {
    for (auto& b : Buildings()) {
      if (b.Pos == pos) b.State = static_cast<uint16_t>(state);
    }
  }

  HelpingHub helping_;
  // Speed-up calls in the order they came, as kind and building position. It grows across taps, so
  // a test with several taps clears it in between.
  std::vector<std::pair<BoostItemKind, int>> boosts_;

 private:
  // The hooks as they were before SetUp, put back by TearDown.
  WorkingListHooks saved_;
};

// Each building kind through its states: the start button while idle, the gold and item pair
// (or the alliance's help where it may be asked) while working, the collect once done.
TEST_F(WorkingListRowTest, BuildingRowsStartSpeedUpHelpAndCollectByKind) {
  using nDataTables::AllianceHelpType;
  // The workshop and the hospital are added at positions 7 and 8, the ones the cases below use;
  // the academy at 3 and the barrack at 4 are already there.
  Buildings().push_back(Building(7, BuildingType::BT_BattleWorkshop, 1));
  Buildings().push_back(Building(8, BuildingType::BT_Hospital, 1));
  // The craft data is nested, so it is filled level by level down to the weapon before the answer
  // is handed to the town.
  auto craft = std::make_shared<pc::RspGetDefenseWeaponCraftInfo_data>();
  craft->BattleWorkshopInfo = std::make_shared<pc::MyTownBattleWorkshopInfo>();
  craft->BattleWorkshopInfo->CraftDefenseWeapon = std::make_shared<pc::DefenseWeaponObj>();
  core::GameData::MyTownInfo->DefenseWeaponCraftInfo_data = craft;
  // One row per building kind. The position serves twice, to set the state and as the position
  // expected from the speed-up hook. An empty help marks a kind that cannot ask the alliance.
  struct Case {
    int section, pos;
    std::string start;
    BuildingState working, done;
    BoostItemKind boost;
    std::optional<AllianceHelpType> help;
    pc::CommandID collect;
  };
  const Case cases[] = {
      {3, 3, "Research", BuildingState::BuildingState_Research,
       BuildingState::BuildingState_ResearchDone, BoostItemKind::TownTechResearch,
       AllianceHelpType::ALHT_TownTech, pc::CommandID::CollectTownTech},
      {4, 4, "Train", BuildingState::BuildingState_Training,
       BuildingState::BuildingState_TrainingDone, BoostItemKind::UnitTraining, std::nullopt,
       pc::CommandID::CollectTrainedUnit},
      {5, 7, "Craft", BuildingState::BuildingState_CraftingDefenseWeapon,
       BuildingState::BuildingState_CraftingDone, BoostItemKind::DefenseWeaponCraft, std::nullopt,
       pc::CommandID::CollectDefenseWeapon},
      {6, 8, "Treat", BuildingState::BuildingState_TreatmentInjured,
       BuildingState::BuildingState_TreatmentInjuredDone, BoostItemKind::UnitTreatment,
       AllianceHelpType::ALHT_Treat, pc::CommandID::CollectTreatedTroop},
  };
  // Allows more than the cases need, so that training and crafting keep their pair because they
  // have no help of their own, not because the hub refused it.
  const std::vector<AllianceHelpType> everyHelp = {
      AllianceHelpType::ALHT_TownTech, AllianceHelpType::ALHT_Treat, AllianceHelpType::ALHT_Hammer0,
      AllianceHelpType::ALHT_Hammer1};
  // Each case walks one building through idle, working without help, working with help, and done.
  // The list is closed and opened again between the states because SetState alone does not
  // announce the change.
  for (const Case& c : cases) {
    const std::string row = "Left/" + std::to_string(c.section) + "/Items/1/";
    SCOPED_TRACE(row);
    SetState(c.pos, BuildingState::BuildingState_None);
    engine::Object* list = OpenList();
    EXPECT_TRUE(Shown(list, row + "Wait"));
    EXPECT_EQ(Text(list, row + "Btn/Button/Label"), c.start);
    EXPECT_FALSE(On(list, "Left/" + std::to_string(c.section) + "/Toggle"));
    Close();

    SetState(c.pos, c.working);
    list = OpenList();
    EXPECT_TRUE(Shown(list, row + "Pair"));
    EXPECT_FALSE(Shown(list, row + "Btn"));
    EXPECT_EQ(Text(list, row + "Pair/Immediate/Label"), "Finish");
    EXPECT_EQ(Text(list, row + "Pair/Accel/Label"), "Speed up");
    // Cleared so that the comparison sees this tap alone; for the academy it must be exactly
    // {TownTechResearch, 3}.
    boosts_.clear();
    Tap(list->Find(row + "Pair/Accel"));
    EXPECT_EQ(boosts_, (std::vector<std::pair<BoostItemKind, int>>{{c.boost, c.pos}}));
    Close();
    // The finish button is tried on a newly opened list, apart from whatever the speed-up tap did
    // to the previous one.
    list = OpenList();
    Tap(list->Find(row + "Pair/Immediate"));
    EXPECT_NE(ui_->GetPopupObj(ui::PopupType::UseGoldCoin), nullptr);
    Close();

    // help takes the pair's place where the alliance may be asked; the kinds without help keep
    // the pair
    AllowHelp(everyHelp);
    list = OpenList();
    // The negated optional is true when it is empty, so the pair must show for kinds without help
    // and be hidden for those with it.
    EXPECT_EQ(Shown(list, row + "Pair"), !c.help);
    if (c.help) {
      EXPECT_EQ(Text(list, row + "Btn/Button/Label"), "Help");
      EXPECT_TRUE(Shown(list, row + "Btn/Button/Noti"));
      // The request is matched as a whole list of name and number, so earlier requests have to go
      // first.
      actions_.requests.clear();
      Tap(list->Find(row + "Btn/Button"));
      EXPECT_EQ(actions_.requests, (std::vector<std::pair<std::string, int32_t>>{
                                       {"ReqRequestAllianceHelp", static_cast<int32_t>(*c.help)}}));
    }
    Close();
    // The plain hub returns before the next case. Otherwise the hospital's first working step
    // would already find help allowed and show "Help" where the pair is expected.
    core::services::Set<core::services::Hub>(&hub_);

    SetState(c.pos, c.done);
    list = OpenList();
    EXPECT_EQ(Text(list, row + "Btn/Button/Label"), "Collect");
    EXPECT_TRUE(Shown(list, row + "Btn/Button/Noti"));
    EXPECT_EQ(Text(list, row + "Basic/Progress/Label"),
              rules::GameUtils::GetTimeTextUseSec(int64_t{0}));
    // Compared as a difference, so commands sent earlier in the test do not matter.
    const std::size_t before = Sent(c.collect);
    Tap(list->Find(row + "Btn/Button"));
    EXPECT_EQ(Sent(c.collect), before + 1);
    Close();
  }
}

// A building that starts an upgrade while the list is open takes its work row away; a row of
// another building stays.
TEST_F(WorkingListRowTest, AnAcademyThatStartsUpgradingLeavesItsSection) {
  SetState(3, BuildingState::BuildingState_None);
  engine::Object* list = OpenList();
  ASSERT_TRUE(Shown(list, "Left/3/Items/1/Wait"));
  ASSERT_TRUE(Shown(list, "Left/4/Items/1/Wait"));
  // The state is already Upgrading when the notice for position 3 goes out, so a listener that
  // looks the building up finds the new state.
  SetState(3, BuildingState::BuildingState_Upgrading);
  pc::HammerObj hammer;
  hammer.BuildingPos = 3;
  hub_.list.NotifyHook(&core::GameNotification::OnStartHammerTimer, hammer);
  Frames(1);
  // The row object itself must be gone, not merely hidden; Shown could not tell these two apart.
  EXPECT_EQ(list->Find("Left/3/Items/1"), nullptr);
  EXPECT_TRUE(Shown(list, "Left/4/Items/1/Wait"));
}

// Work slots: help on an upgrade asks for the slot's own kind; a demolition is never helped.
TEST_F(WorkingListRowTest, AWorkSlotAsksHelpForItsKindAndNeverForADemolition) {
  using nDataTables::AllianceHelpType;
  // An hour away, far outside the free window, so the button cannot turn into "Free" and hide what
  // is being tested.
  const int64_t end = buildings::ServerTick() + 3600 * kSec;
  SetHammers({Hammer(BuildHammerType::BHT_Permanent, BuildHammerSlot::BHS_First,
                     TownBuildHammerWorkState::TBHWS_Demolishing, 5, end),
              Hammer(BuildHammerType::BHT_Period, BuildHammerSlot::BHS_Second,
                     TownBuildHammerWorkState::TBHWS_Upgrading, 4, end)});
  // Both slot kinds are allowed, so the demolition keeping its pair cannot be put down to a
  // refusal by the hub.
  AllowHelp({AllianceHelpType::ALHT_Hammer0, AllianceHelpType::ALHT_Hammer1});
  engine::Object* list = OpenList();
  EXPECT_TRUE(Shown(list, "Left/2/Items/1/Pair"));
  Tap(list->Find("Left/2/Items/1/Pair/Accel"));
  EXPECT_EQ(boosts_,
            (std::vector<std::pair<BoostItemKind, int>>{{BoostItemKind::BuildingDemolish, 5}}));
  Close();
  list = OpenList();
  EXPECT_EQ(Text(list, "Left/2/Items/2/Btn/Button/Label"), "Help");
  actions_.requests.clear();
  // The second slot must ask with Hammer1. Both kinds are permitted, so asking with the first
  // slot's kind would go through and be caught only by the number compared here.
  Tap(list->Find("Left/2/Items/2/Btn/Button"));
  EXPECT_EQ(actions_.requests,
            (std::vector<std::pair<std::string, int32_t>>{
                {"ReqRequestAllianceHelp", static_cast<int32_t>(AllianceHelpType::ALHT_Hammer1)}}));
}

namespace march {

using nDataTables::FieldObjType;
using SMCS = nDataTables::SingleMarchCurrentState;

std::shared_ptr<pc::MarchLinePos> At(float x, float y) {
  auto p = std::make_shared<pc::MarchLinePos>();
  p->Pos = std::vector<float>{x, y};
  return p;
}

// Builds a march between the cell 500,500 and dst, which needs at least two entries. The half
// added to each coordinate puts the line's ends in the middle of their cells. Marches whose timer
// lives elsewhere, or that have none, pass 0 for both ticks. The purpose is an attack until the
// caller changes it.
pc::SingleMarchInfo March(const std::string& uuid, SMCS state, FieldObjType type,
                          std::vector<int32_t> dst, int64_t begin, int64_t end) {
  pc::SingleMarchInfo m;
  m.MarchUUID = uuid;
  m.CurrentState = static_cast<uint16_t>(state);
  m.FOType = static_cast<uint16_t>(type);
  m.Purpose = static_cast<uint16_t>(nDataTables::SingleMarchPurpose::SMPP_Attack);
  m.DstPos = dst;
  m.Line->BeginTick = begin;
  m.Line->EndTick = end;
  m.Line->BaseDuration = end - begin;
  m.Line->PosFrom = At(500.5f, 500.5f);
  m.Line->PosTo = At(dst[0] + 0.5f, dst[1] + 0.5f);
  // On the way home the line runs from the target back to the town. DstPos is left alone, so the
  // row still names the place the march went to.
  if (state == SMCS::SMCS_ReturningToHome) std::swap(m.Line->PosFrom, m.Line->PosTo);
  return m;
}

// Replaces the lord's whole march list, rallies included; calling it with an empty list is how a
// test makes a march disappear.
void SetMarches(std::vector<pc::SingleMarchInfo> singles,
                std::vector<pc::MultiMarchInfo> rallies = {}) {
  auto rsp = std::make_shared<pc::RspMyMarchList_data>();
  rsp->SingleInfoList = std::move(singles);
  rsp->MultiInfoList = std::move(rallies);
  core::GameData::MyTownInfo->MyMarchList_data = rsp;
}

}  // namespace march

class WorkingListMarchTest : public WorkingListTest {
 protected:
  void SetUp() override {
    WorkingListTest::SetUp();
    // A start of 1000 seconds leaves room for marches that began earlier: a begin of now - 30
    // seconds is still 970 and not negative.
    services_.transport.serverTick = 1000 * kSec;
  }
  // Marches, stays and auto hunts hang on the shared game data, so they are taken off before the
  // next test opens a list.
  void TearDown() override {
    core::GameData::MyTownInfo->MyMarchList_data = nullptr;
    core::GameData::FieldInfo()->rspMySingleMarchStayingInfo_data = nullptr;
    core::GameData::FieldInfo()->autoHuntMonsterList.clear();
    WorkingListTest::TearDown();
  }
  // Takes the name from the game's own rule, so the expected texts follow the name tables.
  static std::string Name(nDataTables::FieldObjType type) {
    return rules::GameUtils::GetFieldObjectName(type);
  }
};

TEST_F(WorkingListMarchTest, RowsNameWhatTheMarchDoesAndWhere) {
  using namespace march;
  const int64_t now = buildings::ServerTick();
  auto stay = std::make_shared<pc::RspMySingleMarchStayingInfo_data>();
  // Stay records are tied to a march by its UUID. The gather march itself carries ticks of 0, so
  // the 01:30 expected in its row can come only from the 90 seconds left here.
  pc::MyFieldFarmGatheringInfo farm;
  farm.MarchUUID = "gather";
  farm.StartTick = now - 10 * kSec;
  farm.EndTick = now + 90 * kSec;
  stay->FarmInfo = std::vector{farm};
  pc::MyFieldAllianceFortressOccupyingInfo held;
  held.MarchUUID = "held";
  held.FortressStateType =
      static_cast<uint16_t>(nDataTables::AllanceFortressStateType::AFST_Occupied);
  held.CurrentStateStartTick = now - kSec;
  held.CurrentStateEndTick = now + 100 * kSec;
  // Has neither a state nor ticks, which must give plain "Stationed" without a time.
  pc::MyFieldAllianceFortressOccupyingInfo untimed;
  untimed.MarchUUID = "untimed";
  stay->AlFortressInfo = std::vector{held, untimed};
  core::GameData::FieldInfo()->rspMySingleMarchStayingInfo_data = stay;
  // The order here is the order of the rows, so the case numbers below follow it. The moving,
  // returning and camping marches count down by their own line: 30, 59 and 9 seconds.
  SetMarches({
      March("moving", SMCS::SMCS_MovingToDest, FieldObjType::FO_Food, {12, 34}, now - 30 * kSec,
            now + 30 * kSec),
      March("gather", SMCS::SMCS_ArrivedAtDest, FieldObjType::FO_Food, {12, 34}, 0, 0),
      March("home", SMCS::SMCS_ReturningToHome, FieldObjType::FO_Wood, {40, 7}, now - kSec,
            now + 59 * kSec),
      March("held", SMCS::SMCS_ArrivedAtDest, FieldObjType::FO_AllianceFortress1, {60, 61}, 0, 0),
      March("untimed", SMCS::SMCS_ArrivedAtDest, FieldObjType::FO_AllianceFortress1, {60, 62}, 0,
            0),
      March("camp", SMCS::SMCS_ArrivedAtDest, FieldObjType::FO_Camp, {3, 4}, now - kSec,
            now + 9 * kSec),
  });
  engine::Object* list = OpenList();
  ASSERT_NE(list, nullptr);
  struct Case {
    int row;
    std::string target;
    std::string progress;
  };
  const std::string food = Name(FieldObjType::FO_Food);
  const std::string fortress = Name(FieldObjType::FO_AllianceFortress1);
  for (const Case& c : {
           Case{1, food + " X12:Y34", "Marching 00:30"},
           Case{2, food + " X12:Y34", "Gathering 01:30"},
           Case{3, Name(FieldObjType::FO_Wood) + " X40:Y7", "Returning 00:59"},
           // an occupied fortress with a running timer keeps the (empty) text it had
           Case{4, fortress + " X60:Y61", " 01:40"},
           Case{5, fortress + " X60:Y62", "Stationed"},
           Case{6, Name(FieldObjType::FO_Camp) + " X3:Y4", "Stationed 00:09"},
       }) {
    const std::string row = "Left/1/Items/" + std::to_string(c.row);
    EXPECT_EQ(Text(list, row + "/Basic/TargetLabel"), c.target) << c.row;
    EXPECT_EQ(Text(list, row + "/Basic/Progress/Label"), c.progress) << c.row;
    EXPECT_EQ(Text(list, row + "/Btn/Button/Label"), "Go") << c.row;
  }
  auto* bar = list->Find("Left/1/Items/1/Basic/Progress")->GetComponent<widgets::UIProgressBar>();
  // Begun 30 seconds ago with 30 to go, 30 / 60 = 0.5. The margin allows for the frames that pass
  // while the list opens.
  EXPECT_NEAR(bar->Value(), 0.5f, 0.02f);
  EXPECT_TRUE(On(list, "Left/1/Toggle"));
}

TEST_F(WorkingListMarchTest, AWaitingRallyCountsDownToItsStart) {
  using namespace march;
  const int64_t now = buildings::ServerTick();
  // The bar needs the full standby time, which the rally holds only as a type; this row gives that
  // type its 300 seconds. The table is shared, so the row is popped again at the end, and a new
  // ASSERT in between could skip that.
  nDataTables::cRallyStandbyTime five;
  five.RallyStandbyTimeType = nDataTables::RallyStandbyTimeType::RSTT_Common_5min;
  five.Seconds = 300;
  datatables::RallyTable()->RallyStandbyTime.push_back(five);
  // The joined march stands at 500,500 while its rally aims at 520,512. The row must show the
  // rally's target, found through the MultiMarchUUID the two share.
  auto joined = March("join", SMCS::SMCS_ArrivedAtDest, FieldObjType::FO_Town, {500, 500}, 0, 0);
  joined.Purpose = static_cast<uint16_t>(nDataTables::SingleMarchPurpose::SMPP_JoinMultiMarch);
  joined.MultiMarchUUID = "rally";
  pc::MultiMarchInfo rally;
  rally.MultiMarchUUID = "rally";
  rally.CurrentState = static_cast<uint16_t>(nDataTables::MultiMarchCurrentState::MMCS_Waiting);
  rally.FOType = static_cast<uint16_t>(FieldObjType::FO_Town);
  rally.DstPos = std::vector<int32_t>{520, 512};
  rally.RallyStandbyType = static_cast<uint16_t>(five.RallyStandbyTimeType);
  rally.MultiMarchStartTick = now + 60 * kSec;
  SetMarches({joined}, {rally});
  engine::Object* list = OpenList();
  EXPECT_EQ(Text(list, "Left/1/Items/1/Basic/TargetLabel"),
            Name(FieldObjType::FO_Town) + " X520:Y512");
  EXPECT_EQ(Text(list, "Left/1/Items/1/Basic/Progress/Label"), "Standing by 01:00");
  auto* bar = list->Find("Left/1/Items/1/Basic/Progress")->GetComponent<widgets::UIProgressBar>();
  // 60 of the 300 seconds are left, so 1 - 60 / 300 = 0.8 of the wait is over.
  EXPECT_NEAR(bar->Value(), 0.8f, 0.02f);
  datatables::RallyTable()->RallyStandbyTime.pop_back();
}

TEST_F(WorkingListMarchTest, AutoHuntStopsByItsButtonAndALeavingMarchRebuildsTheSection) {
  using namespace march;
  const int64_t now = buildings::ServerTick();
  // Only two seconds are left on the way, so the jump of three seconds further down takes the
  // march past its end.
  SetMarches({March("hunt", SMCS::SMCS_MovingToDest, FieldObjType::FO_SmallMonster, {505, 505},
                    now - kSec, now + 2 * kSec)});
  auto hunt = std::make_shared<core::AutoHuntMonster>();
  hunt->marchUUID = "hunt";
  // The hunt is linked to the march by UUID alone; that match is what turns "Go" into "Stop hunt".
  core::GameData::FieldInfo()->autoHuntMonsterList.push_back(hunt);
  engine::Object* list = OpenList();
  EXPECT_EQ(Text(list, "Left/1/Items/1/Btn/Button/Label"), "Stop hunt");
  auto sprite = [&] {
    return list->Find("Left/1/Items/1/Btn/Button/Sprite")
        ->GetComponent<widgets::UISprite>()
        ->SpriteName();
  };
  EXPECT_EQ(sprite(), "button_blue");
  // the hunt ends while the march is under way: the next frame offers the go-to
  core::GameData::FieldInfo()->autoHuntMonsterList.clear();
  Frames(1);
  EXPECT_EQ(Text(list, "Left/1/Items/1/Btn/Button/Label"), "Go");
  EXPECT_EQ(sprite(), "button_gold");

  // time runs out and the lord's list no longer holds the march
  SetMarches({});
  // The list is emptied before the clock moves, so when the march's time is up the section finds
  // it gone and falls back to its placeholder, folded.
  services_.transport.serverTick += 3 * kSec;
  Frames(3);
  EXPECT_EQ(Text(list, "Left/1/Items/1/Empty"), "No troops are out.");
  EXPECT_FALSE(On(list, "Left/1/Toggle"));
}

// Nothing in the list raises it yet: the notice still names the building whose work waits.
TEST_F(WorkingListTest, TheWaitCollectNoticeNamesTheBuilding) {
  engine::Object* list = OpenList();
  ASSERT_NE(list, nullptr);
  // Called directly on the popup component. The notice is looked for in a dump of the whole screen
  // because it has no known path under the list.
  list->GetComponent<WorkingListPopup>()->MakeNotiPopup_waitCollect(BuildingType::BT_Farm);
  Frames(1);
  const std::string dump = widgets::ScreenDump::Dump(*engine_);
  EXPECT_NE(dump.find("text=\"Collect the work of the " +
                      buildings::BuildingName(BuildingType::BT_Farm) + " first.\""),
            std::string::npos);
}

TEST_F(WorkingListTest, TheEmblemShortcutWithoutItsBuildingTellsItIsNotOpen) {
  // The emblems wait for a building this town lacks.
  for (auto& row : datatables::ActionButtonTable()->ActionButton_Display)
    if (row.ActionButtonType == nDataTables::ActionButtonType::ABT_Emblem)
      row.PrecedeBuildingType = BuildingType::BT_GemMuseum;
  engine::Object* list = OpenList();
  const auto& rows = datatables::WorkingListTable()->WorkingList_Data;
  // Shortcuts are numbered from 1 in table order, so index 4 would be "Shortcuts/5". That leaves 0
  // free to mean that the table has no emblem row.
  int emblem = 0;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].WorkingListType == nDataTables::WorkingListType::WLT_Emblem) emblem = int(i) + 1;
  ASSERT_GT(emblem, 0);
  const std::string path = "Shortcuts/" + std::to_string(emblem);
  EXPECT_TRUE(Shown(list, path + "/Lock"));
  // A locked shortcut still takes the tap; it answers with the message instead of opening
  // anything.
  Tap(list->Find(path));
  Frames(1);
  EXPECT_NE(widgets::ScreenDump::Dump(*engine_).find("text=\"Emblems are not open yet.\""),
            std::string::npos);
}

TEST_F(WorkingListMarchTest, TheGoToMovesTheMapAsTheMarchSlotRowSays) {
  using namespace march;
  const int64_t now = buildings::ServerTick();
  std::vector<std::string> moves;
  auto& hooks = GetWorkingListHooks();
  // A copy, while hooks refers to the live object. The lambdas below write to the local moves, so
  // the originals must be back before it goes out of scope.
  const WorkingListHooks saved = hooks;
  hooks.followMarch = [&](const std::vector<int32_t>& cell, const std::string& uuid) {
    moves.push_back("follow " + uuid + " " + std::to_string(cell[0]) + "," +
                    std::to_string(cell[1]));
  };
  hooks.moveToTile = [&](const std::vector<int32_t>& tile) {
    moves.push_back("tile " + std::to_string(tile[0]) + "," + std::to_string(tile[1]));
  };
  // shipped rows: a gather march follows while it moves and shows its field once there
  auto out = March("out", SMCS::SMCS_MovingToDest, FieldObjType::FO_Food, {510, 500},
                   now - 5 * kSec, now + 5 * kSec);
  // MoveToMarch needs no open list. Three calls are made and two moves expected, so the flag's
  // silence is checked by the length of the list.
  WorkingListItem::MoveToMarch(out);
  WorkingListItem::MoveToMarch(
      March("there", SMCS::SMCS_ArrivedAtDest, FieldObjType::FO_Food, {510, 500}, 0, 0));
  // no row for an alliance flag: the map stays
  WorkingListItem::MoveToMarch(
      March("flag", SMCS::SMCS_ArrivedAtDest, FieldObjType::FO_AllianceFlag, {3, 4}, 0, 0));
  // the map follows from the cell the march is over now, half way out
  const auto cell = rules::GameUtils::GetCoordinateUnderMarch(out, now);
  ASSERT_TRUE(cell.has_value());
  // The march is 5 seconds into a 10 second line from 500.5 to 510.5, so x is about 505. The
  // bounds are loose, but they rule out both ends of the way.
  EXPECT_GT((*cell)[0], 502);
  EXPECT_LT((*cell)[0], 508);
  EXPECT_EQ(moves, (std::vector<std::string>{"follow out " + std::to_string((*cell)[0]) + ",500",
                                             "tile 510,500"}));
  hooks = saved;
}

}  // namespace
}  // namespace town::testing
