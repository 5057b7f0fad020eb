// The war board, the rally detail, the war records and the leader-buff row: rows per tab and
// the start tab, rows kept per march across refills, refills only at a phase end or a pushed
// count, the fortress rows' choice, the detail's buttons by viewer, the records' order and
// winners, and bars that stay empty when a length is 0.
#include <memory>
#include <string>
#include <vector>

#include "alliance/AllianceScreensFixture.h"
#include "alliance/LeaderBuffList.h"
#include "alliance/war/AllianceWarDetailInfoUI.h"
#include "alliance/war/AllianceWarInfoUI.h"
#include "core/AllianceWarInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "routine/march/HubFieldHooks.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/text/LocalText.h"
#include "support/Ticks.h"
#include "widgets/Markup.h"

namespace alliancetest {
namespace {

using alliance::AllianceWarDetailInfoUI;
using alliance::AllianceWarInfoUI;
using alliance::WarInfoDataAllyType;
using pc::CommandID;
using testsupport::kSec;
// Both prefixes end in a slash, so the paths put after them, also through B and D, start without
// one.
constexpr const char* kBoard = "AllianceWarInfoPopup(Clone)/";
constexpr const char* kDetail = "AllianceWarDetailInfoPopup(Clone)/";
// The tests' marches, rallies and buffs are placed relative to this tick, and SetUp sets the
// server clock to it. A test lets time pass by raising serverTick and then running frames; kWarNow
// - kSec is thus an end already one second past.
constexpr int64_t kWarNow = 1000 * kSec;

// Builds a march from its end alone: the line starts 10 seconds earlier. With end = kWarNow + 5 *
// kSec the march is halfway, with kWarNow - kSec it has arrived. The troop count matters where a
// test checks a sum.
pc::EntryMarchInfo WarMarch(const std::string& nickname, int64_t end, int troops = 100) {
  pc::EntryMarchInfo e;
  e.LordNickname = nickname;
  // The id follows from the nickname, so a test can name a march without keeping the entry:
  // "Aldwin" marches as "march-Aldwin".
  e.SingleMarchUUID = "march-" + nickname;
  e.Line = std::make_shared<pc::MarchLineInfo>();
  e.Line->BeginTick = end - 10 * kSec;
  e.Line->EndTick = end;
  e.Line->BaseDuration = 10 * kSec;
  e.TotalTroopCount = troops;
  return e;
}

// A rally waiting 5 minutes (standby type 1) that ends in `left`.
pc::TownMultiWarInfo TownRally(const std::string& id, const std::string& leader, int64_t left,
                               const std::vector<pc::EntryMarchInfo>& entries) {
  // The target is Garrick of IRON and the leader's side carries DAWN, so as built this is the
  // alliance's own attack. Tests of a defence overwrite the leader, the initials and the Dst
  // fields afterwards.
  pc::TownMultiWarInfo r;
  auto& b = *r.BaseWarInfo;
  b.MarchUUID = id;
  b.MarchCurrentState = 1;
  b.RallyStandbyType = 1;
  // `left` may be negative: -kSec gives a rally whose wait ended a second before the clock set by
  // SetUp.
  b.RallyEndTick = kWarNow + left;
  b.SrcLordLordNickname = leader;
  b.SrcAllianceUUID = "alliance-sample-1";
  b.SrcAllianceInitial = "DAWN";
  // Three lords and 1000 troops are the room of the rally. Three entries fill it, which is how the
  // detail test gets a full rally without a support button.
  b.SrcMaxPassengerCount = 3;
  b.SrcMaxTroopCount = 1000;
  b.SrcEntries = entries;
  b.DstFieldPos = std::vector<int32_t>{512, 506};
  // The target's position stands both in the base info and in the outer record; both get the same
  // value so that the two never disagree in a test.
  r.DstFieldPos = b.DstFieldPos;
  r.DstLordNickname = "Garrick";
  r.DstAllianceInitial = "IRON";
  return r;
}

// A single march that starts now and arrives in 30 seconds. It sets no alliance initials, so the
// rows show bare names such as "Garrick", where a rally row shows "(IRON)Garrick".
pc::TownSingleWarInfo SingleAttack(const std::string& id, const std::string& attacker) {
  pc::TownSingleWarInfo s;
  s.BaseWarInfo->MarchUUID = id;
  s.BaseWarInfo->SrcLordLordNickname = attacker;
  s.BaseWarInfo->SrcTownPos = std::vector<int32_t>{500, 500};
  s.BaseWarInfo->Line->BeginTick = kWarNow;
  s.BaseWarInfo->Line->EndTick = kWarNow + 30 * kSec;
  s.DstLordNickname = "Garrick";
  s.DstFieldPos = std::vector<int32_t>{512, 506};
  return s;
}

// Fixture with three named members, Aldwin as the viewer and empty war lists. The tests write the
// lists straight into GameData, open a screen or send a notice through the hub, run frames, and
// then read the widgets by path.
class AllianceWarBoardTest : public AllianceScreensTest {
 protected:
  // The base SetUp must run first: the member list and the services changed below come from it.
  // The war screens are registered before any test asks for one of their popups.
  void SetUp() override {
    AllianceScreensTest::SetUp();
    alliance::RegisterAllianceWarScreens();
    auto& members = *core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data->List;
    // These names decide which side a lord is on. Garrick is not among them, so an attack led by
    // him is drawn as a defence. The base fixture has to supply at least three members for these
    // indexes.
    members[0].Nickname = "Aldwin";
    members[1].Nickname = "Brenna";
    members[2].Nickname = "Cedric";
    auto& town = core::GameData::MyTownInfo;
    // The town object may already exist from an earlier test, so it is made only when missing. The
    // lord data below is new each time, so a test that changes the viewer's nickname does not
    // affect the next one.
    if (!town) town = std::make_shared<core::cMyTownInfo>();
    town->MyLordInfo_data = std::make_shared<pc::RspMyLordInfo_data>();
    town->MyLordInfo_data->LordInfo = std::make_shared<pc::MyLordObj>();
    town->MyLordInfo_data->LordInfo->Nickname = "Aldwin";
    services_.transport.serverTick = kWarNow;
    // A new object for each test, so that no rally or attack is left over from the one before.
    War() = std::make_shared<core::AllianceWarInfo>();
  }
  // Returns the pointer itself by reference, so a test can also replace the whole war info, as the
  // tests that loop over cases do.
  static std::shared_ptr<core::AllianceWarInfo>& War() {
    return core::GameData::MyAllianceInfo->AllianceWarInfo;
  }
  // Refers into the war info that is current at the time of the call. After War() gets a new
  // object it must be called again; a reference kept from before would not reach the new lists.
  static pc::AllianceMultiWarInfo& Going() {
    return *War()->rspAllianceGoingMultiMarchWarInfoList_data->MultiWarInfo;
  }
  static pc::AllianceSingleWarInfo& GoingSingle() {
    return *War()->rspAllianceGoingSingleMarchWarInfoList_data->SingleWarInfo;
  }
  // Runs two frames before the lookup, so any request sent while opening is already in the sent
  // list when this returns. The tests check the result for null before they use it.
  AllianceWarInfoUI* OpenBoard() {
    ui_->MakePopup(ui::PopupType::AllianceWarInfo);
    Frames(2);
    return ui_->GetPopupObj<AllianceWarInfoUI>(ui::PopupType::AllianceWarInfo);
  }
  // One refill sends each of the five list commands once, so 5 means exactly one refill and 10
  // would mean that the board asked twice. Other commands in the sent list are not counted.
  int WarListRequests() const {
    int n = 0;
    for (const auto& s : svc_.net.sent)
      if (s.command == CommandID::AllianceGoingSingleMarchWarInfoList ||
          s.command == CommandID::AllianceCommingSingleMarchWarInfoList ||
          s.command == CommandID::AllianceGoingMultiMarchWarInfoList ||
          s.command == CommandID::AllianceCommingMultiMarchWarInfoList ||
          s.command == CommandID::AllianceCommingMonsterMarchWarInfoList)
        ++n;
    return n;
  }
  std::string B(const std::string& p) { return Text(kBoard + p); }
  std::string D(const std::string& p) { return Text(kDetail + p); }
};

TEST_F(AllianceWarBoardTest, TheStartTabFollowsWhatTheListsHold) {
  struct Case {
    const char* name;
    bool rally, single, invasion;
    const char* on;
  } cases[] = {{"nothing", false, false, false, "Rally"},
               {"singles only", false, true, false, "Single"},
               {"invasions only", false, false, true, "Event"},
               {"rallies and singles", true, true, false, "Rally"}};
  for (const auto& c : cases) {
    // Each case starts from empty lists. This has to come before Going() and GoingSingle(), which
    // write into whatever object War() holds.
    War() = std::make_shared<core::AllianceWarInfo>();
    if (c.rally) Going().TownWarList = std::vector{TownRally("rally-1", "Aldwin", 60 * kSec, {})};
    if (c.single) GoingSingle().TownWarList = std::vector{SingleAttack("single-1", "Aldwin")};
    if (c.invasion) {
      pc::MonsterInvadeWarInfo m;
      m.BaseWarInfo->MarchUUID = "monster-1";
      War()->monsterInvade->MonsterWarInfo->MonsterWarList = std::vector{m};
    }
    AllianceWarInfoUI* board = OpenBoard();
    ASSERT_NE(board, nullptr) << c.name;
    for (const char* tab : {"All", "Single", "Rally", "Event"}) {
      auto* toggle = widgets::FindByPath(*root_, std::string(kBoard) + "Tabs/" + tab)
                         ->GetComponent<widgets::UIToggle>();
      // Checks all four toggles, not just the expected one, so a second tab left on would fail
      // too. With both rallies and singles present, Rally wins; with nothing at all it is the
      // fallback.
      EXPECT_EQ(toggle->Value(), std::string(tab) == c.on) << c.name << " " << tab;
    }
    EXPECT_EQ(Shown(std::string(kBoard) + "Peace"), !c.rally && !c.single && !c.invasion) << c.name;
    // The start tab is chosen on opening, so the board is closed and given a frame before the next
    // case opens it again.
    ui_->ClosePopup(ui::PopupType::AllianceWarInfo);
    Frames(1);
  }
}

TEST_F(AllianceWarBoardTest, RowsAreKeptPerMarchAndOnlyTheTabsOwnShow) {
  Going().TownWarList = std::vector{TownRally("rally-1", "Aldwin", 60 * kSec, {})};
  GoingSingle().TownWarList = std::vector{SingleAttack("single-1", "Aldwin")};
  AllianceWarInfoUI* board = OpenBoard();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(Shown(std::string(kBoard) + "Scroll/Table/Rally1"));
  EXPECT_FALSE(Shown(std::string(kBoard) + "Scroll/Table/Single1"));
  EXPECT_EQ(B("Scroll/Table/Rally1/Title"), "Attack");
  EXPECT_EQ(B("Scroll/Table/Rally1/Other/Name"), "(IRON)Garrick");
  // Kept to compare addresses later: equal text would not show whether the row was reused or built
  // anew.
  alliance::AllianceWarRow* first = board->allianceWarAssembleList.at(0);

  // A refill with the same rally and a new one: the first row stays, the second is new.
  Going().TownWarList = std::vector{TownRally("rally-1", "Aldwin", 50 * kSec, {}),
                                    TownRally("rally-2", "Aldwin", 90 * kSec, {})};
  // Changing the list does not reach the open board by itself; this notice makes it read the list
  // again. rally-1 now has 50 seconds left instead of 60, but its march id is the same, so it has
  // to keep its row.
  Hub()->NotifyUpdateAllianceWarInfo();
  Frames(1);
  ASSERT_EQ(board->allianceWarAssembleList.size(), 2u);
  EXPECT_EQ(board->allianceWarAssembleList[0], first);
  EXPECT_TRUE(Shown(std::string(kBoard) + "Scroll/Table/Rally2"));

  // The ended rally's row hides; the all tab shows the single attack as well.
  Going().TownWarList = std::vector{TownRally("rally-2", "Aldwin", 90 * kSec, {})};
  // No notice is sent here. Pressing the tab has to read the lists again by itself, or rally-1
  // would still be shown.
  Press(std::string(kBoard) + "Tabs/All");
  Frames(1);
  EXPECT_FALSE(Shown(std::string(kBoard) + "Scroll/Table/Rally1"));
  // The second rally keeps the name Rally2 although it is now the only one: rows are hidden, not
  // renumbered.
  EXPECT_TRUE(Shown(std::string(kBoard) + "Scroll/Table/Rally2"));
  EXPECT_TRUE(Shown(std::string(kBoard) + "Scroll/Table/Single1"));
  EXPECT_EQ(B("Scroll/Table/Single1/Mine/Name"), "Aldwin");
  EXPECT_EQ(B("Scroll/Table/Single1/Other/Name"), "Garrick");
}

TEST_F(AllianceWarBoardTest, APushedCountOfZeroEmptiesTheBoardWithoutARequest) {
  Going().TownWarList = std::vector{TownRally("rally-1", "Aldwin", 60 * kSec, {})};
  ASSERT_NE(OpenBoard(), nullptr);
  // Drops what opening the board sent, so the counts below cover only the pushed counts.
  svc_.net.sent.clear();
  // The list still holds rally-1. The count alone has to empty the board, without asking the
  // server for lists that would be empty.
  core::GameData::MyAllianceInfo->warListCount = 0;
  Hub()->Notify([](core::GameNotification& v) { v.OnUpdateAllianceMarchWarInfoListCount(); });
  Frames(1);
  EXPECT_EQ(WarListRequests(), 0);
  EXPECT_FALSE(Shown(std::string(kBoard) + "Scroll/Table/Rally1"));
  EXPECT_TRUE(Shown(std::string(kBoard) + "Peace"));

  core::GameData::MyAllianceInfo->warListCount = 2;
  Hub()->Notify([](core::GameNotification& v) { v.OnUpdateAllianceMarchWarInfoListCount(); });
  // Counted without running a frame: the requests go out while the notice is handled.
  EXPECT_EQ(WarListRequests(), 5);
}

TEST_F(AllianceWarBoardTest, AKillNoticeRedrawsOnlyForARaidMonsterTheAllianceIsRallyingOn) {
  pc::RaidMonsterMultiWarInfo raid;
  raid.BaseWarInfo = TownRally("raid-1", "Aldwin", 60 * kSec, {}).BaseWarInfo;
  // The type is what a kill notice is matched against: 3 is being rallied on, so the notice for 4
  // must change nothing.
  raid.DstRaidMonsterType = 3;
  Going().RaidMonsterWarList = std::vector{raid};
  AllianceWarInfoUI* board = OpenBoard();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(Shown(std::string(kBoard) + "Scroll/Table/RaidRally1"));
  // A rally the board has not drawn yet shows only once a redraw happens.
  Going().TownWarList = std::vector{TownRally("rally-1", "Aldwin", 60 * kSec, {})};
  // The undrawn town rally serves as the probe. No frame runs between the calls and the checks, so
  // a redraw has to happen inside OnKillRaidMonster itself.
  board->OnKillRaidMonster(4);
  EXPECT_FALSE(Shown(std::string(kBoard) + "Scroll/Table/Rally1"));
  board->OnKillRaidMonster(3);
  EXPECT_TRUE(Shown(std::string(kBoard) + "Scroll/Table/Rally1"));
}

TEST_F(AllianceWarBoardTest, TheEndOfTheWaitAsksOnceForTheFiveLists) {
  Going().TownWarList = std::vector{TownRally("rally-1", "Aldwin", 2 * kSec, {})};
  ASSERT_NE(OpenBoard(), nullptr);
  svc_.net.sent.clear();
  // One of the two seconds has passed, so the rally is still waiting and nothing may be sent.
  services_.transport.serverTick = kWarNow + 1 * kSec;
  Frames(3);
  EXPECT_EQ(WarListRequests(), 0);
  services_.transport.serverTick = kWarNow + 3 * kSec;
  // Five frames run after the end, yet the count must be 5 and not 25: the board asks once, not on
  // each frame. No answer comes in this test, so the old row stays.
  Frames(5);
  EXPECT_EQ(WarListRequests(), 5);
  // The clock is one second past the end, but the time stops at zero and does not turn negative.
  EXPECT_EQ(B("Scroll/Table/Rally1/Progress/Time"), "Gathering 00:00");
}

TEST_F(AllianceWarBoardTest, ZeroLengthsGiveEmptyBars) {
  auto rally = TownRally("rally-1", "Aldwin", 60 * kSec, {});
  // Without a standby row the full length of the wait is unknown, so the bar has nothing to divide
  // by. The end tick is still valid, which is why the text shows the remaining minute.
  rally.BaseWarInfo->RallyStandbyType = 99;  // no standby row
  auto single = SingleAttack("single-1", "Garrick");
  // Begin equals end, so the length of the march is 0 and a plain division for the bar would not
  // give a usable value.
  single.BaseWarInfo->Line->BeginTick = single.BaseWarInfo->Line->EndTick;
  Going().TownWarList = std::vector{rally};
  GoingSingle().TownWarList = std::vector{single};
  ASSERT_NE(OpenBoard(), nullptr);
  // The board starts on the rally tab because a rally exists; the single attack's row is shown
  // only after this switch.
  Press(std::string(kBoard) + "Tabs/All");
  Frames(1);
  for (const char* row : {"Rally1", "Single1"}) {
    auto* bar =
        widgets::FindByPath(*root_, std::string(kBoard) + "Scroll/Table/" + row + "/Progress")
            ->GetComponent<widgets::UIProgressBar>();
    EXPECT_EQ(bar->Value(), 0.0f) << row;
  }
  EXPECT_EQ(B("Scroll/Table/Rally1/Progress/Time"), "Gathering 01:00");
  // An attack by an outsider: the member defends on the own side.
  EXPECT_EQ(B("Scroll/Table/Single1/Title"), "Defence");
}

TEST_F(AllianceWarBoardTest, UnheldBuildingsShowTheirIconAndNameAndHeldOnesTheirLord) {
  // A generic lambda, since the wonder and palace entries are different types with the same field
  // names. An empty `lord` leaves the target's name and initials unset, which is how an unheld
  // building is described here.
  auto on = [](auto entry, const std::string& id, uint16_t type, const std::string& lord) {
    entry.BaseWarInfo = SingleAttack(id, "Garrick").BaseWarInfo;
    entry.DstFOType = type;
    entry.DstFieldPos = std::vector<int32_t>{504, 495};
    if (!lord.empty()) {
      entry.DstLordNickname = lord;
      entry.DstAllianceInitial = "DAWN";
    }
    return entry;
  };
  auto& coming = *War()->rspAllianceCommingSingleMarchWarInfoList_data->SingleWarInfo;
  // The order of the rows follows from these lists: the two wonders become Single1 and Single2,
  // the palace and the ballista Single3 and Single4. The cases below rely on that.
  coming.WonderWarList = std::vector{on(pc::AllianceWonderSingleWarInfo{}, "held", 30, "Aldwin"),
                                     on(pc::AllianceWonderSingleWarInfo{}, "unheld", 31, "")};
  coming.PalaceWarList = std::vector{on(pc::PalaceSingleWarInfo{}, "palace", 17, ""),
                                     on(pc::PalaceSingleWarInfo{}, "ballista", 13, "")};
  ASSERT_NE(OpenBoard(), nullptr);
  const std::string rows = std::string(kBoard) + "Scroll/Table/";
  EXPECT_EQ(B("Scroll/Table/Single1/Mine/Name"), "(DAWN)Aldwin");
  EXPECT_TRUE(Shown(rows + "Single1/Mine/Icon"));
  EXPECT_FALSE(Shown(rows + "Single1/Mine/Building"));
  struct Case {
    const char* row;
    nDataTables::FieldObjType type;
  } cases[] = {{"Single2", nDataTables::FieldObjType::FO_Wonder2},
               {"Single3", nDataTables::FieldObjType::FO_Palace},
               {"Single4", nDataTables::FieldObjType::FO_FootmanBallista}};
  for (const auto& c : cases) {
    // The expected name comes from the rules, so the check ties each type number to its enum
    // value, for example 31 to FO_Wonder2, and does not depend on the wording.
    EXPECT_EQ(Text(rows + c.row + "/Mine/Name"), rules::GameUtils::GetFieldObjectName(c.type))
        << c.row;
    EXPECT_FALSE(Shown(rows + c.row + "/Mine/Icon")) << c.row;
    EXPECT_TRUE(Shown(rows + c.row + "/Mine/Building")) << c.row;
    EXPECT_EQ(Text(rows + c.row + "/Other/Name"), "Garrick") << c.row;
  }
}

TEST_F(AllianceWarBoardTest, AnEnemyRallyRowCountsTheTownsSideAndMarksOnlyLiveLeaders) {
  // A supporter who arrived a second ago, with the given portrait type.
  auto guard = [](const std::string& name, uint16_t greatman) {
    auto e = WarMarch(name, kWarNow - kSec);
    e.LordLordGreatmanType = greatman;
    return e;
  };
  auto rally = TownRally("enemy", "Garrick", 60 * kSec,
                         {WarMarch("Garrick", kWarNow + kSec), WarMarch("Hagen", kWarNow + kSec)});
  rally.BaseWarInfo->SrcAllianceInitial = "IRON";
  // The enemy leader has no portrait and the defending lord has type 1, so Other/Lord must be
  // hidden while Mine/Lord is shown.
  rally.BaseWarInfo->SrcLordLordGreatmanType = 0;  // no portrait
  rally.DstLordNickname = "Aldwin";
  rally.DstAllianceInitial = "DAWN";
  rally.DstLordGreatmanType = 1;
  // Given out of order on purpose: the row has to sort them to Brenna, Cedric, Edda.
  rally.DstSupportMarches = std::vector{guard("Edda", 3), guard("Brenna", 1), guard("Cedric", 2)};
  pc::PalaceMultiWarInfo palace;
  palace.BaseWarInfo = TownRally("palace", "Garrick", 60 * kSec, {}).BaseWarInfo;
  palace.BaseWarInfo->SrcAllianceInitial = "IRON";
  palace.DstFOType = 17;
  palace.LeaderBuffInfo->LeaderBuffType = 2;
  palace.LeaderBuffInfo->LeaderBuffEndTick = kWarNow - kSec;  // run out
  auto& coming = *War()->rspAllianceCommingMultiMarchWarInfoList_data->MultiWarInfo;
  coming.TownWarList = std::vector{rally};
  coming.PalaceWarList = std::vector{palace};
  AllianceWarInfoUI* board = OpenBoard();
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->allianceWarAssembleList.size(), 2u);
  const std::string row = std::string(kBoard) + "Scroll/Table/Rally1/";
  EXPECT_EQ(Text(row + "Title"), "Defence");
  EXPECT_EQ(Text(row + "Mine/Name"), "(DAWN)Aldwin");
  EXPECT_EQ(Text(row + "Mine/Count"), "4");  // the town's lord and three supporters
  EXPECT_EQ(Text(row + "Other/Name"), "(IRON)Garrick");
  // Both marches count here, Garrick's own included, while the grid checked below shows only
  // Hagen. The count and the number of filled slots therefore differ by one.
  EXPECT_EQ(Text(row + "Other/Count"), "2");
  EXPECT_TRUE(Shown(row + "Mine/Lord"));
  EXPECT_FALSE(Shown(row + "Other/Lord"));
  // The supporters by nickname; the grid's remaining slots stay empty.
  const auto& sorted = board->allianceWarAssembleList[0]->dstEntryMarchInfoList;
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(*sorted[0].LordNickname, "Brenna");
  EXPECT_EQ(*sorted[2].LordNickname, "Edda");
  // Three supporters fill slots 1 to 3. The defending lord is in the count of 4 but takes no slot,
  // so slot 4 stays empty.
  EXPECT_TRUE(Shown(row + "Mine/Members/3"));
  EXPECT_FALSE(Shown(row + "Mine/Members/4"));
  // The other side's grid leaves out the rally's leader.
  EXPECT_TRUE(Shown(row + "Other/Members/1"));
  EXPECT_FALSE(Shown(row + "Other/Members/2"));
  // The palace's buff ended a second ago, so its type alone must not bring up the leader mark.
  EXPECT_FALSE(Shown(std::string(kBoard) + "Scroll/Table/Rally2/Mine/Leader"));

  // A buff without end marks the palace's defence leader on the own side.
  palace.LeaderBuffInfo->LeaderBuffEndTick = -1;
  coming.PalaceWarList = std::vector{palace};
  // Sends the changed buff to the open board; an end of -1 must not be read as a tick long past.
  Hub()->NotifyUpdateAllianceWarInfo();
  Frames(1);
  EXPECT_TRUE(Shown(std::string(kBoard) + "Scroll/Table/Rally2/Mine/Leader"));
  EXPECT_EQ(Text(std::string(kBoard) + "Scroll/Table/Rally2/Mine/Leader/Label"), "Defence leader");
}

TEST_F(AllianceWarBoardTest, TheOtherSideOfTheAlliancesOwnRallyIsOnlyAMessage) {
  Going().TownWarList = std::vector{TownRally("rally-1", "Aldwin", 60 * kSec, {})};
  AllianceWarInfoUI* board = OpenBoard();
  ASSERT_NE(board, nullptr);
  // Called on the row directly instead of through a button. Aldwin leads the rally, so the other
  // side is the enemy's and its detail is refused with a message.
  board->allianceWarAssembleList.at(0)->SelectOpponentDetailInfoBtn();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AllianceWarDetailInfo));
  EXPECT_EQ(Text("OKPopup(Clone)/Explain"), text::QorLocal::Get("String_UI_Alliance", 30059));
  // The same row and the same viewer, but the own side: this one opens the detail.
  board->allianceWarAssembleList.at(0)->SelectMyDetailInfoBtn();
  Frames(1);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::AllianceWarDetailInfo));
}

TEST_F(AllianceWarBoardTest, AMonsterRallyPastItsWaitAsksAtOnceAndShowsAnEmptyGate) {
  pc::AllianceMonsterMultiWarInfo gate;
  gate.BaseWarInfo = TownRally("gate", "Aldwin", -kSec, {}).BaseWarInfo;  // the wait is over
  gate.AllianceMonsterLevel = -1;
  Going().AlMonsterWarList = std::vector{gate};
  // Cleared before the board opens, unlike in the other tests, because here the opening itself has
  // to send the requests.
  svc_.net.sent.clear();
  ASSERT_NE(OpenBoard(), nullptr);
  EXPECT_EQ(WarListRequests(), 5);
  const std::string row = std::string(kBoard) + "Scroll/Table/MonsterRally1/";
  EXPECT_TRUE(Shown(row + "EmptyOpponent"));
  EXPECT_FALSE(Shown(row + "Opponent"));
  EXPECT_EQ(Text(row + "AllyName"), "(DAWN)Aldwin");
}

TEST_F(AllianceWarBoardTest, TheWonderRowsLowerButtonFollowsWhoOwnsTheWonder) {
  // The three lambda arguments are the march id, the alliance that owns the wonder and the
  // wonder's state. Leader and target lord are the same for both rows, so the difference between
  // them comes only from owner and state.
  auto wonder = [](const std::string& id, const std::string& owner, uint16_t state) {
    pc::AllianceWonderMultiWarInfo w;
    w.BaseWarInfo = TownRally(id, "Aldwin", 60 * kSec, {}).BaseWarInfo;
    w.DstFOType = 30;
    w.OwnAllianceUUID = owner;
    w.StateType = state;
    w.DstLordNickname = "Brenna";
    return w;
  };
  // The alliance's own wonder under construction, without defenders; a foreign one.
  Going().WonderWarList =
      std::vector{wonder("own", "alliance-sample-1", 2), wonder("foreign", "alliance-iron", 4)};
  ASSERT_NE(OpenBoard(), nullptr);
  const std::string own = std::string(kBoard) + "Scroll/Table/WonderRally1/";
  const std::string foreign = std::string(kBoard) + "Scroll/Table/WonderRally2/";
  EXPECT_EQ(Text(own + "Title"), text::QorLocal::Get("String_UI_Alliance", 30028));
  EXPECT_EQ(Text(own + "DefenserCount"), "0");
  EXPECT_EQ(Text(foreign + "Title"), "Attack");
  // The foreign wonder's defenders belong to the other side, so the button gives the same message
  // as a town rally's opponent button.
  Press(foreign + "DownButton");
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AllianceWarDetailInfo));
  EXPECT_EQ(Text("OKPopup(Clone)/Explain"), text::QorLocal::Get("String_UI_Alliance", 30059));
  // Closes the message so that the second press starts with neither popup open.
  ui_->ClosePopup(ui::PopupType::OK);
  Frames(1);
  Press(own + "DownButton");
  Frames(1);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::AllianceWarDetailInfo));
}

TEST_F(AllianceWarBoardTest, FortressRalliesOfTheAlliancesOwnWorksGetTheirOwnRow) {
  // Only the leader's nickname and the owner's name vary. The rally's alliance id and initials are
  // the same for all three, so "enemy" can be told apart only because Garrick is not a member.
  auto fortress = [](const std::string& id, const std::string& leader, const std::string& owner) {
    pc::AllianceFortressMultiWarInfo f;
    f.BaseWarInfo = TownRally(id, leader, 60 * kSec, {}).BaseWarInfo;
    f.OwnAllianceName = owner;
    f.FortressStateType = 2;  // building
    f.BaseWarInfo->DstFOLevel = 1;
    return f;
  };
  Going().AllianceBuildingWarList = std::vector{fortress("own", "Aldwin", "Dawn Riders"),
                                                fortress("foreign", "Aldwin", "Iron Fist"),
                                                fortress("enemy", "Garrick", "Dawn Riders")};
  AllianceWarInfoUI* board = OpenBoard();
  ASSERT_NE(board, nullptr);
  // The special row needs both a leader from the alliance and a fortress the alliance owns.
  // "foreign" fails on the owner and "enemy" on the leader; both fall back to ordinary rally rows
  // in list order.
  ASSERT_EQ(board->allianceWarAssembleFortressBuildListList.size(), 1u);
  EXPECT_EQ(board->allianceWarAssembleFortressBuildListList[0]->MarchId(), "own");
  EXPECT_EQ(B("Scroll/Table/FortressWork1/Title"), "Under construction");
  ASSERT_EQ(board->allianceWarAssembleList.size(), 2u);
  EXPECT_EQ(board->allianceWarAssembleList[0]->MarchId(), "foreign");
  EXPECT_EQ(board->allianceWarAssembleList[1]->MarchId(), "enemy");
}

TEST_F(AllianceWarBoardTest, AFortressWorkRowIsTitledByTheWorkAndARaidRowOffTheMapHasNoLink) {
  // In state 2 the level picks the title: level 1 gives 30028 and level 3 gives 30029. In state 7
  // the title stays the same and only the buff's end changes the effect: -1 shows it, one tick
  // before now hides it.
  struct Case {
    uint16_t state;
    uint8_t level;
    int key;
    int64_t buffEnd;  // 0: no leader buff
    bool effect;
  } cases[] = {{2, 1, 30028, 0, false},
               {2, 3, 30029, 0, false},
               {6, 2, 30031, 0, false},
               {7, 2, 100024, -1, true},
               {7, 2, 100024, kWarNow - 1, false}};
  for (const auto& c : cases) {
    pc::AllianceFortressMultiWarInfo f;
    f.BaseWarInfo = TownRally("work", "Aldwin", 60 * kSec, {}).BaseWarInfo;
    f.BaseWarInfo->DstFOLevel = c.level;
    f.BaseWarInfo->LeaderBuffInfo->LeaderBuffEndTick = c.buffEnd;
    f.OwnAllianceName = "Dawn Riders";
    f.FortressStateType = c.state;
    War() = std::make_shared<core::AllianceWarInfo>();
    Going().AllianceBuildingWarList = std::vector{f};
    ASSERT_NE(OpenBoard(), nullptr) << c.key;
    const std::string row = std::string(kBoard) + "Scroll/Table/FortressWork1/";
    EXPECT_EQ(Text(row + "Title"), text::QorLocal::Get("String_UI_Alliance", c.key)) << c.key;
    EXPECT_EQ(Shown(row + "LeaderEffect"), c.effect) << c.key << " " << c.buffEnd;
    ui_->ClosePopup(ui::PopupType::AllianceWarInfo);
    Frames(1);
  }

  pc::RaidMonsterMultiWarInfo raid;
  raid.BaseWarInfo = TownRally("raid", "Aldwin", 60 * kSec, {}).BaseWarInfo;
  // Both numbers lie outside the map, one below and one above, so the row shows a fixed text in
  // place of the position.
  raid.DstFieldPos = std::vector<int32_t>{-3, 1200};
  War() = std::make_shared<core::AllianceWarInfo>();
  Going().RaidMonsterWarList = std::vector{raid};
  ASSERT_NE(OpenBoard(), nullptr);
  const std::string row = std::string(kBoard) + "Scroll/Table/RaidRally1/";
  EXPECT_EQ(Text(row + "Coordinate"), text::QorLocal::Get("String_UI_Alliance", 5));
  Press(row + "Coordinate");
  Frames(1);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::AllianceWarInfo));  // no move, the board stays
}

TEST_F(AllianceWarBoardTest, TheDetailsButtonsFollowWhoLooks) {
  // The three marches fill the rally and add up to 300 + 40 + 20 = 360 troops. Only Brenna's is
  // still on its way, so hers is the one that can be sped up.
  const auto joiners = std::vector{WarMarch("Aldwin", kWarNow - kSec, 300),
                                   WarMarch("Brenna", kWarNow + 5 * kSec, 40),
                                   WarMarch("Cedric", kWarNow - kSec, 20)};
  auto rally = TownRally("rally-1", "Aldwin", 60 * kSec, joiners);
  Going().TownWarList = std::vector{rally};
  auto* detail = ui_->MakePopup<AllianceWarDetailInfoUI>(ui::PopupType::AllianceWarDetailInfo);
  detail->SetInfo_Town(rally, WarInfoDataAllyType::ally);
  Frames(1);
  // The leader: disband; a joiner on the way can be sped up, an arrived one sent back.
  EXPECT_TRUE(Shown(std::string(kDetail) + "DisbandButton"));
  EXPECT_EQ(D("Scroll/Grid/1/Name"), "(DAWN)Aldwin");
  // The first entry is the leader himself; he can neither speed up nor send back his own march
  // here.
  EXPECT_FALSE(Shown(std::string(kDetail) + "Scroll/Grid/1/ActionButton"));
  EXPECT_EQ(D("Scroll/Grid/2/ActionButton/Label"), "Speed up");
  EXPECT_EQ(D("Scroll/Grid/3/ActionButton/Label"), "Send back");
  EXPECT_EQ(D("MemberCount"), "Lords: 3/3");
  EXPECT_EQ(D("UnitCount"), "Troops: 360/1,000");
  EXPECT_FALSE(Shown(std::string(kDetail) + "SupportButton"));  // already in, and full
  // Without the support button and the leader-buff list the scroll area takes their room.
  auto* area = widgets::FindByPath(*root_, std::string(kDetail) + "Scroll")
                   ->GetComponent<widgets::UIPanel>();
  // Kept as a named value for the next check. The pointer `area` is used again after the detail
  // has been given another rally, since the popup and its scroll area stay the same.
  const float grown = area->baseClipRegion.height;
  EXPECT_EQ(grown, static_cast<float>(detail->oriHeight + AllianceWarDetailInfoUI::kSupportHeight +
                                      AllianceWarDetailInfoUI::kLeaderListHeight));

  // Another member's rally with room: he may join; no disband, no action buttons.
  auto theirs = TownRally("rally-2", "Brenna", 60 * kSec, {WarMarch("Brenna", kWarNow - kSec)});
  detail->SetInfo_Town(theirs, WarInfoDataAllyType::ally);
  Frames(1);
  EXPECT_FALSE(Shown(std::string(kDetail) + "DisbandButton"));
  EXPECT_TRUE(Shown(std::string(kDetail) + "SupportButton"));
  EXPECT_FALSE(Shown(std::string(kDetail) + "Scroll/Grid/1/ActionButton"));
  // The support button is back, so only the room of the leader-buff list is added. The height must
  // be worked out from oriHeight each time; adding to the height now in use would make it grow
  // with every SetInfo_Town.
  EXPECT_EQ(area->baseClipRegion.height,
            static_cast<float>(detail->oriHeight + AllianceWarDetailInfoUI::kLeaderListHeight));

  // An enemy rally seen from its own side: no support, and its troops stay hidden.
  auto enemy = TownRally("rally-3", "Garrick", 60 * kSec, {WarMarch("Garrick", kWarNow - kSec)});
  enemy.BaseWarInfo->SrcAllianceInitial = "IRON";
  detail->SetInfo_Town(enemy, WarInfoDataAllyType::enemy);
  Frames(1);
  EXPECT_FALSE(Shown(std::string(kDetail) + "SupportButton"));
  EXPECT_EQ(D("Scroll/Grid/1/Name"), "(IRON)Garrick");
  Press(std::string(kDetail) + "Scroll/Grid/1/Lord");
  Frames(1);
  // Searches the whole dump of the screen, so the check does not depend on where the message is
  // shown.
  EXPECT_NE(Dump().find("The troops of the other side are hidden."), std::string::npos);

  // The refill that drops the rally closes the detail.
  detail->SetInfo_Town(rally, WarInfoDataAllyType::ally);
  // The detail was first set back to rally-1, the rally in this list, so emptying the list is what
  // removes it. The type is spelled out because an empty list gives the compiler nothing to deduce
  // it from.
  Going().TownWarList = std::vector<pc::TownMultiWarInfo>{};
  Hub()->NotifyUpdateAllianceWarInfo();
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AllianceWarDetailInfo));
}

TEST_F(AllianceWarBoardTest, AMarchRowAsksOnceOnArrivalAndFollowsOnlyItsOwnSpeedUp) {
  // Brenna's march ends two ticks from now, not two seconds. The rally itself waits 60 seconds, so
  // the requests counted below can come only from the march.
  auto rally = TownRally("rally-1", "Aldwin", 60 * kSec,
                         {WarMarch("Aldwin", kWarNow - kSec), WarMarch("Brenna", kWarNow + 2)});
  Going().TownWarList = std::vector{rally};
  auto* detail = ui_->MakePopup<AllianceWarDetailInfoUI>(ui::PopupType::AllianceWarDetailInfo);
  detail->SetInfo_Town(rally, WarInfoDataAllyType::ally);
  Frames(1);
  // The second grid entry is Brenna's row, the only march still moving.
  auto* row = widgets::FindByPath(*root_, std::string(kDetail) + "Scroll/Grid/2")
                  ->GetComponent<alliance::AllianceWarDetailList>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->allianceWarDetailInfoUI, detail);
  // Another march's speed-up leaves this one alone.
  Hub()->Notify([](core::GameNotification& v) {
    v.OnAccelerateOtherMarchFromRally("rally-1", "march-Aldwin", kWarNow + 99);
  });
  // The notice named Aldwin's march in the same rally. A row that matched on the rally id alone
  // would now hold kWarNow + 99.
  EXPECT_EQ(row->entryMarchInfo->Line->EndTick, kWarNow + 2);
  svc_.net.sent.clear();
  services_.transport.serverTick = kWarNow + 3;  // end + 1 reached, not passed
  Frames(2);
  EXPECT_EQ(WarListRequests(), 0);
  // The first tick past end + 1, as the march ends at kWarNow + 2. Three frames run and still just
  // one round of five requests may go out.
  services_.transport.serverTick = kWarNow + 4;
  Frames(3);
  EXPECT_EQ(WarListRequests(), 5);
}

TEST_F(AllianceWarBoardTest, ReinforcingAThreatenedTownAsksItsRoomThenOpensTheSupport) {
  (*core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data->List)[2].LordID = "lord-cedric";
  auto rally = TownRally("rally-9", "Garrick", 60 * kSec, {WarMarch("Garrick", kWarNow - kSec)});
  // Turns the rally around: Garrick now threatens Cedric, a member whose LordID was set above so
  // that the request can name him.
  rally.DstLordNickname = "Cedric";
  rally.DstAllianceInitial = "DAWN";
  // Starts at -1 so that a hook that was never called can be told from one called with 0.
  struct Opened {
    int cur = -1, max = -1;
  } opened;
  auto& hooks = routine::GetMarchPopupHooks();
  // The hooks are shared by the whole program, so the old one is kept and put back further down.
  auto previous = hooks.supportTroop;
  hooks.supportTroop = [&opened](const std::vector<int32_t>&, nDataTables::FieldObjType, int32_t,
                                 int32_t cur, int32_t max, int32_t, nDataTables::SingleMarchPurpose,
                                 const std::string&, const std::string&, const std::string&) {
    opened = {cur, max};
  };
  auto* detail = ui_->MakePopup<AllianceWarDetailInfoUI>(ui::PopupType::AllianceWarDetailInfo);
  detail->SetInfo_Town(rally, WarInfoDataAllyType::ally);
  Frames(1);
  EXPECT_EQ(D("Leader"), "Defender: (DAWN)Cedric");
  ASSERT_TRUE(Shown(std::string(kDetail) + "SupportButton"));
  svc_.net.sent.clear();
  Press(std::string(kDetail) + "SupportButton");
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.sent[0].command, CommandID::GetAllianceSupportTroopCount);
  // The request is read back in its own type, which proves that the room is asked for the
  // threatened lord and not for the viewer or the rally leader.
  const auto asked = svc_.net.sent[0].record.As<pc::ReqGetAllianceSupportTroopCount_data>();
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(asked->LordID.value_or(""), "lord-cedric");
  auto rsp = std::make_shared<pc::RspGetAllianceSupportTroopCount_data>();
  rsp->CurrentStayTroopCnt = 1;
  rsp->MaxStayTroopCnt = 4;
  // Nothing answers requests in this test, so the answer is handed to the stored callback
  // directly. The support popup may open only now, with the 1 of 4 places taken from the answer.
  svc_.net.sent[0].callback(std::any(), std::any(rsp));
  EXPECT_EQ(opened.cur, 1);
  EXPECT_EQ(opened.max, 4);
  // The lambda refers to `opened`, a local of this test, so it must not stay in the shared hooks
  // after the test ends.
  hooks.supportTroop = previous;

  // The lord of the threatened town has no support button in its detail.
  core::GameData::MyTownInfo->MyLordInfo_data->LordInfo->Nickname = "Cedric";
  // The same rally is set again because the buttons are worked out for the viewer when the info is
  // set; changing the nickname alone would not update them.
  detail->SetInfo_Town(rally, WarInfoDataAllyType::ally);
  Frames(1);
  EXPECT_FALSE(Shown(std::string(kDetail) + "SupportButton"));
}

TEST_F(AllianceWarBoardTest, RecordsShowNewestFirstWithWinnerScaleAndAge) {
  auto record = [](bool attack, bool win, int64_t ago, int defenders) {
    pc::AllianceWarResult r;
    r.IsAttack = attack;
    r.IsWin = win;
    // `ago` may be larger than the clock: three hours before the 1000-second mark gives -9800
    // seconds, which still sorts as the older record.
    r.WarTime = kWarNow - ago;
    r.SrcLordNickname = "Garrick";
    r.SrcAllianceInitial = "IRON";
    r.DstLordNickname = "Aldwin";
    r.DstLordCount = defenders;
    return r;
  };
  auto rsp = std::make_shared<pc::RspAllianceWarHistoryList_data>();
  // The older record comes first in the list, so the newest-first order has to come from sorting.
  // The two defending lords of the second record make it a rally battle.
  rsp->WarList =
      std::vector{record(false, false, 3 * 3600 * kSec, 1), record(true, true, 5 * kSec, 2)};
  Hub()->RspAllianceWarHistoryList(rsp);
  ui_->MakePopup(ui::PopupType::AllianceWarRecord);
  Frames(2);
  const std::string grid = "AllianceWarRecordPopup(Clone)/Scroll/Grid/";
  // Newest first: the won rally battle of a few seconds ago shows one minute.
  EXPECT_EQ(Text(grid + "1/AttackerResult"), "Victory");
  // The battle was 5 seconds ago; the age is never shown as 0 minutes.
  EXPECT_EQ(Text(grid + "1/Time"), "1 min ago");
  EXPECT_EQ(
      widgets::FindByPath(*root_, grid + "1/Icon")->GetComponent<widgets::UISprite>()->SpriteName(),
      "icon_war_rally");
  // A lost defence: the attacker won.
  EXPECT_EQ(Text(grid + "2/AttackerResult"), "Victory");
  // IsAttack and IsWin are both false here: the alliance defended and lost, so the victory goes to
  // the attacking side.
  EXPECT_EQ(Text(grid + "2/DefenderResult"), "Defeat");
  EXPECT_EQ(Text(grid + "2/Attacker"), "(IRON)Garrick");
  EXPECT_FALSE(Shown("AllianceWarRecordPopup(Clone)/Peace"));
}

// Shows `name` as typed: no link, the brackets visible.
void ExpectPlainName(const std::string& text, const std::string& shown) {
  // Both checks are needed. A name with its brackets cut out would also hold no link, and only the
  // comparison shows that the full typed text is still there.
  EXPECT_TRUE(widgets::FindUrls(text).empty()) << text;
  EXPECT_EQ(widgets::StripMarkup(text), shown);
}

TEST_F(AllianceWarBoardTest, LordNamesWithMarkUpShowAsTheirTextOnTheBoardAndTheRecords) {
  const std::string bad = "[url=x]Bad[/url]";
  auto single = SingleAttack("single-1", bad);
  single.BaseWarInfo->SrcLordAllianceInitial = "[b]";
  single.DstLordNickname = bad;
  pc::TownSingleWarInfo broken;
  broken.BaseWarInfo = nullptr;  // refused like a short entry, never read
  // The broken entry comes first, so it must neither stop the loop nor use up a row number: the
  // good attack has to become Single1 and there must be no Single2.
  GoingSingle().TownWarList = std::vector{broken, single};
  auto rally = TownRally("rally-1", "Aldwin", 60 * kSec, {});
  rally.DstLordNickname = bad;
  // The rally makes the board start on the rally tab, so its row can be checked before the switch
  // to the tab that shows both.
  Going().TownWarList = std::vector{rally};
  ASSERT_NE(OpenBoard(), nullptr);
  ExpectPlainName(B("Scroll/Table/Rally1/Other/Name"), "(IRON)" + bad);
  Press(std::string(kBoard) + "Tabs/All");
  Frames(1);
  // An attack on us: the attacker on the other side, the defender on ours.
  ExpectPlainName(B("Scroll/Table/Single1/Other/Name"), "([b])" + bad);
  ExpectPlainName(B("Scroll/Table/Single1/Mine/Name"), bad);
  EXPECT_FALSE(Shown(std::string(kBoard) + "Scroll/Table/Single2"));

  // The records build their names apart from the board, so the same name is checked there on both
  // sides.
  pc::AllianceWarResult r;
  r.IsAttack = true;
  r.WarTime = kWarNow;
  r.SrcLordNickname = bad;
  r.DstLordNickname = bad;
  auto rsp = std::make_shared<pc::RspAllianceWarHistoryList_data>();
  rsp->WarList = std::vector{r};
  Hub()->RspAllianceWarHistoryList(rsp);
  ui_->MakePopup(ui::PopupType::AllianceWarRecord);
  Frames(2);
  ExpectPlainName(Text("AllianceWarRecordPopup(Clone)/Scroll/Grid/1/Attacker"), bad);
  ExpectPlainName(Text("AllianceWarRecordPopup(Clone)/Scroll/Grid/1/Defender"), bad);
}

TEST_F(AllianceWarBoardTest, TheLeaderBuffRowCountsDownAndHidesAtItsEnd) {
  engine::Object* host = root_->CreateChild("Buff");
  // The row is put on a bare object outside any popup; it has to work without a screen around it.
  auto* row = host->AddComponent<alliance::LeaderBuffList>();
  pc::LeaderBuffInfo defence;
  defence.LeaderBuffType = 2;
  defence.LeaderBuffEndTick = kWarNow + 3 * kSec;
  row->SetInfo("Brenna", defence, {504, 495}, true);
  Frames(1);
  EXPECT_EQ(Text("Buff/Leader"), "Defence leader: Brenna");
  EXPECT_TRUE(Shown("Buff/RemainTime"));
  EXPECT_FALSE(Shown("Buff/BuyButton"));
  // One second past the buff's end. The row counts in steps of a second, so a single frame might
  // not yet notice it.
  services_.transport.serverTick = kWarNow + 4 * kSec;
  Frames(40);  // past the next one-second step
  EXPECT_FALSE(Shown("Buff/RemainTime"));

  pc::LeaderBuffInfo attack;
  attack.LeaderBuffType = 1;
  attack.LeaderBuffEndTick = -1;  // never ends
  // The same row is filled a second time, so everything left from the defence buff, the text as
  // well as the mark, must be replaced.
  row->SetInfo("Aldwin", attack, {504, 495}, true);
  // Enough frames for the countdown to step, so that an end of -1 is not taken for a time that has
  // run out or starts a count.
  Frames(40);
  EXPECT_EQ(Text("Buff/Leader"), "Attack leader: Aldwin");
  EXPECT_FALSE(Shown("Buff/RemainTime"));
  EXPECT_EQ(host->Find("Mark")->GetComponent<widgets::UISprite>()->SpriteName(), "Leader_Attack");
}

// A row made from a single-attack template keeps no countdown and draws no portraits.
TEST_F(AllianceWarBoardTest, ASingleTemplateRowCountsNothingDownAndDrawsNoPortraits) {
  pc::AllianceMonsterMultiWarInfo gate;
  gate.BaseWarInfo =
      TownRally("gate", "Aldwin", 60 * kSec, {WarMarch("Brenna", kWarNow + 60 * kSec)}).BaseWarInfo;
  gate.AllianceMonsterLevel = -1;
  Going().AlMonsterWarList = std::vector{gate};
  ASSERT_NE(OpenBoard(), nullptr);
  const std::string row = std::string(kBoard) + "Scroll/Table/MonsterRally1";
  engine::Object* rowObj = widgets::FindByPath(*root_, row);
  ASSERT_NE(rowObj, nullptr);
  auto* list = rowObj->GetComponent<alliance::AllianceWarAssembleAlMonsterList>();
  ASSERT_NE(list, nullptr);
  // Changed after the row was built as a rally, so the row already holds a time text and
  // portraits; from here on neither may be updated.
  list->warType = alliance::AllianceWarBaseList::WarType::Single;
  const std::string before = B("Scroll/Table/MonsterRally1/Progress/Time");
  // 30 of the 60 seconds pass, so a row that still counted down would now show a different time.
  services_.transport.serverTick = kWarNow + 30 * kSec;
  Frames(40);
  EXPECT_EQ(B("Scroll/Table/MonsterRally1/Progress/Time"), before);
  // May create the object if the row has none, so the children are counted after this call and
  // before the portraits are set.
  engine::Object* defenders = widgets::FindOrCreatePath(*rowObj, "DefenseLords");
  const size_t drawn = defenders->Children().size();
  // The list holds a real march, so the number of children stays the same because of the row's
  // type and not for lack of lords.
  list->SetDefenseLordTexture(std::vector{WarMarch("Garrick", kWarNow)}, std::string("Garrick"), 1);
  EXPECT_EQ(defenders->Children().size(), drawn);
}

// Only the occupier with troops inside may buy the lead, and only inside an alliance.
TEST_F(AllianceWarBoardTest, TheLeaderBuyRefusesAnotherMemberAndALordWithoutAnAlliance) {
  auto* row = root_->CreateChild("Buff")->AddComponent<alliance::LeaderBuffList>();
  // A default buff with Brenna as the name, while the viewer is Aldwin: he is not the occupier.
  row->SetInfo("Brenna", pc::LeaderBuffInfo{}, {504, 495}, true);
  Frames(1);
  const struct {
    bool inAlliance;
    const char* toast;
  } cases[] = {{true, "Only the occupier with troops inside can lead the defence."},
               {false, "Join an alliance first."}};
  for (const auto& c : cases) {
    // The case without an alliance has to come last, because the reset data is not put back within
    // the loop.
    if (!c.inAlliance) core::GameData::MyAllianceInfo->MyAllianceInfo_data.reset();
    row->OnSetLeader();
    Frames(1);
    EXPECT_NE(Dump().find(c.toast), std::string::npos) << c.toast << Dump();
    // A refusal must also stop before the purchase popup, not just show its toast on top of it.
    EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::UseGoldCoin)) << c.toast;
  }
}

}  // namespace
}  // namespace alliancetest
