/*
 * Exercises the hub's alliance membership flows: joining, founding, leaving, disbanding,
 * approving, member actions, settings and the refresh after acceptance. A test usually calls a hub
 * method, inspects the requests recorded in svc_.net.sent, feeds replies back through Answer, then
 * checks the shared core::GameData holders, the popup events and the journal written by
 * MembershipView. Order matters throughout, because a reply can be given only to a request that
 * was already sent, and several requests go out only after an earlier reply. Tests that reuse the
 * recorders clear them between steps, while the journal keeps growing through a whole test.
 */
#include <algorithm>
#include <any>
#include <functional>
#include <optional>

#include "HubFixture.h"
#include "core/ChattingInfo.h"
#include "core/GameConst.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "core/services/ErrorTables.h"
#include "core/services/Hub.h"
#include "core/services/Services.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/SocialCommands.h"
#include "protocol/TownCommands.h"
#include "rules/field/MonsterInvade.h"

namespace hubtest {
namespace {

// Stands in for the alliance views. The words written here reach the journal with the view's name
// in front, such as "al:join", so they must match the strings the tests pass to Hooks.
struct MembershipView : View {
  void OnModifiedAllianceInfo() override { Write("modified"); }
  void OnJoinInAlliance() override { Write("join"); }
  void OnLeaveAlliance() override { Write("leave"); }
  void OnUpdateAllianceMemberPrivateList() override { Write("members"); }
  void OnUpdateAllianceAdmissionList() override { Write("admissions"); }
  void OnUpdateAlliancePrivilegeFunction() override { Write("privileges"); }
  void OnGiveAllianceLeader() override { Write("leader"); }
};

// The id and name are fixed because expectations quote them. The tests use admission 0 for an
// alliance that is joined at once and 1 for one that has to accept the application first.
pc::AllianceInfo4Join Alliance(uint16_t admission) {
  pc::AllianceInfo4Join a;
  a.UUID = "al-1";
  a.Name = "Dawn Riders";
  a.AdmissionType = admission;
  return a;
}

// Builds a new object on every call, so comparing pointers later shows whether the holder kept
// this very reply. A non-empty record of this kind in the holder is what makes the lord a member.
std::shared_ptr<pc::RspGetMyAllianceInfo_data> MyAlliance(const std::string& uuid) {
  auto rsp = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  rsp->Info = std::make_shared<pc::MyAllianceInfo>();
  rsp->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>(Alliance(0));
  rsp->Info->MyAlliance->UUID = uuid;
  return rsp;
}

// Gives the lords distinct ids from "lord-0" to "lord-(count-1)", so no entry counts as a
// duplicate. A count of 0 yields a list that is present but empty. The count must not be negative,
// since it is cast to an unsigned size.
std::shared_ptr<pc::RspAllianceMemberPrivateList_data> Members(int count) {
  auto rsp = std::make_shared<pc::RspAllianceMemberPrivateList_data>();
  rsp->List.emplace(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    (*rsp->List)[static_cast<std::size_t>(i)].LordID = "lord-" + std::to_string(i);
  return rsp;
}

class HubAllianceMembershipTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // This text has a real pattern so that the join test can see the alliance name filled in.
    // Expectations for other texts read as table and number, like "String_UI_OK:50004".
    svc_.localization.texts[{"String_UI_Alliance", 20038}] = "Welcome to {0}";
    // The view shares the fixture's journal, and its name becomes the "al:" prefix that Hooks and
    // the std::find calls look for. Changing the name here breaks both.
    view_ = engine_->CreateObject("al")->AddComponent<MembershipView>();
    view_->journal = &journal_;
    view_->name = "al";
    Frame(0.01);
  }
  // Lists the sent commands starting at an index, so a test can skip the request that set things
  // off: with three requests sent, Commands(1) returns the last two. An index at or past the end
  // gives an empty list.
  std::vector<CommandID> Commands(std::size_t from = 0) const {
    std::vector<CommandID> out;
    for (std::size_t i = from; i < svc_.net.sent.size(); ++i)
      out.push_back(svc_.net.sent[i].command);
    return out;
  }
  // Answers the newest request of that command.
  template <class Rsp>
  void Answer(CommandID command, std::shared_ptr<Rsp> rsp = std::make_shared<Rsp>()) {
    // Walks backwards without letting the unsigned index wrap: with three requests it visits 2, 1,
    // 0, and with none it goes straight to the failure below. Starting from the newest matters
    // because a test may send the same command several times.
    for (std::size_t i = svc_.net.sent.size(); i-- > 0;)
      if (svc_.net.sent[i].command == command) return svc_.net.Reply(i, rsp);
    // Records a failure without throwing, so the rest of the test still runs and later
    // expectations may fail as a consequence.
    ADD_FAILURE() << "nothing sent for " << base::EnumName(command);
  }
  // Counts whole entries that match exactly, over the entire test so far; an expected count
  // therefore includes hooks fired in earlier steps.
  std::size_t Hooks(const std::string& what) const {
    return static_cast<std::size_t>(std::count(journal_.begin(), journal_.end(), "al:" + what));
  }
  // Plays the join chain's replies from the alliance record on.
  void AnswerJoinChain(const std::function<void()>& asMember = {}) {
    // The replies must keep this order, since a step's request goes out after the previous step's
    // reply. The buff and territory requests are left unanswered, as the chain does not wait for
    // them.
    Answer(CommandID::GetMyAllianceInfo, MyAlliance("al-1"));
    // Runs at the point where the alliance record has been answered but the member list has not,
    // so the lord is already a member while the chain is still under way.
    if (asMember) asMember();
    Answer(CommandID::AllianceMemberPrivateList, Members(2));
    Answer<pc::RspGetAllianceFieldObjInfo_data>(CommandID::GetAllianceFieldObjInfo);
    Answer<pc::RspAlliancePrivilegeFunction_data>(CommandID::AlliancePrivilegeFunction);
    auto names = std::make_shared<pc::RspAlliancePrivilegeLevelNamesByAllianceUUID_data>();
    // The first name is the one the join test reads back from privilegeLvNameList.
    names->Names = std::vector<std::string>{"Chief", "", "", "", "Recruit"};
    Answer(CommandID::AlliancePrivilegeLevelNamesByAllianceUUID, names);
    Answer<pc::RspGetAllianceBookmarkList_data>(CommandID::GetAllianceBookmarkList);
    Answer<pc::RspRecentChatListByRoom_data>(CommandID::RecentChatListByRoom);
    // Paging back happens only when the chat store asks for it, and Answer would report a failure
    // for a request that was never sent.
    if (svc_.net.Count(CommandID::BackwardChatListByRoom))
      Answer<pc::RspBackwardChatListByRoom_data>(CommandID::BackwardChatListByRoom);
  }
  routine::GameRoutine& hub() { return *hub_; }
  MembershipView* view_ = nullptr;
};

// Covers the whole path from an application with admission 0 to the welcome popup, including
// attempts to start a second chain on the way.
TEST_F(HubAllianceMembershipTest, AFreeApplicationRunsTheJoinChainInOrderAndWelcomesByName) {
  hub().ReqApplyToAlliance(Alliance(0), "hello");
  ASSERT_EQ(Commands(), std::vector<CommandID>{CommandID::ApplyToAlliance});
  EXPECT_EQ(svc_.net.Request<pc::ReqApplyToAlliance_data>(0)->AllianceUUID, "al-1");
  Answer<pc::RspApplyToAlliance_data>(CommandID::ApplyToAlliance);
  // 190 travels with the help-request record, after the buff refresh.
  EXPECT_NE(svc_.net.sent.back().record.As<pc::RspRequestAllianceHelp_data>(), nullptr);
  // A second chain started meanwhile is ignored, before and after the lord shows as a member.
  hub().JoinInAlliance();
  // Both calls in the callback would otherwise send another buff and record request, which would
  // show up as extra commands in the sequence compared below.
  AnswerJoinChain([&] {
    hub().JoinInAlliance();
    hub().OpenAlliancePopup();
  });
  const std::vector<CommandID> chain = {CommandID::ApplyToAlliance,
                                        CommandID::MyBuffEffectInfo,
                                        CommandID::GetMyAllianceInfo,
                                        CommandID::AllianceMemberPrivateList,
                                        CommandID::GetAllianceFieldObjInfo,
                                        CommandID::AlliancePrivilegeFunction,
                                        CommandID::AlliancePrivilegeLevelNamesByAllianceUUID,
                                        CommandID::GetAllianceBookmarkList,
                                        CommandID::MyTownTerritoryInfoList,
                                        CommandID::RecentChatListByRoom};
  // (The empty alliance chat then pages back once: the chat store's own rule.)
  ASSERT_GE(svc_.net.sent.size(), chain.size());
  const std::vector<CommandID> sent = Commands();
  // Compares just the first ten commands, because the chat's paging request may follow them.
  EXPECT_EQ(std::vector<CommandID>(sent.begin(), sent.begin() + chain.size()), chain);
  EXPECT_EQ(svc_.popups.Count("ok:|Welcome to Dawn Riders|String_UI_OK:50004"), 1);
  // The join hook fires twice in this chain, whereas founding an alliance fires it once.
  EXPECT_EQ(Hooks("join"), 2u);
  EXPECT_EQ(core::GameData::MyAllianceInfo->privilegeLvNameList.front(), "Chief");
  // OK: every popup closes, the HUD's chat turns to the continent, the lobby opens on tab 1.
  svc_.popups.okButton();
  // Negative offsets from end() read the latest events: -3, -2 and then Last() are the three
  // things the OK button did, in order.
  EXPECT_EQ(svc_.popups.events.end()[-3], "closeall");
  EXPECT_EQ(svc_.popups.events.end()[-2], "continentchat");
  EXPECT_EQ(svc_.popups.Last(), "popup:212h");
  // The chain has ended: a new one may start.
  svc_.net.sent.clear();
  hub().JoinInAlliance();
  // Both requests go out together, without waiting for the buff reply. Their presence shows that
  // the block on a second chain was lifted when the first one finished.
  EXPECT_EQ(Commands(),
            (std::vector<CommandID>{CommandID::MyBuffEffectInfo, CommandID::GetMyAllianceInfo}));
}

// The same button leads to two places, depending on whether the holder has an alliance record. The
// first half runs with none, the second after one is stored.
TEST_F(HubAllianceMembershipTest, TheAllianceButtonOpensTheLobbyForAMemberAndTheListOtherwise) {
  hub().OpenAlliancePopup();
  ASSERT_EQ(Commands(), std::vector<CommandID>{CommandID::AllianceListByPower4Join});
  EXPECT_EQ(svc_.net.Request<pc::ReqAllianceListByPower4Join_data>(0)->Page, 0);
  auto page = std::make_shared<pc::RspAllianceListByPower4Join_data>();
  page->List = std::vector<pc::AllianceInfo4Join>{Alliance(0)};
  Answer(CommandID::AllianceListByPower4Join, page);
  EXPECT_EQ(svc_.popups.Last(), "popup:210");
  ASSERT_EQ(svc_.popups.popupArgs.size(), 1u);
  // any_cast needs the exact stored type and throws otherwise, so this also pins that the popup
  // receives the list by value as a vector.
  EXPECT_EQ(std::any_cast<std::vector<pc::AllianceInfo4Join>>(svc_.popups.popupArgs[0]).size(), 1u);

  core::GameData::MyAllianceInfo->MyAllianceInfo_data = MyAlliance("al-1");
  svc_.net.sent.clear();
  hub().OpenAlliancePopup();
  ASSERT_EQ(Commands(),
            (std::vector<CommandID>{CommandID::MyBuffEffectInfo, CommandID::GetMyAllianceInfo}));
  const auto info = MyAlliance("al-1");
  Answer(CommandID::GetMyAllianceInfo, info);
  ASSERT_EQ(svc_.net.sent.back().command, CommandID::AllianceMemberPrivateList);
  // The record alone does not open the lobby: the last popup is still the list from the first half
  // until the members arrive.
  EXPECT_EQ(svc_.popups.Last(), "popup:210");
  const auto members = Members(2);
  Answer(CommandID::AllianceMemberPrivateList, members);
  // Compares pointers, so the holder must keep the reply objects themselves and not copies of
  // them.
  EXPECT_EQ(core::GameData::MyAllianceInfo->MyAllianceInfo_data, info);
  EXPECT_EQ(core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data, members);
  EXPECT_EQ(Hooks("members"), 1u);
  EXPECT_EQ(svc_.popups.Last(), "popup:212h");
  EXPECT_EQ(std::any_cast<int>(svc_.popups.popupArgs.at(0)), 1);  // the first tab
}

TEST_F(HubAllianceMembershipTest, AChainStepThatFailsEndsTheChainAndKeepsWhatWasStored) {
  hub().JoinInAlliance();
  Answer(CommandID::GetMyAllianceInfo, MyAlliance("al-1"));
  // The list content is irrelevant here; the reply merely carries the error.
  auto failed = Members(0);
  failed->Error = nDataTables::ErrorCode::EC_InvalidParam;
  Answer(CommandID::AllianceMemberPrivateList, failed);
  EXPECT_EQ(svc_.net.errors.size(), 1u);  // the common error action ran
  EXPECT_EQ(svc_.net.Count(CommandID::GetAllianceFieldObjInfo), 0u);
  // The record from the successful first step stays in the holder, even though the chain stopped
  // at the second.
  EXPECT_TRUE(core::GameData::MyAllianceInfo->IsAllianceMember());
  hub().JoinInAlliance();
  // One request from the first chain and one from the second: a failure also releases the block on
  // starting again.
  EXPECT_EQ(svc_.net.Count(CommandID::GetMyAllianceInfo), 2u);
}

TEST_F(HubAllianceMembershipTest, ARequisiteApplicationOnlyTellsItWasSent) {
  hub().ReqApplyToAlliance(Alliance(1), "");
  Answer<pc::RspApplyToAlliance_data>(CommandID::ApplyToAlliance);
  EXPECT_EQ(svc_.popups.Last(), "notify:String_UI_Alliance:20039");
  // The application is the sole request, so neither the buff refresh nor the join chain began, and
  // the lord stays outside any alliance.
  EXPECT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_FALSE(core::GameData::MyAllianceInfo->IsAllianceMember());
}

// Founding takes a shorter route than joining: the record and the member list are enough for the
// hooks and the popup, and the wallet is refreshed as well.
TEST_F(HubAllianceMembershipTest, FoundingFiresTheJoinHookOnceAndOffersTheLobby) {
  hub().ReqMakeAlliance("Dawn Riders", "We ride at dawn");
  Answer<pc::RspMakeAlliance_data>(CommandID::MakeAlliance);
  Answer(CommandID::GetMyAllianceInfo, MyAlliance("al-1"));
  Answer(CommandID::AllianceMemberPrivateList, Members(1));
  EXPECT_EQ(Hooks("join"), 1u);
  EXPECT_EQ(Hooks("members"), 1u);
  EXPECT_EQ(svc_.popups.Last(),
            "ok:String_UI_Alliance:20018|String_UI_Alliance:20036|String_UI_OK:50004");
  EXPECT_EQ(svc_.net.Count(CommandID::MyWalletInfo), 1u);
  svc_.popups.okButton();
  EXPECT_EQ(svc_.popups.events.end()[-2], "close:2");
  EXPECT_EQ(svc_.popups.Last(), "popup:212h");
}

// The leave and disband refusals, and what passes.
TEST_F(HubAllianceMembershipTest, LeavingAndDisbandingRefuseWhileTheAllianceStillHoldsTheLord) {
  using P = nDataTables::SingleMarchPurpose;
  // One row sets up a single obstacle, or a near miss that must pass, and then tries to leave or
  // disband.
  struct Case {
    const char* name;
    int members;
    // An unset optional means that no depot or farm entry is created at all; a set one becomes the
    // position of a single entry.
    std::optional<std::vector<int32_t>> depot, farm;
    std::optional<P> march;
    bool disband;
    std::string shown;  // empty: the request goes out
  };
  // Two members block disbanding, one does not. A depot at {10, 20} blocks it, while a farm at
  // {-1, -1} lets it pass. For leaving, a support march blocks and an attack march does not.
  const std::vector<Case> cases = {
      {"others remain", 2, {}, {}, {}, true, "ok:|String_UI_Alliance:10141|String_UI_OK:50004"},
      {"a depot stands",
       1,
       std::vector<int32_t>{10, 20},
       {},
       {},
       true,
       "notify:String_UI_Alliance:10142"},
      {"a stored farm", 1, {}, std::vector<int32_t>{-1, -1}, {}, true, ""},
      {"a support march",
       1,
       {},
       {},
       P::SMPP_SupportTroop,
       false,
       "notify:String_UI_Alliance:10143"},
      {"a march of its own", 1, {}, {}, P::SMPP_Attack, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    svc_.net.sent.clear();
    // With the events cleared, Last() gives an empty string when nothing was shown, which is what
    // the passing rows expect.
    svc_.popups.events.clear();
    // Taken by reference so that the assignment replaces the global holder the hub reads. A fresh
    // holder per row keeps one row's depot or farm from leaking into the next.
    auto& holder = core::GameData::MyAllianceInfo;
    holder = std::make_shared<core::cMyAllianceInfo>();
    holder->AllianceMemberPrivateList_data = Members(c.members);
    auto objects = std::make_shared<pc::RspGetAllianceFieldObjInfo_data>();
    objects->AlFOInfo = std::make_shared<pc::AllianceFieldObjInfo>();
    // emplace(1) creates a list with one default entry and returns it, so front() is valid
    // immediately.
    if (c.depot) objects->AlFOInfo->DepotInfo.emplace(1).front().Pos = c.depot;
    if (c.farm) objects->AlFOInfo->FarmInfoList.emplace(1).front().Pos = c.farm;
    holder->rspGetAllianceFieldObjInfo_data = objects;
    auto marches = std::make_shared<pc::RspMyMarchList_data>();
    if (c.march) marches->SingleInfoList.emplace(1).front().Purpose = U16(*c.march);
    core::GameData::MyTownInfo->MyMarchList_data = marches;
    c.disband ? hub().ReqDisbandAlliance() : hub().ReqLeaveAlliance();
    EXPECT_EQ(svc_.popups.Last(), c.shown);
    // A refusal must send nothing, and a passing row must send exactly one request.
    EXPECT_EQ(svc_.net.sent.size(), c.shown.empty() ? 1u : 0u);
  }
}

TEST_F(HubAllianceMembershipTest, LeavingWipesTheAllianceAndTellsTheViewsAfterTheRecommendations) {
  core::GameData::MyAllianceInfo->MyAllianceInfo_data = MyAlliance("al-1");
  // An empty march list means there is no support march to hold the lord back.
  core::GameData::MyTownInfo->MyMarchList_data = std::make_shared<pc::RspMyMarchList_data>();
  hub().ReqLeaveAlliance();
  Answer<pc::RspLeaveAlliance_data>(CommandID::LeaveAlliance);
  EXPECT_FALSE(core::GameData::MyAllianceInfo->IsAllianceMember());
  const auto& chat = core::GameData::ChattingInfo;
  const auto ids = chat->chattingFirstAndLastID.at(nDataTables::ChattingType::CTT_Alliance);
  // The alliance chat's id range is back at its starting point, with the first id at the largest
  // value and the last id at the smallest, so no message of the old alliance is still counted in
  // it.
  EXPECT_EQ(ids, (std::vector<int64_t>{std::numeric_limits<int64_t>::max(),
                                       std::numeric_limits<int64_t>::min()}));
  // The alliance is already wiped at this point, but the views hear of it only once the
  // recommendation reply is in.
  EXPECT_EQ(Hooks("leave"), 0u);
  Answer<pc::RspGetRecommendAllianceInfoList_data>(CommandID::GetRecommendAllianceInfoList);
  EXPECT_EQ(Hooks("leave"), 1u);
  EXPECT_EQ(svc_.net.Count(CommandID::MyTownTerritoryInfoList), 1u);
}

TEST_F(HubAllianceMembershipTest, LeavingDuringTheAlliancesInvasionAsksFirstAndOnlyOkLeaves) {
  core::GameData::MyAllianceInfo->MyAllianceInfo_data = MyAlliance("al-1");
  core::GameData::MyTownInfo->MyMarchList_data = std::make_shared<pc::RspMyMarchList_data>();
  auto& invade = core::GameData::MonsterInvadeInfo;
  // The holder may be null at this point, and the next line writes through it. The reference makes
  // the new object visible to the hub.
  if (!invade) invade = std::make_shared<core::cMonsterInvadeInfo>();
  invade->AllianceMonsterInvadeInfo = std::make_shared<pc::RspGetAllianceMonsterInvadeInfo_data>();
  invade->AllianceMonsterInvadeInfo->IsStart = true;
  invade->AllianceMonsterInvadeInfo->MonsterInvadeConditionType =
      rules::GameUtils::kMonsterInvadeRunning;
  hub().ReqLeaveAlliance();
  // The question replaces the request: the leave command is held back until OK is pressed.
  EXPECT_EQ(svc_.popups.Last(),
            "ok:String_UI_EventHall:119|String_UI_EventHall:120|String_UI_EventHall:121");
  EXPECT_EQ(svc_.net.Count(CommandID::LeaveAlliance), 0u);  // closing the warning sends nothing
  svc_.popups.okButton();
  EXPECT_EQ(svc_.net.Count(CommandID::LeaveAlliance), 1u);

  // Waiting for its rewards, the invasion no longer asks.
  invade->AllianceMonsterInvadeInfo->MonsterInvadeConditionType =
      rules::GameUtils::kMonsterInvadeWaitReward;
  svc_.popups.events.clear();
  hub().ReqLeaveAlliance();
  EXPECT_EQ(svc_.popups.Last(), "");
  // The count covers the whole test: one request sent by OK earlier, and one sent directly now.
  EXPECT_EQ(svc_.net.Count(CommandID::LeaveAlliance), 2u);
  // The invasion data hangs off global game data, so it is dropped here to keep it from outliving
  // the test.
  invade->AllianceMonsterInvadeInfo.reset();
}

TEST_F(HubAllianceMembershipTest, AnApprovalRefreshesTheRecordAndMembersBeforeTheApplications) {
  hub().ReqApproveAllianceAdmission("adm-1");
  Answer<pc::RspApproveAllianceAdmission_data>(CommandID::ApproveAllianceAdmission);
  // Commands(1) leaves out the approval itself. Unlike in the join chain, the member list is
  // requested without waiting for the record.
  EXPECT_EQ(Commands(1),
            (std::vector<CommandID>{CommandID::MyBuffEffectInfo, CommandID::GetMyAllianceInfo,
                                    CommandID::AllianceMemberPrivateList}));
  // The reply to the member list is what releases the request for the applications; the record
  // request is still open.
  Answer(CommandID::AllianceMemberPrivateList, Members(3));
  EXPECT_EQ(svc_.net.sent.back().command, CommandID::AllianceAdmissionList);
  Answer<pc::RspAllianceAdmissionList_data>(CommandID::AllianceAdmissionList);
  const auto members = std::find(journal_.begin(), journal_.end(), "al:members");
  const auto admissions = std::find(journal_.begin(), journal_.end(), "al:admissions");
  ASSERT_NE(admissions, journal_.end());
  // Earlier in the journal means a smaller iterator. Had the members hook never fired, its
  // iterator would be end() and this comparison would fail too.
  EXPECT_LT(members, admissions);
}

TEST_F(HubAllianceMembershipTest, AWithdrawnApplicationShowsItsTableTextAndRefreshesTheList) {
  ContinentErrorRows rows;
  for (const bool withRow : {true, false}) {
    SCOPED_TRACE(withRow ? "with a row" : "without a row");
    rows.rows.clear();
    // The row is keyed by command and error code together. With it the error text pops up; without
    // it nothing is shown, yet the list is refreshed in both rounds.
    if (withRow)
      rows.rows[{CommandID::ApproveAllianceAdmission,
                 nDataTables::ErrorCode::EC_ResourceAlreadyUsed}]
          .StringKey = 12;
    svc_.net.sent.clear();
    svc_.net.errorPopups.clear();
    hub().ReqApproveAllianceAdmission("adm-1");
    auto rsp = std::make_shared<pc::RspApproveAllianceAdmission_data>();
    rsp->Error = nDataTables::ErrorCode::EC_ResourceAlreadyUsed;
    Answer(CommandID::ApproveAllianceAdmission, rsp);
    EXPECT_EQ(svc_.net.errorPopups.size(), withRow ? 1u : 0u);
    EXPECT_EQ(Commands(1), std::vector<CommandID>{CommandID::AllianceAdmissionList});
  }
  // Any other error goes to the common error action and refreshes nothing.
  svc_.net.sent.clear();
  hub().ReqApproveAllianceAdmission("adm-1");
  auto other = std::make_shared<pc::RspApproveAllianceAdmission_data>();
  other->Error = nDataTables::ErrorCode::EC_InvalidParam;
  Answer(CommandID::ApproveAllianceAdmission, other);
  EXPECT_EQ(svc_.net.errors.back().first, CommandID::ApproveAllianceAdmission);
  // The one request is the approval, so no refresh followed.
  EXPECT_EQ(svc_.net.sent.size(), 1u);
}

// What each member action sends once its reply is in, and what it shows.
TEST_F(HubAllianceMembershipTest, MemberActionsRefreshWhatTheyChangedAndSayWhatHappened) {
  pc::AllianceLordProfile cedric;
  cedric.LordID = "lord-c";
  cedric.Nickname = "Cedric";
  // A row runs act, expects command as the newest request, plays answer, and then compares
  // everything the replies triggered with then.
  struct Case {
    const char* name;
    std::function<void()> act;
    CommandID command;
    std::function<void()> answer;  // the reply of the action
    std::vector<CommandID> then;
    // Empty means the popup is not checked, so the "hand over" row makes no claim about what is
    // shown.
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"raise",
       [&] { hub().ReqUpAllianceMemberPrivilegeGroupLevel("lord-c"); },
       CommandID::UpAllianceMemberPrivilegeGroupLevel,
       [&] {
         Answer<pc::RspUpAllianceMemberPrivilegeGroupLevel_data>(
             CommandID::UpAllianceMemberPrivilegeGroupLevel);
       },
       {CommandID::AllianceMemberPrivateList},
       "notify:String_UI_Alliance:10145"},
      {"lower",
       [&] { hub().ReqDownAllianceMemberPrivilegeGroupLevel("lord-c"); },
       CommandID::DownAllianceMemberPrivilegeGroupLevel,
       [&] {
         Answer<pc::RspDownAllianceMemberPrivilegeGroupLevel_data>(
             CommandID::DownAllianceMemberPrivilegeGroupLevel);
       },
       {CommandID::AllianceMemberPrivateList},
       "notify:String_UI_Alliance:10139"},
      // Removing asks first; only the record is refreshed, then the toast.
      {"remove",
       [&] {
         hub().OpenOkPopupForKickAllianceMember(cedric);
         EXPECT_EQ(svc_.popups.Last(), "ok:|String_UI_Alliance:10146|String_UI_OK:50004");
         svc_.popups.okButton();
         // The member's action buttons and the question close before the request goes.
         EXPECT_EQ(svc_.popups.events.end()[-2], "close:238");
         EXPECT_EQ(svc_.popups.Last(), "close:2");
       },
       CommandID::KickAllianceMember,
       [&] {
         Answer<pc::RspKickAllianceMember_data>(CommandID::KickAllianceMember);
         // The record request exists only because the kick reply caused it, so the two answers
         // cannot be swapped. The toast is checked after both.
         Answer(CommandID::GetMyAllianceInfo, MyAlliance("al-1"));
       },
       {CommandID::MyBuffEffectInfo, CommandID::GetMyAllianceInfo},
       "notify:String_UI_Alliance:10147"},
      {"hand over",
       [&] { hub().ReqGiveAllianceLeader("lord-c"); },
       CommandID::GiveAllianceLeader,
       [&] { Answer<pc::RspGiveAllianceLeader_data>(CommandID::GiveAllianceLeader); },
       {CommandID::MyBuffEffectInfo, CommandID::GetMyAllianceInfo,
        CommandID::AllianceMemberPrivateList},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    svc_.net.sent.clear();
    svc_.popups.events.clear();
    c.act();
    ASSERT_FALSE(svc_.net.sent.empty());
    EXPECT_EQ(svc_.net.sent.back().command, c.command);
    // Taken after act and before the reply, so Commands(before) holds only what the reply set off.
    // For "remove" it is 1, the kick itself, and the buff and record requests come after it.
    const std::size_t before = svc_.net.sent.size();
    c.answer();
    EXPECT_EQ(Commands(before), c.then);
    if (!c.shown.empty()) {
      EXPECT_EQ(svc_.popups.Last(), c.shown);
    }
  }
  // Reads the requests left by the last row, so "hand over" has to stay last in the table for
  // index 0 to be its request.
  EXPECT_EQ(svc_.net.Request<pc::ReqGiveAllianceLeader_data>(0)->LordID, "lord-c");
  EXPECT_EQ(Hooks("leader"), 1u);

  // Buying the leadership runs the caller's step once the server took it; the replies follow.
  svc_.net.sent.clear();
  bool done = false;
  hub().ReqBuyAllianceLeader([&] { done = true; });
  // Sending the request must not run the caller's step; it waits for the server's reply.
  EXPECT_FALSE(done);
  Answer<pc::RspBuyAllianceLeader_data>(CommandID::BuyAllianceLeader);
  EXPECT_TRUE(done);
  EXPECT_EQ(svc_.net.Count(CommandID::MyWalletInfo), 1u);
  Answer(CommandID::GetMyAllianceInfo, MyAlliance("al-1"));
  EXPECT_EQ(svc_.net.sent.back().command, CommandID::AllianceMemberPrivateList);
}

// Builds one table entry saying whether a group holds a function.
pc::AllianceGroup2Function Grant(uint16_t group, uint16_t function, bool value) {
  pc::AllianceGroup2Function g;
  g.Group = group;
  g.Function = function;
  g.Value = value;
  return g;
}

TEST_F(HubAllianceMembershipTest, APrivilegeUpdateSetsHeldPairsAndAppendsAbsentOnesInOrder) {
  auto table = std::make_shared<pc::RspAlliancePrivilegeFunction_data>();
  // Entries are matched by group and function together. Updating (3, 7) to false must leave (4, 7)
  // alone although both name function 7, and (2, 9), which is absent, goes to the end. The result
  // is (4, 7), (3, 7), (2, 9).
  table->List = std::vector<pc::AllianceGroup2Function>{Grant(4, 7, false), Grant(3, 7, true)};
  core::GameData::MyAllianceInfo->rspAlliancePrivilegeFunction = table;
  hub().ReqUpdateAlliancePrivilegeFunction({Grant(3, 7, false), Grant(2, 9, true)});
  Answer<pc::RspUpdateAlliancePrivilegeFunction_data>(CommandID::UpdateAlliancePrivilegeFunction);
  const auto& list = *core::GameData::MyAllianceInfo->rspAlliancePrivilegeFunction->List;
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].Group, 4);
  EXPECT_EQ(list[1].Group, 3);
  EXPECT_FALSE(list[1].Value);
  EXPECT_EQ(list[2].Function, 9);
  EXPECT_TRUE(list[2].Value);
  EXPECT_EQ(Hooks("privileges"), 1u);
}

// What costs gold is followed by a wallet refresh; the free settings are not.
TEST_F(HubAllianceMembershipTest, OnlyThePaidSettingsRefreshTheWallet) {
  core::GameData::MyAllianceInfo->MyAllianceInfo_data = MyAlliance("al-1");
  // The reply argument is a null pointer that serves only to pass its type; Answer builds the
  // actual default reply from element_type. The last argument is the number of wallet requests
  // expected.
  auto check = [&](const char* name, auto ask, CommandID command, auto reply, size_t wallet) {
    SCOPED_TRACE(name);
    // Cleared for every setting, so a wallet refresh from the previous one is not counted again.
    svc_.net.sent.clear();
    ask();
    Answer<typename decltype(reply)::element_type>(command);
    EXPECT_EQ(svc_.net.Count(CommandID::MyWalletInfo), wallet);
  };
  check(
      "name", [&] { hub().ReqChangeAllianceName("Dusk Riders"); }, CommandID::ChangeAllianceName,
      std::shared_ptr<pc::RspChangeAllianceName_data>(), 1);
  check(
      "initial", [&] { hub().ReqChangeAllianceInitial("DSK"); }, CommandID::ChangeAllianceInitial,
      std::shared_ptr<pc::RspChangeAllianceInitial_data>(), 1);
  check(
      "advertisement", [&] { hub().ReqAllianceAdvertiseByGoldCoin(); },
      CommandID::AllianceAdvertiseByGoldCoin,
      std::shared_ptr<pc::RspAllianceAdvertiseByGoldCoin_data>(), 1);
  check(
      "language",
      [&] { hub().ReqChangeAllianceLanguage(static_cast<nDataTables::SystemLanguageType>(2)); },
      CommandID::ChangeAllianceLanguage, std::shared_ptr<pc::RspChangeAllianceLanguage_data>(), 0);
  check(
      "declaration", [&] { hub().ReqUpdateAllianceDeclare("Onward"); },
      CommandID::UpdateAllianceDeclare, std::shared_ptr<pc::RspUpdateAllianceDeclare_data>(), 0);
}

TEST_F(HubAllianceMembershipTest, SettingsWriteTheRequestedValueOnlyAfterTheServerAccepted) {
  core::GameData::MyAllianceInfo->MyAllianceInfo_data = MyAlliance("al-1");
  // Refers into the stored record, so changes the hub writes to that record can be read here
  // without fetching it again.
  const auto& mine = core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info->MyAlliance;
  hub().ReqChangeAllianceName("Dusk Riders");
  // The request is out but unanswered, so the old name must still stand.
  EXPECT_EQ(mine->Name, "Dawn Riders");
  Answer<pc::RspChangeAllianceName_data>(CommandID::ChangeAllianceName);
  EXPECT_EQ(mine->Name, "Dusk Riders");
  EXPECT_EQ(svc_.net.Count(CommandID::MyWalletInfo), 1u);
  hub().ReqUpdateAllianceAdmissionType(nDataTables::AllianceAdmissionType::ALAT_Requisite, 8, 5000);
  Answer<pc::RspUpdateAllianceAdmissionType_data>(CommandID::UpdateAllianceAdmissionType);
  // The requisite type is stored as the number 1, along with the town level 8 and the power 5000
  // from the same request.
  EXPECT_EQ(mine->AdmissionType, 1);
  EXPECT_EQ(mine->RequisiteTownLevel, 8);
  EXPECT_EQ(mine->RequisiteTotalPower, 5000);
  // The same flag again is refused here.
  svc_.net.sent.clear();
  // The record was built without choosing a flag, and value 0 counts as the flag it already has.
  hub().ReqChangeAllianceNationalFlag(static_cast<nDataTables::AllianceNationalFlagType>(0));
  EXPECT_TRUE(svc_.net.sent.empty());
  EXPECT_EQ(svc_.popups.Last(), "notify:String_UI_Alliance:35");
}

// Accepted while away: the refresh finds the lord in no alliance, so the war-end and invasion
// steps wait for the record, and the join hook fires once the level names arrive.
TEST_F(HubAllianceMembershipTest,
       TheFirstRefreshAfterAcceptanceAsksTheInvasionOnceTheRecordArrives) {
  svc_.rules.inAlliance = true;  // what the invasion family asks; the refresh reads the holder
  hub().UpdateAllianceInfo();
  EXPECT_EQ(svc_.net.Count(CommandID::GetAllianceMonsterInvadeInfo), 0u);
  // The help list does not depend on the record and is requested at once, unlike the invasion
  // info.
  EXPECT_EQ(svc_.net.Count(CommandID::GetMyRequestAllianceHelpList), 1u);
  Answer(CommandID::GetMyAllianceInfo, MyAlliance("al-1"));
  EXPECT_EQ(svc_.net.Count(CommandID::GetAllianceMonsterInvadeInfo), 1u);
  Answer<pc::RspGetMyRequestAllianceHelpList_data>(CommandID::GetMyRequestAllianceHelpList);
  EXPECT_EQ(Hooks("join"), 0u);
  Answer<pc::RspAlliancePrivilegeLevelNamesByAllianceUUID_data>(
      CommandID::AlliancePrivilegeLevelNamesByAllianceUUID);
  EXPECT_EQ(Hooks("join"), 1u);
  // A refresh while a member asks at once and fires no join hook.
  svc_.net.sent.clear();
  hub().UpdateAllianceInfo();
  // Checked before any reply is given: the holder still has the record from the first refresh, so
  // nothing needs to wait.
  EXPECT_EQ(svc_.net.Count(CommandID::GetAllianceMonsterInvadeInfo), 1u);
  Answer<pc::RspGetMyRequestAllianceHelpList_data>(CommandID::GetMyRequestAllianceHelpList);
  Answer<pc::RspAlliancePrivilegeLevelNamesByAllianceUUID_data>(
      CommandID::AlliancePrivilegeLevelNamesByAllianceUUID);
  // The journal was not cleared, so a total of 1 means the second refresh added no join.
  EXPECT_EQ(Hooks("join"), 1u);
}

// A member list flooded with 10^5 entries (one lord repeated, or more lords than an alliance
// holds) keeps each lord once and no more than an alliance can hold, its spare room freed.
TEST_F(HubAllianceMembershipTest, AFloodedMemberListCostsWhatAnAllianceHolds) {
  const auto cap = static_cast<std::size_t>(core::GameConst::MaxAllianceMember);
  auto repeated = std::make_shared<pc::RspAllianceMemberPrivateList_data>();
  repeated->List.emplace(100'000);
  for (auto& p : *repeated->List) p.LordID = "lord-same";
  // Marks the last duplicate, to show below that the later entry for a lord replaces the earlier
  // one.
  repeated->List->back().Nickname = "the later";
  // Hands the reply straight to the handler, with no request behind it.
  hub().RspAllianceMemberPrivateList(repeated);
  const auto& held = core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data->List;
  ASSERT_EQ(held->size(), 1u);
  // Removing entries from a vector does not shrink its storage, so a capacity of 1 shows that the
  // room for the other 99,999 entries was given back.
  EXPECT_EQ(held->capacity(), 1u);
  EXPECT_EQ(held->front().Nickname, "the later");

  hub().RspAllianceMemberPrivateList(Members(100'000));
  // Fetched anew because the second reply may have replaced the object that held refers into.
  const auto& many = core::GameData::MyAllianceInfo->AllianceMemberPrivateList_data->List;
  EXPECT_EQ(many->size(), cap);
  EXPECT_EQ(many->capacity(), cap);
  // The first lords are kept in order and the surplus at the end is dropped: a cap of 100 would
  // make the last one "lord-99".
  EXPECT_EQ(many->back().LordID, "lord-" + std::to_string(cap - 1));
  // The hook runs once per reply, no matter how many entries were discarded.
  EXPECT_EQ(Hooks("members"), 2u);
}

}  // namespace
}  // namespace hubtest
