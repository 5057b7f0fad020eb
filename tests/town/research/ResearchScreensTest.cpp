#include <functional>
#include <string>
#include <vector>

#include "rules/town/ResearchNames.h"
#include "tables/groups/TechnologyTable.h"
#include "town/buildings/BuildingTestSupport.h"
#include "town/research/AcademyReserchInfoUI.h"
#include "town/research/AcademyTechTreeUI.h"
#include "town/research/TechTreeLayout.h"
#include "ui/UIManager.h"

namespace town::testing {
namespace {

using nDataTables::TechnologyType;
using nDataTables::TownTechResearchWorkState;
using pc::CommandID;
using research::DisplayRow;
using research::LayoutTechTree;
using research::TreeMetrics;
using TT = TechnologyType;

DisplayRow Node(TT type, int x, int y, std::vector<TT> lines = {}) {
  DisplayRow r;
  r.TechnologyType = type;
  r.TechPosX = x;
  r.TechPosY = y;
  lines.resize(4, TT::TTG_None);
  r.TechLine1 = lines[0];
  r.TechLine2 = lines[1];
  r.TechLine3 = lines[2];
  r.TechLine4 = lines[3];
  return r;
}

constexpr TT A = TT::TTG_FootmanAttack_Tear1, B = TT::TTG_ArcheryAttack_Tear1,
             C = TT::TTG_RiderAttack_Tear1, D = TT::TTG_FootmanDefense_Tear1,
             E = TT::TTG_ArcheryDefense_Tear1, F = TT::TTG_FootmanHealth_Tear1;

TEST(TechTreeLayoutTest, NodesSitOnTheGridAndPiecesJoinTheNextColumn) {
  TreeMetrics m;
  m.StartPosX = 100;
  m.AddY = 7;
  // A single-node column (A) two rows above its successor; a two-node column (D, E) with a
  // successor one row up, one in the same row, and one two columns away (no line).
  const std::vector<DisplayRow> rows = {Node(A, 1, 1, {E}), Node(D, 2, 1, {F}),
                                        Node(E, 2, 3, {F, F}), Node(F, 3, 2), Node(B, 1, 4, {F})};
  const auto layout = LayoutTechTree(rows, m);
  ASSERT_EQ(layout.nodes.size(), 5u);
  // columns in the order of their first row: A then B (column 1), D, E, F
  const TT order[] = {A, B, D, E, F};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(layout.nodes[i].row.TechnologyType, order[i]);
  EXPECT_FLOAT_EQ(layout.nodes[0].x, 100);
  EXPECT_FLOAT_EQ(layout.nodes[0].y, 180);
  EXPECT_FLOAT_EQ(layout.nodes[3].x, 500);
  EXPECT_FLOAT_EQ(layout.nodes[3].y, 60);  // 180 - 60 * 2

  struct Want {
    std::size_t node;
    bool straight, down;
    float x, y;
    int height;
  };
  const Want want[] = {
      // A -> E two rows down; column 1 holds A and B, so AddY is added
      {0, false, true, 240, 240, 127},
      // D -> F one row down, in a two-node column
      {2, false, true, 240, 240, 67},
      // E -> F one row up, drawn twice (two lines name F)
      {3, false, false, 240, -240, 67},
      {3, false, false, 240, -240, 67},
  };
  ASSERT_EQ(layout.pieces.size(), std::size(want));  // B's successor is two columns away
  for (std::size_t i = 0; i < std::size(want); ++i) {
    const auto& p = layout.pieces[i];
    EXPECT_EQ(p.node, want[i].node) << i;
    EXPECT_EQ(p.straight, want[i].straight) << i;
    EXPECT_EQ(p.down, want[i].down) << i;
    EXPECT_FLOAT_EQ(p.x, want[i].x) << i;
    EXPECT_FLOAT_EQ(p.y, want[i].y) << i;
    EXPECT_EQ(p.height, want[i].height) << i;
  }
}

// Two nodes share a link when they are the same technology or lead to a common one; an empty
// line never counts as shared.
TEST(TechTreeLayoutTest, SharedNextLinks) {
  struct Case {
    DisplayRow a, b;
    bool same;
  } cases[] = {
      {Node(A, 0, 0), Node(A, 0, 1), true},
      {Node(A, 0, 0, {C}), Node(B, 0, 1, {D, C}), true},
      {Node(A, 0, 0, {C}), Node(B, 0, 1, {D}), false},
      {Node(A, 0, 0), Node(B, 0, 1), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(research::CheckSameNextLink(c.a, c.b), c.same)
        << static_cast<int>(c.a.TechnologyType) << "/" << static_cast<int>(c.b.TechnologyType);
}

TEST(TechTreeLayoutTest, SameRowIsStraightAndRightToLeftMirrorsOnlyTheColumns) {
  TreeMetrics m;
  m.StartPosX = 50;
  m.ObjWidth = -400;
  const auto layout = LayoutTechTree({Node(A, 1, 1, {D}), Node(D, 2, 1)}, m);
  ASSERT_EQ(layout.pieces.size(), 1u);
  EXPECT_TRUE(layout.pieces[0].straight);
  EXPECT_FLOAT_EQ(layout.pieces[0].x, 50);  // the offset keeps its sign
  EXPECT_FLOAT_EQ(layout.pieces[0].y, 0);
  EXPECT_FLOAT_EQ(layout.nodes[1].x, -350);
}

class ResearchScreensTest : public BuildingScreenTest {
 protected:
  void SetUp() override {
    BuildingScreenTest::SetUp();
    SetLearned({{A, 1}});
  }
  static void SetLearned(std::vector<std::pair<TT, int>> list) {
    auto rsp = std::make_shared<pc::RspMyLearnedTechnologies_data>();
    rsp->TechInfoList.emplace();
    for (auto [t, l] : list) {
      pc::TechnologyInfo info;
      info.TechnologyType = static_cast<uint16_t>(t);
      info.Level = static_cast<uint8_t>(l);
      rsp->TechInfoList->push_back(info);
    }
    core::GameData::MyTownInfo->MyLearnedTechnologies_data = rsp;
  }
  static void SetResearch(TT type, int level, TownTechResearchWorkState state) {
    auto rsp = std::make_shared<pc::RspMyTownTechResearchInfo_data>();
    rsp->Info = std::make_shared<pc::TownTechResearchInfo>();
    rsp->Info->State = static_cast<uint16_t>(state);
    rsp->Info->Tech = std::make_shared<pc::TechnologyInfo>();
    rsp->Info->Tech->TechnologyType = static_cast<uint16_t>(type);
    rsp->Info->Tech->Level = static_cast<uint8_t>(level);
    core::GameData::MyTownInfo->MyTownTechResearchInfo_data = rsp;
    for (auto& b : Buildings()) {
      if (b.Type == static_cast<uint16_t>(BuildingType::BT_Academy))
        b.State = static_cast<uint16_t>(state == TownTechResearchWorkState::TTRWS_Researching
                                            ? nDataTables::BuildingState::BuildingState_Research
                                        : state == TownTechResearchWorkState::TTRWS_ResearchDone
                                            ? nDataTables::BuildingState::BuildingState_ResearchDone
                                            : nDataTables::BuildingState::BuildingState_None);
    }
  }
  engine::Object* OpenTree() {
    OpenAcademyTechTree(nDataTables::TechnologyCategoryType::TCT_Combat);
    Frames(2);
    return ui_->GetPopupObj(ui::PopupType::AcademyTechTree);
  }
  bool IsOpen(ui::PopupType t) { return ui_->GetPopupObj(t) != nullptr; }
};

TEST_F(ResearchScreensTest, ATapOnANodeOpensWhatItsStateCallsFor) {
  struct Case {
    const char* name;
    TT node;
    TownTechResearchWorkState state;
    ui::PopupType opens;
    bool collects;
  };
  const Case cases[] = {
      {"done collects", B, TownTechResearchWorkState::TTRWS_ResearchDone, ui::PopupType::None,
       true},
      {"researching", B, TownTechResearchWorkState::TTRWS_Researching,
       ui::PopupType::AcademyReserchInProgress, false},
      {"at its maximum", F, TownTechResearchWorkState::TTRWS_Idle, ui::PopupType::AcademyReserchMax,
       false},
      {"otherwise information", B, TownTechResearchWorkState::TTRWS_Idle,
       ui::PopupType::AcademyReserchInfo, false},
  };
  for (const Case& c : cases) {
    SetLearned({{A, 1}, {F, 1}});
    SetResearch(B, 1, c.state);
    engine::Object* tree = OpenTree();
    ASSERT_NE(tree, nullptr);
    const std::size_t collects = Sent(CommandID::CollectTownTech);
    Tap(tree->Find("Scroll/Container/" + std::to_string(static_cast<int>(c.node)) + "/Button"));
    Frames(1);
    EXPECT_EQ(Sent(CommandID::CollectTownTech) - collects, c.collects ? 1u : 0u) << c.name;
    for (auto t : {ui::PopupType::AcademyReserchInProgress, ui::PopupType::AcademyReserchMax,
                   ui::PopupType::AcademyReserchInfo})
      EXPECT_EQ(IsOpen(t), t == c.opens) << c.name << " " << static_cast<int>(t);
    ui_->CloseAllPopup();
    Frames(1);
  }
}

// A target from another screen gets the pointer, even when learned; without a target the last
// learned node is scrolled to and no pointer is made.
TEST_F(ResearchScreensTest, ATargetedTreeMarksItsTechnologyAndAPlainOneOnlyScrolls) {
  SetLearned({{A, 1}, {F, 1}});
  OpenAcademyTechTree(nDataTables::TechnologyCategoryType::TCT_Combat, A);
  Frames(2);
  engine::Object* tree = ui_->GetPopupObj(ui::PopupType::AcademyTechTree);
  ASSERT_NE(tree, nullptr);
  const std::string a = "Scroll/Container/" + std::to_string(static_cast<int>(A));
  EXPECT_NE(tree->Find(a + "/Pointer"), nullptr);
  ui_->CloseAllPopup();
  Frames(1);
  tree = OpenTree();
  ASSERT_NE(tree, nullptr);
  for (TT t : {A, B, F})
    EXPECT_EQ(tree->Find("Scroll/Container/" + std::to_string(static_cast<int>(t)) + "/Pointer"),
              nullptr);
}

TEST_F(ResearchScreensTest, ABusyAcademyRefusesANewResearchWithItsToast) {
  SetResearch(A, 2, TownTechResearchWorkState::TTRWS_Researching);
  OpenResearchInfo(B);
  Frames(2);
  auto* info = ui_->GetPopupObj(ui::PopupType::AcademyReserchInfo);
  ASSERT_NE(info, nullptr);
  // the running research stands first among the requirements, and starting stays possible
  EXPECT_EQ(Text(info, "Grid/1/Title").find("Footman Attack") != std::string::npos, true)
      << Text(info, "Grid/1/Title");
  Tap(info->Find("ReserchBtn"));
  Tap(info->Find("ImmediatelyBtn"));
  EXPECT_EQ(Sent(CommandID::ResearchTownTech), 0u);
  EXPECT_FALSE(IsOpen(ui::PopupType::UseGoldCoin));
  EXPECT_TRUE(IsOpen(ui::PopupType::AcademyReserchInfo));
}

TEST_F(ResearchScreensTest, AnIdleAcademyStartsTheNextLevelAndCloses) {
  OpenResearchInfo(A);
  Frames(2);
  auto* info = ui_->GetPopupObj(ui::PopupType::AcademyReserchInfo);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(Text(info, "Progress"), "1/3");
  Tap(info->Find("ReserchBtn"));
  Frames(1);
  EXPECT_EQ(Sent(CommandID::ResearchTownTech), 1u);
  EXPECT_FALSE(IsOpen(ui::PopupType::AcademyReserchInfo));
}

// The information popup of a technology whose last level is being researched closes when that
// research is collected: nothing is left to research there.
TEST_F(ResearchScreensTest, ACollectThatLeavesNoNextLevelClosesTheInformation) {
  SetLearned({{A, 2}});
  SetResearch(A, 3, TownTechResearchWorkState::TTRWS_ResearchDone);
  OpenResearchInfo(A);
  Frames(2);
  auto* info = ui_->GetPopupObj(ui::PopupType::AcademyReserchInfo);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(Text(info, "Progress"), "2/3");
  SetLearned({{A, 3}});
  SetResearch(A, 3, TownTechResearchWorkState::TTRWS_Idle);
  pc::BuildingObj academy;
  for (const auto& b : Buildings())
    if (b.Type == static_cast<uint16_t>(BuildingType::BT_Academy)) academy = b;
  hub_.list.NotifyHook(&core::GameNotification::OnCollectedTownTech, academy);
  Frames(1);
  EXPECT_FALSE(IsOpen(ui::PopupType::AcademyReserchInfo));
}

// A technology whose next level unlocks a unit: no current value, and the next text is the
// unlock text naming the technology.
TEST_F(ResearchScreensTest, AnUnlockingTechnologyShowsNoCurrentValueAndTheUnlockText) {
  struct Restore {
    std::shared_ptr<nDataTables::cTechnologyTable> table = datatables::TechnologyTable();
    ~Restore() { datatables::Install(table); }
  } restore;
  using nDataTables::EffectTypeID;
  for (const EffectTypeID unlock :
       {EffectTypeID::ETI_User_UnlockUnit, EffectTypeID::ETI_User_UnlockTrap}) {
    auto table = std::make_shared<nDataTables::cTechnologyTable>(*restore.table);
    for (auto& r : table->Technology_Combat)
      if (r.TechnologyType == A) r.EffectTypeID = unlock;
    datatables::Install(table);
    OpenResearchInfo(A);
    Frames(2);
    auto* info = ui_->GetPopupObj(ui::PopupType::AcademyReserchInfo);
    ASSERT_NE(info, nullptr);
    const std::string name = rules::GameUtils::GetTechnologyName(A).value_or("");
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(Text(info, "CurEffect"), "") << static_cast<int>(unlock);
    EXPECT_EQ(Text(info, "NextEffect"), "Next: Raises " + name) << static_cast<int>(unlock);
    ui_->CloseAllPopup();
    Frames(1);
  }
}

// The open information follows what may change its figures: a finished work slot, a buff and
// an effect each redraw it (here the price of the resources the lord now lacks, or holds again).
TEST_F(ResearchScreensTest, TheInformationRedrawsOnHammerBuffAndEffectChanges) {
  OpenResearchInfo(A);
  Frames(2);
  auto* info = ui_->GetPopupObj(ui::PopupType::AcademyReserchInfo);
  ASSERT_NE(info, nullptr);
  using Fire = std::function<void()>;
  const std::pair<const char*, Fire> hooks[] = {
      {"hammer",
       [&] {
         hub_.list.NotifyHook(&core::GameNotification::OnFinishHammerTimer, pc::HammerObj{},
                              pc::BuildingObj{}, false);
       }},
      {"buff", [&] { hub_.list.NotifyHook(&core::GameNotification::OnChangeBuffInfo); }},
      {"effect", [&] { hub_.list.NotifyHook(&core::GameNotification::OnChangeEffect); }},
  };
  bool poor = false;
  for (const auto& [name, fire] : hooks) {
    const std::string before = Text(info, "ImmediatelyBtn/GoldCoin");
    poor = !poor;
    if (poor)
      SetWallet(0, 0, 0, 0, 500);
    else
      SetWallet(50000, 40000, 10000, 5000, 500);
    EXPECT_EQ(Text(info, "ImmediatelyBtn/GoldCoin"), before) << name;  // nothing else redraws it
    fire();
    Frames(1);
    EXPECT_NE(Text(info, "ImmediatelyBtn/GoldCoin"), before) << name;
  }
}

// The in-progress popup knows its price only from the research timer's steps: before the first,
// a lord without gold still reaches the pay-gold popup, at 0, and not the gold shop; once a step
// has priced the rest, the same tap sends the lord to the gold shop instead.
TEST_F(ResearchScreensTest, TheGoldFinishBeforeTheFirstTimerStepAsksForNothing) {
  SetWallet(50000, 40000, 10000, 5000, 0);
  SetResearch(B, 1, TownTechResearchWorkState::TTRWS_Researching);
  engine::Object* tree = OpenTree();
  ASSERT_NE(tree, nullptr);
  Tap(tree->Find("Scroll/Container/" + std::to_string(static_cast<int>(B)) + "/Button"));
  Frames(1);
  auto* progress = ui_->GetPopupObj(ui::PopupType::AcademyReserchInProgress);
  ASSERT_NE(progress, nullptr);
  Tap(progress->Find("GoldCoinBoostBtn"));
  Frames(1);
  auto* pay = ui_->GetPopupObj(ui::PopupType::UseGoldCoin);
  ASSERT_NE(pay, nullptr);
  EXPECT_EQ(Text(pay, "GoldCoin"), "0");
  ui_->ClosePopup(ui::PopupType::UseGoldCoin);
  Frames(1);
  pc::BuildingObj academy;
  for (const auto& b : Buildings())
    if (b.Type == static_cast<uint16_t>(BuildingType::BT_Academy)) academy = b;
  hub_.list.NotifyHook(&core::GameNotification::OnUpdateResearchTownTechTimer, academy,
                       int64_t{600} * kSec, 0.5f);
  Frames(1);
  Tap(progress->Find("GoldCoinBoostBtn"));
  Frames(1);
  EXPECT_FALSE(IsOpen(ui::PopupType::UseGoldCoin));
  EXPECT_TRUE(IsOpen(ui::PopupType::OK));  // the gold shop's question
  EXPECT_EQ(Sent(CommandID::FinishResearchTownTechInProgress), 0u);
}
}  // namespace
}  // namespace town::testing
