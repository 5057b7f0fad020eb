// The palace tile's popup by phase and by the occupier's side, the palace screen in a siege, a
// ballista held with the palace, the bookmark toggle, and the occupier and hand-over lists.
#include <memory>
#include <string>
#include <vector>

#include "conquest/palace/PalaceOccupierLists.h"
#include "conquest/palace/PalacePopups.h"
#include "conquest/palace/PalacePosts.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/SmallHolders.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/BattleRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialRecords.h"
#include "rules/field/PalaceRules.h"
#include "rules/text/Notices.h"
#include "tables/DataTables.h"
#include "tables/groups/PalaceTable.h"
#include "text/QorLocal.h"
#include "ui/PopupType.h"
#include "ui/UITestSupport.h"
#include "widgets/View.h"

namespace conquest {
namespace {

namespace pc = packet_client2continent;
using core::PalaceWarType;
using nDataTables::FieldObjType;

// Sets up the palace's shared game state, opens its popups through the UI harness and reads back
// which objects are shown and what their labels say. PalacePopupsTest supplies the lord, his
// alliance, the viewport and the palace summary; PalacePostsTest builds on it with a table of
// posts and one post already held. The popups draw on global game data, so a test changes that
// data before it opens or refreshes a screen. Texts appear as table name and key, which lets a
// check name the exact string chosen.
constexpr const char* kField = "PalaceFieldPopup(Clone)/";

class PalacePopupsTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    RegisterPalacePopups();
    // Three sides come from these ids: "lord-me" is the player, "lord-mate" is a member of his
    // alliance, and a lord such as "lord-foe" is in neither place.
    core::GameData::rspLogin_data->LordID = "lord-me";
    core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info->MyAlliance->UUID = "al-mine";
    pc::AllianceLordProfile mate;
    mate.LordID = "lord-mate";
    core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data->List->push_back(mate);
    core::GameData::FieldInfo()->RspFieldViewport_data =
        std::make_shared<pc::RspFieldViewport_data>();
    summary_ = std::make_shared<pc::ShortPalaceSummaryInfo>();
    // The fixture and the game data share one summary object, so a test's later writes through
    // `summary_` reach the screens without installing it again.
    core::GameData::PalaceInfo->shortPalaceSummaryInfo = summary_;
  }
  void TearDown() override {
    datatables::DataTables::instance().Reset();
    UITest::TearDown();
  }
  // Puts a new palace into the viewport, replacing the one before. An empty `occupier` leaves the
  // occupier and alliance fields unset. An occupier gets the alliance "al-x" whoever he is, so
  // when "lord-mate" counts as a friend below, it is his lord id that decides and not the alliance
  // on the tile. The returned reference points into the viewport's object and should not be kept
  // across another call.
  static pc::FieldPalaceObjShortInfo& Palace(const std::string& occupier) {
    auto& view = *core::GameData::FieldInfo()->RspFieldViewport_data;
    view.FieldPalace = std::make_shared<pc::FieldPalaceObjShortInfo>();
    view.FieldPalace->Pos = std::vector<int32_t>{499, 499};
    view.FieldPalace->FOType = static_cast<uint16_t>(FieldObjType::FO_Palace);
    if (!occupier.empty()) {
      view.FieldPalace->OccupierLordUUID = occupier;
      view.FieldPalace->OccupierNickname = "Holder";
      view.FieldPalace->AllianceUUID = "al-x";
      view.FieldPalace->AllianceInitial = "AX";
      view.FieldPalace->AllianceName = "Axes";
    }
    return *view.FieldPalace;
  }
  // `detail` may be null, for a popup opened before the occupying marches are known. The two
  // frames let the popup start and lay itself out before a test looks at it.
  PalaceFieldPopup* OpenField(const pc::RspGetPalaceFieldObjDetailInfo_data* detail = nullptr) {
    auto* popup = ui_->MakePopup<PalaceFieldPopup>(ui::PopupType::PalaceField);
    if (popup) popup->SetInfo(detail);
    Frames(2);
    return popup;
  }
  // Collects the visible buttons in the order of this list, not in screen order, so the expected
  // names in a case must follow the same order.
  std::vector<std::string> Buttons() {
    std::vector<std::string> out;
    for (const char* b :
         {"ShowPalaceButton", "RallyButton", "AttackButton", "ScoutButton", "AppointButton",
          "EnthroneButton", "ReinforceButton", "OccupiersButton", "ReturnButton", "TransferButton"})
      if (Shown(std::string(kField) + "Buttons/" + b)) out.push_back(b);
    return out;
  }
  std::shared_ptr<pc::ShortPalaceSummaryInfo> summary_;
};

using Names = std::vector<std::string>;

// Each case opens the popup afresh for a war phase, an occupier, an emperor and whether the player
// has a march inside, then compares the full set of buttons. Comparing the full set also catches a
// button that should have been hidden.
TEST_F(PalacePopupsTest, TheTilePopupShowsWhatThePhaseAndTheOccupiersSideAllow) {
  struct Case {
    PalaceWarType war;
    std::string occupier, emperor;
    bool myMarch;
    Names buttons;
    // `block` is the path of the state label expected to be in use, and `state` its text; an empty
    // `block` means that no label is checked.
    std::string block, state;
  };
  const std::string noOcc = "NoOccupier/State";
  const std::string occ = "Occupier/Alliance/State";
  // Some rows differ in a single input. In a protected palace without an occupier, an emperor is
  // enough to switch to the occupier block. For a mate's palace in WarReady, a march of the
  // player's adds the return button but not the transfer button, which appears where he is the
  // occupier himself. In EnthronmentReady the same "lord-me" gets the appoint and enthrone buttons
  // in the block without an occupier, while "lord-foe" leaves the button to view the palace.
  const Case cases[] = {
      {PalaceWarType::Protected,
       "",
       "",
       false,
       {"ShowPalaceButton"},
       noOcc,
       "String_UI_Palace:107"},
      {PalaceWarType::Protected,
       "",
       "lord-mate",
       false,
       {"ShowPalaceButton"},
       occ,
       "String_UI_Palace:107"},
      {PalaceWarType::War,
       "",
       "",
       false,
       {"RallyButton", "AttackButton", "ScoutButton"},
       noOcc,
       "String_UI_Palace:9"},
      {PalaceWarType::War,
       "lord-foe",
       "",
       false,
       {"RallyButton", "AttackButton", "ScoutButton"},
       occ,
       "String_UI_Palace:105"},
      {PalaceWarType::War,
       "lord-me",
       "",
       true,
       {"ReinforceButton", "OccupiersButton", "ReturnButton", "TransferButton"},
       occ,
       "String_UI_Palace:105"},
      {PalaceWarType::WarReady,
       "lord-mate",
       "",
       false,
       {"ReinforceButton", "OccupiersButton"},
       occ,
       "String_UI_Palace:141"},
      {PalaceWarType::WarReady,
       "lord-mate",
       "",
       true,
       {"ReinforceButton", "OccupiersButton", "ReturnButton"},
       occ,
       "String_UI_Palace:141"},
      {PalaceWarType::EnthronmentReady,
       "lord-me",
       "",
       false,
       {"AppointButton", "EnthroneButton"},
       noOcc,
       "String_UI_Palace:19"},
      {PalaceWarType::EnthronmentReady,
       "lord-foe",
       "",
       false,
       {"ShowPalaceButton"},
       occ,
       "String_UI_Palace:23"},
      {PalaceWarType::EnthronmentReady, "", "", false, {}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.war)) + " " + c.occupier + " " + c.emperor);
    core::GameData::PalaceInfo->palaceWarType = c.war;
    summary_->EmperorLordUUID = c.emperor;
    summary_->EmperorNickname = "Rex";
    summary_->AllianceUUID = c.emperor.empty() ? "" : "al-mine";
    summary_->SiegeNextTime = 0;
    Palace(c.occupier);
    pc::RspGetPalaceFieldObjDetailInfo_data detail;
    detail.OccupierLordUUID = c.occupier;
    pc::OccupyingMarchInfo mine;
    mine.LordUUID = "lord-me";
    mine.MarchUUID = "march-me";
    // Without a march of the player's the list stays unset rather than empty, so those cases also
    // cover a detail that carries no list.
    if (c.myMarch) detail.OccupyingMarchInfoList = std::vector<pc::OccupyingMarchInfo>{mine};
    OpenField(&detail);
    EXPECT_EQ(Buttons(), c.buttons);
    if (!c.block.empty()) {
      EXPECT_EQ(Text(std::string(kField) + c.block), c.state);
    }
    // Checked for every case: the last one, with an empty `block`, therefore expects this block to
    // be hidden.
    EXPECT_EQ(Shown(std::string(kField) + "NoOccupier"), c.block == noOcc);
    // Closing and running a frame keeps one case's popup from being read by the next.
    ui_->ClosePopup(ui::PopupType::PalaceField);
    Frames(1);
  }
}

TEST_F(PalacePopupsTest, TheHelpOfAProtectedPalaceWithoutEmperorAndTheEmperorsBlocks) {
  core::GameData::PalaceInfo->palaceWarType = PalaceWarType::Protected;
  Palace("");
  OpenField();
  EXPECT_EQ(Text(std::string(kField) + "NoOccupier/Help"), "String_UI_Palace:7");
  ui_->ClosePopup(ui::PopupType::PalaceField);
  // With an emperor the palace screen shows him; his message only when he wrote one.
  summary_->EmperorLordUUID = "lord-mate";
  // Matches the player's own alliance id from SetUp. No emperor's message is set anywhere here,
  // which is why the message block is expected to be hidden.
  summary_->AllianceUUID = "al-mine";
  ui_->MakePopup(ui::PopupType::Palace);
  Frames(2);
  EXPECT_TRUE(Shown("PalacePopup(Clone)/Lord"));
  EXPECT_TRUE(Shown("PalacePopup(Clone)/Lord/Alliance"));
  EXPECT_FALSE(Shown("PalacePopup(Clone)/Lord/Message"));
}

TEST_F(PalacePopupsTest, TheHelpsTabsShareOneContentViewThatStartsFromTheTop) {
  auto table = std::make_shared<nDataTables::cPalaceTable>();
  nDataTables::cPalaceHelp_Display row;
  row.PalaceHelpType = nDataTables::PalaceHelpType::PHT_Palace;
  table->PalaceHelp_Display.push_back(row);
  // push_back stored a copy, so the same local row can be changed and added again for the second
  // tab.
  row.PalaceHelpType = nDataTables::PalaceHelpType::PHT_Ballista;
  table->PalaceHelp_Display.push_back(row);
  datatables::Install(table);
  OpenPalaceHelp(nDataTables::PalaceHelpType::PHT_Ballista);
  // The chosen tab is there as the help opens, not a frame later.
  EXPECT_TRUE(Shown("PalaceHelpPopup(Clone)/Tabs/2"));
  EXPECT_TRUE(Shown("PalaceHelpPopup(Clone)/Scroll/2"));
  Frames(2);
  auto* help = ui_->GetPopupObj<PalaceHelpPopup>(ui::PopupType::PalaceHelp);
  ASSERT_NE(help, nullptr);
  EXPECT_FALSE(Shown("PalaceHelpPopup(Clone)/Scroll/1"));
  EXPECT_TRUE(Shown("PalaceHelpPopup(Clone)/Scroll/2"));
  auto& scroll = *help->contentScroll;
  // Taken before the move, as the position that the tab change has to restore. The shift of 120
  // makes a Select that kept the old offset fail.
  const auto top = scroll.GetObject().LocalPosition();
  scroll.MoveRelative({0, 120, 0});  // the player read down the ballista text
  help->Select(nDataTables::PalaceHelpType::PHT_Palace);
  EXPECT_EQ(scroll.GetObject().LocalPosition().y, top.y);
  EXPECT_TRUE(Shown("PalaceHelpPopup(Clone)/Scroll/1"));
}

TEST_F(PalacePopupsTest, InASiegeThePalaceScreenShowsNoLordAndRunsNoCountdown) {
  core::GameData::PalaceInfo->palaceWarType = PalaceWarType::War;
  summary_->EmperorLordUUID = "lord-mate";
  // An emperor and a next siege time are both present, so the hidden lord and the empty state text
  // come from the war phase and not from missing data.
  summary_->SiegeNextTime = 1;
  ui_->MakePopup(ui::PopupType::Palace);
  Frames(3);
  EXPECT_FALSE(Shown("PalacePopup(Clone)/Lord"));
  EXPECT_EQ(Text("PalacePopup(Clone)/State"), "");
}

TEST_F(PalacePopupsTest, ABallistaHeldWithThePalaceStaysSilentInASiege) {
  auto table = std::make_shared<nDataTables::cPalaceTable>();
  nDataTables::cBallista_Effect effect;
  effect.FieldObjType = FieldObjType::FO_SiegeBallista;
  // Two rows for this ballista type, which is what makes the second effect line appear below.
  table->Ballista_Effect = {effect, effect};
  datatables::Install(table);
  summary_->IsStartSiege = true;
  Palace("lord-foe");
  pc::FieldPalaceObjShortInfo ballista;
  ballista.FOType = static_cast<uint16_t>(FieldObjType::FO_SiegeBallista);
  // Not the palace's occupier "lord-foe": the two objects share just the alliance "al-x", so the
  // silence has to come from comparing alliances.
  ballista.OccupierLordUUID = "lord-other";
  ballista.AllianceUUID = "al-x";  // the palace holder's alliance
  core::GameData::FieldInfo()->RspFieldViewport_data->FieldPalaceFortress =
      std::vector<pc::FieldPalaceObjShortInfo>{ballista};
  auto* popup = ui_->MakePopup<PalaceBallistaFieldPopup>(ui::PopupType::PalaceBallistaField);
  ASSERT_NE(popup, nullptr);
  popup->SetInfo(ballista);
  popup->OnUpdatePalaceBallistaAttackSec(12);
  EXPECT_EQ(popup->attackTimeLabel->Text(), "String_UI_Palace:108");
  EXPECT_TRUE(Shown("PalaceBallistaFieldPopup(Clone)/Effects/2"));
  // Another alliance's ballista counts down to its shot.
  ballista.AllianceUUID = "al-y";
  // The vector holds copies, so changing the local `ballista` alone does not alter the viewport; a
  // new list has to be stored before Refresh.
  core::GameData::FieldInfo()->RspFieldViewport_data->FieldPalaceFortress =
      std::vector<pc::FieldPalaceObjShortInfo>{ballista};
  popup->Refresh();
  popup->OnUpdatePalaceBallistaAttackSec(12);
  EXPECT_NE(popup->attackTimeLabel->Text(), "String_UI_Palace:108");
}

TEST_F(PalacePopupsTest, ABookmarkedPalaceIsUnbookmarkedWithoutAPopup) {
  core::BookMarkInfo mark;
  // The same coordinate that Palace gives its tile, since the popup finds the bookmark by
  // position.
  mark.Coordinate = std::vector<int32_t>{499, 499};
  core::GameData::FieldInfo()->bookMarkInfoList.push_back(mark);
  Palace("");
  PalaceFieldPopup* popup = OpenField();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Shown(std::string(kField) + "BookmarkButton/Marked"));
  Press(std::string(kField) + "BookmarkButton");
  Frames(1);
  // The press itself removed the entry, with no confirmation step in between.
  EXPECT_TRUE(core::GameData::FieldInfo()->bookMarkInfoList.empty());
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AddBookMark));
  EXPECT_FALSE(Shown(std::string(kField) + "BookmarkButton/Marked"));
}

// Builds a march with one stack of units. The nickname repeats the lord id, so a list's label
// tells directly whose march it shows.
pc::OccupyingMarchInfo March(const std::string& lord, int count) {
  pc::OccupyingMarchInfo m;
  m.LordUUID = lord;
  m.LordNickname = lord;
  m.MarchUUID = "march-" + lord;
  pc::UnitObj u;
  u.Type = 1;
  u.Count = count;
  m.Units = std::vector<pc::UnitObj>{u};
  return m;
}

// The input puts the player first and the holder last, the reverse of what is expected, so a sort
// that did nothing would fail. The holder leads with a single unit, which shows that his place
// does not depend on strength.
TEST_F(PalacePopupsTest, TheOccupiersMarchesComeFirstThenPowerWithOthersBeforeMine) {
  std::vector<pc::OccupyingMarchInfo> list = {March("lord-me", 10), March("lord-mate", 10),
                                              March("lord-big", 50), March("lord-holder", 1)};
  SortOccupyingMarches(list, "lord-holder");
  std::vector<std::string> order;
  for (const auto& m : list) order.push_back(*m.LordUUID);
  // Without unit rows every march weighs the same: the tie puts mine last.
  EXPECT_EQ(order.front(), "lord-holder");
  EXPECT_EQ(order.back(), "lord-me");
  const StationedUnits units = CountStationedUnits(list, "lord-holder");
  EXPECT_EQ(units.occupier, 1);
  // All marches but the holder's, the player's own included: 10 + 10 + 50 = 70.
  EXPECT_EQ(units.others, 70);
}

TEST_F(PalacePopupsTest, TheHandOverListOfAnObjectOnlyIHoldIsEmpty) {
  auto* popup =
      ui_->MakePopup<FieldObjOccupierTransferPopup>(ui::PopupType::FieldObjOccupierTransfer);
  ASSERT_NE(popup, nullptr);
  popup->SetInfo({March("lord-me", 5)}, {499, 499}, FieldObjType::FO_Palace, false);
  Frames(1);
  EXPECT_TRUE(Shown("FieldObjOccupierTransferPopup(Clone)/Empty"));
  // The same popup is filled a second time, so the empty notice must also go away again. Of two
  // marches one row remains, because the player cannot hand over to himself.
  popup->SetInfo({March("lord-me", 5), March("lord-mate", 7)}, {499, 499}, FieldObjType::FO_Palace,
                 false);
  Frames(1);
  EXPECT_FALSE(Shown("FieldObjOccupierTransferPopup(Clone)/Empty"));
  EXPECT_EQ(Text("FieldObjOccupierTransferPopup(Clone)/List/1/Nickname"), "lord-mate");
  EXPECT_FALSE(Shown("FieldObjOccupierTransferPopup(Clone)/List/2"));
}

}  // namespace
}  // namespace conquest

namespace conquest {
namespace {

// Compares calendar dates in UTC rather than elapsed time: one minute across midnight counts as a
// new date, while 23 hours and 59 minutes within a day do not. The last two cases keep the day of
// the month, and the last also the month, so a comparison of the day alone, or of day and month,
// would fail.
TEST(PalacePostDateTest, APostChangesAgainOnTheNextUtcDate) {
  // Times are in nanoseconds. The 64-bit type is needed: 19675 days come to about 1.7e18, which
  // still fits below its limit of about 9.2e18.
  constexpr int64_t kDay = 86400LL * 1'000'000'000;
  constexpr int64_t kMinute = 60LL * 1'000'000'000;
  const int64_t midnight = 19675 * kDay;  // 2023-11-14 00:00 UTC
  struct Case {
    int64_t changed, now;
    bool same;
  };
  for (const Case& c : {Case{midnight - kMinute, midnight, false},        // 23:59, then 00:00
                        Case{midnight, midnight + kDay - kMinute, true},  // one date
                        Case{midnight - 31 * kDay, midnight, false},      // a month before
                        Case{midnight - 365 * kDay, midnight, false}})    // the same date a year before
    EXPECT_EQ(rules::GameUtils::CheckSameUtcDate(c.changed, c.now), c.same) << c.changed;
}

// Adds two posts to the base fixture, one held and one vacant. The base SetUp must run first, as
// it registers the popups and fills the ids used here; the inherited TearDown drops the table.
class PalacePostsTest : public PalacePopupsTest {
 protected:
  void SetUp() override {
    PalacePopupsTest::SetUp();
    auto table = std::make_shared<nDataTables::cPalaceTable>();
    for (auto [type, key] : {std::pair{nDataTables::PalacePostType::PPT_Chancellor, 1},
                             std::pair{nDataTables::PalacePostType::PPT_Traitor, 4}}) {
      nDataTables::cPalacePost_Display row;
      row.PalacePostType = type;
      row.PalacePostName = key;
      // Class 1 goes to the second post, whose row is expected to show the negative mark; class 0
      // gives the first row the positive one.
      row.PalacePostClass = key == 4 ? 1 : 0;
      table->PalacePost_Display.push_back(row);
    }
    datatables::Install(table);
    pc::PalacePostInfo held;
    held.PalacePostType = static_cast<uint16_t>(nDataTables::PalacePostType::PPT_Chancellor);
    held.LordProfile = std::make_shared<pc::LordProfile>();
    held.LordProfile->LordID = "lord-mate";
    held.LordProfile->Nickname = "Mate";
    held.LordProfile->AllianceInitial = "AM";
    // One entry for two posts: the chancellor is held by "lord-mate", and the other post is vacant
    // because the list has no entry for it.
    core::GameData::PalaceInfo->palacePostList = {held};
  }
  // Finds a row of the open position popup by its number, which starts at 1 in table order. Gives
  // null when the popup or the row is not there.
  PalacePositionList* Row(int n) {
    engine::Object* o =
        widgets::FindByPath(*root_, "PalacePositionPopup(Clone)/List/" + std::to_string(n));
    return o ? o->GetComponent<PalacePositionList>() : nullptr;
  }
};

// The first case makes the player emperor: the held post offers one action, the vacant post
// another, and both buttons work. In the second someone else is emperor, so both rows carry the
// same label and the vacant one is disabled, having nobody to write to.
TEST_F(PalacePostsTest, TheEmperorAppointsOrDismissesAndOthersWriteOnlyToHolders) {
  struct Case {
    std::string emperor;
    std::string heldLabel, vacantLabel;
    bool vacantEnabled;
  };
  for (const Case& c : {Case{"lord-me", "String_UI_Palace:49", "String_UI_Palace:50", true},
                        Case{"lord-mate", "String_UI_Palace:51", "String_UI_Palace:51", false}}) {
    SCOPED_TRACE(c.emperor);
    summary_->EmperorLordUUID = c.emperor;
    ui_->MakePopup(ui::PopupType::PalacePosition);
    Frames(2);
    ASSERT_NE(Row(1), nullptr);
    ASSERT_NE(Row(2), nullptr);
    EXPECT_EQ(Row(1)->buttonLabel->Text(), c.heldLabel);
    EXPECT_TRUE(Row(1)->button->IsEnabled());
    EXPECT_EQ(Row(2)->buttonLabel->Text(), c.vacantLabel);
    EXPECT_EQ(Row(2)->button->IsEnabled(), c.vacantEnabled);
    EXPECT_TRUE(Shown("PalacePositionPopup(Clone)/List/1/Positive"));
    EXPECT_TRUE(Shown("PalacePositionPopup(Clone)/List/2/Negative"));
    ui_->ClosePopup(ui::PopupType::PalacePosition);
    Frames(1);
  }
  // A dismissal leaves the post vacant, open to an appointment.
  summary_->EmperorLordUUID = "lord-me";
  ui_->MakePopup(ui::PopupType::PalacePosition);
  Frames(2);
  // The entry stays in the list with an empty profile, so a post counts as vacant by its missing
  // holder and not just by a missing entry.
  core::GameData::PalaceInfo->palacePostList.front().LordProfile =
      std::make_shared<pc::LordProfile>();
  // No frame runs before the next check, so the row has to update within the notification itself.
  hub_.list.Notify([](core::GameNotification& v) { v.OnClearPalacePostByType(); });
  EXPECT_EQ(Row(1)->buttonLabel->Text(), "String_UI_Palace:50");
}

// The lord himself picked for a post is refused with the notice and no question is asked.
TEST_F(PalacePostsTest, AppointingOneselfIsRefusedWithoutAQuestion) {
  // Stands in for the notice display and records the texts. The "ok:" prefix keeps the two kinds
  // apart, so the comparison below also proves which kind was used.
  struct Toasts : rules::NoticeSink {
    std::vector<std::string> seen;
    void OpenOKPopup(const std::string& text) override { seen.push_back("ok:" + text); }
    void OpenNotifyPopup(const std::string& text) override { seen.push_back(text); }
  } toasts;
  // Set returns the sink it replaces, kept for the last line to put back.
  auto* previous = core::services::Set<rules::NoticeSink>(&toasts);
  summary_->EmperorLordUUID = "lord-me";
  ui_->MakePopup(ui::PopupType::PalacePosition);
  Frames(2);
  ASSERT_NE(Row(2), nullptr);
  const auto before = ui_->PopupList().size();
  // Calls the selection callback directly, as if the lord had been picked from a list.
  Row(2)->OnSelectLord_CB("lord-me", "Me");
  Frames(1);
  EXPECT_EQ(toasts.seen, std::vector<std::string>{ui::LocalText("String_Explain_NotiPopUp", 62)});
  // An unchanged popup count shows that no question was opened; the same count rising by one for
  // another lord shows that this check can tell the difference.
  EXPECT_EQ(ui_->PopupList().size(), before);
  // Another lord gets the question.
  Row(2)->OnSelectLord_CB("lord-mate", "Mate");
  Frames(1);
  EXPECT_EQ(ui_->PopupList().size(), before + 1);
  core::services::Set<rules::NoticeSink>(previous);
}

}  // namespace
}  // namespace conquest
