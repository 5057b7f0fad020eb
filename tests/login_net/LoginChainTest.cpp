// The initial data chain against a scripted transport: the commands it sends follow its own
// table in each way through it, the entry happens once, paging and errors end where they must.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "devserver/continent/ContinentServer.h"
#include "login/LoginChain.h"
#include "net/RecordAny.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/Dispatch.h"
#include "protocol/EventCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialCommands.h"
#include "protocol/TownCommands.h"
#include "support/GameDataReset.h"
#include "support/NotificationFakes.h"

namespace {

namespace p = packet_client2continent;
using login::ChainStepId;
using login::CommandID;
using login::LoginChain;
using nDataTables::ErrorCode;

// CLIENT_SOURCE_DIR locates the source tree and the working directory stands in when it is unset.
// A file that cannot be opened leaves the text empty, so the parse throws instead of yielding an
// empty fixture.
base::Json SampleReplies() {
  const char* source = std::getenv("CLIENT_SOURCE_DIR");
  std::ifstream in(std::filesystem::path(source ? source : ".") /
                   "devserver/fixtures/sample_lord.json");
  std::stringstream s;
  s << in.rdbuf();
  return base::Json::parse(s.str()).at("replies");
}

// Answers one request per call, oldest first, like the one-reply-per-frame dispatch; replies
// come from `script`, then the sample lord's fixture, then the reply record's defaults.
class ScriptedTransport : public login::ChainTransport {
 public:
  // A lasting record of one request, kept after its reply so that tests can check order and bodies
  // at the end. The copy that waits for an answer, with its callback, is in pending_.
  struct Sent {
    CommandID command;
    base::Json body;
    net::SendType type;
  };
  std::vector<Sent> sent;
  std::vector<std::pair<CommandID, ErrorCode>> commonErrors;
  // Asked first for every reply. A value replaces the fixture entry whole, with no merging of
  // fields; nullopt passes the request on to the fixture. An empty function is allowed and means
  // the same as nullopt every time.
  std::function<std::optional<base::Json>(CommandID, const base::Json& body)> script;
  // Each transport has its own copy, so a test may overwrite an entry before Start without
  // touching other runs.
  base::Json fixture = SampleReplies();

  // The body is turned into JSON at once, and a record without a descriptor becomes JSON null. The
  // callback is only queued, so the chain is never re-entered from inside its own Send; progress
  // happens when a test answers.
  void Send(CommandID command, protocol::AnyRecord body, net::SendType type,
            core::NetworkCallBack callback) override {
    const base::Json json =
        body.desc ? base::RecordToJson(*body.desc, body.ptr.get()) : base::Json();
    sent.push_back({command, json, type});
    pending_.push_back({command, json, type, std::move(callback)});
  }
  void CommonErrorAction(CommandID command, ErrorCode error) override {
    commonErrors.emplace_back(command, error);
  }
  // The hub's operations stand in the order as their first request; their replies are the hub's
  // (tests/routine), so here most are only counted and the seasonal walk ends with the list's
  // reply, or is refused by it.
  void ReqGetPortraitInfo(const std::string& lordId) override {
    HubSends(CommandID::GetPortraitInfo, base::Json{{"DstLordID", lordId}},
             net::SendType::NotUseCommonErrorActionNotIndicator);
  }
  void ReqGetAllianceMissionInfo() override { HubSends(CommandID::GetAllianceMissionInfo); }
  void ReqGetRestingPlaceInfo_Login() override { HubSends(CommandID::GetRestingPlaceInfo); }
  void ReqGetRecommendAllianceInfoList() override {
    HubSends(CommandID::GetRecommendAllianceInfoList);
  }
  // The callback does nothing, so the reply is counted by AnswerAll but cannot move the chain on.
  void HubSends(CommandID command, const base::Json& body = base::Json(),
                net::SendType type = net::SendType::None) {
    sent.push_back({command, body, type});
    pending_.push_back({command, body, type, [](const std::any&, const std::any&) {}});
  }
  // The queued type differs from the recorded one on purpose: with NotUseCommonErrorAction,
  // AnswerAt does not intercept a failed reply, and the callback gets to log the common error and
  // then call refused, in that order.
  void ReqGetSeasonEventMainInfoList(core::voidDelegate done, RefusedDelegate refused) override {
    const auto command = CommandID::GetSeasonEventMainInfoList;
    sent.push_back({command, base::Json(), net::SendType::None});
    pending_.push_back(
        {command, base::Json(), net::SendType::NotUseCommonErrorAction,
         [this, command, done, refused](const std::any&, const std::any& reply) {
           // The pointer form of any_cast yields null instead of throwing when the reply holds
           // another type; that case and a null record both count as EC_Apifail.
           const auto* rsp =
               std::any_cast<std::shared_ptr<p::RspGetSeasonEventMainInfoList_data>>(&reply);
           const ErrorCode error = rsp && *rsp ? (*rsp)->Error : ErrorCode::EC_Apifail;
           if (error == ErrorCode::EC_None) return done();
           commonErrors.emplace_back(command, error);
           refused(command, error);
         }});
  }

  // A fixture entry is a reply, or cases chosen by the request's fields.
  static std::optional<base::Json> Pick(const base::Json& entry, const base::Json& body) {
    // An array lists conditional cases and goes through the continent server's own matching, so a
    // fixture means the same here as it does there. Anything else is the reply itself.
    if (!entry.is_array()) return entry;
    return devserver::ContinentServer::PickReplyCase(entry, body);
  }

  bool AnswerOne() { return AnswerAt(0); }
  // Answers the i-th awaited request, ahead of those sent before it.
  bool AnswerAt(std::size_t i) {
    if (i >= pending_.size()) return false;
    // The request is moved out and erased before its callback runs, because the callback may send
    // more requests and grow pending_, which would invalidate a reference into it.
    Pending next = std::move(pending_[i]);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    const protocol::CommandRow* row = protocol::FindCommand(static_cast<uint16_t>(next.command));
    protocol::AnyRecord reply = protocol::AnyRecord::Create(*row->reply);
    // With neither a script value nor a fixture entry, json stays empty and the reply record keeps
    // the defaults it was created with.
    std::optional<base::Json> json = script ? script(next.command, next.body) : std::nullopt;
    if (!json && fixture.contains(row->name)) json = Pick(fixture[row->name], next.body);
    if (json) {
      EXPECT_TRUE(base::RecordFromJson(*row->reply, reply.ptr.get(), *json)) << row->name;
    }
    // Errors are compared by name, so a reply has to spell them as strings such as "EC_Apifail"; a
    // reply without the field is a success.
    const bool failed = json && json->contains("Error") && (*json)["Error"] != "EC_None";
    // Whatever name the reply gave, the error is logged as EC_Apifail. The result is still true,
    // since one request was consumed, and AnswerAll goes on to the next.
    if (failed && net::UsesCommonErrorAction(next.type)) {
      commonErrors.emplace_back(next.command, ErrorCode::EC_Apifail);
      return true;  // the common error action has it; the callback never runs
    }
    next.callback(std::any(), net::ToAny(reply));
    return true;
  }
  // Answers until nothing is awaited; returns the number of replies.
  std::size_t Awaited() const { return pending_.size(); }
  // Callbacks add requests while this runs, so it drives the whole chain and not just what was
  // awaited at the call. The limit ends the loop if the chain keeps asking without end, and the
  // test then fails on its counts instead of hanging.
  int AnswerAll(int limit = 1000) {
    int n = 0;
    while (n < limit && AnswerOne()) ++n;
    return n;
  }
  std::vector<CommandID> Commands() const {
    std::vector<CommandID> out;
    for (const Sent& s : sent) out.push_back(s.command);
    return out;
  }

 private:
  struct Pending {
    CommandID command;
    base::Json body;
    net::SendType type;
    core::NetworkCallBack callback;
  };
  // Oldest request at the front. AnswerAt may take one from the middle, and the rest keep their
  // order.
  std::deque<Pending> pending_;
};

// The commands the table sends for these steps, in order.
std::vector<CommandID> TableCommands(std::initializer_list<ChainStepId> ids) {
  // Covers table rows only. Lord list pages, chat pages and the seasonal list are not in these
  // steps, so the tests append them by hand where they fall.
  std::vector<CommandID> out;
  for (ChainStepId id : ids) {
    const login::ChainStep* step = login::FindChainStep(id);
    EXPECT_NE(step, nullptr);
    for (const auto& row : step->requests) out.push_back(row.command);
  }
  return out;
}

// Keeps duplicates, which matter: the same command may be expected twice in a row, as with the two
// lord lists.
void Append(std::vector<CommandID>& to, const std::vector<CommandID>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

using S = ChainStepId;
// At namespace scope the array behind an initializer_list lives as long as the list itself, so
// these constants stay valid for every test.
const std::initializer_list<S> kBefore = {S::BeforeTuto1, S::BeforeTuto2, S::BeforeTuto3,
                                          S::BeforeTuto4, S::BeforeTuto5, S::BeforeTuto6,
                                          S::BeforeTuto7};
// Ends with MyAlliance because a member and a lord without an alliance share the path up to there.
// The two lord lists follow in both cases, and only then do the paths part.
const std::initializer_list<S> kAfter = {S::AfterTuto1, S::AfterTuto2, S::AfterTuto3,
                                         S::AfterTuto4, S::AfterTuto5, S::AfterTuto6,
                                         S::AfterTuto7, S::AfterTuto8, S::MyAlliance};
// Sent for a member only; a lord without an alliance gets the single step NoAlliance in its place.
const std::initializer_list<S> kAlliance = {S::Alliance1, S::Alliance2,      S::Alliance3,
                                            S::Alliance4, S::Alliance4Names, S::Alliance5,
                                            S::Alliance6};
// Both paths meet again here, after the chat rooms are read and before the seasonal list that
// closes the chain.
const std::initializer_list<S> kCommon = {S::Common1, S::Common2, S::Common3, S::Common4,
                                          S::Common5, S::Common6, S::Common7, S::Common8};

// One page of each lord list, one recent-chat page per room holding 20 messages.
std::optional<base::Json> FullChats(CommandID command, const base::Json&) {
  // Twenty messages fill the first page, so no BackwardChatListByRoom request follows and the
  // expected command lists stay short. Tests of paging put their own script in place of this one.
  if (command != CommandID::RecentChatListByRoom) return std::nullopt;
  base::Json chats = base::Json::array();
  for (int i = 1; i <= 20; ++i) chats.push_back({{"ID", i}, {"LordID", "lord-x"}, {"Msg", "hi"}});
  return base::Json{{"Chats", chats}};
}

// One chain wired to its own transport. net is declared before chain because the chain is built on
// a reference to it and must be destroyed first. The callbacks capture this, so a run must stay
// where it was constructed.
struct ChainRun {
  ScriptedTransport net;
  LoginChain chain{net};
  int entries = 0;
  std::vector<std::pair<CommandID, ErrorCode>> errors;
  ChainRun() {
    // Counts entries instead of setting a flag, so a second entry shows up as 2. tutorialPath is
    // left alone, and with the sample lord the chain then goes straight from kBefore to kAfter.
    chain.onComplete = [this] { ++entries; };
    chain.onError = [this](CommandID c, ErrorCode e) { errors.emplace_back(c, e); };
    chain.gameLanguage = [] { return std::string("SLT_US"); };
    net.script = FullChats;
  }
};

class LoginChainTest : public ::testing::Test {
 protected:
  // The chain writes into core::GameData, which is reached through statics, so this guard spans
  // each test body to keep one test's replies out of the next.
  test::ScopedGameDataReset gameData_;
};

TEST_F(LoginChainTest, TheTableHoldsEveryRequestGroupOnce) {
  int groups = 0;
  std::vector<ChainStepId> seen;
  for (const auto& step : login::ChainSteps()) {
    EXPECT_EQ(std::count(seen.begin(), seen.end(), step.id), 0) << step.name;
    seen.push_back(step.id);
    const std::string name = step.name;
    // Only plain group names count. A step whose name holds a parenthesis, or does not follow the
    // Req...RequiredData pattern, is still checked for a unique id but not for its leading reply.
    if (name.rfind("Req", 0) == 0 && name.find("RequiredData") != std::string::npos &&
        name.find('(') == std::string::npos) {
      ++groups;
      // A group waits on exactly one reply, except the last common group, which waits on none.
      const auto leads = std::count_if(step.requests.begin(), step.requests.end(),
                                       [](const auto& r) { return r.next; });
      EXPECT_EQ(leads, step.id == S::Common8 ? 0 : 1) << name;
    }
  }
  EXPECT_EQ(groups, 29);
}

TEST_F(LoginChainTest, AMemberFetchesEveryGroupInTableOrderAndEntersOnce) {
  ChainRun run;
  run.chain.Start();
  const int replies = run.net.AnswerAll();

  std::vector<CommandID> expected = TableCommands(kBefore);
  Append(expected, TableCommands(kAfter));
  // One request for the friend list and one for the blocked list. The fixture's lists are shorter
  // than a page of 20, so neither asks for a second page.
  Append(expected, {CommandID::GetLordRelationList, CommandID::GetLordRelationList});
  Append(expected, TableCommands(kAlliance));
  // A member has two rooms to read, the alliance's and the continent's; a lord without an alliance
  // has one.
  Append(expected, {CommandID::RecentChatListByRoom, CommandID::RecentChatListByRoom});
  Append(expected, TableCommands(kCommon));
  Append(expected, {CommandID::GetSeasonEventMainInfoList});
  EXPECT_EQ(run.net.Commands(), expected);
  // One reply per request: every request sent was answered once, and the loop ended because
  // nothing was left, not because it reached its limit.
  EXPECT_EQ(replies, static_cast<int>(expected.size()));
  EXPECT_EQ(run.entries, 1);
  EXPECT_EQ(run.chain.state(), LoginChain::State::Complete);
  EXPECT_TRUE(run.errors.empty());

  // The holders hold the sample lord.
  const auto& town = *core::GameData::MyTownInfo;
  ASSERT_TRUE(town.MyBuildingInfo_data && town.MyBuildingInfo_data->Buildings);
  EXPECT_EQ(town.MyBuildingInfo_data->Buildings->size(), 21u);
  ASSERT_TRUE(town.MyLordInfo_data && town.MyLordInfo_data->LordInfo);
  EXPECT_EQ(town.MyLordInfo_data->LordInfo->Nickname.value_or(""), "Aldwin");
  EXPECT_EQ(town.FriendLordList.size(), 2u);
  EXPECT_EQ(core::GameData::GreatmanInfo->greatmanInfoList.size(), 1u);

  // Bodies follow the rows: another record's keys where a row says so, paging from what is held.
  const auto body = [&](CommandID c) {
    // Takes the first request with the command. When none was sent the result is JSON null, on
    // which contains is false, so the checks below fail instead of throwing.
    for (const auto& s : run.net.sent)
      if (s.command == c) return s.body;
    return base::Json();
  };
  EXPECT_TRUE(body(CommandID::GetMyAllianceInfo).contains("HelpType"));
  EXPECT_TRUE(body(CommandID::AlliancePrivilegeFunction).contains("Msg"));
  EXPECT_EQ(body(CommandID::AlliancePrivilegeLevelNamesByAllianceUUID)["AllianceUUID"],
            "alliance-sample-1");
  // The bag, the fragment storeroom and the slot materials before the tutorial step; the
  // tickets with the after-tutorial data.
  std::vector<int> inventories;
  for (const auto& s : run.net.sent)
    if (s.command == CommandID::Inventory)
      inventories.push_back(s.body["InventoryType"].get<int>());
  EXPECT_EQ(inventories, (std::vector<int>{1, 3, 5, 4}));
}

TEST_F(LoginChainTest, AMembersAllianceRepliesAreShapedBeforeTheyAreKept) {
  test::ScopedNotificationHub notices;
  ChainRun run;
  run.net.script = [](CommandID command, const base::Json& body) -> std::optional<base::Json> {
    auto war = [](int64_t start, int state) {
      return base::Json{{"BaseWarInfo", {{"MarchStartTick", start}, {"MarchCurrentState", state}}}};
    };
    switch (command) {
      case CommandID::AllianceGoingMultiMarchWarInfoList:
        // The highest tick, 900, belongs to a march in state 2, so a plain maximum would give 900.
        // Only 100 and 400 are in state 1, one in each list, which shows that both lists are
        // searched.
        return base::Json{
            {"MultiWarInfo",
             {{"TownWarList", {war(100, 1), war(900, 2)}}, {"WonderWarList", {war(400, 1)}}}}};
      case CommandID::AllianceWarHistoryList:
        // The times 1, 3, 2 are in neither order, so the front 3 and back 1 expected below need a
        // real sort: leaving the list as it is would put 1 in front, reversing it would put 2
        // there.
        return base::Json{{"WarList", {{{"WarTime", 1}}, {{"WarTime", 3}}, {{"WarTime", 2}}}}};
      case CommandID::GetListShopByAllianceHonor:
        // The token arrives with the shop reply but is checked on MyAllianceInfo_data, the holder
        // of another reply, so the chain has to carry it across.
        return base::Json{{"AllianceToken", 77},
                          {"GoodsInfo", {base::Json::object(), base::Json::object()}}};
      case CommandID::GetAllianceBookmarkList:
        return base::Json{{"BookmarkList",
                           {{{"Pos", {10, 20}}, {"Msg", "here"}},
                            {{"Pos", {30, 40}}, {"Msg", ""}},
                            {{"Pos", {1000, 5}}, {"Msg", "off the continent"}}}}};
      default:
        return FullChats(command, body);
    }
  };
  run.chain.Start();
  run.net.AnswerAll();
  ASSERT_EQ(run.entries, 1);
  const auto& alliance = *core::GameData::MyAllianceInfo;
  EXPECT_EQ(alliance.assembleEndTick, 400);  // the later of the two waiting rallies
  ASSERT_TRUE(alliance.rspAllianceWarHistoryList_data);
  const auto& wars = *alliance.rspAllianceWarHistoryList_data->WarList;
  EXPECT_EQ(wars.front().WarTime, 3);
  EXPECT_EQ(wars.back().WarTime, 1);
  ASSERT_TRUE(alliance.rspGetAllianceBookmarkList);
  const auto& marks = *alliance.rspGetAllianceBookmarkList->BookmarkList;
  ASSERT_EQ(marks.size(), 2u);  // the mark off the continent is dropped
  EXPECT_EQ(marks[0].Msg, "here");
  // This mark came with an empty message, so the text found here was filled in by the chain.
  EXPECT_FALSE(marks[1].Msg.value_or("").empty());
  ASSERT_TRUE(alliance.rspGetAllianceFieldObjInfo_data);
  EXPECT_EQ(alliance.rspGetAllianceFieldObjInfo_data->AlFOInfo->MonsterInfo->size(), 1u);
  EXPECT_EQ(alliance.goodsList.size(), 2u);
  EXPECT_EQ(alliance.MyAllianceInfo_data->Info->AllianceToken, 77);
  // The honour shop and the recommended technologies prune the notice snapshot held then; the
  // stored one is loaded only with the continent chat.
  const auto& calls = notices.fake.calls;
  // Gives the position of the first call with that name, or end() when there was none. As end()
  // sorts after every real position, the last comparison below also fails if
  // RemoveAllianceTechNotiInfo was never called.
  const auto at = [&](const char* call) { return std::find(calls.begin(), calls.end(), call); };
  ASSERT_NE(at("RemoveAllianceShopNotiInfo"), calls.end());
  EXPECT_LT(at("RemoveAllianceShopNotiInfo"), at("RemoveAllianceTechNotiInfo"));
  ASSERT_NE(at("LoadAllianceNotiInfo"), calls.end());
  EXPECT_LT(at("RemoveAllianceTechNotiInfo"), at("LoadAllianceNotiInfo"));
}

TEST_F(LoginChainTest, ALordWithoutAllianceSkipsTheAllianceGroupsAndChat) {
  ChainRun run;
  // An Info record that is present but has no fields set is how the server describes a lord in no
  // alliance.
  run.net.fixture["GetMyAllianceInfo"] = base::Json{{"Info", base::Json::object()}};
  run.chain.Start();
  run.net.AnswerAll();
  std::vector<CommandID> expected = TableCommands(kBefore);
  Append(expected, TableCommands(kAfter));
  Append(expected, {CommandID::GetLordRelationList, CommandID::GetLordRelationList});
  Append(expected, TableCommands({S::NoAlliance}));
  Append(expected, {CommandID::RecentChatListByRoom});
  Append(expected, TableCommands(kCommon));
  Append(expected, {CommandID::GetSeasonEventMainInfoList});
  EXPECT_EQ(run.net.Commands(), expected);
  // Counting from the end: the seasonal list is at size - 1, the common commands fill the places
  // just before it, and the single chat request comes one before those.
  EXPECT_EQ(run.net.sent[expected.size() - 1 - TableCommands(kCommon).size() - 1].body["ChatType"],
            1);  // the continent room
  EXPECT_EQ(run.entries, 1);
}

TEST_F(LoginChainTest, AForcedTutorialOnlySavesTheLanguageAndEntersOnItsReply) {
  ChainRun run;
  // Play leads to none of the after-tutorial, alliance, chat or common requests; the language save
  // is the last thing sent, and its reply is the entry.
  run.chain.tutorialPath = [](bool, int) { return login::TutorialPath::Play; };
  int tutorialSetUps = 0;
  // The set-up receives a delegate to report that it is finished. Calling it at once stands for a
  // tutorial that needs no time to prepare.
  run.chain.onForcedTutorial = [&](core::voidDelegate done) {
    ++tutorialSetUps;
    done();
  };
  run.chain.Start();
  run.net.AnswerAll();
  std::vector<CommandID> expected = TableCommands(kBefore);
  Append(expected, {CommandID::SetLordOptionData});
  EXPECT_EQ(run.net.Commands(), expected);
  // The value comes from the gameLanguage hook that ChainRun installs.
  EXPECT_EQ(run.net.sent.back().body["OptionData"], "SLT_US");
  EXPECT_EQ(tutorialSetUps, 1);
  EXPECT_EQ(run.entries, 1);
}

TEST_F(LoginChainTest, FinishingTheTutorialNowWaitsForTheWholeChainBeforeTheEntry) {
  ChainRun run;
  run.chain.tutorialPath = [](bool, int) { return login::TutorialPath::FinishNow; };
  run.net.script = [](CommandID c, const base::Json& body) -> std::optional<base::Json> {
    if (c == CommandID::FinishForcedTutorial)
      return base::Json::parse(R"({"PlacedTownPos":{"Pos":[612,388]}})");
    return FullChats(c, body);
  };
  run.chain.Start();
  while (run.net.sent.back().command != CommandID::SetLordOptionData) run.net.AnswerOne();
  // Sent back to back; the language save's reply comes second and must not enter the game.
  const auto n = run.net.sent.size();
  EXPECT_EQ(run.net.sent[n - 2].command, CommandID::FinishForcedTutorial);
  run.net.AnswerOne();
  run.net.AnswerOne();
  // After a forced tutorial the reply to this same command is the entry. Here the language load
  // and all the after-tutorial data are still to come, so entering now would show a half-filled
  // game.
  EXPECT_EQ(run.entries, 0);
  run.net.AnswerAll();
  std::vector<CommandID> expected = TableCommands(kBefore);
  Append(expected, TableCommands({S::FinishTutorial, S::LoadLanguage}));
  Append(expected, TableCommands(kAfter));
  // Only the opening stretch is compared, since the alliance and common part is covered by the
  // member test. Commands() returns a temporary, which lives until the end of this full expression
  // and so keeps its iterator valid.
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), run.net.Commands().begin()));
  EXPECT_EQ(run.net.Commands().back(), CommandID::GetSeasonEventMainInfoList);
  EXPECT_EQ(run.entries, 1);
  // The town stands where the server placed it, and the held tutorial step reads finished.
  EXPECT_EQ(core::GameData::MyTownInfo->MyTownInfo_data->TownInfo->FieldPos,
            (std::vector<int32_t>{612, 388}));
  // Kept looks up a reply that the chain stores itself; the std::any holds a shared pointer to the
  // record, and the cast below throws if the type differs.
  const std::any* step = run.chain.Kept("TutorialManager.rspGetForcedTutorialStep");
  ASSERT_NE(step, nullptr);
  EXPECT_TRUE(std::any_cast<std::shared_ptr<p::RspGetForcedTutorialStep_data>>(*step)->IsFinished);
}

TEST_F(LoginChainTest, FriendPagesFollowWhatIsHeldAndStopAtAShortPageOrTheCap) {
  // A page holds 20. With 19 friends the first page is short and ends the list; with 20 it is
  // full, so a second request at 20 finds nothing. 45 gives pages of 20, 20 and 5. With 70 the
  // paging stops after three full pages, leaving 10 unfetched.
  struct Case {
    int friends;
    std::vector<int64_t> baseIndexes;
  } cases[] = {{19, {0}}, {20, {0, 20}}, {45, {0, 20, 40}}, {70, {0, 20, 40}}};
  for (const Case& c : cases) {
    // The next BaseIndex follows from the friends already held, so each case needs an empty store;
    // friends left by the case before would shift the indexes.
    test::ScopedGameDataReset reset;
    ChainRun run;
    run.net.script = [&](CommandID command, const base::Json& body) -> std::optional<base::Json> {
      if (command != CommandID::GetLordRelationList) return FullChats(command, body);
      base::Json lords = base::Json::array();
      const int64_t from = body["BaseIndex"].get<int64_t>();
      // RelType 2 is the friend list. The blocked list shares the command and gets an empty page,
      // so it ends after one request.
      const int total = body["RelType"] == 2 ? c.friends : 0;
      for (int64_t i = from; i < std::min<int64_t>(total, from + 20); ++i)
        lords.push_back({{"RelType", 2}, {"DstLordID", "f" + std::to_string(i)}});
      return base::Json{{"Lords", lords}};
    };
    run.chain.Start();
    run.net.AnswerAll();
    std::vector<int64_t> indexes;
    for (const auto& s : run.net.sent)
      if (s.command == CommandID::GetLordRelationList && s.body["RelType"] == 2)
        indexes.push_back(s.body["BaseIndex"].get<int64_t>());
    EXPECT_EQ(indexes, c.baseIndexes) << c.friends;
    EXPECT_EQ(run.entries, 1) << c.friends;
  }
}

TEST_F(LoginChainTest, AnEmptyChatRoomEndsOnTheStartOfHistory) {
  ChainRun run;
  run.net.fixture["GetMyAllianceInfo"] = base::Json{{"Info", base::Json::object()}};
  // Clearing the function takes FullChats away, so chat requests fall through to the fixture or to
  // the record's defaults.
  run.net.script = nullptr;  // every room is empty
  run.chain.Start();
  run.net.AnswerAll();
  const auto& sent = run.net.sent;
  const auto it = std::find_if(sent.begin(), sent.end(), [](const auto& s) {
    return s.command == CommandID::BackwardChatListByRoom;
  });
  ASSERT_NE(it, sent.end());
  // With no message to page back from, the request starts at the largest id, below which any
  // message counts as older.
  EXPECT_EQ(it->body["BaseChatID"].get<int64_t>(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(
      std::count_if(sent.begin(), sent.end(),
                    [](const auto& s) { return s.command == CommandID::BackwardChatListByRoom; }),
      1);
  const auto& chats = run.chain.Chats(nDataTables::ChattingType::CTT_Continent);
  ASSERT_EQ(chats.size(), 1u);
  // The smallest possible id marks the start of history, so the marker sorts before every real
  // message.
  EXPECT_EQ(chats.back().ID, std::numeric_limits<int64_t>::min());
  EXPECT_EQ(run.entries, 1);
}

TEST_F(LoginChainTest, BlockedLordsMessagesDoNotCountTowardsTheFirstPage) {
  ChainRun run;
  run.net.fixture["GetMyAllianceInfo"] = base::Json{{"Info", base::Json::object()}};
  run.net.script = [](CommandID command, const base::Json& body) -> std::optional<base::Json> {
    // RelType 1 is the blocked list. It is fetched before any chat room, so the filter is already
    // filled when the messages arrive.
    if (command == CommandID::GetLordRelationList && body["RelType"] == 1)
      return base::Json{{"Lords", {{{"RelType", 1}, {"DstLordID", "troll"}}}}};
    if (command == CommandID::RecentChatListByRoom) {
      base::Json chats = base::Json::array();
      // Ids run from 101 to 125. The first ten, 101 to 110, are from the blocked lord, which
      // leaves 111 to 125, fewer than the 20 that make a full page.
      for (int i = 1; i <= 25; ++i)
        chats.push_back({{"ID", 100 + i}, {"LordID", i <= 10 ? "troll" : "friend"}});
      return base::Json{{"Chats", chats}};
    }
    return std::nullopt;
  };
  run.chain.Start();
  run.net.AnswerAll();
  const auto backward = std::find_if(run.net.sent.begin(), run.net.sent.end(), [](const auto& s) {
    return s.command == CommandID::BackwardChatListByRoom;
  });
  ASSERT_NE(backward, run.net.sent.end());  // 15 kept of 25, and the day's divider
  // Older than every line the page brought, the dropped ones too.
  EXPECT_EQ(backward->body["BaseChatID"].get<int64_t>(), 101);
  for (const auto& m : run.chain.Chats(nDataTables::ChattingType::CTT_Continent))
    EXPECT_NE(m.SendLordID, "troll");
}

TEST_F(LoginChainTest, AHistoryOfBlockedLordsAlonePagesBackToItsStart) {
  ChainRun run;
  run.net.fixture["GetMyAllianceInfo"] = base::Json{{"Info", base::Json::object()}};
  run.net.script = [](CommandID command, const base::Json& body) -> std::optional<base::Json> {
    if (command == CommandID::GetLordRelationList && body["RelType"] == 1)
      return base::Json{{"Lords", {{{"RelType", 1}, {"DstLordID", "troll"}}}}};
    auto page = [](int64_t below) {
      base::Json chats = base::Json::array();
      // The history is ids 101 to 200, and a page is the 20 ids just under below. page(201) gives
      // 181 to 200, and page(101) is empty because the loop starts at 101 and stops at once.
      for (int64_t id = std::max<int64_t>(101, below - 20); id < below; ++id)
        chats.push_back({{"ID", id}, {"LordID", "troll"}});
      return base::Json{{"Chats", chats}};
    };
    if (command == CommandID::RecentChatListByRoom) return page(201);
    if (command == CommandID::BackwardChatListByRoom)
      return page(std::min<int64_t>(201, body["BaseChatID"].get<int64_t>()));
    return std::nullopt;
  };
  run.chain.Start();
  run.net.AnswerAll();
  std::vector<int64_t> bases;
  for (const auto& s : run.net.sent)
    if (s.command == CommandID::BackwardChatListByRoom)
      bases.push_back(s.body["BaseChatID"].get<int64_t>());
  // Each base is the lowest id of the page before, although none of its lines was kept. The
  // request at 101 gets the empty page that ends the walk, so there are five requests and not
  // four.
  EXPECT_EQ(bases, (std::vector<int64_t>{181, 161, 141, 121, 101}));
  const auto& chats = run.chain.Chats(nDataTables::ChattingType::CTT_Continent);
  ASSERT_FALSE(chats.empty());
  EXPECT_EQ(chats.front().ID, std::numeric_limits<int64_t>::min());
  EXPECT_EQ(run.entries, 1);
}

TEST_F(LoginChainTest, ABackwardPageThatDoesNotMoveTheIdBackEndsThePaging) {
  // A server that answers every backward page with the same line, or with newer ones.
  struct Case {
    const char* name;
    int64_t backwardId;
  };
  // The first page brings only id 50, so the chain asks once for older lines. Neither 50 nor 70 is
  // below 50, so the answer brings paging no further back; going on would repeat the request until
  // AnswerAll's limit, with no entry.
  for (const Case c : {Case{"the same line", 50}, Case{"a newer line", 70}}) {
    ChainRun run;
    run.net.fixture["GetMyAllianceInfo"] = base::Json{{"Info", base::Json::object()}};
    run.net.script = [&](CommandID command, const base::Json&) -> std::optional<base::Json> {
      if (command == CommandID::RecentChatListByRoom)
        return base::Json{{"Chats", {{{"ID", 50}, {"LordID", "lord-x"}}}}};
      if (command == CommandID::BackwardChatListByRoom)
        return base::Json{{"Chats", {{{"ID", c.backwardId}, {"LordID", "lord-x"}}}}};
      return std::nullopt;
    };
    run.chain.Start();
    run.net.AnswerAll();
    EXPECT_EQ(
        std::count_if(run.net.sent.begin(), run.net.sent.end(),
                      [](const auto& s) { return s.command == CommandID::BackwardChatListByRoom; }),
        1)
        << c.name;
    EXPECT_EQ(run.entries, 1) << c.name;
  }
}

TEST_F(LoginChainTest, AnErrorOnAGroupsLastRequestStopsInTheErrorState) {
  ChainRun run;
  run.net.fixture["MyBuffEffectInfo"] = base::Json{{"Error", "EC_Apifail"}};  // ends group 1
  run.net.fixture["MyWalletInfo"] = base::Json{{"Error", "EC_Apifail"}};      // does not
  run.chain.Start();
  run.net.AnswerAll();
  EXPECT_EQ(run.net.Commands(), TableCommands({S::BeforeTuto1}));
  EXPECT_EQ(run.chain.state(), LoginChain::State::Error);
  // onError can only follow from a callback, so the group's last request is sent with a type
  // AnswerAt does not intercept, and its entry in commonErrors comes from the chain's own
  // CommonErrorAction call. The wallet's failure raises no onError.
  ASSERT_EQ(run.errors.size(), 1u);
  EXPECT_EQ(run.errors[0].first, CommandID::MyBuffEffectInfo);
  // Both errors went to the common error action; neither holder was written.
  EXPECT_EQ(run.net.commonErrors.size(), 2u);
  EXPECT_EQ(run.entries, 0);
}

// The hub's seasonal walk ends the chain; its refusal, after the common error action, stops the
// login in the error state instead of leaving it waiting.
TEST_F(LoginChainTest, ARefusedSeasonalListStopsTheLastStepInTheErrorState) {
  ChainRun run;
  run.net.fixture["GetSeasonEventMainInfoList"] = base::Json{{"Error", "EC_Apifail"}};
  run.chain.Start();
  run.net.AnswerAll();
  EXPECT_EQ(run.net.Commands().back(), CommandID::GetSeasonEventMainInfoList);
  EXPECT_EQ(run.chain.state(), LoginChain::State::Error);
  ASSERT_EQ(run.errors.size(), 1u);
  EXPECT_EQ(run.errors[0].first, CommandID::GetSeasonEventMainInfoList);
  // The entry is written by the transport's seasonal callback just before it calls refused, so the
  // common action has already run when the chain turns to its error state.
  ASSERT_FALSE(run.net.commonErrors.empty());
  EXPECT_EQ(run.net.commonErrors.back().first, CommandID::GetSeasonEventMainInfoList);
  EXPECT_EQ(run.entries, 0);
}

// A group's last reply arriving before an earlier one starts the next group at once; the
// earlier reply is still kept when it comes.
TEST_F(LoginChainTest, AGroupsLastReplyFirstStartsTheNextGroupAndTheEarlierIsStillKept) {
  ChainRun run;
  run.chain.Start();
  const std::size_t first = run.net.sent.size();
  // At least two requests are needed, so that answering the last one leaves an earlier one open.
  ASSERT_GE(first, 2u);
  ASSERT_EQ(run.net.Awaited(), first);
  ASSERT_EQ(run.net.sent.front().command, CommandID::MyLordInfo);
  ASSERT_TRUE(run.net.AnswerAt(first - 1));
  EXPECT_GT(run.net.sent.size(), first);  // the next group went out
  // Reads the holder afresh at each call and gives an empty string while the record or its
  // LordInfo is missing, since the first check runs before the lord's reply.
  const auto nickname = [] {
    const auto& lord = core::GameData::MyTownInfo->MyLordInfo_data;
    return lord && lord->LordInfo ? lord->LordInfo->Nickname.value_or("") : std::string();
  };
  EXPECT_EQ(nickname(), "");  // the lord's reply is still awaited
  run.net.AnswerAll();
  EXPECT_EQ(run.entries, 1);
  EXPECT_EQ(nickname(), "Aldwin");
}

TEST_F(LoginChainTest, RepliesAfterTheChainIsGoneDoNothing) {
  // The transport is created outside the block, so the queued callbacks outlive the chain that
  // made them. They have to notice that it is gone before touching it.
  auto net = std::make_unique<ScriptedTransport>();
  {
    LoginChain chain(*net);
    chain.Start();
  }
  EXPECT_EQ(net->AnswerAll(), 4);  // the first group's replies find no chain, send nothing more
  // No fifth request: the reply that would normally start the second group was delivered too, and
  // had no effect.
  EXPECT_EQ(net->sent.size(), 4u);
}

}  // namespace
