// The local servers hold several lords: a typed id signs in as its own lord, a push aimed at a
// lord reaches only that lord's session, and the lord the continent server plays from its script
// applies to the player's alliance, speaks in chat, sends mail and a messenger line, and asks
// for help once admitted.
#include <gtest/gtest.h>

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "base/RecordJson.h"
#include "core/Resmanager.h"
#include "devserver/continent/ContinentLords.h"
#include "devserver/continent/ContinentServer.h"
#include "devserver/login/LoginServer.h"
#include "engine/Resources.h"
#include "net/wire/Connection.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/Client.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/FakeListener.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/SocialCommands.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "support/LogCapture.h"
#include "tables/enums/SystemEnums.h"

namespace {

using namespace std::chrono_literals;
namespace p = packet_client2continent;
using nDataTables::ChangeDataFlag;

constexpr int64_t kLordsStart = 1800000000000000000;

std::string SourceDir() {
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  return root ? root : ".";
}

std::string FixturePath(const std::string& name) {
  return SourceDir() + "/devserver/fixtures/" + name;
}

// One client connection to the continent server, pumped by hand.
struct LordLink {
  test::FakeListener listener;
  protocol::Client client{&listener};
  net::Connection conn;
  uint16_t tid = 0;

  template <typename Req>
  const protocol::AnyRecord* Ask(p::CommandID cmd, const Req& req) {
    const std::size_t before = listener.replies.size();
    client.SendRequest(&conn, ++tid, cmd, req, nullptr);
    Pump([&] { return listener.replies.size() > before; });
    return listener.replies.size() > before ? &listener.replies.back().record : nullptr;
  }
  template <typename Pred>
  bool Pump(Pred done, std::chrono::milliseconds timeout = 5s) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done() && std::chrono::steady_clock::now() < end) {
      client.ProcessQueuedRecvPackets(conn);
      std::this_thread::sleep_for(1ms);
    }
    client.ProcessQueuedRecvPackets(conn);
    return done();
  }
  // The changed-data flags heard so far, or'ed together.
  uint64_t Flags() const {
    uint64_t all = 0;
    for (const auto& n : listener.notis)
      if (n.id == p::NotiID::UpdateChangedFlags)
        all |= static_cast<const p::NotiUpdateChangedFlags_data*>(n.record.ptr.get())->Flags;
    return all;
  }
  std::size_t Count(p::NotiID id) const {
    std::size_t n = 0;
    for (const auto& noti : listener.notis) n += noti.id == id;
    return n;
  }
};

constexpr uint64_t Bit(ChangeDataFlag flag) { return uint64_t{1} << static_cast<int>(flag); }

class LocalLordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    continent_.SetClock([this] { return now_.load(); });
    ASSERT_EQ(continent_.LoadFixtureFile(FixturePath("sample_lord.json")), "");
    ASSERT_EQ(continent_.LoadFixtureFile(FixturePath("sample_world.json")), "");
    ASSERT_EQ(continent_.AddLord({"sample", "lord-sample-1", {"sample"}, {}}), "");
    ASSERT_EQ(
        continent_.AddLord(
            {"brenna", "lord-friend-1", {"brenna"}, {FixturePath("sample_lord_brenna.json")}}),
        "");
    ASSERT_TRUE(continent_.Start());
    login_.OnSession(
        [this](const std::string& key, const std::string& id) { continent_.BindSession(key, id); });
    ASSERT_TRUE(login_.Start());
  }

  // Signs in at the login server with a typed id, then at the continent with the key it gave.
  std::string SignIn(LordLink& link, const std::string& typedId) {
    httplib::Client http("127.0.0.1", login_.Port());
    const auto res = http.Put("/loginByExtAuthForTest", "{\"ExtAuthkey\":\"" + typedId + "\"}",
                              "application/json");
    EXPECT_TRUE(res && res->status == 200);
    const auto reply = nlohmann::json::parse(res ? res->body : "{}");
    EXPECT_TRUE(link.conn.Connect(link.client, "127.0.0.1", continent_.Port(), {.packetWait = 5s}));
    p::ReqLogin_data req;
    req.WorldSessionkey = reply.value("WorldSessionkey", "");
    const protocol::AnyRecord* rsp = link.Ask(p::CommandID::Login, req);
    return rsp ? static_cast<const p::RspLogin_data*>(rsp->ptr.get())->LordID.value_or("") : "";
  }

  std::atomic<int64_t> now_{kLordsStart};
  devserver::ContinentServer continent_;
  devserver::LoginServer login_;
};

// The same lords, the server reading the sheets the client ships.
class LocalLordsSheetsTest : public LocalLordsTest {
 protected:
  void SetUp() override {
    previous_ = core::Resmanager::BuiltInResources();
    core::Resmanager::SetBuiltInResources(&shipped_);
    LocalLordsTest::SetUp();
  }
  void TearDown() override { core::Resmanager::SetBuiltInResources(previous_); }
  engine::Resources shipped_{std::filesystem::path(SourceDir()) / "resources/3_AssetBundle"};
  const engine::Resources* previous_ = nullptr;
};

// A new player's lord starts from the starting sheets: level 1, the sheet's wallet, castle level
// 1, no alliance and the forced tutorial ahead, his town on a cell of its own; the default lord
// stays as he was.
TEST_F(LocalLordsSheetsTest, ANewPlayersLordStartsFromTheStartingSheets) {
  ASSERT_EQ(continent_.AddNewLord({"new-1", "lord-new-1", {"m-new"}, {}}, "Newcomer1", {500, 500}),
            "");
  LordLink fresh, old;
  ASSERT_EQ(SignIn(fresh, "m-new"), "lord-new-1");
  ASSERT_EQ(SignIn(old, "guest"), "lord-sample-1");
  const auto json = [](LordLink& link, p::CommandID cmd, const auto& req) {
    const protocol::AnyRecord* rsp = link.Ask(cmd, req);
    return rsp && rsp->desc ? base::RecordToJson(*rsp->desc, rsp->ptr.get()) : base::Json();
  };
  const base::Json lord = json(fresh, p::CommandID::MyLordInfo, p::ReqMyLordInfo_data{});
  EXPECT_EQ(lord["LordInfo"]["Nickname"], "Newcomer1");
  EXPECT_EQ(lord["LordInfo"]["Level"], 1);
  const base::Json wallet = json(fresh, p::CommandID::MyWalletInfo, p::ReqMyWalletInfo_data{});
  EXPECT_EQ(wallet["Wallet"]["FreeGoldCoinWallet"][0]["Amount"], 100) << wallet.dump();
  std::map<int, int64_t> held;
  for (const auto& r : wallet["Wallet"]["RcsWallet"]) held[r["Type"].get<int>()] = r["Amount"];
  EXPECT_EQ(held, (std::map<int, int64_t>{{2, 0}, {3, 1500}, {4, 1200}, {5, 0}, {6, 0}}));
  const base::Json town = json(fresh, p::CommandID::MyBuildingInfo, p::ReqMyBuildingInfo_data{});
  std::map<int, int> levels;
  for (const auto& b : town["Buildings"]) levels[b["Type"].get<int>()] = b["Level"];
  EXPECT_EQ(levels, (std::map<int, int>{{1, 1}, {2, 1}, {18, 1}}));  // castle, gate, embassy
  const base::Json step =
      json(fresh, p::CommandID::GetForcedTutorialStep, p::ReqGetForcedTutorialStep_data{});
  EXPECT_EQ(step.value("IsFinished", true), false);
  EXPECT_EQ(step.value("CurrentStep", -1), 0);
  const base::Json alliance =
      json(fresh, p::CommandID::GetMyAllianceInfo, p::ReqGetMyAllianceInfo_data{});
  const base::Json& mine = alliance["Info"]["MyAlliance"];
  EXPECT_TRUE(!mine.is_object() || !mine["UUID"].is_string() ||
              mine["UUID"].get<std::string>().empty())
      << alliance.dump();
  const base::Json newTown = json(fresh, p::CommandID::MyTownInfo, p::ReqMyTownInfo_data{});
  const base::Json oldTown = json(old, p::CommandID::MyTownInfo, p::ReqMyTownInfo_data{});
  EXPECT_NE(newTown["TownInfo"]["FieldPos"], oldTown["TownInfo"]["FieldPos"]);
  EXPECT_EQ(json(old, p::CommandID::MyLordInfo, p::ReqMyLordInfo_data{})["LordInfo"]["Nickname"],
            "Aldwin");
  EXPECT_EQ(json(old, p::CommandID::MyWalletInfo,
                 p::ReqMyWalletInfo_data{})["Wallet"]["FreeGoldCoinWallet"][0]["Amount"],
            500);
}

TEST_F(LocalLordsTest, TwoTypedIdsAreTwoLordsAndAPushAimedAtOneReachesOnlyItsSession) {
  test::LogCapture logs;
  LordLink aldwin, brenna, stranger;
  EXPECT_EQ(SignIn(aldwin, "guest"), "lord-sample-1");  // an id of no lord: the default lord
  EXPECT_EQ(SignIn(brenna, "brenna"), "lord-friend-1");
  EXPECT_EQ(login_.TypedIdOf("session-2"), "brenna");
  // A key the login server never handed out is not taken as another lord's.
  p::ReqLogin_data forged;
  forged.WorldSessionkey = "session-9";
  ASSERT_TRUE(
      stranger.conn.Connect(stranger.client, "127.0.0.1", continent_.Port(), {.packetWait = 5s}));
  const auto* rsp = stranger.Ask(p::CommandID::Login, forged);
  ASSERT_TRUE(rsp);
  EXPECT_EQ(static_cast<const p::RspLogin_data*>(rsp->ptr.get())->LordID, "lord-sample-1");

  // Replies that belong to a lord come from that lord's own state.
  p::ReqMyLordInfo_data lordReq;
  const auto* her = brenna.Ask(p::CommandID::MyLordInfo, lordReq);
  ASSERT_TRUE(her);
  EXPECT_EQ(static_cast<const p::RspMyLordInfo_data*>(her->ptr.get())->LordInfo->Nickname,
            "Brenna");

  ASSERT_EQ(
      continent_.PushToLord("lord-friend-1", p::NotiID::UpdateChangedFlags, R"({"Flags":1024})"),
      "");
  EXPECT_TRUE(brenna.Pump([&] { return brenna.Flags() == 1024; }));
  aldwin.Pump([] { return false; }, 200ms);
  EXPECT_EQ(aldwin.Flags(), 0u);
  EXPECT_EQ(continent_.PushToLord("lord-friend-1", p::NotiID::UpdateChangedFlags, "[1]").empty(),
            false);
  // Neither the keys handed out nor the typed ids they stand for reach the log.
  EXPECT_FALSE(logs.Contains("session-"));
  EXPECT_FALSE(logs.Contains("brenna"));
}

// Another lord's profile shows what that lord lets others see, and the artifacts it wears.
TEST_F(LocalLordsTest, AProfileShowsHeroesAndArtifactsOnlyAsItsLordAllows) {
  LordLink aldwin, brenna;
  ASSERT_EQ(SignIn(aldwin, "guest"), "lord-sample-1");
  ASSERT_EQ(SignIn(brenna, "brenna"), "lord-friend-1");
  const auto profile = [&] {
    p::ReqGetNeighborLordInfo_data req;
    req.LordID = "lord-friend-1";
    const auto* rsp = aldwin.Ask(p::CommandID::GetNeighborLordInfo, req);
    EXPECT_TRUE(rsp);
    return rsp ? static_cast<const p::RspGetNeighborLordInfo_data*>(rsp->ptr.get())->LordInfo
               : nullptr;
  };
  const auto before = profile();
  ASSERT_TRUE(before);
  EXPECT_TRUE(before->IsShowGreatman);
  EXPECT_TRUE(before->IsShowArtifact);
  ASSERT_FALSE(
      before->EquipArtifactList.value_or(std::vector<p::NeighborEquipArtifactInfo>{}).empty());
  for (uint16_t option : {uint16_t{4}, uint16_t{5}}) {
    p::ReqSetLordOptionData_data hide;
    hide.LordOptionDataType = option;
    hide.OptionData = "false";
    ASSERT_TRUE(brenna.Ask(p::CommandID::SetLordOptionData, hide));
  }
  const auto after = profile();
  ASSERT_TRUE(after);
  EXPECT_FALSE(after->IsShowGreatman);
  EXPECT_FALSE(after->IsShowArtifact);
}

TEST_F(LocalLordsTest, TheScriptedLordsApplicationReachesThePlayersAdmissionList) {
  LordLink aldwin;
  ASSERT_EQ(SignIn(aldwin, "sample"), "lord-sample-1");
  // Her script runs on the server's clock from the first sign-in: nothing before its moments.
  aldwin.Pump([] { return false; }, 100ms);
  EXPECT_EQ(aldwin.Flags(), 0u);
  now_ += 10'000'000'000;
  ASSERT_TRUE(aldwin.Pump([&] {
    return (aldwin.Flags() & Bit(ChangeDataFlag::CDF_NewMail)) &&
           aldwin.Count(p::NotiID::AriseNewQuillTalk) == 1;
  }));
  EXPECT_TRUE(aldwin.Flags() & Bit(ChangeDataFlag::CDF_ChangeAlliance));
  EXPECT_TRUE(aldwin.Flags() & Bit(ChangeDataFlag::CDF_ContinentChat));
  // Not a member yet: her help and her alliance chat wait.
  EXPECT_FALSE(aldwin.Flags() & Bit(ChangeDataFlag::CDF_NewAllianceHelp));

  p::ReqAllianceAdmissionList_data listReq;
  const auto* list = aldwin.Ask(p::CommandID::AllianceAdmissionList, listReq);
  ASSERT_TRUE(list);
  const auto& admissions =
      static_cast<const p::RspAllianceAdmissionList_data*>(list->ptr.get())->List;
  ASSERT_TRUE(admissions && admissions->size() == 1u);
  EXPECT_EQ(admissions->front().Lord->Nickname, "Brenna");

  p::ReqRecentChatListByRoom_data chatReq;
  chatReq.ChatType = static_cast<uint16_t>(nDataTables::ChattingType::CTT_Continent);
  const auto* chat = aldwin.Ask(p::CommandID::RecentChatListByRoom, chatReq);
  ASSERT_TRUE(chat);
  const auto& lines = static_cast<const p::RspRecentChatListByRoom_data*>(chat->ptr.get())->Chats;
  // Her two lines, the second with mark-up of her own.
  ASSERT_TRUE(lines && lines->size() == 2u);
  EXPECT_EQ(lines->front().Nickname, "Brenna");
  EXPECT_EQ(lines->back().ChatMessageType, 1);  // a player's line

  // Admitted, she asks for help and speaks in the alliance's room.
  p::ReqApproveAllianceAdmission_data approve;
  approve.AllianceAdmissionUUID = admissions->front().UUID;
  ASSERT_TRUE(aldwin.Ask(p::CommandID::ApproveAllianceAdmission, approve));
  EXPECT_TRUE(aldwin.Pump([&] {
    return (aldwin.Flags() & Bit(ChangeDataFlag::CDF_NewAllianceHelp)) &&
           (aldwin.Flags() & Bit(ChangeDataFlag::CDF_AllianceChat));
  }));
  continent_.InspectLords([](const devserver::ContinentLords& lords) {
    EXPECT_EQ(lords.Members("alliance-sample-1"),
              (std::vector<std::string>{"lord-sample-1", "lord-friend-1"}));
    EXPECT_TRUE(lords.Admissions("alliance-sample-1").empty());
  });
  // She is in the member list her leader is shown, at the first level.
  const auto* roster =
      aldwin.Ask(p::CommandID::AllianceMemberPrivateList, p::ReqAllianceMemberPrivateList_data{});
  ASSERT_TRUE(roster);
  const auto& members =
      static_cast<const p::RspAllianceMemberPrivateList_data*>(roster->ptr.get())->List;
  ASSERT_TRUE(members && members->size() == 2u);
  EXPECT_EQ(members->back().Nickname, "Brenna");
  EXPECT_EQ(members->back().PGLevel, 1);

  // A member now, she joins the rally the sample lord declares on the monster south-east.
  p::ReqRallyMultiMarch_data rally;
  rally.Purpose = 1;
  rally.FieldPos = std::vector<int32_t>{505, 505};
  p::UnitObj axemen;
  axemen.Type = 1;
  axemen.Count = 60;
  rally.Units = std::vector<p::UnitObj>{axemen};
  const auto* declared = aldwin.Ask(p::CommandID::RallyMultiMarch, rally);
  ASSERT_TRUE(declared);
  EXPECT_EQ(static_cast<const p::RspRallyMultiMarch_data*>(declared->ptr.get())->Error,
            nDataTables::ErrorCode::EC_None);
  const auto entries = [&] {
    std::vector<std::string> names;
    p::ReqMultiMarchListByViewport_data req;
    if (const auto* list = aldwin.Ask(p::CommandID::MultiMarchListByViewport, req))
      for (const auto& r : static_cast<const p::RspMultiMarchListByViewport_data*>(list->ptr.get())
                               ->MultiMarchList.value_or(std::vector<p::FieldMultiMarch>{}))
        for (const auto& e : r.EntryMarchObjs.value_or(std::vector<p::EntryMarchObj>{}))
          names.push_back(e.LordNickname.value_or(""));
    return names;
  };
  EXPECT_TRUE(aldwin.Pump([&] {
    const auto names = entries();
    return std::count(names.begin(), names.end(), "Brenna") == 1;
  }));
}

// Two members over their own connections: a bookmark one plants and a poll the other starts reach
// both, and support goes only to another member's town.
TEST_F(LocalLordsTest, AMembersBookmarkAndPollReachTheOtherMembersConnection) {
  LordLink aldwin, brenna;
  ASSERT_EQ(SignIn(aldwin, "sample"), "lord-sample-1");
  ASSERT_EQ(SignIn(brenna, "brenna"), "lord-friend-1");
  // She is played, so her script waits: she applies herself.
  p::ReqApplyToAlliance_data apply;
  apply.AllianceUUID = "alliance-sample-1";
  ASSERT_TRUE(brenna.Ask(p::CommandID::ApplyToAlliance, apply));
  p::ReqAllianceAdmissionList_data listReq;
  const p::RspAllianceAdmissionList_data* admissions = nullptr;
  ASSERT_TRUE(aldwin.Pump([&] {
    const auto* list = aldwin.Ask(p::CommandID::AllianceAdmissionList, listReq);
    admissions =
        list ? static_cast<const p::RspAllianceAdmissionList_data*>(list->ptr.get()) : nullptr;
    return admissions && admissions->List && !admissions->List->empty();
  }));
  p::ReqApproveAllianceAdmission_data approve;
  approve.AllianceAdmissionUUID = admissions->List->front().UUID;
  ASSERT_TRUE(aldwin.Ask(p::CommandID::ApproveAllianceAdmission, approve));

  p::ReqAddAllianceBookmark_data mark;
  mark.Pos = std::vector<int32_t>{120, 340};
  mark.MarkImageType = 2;
  mark.Msg = "Gather here";
  const auto* added = aldwin.Ask(p::CommandID::AddAllianceBookmark, mark);
  ASSERT_TRUE(added);
  EXPECT_EQ(static_cast<const p::RspAddAllianceBookmark_data*>(added->ptr.get())->Error,
            nDataTables::ErrorCode::EC_None);
  EXPECT_TRUE(brenna.Pump([&] { return brenna.Count(p::NotiID::AllianceBookmarkAdd) == 1; }));
  EXPECT_TRUE(aldwin.Pump([&] { return aldwin.Count(p::NotiID::AllianceBookmarkAdd) == 1; }));

  p::ReqAllianceStartNewPoll_data poll;
  poll.Msg = R"({"voteType":4,"msg":"Ride at dawn?"})";
  ASSERT_TRUE(brenna.Ask(p::CommandID::AllianceStartNewPoll, poll));
  EXPECT_TRUE(aldwin.Pump([&] { return aldwin.Count(p::NotiID::StartNewPoll) == 1; }));

  p::ReqGetAllianceSupportTroopCount_data support;
  support.LordID = "lord-sample-1";
  const auto* room = brenna.Ask(p::CommandID::GetAllianceSupportTroopCount, support);
  ASSERT_TRUE(room);
  EXPECT_EQ(static_cast<const p::RspGetAllianceSupportTroopCount_data*>(room->ptr.get())->Error,
            nDataTables::ErrorCode::EC_None);
  support.LordID = "lord-friend-1";
  room = brenna.Ask(p::CommandID::GetAllianceSupportTroopCount, support);
  ASSERT_TRUE(room);
  EXPECT_EQ(static_cast<const p::RspGetAllianceSupportTroopCount_data*>(room->ptr.get())->Error,
            nDataTables::ErrorCode::EC_ActionProhibited);
}

// The member list carries each member's castle, from its town on the map or else that lord's own
// buildings, which the leadership handover is judged by; the handover then moves both ranks.
TEST_F(LocalLordsTest, TheMemberListShowsEachMembersOwnCastleAndTheHandoverMovesBothRanks) {
  ASSERT_EQ(continent_.LoadFixtureFile(FixturePath("sample_world_handover.json")), "");
  LordLink aldwin;
  ASSERT_EQ(SignIn(aldwin, "sample"), "lord-sample-1");
  const auto members = [&] {
    std::map<std::string, std::pair<int, int>> byId;  // castle, rank
    p::ReqAllianceMemberPrivateList_data req;
    const auto* rsp = aldwin.Ask(p::CommandID::AllianceMemberPrivateList, req);
    if (!rsp) return byId;
    const auto* list = static_cast<const p::RspAllianceMemberPrivateList_data*>(rsp->ptr.get());
    for (const auto& m : list->List.value_or(std::vector<p::AllianceLordProfile>{}))
      byId[m.LordID.value_or("")] = {m.TownLv, m.PGLevel};
    return byId;
  };
  using Row = std::pair<int, int>;
  auto before = members();
  EXPECT_EQ(before["lord-sample-1"], Row(3, 5));  // his town on the map
  EXPECT_EQ(before["lord-far-8"], Row(2, 1));     // lords nobody plays: their own buildings
  EXPECT_EQ(before["lord-far-7"], Row(6, 2));

  const auto give = [&](const char* lordID) -> std::optional<nDataTables::ErrorCode> {
    p::ReqGiveAllianceLeader_data req;
    req.LordID = lordID;
    const auto* rsp = aldwin.Ask(p::CommandID::GiveAllianceLeader, req);
    if (!rsp) return std::nullopt;
    return static_cast<const p::RspGiveAllianceLeader_data*>(rsp->ptr.get())->Error;
  };
  // A castle below the minimum is refused here too, whatever the client let through.
  EXPECT_EQ(give("lord-far-8"), nDataTables::ErrorCode::EC_NeedBuildingPrerequisite);
  EXPECT_EQ(members(), before);
  EXPECT_EQ(give("lord-far-7"), nDataTables::ErrorCode::EC_None);
  auto after = members();
  EXPECT_EQ(after["lord-far-7"], Row(6, 5));
  EXPECT_EQ(after["lord-sample-1"], Row(3, 4));
  EXPECT_EQ(after["lord-far-8"], Row(2, 1));
}

// The state's refusals, without a socket.
TEST(ContinentLordsTest, RefusedRequestsAnswerTheirErrorAndChangeNothing) {
  devserver::ContinentLords lords;
  ASSERT_EQ(lords.AddLord({"lord-a", "Aldwin", "al-1", "Dawn Riders", "DAWN", 5}), "");
  ASSERT_EQ(lords.AddLord({"lord-b", "Brenna"}), "");
  ASSERT_EQ(lords.AddLord({"lord-c", "Cedric", "al-1", "Dawn Riders", "DAWN", 1}), "");
  EXPECT_NE(lords.AddLord({"lord-d", "Dara"}, base::Json::parse(R"([{"do":"dance"}])")), "");
  EXPECT_EQ(lords.FindLord("lord-d"), nullptr);

  struct Case {
    const char* lord;
    p::CommandID cmd;
    const char* request;
    const char* error;  // "" for none
  } cases[] = {
      {"lord-b", p::CommandID::ApplyToAlliance, R"({"AllianceUUID":"al-9"})", "EC_ObjectNotFound"},
      {"lord-c", p::CommandID::ApplyToAlliance, R"({"AllianceUUID":"al-1"})", "EC_AllianceJoined"},
      {"lord-b", p::CommandID::ApplyToAlliance, R"({"AllianceUUID":"al-1"})", ""},
      {"lord-b", p::CommandID::ApplyToAlliance, R"({"AllianceUUID":"al-1"})",
       "EC_ResourceAlreadyUsed"},
      {"lord-b", p::CommandID::SendChat, R"({"ChatType":2,"Chat":"hi"})", "EC_NoAllianceJoined"},
      {"lord-b", p::CommandID::RequestAllianceHelp, R"({"HelpType":1})", "EC_NoAllianceJoined"},
      {"lord-b", p::CommandID::AllianceAdmissionList, "{}", "EC_NoAllianceJoined"},
      {"lord-a", p::CommandID::ApproveAllianceAdmission, R"({"AllianceAdmissionUUID":"x"})",
       "EC_ObjectNotFound"},
  };
  for (const Case& c : cases) {
    devserver::ContinentLords::Pushes pushes;
    const auto reply =
        lords.Reply(c.lord, c.cmd, base::Json::parse(c.request), base::Json::object(), 0, pushes);
    ASSERT_TRUE(reply) << c.request;
    EXPECT_EQ(reply->value("Error", std::string()), c.error) << c.request;
    // Only the accepted application tells the alliance's two members.
    EXPECT_EQ(pushes.size(), *c.error ? 0u : 2u) << c.request;
  }
  EXPECT_EQ(lords.Admissions("al-1").size(), 1u);
  EXPECT_EQ(lords.Members("al-1"), (std::vector<std::string>{"lord-a", "lord-c"}));
}

// An applicant who founded an alliance of her own since is refused, and her application goes.
TEST(ContinentLordsTest, AnApplicantWhoFoundedHerOwnAllianceIsNoLongerAdmitted) {
  devserver::ContinentLords lords;
  ASSERT_EQ(lords.AddLord({"lord-a", "Aldwin", "al-1", "Dawn Riders", "DAWN", 5}), "");
  ASSERT_EQ(lords.AddLord({"lord-b", "Brenna"}, base::Json::parse(R"([
    {"after": 0, "do": "apply", "alliance": "al-1"},
    {"after": 1, "do": "found", "name": "Red Hawks"}])")),
            "");
  lords.Advance(0);
  lords.Advance(1'000'000'000);
  ASSERT_EQ(lords.Admissions("al-1").size(), 1u);
  const std::string uuid = lords.Admissions("al-1")[0]["UUID"].get<std::string>();
  devserver::ContinentLords::Pushes pushes;
  const auto reply =
      lords.Reply("lord-a", p::CommandID::ApproveAllianceAdmission,
                  base::Json{{"AllianceAdmissionUUID", uuid}}, base::Json::object(), 0, pushes);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->value("Error", std::string()), "EC_ResourceAlreadyUsed");
  EXPECT_TRUE(lords.Admissions("al-1").empty());
  EXPECT_EQ(lords.Members("al-1"), (std::vector<std::string>{"lord-a"}));
  EXPECT_EQ(lords.FindLord("lord-b")->allianceName, "Red Hawks");
}

// A leader's admit step waits for an application of the named lord, then for it to stand its
// seconds, and lets the applicant in with the changed-alliance flag to the members, her too.
TEST(ContinentLordsTest, ALeadersAdmitStepWaitsForTheApplicationToStand) {
  constexpr int64_t kSec = 1'000'000'000;
  devserver::ContinentLords lords;
  ASSERT_EQ(
      lords.AddLord({"lord-a", "Aldwin", "al-1", "Dawn Riders", "DAWN", 5}, base::Json::parse(R"([
    {"after": 0, "do": "admit", "lord": "lord-b", "standing": 5}])")),
      "");
  ASSERT_EQ(lords.AddLord({"lord-b", "Brenna"}, base::Json::parse(R"([
    {"after": 2, "do": "apply", "alliance": "al-1"}])")),
            "");
  ASSERT_EQ(lords.AddLord({"lord-c", "Cedric"}, base::Json::parse(R"([
    {"after": 0, "do": "apply", "alliance": "al-1"}])")),
            "");
  lords.Advance(0);
  lords.Advance(2 * kSec);
  ASSERT_EQ(lords.Admissions("al-1").size(), 2u);
  EXPECT_TRUE(lords.Advance(6 * kSec).empty());  // Brenna's has stood 4 s
  const auto pushes = lords.Advance(7 * kSec);
  EXPECT_EQ(lords.Members("al-1"), (std::vector<std::string>{"lord-a", "lord-b"}));
  EXPECT_EQ(pushes.size(), 4u);  // the changed alliance and the room's line, to both
  ASSERT_EQ(lords.Admissions("al-1").size(), 1u);  // Cedric's stands
  EXPECT_EQ(lords.Admissions("al-1")[0]["Lord"]["LordID"], "lord-c");
}

// A leader's kick step waits until the lord is a member, then puts her out: she hears it and the
// member left sees the changed alliance.
TEST(ContinentLordsTest, ALeadersKickStepWaitsForTheMember) {
  devserver::ContinentLords lords;
  ASSERT_EQ(lords.AddLord({"lord-a", "Aldwin", "al-1", "Dawn Riders", "DAWN", 5},
                          base::Json::parse(R"([{"after": 0, "do": "kick", "lord": "lord-b"}])")),
            "");
  ASSERT_EQ(lords.AddLord({"lord-b", "Brenna"}, base::Json::parse(R"([
    {"after": 0, "do": "apply", "alliance": "al-1"}])")),
            "");
  lords.Advance(0);
  ASSERT_EQ(lords.Admissions("al-1").size(), 1u);
  devserver::ContinentLords::Pushes admitted;
  lords.Reply("lord-a", p::CommandID::ApproveAllianceAdmission,
              base::Json{{"AllianceAdmissionUUID", lords.Admissions("al-1")[0]["UUID"]}},
              base::Json::object(), 0, admitted);
  ASSERT_EQ(lords.Members("al-1"), (std::vector<std::string>{"lord-a", "lord-b"}));
  const auto pushes = lords.Advance(1);
  ASSERT_EQ(pushes.size(), 3u);  // hers, then the changed alliance and the room's line to him
  EXPECT_EQ(pushes[0].lordID, "lord-b");
  EXPECT_EQ(pushes[0].id, p::NotiID::KickedFromAlliance);
  EXPECT_EQ(lords.Members("al-1"), (std::vector<std::string>{"lord-a"}));
  EXPECT_TRUE(lords.FindLord("lord-b")->allianceUUID.empty());
}

}  // namespace

namespace {

base::Json LordsReply(devserver::ContinentLords& lords, const char* lord, p::CommandID cmd,
                      const std::string& request,
                      devserver::ContinentLords::Pushes* pushes = nullptr) {
  devserver::ContinentLords::Pushes ignored;
  return lords
      .Reply(lord, cmd, base::Json::parse(request), base::Json::object(), 0,
             pushes ? *pushes : ignored)
      .value_or(base::Json());
}

std::vector<int64_t> Ids(const base::Json& list) {
  std::vector<int64_t> out;
  for (const auto& m : list) out.push_back(m["ID"].get<int64_t>());
  return out;
}

}  // namespace

// A chat line's report is kept once, and only of another lord's line.
TEST(ContinentLordsTest, AReportedChatLineIsKeptOnce) {
  devserver::ContinentLords lords;
  ASSERT_EQ(lords.AddLord({"lord-a", "Aldwin"}), "");
  struct Case {
    const char* request;
    const char* error;
  } cases[] = {
      {R"({"LordID":"lord-a","ChatMessage":"spam"})", "EC_InvalidParam"},  // his own
      {R"({"LordID":"lord-b","ChatMessage":""})", "EC_InvalidParam"},
      {R"({"ChatMessage":"spam"})", "EC_InvalidParam"},
      {R"({"LordID":"lord-b","ChatMessage":"spam"})", ""},
      {R"({"LordID":"lord-b","ChatMessage":"spam"})", "EC_ResourceAlreadyUsed"},
      {R"({"LordID":"lord-b","ChatMessage":"more spam"})", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LordsReply(lords, "lord-a", p::CommandID::ReportChatMessage, c.request)
                  .value("Error", std::string()),
              c.error)
        << c.request;
  ASSERT_EQ(lords.ChatReports().size(), 2u);
  EXPECT_EQ(lords.ChatReports()[1]["ChatMessage"], "more spam");
  EXPECT_EQ(lords.ChatReports()[1]["Reporter"], "lord-a");
}

TEST(ContinentLordsTest, ChatRoomsAndMessengerGroupsPageAsTheClientAsks) {
  devserver::ContinentLords lords;
  ASSERT_EQ(lords.AddLord({"lord-a", "Aldwin"}), "");
  ASSERT_EQ(lords.AddLord({"lord-b", "Brenna"},
                          base::Json::parse(R"([{"do":"chat","count":25,"text":"news"}])")),
            "");
  lords.Advance(0);
  const auto recent =
      LordsReply(lords, "lord-a", p::CommandID::RecentChatListByRoom, R"({"ChatType":1})")["Chats"];
  ASSERT_EQ(recent.size(), 20u);  // the newest page
  const int64_t first = Ids(recent).front();
  const auto older =
      LordsReply(lords, "lord-a", p::CommandID::BackwardChatListByRoom,
                 R"({"ChatType":1,"BaseChatID":)" + std::to_string(first) + "}")["Chats"];
  EXPECT_EQ(older.size(), 5u);  // what is left before it
  EXPECT_LT(Ids(older).back(), first);

  // Thirteen groups: pages of seven and six.
  for (int i = 0; i < 13; ++i) {
    const auto made = LordsReply(lords, "lord-a", p::CommandID::MakeQuillTalkGroupByNickname,
                                 R"({"InviteLordNicknames":["Brenna"]})");
    ASSERT_TRUE(made.contains("GroupUUID"));
  }
  EXPECT_EQ(LordsReply(lords, "lord-b", p::CommandID::GetMyQuillTalkGroupList,
                       R"({"PageNumber":0})")["GroupInfos"]
                .size(),
            7u);
  const auto second = LordsReply(lords, "lord-b", p::CommandID::GetMyQuillTalkGroupList,
                                 R"({"PageNumber":1})")["GroupInfos"];
  ASSERT_EQ(second.size(), 6u);
  // A line reaches the group's other member with the group's news.
  devserver::ContinentLords::Pushes pushes;
  const std::string uuid = second[0]["GroupUUID"].get<std::string>();
  LordsReply(lords, "lord-a", p::CommandID::SendMessageToQuillTalkGroup,
             R"({"GroupUUID":")" + uuid + R"(","Msg":"hello"})", &pushes);
  // The sender hears it too, with nothing unread, so it shows in the sender's conversation.
  ASSERT_EQ(pushes.size(), 2u);
  for (const auto& push : pushes) {
    EXPECT_EQ(push.id, p::NotiID::AriseNewQuillTalk);
    EXPECT_EQ(push.body["GroupInfo"]["UnreadCount"], push.lordID == "lord-b" ? 1 : 0);
  }
  EXPECT_NE(pushes[0].lordID, pushes[1].lordID);
  // The unread line counts with the mail, for the receiver only, until the receiver reads it.
  EXPECT_EQ(LordsReply(lords, "lord-b", p::CommandID::GetUnreadMailCount, "{}")["QuillTalkCount"],
            1);
  EXPECT_FALSE(LordsReply(lords, "lord-a", p::CommandID::GetUnreadMailCount, "{}")
                   .contains("QuillTalkCount"));
  const auto talk = LordsReply(lords, "lord-b", p::CommandID::RecentMessageByQuillTalkGroup,
                               R"({"GroupUUID":")" + uuid + R"("})")["Msgs"];
  ASSERT_EQ(talk.size(), 1u);
  EXPECT_EQ(talk[0]["Msg"], "hello");
  EXPECT_FALSE(LordsReply(lords, "lord-b", p::CommandID::GetUnreadMailCount, "{}")
                   .contains("QuillTalkCount"));
}

namespace {

// Founding, joining a free alliance, levels, removal, leaving and disbanding on the state; each
// change of a member is the server's line in the alliance's room.
TEST(ContinentLordsTest, MembershipChangesTheRosterAndTellsTheMembers) {
  devserver::ContinentLords lords;
  ASSERT_EQ(lords.AddLord({"lord-a", "Aldwin"}), "");
  ASSERT_EQ(lords.AddLord({"lord-b", "Brenna"}), "");
  ASSERT_EQ(lords.AddLord({"lord-c", "Cedric"}), "");
  const auto made = LordsReply(lords, "lord-a", p::CommandID::MakeAlliance, R"({"Name":"Dawn"})");
  const std::string uuid = made.value("AllianceUUID", std::string());
  ASSERT_FALSE(uuid.empty());
  const std::string apply = R"({"AllianceUUID":")" + uuid + R"("})";
  struct Step {
    const char* lord;
    p::CommandID cmd;
    std::string request;
    const char* error;
    std::vector<std::string> members;  // afterwards
    const char* line = "";             // the room's newest line then: "type:text"
  };
  const std::vector<Step> steps = {
      {"lord-b",
       p::CommandID::MakeAlliance,
       R"({"Name":"Dawn"})",
       "EC_ResourceAlreadyUsed",
       {"lord-a"}},
      {"lord-b", p::CommandID::ApplyToAlliance, apply, "", {"lord-a", "lord-b"}, "7:Brenna"},
      {"lord-c",
       p::CommandID::ApplyToAlliance,
       apply,
       "",
       {"lord-a", "lord-b", "lord-c"},
       "7:Cedric"},
      {"lord-b",
       p::CommandID::KickAllianceMember,
       R"({"LordID":"lord-c"})",
       "EC_InvalidParam",
       {"lord-a", "lord-b", "lord-c"},
       "7:Cedric"},
      {"lord-a",
       p::CommandID::UpAllianceMemberPrivilegeGroupLevel,
       R"({"LordID":"lord-b"})",
       "",
       {"lord-a", "lord-b", "lord-c"},
       "10:Brenna,2"},
      {"lord-a",
       p::CommandID::DisbandAlliance,
       "{}",
       "EC_InvalidParam",
       {"lord-a", "lord-b", "lord-c"}},
      {"lord-a",
       p::CommandID::KickAllianceMember,
       R"({"LordID":"lord-c"})",
       "",
       {"lord-a", "lord-b"},
       "9:Cedric,Aldwin"},
      {"lord-a", p::CommandID::LeaveAlliance, "{}", "EC_InvalidParam", {"lord-a", "lord-b"}},
      {"lord-b", p::CommandID::LeaveAlliance, "{}", "", {"lord-a"}, "8:Brenna"},
      {"lord-a", p::CommandID::DisbandAlliance, "{}", "", {}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.lord) + " " + base::EnumName(s.cmd));
    devserver::ContinentLords::Pushes pushes;
    const auto reply = LordsReply(lords, s.lord, s.cmd, s.request, &pushes);
    EXPECT_EQ(reply.value("Error", std::string()), s.error);
    EXPECT_EQ(lords.Members(uuid), s.members);
    if (*s.line) {
      const auto chats =
          LordsReply(lords, "lord-a", p::CommandID::RecentChatListByRoom, R"({"ChatType":2})");
      ASSERT_FALSE(chats["Chats"].empty());
      const auto& newest = chats["Chats"].back();
      EXPECT_EQ(std::to_string(newest["ChatMessageType"].get<int>()) + ":" +
                    newest["Msg"].get<std::string>(),
                s.line);
    }
    if (!*s.error && s.cmd != p::CommandID::DisbandAlliance) {
      EXPECT_FALSE(pushes.empty());
    }
    if (!*s.error && s.cmd == p::CommandID::KickAllianceMember) {
      // Only the one put out hears the kick; the others hear the alliance changed.
      for (const auto& push : pushes)
        EXPECT_EQ(push.id == p::NotiID::KickedFromAlliance, push.lordID == "lord-c");
    }
  }
  EXPECT_EQ(lords.FindAlliance(uuid), nullptr);
  EXPECT_EQ(lords.FindLord("lord-a")->allianceUUID, "");
}

// The leadership goes only to a member whose leader nobody plays and has been away long enough,
// and only once the price is paid; the member list tells who is away since when.
TEST(ContinentLordsTest, TheLeadershipIsBoughtOnlyFromALeaderLongAway) {
  constexpr int64_t kDay = int64_t{86400} * 1'000'000'000;
  constexpr int64_t kNow = 100 * kDay;
  devserver::ContinentLords lords;
  ASSERT_EQ(lords.AddLord({"lord-a", "Aldwin", "al-1", "Dawn Riders", "DAWN", 5}), "");
  ASSERT_EQ(lords.AddLord({"lord-b", "Brenna"}), "");
  ASSERT_TRUE(lords.Seat("lord-b", "al-1", 2));
  int paidForRank = 0;
  const auto pay = [&paidForRank](bool enough) {
    return [&paidForRank, enough](int rank) {
      paidForRank = rank;
      return enough;
    };
  };
  struct Case {
    const char* buyer;
    int64_t awayDays;  // 0: the leader was never away
    bool leaderPlayed;
    bool enoughGold;
    std::optional<std::string> refusal;
  };
  const Case cases[] = {
      {"lord-b", 0, false, true, "EC_ActionProhibited"},
      {"lord-b", 10, true, true, "EC_ActionProhibited"},
      {"lord-b", 6, false, true, "EC_ActionProhibited"},
      {"lord-a", 10, false, true, "EC_InvalidParam"},
      {"lord-b", 10, false, false, "EC_InsufficientWallet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.buyer) + " away " + std::to_string(c.awayDays));
    lords.SetAway("lord-a", c.awayDays ? kNow - c.awayDays * kDay : 0);
    lords.SetPlayed("lord-a", c.leaderPlayed);
    devserver::ContinentLords::Pushes pushes;
    EXPECT_EQ(lords.BuyLeadership(c.buyer, kNow, 7 * kDay, pay(c.enoughGold), pushes), c.refusal);
    EXPECT_EQ(lords.FindLord("lord-a")->privilege, 5);
    EXPECT_TRUE(pushes.empty());
  }
  lords.SetAway("lord-a", kNow - 7 * kDay);
  lords.SetPlayed("lord-a", false);
  const auto members = LordsReply(lords, "lord-b", p::CommandID::AllianceMemberPrivateList, "{}");
  ASSERT_EQ(members["List"].size(), 2u);
  EXPECT_EQ(members["List"][0]["Online"], false);
  EXPECT_EQ(members["List"][0]["LastLogoutTick"], kNow - 7 * kDay);
  EXPECT_EQ(members["List"][1]["Online"], true);
  devserver::ContinentLords::Pushes pushes;
  EXPECT_EQ(lords.BuyLeadership("lord-b", kNow, 7 * kDay, pay(true), pushes), std::nullopt);
  EXPECT_EQ(paidForRank, 2);
  EXPECT_EQ(lords.FindLord("lord-b")->privilege, 5);
  EXPECT_EQ(lords.FindLord("lord-a")->privilege, 2);
  EXPECT_EQ(pushes.size(), 4u);  // the changed alliance and the room's line, to both
}

// An invitation lets the lord in only with the code of the mail the lord holds.
TEST(ContinentLordsTest, AnInvitationIsTakenOnlyWithItsMail) {
  devserver::ContinentLords lords;
  ASSERT_EQ(lords.AddLord({"lord-a", "Aldwin", "al-1", "Dawn Riders", "DAWN", 5}), "");
  ASSERT_EQ(lords.AddLord({"lord-b", "Brenna"}), "");
  const std::string accept = R"({"AllianceUUID":"al-1","CouponCode":"INVITE-7"})";
  EXPECT_EQ(LordsReply(lords, "lord-b", p::CommandID::AcceptAllianceInviteMail, accept)
                .value("Error", std::string()),
            "EC_InvalidParam");
  lords.holdsInvitation = [](const std::string& lordID, const std::string& uuid,
                             const std::string& code) {
    return lordID == "lord-b" && uuid == "al-1" && code == "INVITE-7";
  };
  EXPECT_EQ(LordsReply(lords, "lord-b", p::CommandID::AcceptAllianceInviteMail,
                       R"({"AllianceUUID":"al-1","CouponCode":"INVITE-8"})")
                .value("Error", std::string()),
            "EC_InvalidParam");
  EXPECT_EQ(lords.Members("al-1"), std::vector<std::string>{"lord-a"});
  EXPECT_EQ(LordsReply(lords, "lord-b", p::CommandID::AcceptAllianceInviteMail, accept)
                .value("Error", std::string()),
            "");
  EXPECT_EQ(lords.Members("al-1"), (std::vector<std::string>{"lord-a", "lord-b"}));
}

TEST(ContinentLordsTest, TheOwnRecordAndMemberListComeFromTheRoster) {
  devserver::ContinentLords lords;
  ASSERT_EQ(lords.AddLord({"lord-a", "Aldwin", "al-1", "Dawn Riders", "DAWN", 5}), "");
  ASSERT_EQ(lords.AddLord({"lord-b", "Brenna"}), "");
  const auto record = LordsReply(lords, "lord-a", p::CommandID::GetMyAllianceInfo, "{}");
  EXPECT_EQ(record["Info"]["MyAlliance"]["UUID"], "al-1");
  EXPECT_EQ(record["Info"]["MyAlliance"]["LeaderNickname"], "Aldwin");
  EXPECT_EQ(record["Info"]["MyAlPrivilegeLevelGroup"], 5);
  // The fixture's alliance takes members by application: Brenna waits for the leader.
  LordsReply(lords, "lord-b", p::CommandID::ApplyToAlliance, R"({"AllianceUUID":"al-1"})");
  EXPECT_EQ(lords.Members("al-1"), std::vector<std::string>{"lord-a"});
  EXPECT_FALSE(LordsReply(lords, "lord-b", p::CommandID::GetMyAllianceInfo, "{}")["Info"].contains(
      "MyAlliance"));
  LordsReply(lords, "lord-a", p::CommandID::ChangeAllianceName, R"({"Name":"Dusk Riders"})");
  EXPECT_EQ(LordsReply(lords, "lord-a", p::CommandID::GetMyAllianceInfo,
                       "{}")["Info"]["MyAlliance"]["Name"],
            "Dusk Riders");
}

// One record of the alliance for every lord: it starts from the leader's scripted record and
// counts its members from the roster; the map's towns show the alliance their lords are in now.
TEST(ContinentLordsTest, EveryLordSeesOneAllianceRecordAndTheMapTagFollowsMembership) {
  devserver::ContinentLords lords;
  const base::Json aldwinsOwn = base::Json::parse(R"({"Info": {"MyAlNotice": "Ford at dawn",
      "MyAlPrivilegeLevelGroup": 5, "MyAlliance": {"UUID": "al-1", "Name": "Dawn Riders",
      "Initial": "DAWN", "Power": 12000, "MemberCount": 3, "MaxMemberCount": 30,
      "Language": 2}}})");
  const base::Json brennasOwn = base::Json::parse(R"({"Info": {"MyAlPrivilegeLevelGroup": 0}})");
  ASSERT_EQ(lords.AddLord({"lord-a", "Aldwin", "al-1", "Dawn Riders", "DAWN", 5},
                          base::Json::array(), aldwinsOwn),
            "");
  ASSERT_EQ(lords.AddLord({"lord-b", "Brenna"}, base::Json::array(), brennasOwn), "");
  const base::Json map = base::Json::parse(R"({"FieldTownObjs": [
      {"LordID": "lord-a", "AllianceUUID": "al-1", "AllianceInitial": "DAWN"},
      {"LordID": "lord-b", "AllianceUUID": "al-1", "AllianceInitial": "DAWN"},
      {"LordID": "lord-x", "AllianceUUID": "al-9", "AllianceInitial": "FAR"}]})");
  const auto initials = [&] {
    base::Json tagged = map;
    lords.TagTowns(tagged);
    std::vector<std::string> out;
    for (const auto& t : tagged["FieldTownObjs"]) out.push_back(t["AllianceInitial"]);
    return out;
  };
  // Brenna is not admitted yet; a lord the world only shows keeps its fixture's tag.
  EXPECT_EQ(initials(), (std::vector<std::string>{"DAWN", "", "FAR"}));
  EXPECT_EQ(lords.AllianceRecord("al-1")["MemberCount"], 1);
  ASSERT_TRUE(lords.Seat("lord-b", "al-1", 1));
  EXPECT_EQ(initials(), (std::vector<std::string>{"DAWN", "DAWN", "FAR"}));
  const auto infoOf = [&](const char* lord, const base::Json& own) {
    devserver::ContinentLords::Pushes ignored;
    return lords.Reply(lord, p::CommandID::GetMyAllianceInfo, base::Json::object(), own, 0, ignored)
        .value_or(base::Json())["Info"];
  };
  const base::Json aldwin = infoOf("lord-a", aldwinsOwn), brenna = infoOf("lord-b", brennasOwn);
  for (const char* key : {"MemberCount", "MaxMemberCount", "Power", "Language", "Initial"})
    EXPECT_EQ(aldwin["MyAlliance"][key], brenna["MyAlliance"][key]) << key;
  EXPECT_EQ(brenna["MyAlliance"]["MemberCount"], 2);
  EXPECT_EQ(brenna["MyAlliance"]["Power"], 12000);
  EXPECT_EQ(brenna["MyAlliance"]["Language"], 2);
  EXPECT_EQ(brenna["MyAlNotice"], "Ford at dawn");
  EXPECT_EQ(brenna["MyAlPrivilegeLevelGroup"], 1);
  EXPECT_EQ(lords.AllianceRecord("al-1")["MemberCount"], 2);
}

TEST(ContinentLordsTest, TheLeaderChangesOnlyTheLowRanksFunctions) {
  devserver::ContinentLords lords;
  ASSERT_EQ(lords.AddLord({"lord-a", "Aldwin", "al-1", "Dawn Riders", "DAWN", 5}), "");
  ASSERT_EQ(lords.AddLord({"lord-b", "Brenna", "al-1", "Dawn Riders", "DAWN", 1}), "");
  const auto value = [&](int group, int function) {
    const base::Json table =
        LordsReply(lords, "lord-b", p::CommandID::AlliancePrivilegeFunction, "{}");
    for (const auto& e : table["List"])
      if (e["Group"] == group && e["Function"] == function) return e["Value"].get<bool>();
    return false;
  };
  EXPECT_TRUE(value(5, 37));
  EXPECT_FALSE(value(1, 37));
  const std::string grant = R"({"List":[{"Group":1,"Function":37,"Value":true}]})";
  EXPECT_EQ(LordsReply(lords, "lord-b", p::CommandID::UpdateAlliancePrivilegeFunction, grant)
                .value("Error", ""),
            "EC_InvalidParam");
  EXPECT_FALSE(value(1, 37));
  devserver::ContinentLords::Pushes pushes;
  EXPECT_FALSE(
      LordsReply(lords, "lord-a", p::CommandID::UpdateAlliancePrivilegeFunction, grant, &pushes)
          .contains("Error"));
  EXPECT_TRUE(value(1, 37));
  EXPECT_EQ(pushes.size(), 1u);
  const std::string rank3 = R"({"List":[{"Group":3,"Function":37,"Value":true}]})";
  EXPECT_EQ(LordsReply(lords, "lord-a", p::CommandID::UpdateAlliancePrivilegeFunction, rank3)
                .value("Error", ""),
            "EC_InvalidParam");
}

// A town moved out of the continent: the move's limits refuse first, then the move item goes,
// the lord's sessions end once the reply is out, the other continent takes the lord in on a free
// tile beside what stands there, and the login server sends the account there from then on.
TEST(ContinentMoveTest, TheTownLeavesWithItsStateAndTheAccountSignsInOnTheNewContinent) {
  devserver::ContinentServer first, second;
  devserver::LoginServer login;
  ASSERT_EQ(first.LoadFixtureFile(FixturePath("sample_lord.json")), "");
  ASSERT_EQ(first.LoadFixtureFile(FixturePath("sample_world.json")), "");
  ASSERT_EQ(first.LoadFixtureText(R"({"inventory": {"items": [{"ItemType": 6200, "ItemCount": 1},
                                                               {"ItemType": 5184, "ItemCount": 2}]}})"),
            "");
  ASSERT_EQ(first.AddLord({"sample", "lord-sample-1", {"sample"}, {}}), "");
  const devserver::ContinentServer::LordSetup mover{
      "no_alliance", "lord-sample-3", {"mover"}, {FixturePath("sample_lord_no_alliance.json")}};
  ASSERT_EQ(first.AddLord(mover), "");
  ASSERT_EQ(second.LoadFixtureFile(FixturePath("sample_continent_2.json")), "");
  ASSERT_TRUE(first.Start());
  ASSERT_TRUE(second.Start());
  login.SetContinent("127.0.0.1:" + std::to_string(first.Port()), 1);
  login.AddContinent("127.0.0.1:" + std::to_string(second.Port()), 2);
  login.OnSession([&](const std::string& key, const std::string& id) {
    first.BindSession(key, id);
    second.BindSession(key, id);
  });
  // The hook runs on the server's thread.
  std::mutex movesMutex;
  std::vector<devserver::ContinentServer::MoveOut> moves;
  const auto movesSoFar = [&] {
    std::lock_guard<std::mutex> lock(movesMutex);
    return moves;
  };
  first.OnMoveOut([&](const devserver::ContinentServer::MoveOut& move) {
    {
      std::lock_guard<std::mutex> lock(movesMutex);
      moves.push_back(move);
    }
    if (move.continent != 2) return std::string("EC_NoContinent");
    auto setup = mover;
    setup.fixtureFiles.insert(setup.fixtureFiles.begin(), FixturePath("sample_lord.json"));
    // Near Corvin's town, which holds the tile.
    const std::string e = second.AdoptLord(setup, move.state, {602, 598});
    if (e.empty()) login.MoveAccount(login.TypedIdOf(move.sessionKey), 2);
    return e;
  });
  ASSERT_TRUE(login.Start());

  const auto signIn = [&](LordLink& link, const std::string& typedId) {
    httplib::Client http("127.0.0.1", login.Port());
    const auto res =
        http.Put("/loginByExtAuth", "{\"ExtAuthkey\":\"" + typedId + "\"}", "application/json");
    const auto reply = nlohmann::json::parse(res ? res->body : "{}");
    const std::string conn = reply["ContinentConn"].value("ConnectionString", "");
    const uint16_t port = static_cast<uint16_t>(std::stoi(conn.substr(conn.find(':') + 1)));
    EXPECT_TRUE(link.conn.Connect(link.client, "127.0.0.1", port, {.packetWait = 5s}));
    p::ReqLogin_data req;
    req.WorldSessionkey = reply.value("WorldSessionkey", "");
    link.Ask(p::CommandID::Login, req);
    return reply;
  };
  const auto moveTo = [](LordLink& link, int32_t continent) {
    p::ReqMoveOutContinent_data req;
    req.DstContinentNum = continent;
    const protocol::AnyRecord* rsp = link.Ask(p::CommandID::MoveOutContinent, req);
    return rsp ? static_cast<const p::RspMoveOutContinent_data*>(rsp->ptr.get())->Error
               : nDataTables::ErrorCode::EC_Disconnect;
  };

  // The alliance's leader may not leave it behind.
  LordLink leader;
  signIn(leader, "sample");
  EXPECT_EQ(moveTo(leader, 2), nDataTables::ErrorCode::EC_ActionProhibited);
  EXPECT_TRUE(movesSoFar().empty());

  LordLink link;
  const auto firstLogin = signIn(link, "mover");
  const int64_t created = firstLogin.value("AccountCreateTime", int64_t{0});
  EXPECT_GT(created, 0);
  // A continent the world does not hold keeps the town and the item.
  EXPECT_EQ(moveTo(link, 3), nDataTables::ErrorCode::EC_NoContinent);
  ASSERT_EQ(movesSoFar().size(), 1u);
  EXPECT_EQ(moveTo(link, 2), nDataTables::ErrorCode::EC_None);
  const auto seen = movesSoFar();
  ASSERT_EQ(seen.size(), 2u);
  const base::Json& state = seen[1].state;
  EXPECT_EQ(seen[1].lordID, "lord-sample-3");
  // The mover's own town, on its own cell beside the leader's at (500, 500).
  const base::Json& pos = state["MyTownInfo"]["TownInfo"]["FieldPos"];
  EXPECT_EQ(pos, base::Json::array({499, 496}));
  EXPECT_EQ(state["FieldTownObj"]["Pos"], pos);
  EXPECT_EQ(state["FieldTownObj"]["LordID"], "lord-sample-3");
  // The item was spent before the stacks went along: only the relocations.
  const base::Json taken = state["Inventory"][0]["reply"]["Inven"];
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0]["Item"]["ItemType"], 5184);
  EXPECT_TRUE(link.Pump([&] { return !link.conn.Connected(); })) << "the session stays open";

  // Signed in again, the account is the new continent's, as old as it was.
  LordLink moved;
  const auto again = signIn(moved, "mover");
  EXPECT_EQ(again["ContinentConn"].value("ContinentNumber", 0), 2);
  EXPECT_EQ(again.value("AccountCreateTime", int64_t{0}), created);
  const auto* town = moved.Ask(p::CommandID::MyTownInfo, p::ReqMyTownInfo_data{});
  ASSERT_NE(town, nullptr);
  const auto& info = *static_cast<const p::RspMyTownInfo_data*>(town->ptr.get())->TownInfo;
  EXPECT_EQ(info.FieldPos.value_or(std::vector<int32_t>{}), (std::vector<int32_t>{601, 597}));
  const auto* map = moved.Ask(p::CommandID::FieldViewport, p::ReqFieldViewport_data{});
  ASSERT_NE(map, nullptr);
  std::vector<std::pair<std::string, std::vector<int32_t>>> towns;
  for (const auto& t : static_cast<const p::RspFieldViewport_data*>(map->ptr.get())
                           ->FieldTownObjs.value_or(std::vector<p::FieldTownShortInfo>{}))
    towns.emplace_back(t.LordID.value_or(""), t.Pos.value_or(std::vector<int32_t>{}));
  EXPECT_EQ(towns, (std::vector<std::pair<std::string, std::vector<int32_t>>>{
                       {"lord-observed-1", {602, 598}}, {"lord-sample-3", {601, 597}}}));
  p::ReqInventory_data general;
  general.InventoryType = 1;
  const auto* inven = moved.Ask(p::CommandID::Inventory, general);
  ASSERT_NE(inven, nullptr);
  const auto slots = static_cast<const p::RspInventory_data*>(inven->ptr.get())
                         ->Inven.value_or(std::vector<p::InvenSlot>{});
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(slots[0].Item->ItemCount, 2);
  login.Stop();
  first.Stop();
  second.Stop();
}

}  // namespace
// Friends and blocks held per lord: pages of twenty from the fixture's first page on, a cap of
// fifty, and a multi-removal that counts only the lords it held.
TEST(ContinentLordsTest, RelationsPageCapAndCountPartialRemovals) {
  devserver::ContinentLords lords;
  ASSERT_EQ(lords.AddLord({"lord-a", "Aldwin"}), "");
  for (int i = 0; i < 55; ++i)
    ASSERT_EQ(lords.AddLord({"lord-" + std::to_string(i), "Lord" + std::to_string(i)}), "");
  devserver::ContinentLords::Pushes pushes;
  const auto ask = [&](p::CommandID cmd, const std::string& request, const char* scripted = "{}") {
    return lords
        .Reply("lord-a", cmd, base::Json::parse(request), base::Json::parse(scripted), 0, pushes)
        .value_or(base::Json());
  };
  // The fixture's page seeds the list once.
  const auto seeded = ask(p::CommandID::GetLordRelationList, R"({"RelType":2,"BaseIndex":0})",
                          R"({"Lords":[{"RelType":2,"DstLordID":"lord-0","Nickname":"Lord0"}]})");
  ASSERT_EQ(seeded["Lords"].size(), 1u);
  for (int i = 1; i < 55; ++i) {
    const auto added = ask(p::CommandID::AddLordRelation,
                           R"({"RelType":2,"TargetLordID":"lord-)" + std::to_string(i) + "\"}");
    EXPECT_EQ(added.contains("Error"), i >= 50) << i;
  }
  EXPECT_EQ(ask(p::CommandID::AddLordRelation, R"({"RelType":2,"TargetLordID":"nobody"})")["Error"],
            "EC_ObjectNotFound");
  const std::pair<int, size_t> pages[] = {{0, 20}, {20, 20}, {40, 10}, {50, 0}};
  for (auto [base, size] : pages)
    EXPECT_EQ(ask(p::CommandID::GetLordRelationList,
                  R"({"RelType":2,"BaseIndex":)" + std::to_string(base) + "}")["Lords"]
                  .size(),
              size)
        << base;
  const auto removed = ask(p::CommandID::DelLordRelationList,
                           R"({"RelType":2,"TargetLordIDList":["lord-3","lord-99","lord-4"]})");
  EXPECT_EQ(removed["SuccessCount"], 2);
  EXPECT_EQ(
      ask(p::CommandID::GetLordRelationList, R"({"RelType":2,"BaseIndex":40})")["Lords"].size(),
      8u);
  // Blocks are a list of their own; blocking a friend ends the friendship.
  EXPECT_FALSE(ask(p::CommandID::AddLordRelation, R"({"RelType":1,"TargetLordID":"lord-5"})")
                   .contains("Error"));
  EXPECT_EQ(
      ask(p::CommandID::GetLordRelationList, R"({"RelType":1,"BaseIndex":0})")["Lords"].size(), 1u);
  EXPECT_EQ(
      ask(p::CommandID::GetLordRelationList, R"({"RelType":2,"BaseIndex":40})")["Lords"].size(),
      7u);
}
