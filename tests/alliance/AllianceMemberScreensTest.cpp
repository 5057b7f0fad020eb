// The member list and the actions on a member, the management and configuration buttons, help,
// polls and alliance marks.
#include "alliance/AllianceBookmarkPopups.h"
#include "alliance/AllianceEntryFixture.h"
#include "alliance/AllianceHelpUI.h"
#include "alliance/AllianceManageScreens.h"
#include "alliance/AllianceMemberActionBtn.h"
#include "alliance/AllianceMemberPopup.h"
#include "alliance/AllianceMemberScreens.h"
#include "alliance/AllianceVotePopups.h"
#include "base/RecordJson.h"
#include "core/ChatLinks.h"
#include "core/services/Localization.h"
#include "core/services/Services.h"
#include "protocol/AllianceWarCommands.h"
#include "tables/groups/ChatingTable.h"

namespace alliance_test {
namespace {

using nDataTables::AlliancePrivilegeFunction;
// One second in the server's ticks, which makes a tick a nanosecond. The 64-bit type keeps
// products such as a week's worth from overflowing.
constexpr int64_t kMemberSec = 1'000'000'000;

// The helpers write straight into core::GameData::MyAllianceInfo and follow its pointers
// unchecked, so a test calls Join before Member or Grant. Lists are best filled before a popup
// opens; after a later change the tests call the popup's update handler themselves.
class AllianceMemberScreensTest : public AllianceEntryTest {
 protected:
  // The base set-up comes first, then the member screens are registered so that ui_ can open them
  // by popup type.
  void SetUp() override {
    AllianceEntryTest::SetUp();
    alliance::RegisterAllianceMemberScreens();
  }
  // Adds a member to my alliance's private list.
  static pc::AllianceLordProfile& Member(const std::string& nickname, uint16_t rank,
                                         bool online = true) {
    auto& list = *core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data->List;
    pc::AllianceLordProfile m;
    // The ID derives from the nickname, so a request can be checked by name ("lord-Brenna"), and
    // two members in one test need different nicknames.
    m.LordID = "lord-" + nickname;
    m.Nickname = nickname;
    m.PGLevel = rank;
    m.Online = online;
    m.TownLv = 10;
    list.push_back(m);
    // Refers to the element in the list, so a change through it changes the game data. Adding or
    // removing members can invalidate it; copy the profile when the list will change.
    return list.back();
  }
  // Appends one right for one rank to those that Join set up. It does not look for an existing
  // entry, so granting twice leaves two.
  static void Grant(AlliancePrivilegeFunction function, uint16_t rank) {
    pc::AllianceGroup2Function f;
    f.Group = rank;
    f.Function = static_cast<uint16_t>(function);
    f.Value = true;
    core::GameData::MyAllianceInfo->rspAlliancePrivilegeFunction->List->push_back(f);
  }
  // Opens the popup first and hands it the target afterwards, then runs a frame so that callers
  // can read the buttons at once. The pointer is used unchecked: a popup that fails to open
  // crashes here instead of failing an assertion.
  alliance::AllianceMemberActionBtn* Actions(const pc::AllianceLordProfile& target) {
    auto* p = Open<alliance::AllianceMemberActionBtn>(ui::PopupType::AllianceMemberActionBtn);
    p->SetInfo(target, nullptr);
    Frames(1);
    return p;
  }
};

// ---- Member actions -------------------------------------------------------------------------

TEST_F(AllianceMemberScreensTest, ActionButtonsFollowTheSheetForTheViewerAndTheTarget) {
  struct Case {
    uint16_t viewer, target;
    bool member;  // the target is of my alliance
    std::vector<std::string> shown;
  };
  // The loop goes over all nine names, not just the expected ones, so a button missing from a
  // case's list is required to be hidden. BuyLeader is in no list and must therefore stay hidden
  // in all five cases.
  const std::vector<std::string> all = {"DetailLordInfo", "SupportResource", "SupportUnit",
                                        "JoinMoveTown",   "KickOut",         "GiveLeader",
                                        "BuyLeader",      "LevelUp",         "LevelDown"};
  // The ranks sit at the edges of what is allowed. Viewer 5 may raise rank 1 but not lower it, and
  // may lower rank 4 but not raise it. Viewer 4 on rank 3 loses both LevelUp and GiveLeader, and
  // viewer 1 keeps just the four buttons that need no rank.
  const Case cases[] = {
      {5,
       1,
       true,
       {"DetailLordInfo", "SupportResource", "SupportUnit", "JoinMoveTown", "KickOut", "GiveLeader",
        "LevelUp"}},
      {5,
       4,
       true,
       {"DetailLordInfo", "SupportResource", "SupportUnit", "JoinMoveTown", "KickOut", "GiveLeader",
        "LevelDown"}},
      {4,
       3,
       true,
       {"DetailLordInfo", "SupportResource", "SupportUnit", "JoinMoveTown", "KickOut",
        "LevelDown"}},
      {1, 2, true, {"DetailLordInfo", "SupportResource", "SupportUnit", "JoinMoveTown"}},
      // A lord of another alliance is looked up as by a viewer of no rank.
      {5, 2, false, {"DetailLordInfo"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.viewer << " on " << c.target << (c.member ? "" : " (other)"));
    Join(c.viewer);
    // A copy, because the next line may remove the member from the list, which would end the life
    // of the element that Member returned.
    pc::AllianceLordProfile target = Member("Brenna", c.target);
    // Taking the target out of my list is what makes it a lord of another alliance; the profile
    // itself is unchanged. Rank 5 on 2 then yields DetailLordInfo alone.
    if (!c.member) core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data->List->pop_back();
    auto* p = Actions(target);
    for (const std::string& b : all)
      EXPECT_EQ(Shown(p->GetObject(), "Buttons/" + b),
                std::find(c.shown.begin(), c.shown.end(), b) != c.shown.end())
          << b;
    // Closed after each case so that the next one opens the popup anew for its own viewer.
    p->OnClickBackButton();
    Frames(1);
  }
}

// Viewer and target ranks stay at 3 and 5, so the leader's Online flag is what turns the button
// on.
TEST_F(AllianceMemberScreensTest, BuyingTheLeadershipShowsOnlyWhileTheLeaderIsAway) {
  Join(3);
  pc::AllianceLordProfile& leader = Member("Aldwin", 5, /*online=*/true);
  const pc::AllianceLordProfile leaderCopy = leader;
  auto* p = Actions(leaderCopy);
  EXPECT_FALSE(Shown(p->GetObject(), "Buttons/BuyLeader"));
  p->OnClickBackButton();
  // The reference is still valid, as no member was added since. Writing through it changes the
  // list's record too, so the target passed in and the alliance data agree that the leader is
  // away.
  leader.Online = false;
  p = Actions(leader);
  EXPECT_TRUE(Shown(p->GetObject(), "Buttons/BuyLeader"));
}

// OnSupportUnit asks the server for the troop count before the support popup opens. A reply with
// Error set has to end there: the popup stays closed and the error is reported under the command
// that was refused.
TEST_F(AllianceMemberScreensTest, ARefusedStayCountShowsItsErrorAndOpensNoSupport) {
  Join(3);
  auto* p = Actions(Member("Brenna", 1));
  p->OnSupportUnit();
  // Must come before back(), which is undefined on an empty list.
  ASSERT_FALSE(svc_.net.sent.empty());
  ASSERT_EQ(svc_.net.sent.back().command, pc::CommandID::GetAllianceSupportTroopCount);
  auto refused = std::make_shared<pc::RspGetAllianceSupportTroopCount_data>();
  refused->Error = nDataTables::ErrorCode::EC_ActionProhibited;
  // Replies are addressed by index in sent; size() - 1 is the request whose command was just
  // checked.
  svc_.net.Reply(svc_.net.sent.size() - 1, refused);
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::SupportTroop));
  ASSERT_EQ(svc_.net.errors.size(), 1u);
  EXPECT_EQ(svc_.net.errors[0].first, pc::CommandID::GetAllianceSupportTroopCount);
}

// BuyLeaderRefusal is static and takes its clock and amounts as arguments, so it is tested without
// a popup. 0 means allowed; 1, 2 and 3 are the refusals for a leader who is online, one not away
// long enough, and too small an amount.
TEST_F(AllianceMemberScreensTest, TheLeadershipCanBeBoughtAfterExactlySevenDaysAway) {
  using A = alliance::AllianceMemberActionBtn;
  // 604800 seconds make 604,800,000,000,000 ticks, far beyond 32 bits.
  const int64_t week = 604800 * kMemberSec;
  pc::AllianceLordProfile leader;
  leader.PGLevel = 5;
  leader.LastLogoutTick = 1000 * kMemberSec;
  const int64_t back = leader.LastLogoutTick;
  // The three calls pin both limits. One second short of the week gives 2 and the exact week gives
  // 0, so the limit is inclusive. With the time met, 999 against 1000 gives 3.
  EXPECT_EQ(A::BuyLeaderRefusal(&leader, back + week - kMemberSec, 5000, 1000), 2);
  EXPECT_EQ(A::BuyLeaderRefusal(&leader, back + week, 5000, 1000), 0);
  EXPECT_EQ(A::BuyLeaderRefusal(&leader, back + week, 999, 1000), 3);
  // Two weeks have passed since the last logout and the amount suffices, so the 1 can come from
  // the Online flag alone: an old logout tick must not count for a leader who is back.
  leader.Online = true;
  EXPECT_EQ(A::BuyLeaderRefusal(&leader, back + 2 * week, 5000, 1000), 1);
}

// Follows a promotion from the row to the regrouped list: the row opens the actions, LevelUp asks,
// OK sends the request, and the list moves the member once the new rank is in the data.
TEST_F(AllianceMemberScreensTest, PromotingAsksThenSendsAndTheListRegroups) {
  Join(5, {{5, static_cast<uint16_t>(AlliancePrivilegeFunction::ALPF_ViewAllianceMemberOnline)}});
  Member("Brenna", 1);
  auto* panel = Open<alliance::AllianceMemberPopup>(ui::PopupType::AllianceMember);
  engine::Object& o = panel->GetObject();
  EXPECT_EQ(Text(o, "Table/Rank1/Grid/1/Name"), "Brenna");
  EXPECT_EQ(Text(o, "Table/Rank1/Grid/1/Online"), Local("String_UI_Alliance", 40143));
  Press(o, "Table/Rank1/Grid/1/Button");
  auto* actions = ui_->GetPopupObj(ui::PopupType::AllianceMemberActionBtn);
  ASSERT_NE(actions, nullptr);
  Press(*actions, "Buttons/LevelUp");
  PressOk();
  // LastSent gives null when no such request went out, hence the assertion before LordID is read.
  auto up = LastSent<pc::ReqUpAllianceMemberPrivilegeGroupLevel_data>();
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(up->LordID, "lord-Brenna");
  // No reply has been given yet, so the action popup closes on sending and does not wait for the
  // server.
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AllianceMemberActionBtn));
  // The test plays the server here: it writes the new rank into the list and calls the update
  // handler. back() is Brenna because she was added last.
  core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data->List->back().PGLevel = 2;
  panel->OnUpdateAllianceMemberPrivateList();
  Frames(1);
  // Being the sole member of rank 1, she must leave that group's first cell hidden, not filled
  // with her old row.
  EXPECT_FALSE(Shown(o, "Table/Rank1/Grid/1"));
  EXPECT_EQ(Text(o, "Table/Rank2/Grid/1/Name"), "Brenna");
}

TEST_F(AllianceMemberScreensTest, TheLeaderGroupShowsOneLeaderAndCountsWithoutOnlineDisplay) {
  Join(3);
  // Two members of rank 5 check that the leader slot takes the first in list order and that the
  // second does not spill into a grid cell.
  Member("Aldwin", 5, false);
  Member("Second", 5, false);
  Member("Ann", 2, false);
  Member("Bob", 2, true);
  auto* panel = Open<alliance::AllianceMemberPopup>(ui::PopupType::AllianceMember);
  // Calls SetInfo directly to pass false for the online display, overriding what the panel set up
  // when it opened.
  panel->SetInfo(*core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data->List,
                 std::vector<std::string>(5), false);
  Frames(1);
  engine::Object& o = panel->GetObject();
  EXPECT_EQ(Text(o, "Table/Rank5/Leader/Name"), "Aldwin");
  EXPECT_FALSE(Shown(o, "Table/Rank5/Grid/1"));
  // Bob alone is online, yet the header reads 2/2: without the online display the first number
  // counts the members listed, so it does not give away who is on.
  EXPECT_EQ(Text(o, "Table/Rank2/Header/Count"), "2/2");
  EXPECT_FALSE(Shown(o, "Table/Rank2/Grid/1/Online"));
}

// ---- Management and configuration -----------------------------------------------------------

TEST_F(AllianceMemberScreensTest, ManagementButtonsFollowTheSheetsFunctions) {
  using M = alliance::AllianceManageUI;
  using B = M::eManageButton;
  using F = AlliancePrivilegeFunction;
  const auto has = [](const std::vector<B>& v, B b) {
    return std::find(v.begin(), v.end(), b) != v.end();
  };
  // ButtonsFor is static, so the rules are checked without opening the screen. Chat unblocking
  // brings its own button but not Config, and the five buttons looped over below need no right
  // when the second argument is 5.
  const auto unblockOnly = M::ButtonsFor({F::ALPF_UnblockAllianceChat}, 5);
  EXPECT_TRUE(has(unblockOnly, B::ChatUnblock));
  EXPECT_FALSE(has(unblockOnly, B::Config));
  for (B always : {B::AllianceInfo, B::ETCAlliance, B::ContributionRank, B::Flag, B::LeaveAlliance})
    EXPECT_TRUE(has(unblockOnly, always));
  EXPECT_FALSE(has(unblockOnly, B::DisbandAlliance));
  // With 1 as the second argument, DisbandAlliance takes the place of LeaveAlliance; the call
  // above with 5 expects the reverse.
  const auto alone =
      M::ButtonsFor({F::ALPF_ChangeAllianceDeclare, F::ALPF_ChangeAllianceInitial}, 1);
  // Counts instead of using has(): both rights lead to Config, and the button must not be added
  // twice.
  EXPECT_EQ(std::count(alone.begin(), alone.end(), B::Config), 1);
  EXPECT_TRUE(has(alone, B::DisbandAlliance));
  EXPECT_FALSE(has(alone, B::LeaveAlliance));
}

TEST_F(AllianceMemberScreensTest, TheNameButtonChecksTheFullNameRightAndRankNamesTheirOwn) {
  Join(4);
  // Rank 4 gets the full name right and nothing for the rank names, so of the two taps below the
  // first must open nothing and the second its popup.
  Grant(AlliancePrivilegeFunction::ALPF_ChangeAllianceFullName, 4);
  auto* config = Open<alliance::AllianceConfigUI>(ui::PopupType::AllianceConfig);
  engine::Object& o = config->GetObject();
  // Every button shows to every rank; the right is checked on tap.
  EXPECT_TRUE(Shown(o, "Buttons/PrivilegeNames"));
  EXPECT_EQ(Text(o, "Buttons/Leave/Label"), Local("String_UI_Alliance", 40037));
  Press(o, "Buttons/PrivilegeNames");
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AlliancePrivilegeLevelNamesChange));
  Press(o, "Buttons/Name");
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::ChangeAllianceName));
}

// ---- Help -----------------------------------------------------------------------------------

TEST_F(AllianceMemberScreensTest, HelpRowsAndTheHelpAllButton) {
  Join(1);
  auto& town = *core::GameData::MyTownInfo;
  town.MyLordInfo_data = std::make_shared<pc::RspMyLordInfo_data>();
  town.MyLordInfo_data->LordInfo = std::make_shared<pc::MyLordObj>();
  // The name that marks a help request as mine: the entry built with "Me" below matches it, the
  // others do not.
  town.MyLordInfo_data->LordInfo->Nickname = "Me";
  // The clock stands at 100 s. Requests ending at 200 s are still running, while Cid's, which
  // ended at 50 s, is over.
  svc_.net.tick = 100 * kMemberSec;
  // Builds one help entry. The UUID joins name and type, such as "Bob2", so entries stay distinct
  // as long as that pair differs.
  const auto help = [](const std::string& who, uint16_t type, int recv, int max, uint16_t dst,
                       int64_t end) {
    pc::AllianceHelp h;
    h.UUID = who + std::to_string(type);
    h.LordNickname = who;
    h.HelpType = type;
    h.RecvCount = recv;
    h.MaxCount = max;
    h.DstType = dst;
    h.EndTick = end;
    return h;
  };
  auto& mine = *core::GameData::MyAllianceInfo;
  mine.AllianceHelpList_data = std::make_shared<pc::RspGetAllianceHelpList_data>();
  const int64_t later = 200 * kMemberSec;
  // My own request alone shows no help-all button.
  mine.AllianceHelpList_data->HelpList =
      std::vector<pc::AllianceHelp>{help("Me", 1, 0, 5, 0, later)};
  auto* p = Open<alliance::AllianceHelpUI>(ui::PopupType::AllianceHelp);
  engine::Object& o = p->GetObject();
  EXPECT_EQ(Text(o, "Grid/1/Nickname"), "Me");
  EXPECT_FALSE(Shown(o, "HelpAllButton"));
  // Fully helped: no row, yet the button; an unknown research: its row without a text; ended:
  // skipped.
  mine.AllianceHelpList_data->HelpList = std::vector<pc::AllianceHelp>{
      help("Ann", 1, 5, 5, 0, later), help("Bob", 2, 1, 4, 9999, later),
      help("Cid", 1, 0, 5, 0, 50 * kMemberSec)};
  // The list was replaced under an open popup, so its update handler is called by hand to redraw
  // the rows.
  p->OnUpdateAllianceHelpList();
  Frames(1);
  EXPECT_TRUE(Shown(o, "HelpAllButton"));
  // Rows are packed: Ann's full request and Cid's ended one take no cell, so Bob, second in the
  // list, lands in cell 1 and cell 2 stays hidden.
  EXPECT_EQ(Text(o, "Grid/1/Nickname"), "Bob");
  EXPECT_EQ(Text(o, "Grid/1/Info"), "");
  EXPECT_EQ(Text(o, "Grid/1/Progress/Label"), "1/4");
  EXPECT_FALSE(Shown(o, "Grid/2"));
  Press(o, "HelpAllButton");
  EXPECT_NE(LastSent<pc::ReqGiveAllAllianceHelp_data>(), nullptr);
}

// There is no Join here, so the screen has to open and show its empty text without an alliance to
// read from.
TEST_F(AllianceMemberScreensTest, OutOfAnAllianceTheHelpScreenSaysSo) {
  auto* p = Open<alliance::AllianceHelpUI>(ui::PopupType::AllianceHelp);
  EXPECT_EQ(Text(p->GetObject(), "Empty"), Local("String_UI_Alliance", 10162));
}

// ---- Polls ----------------------------------------------------------------------------------

TEST_F(AllianceMemberScreensTest, AnUntouchedPresetSendsItsTypeAndAnEditSendsACustomPoll) {
  // The poll right is granted to the viewer's own rank; without it SendButton sends nothing, as a
  // later test checks.
  Join(4, {{4, static_cast<uint16_t>(AlliancePrivilegeFunction::ALPF_PollSystem)}});
  auto* p = Open<alliance::AllianceVoteSendPopup>(ui::PopupType::AllianceVoteSend);
  engine::Object& o = p->GetObject();
  Press(o, "Assemble");
  Press(o, "SendButton");
  core::AllianceVoteBodyLink body;
  auto sent = LastSent<pc::ReqAllianceStartNewPoll_data>();
  ASSERT_NE(sent, nullptr);
  // Msg is optional. A missing one becomes an empty string, which fails to parse and so fails the
  // assertion instead of throwing.
  ASSERT_TRUE(base::FromJsonText(sent->Msg.value_or(""), body));
  EXPECT_EQ(body.voteType, nDataTables::VoteType::VT_Assemble);
  EXPECT_EQ(body.msg, Local("String_UI_Alliance", 48118));
  // Assemble was chosen earlier and is not pressed again. Editing the text alone must turn the
  // poll into a custom one, or voters would get the preset's type with other words.
  Type(o, "Input", "Ride at dusk");
  Press(o, "SendButton");
  ASSERT_TRUE(
      base::FromJsonText(LastSent<pc::ReqAllianceStartNewPoll_data>()->Msg.value_or(""), body));
  EXPECT_EQ(body.voteType, nDataTables::VoteType::VT_Custom);
  EXPECT_EQ(body.msg, "Ride at dusk");
}

// A preset longer than the poll's 100 bytes goes out cut to them, at the last whole character
// within them.
TEST_F(AllianceMemberScreensTest, ALongPresetIsCutToTheHundredBytesItMaySend) {
  // Answers one key of one sheet with the test's own text and forwards everything else to the
  // shipped service, so the rest of the popup keeps its real labels.
  struct LongPresets : core::services::Localization {
    core::services::Localization* shipped = nullptr;
    int key = 0;
    std::string text;
    std::string Get(std::string_view sheet, int k) override {
      return sheet == "String_UI_Alliance" && k == key ? text : shipped->Get(sheet, k);
    }
    void SetAssetLocalizeFile(const std::shared_ptr<engine::AssetBundle>& b) override {
      shipped->SetAssetLocalizeFile(b);
    }
  } presets;
  presets.shipped = core::services::Get<core::services::Localization>();
  // The Battle preset's key is looked up in the table rather than written here, so the test
  // follows the data. Battle is the type sent when no preset is pressed, as below.
  for (const auto& row : datatables::ChatingTable()->VoteChatting_Mapping)
    if (row.VoteType == nDataTables::VoteType::VT_Battle) presets.key = row.StringKey;
  // 0 means that no Battle row was found; the override would then miss the text under test.
  ASSERT_NE(presets.key, 0);
  Join(4, {{4, static_cast<uint16_t>(AlliancePrivilegeFunction::ALPF_PollSystem)}});
  // The limit is in bytes, not letters. The second preset is 99 one-byte letters plus three
  // two-byte ones, 105 bytes. The first "é" takes bytes 100 and 101, so a plain cut at 100 would
  // leave half a letter; the result stops at 99.
  const struct {
    std::string preset, sent;
  } cases[] = {
      {std::string(150, 'b'), std::string(100, 'b')},
      // Byte 100 falls inside the first two-byte letter.
      {std::string(99, 'a') + "\u00e9\u00e9\u00e9", std::string(99, 'a')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.preset);
    presets.text = c.preset;
    // Set before the popup opens, so that it finds the long text whether it reads it on opening or
    // on sending.
    core::services::Set<core::services::Localization>(&presets);
    auto* p = Open<alliance::AllianceVoteSendPopup>(ui::PopupType::AllianceVoteSend);
    Press(p->GetObject(), "SendButton");
    // Restored before the assertions below. A failing ASSERT leaves the function at once, and the
    // service would then still point to the local presets object after its end.
    core::services::Set<core::services::Localization>(presets.shipped);
    auto sent = LastSent<pc::ReqAllianceStartNewPoll_data>();
    ASSERT_NE(sent, nullptr);
    core::AllianceVoteBodyLink body;
    ASSERT_TRUE(base::FromJsonText(sent->Msg.value_or(""), body));
    EXPECT_EQ(body.voteType, nDataTables::VoteType::VT_Battle);
    EXPECT_EQ(body.msg, c.sent);
    // Closed so that the next case opens a popup that has not yet read the previous preset.
    ui_->ClosePopup(ui::PopupType::AllianceVoteSend);
    Frames(1);
  }
}

// The untouched popup would have a preset to send, as the test above shows, so the missing right
// is what stops the request.
TEST_F(AllianceMemberScreensTest, WithoutThePollRightNothingIsSent) {
  Join(1);
  auto* p = Open<alliance::AllianceVoteSendPopup>(ui::PopupType::AllianceVoteSend);
  Press(p->GetObject(), "SendButton");
  EXPECT_EQ(LastSent<pc::ReqAllianceStartNewPoll_data>(), nullptr);
}

TEST_F(AllianceMemberScreensTest, TheVoteCanBeLeftOnlyByVotingOrByItsEnd) {
  Join(1);
  // A fixed server time from which both start times are counted: 5 s ago is inside the voting
  // window and 16 s ago is past it.
  svc_.net.time = 1000 * kMemberSec;
  pc::NotiStartNewPoll_data poll;
  poll.PollID = 7;
  poll.Msg = R"({"voteType":1,"msg":"To battle"})";
  poll.StartTime = svc_.net.time - 5 * kMemberSec;
  auto* p = Open<alliance::AllianceVoteSelectPopup>(ui::PopupType::AllianceVoteSelect);
  p->SetInfo(poll);
  Frames(1);
  EXPECT_EQ(Text(p->GetObject(), "Message"), "To battle");
  // The back button must leave the popup open, so that the poll is not dismissed without a vote.
  Press(p->GetObject(), "BackButton");
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::AllianceVoteSelect));
  Press(p->GetObject(), "YesButton");
  auto vote = LastSent<pc::ReqAlliancePollVote_data>();
  ASSERT_NE(vote, nullptr);
  EXPECT_EQ(vote->PollID, 7);
  EXPECT_TRUE(vote->Vote);
  // A push older than the window closes on its first frame.
  // The vote's reply closes it.
  p->OnAlliancePollVote();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AllianceVoteSelect));
  // The same poll with an older start. The window therefore ends somewhere after 5 s and by 16 s;
  // this test does not fix it more closely.
  poll.StartTime = svc_.net.time - 16 * kMemberSec;
  auto* late = Open<alliance::AllianceVoteSelectPopup>(ui::PopupType::AllianceVoteSelect);
  late->SetInfo(poll);
  Frames(2);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AllianceVoteSelect));
}

// ---- Alliance marks -------------------------------------------------------------------------

TEST_F(AllianceMemberScreensTest, AMarkWithoutAMessageTakesItsImagesTextAndTheLimitHolds) {
  Join(4, {{4, static_cast<uint16_t>(AlliancePrivilegeFunction::ALPF_AddAllianceMark)}});
  auto& mine = *core::GameData::MyAllianceInfo;
  // An empty but present list stands for an answer from the server with no marks yet, which leaves
  // room under the limit.
  mine.rspGetAllianceBookmarkList = std::make_shared<pc::RspGetAllianceBookmarkList_data>();
  mine.rspGetAllianceBookmarkList->BookmarkList = std::vector<pc::AllianceBookmark>{};
  auto* p = Open<alliance::AllianceBookmarkAddPopup>(ui::PopupType::AllianceBookmarkAdd);
  p->SetInfo({503, 500});
  Frames(1);
  engine::Object& o = p->GetObject();
  // No image and no message: refused by the text check.
  Press(o, "AddButton");
  // A right and a position are not enough: without an image there is no text to fall back on, so
  // nothing is sent.
  EXPECT_EQ(LastSent<pc::ReqAddAllianceBookmark_data>(), nullptr);
  Press(o, "Grid/AMI_Sword/Toggle");
  Press(o, "AddButton");
  auto add = LastSent<pc::ReqAddAllianceBookmark_data>();
  ASSERT_NE(add, nullptr);
  // No message was typed; the text comes from the chosen image, and a typed one is not needed for
  // the mark to go out.
  EXPECT_EQ(add->Msg, Local("String_UI_Field", 100015));
  EXPECT_EQ(add->MarkImageType, static_cast<uint16_t>(nDataTables::AllianceMarkImage::AMI_Sword));
  EXPECT_EQ(add->Pos, (std::vector<int32_t>{503, 500}));
  // Compared by total count, because LastSent would still find the successful request from above.
  const std::size_t sent = svc_.net.sent.size();
  // Three blank marks fill the list. The popup keeps its image and position, so the number of
  // marks is what now stops the same tap.
  mine.rspGetAllianceBookmarkList->BookmarkList = std::vector<pc::AllianceBookmark>(3);
  Press(o, "AddButton");
  EXPECT_EQ(svc_.net.sent.size(), sent);
}

TEST_F(AllianceMemberScreensTest, MovingToAMarkFromTheTownDoesNothing) {
  Join(4);
  auto& mine = *core::GameData::MyAllianceInfo;
  mine.rspGetAllianceBookmarkList = std::make_shared<pc::RspGetAllianceBookmarkList_data>();
  pc::AllianceBookmark mark;
  mark.Pos = std::vector<int32_t>{510, 490};
  mark.Msg = "Camp";
  // Rank 5 on the mark shows its leader sign. The viewer is rank 4 with no right granted in this
  // test, so the row has no delete button.
  mark.AlPlv = 5;
  mine.rspGetAllianceBookmarkList->BookmarkList = std::vector<pc::AllianceBookmark>{mark};
  auto* p = Open<alliance::AllianceBookmarkModifyPopup>(ui::PopupType::AllianceBookmarkModify);
  engine::Object& o = p->GetObject();
  EXPECT_EQ(Text(o, "Grid/1/Message"), "Camp");
  EXPECT_TRUE(Shown(o, "Grid/1/Leader"));
  EXPECT_FALSE(Shown(o, "Grid/1/DeleteButton"));
  Press(o, "Grid/1/MoveButton");
  // The popup still being open is the sign that the move was not carried out.
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::AllianceBookmarkModify));
}

}  // namespace
}  // namespace alliance_test
