// The wonder screens: the building ranking and its ties, progress that never divides by zero,
// history paging (short and empty pages end it, nothing at 200 or beyond, one page at a time),
// the history texts, the detail's construction state by who ranks first, the update hooks of
// the other display ignored, and the guardian posts (the leader alone appoints; appointing
// sends the appointment, then asks for the guardians again; an empty post's detail is off).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "alliance/AllianceMemberPopup.h"
#include "alliance/AllianceScreensFixture.h"
#include "alliance/wonder/WonderDetailInfoUI.h"
#include "alliance/wonder/WonderGuardianItem.h"
#include "alliance/wonder/WonderHistroyUI.h"
#include "alliance/wonder/WonderKit.h"
#include "alliance/wonder/WonderOverallInfoPopup.h"
#include "alliance/wonder/WonderScreens.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/WorldContentCommands.h"
#include "rules/field/WonderRules.h"
#include "support/Ticks.h"
#include "widgets/Markup.h"

namespace alliancetest {
namespace {

using alliance::WonderDetailInfoUI;
using pc::CommandID;
using testsupport::kSec;
namespace wonder = alliance::wonder;
// Widget paths start at the popup's own instance. The trailing slash lets W() and the tests append
// a child path directly.
constexpr const char* kWonderDetail = "WonderDetailInfoPopup(Clone)/";
// The one "now" of these tests. SetUp gives the same tick to the transport, so times worked out by
// the popups and times passed to the ranking functions agree.
constexpr int64_t kWonderNow = 5000 * kSec;

// startAgo counts back from kWonderNow in ticks, while end is an absolute tick and 0 means none is
// given. The owner's UUID is built from the name, so a record meant to be the player's own
// alliance needs its UUID overwritten afterwards.
pc::AllianceWonderInfo Builder(const std::string& name, uint16_t state, float remain, float wps = 0,
                               int64_t startAgo = 0, int64_t end = 0) {
  pc::AllianceWonderInfo w;
  w.FOType = 31;
  w.StateType = state;
  w.RemainWorkAmount = remain;
  w.CurrentWorkerWps = wps;
  // For example, startAgo of 20 * kSec gives a start at second 4980, which is 20 s of work at
  // kWonderNow.
  w.CurrentStateStartTick = kWonderNow - startAgo;
  w.CurrentStateEndTick = end;
  w.OwnerAllianceUUID = "alliance-" + name;
  w.OwnerAllianceName = name;
  w.Pos = std::vector<int32_t>{530, 470};
  return w;
}

// A record without an owner name gives an empty entry instead of being skipped, so the result has
// one name per record and a lost record shows up in the comparison.
std::vector<std::string> Names(const std::vector<pc::AllianceWonderInfo>& list) {
  std::vector<std::string> out;
  for (const auto& w : list) out.push_back(w.OwnerAllianceName.value_or(""));
  return out;
}

// The first key is the work still left now, not the stored amount. Equal work falls back to the
// state (2, then 1, then 7), and equal states fall back to a rule that differs by state: the end
// tick in opposite directions for 2 and 7, the name for 1.
TEST(WonderRankingTest, LessWorkLeftFirstThenByStateAndEnd) {
  struct Case {
    const char* name;
    std::vector<pc::AllianceWonderInfo> list;
    std::vector<std::string> order;
  } cases[] = {
      // 120 left less 2 a second for 20 s is 80: ahead of the waiting 80, then the 100.
      {"elapsed work counts",
       {Builder("Ash", 2, 100), Builder("Oak", 1, 80), Builder("Iron", 2, 120, 2, 20 * kSec)},
       {"Iron", "Oak", "Ash"}},
      {"same work: building, then waiting, then destroying",
       {Builder("D", 7, 50), Builder("W", 1, 50), Builder("B", 2, 50)},
       {"B", "W", "D"}},
      {"building alike: the earlier end first",
       {Builder("Late", 2, 50, 0, 0, 900), Builder("Soon", 2, 50, 0, 0, 300)},
       {"Soon", "Late"}},
      {"destroying alike: the later end first",
       {Builder("Soon", 7, 50, 0, 0, 300), Builder("Late", 7, 50, 0, 0, 900)},
       {"Late", "Soon"}},
      {"waiting alike: by name",
       {Builder("Oak", 1, 50, 0, 0, 900), Builder("Ash", 1, 50, 0, 0, 300)},
       {"Ash", "Oak"}},
  };
  // Taken by non-const reference because SortBuildingAlliances sorts the case's list in place.
  for (auto& c : cases) {
    wonder::SortBuildingAlliances(c.list, kWonderNow);
    EXPECT_EQ(Names(c.list), c.order) << c.name;
  }
}

TEST(WonderRankingTest, ProgressStaysWithinItsRangeWithoutAWorkAmount) {
  // 1000 to do, 900 left when the state began, 10 a second for 30 s since: 40 % done.
  const auto building = Builder("Iron", 2, 900, 10, 30 * kSec);
  // The ratio is a percentage from 0 to 100. Here 900 less 10 * 30 leaves 600 of 1000, so 400 are
  // done and the result is 40, not 0.4.
  EXPECT_FLOAT_EQ(wonder::BuildProgress(building, 1000, kWonderNow).ratio, 40.0f);
  // The text key follows the state, not the ratio: 100043 for state 2, 100042 for state 1, and 0
  // for state 4, which is neither building nor waiting.
  EXPECT_EQ(wonder::BuildProgress(building, 1000, kWonderNow).key, 100043);
  // More done than the requirement is full; no requirement row shows nothing rather than NaN.
  EXPECT_FLOAT_EQ(
      wonder::BuildProgress(Builder("Iron", 2, 100, 10, 30 * kSec), 1000, kWonderNow).ratio,
      100.0f);
  EXPECT_FLOAT_EQ(wonder::BuildProgress(building, 0, kWonderNow).ratio, 0.0f);
  EXPECT_EQ(wonder::BuildProgress(Builder("Oak", 1, 80), 1000, kWonderNow).key, 100042);
  EXPECT_EQ(wonder::BuildProgress(Builder("X", 4, 0), 1000, kWonderNow).key, 0);
}

// Two separate rules end the paging: a page of fewer than 30 rows, and a total of 200 or more. The
// total alone can't reveal an empty page, since 30 + 30 + 0 is still a multiple of 30, so the size
// of the last page has to count as well.
TEST(WonderHistoryPagingTest, AShortOrEmptyPageOrTheLimitEndsPaging) {
  struct Case {
    const char* name;
    std::vector<std::size_t> pages;
    bool more;
  } cases[] = {{"an empty first page", {0}, false},
               {"one full page", {30}, true},
               {"a full page, then 12", {30, 12}, false},
               {"two full pages, then 5 (65 is not a multiple of 30)", {30, 30, 5}, false},
               {"a full last page, then an empty one", {30, 30, 0}, false},
               {"six full pages: 180 is below the limit", {30, 30, 30, 30, 30, 30}, true},
               {"seven full pages: 210 is not", {30, 30, 30, 30, 30, 30, 30}, false}};
  for (const auto& c : cases) {
    wonder::HistoryPaging paging;
    for (std::size_t n : c.pages) paging.Received(n);
    EXPECT_EQ(paging.CanRequest(), c.more) << c.name;
  }
  // After one full page CanRequest would be true, as the table shows. The open request is
  // therefore the only thing that holds it back here.
  wonder::HistoryPaging waiting;
  waiting.Received(30);
  waiting.requesting = true;
  EXPECT_FALSE(waiting.CanRequest());
}

// Adds the wonder screens, a fixed server time and builders for the alliance data to the general
// alliance fixture.
class WonderScreensTest : public AllianceScreensTest {
 protected:
  void SetUp() override {
    AllianceScreensTest::SetUp();
    alliance::RegisterWonderScreens();
    services_.transport.serverTick = kWonderNow;
    // A reference to the shared member list, not a copy, so the new nickname is what the screens
    // read. Index 1 is used without a check: the base fixture has to supply at least two members.
    auto& members = *core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data->List;
    members[1].Nickname = "Brenna";
  }
  // My alliance's field-object info with my own record of the kind, or none.
  static void OwnRecord(const std::optional<pc::AllianceWonderInfo>& mine) {
    auto rsp = std::make_shared<pc::RspGetAllianceFieldObjInfo_data>();
    rsp->AlFOInfo = std::make_shared<pc::AllianceFieldObjInfo>();
    if (mine) rsp->AlFOInfo->WonderInfoList = std::vector{*mine};
    core::GameData::MyAllianceInfo->rspGetAllianceFieldObjInfo_data = rsp;
  }
  // The record is copied into the view, so a caller that changes its own record later does not
  // change what the popup was given.
  static std::shared_ptr<pc::WonderInfoForAllianceView> View(
      uint16_t kind, bool completed, const std::optional<pc::AllianceWonderInfo>& record) {
    auto view = std::make_shared<pc::WonderInfoForAllianceView>();
    view->FOType = kind;
    view->IsCompleted = completed;
    if (record) view->WonderInfo = std::make_shared<pc::AllianceWonderInfo>(*record);
    return view;
  }
  // A finished wonder of kind 30. The owner's name and initials are the same whatever UUID is
  // passed, so tests that tell "mine" from "theirs" rest on the UUID alone; "alliance-sample-1" is
  // the player's own alliance.
  static pc::AllianceWonderInfo Owned(const std::string& uuid) {
    pc::AllianceWonderInfo w;
    w.FOType = 30;
    w.StateType = 4;
    w.OwnerAllianceUUID = uuid;
    w.OwnerAllianceName = "Dawn Riders";
    w.OwnerAllianceInitial = "DAWN";
    w.Pos = std::vector<int32_t>{504, 495};
    return w;
  }
  // Runs one frame before returning, so the popup is already running when a test hands it data.
  // Tests then run further frames before they read the labels.
  WonderDetailInfoUI* OpenDetail() {
    auto* d = ui_->MakePopup<WonderDetailInfoUI>(ui::PopupType::WonderDetailInfo);
    Frames(1);
    return d;
  }
  std::string W(const std::string& p) { return Text(kWonderDetail + p); }
};

// The same popup is given data twice, so the second half also shows that the button and texts of
// the first half do not linger.
TEST_F(WonderScreensTest, TheFirstRankedAllianceDecidesTheConstructionState) {
  // Mine ranks first and is waiting for workers: the wait text and the way to the building.
  auto mine = Builder("Dawn Riders", 1, 80);
  // Builder made the UUID "alliance-Dawn Riders", which is not the player's alliance. It has to be
  // corrected before the record is copied into the response, the view and the list below.
  mine.OwnerAllianceUUID = "alliance-sample-1";
  OwnRecord(mine);
  WonderDetailInfoUI* d = OpenDetail();
  ASSERT_NE(d, nullptr);
  // The list is handed over in the wrong order on purpose: Ash with 100 left comes before mine
  // with 80. Row 1 can only show Dawn Riders if the popup sorts for itself.
  d->SetData(View(31, false, mine), std::vector{Builder("Ash", 2, 100), mine});
  Frames(2);
  EXPECT_EQ(W("NotComplete/Alliances/1/Name"), "Dawn Riders");
  EXPECT_EQ(W("Time/Label"), "Waiting for workers");
  EXPECT_EQ(W("ActionButton/Label"), "To the building");
  EXPECT_TRUE(Shown(std::string(kWonderDetail) + "ActionButton"));

  // Another ranks first with no end: the wait text and no action.
  OwnRecord(std::nullopt);
  // Oak has 80 left and Ash 100, so Oak leads although it is only waiting. The player's alliance
  // has no record and is not in the list, which takes the action button away.
  d->SetData(View(31, false, std::nullopt),
             std::vector{Builder("Oak", 1, 80), Builder("Ash", 2, 100)});
  Frames(2);
  EXPECT_EQ(W("Time/Label"), "Waiting for workers");
  EXPECT_FALSE(Shown(std::string(kWonderDetail) + "ActionButton"));
  EXPECT_EQ(W("FirstAlliance/Label"), "Alliance: Oak");

  // A guardian list in the building display changes nothing.
  d->OnUpdateWonderGuardianData({});
  Frames(1);
  EXPECT_EQ(W("NotComplete/Alliances/2/Name"), "Ash");
  // Ranks past three keep the template's look.
  EXPECT_EQ(W("NotComplete/Alliances/2/Rank/Label"), "2");
}

// Follows one appointment from start to end: button, member picker, confirmation, request, then a
// second request that brings the new list of guardians. The player is the leader until the last
// part lowers the rank.
TEST_F(WonderScreensTest, OnlyTheOwningLeaderAppointsAndTheGuardiansComeAgain) {
  OwnRecord(std::nullopt);
  WonderDetailInfoUI* d = OpenDetail();
  // The element type of the vector tells what is handed over: guardians for a completed wonder,
  // building alliances for one under construction. That is why even the empty list names its type.
  d->SetData(View(30, true, Owned("alliance-sample-1")), std::vector<pc::WonderGuardianInfo>{});
  Frames(2);
  // Relative to the popup, as W() adds the prefix itself. Press, Shown and Find need the full
  // path, so the prefix is put in front there.
  const std::string defence = "Complete/Guardians/WOGT_Defense/";
  EXPECT_EQ(W(defence + "Nickname"), "Not appointed");
  EXPECT_EQ(W(defence + "AppointButton/Label"), "Choose a lord");
  EXPECT_FALSE(Shown(std::string(kWonderDetail) + defence + "Portrait"));

  Press(std::string(kWonderDetail) + defence + "AppointButton");
  Frames(1);
  auto* picker = ui_->GetPopupObj<alliance::AllianceBigMemberPopup>(ui::PopupType::AllianceMember);
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(picker->selectLordCB);
  // Calls the picker's callback directly, in place of a tap on a member's row. Choosing a lord
  // sends nothing yet: the request goes out only once the question that follows is confirmed.
  picker->selectLordCB("lord-friend-1", "Brenna");
  Frames(1);
  EXPECT_EQ(Text("OKPopup(Clone)/Explain"), "Appoint Brenna as the Defence guardian?");
  Press("OKPopup(Clone)/OkButton");
  Frames(1);
  ASSERT_EQ(svc_.net.Count(CommandID::SetWonderGuardian), 1u);
  // The index is kept because each request is appended to sent. Once the appointment is answered,
  // the last entry is the guardian request and no longer this one.
  const std::size_t set = svc_.net.sent.size() - 1;
  auto req = svc_.net.Request<pc::ReqSetWonderGuardian_data>(set);
  ASSERT_NE(req, nullptr);
  // 2 is the number of the Defence post, whose button was pressed.
  EXPECT_EQ(req->WOGType, 2);
  EXPECT_EQ(req->LordUUID.value_or(""), "lord-friend-1");
  // The guardians are not asked for while the appointment is unanswered. Asking earlier could
  // bring back the list from before the change.
  EXPECT_EQ(svc_.net.Count(CommandID::GetWonderGuardianInfoByFOType), 0u);
  // This reply carries no guardian. The popup learns the new name from the second reply below, so
  // the label is checked only after that one.
  svc_.net.Reply(set, std::make_shared<pc::RspSetWonderGuardian_data>());
  ASSERT_EQ(svc_.net.sent.back().command, CommandID::GetWonderGuardianInfoByFOType);

  pc::WonderGuardianInfo brenna;
  brenna.WOGType = 2;
  brenna.LordProfile = std::make_shared<pc::LordProfile>();
  brenna.LordProfile->Nickname = "Brenna";
  auto guardians = std::make_shared<pc::RspGetWonderGuardianInfoByFOType_data>();
  guardians->WonderGuardianInfoList = std::vector{brenna};
  // The guardian request is the newest entry by now, so it is answered by position and not through
  // the index kept above.
  svc_.net.Reply(svc_.net.sent.size() - 1, guardians);
  Frames(2);
  EXPECT_EQ(W(defence + "Nickname"), "Brenna");
  EXPECT_EQ(W(defence + "AppointButton/Label"), "Dismiss");

  // A rank-4 member sees every post's button off.
  MyInfo().MyAlPrivilegeLevelGroup = 4;
  d->SetUI();
  Frames(2);
  for (const char* post : {"WOGT_Attack", "WOGT_Defense", "WOGT_Develop"}) {
    auto* button =
        Find(std::string(kWonderDetail) + "Complete/Guardians/" + post + "/AppointButton")
            ->GetComponent<widgets::UIButton>();
    EXPECT_FALSE(button->IsEnabled()) << post;
  }
}

// The same button serves both ways: on an occupied post it asks about dismissal instead of opening
// the member picker.
TEST_F(WonderScreensTest, DismissingAsksWithTheLordAndTheKindThenThePostIsEmpty) {
  OwnRecord(std::nullopt);
  pc::WonderGuardianInfo cedric;
  cedric.WOGType = 2;
  cedric.LordProfile = std::make_shared<pc::LordProfile>();
  cedric.LordProfile->Nickname = "Cedric";
  WonderDetailInfoUI* d = OpenDetail();
  d->SetData(View(30, true, Owned("alliance-sample-1")), std::vector{cedric});
  Frames(2);
  const std::string defence = std::string(kWonderDetail) + "Complete/Guardians/WOGT_Defense/";
  Press(defence + "AppointButton");
  Frames(1);
  EXPECT_EQ(Text("OKPopup(Clone)/Explain"), "Dismiss Cedric from the Defence guardian?");
  Press("OKPopup(Clone)/OkButton");
  Frames(1);
  ASSERT_EQ(svc_.net.sent.back().command, CommandID::ClearWonderGuardian);
  svc_.net.Reply(svc_.net.sent.size() - 1, std::make_shared<pc::RspClearWonderGuardian_data>());
  ASSERT_EQ(svc_.net.sent.back().command, CommandID::GetWonderGuardianInfoByFOType);
  // The reply leaves its guardian list unset. The popup must take that as "no guardians" and clear
  // Cedric, not keep the list it had.
  svc_.net.Reply(svc_.net.sent.size() - 1,
                 std::make_shared<pc::RspGetWonderGuardianInfoByFOType_data>());
  Frames(2);
  EXPECT_EQ(Text(defence + "Nickname"), "Not appointed");
}

// The grid's children are named after the sheet's rows, not after their place on screen, so the
// order is checked by position while the texts are looked up by row.
TEST_F(WonderScreensTest, TheOverviewListsTheOwnWonderFirstAndWhetherToStart) {
  OwnRecord(std::nullopt);
  // A reference into the response that OwnRecord has just made. A further OwnRecord call would put
  // another object in its place, and the changes below would no longer reach the popup.
  auto& info = *core::GameData::MyAllianceInfo->rspGetAllianceFieldObjInfo_data->AlFOInfo;
  auto theirs = Owned("alliance-iron-1");
  auto mine = Owned("alliance-sample-1");
  // Moves the player's wonder to kind 31, the later row of the sheet. Only then does listing it
  // first differ from the sheet's own order.
  mine.FOType = 31;
  info.WonderInfoForView = std::vector{*View(30, true, theirs), *View(31, true, mine)};
  ui_->MakePopup<alliance::WonderOverallInfoPopup>(ui::PopupType::WonderOverallInfo);
  Frames(2);
  const std::string grid = "WonderOverallInfoPopup(Clone)/WonderList/Grid/";
  // Row 1 is kind 30 by the sheet; mine (kind 31) is laid out above it.
  EXPECT_GT(Find(grid + "2")->LocalPosition().y, Find(grid + "1")->LocalPosition().y);
  EXPECT_EQ(Text(grid + "2/ActionButton/Label"), "Support");
  EXPECT_EQ(Text(grid + "1/ActionButton/Label"), "Declare war");

  // Nothing completed, three others build kind 31 and my alliance holds no wonder: it may not
  // start without its terms met.
  info.WonderInfoForView = std::vector{*View(31, false, std::nullopt)};
  // Count is the number of building alliances that the row shows. Kind 30 has no entry in this
  // list at all, and its row must then read that nobody is building it.
  info.WonderInfoForView->front().Count = 3;
  // The data was changed in place under an open popup, so the hub's notice is what makes it
  // redraw.
  Hub()->NotifyGetAllianceFieldObjInfo();
  Frames(2);
  EXPECT_EQ(Text(grid + "2/Other/Constructing"), "3 alliances are building it");
  EXPECT_EQ(Text(grid + "1/Other/Constructing"), "No alliance is building it");
  EXPECT_EQ(Text(grid + "2/Condition"), "Your alliance does not meet the terms yet.");
  EXPECT_FALSE(Find(grid + "2/ActionButton")->GetComponent<widgets::UIButton>()->IsEnabled());
  // With no wonder of its own, the alliance has no row to move up and the order of the sheet
  // returns.
  EXPECT_GT(Find(grid + "1")->LocalPosition().y, Find(grid + "2")->LocalPosition().y);
}

TEST_F(WonderScreensTest, WhenTheProtectionEndsTheDetailRedrawsUnprotected) {
  OwnRecord(std::nullopt);
  auto other = Owned("alliance-iron-1");
  // Built when two seconds of the sheet's protection time are left.
  other.ConstructedTick = kWonderNow;
  // Built and asked about at the same tick, so the remainder is the full protection time. Taking
  // it from the rules keeps the test valid when the sheet's value changes.
  const int64_t protection =
      std::max<int64_t>(0, rules::GameUtils::GetWonderProtectedRemainTick(kWonderNow, kWonderNow));
  services_.transport.serverTick = kWonderNow + protection - 2 * kSec;
  WonderDetailInfoUI* d = OpenDetail();
  d->SetData(View(30, true, other), std::vector<pc::WonderGuardianInfo>{});
  Frames(2);
  EXPECT_EQ(W("ActionButton/Label"), "Declare war");
  // A result of 0 from rfind with position 0 means that the text starts with this prefix. The time
  // that follows it is left open.
  EXPECT_EQ(W("Time/Label").rfind("Protected for ", 0), 0u) << W("Time/Label");
  // One second past the end. Neither SetData nor SetUI is called, so the popup has to notice the
  // end by itself in its frames.
  services_.transport.serverTick = kWonderNow + protection + kSec;
  Frames(2);
  EXPECT_EQ(W("Time/Label"), "Not protected");
}

TEST_F(WonderScreensTest, AnEmptyPostsDetailHasItsProfileAndMailOff) {
  auto* info = ui_->MakePopup<alliance::WonderGuardianInfoUI>(ui::PopupType::WonderGuardianInfo);
  nDataTables::cWonderGuardian_Display attack;
  attack.WonderObjGuardianType = nDataTables::WonderObjGuardianType::WOGT_Attack;
  attack.WonderObjGuardianNameString = 1;
  // The null in place of a guardian is what marks the post as empty.
  info->SetData(attack, nullptr, "(DAWN)Dawn Riders");
  Frames(2);
  EXPECT_EQ(Text("WonderGuardianInfoPopup(Clone)/Nickname"), "Not appointed");
  EXPECT_FALSE(info->btnLordInfo->IsEnabled());
  EXPECT_FALSE(info->btnContact->IsEnabled());
  // One effect row: its explanation and value in the first two of the four labels.
  EXPECT_EQ(Text("WonderGuardianInfoPopup(Clone)/Effects/1"), "Troop attack");
  EXPECT_NE(Text("WonderGuardianInfoPopup(Clone)/Effects/2"), "");
  EXPECT_EQ(Text("WonderGuardianInfoPopup(Clone)/Effects/3"), "");
}

TEST_F(WonderScreensTest, HistoryTextsFollowWhatHappened) {
  pc::WonderHistoryInfo taken;
  taken.ActionType = 6;
  taken.OwnerAllianceName = "Iron Fist";
  taken.OwnerAllianceInitial = "IRON";
  taken.LordNickname = "Garrick";
  EXPECT_EQ(wonder::HistoryMessage(taken, "Wonder of Dawn"),
            "Garrick took the Wonder of Dawn from (IRON)Iron Fist.");
  // The lord's alliance is optional. Once it is set, "of Dawn Riders" is put after the name;
  // without it the sentence above leaves no gap.
  taken.LordAllianceName = "Dawn Riders";
  EXPECT_EQ(wonder::HistoryMessage(taken, "Wonder of Dawn"),
            "Garrick of Dawn Riders took the Wonder of Dawn from (IRON)Iron Fist.");
  // This kind of action has no text, and the result is an empty string even though all the names
  // are filled in.
  taken.ActionType = 3;
  EXPECT_EQ(wonder::HistoryMessage(taken, "Wonder of Dawn"), "");
}

// Names are put into a text that the label later parses. Mark-up inside a name must stay plain
// characters, or a name could place a link in the history.
TEST_F(WonderScreensTest, NamesWithMarkUpInTheHistoryShowAsTheirText) {
  const std::string bad = "[url=x]Bad[/url]";
  pc::WonderHistoryInfo taken;
  taken.ActionType = 6;
  taken.OwnerAllianceName = bad;
  taken.OwnerAllianceInitial = "IRON";
  taken.LordNickname = bad;
  const std::string text = wonder::HistoryMessage(taken, "Wonder of Dawn");
  // Two checks that belong together: no link is found, and stripping the mark-up still gives both
  // names back character for character. Simply deleting the tags would pass the first and fail the
  // second.
  EXPECT_TRUE(widgets::FindUrls(text).empty()) << text;
  EXPECT_EQ(widgets::StripMarkup(text), bad + " took the Wonder of Dawn from (IRON)" + bad + ".");
}

TEST_F(WonderScreensTest, ADragPastTheEndAsksOnceForTheNextPage) {
  auto* history = ui_->MakePopup<alliance::WonderHistroyUI>(ui::PopupType::WonderHistory);
  pc::WonderHistoryInfo line;
  line.ActionType = 5;
  history->SetData(nDataTables::FieldObjType::FO_Wonder1,
                   std::vector<pc::WonderHistoryInfo>(30, line));
  Frames(2);
  const std::size_t before = svc_.net.sent.size();
  history->OnDragFinished();  // at the top: nothing
  EXPECT_EQ(svc_.net.sent.size(), before);
  history->scrollView->MoveRelative({0, 5000, 0});
  history->OnDragFinished();
  // The second drag comes while the first request is still open and must not send another.
  history->OnDragFinished();
  ASSERT_EQ(svc_.net.Count(CommandID::GetWonderHistoryPageByFOType), 1u);
  auto req = svc_.net.Request<pc::ReqGetWonderHistoryPageByFOType_data>(svc_.net.sent.size() - 1);
  // The offset is the number of lines already held, so the next page starts right behind them.
  EXPECT_EQ(req->Offset, 30);
  auto page = std::make_shared<pc::RspGetWonderHistoryPageByFOType_data>();
  // Twelve lines make 30 + 12 = 42, so the last row is named 42. As the page is short it also ends
  // the paging, which is why the next drag leaves the count at 1.
  page->WonderHistoryInfoList = std::vector<pc::WonderHistoryInfo>(12, line);
  svc_.net.Reply(svc_.net.sent.size() - 1, page);
  Frames(2);
  EXPECT_TRUE(Shown("WonderHistoryPopup(Clone)/Scroll/Grid/42"));
  history->scrollView->MoveRelative({0, 5000, 0});
  history->OnDragFinished();
  EXPECT_EQ(svc_.net.Count(CommandID::GetWonderHistoryPageByFOType), 1u);
}

}  // namespace
}  // namespace alliancetest
