// The field request families: the viewport gate and replies, the change-state watch, the own
// march lists and their bookkeeping, the march watch, single marches, auto-hunt, the speed-up
// lock, the watch tower and the town-move errors.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/AllianceWarInfo.h"
#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/MyAllianceInfo.h"
#include "core/SmallHolders.h"
#include "core/services/ErrorTables.h"
#include "core/services/Transport.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "routine/march/HubFieldHooks.h"
#include "rules/device/TableCache.h"
#include "rules/text/Notices.h"
#include "tables/groups/MonsterInvadeTable.h"
#include "tables/groups/RallyTable.h"
#include "tables/groups/TroopTable.h"

#include "HubTownFixture.h"

namespace hubtest {
namespace {

using Journal = std::vector<std::string>;
using core::services::NetGameState;
using nDataTables::ErrorCode;
using nDataTables::FieldObjType;
using nDataTables::MultiMarchCurrentState;
using nDataTables::SingleMarchCurrentState;
using nDataTables::SingleMarchPurpose;

// Records hold states, types and purposes as 16-bit numbers, so a test has to convert an enum
// before it stores or compares one.
template <class E>
uint16_t U(E e) {
  return static_cast<uint16_t>(e);
}

// Writes one journal line for each hook it hears, with the arguments in the text, so a test can
// check both the order of events and their content.
struct FieldView : core::GameNotification {
  // Not owned. It has to be set before the first hook can fire, because W writes through it
  // without a check.
  Journal* journal = nullptr;
  void W(const std::string& s) { journal->push_back(s); }
  void OnFieldViewport() override { W("viewport"); }
  void OnChangeFieldShortPalaceInfo() override { W("palace"); }
  void OnChangeFieldPalaceBallistaInfo() override { W("ballista"); }
  void OnMyMarchList() override { W("marchlist"); }
  void OnUpdateLordStamina() override { W("stamina"); }
  void OnRecallSingleMarch(const std::string& uuid) override { W("recall " + uuid); }
  void OnAccelerateOtherMarchFromRally(const std::string& multi, const std::string& single,
                                       int64_t end) override {
    W("joined " + multi + " " + single + " " + std::to_string(end));
  }
  void OnUseDefenseLeaderBuff(const pc::SingleMarchInfo& m) override {
    W("leader " + m.MarchUUID.value_or(""));
  }
  // Two digits follow the word: the first tells that a march is coming, the second that it is an
  // attack. "coming 10" is thus a march that is not hostile.
  void OnCangeExistMarchToWatchTower(bool coming, bool attack) override {
    W(std::string("coming ") + (coming ? "1" : "0") + (attack ? "1" : "0"));
  }
  void OnCangeExistBeCloseBeAttackMarch(bool close) override {
    W(std::string("close ") + (close ? "1" : "0"));
  }
};

// Builds one of the player's own marches. endTick is an absolute tick, so tests pass Now() plus a
// multiple of kSec; the target matters where units are counted as returning or a stamina cost is
// looked up.
pc::SingleMarchInfo March(const std::string& uuid, SingleMarchCurrentState state, int64_t endTick,
                          FieldObjType to = FieldObjType::FO_SmallMonster,
                          std::vector<pc::UnitObj> units = {}) {
  pc::SingleMarchInfo m;
  m.MarchUUID = uuid;
  m.CurrentState = U(state);
  m.FOType = U(to);
  m.Line->EndTick = endTick;
  m.Troop->Units = std::move(units);
  return m;
}

// Base of the field tests: a registered view that writes to the journal, the Field state, an open
// eye and a centre inside the continent. A test that wants a request refused has to take one of
// these away.
class HubFieldTest : public HubTownTest {
 protected:
  void SetUp() override {
    HubTownTest::SetUp();
    field_ = engine_->CreateObject("field")->AddComponent<FieldView>();
    // Set before the frame below, in which the view registers and can begin to hear hooks.
    field_->journal = &journal_;
    routine::GetFieldHooks().mainHudAlive = [] { return true; };
    Frame(0.01);
    // The start-up may have written events and sent requests. Both lists are emptied so that tests
    // can count from zero and use indexes into sent.
    journal_.clear();
    svc_.net.sent.clear();
    Field().centerCoordinate = {10, 10};
    Field().onFieldEye = true;
    svc_.ui.state = NetGameState::Field;
  }
  void TearDown() override {
    // The hooks are shared by all tests, and some hold references to a test's locals, so they have
    // to be dropped before the next test runs.
    routine::GetFieldHooks() = {};
    HubTownTest::TearDown();
  }
  static core::cFieldInfo& Field() { return *core::GameData::FieldInfo(); }
  // Creates the list record when there is none, so a test can write to it without a set-up of its
  // own. The optional vectors inside may still be empty and are filled or emplaced by the test.
  static pc::RspMyMarchList_data& MyList() {
    auto& list = core::GameData::MyTownInfo->MyMarchList_data;
    if (!list) list = std::make_shared<pc::RspMyMarchList_data>();
    return *list;
  }
  int64_t Now() const { return svc_.net.tick; }
  std::size_t Sent(CommandID c) const { return svc_.net.Count(c); }

  FieldView* field_ = nullptr;
};

// ---- Viewport --------------------------------------------------------------------------------

TEST_F(HubFieldTest, TheViewportGateRefusesWithoutSendingOrCallingBack) {
  // Each case breaks one condition of the gate: the state, the open eye, a coordinate inside the
  // continent or a coordinate at all. A refusal is silent, so a caller must not count on its
  // callback to go on.
  struct Case {
    const char* what;
    NetGameState state;
    bool eye;
    std::vector<int32_t> at;
  };
  const Case cases[] = {
      {"in the town", NetGameState::MyTown, true, {10, 10}},
      {"eye closed", NetGameState::Field, false, {10, 10}},
      {"x below the continent", NetGameState::Field, true, {-1, 5}},
      {"x past the continent", NetGameState::Field, true, {1000, 0}},
      {"no coordinate", NetGameState::Field, true, {}},
  };
  for (const Case& c : cases) {
    svc_.ui.state = c.state;
    Field().onFieldEye = c.eye;
    // One flag serves all three requests, because none of them may call back. It is captured by
    // reference, which is fine here as nothing was sent that could answer later.
    bool called = false;
    hub_->ReqObjectByFieldViewportBoth(c.at, [&] { called = true; });
    hub_->ReqMarchListByViewport(c.at, [&] { called = true; });
    hub_->ReqMarchListByViewportOfBoth(c.at, [&] { called = true; });
    EXPECT_TRUE(svc_.net.sent.empty()) << c.what;
    EXPECT_FALSE(called) << c.what;
  }
  // Outside Field and Login the march dispatcher sends nothing; the create-move form does.
  svc_.ui.state = NetGameState::WorldConquest;
  Field().onFieldEye = true;
  hub_->ReqMarchListByViewportOfBoth({10, 10}, {});
  EXPECT_TRUE(svc_.net.sent.empty());
  // The form used for creating a move object does not stop at the state check, so it sends even in
  // WorldConquest. It asks without the waiting indicator.
  hub_->ReqMarchListByViewportOfBothForCreateMoveObj({10, 10}, FieldObjType::FO_Town,
                                                     nDataTables::StackableType::ST_None, false);
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.sent[0].command, CommandID::SingleMarchListByViewport);
  EXPECT_EQ(svc_.net.sent[0].sendType, net::SendType::NotIndicator);
}

// An invasion of stage 4 has its name row.
void InstallInvasionStage4() {
  auto invade = std::make_shared<nDataTables::cMonsterInvadeTable>();
  invade->MonsterInvade_Stage = {{.MonsterInvadeStage = 4, .MonsterInvadeNameStringKey = 40}};
  datatables::Install(invade);
}

// The singles reply triggers the rally request, and the caller's callback waits for the second
// reply. Monster marches come in a list of their own; they are turned into ordinary field marches
// and put behind the players' ones, so the stored order is p, m, r.
TEST_F(HubFieldTest, TheMarchChainAsksSinglesThenRalliesAndKeepsMonsterMarchesLast) {
  InstallInvasionStage4();
  // {0} takes the stage and {1} the name. The name has no text here and shows as its table and
  // key, which gives "Lv.4 String_Name_MonsterInvade:40".
  svc_.localization.texts[{"String_UI_Field", 57}] = "Lv.{0} {1}";
  bool called = false;
  hub_->ReqMarchListByViewport({10, 10}, [&] { called = true; });
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  auto singles = std::make_shared<pc::RspSingleMarchListByViewport_data>();
  pc::FieldSingleMarch player;
  player.MarchUUID = "p";
  singles->SingleMarchList->push_back(player);
  pc::FieldMonsterMarch monster;
  monster.MonsterMarchUUID = "m";
  monster.MarchType = U(nDataTables::MonsterMarchType::MMT_MonsterInvade);
  monster.MonsterMarchJson = R"({"InvadeStage":4})";
  singles->MonsterMarchList->push_back(monster);
  // It still carries the JSON with stage 4, but its type is not the invasion's. The stage must
  // stay 0 and the nickname unset, which proves that the type is checked before the text is read.
  pc::FieldMonsterMarch roaming = monster;  // not an invasion: its text is not read
  roaming.MonsterMarchUUID = "r";
  roaming.MarchType = 0;
  singles->MonsterMarchList->push_back(roaming);
  svc_.net.Reply(0, singles);
  ASSERT_EQ(svc_.net.sent.size(), 2u);
  EXPECT_EQ(svc_.net.sent[1].command, CommandID::MultiMarchListByViewport);
  // The chain is only half done, so the callback must not have run yet.
  EXPECT_FALSE(called);
  svc_.net.Reply(1, std::make_shared<pc::RspMultiMarchListByViewport_data>());
  EXPECT_TRUE(called);
  const auto& stored = Field().rspMarchListByViewport_data->SingleMarchList;
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(*stored[0].MarchUUID, "p");
  // A monster march is an attack on a town with no lord or alliance (it once kept state,
  // target and purpose 0, so an invasion of my town was classed as any other march).
  for (const auto* m : {&stored[1], &stored[2]}) {
    EXPECT_EQ(m->CurrentState, U(SingleMarchCurrentState::SMCS_MovingToDest));
    EXPECT_EQ(m->DstFOType, U(FieldObjType::FO_Town));
    EXPECT_EQ(m->Purpose, U(SingleMarchPurpose::SMPP_Attack));
    EXPECT_EQ(m->LordID, std::optional<std::string>(""));
    EXPECT_EQ(m->AllianceUUID, std::optional<std::string>(""));
    ASSERT_TRUE(m->Troop);
    EXPECT_EQ(m->Troop->TroopUUID, std::optional<std::string>(""));
  }
  EXPECT_EQ(*stored[1].MarchUUID, "m");
  EXPECT_EQ(stored[1].InvadeStage, 4);
  EXPECT_EQ(stored[1].LordTownLevel, 4);
  EXPECT_EQ(stored[1].LordNickname.value_or(""), "Lv.4 String_Name_MonsterInvade:40");
  EXPECT_EQ(stored[2].InvadeStage, 0);
  EXPECT_FALSE(stored[2].LordNickname.has_value());

  // An error on the first reply ends the chain.
  hub_->ReqMarchListByViewport({10, 10}, {});
  auto failed = std::make_shared<pc::RspSingleMarchListByViewport_data>();
  failed->Error = ErrorCode::EC_Apifail;
  svc_.net.Reply(2, failed);
  // Requests 0 and 1 belong to the first chain and 2 is the refused one. A fourth would be the
  // rally request that must not follow an error.
  EXPECT_EQ(svc_.net.sent.size(), 3u);
}

// The first call sends and closes the eye; the second finds it closed and does nothing. A viewport
// request is then refused by the same flag, so the one CloseEye stays the only request.
TEST_F(HubFieldTest, CloseEyeGoesOutOnce) {
  hub_->ReqCloseEye();
  hub_->ReqCloseEye();
  EXPECT_EQ(Sent(CommandID::CloseEye), 1u);
  EXPECT_FALSE(Field().onFieldEye);
  hub_->ReqFieldViewport();
  EXPECT_EQ(svc_.net.sent.size(), 1u);
}

// The two fields by which the stored and the new ballista lists are compared: the type identifies
// the ballista and the occupier tells who holds it.
pc::FieldPalaceObjShortInfo Ballista(uint16_t type, const std::string& occupier) {
  pc::FieldPalaceObjShortInfo b;
  b.FOType = type;
  b.OccupierLordUUID = occupier;
  return b;
}

// The comparison walks the stored list and looks each ballista up in the new one. An entry that is
// only new therefore goes unnoticed, while a stored one that has vanished counts as a change.
TEST_F(HubFieldTest, ObjectRepliesTellPalaceAndBallistaChangesAndSortFortresses) {
  Field().RspFieldViewport_data->FieldPalaceFortress =
      std::vector<pc::FieldPalaceObjShortInfo>{Ballista(50, "a"), Ballista(51, "b")};
  auto reply = [&](std::vector<pc::FieldPalaceObjShortInfo> ballistas) {
    auto rsp = std::make_shared<pc::RspFieldViewport_data>();
    rsp->FieldPalaceFortress = std::move(ballistas);
    return rsp;
  };
  hub_->ReqObjectByFieldViewportBoth({10, 10});
  // A ballista only the new list has is no change.
  auto first = reply({Ballista(50, "a"), Ballista(51, "b"), Ballista(52, "c")});
  pc::FieldAllianceFortressShortInfo late, early;
  late.ConstructedTick = 300;
  early.ConstructedTick = 100;
  // Given in the wrong order on purpose: the hub has to sort the stored fortresses by their
  // construction tick, here to 100 and 300.
  first->FieldAlFortress = std::vector<pc::FieldAllianceFortressShortInfo>{late, early};
  svc_.net.Reply(0, first);
  EXPECT_EQ(journal_, (Journal{"viewport"}));
  const auto& fortresses = *Field().RspFieldViewport_data->FieldAlFortress;
  EXPECT_EQ(fortresses[0].ConstructedTick, 100);
  EXPECT_EQ(fortresses[1].ConstructedTick, 300);

  // A stored ballista whose type the new list lacks is.
  journal_.clear();
  hub_->ReqObjectByFieldViewportBoth({10, 10});
  // The first reply has become the stored list, so 51 and 52 are both missing now. That still
  // gives a single "ballista", told before "viewport".
  svc_.net.Reply(1, reply({Ballista(50, "a")}));
  EXPECT_EQ(journal_, (Journal{"ballista", "viewport"}));
}

TEST_F(HubFieldTest, AnEndedBuildingStateIsRefreshedOnceAndNeverFasterThanOnceASecond) {
  // Makes a viewport reply with one depot whose current state ends at the given tick. It stands at
  // 12, 12, away from the view's centre, so the test can tell which of the two positions the
  // follow-up asks for.
  auto withDepot = [&](int64_t end) {
    auto rsp = std::make_shared<pc::RspFieldViewport_data>();
    pc::FieldAllianceDepotShortInfo depot;
    depot.Pos = std::vector<int32_t>{12, 12};
    depot.CurrentStateEndTick = end;
    rsp->FieldAlDepot = std::vector<pc::FieldAllianceDepotShortInfo>{depot};
    return rsp;
  };
  const int64_t end = Now() + kSec;
  hub_->ReqObjectByFieldViewportBoth({10, 10});
  // Only an end that lies strictly before now is due. If equality counted, this reply would at
  // once ask for another one.
  svc_.net.Reply(0, withDepot(Now()));  // ends exactly now: not yet due
  EXPECT_EQ(Sent(CommandID::FieldViewport), 1u);
  // Answers the same request again; this reply takes the place of the one before, and the watch
  // now waits for an end one second ahead.
  svc_.net.Reply(0, withDepot(end));
  Frame(0.5);
  EXPECT_EQ(Sent(CommandID::FieldViewport), 1u);
  Frames(3, 0.6);  // past the end: one request at the centre, and the watch ends
  ASSERT_EQ(Sent(CommandID::FieldViewport), 2u);
  // The follow-up asks for the view's centre at 10, 10, not for the depot's own position.
  EXPECT_EQ(*svc_.net.Request<pc::ReqFieldViewport_data>(1)->FieldPos,
            (std::vector<int32_t>{10, 10}));
  // No reply has come, and five seconds go by without a second request: the watch doesn't repeat
  // itself until a new reply starts it again.
  Frames(5, 1.0);
  EXPECT_EQ(Sent(CommandID::FieldViewport), 2u);

  // The server still reports the passed end (a local clock ahead of it): the next follow-up
  // waits a second instead of going out at the round-trip rate.
  svc_.net.Reply(1, withDepot(end));
  EXPECT_EQ(Sent(CommandID::FieldViewport), 2u);
  // Half a second after the reply is too early. The two frames below bring it to 1.7 s, past the
  // one-second pause, and the next request goes out.
  Frame(0.5);
  EXPECT_EQ(Sent(CommandID::FieldViewport), 2u);
  Frames(2, 0.6);
  EXPECT_EQ(Sent(CommandID::FieldViewport), 3u);
}

TEST_F(HubFieldTest, ObservedMarchChangesAskForObserverObjects) {
  // Both the observe flag and a connection to the observed continent are set, as the hub is about
  // to send over that connection.
  Field().checkObserveContinent = true;
  Field().observeContinentConn = std::make_shared<packet_client2login::ContinentConn>();
  // Builds marches as the server sends them, from pairs of UUID and state, and turns them into the
  // class the viewport record stores.
  auto field = [](std::vector<std::pair<std::string, uint16_t>> marches) {
    std::vector<pc::FieldSingleMarch> out;
    for (auto& [uuid, state] : marches) {
      pc::FieldSingleMarch m;
      m.MarchUUID = uuid;
      m.CurrentState = state;
      out.push_back(m);
    }
    return core::GetFieldSingleMarch_ClaList(out);
  };
  struct Case {
    std::vector<std::pair<std::string, uint16_t>> stored, fresh;
    std::size_t requests;
  };
  // A march that is new (B) or whose state differs (5 to 7) leads to one request. Equal lists and
  // two empty lists lead to none.
  const Case cases[] = {
      {{{"A", 5}}, {{"A", 5}, {"B", 5}}, 1},
      {{{"A", 5}}, {{"A", 7}}, 1},
      {{{"A", 5}}, {{"A", 5}}, 0},
      {{}, {}, 0},
  };
  for (const Case& c : cases) {
    svc_.net.sent.clear();
    // Written for each case, because the call below may replace the stored list with the fresh
    // one.
    Field().rspMarchListByViewport_data->SingleMarchList = field(c.stored);
    hub_->RspFieldViewMarchList_Observe(field(c.fresh), {});
    EXPECT_EQ(Sent(CommandID::ObserverViewFO), c.requests);
    if (c.requests) {
      // The observed continent is reached through the second connection, so the request must not
      // go to the main one.
      EXPECT_EQ(svc_.net.sent[0].clientType, net::NetworkClientType::Sub);
    }
  }
}

// ---- Own march lists -------------------------------------------------------------------------

TEST_F(HubFieldTest, AMarchListReplyWithArrivedMarchesAsksForStayingInfoOnce) {
  // Both marches are on their way in the stored list and arrived in the reply. The two changes
  // share one request for the staying info, and the views hear of the new list once.
  MyList().SingleInfoList = std::vector<pc::SingleMarchInfo>{
      March("a", SingleMarchCurrentState::SMCS_MovingToDest, Now() + 99 * kSec),
      March("b", SingleMarchCurrentState::SMCS_MovingToDest, Now() + 99 * kSec)};
  hub_->ReqMyMarchList();
  auto arrived = std::make_shared<pc::RspMyMarchList_data>();
  arrived->SingleInfoList =
      std::vector<pc::SingleMarchInfo>{March("a", SingleMarchCurrentState::SMCS_ArrivedAtDest, 0),
                                       March("b", SingleMarchCurrentState::SMCS_ArrivedAtDest, 0)};
  svc_.net.Reply(0, arrived);
  EXPECT_EQ(Sent(CommandID::MySingleMarchStayingInfo), 1u);
  EXPECT_EQ(journal_, (Journal{"marchlist"}));

  // Marches that vanished trigger nothing.
  MyList().SingleInfoList = std::vector<pc::SingleMarchInfo>{
      March("c", SingleMarchCurrentState::SMCS_MovingToDest, Now() + 99 * kSec)};
  hub_->ReqMyMarchList();
  svc_.net.Reply(svc_.net.sent.size() - 1, std::make_shared<pc::RspMyMarchList_data>());
  EXPECT_EQ(Sent(CommandID::MySingleMarchStayingInfo), 1u);
}

// A gathering entry that disappears means that a march has left its farm, so the march list has to
// be asked for again. Two farms vanish at once here, and one request covers both.
TEST_F(HubFieldTest, AStayingReplyMissingAGatheringEntryAsksForTheMarchListOnce) {
  auto staying = [](std::vector<std::string> farms, std::vector<std::string> wonders) {
    auto rsp = std::make_shared<pc::RspMySingleMarchStayingInfo_data>();
    for (auto& f : farms) {
      pc::MyFieldFarmGatheringInfo e;
      e.MarchUUID = f;
      rsp->FarmInfo->push_back(e);
    }
    for (auto& w : wonders) {
      pc::MyFieldAllianceWonderOccupyingInfo e;
      e.MarchUUID = w;
      rsp->AlWonderInfo->push_back(e);
    }
    return rsp;
  };
  Field().rspMySingleMarchStayingInfo_data = staying({"f1", "f2"}, {"w"});
  hub_->ReqMySingleMarchStayingInfo();
  svc_.net.Reply(0, staying({}, {"w"}));
  EXPECT_EQ(Sent(CommandID::MyMarchList), 1u);
  hub_->ReqMySingleMarchStayingInfo();
  // Request 0 was the first staying info, 1 the march list it led to and 2 the second staying
  // info. The stored record holds just the wonder by now, and losing that asks for nothing.
  svc_.net.Reply(2, staying({}, {}));  // only the wonder is gone
  EXPECT_EQ(Sent(CommandID::MyMarchList), 1u);
}

// The sort order keeps a UUID that is found among the single marches or the rallies. gone1 and
// gone2 stand next to each other and gone3 at the end, the places where erasing during a walk
// easily skips an entry or runs past the last one.
TEST_F(HubFieldTest, BookkeepingPrunesTheSortOrderAndCountsUnitsOnTheirWayHome) {
  Field().marchUUIDForMarchListSort = {"keep1", "gone1", "gone2", "keep2", "gone3"};
  MyList().SingleInfoList = std::vector<pc::SingleMarchInfo>{
      March("keep1", SingleMarchCurrentState::SMCS_MovingToDest, 0)};
  pc::MultiMarchInfo rally;
  rally.MultiMarchUUID = "keep2";
  MyList().MultiInfoList = std::vector<pc::MultiMarchInfo>{rally};
  hub_->RemoveMarchUUIDListForMarchListSort();
  EXPECT_EQ(Field().marchUUIDForMarchListSort, (std::vector<std::string>{"keep1", "keep2"}));

  struct Case {
    pc::SingleMarchInfo march;
    int32_t expected;  // the temporary count of unit type 3 afterwards
  };
  // The counts add up from case to case, so their order matters: 5, then 5 + 2 = 7, then 7 + 1 =
  // 8. A march returning home or going to a camp or a resource tile brings its units into the
  // temporary list; an attack on a town doesn't, so its 50 leave the count at 8.
  const Case cases[] = {
      {March("home", SingleMarchCurrentState::SMCS_ReturningToHome, 0, FieldObjType::FO_Town,
             {Unit(3, 5)}),
       5},
      {March("camp", SingleMarchCurrentState::SMCS_MovingToDest, 0, FieldObjType::FO_Camp,
             {Unit(3, 2)}),
       7},
      {March("farm", SingleMarchCurrentState::SMCS_MovingToDest, 0, FieldObjType::FO_Wood,
             {Unit(3, 1), Unit(4, 9)}),
       8},
      {March("attack", SingleMarchCurrentState::SMCS_MovingToDest, 0, FieldObjType::FO_Town,
             {Unit(3, 50)}),
       8},
  };
  for (const Case& c : cases) {
    // The march has to be listed first, since the removal by UUID takes the units from the listed
    // record.
    MyList().SingleInfoList->push_back(c.march);
    hub_->RemoveSinglemarchInfo(*c.march.MarchUUID);
    const auto& temp = Field().tempMarchList;
    // Looked up by type, because the farm case adds a second type and the order of the list is not
    // part of the rule.
    auto it =
        std::find_if(temp.begin(), temp.end(), [](const pc::UnitObj& u) { return u.Type == 3; });
    ASSERT_NE(it, temp.end());
    EXPECT_EQ(it->Count, c.expected) << *c.march.MarchUUID;
  }
  // By record the temporary list is left alone.
  const auto byRecord = March("rec", SingleMarchCurrentState::SMCS_ReturningToHome, 0,
                              FieldObjType::FO_Town, {Unit(3, 100)});
  MyList().SingleInfoList->push_back(byRecord);
  // This overload takes the march out of the list in the same way but doesn't count its units. The
  // 100 must not show up, and keep1 is the single march left.
  hub_->RemoveSinglemarchInfo(byRecord);
  EXPECT_EQ(Field().tempMarchList[0].Count, 8);
  EXPECT_EQ(MyList().SingleInfoList->size(), 1u);
}

// The 100 marches and m100 fill the list to 101 entries. m101 then pushes out the oldest, m0, and
// the size stays the same.
TEST_F(HubFieldTest, TheArrivalListKeepsTheNewest101) {
  for (int i = 0; i < 100; ++i) hub_->AddArrivalMarch("m" + std::to_string(i));
  hub_->AddArrivalMarch("m100");
  EXPECT_EQ(Field().arrivalTownSingleMarchUUIDList.size(), 101u);
  hub_->AddArrivalMarch("m101");
  EXPECT_EQ(Field().arrivalTownSingleMarchUUIDList.size(), 101u);
  EXPECT_FALSE(hub_->CheckHaveArrivalMarch("m0"));
  EXPECT_TRUE(hub_->CheckHaveArrivalMarch("m101"));
}

// ---- The march watch -------------------------------------------------------------------------

TEST_F(HubFieldTest, AnEndedMarchLeavesAtOnceAndTheListsAreAskedForOnceAfterTheServersTurn) {
  // Without a watch tower the hub doesn't ask for detected marches, and the third request expected
  // below would be missing.
  Buildings().push_back(Building(60, nDataTables::BuildingType::BT_WatchTower, 1));
  // Only the march heading for its target is taken out at its end. "back" is past its end after
  // the first frame, and "there" has arrived, yet both stay until the server sends a new list.
  MyList().SingleInfoList = std::vector<pc::SingleMarchInfo>{
      March("out", SingleMarchCurrentState::SMCS_MovingToDest, Now() + kSec / 2),
      March("back", SingleMarchCurrentState::SMCS_ReturningToHome, Now()),
      March("there", SingleMarchCurrentState::SMCS_ArrivedAtDest, Now())};
  Frame(0.4);
  EXPECT_EQ(MyList().SingleInfoList->size(), 3u);
  Frame(0.2);  // "out" has ended: it leaves this frame
  ASSERT_EQ(MyList().SingleInfoList->size(), 2u);
  EXPECT_TRUE(svc_.net.sent.empty());
  // The hub leaves the server some time to process the arrival. Nothing is sent 0.4 s after the
  // removal, and all three requests are out 0.7 s after it.
  Frames(4, 0.1);
  EXPECT_TRUE(svc_.net.sent.empty());
  Frames(3, 0.1);
  EXPECT_EQ(Commands(), (std::vector<std::string>{"MySingleMarchStayingInfo", "MyMarchList",
                                                  "DetectMarchingToWatchTower"}));
  // Two more seconds bring no further request: the removal asks once, and the marches that stay in
  // the list don't set off another round.
  Frames(20, 0.1);
  EXPECT_EQ(svc_.net.sent.size(), 3u);
}

TEST_F(HubFieldTest, ARefusedReRequestGoesToTheCommonErrorAndTheListsKeepWhatTheWatchLeft) {
  Buildings().push_back(Building(60, nDataTables::BuildingType::BT_WatchTower, 1));
  MyList().SingleInfoList = std::vector<pc::SingleMarchInfo>{
      March("out", SingleMarchCurrentState::SMCS_MovingToDest, Now() + kSec / 2),
      March("there", SingleMarchCurrentState::SMCS_ArrivedAtDest, Now())};
  // Gives the arrived march a gathering entry that lasts well beyond the test, so the refused
  // staying reply has a stored record it could damage.
  auto staying = std::make_shared<pc::RspMySingleMarchStayingInfo_data>();
  pc::MyFieldFarmGatheringInfo farm;
  farm.MarchUUID = "there";
  farm.EndTick = Now() + 99 * kSec;
  staying->FarmInfo = std::vector<pc::MyFieldFarmGatheringInfo>{farm};
  Field().rspMySingleMarchStayingInfo_data = staying;
  Frames(14, 0.1);
  ASSERT_EQ(Commands(), (std::vector<std::string>{"MySingleMarchStayingInfo", "MyMarchList",
                                                  "DetectMarchingToWatchTower"}));
  for (const auto& sent : svc_.net.sent)
    EXPECT_TRUE(net::UsesCommonErrorAction(sent.sendType)) << static_cast<int>(sent.command);
  auto refusedStaying = std::make_shared<pc::RspMySingleMarchStayingInfo_data>();
  refusedStaying->Error = ErrorCode::EC_Apifail;
  // The replies are given in the order of the requests: 0 is the staying info and 1 the march
  // list.
  svc_.net.Reply(0, refusedStaying);
  auto refusedList = std::make_shared<pc::RspMyMarchList_data>();
  refusedList->Error = ErrorCode::EC_Apifail;
  svc_.net.Reply(1, refusedList);
  ASSERT_EQ(svc_.net.errors.size(), 2u);
  EXPECT_EQ(svc_.net.errors[1].first, CommandID::MyMarchList);
  // The ended march stays out, the others stay in, and nothing is asked again.
  ASSERT_EQ(MyList().SingleInfoList->size(), 1u);
  EXPECT_EQ(MyList().SingleInfoList->front().MarchUUID, "there");
  // Compares the pointers, so even an equal copy would fail: a refused reply must not replace the
  // stored record.
  EXPECT_EQ(Field().rspMySingleMarchStayingInfo_data, staying);
  // Three seconds without a new request show that a refusal doesn't set off a retry, which could
  // otherwise repeat for as long as the server refuses.
  Frames(30, 0.1);
  EXPECT_EQ(svc_.net.sent.size(), 3u);
}

TEST_F(HubFieldTest, TheWatchJudgesRalliesAndViewportMarchesByTheirOwnRules) {
  auto rally = [&](const std::string& uuid, MultiMarchCurrentState state, int64_t start,
                   int64_t end) {
    pc::MultiMarchInfo m;
    m.MultiMarchUUID = uuid;
    m.CurrentState = U(state);
    m.MultiMarchStartTick = start;
    m.Line->EndTick = end;
    return m;
  };
  MyList().SingleInfoList.emplace();
  // A waiting rally is judged by its start tick, so "wait" goes although its line ends 99 s from
  // now. An end of 0 doesn't count as passed, and a dispersed rally is left to the server's next
  // list, so "zero" and "gone" remain.
  MyList().MultiInfoList = std::vector<pc::MultiMarchInfo>{
      rally("wait", MultiMarchCurrentState::MMCS_Waiting, Now() - 1, Now() + 99 * kSec),
      rally("zero", MultiMarchCurrentState::MMCS_ArrivedAtDest, 0, 0),
      rally("gone", MultiMarchCurrentState::MMCS_Dispersed, 0, Now() - 1)};
  auto viewport = [&](const std::string& uuid, FieldObjType to) {
    core::FieldSingleMarch_Cla m;
    m.MarchUUID = uuid;
    m.CurrentState = U(SingleMarchCurrentState::SMCS_MovingToDest);
    m.DstFOType = U(to);
    m.Line->EndTick = Now() - 1;
    return m;
  };
  // Both marches ended one tick ago and differ only in their target. The one to FO_AllianceFarm1
  // stays; the other one leaves the list and gives the single battle icon.
  Field().rspMarchListByViewport_data->SingleMarchList = {
      viewport("farm1", FieldObjType::FO_AllianceFarm1),
      viewport("farm2", FieldObjType::FO_AllianceFarm2)};
  int icons = 0;
  routine::GetFieldHooks().createMarchBattleIcon = [&](const auto&, const auto&, bool check) {
    EXPECT_TRUE(check);
    ++icons;
  };
  Frame(0.01);
  ASSERT_EQ(MyList().MultiInfoList->size(), 2u);  // the waiting rally ends by its start tick
  EXPECT_EQ(*(*MyList().MultiInfoList)[0].MultiMarchUUID, "zero");
  const auto& left = Field().rspMarchListByViewport_data->SingleMarchList;
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(*left[0].MarchUUID, "farm1");
  EXPECT_EQ(icons, 1);

  // Outside the field the viewport is not watched.
  svc_.ui.state = NetGameState::MyTown;
  // Has ended like farm2 did, but in the town state the viewport list is not looked at, so it
  // joins farm1 and both remain.
  Field().rspMarchListByViewport_data->SingleMarchList.push_back(
      viewport("x", FieldObjType::FO_Town));
  Frame(0.01);
  EXPECT_EQ(Field().rspMarchListByViewport_data->SingleMarchList.size(), 2u);
}

// ---- Single marches and stamina -------------------------------------------------------------

TEST_F(HubFieldTest, AMarchReplyAddsTheMarchTakesTheUnitsAndChargesForTheServersPurpose) {
  auto troops = std::make_shared<nDataTables::cTroopTable>();
  nDataTables::cSingleMarch_UseStamina cost;
  // The table has one row: scouting a level-3 town costs 7. The other two purposes have no row and
  // cost nothing.
  cost.TargetFieldObjectType = FieldObjType::FO_Town;
  cost.FieldObjLevel = 3;
  cost.MarchPurpose = SingleMarchPurpose::SMPP_Scout;
  cost.UseStemina = 7;
  troops->SingleMarch_UseStamina.push_back(cost);
  datatables::Install(troops);
  auto& lord = core::GameData::MyTownInfo->MyLordInfo_data;
  lord = std::make_shared<pc::RspMyLordInfo_data>();
  lord->LordInfo->Stamina = 20;
  core::GameData::MyTownInfo->MyTroopInTown_data = std::make_shared<pc::RspMyTroopInTown_data>();
  core::GameData::MyTownInfo->MyTroopInTown_data->Troop->Units =
      std::vector<pc::UnitObj>{Unit(3, 10), Unit(4, 5)};

  struct Case {
    SingleMarchPurpose served;
    std::vector<std::string> attribution;
    int32_t stamina;
  };
  // Each request below asks for an attack, while the reply names the purpose in the first column.
  // Stamina falls from 20 to 13 for the scout and stays there, and the attribution event also
  // follows the reply.
  const Case cases[] = {
      {SingleMarchPurpose::SMPP_Scout, {"War_scout"}, 13},
      {SingleMarchPurpose::SMPP_Attack, {"War_attack"}, 13},
      {SingleMarchPurpose::SMPP_SupportResource, {}, 13},
  };
  for (const Case& c : cases) {
    // Events pile up over the cases, so just the names added after this mark are compared.
    const auto before = svc_.attribution.Events().size();
    // Asked as an attack on a level-3 town; the server answers with its own purpose.
    hub_->ReqSingleMarch(FieldObjType::FO_Town, 3, SingleMarchPurpose::SMPP_Attack, {5, 5},
                         {Unit(3, 4)}, core::voidDelegate{});
    auto rsp = std::make_shared<pc::RspSingleMarch_data>();
    *rsp->MarchInfo =
        March("m" + base::EnumName(c.served), SingleMarchCurrentState::SMCS_MovingToDest,
              Now() + 99 * kSec, FieldObjType::FO_Town, {Unit(3, 4), Unit(4, 5)});
    // Differs from what was asked in two of the three cases. A charge taken from the request would
    // find no row for an attack and leave the stamina at 20.
    rsp->MarchInfo->Purpose = U(c.served);
    ReplyLast(rsp);
    std::vector<std::string> sent;
    for (auto i = before; i < svc_.attribution.Events().size(); ++i)
      sent.push_back(svc_.attribution.Events()[i].name);
    EXPECT_EQ(sent, c.attribution) << base::EnumName(c.served);
    EXPECT_EQ(lord->LordInfo->Stamina, c.stamina) << base::EnumName(c.served);
    if (c.served == SingleMarchPurpose::SMPP_Scout) {
      EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "stamina"), 1);
      // The sound follows what was asked (an attack on a town): none.
      EXPECT_EQ(town_.fake.Count("se:collect_treasure"), 0);
    }
  }
  EXPECT_EQ(MyList().SingleInfoList->size(), 3u);
  const auto& units = *core::GameData::MyTownInfo->MyTroopInTown_data->Troop->Units;
  // The units are those of the reply, which also lists 5 of type 4 that the request didn't name. A
  // type is removed once nothing is left of it, even when the last march takes more than there is:
  // 10, 6, 2, gone.
  ASSERT_EQ(units.size(), 0u);  // 10 - 3 x 4 and 5 - 5: both types gone
  EXPECT_EQ(Sent(CommandID::MyLordInfo), 3u);

  // A success without its march record is ignored whole: no march, no charge, no callback.
  bool called = false;
  hub_->ReqSingleMarch(FieldObjType::FO_Town, 3, SingleMarchPurpose::SMPP_Scout, {5, 5},
                       {Unit(3, 4)}, core::voidDelegate([&] { called = true; }));
  auto bare = std::make_shared<pc::RspSingleMarch_data>();
  // The reply reports no error but has no march. Nothing may be read from it, and the request for
  // the lord record that follows a normal success isn't sent either, so the count stays at 3.
  bare->MarchInfo.reset();
  ReplyLast(bare);
  EXPECT_FALSE(called);
  EXPECT_EQ(MyList().SingleInfoList->size(), 3u);
  EXPECT_EQ(lord->LordInfo->Stamina, 13);
  EXPECT_EQ(Sent(CommandID::MyLordInfo), 3u);
}

// The local charges: no row costs nothing and tells nobody; a cost above the stamina leaves it
// below zero until the next lord record.
TEST_F(HubFieldTest, StaminaChargesMirrorTheServerWithoutAFloor) {
  auto troops = std::make_shared<nDataTables::cTroopTable>();
  nDataTables::cSingleMarch_UseStamina single;
  single.TargetFieldObjectType = FieldObjType::FO_Town;
  single.FieldObjLevel = 1;
  single.MarchPurpose = SingleMarchPurpose::SMPP_Attack;
  single.UseStemina = 30;
  troops->SingleMarch_UseStamina.push_back(single);
  datatables::Install(troops);
  auto rallies = std::make_shared<nDataTables::cRallyTable>();
  nDataTables::cMultiMarch_UseStamina rally;
  rally.TargetFieldObjectType = FieldObjType::FO_BanditNest;
  rally.FieldObjectLevel = 1;
  rally.EntryCostStamina = 10;
  rallies->MultiMarch_UseStamina.push_back(rally);
  datatables::Install(rallies);
  auto& lord = core::GameData::MyTownInfo->MyLordInfo_data;
  lord = std::make_shared<pc::RspMyLordInfo_data>();
  lord->LordInfo->Stamina = 25;
  auto notified = [this] { return std::count(journal_.begin(), journal_.end(), "stamina"); };

  // The table has a row for attacks but none for scouting, so the stamina stays at 25 and no view
  // is told.
  hub_->ConsumeSteminaForSinglemMarch(FieldObjType::FO_Town, 1, SingleMarchPurpose::SMPP_Scout);
  EXPECT_EQ(lord->LordInfo->Stamina, 25);
  EXPECT_EQ(notified(), 0);
  hub_->ConsumeSteminaForMultiMarch(FieldObjType::FO_BanditNest, 0);  // level 0 reads as 1
  EXPECT_EQ(lord->LordInfo->Stamina, 15);
  EXPECT_EQ(notified(), 1);
  // Level 0 reads as 1 here too, so the row with the cost of 30 applies: 15 - 30 = -15. The views
  // are told in this case as well.
  hub_->ConsumeSteminaForSinglemMarch(FieldObjType::FO_Town, 0, SingleMarchPurpose::SMPP_Attack);
  EXPECT_EQ(lord->LordInfo->Stamina, -15);
  EXPECT_EQ(notified(), 2);
}

// The leader-buff text needs both flags; each other combination gets the common text. Asking shows
// a popup and sends nothing until its OK button is pressed.
TEST_F(HubFieldTest, TheRecallAsksWithTheLeaderTextOnlyForTheBuffedOccupierAndTellsAfterTheStay) {
  struct Case {
    bool occupier, leader;
    const char* text;
  };
  const Case cases[] = {{true, true, "String_UI_LeaderBuff:14"},
                        {true, false, "String_UI_Alliance:10087"},
                        {false, true, "String_UI_Alliance:10087"},
                        {false, false, "String_UI_Alliance:10087"}};
  for (const Case& c : cases) {
    hub_->ReqRecallSingleMarch("m1", c.occupier, c.leader);
    EXPECT_EQ(svc_.popups.Last(), std::string("ok:|") + c.text + "|") << c.occupier << c.leader;
  }
  EXPECT_EQ(Sent(CommandID::RecallSingleMarch), 0u);  // nothing leaves before the OK

  MyList().SingleInfoList = std::vector<pc::SingleMarchInfo>{March(
      "m1", SingleMarchCurrentState::SMCS_ArrivedAtDest, Now() + 50 * kSec, FieldObjType::FO_Food)};
  // m1 goes through the OK button of the last popup above, while "gone" uses the form that sends
  // at once. Both have to be handled alike from the reply on.
  for (const std::string uuid : {"m1", "gone"}) {
    journal_.clear();
    if (uuid == "m1") {
      svc_.popups.okButton();
    } else {
      // The list doesn't hold this march. Its reply must neither add a record nor replace that of
      // m1, so the size stays 1, but the views are still told.
      hub_->ReqRecallSingleMarch(uuid);
    }
    ASSERT_EQ(svc_.net.sent.back().command, CommandID::RecallSingleMarch);
    auto rsp = std::make_shared<pc::RspRecallSingleMarch_data>();
    *rsp->MarchInfo = March(uuid, SingleMarchCurrentState::SMCS_ReturningToHome, Now() + 20 * kSec,
                            FieldObjType::FO_Food);
    ReplyLast(rsp);
    // The returning record replaces the staying one; an unknown march adds nothing.
    ASSERT_EQ(MyList().SingleInfoList->size(), 1u) << uuid;
    EXPECT_EQ(MyList().SingleInfoList->front().CurrentState,
              U(SingleMarchCurrentState::SMCS_ReturningToHome));
    // The recall reply first leads to a request for the staying info. The views hear "recall"
    // after that reply, so they never read a staying entry for a march that is already on its way
    // home.
    ASSERT_EQ(svc_.net.sent.back().command, CommandID::MySingleMarchStayingInfo) << uuid;
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "recall " + uuid), 0);
    ReplyLast(std::make_shared<pc::RspMySingleMarchStayingInfo_data>());
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "recall " + uuid), 1) << uuid;
  }
}

// ---- Rallies --------------------------------------------------------------------------------

TEST_F(HubFieldTest, ADeclaredRallyTakesItsUnitsOnlyOnceTheNewListIsIn) {
  // The rally's units leave the town record when the new march list arrives, not with the rally
  // reply. Taking them earlier would leave a time in which they are neither in the town nor in a
  // listed march.
  core::GameData::MyTownInfo->MyTroopInTown_data = std::make_shared<pc::RspMyTroopInTown_data>();
  core::GameData::MyTownInfo->MyTroopInTown_data->Troop->Units =
      std::vector<pc::UnitObj>{Unit(3, 10)};
  struct Case {
    bool leaderBuff, item;
    std::size_t wallets;
  };
  // A leader buff or an item is paid for, so the wallet is asked for again; a plain rally leaves
  // it alone.
  for (const Case& c : {Case{false, false, 0}, Case{true, false, 1}, Case{false, true, 1}}) {
    svc_.net.sent.clear();
    bool done = false;
    hub_->ReqRallyMultiMarch(c.leaderBuff, FieldObjType::FO_Town, 3,
                             nDataTables::MultiMarchPurpose::MMPP_Plunder, {5, 5}, {Unit(3, 2)},
                             nDataTables::RallyStandbyTimeType::RSTT_Common_5min, 0, c.item,
                             [&] { done = true; });
    EXPECT_EQ(svc_.net.sent.back().sendType, net::SendType::NotUseCommonErrorAction);
    auto rsp = std::make_shared<pc::RspRallyMultiMarch_data>();
    rsp->SingleMarchInfo->Troop->Units = std::vector<pc::UnitObj>{Unit(3, 2)};
    ReplyLast(rsp);
    EXPECT_EQ(Sent(CommandID::MyWalletInfo), c.wallets);
    EXPECT_EQ(Sent(CommandID::GetAllianceFieldObjInfo), 1u);  // the alliance's view of the rally
    EXPECT_FALSE(done);
    // Read after the rally reply and before the list reply. Each pass takes 2, so the town goes
    // from 10 over 8 and 6 to 4.
    const int32_t before = (*core::GameData::MyTownInfo->MyTroopInTown_data->Troop->Units)[0].Count;
    // Relies on the march list being the last request sent after the rally reply.
    svc_.net.Reply(svc_.net.sent.size() - 1, std::make_shared<pc::RspMyMarchList_data>());
    EXPECT_TRUE(done);
    EXPECT_EQ((*core::GameData::MyTownInfo->MyTroopInTown_data->Troop->Units)[0].Count, before - 2);
  }
  // A monster invasion refuses with its own notice; nothing leaves the town.
  svc_.net.sent.clear();
  hub_->ReqRallyMultiMarch(false, FieldObjType::FO_Town, 3,
                           nDataTables::MultiMarchPurpose::MMPP_Plunder, {5, 5}, {Unit(3, 2)},
                           nDataTables::RallyStandbyTimeType::RSTT_Common_5min, {});
  auto refused = std::make_shared<pc::RspRallyMultiMarch_data>();
  // The hub answers this code itself, so the common error list stays empty. The request remains
  // the only one: no list, wallet or alliance request follows a refusal.
  refused->Error = ErrorCode::EC_ProgressMonsterInvade;
  ReplyLast(refused);
  EXPECT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_TRUE(svc_.net.errors.empty());
}

// A donation changes the depot and a forced move the town's territory: each asks for it again.
TEST_F(HubFieldTest, AKickRefreshesOnlyTheAllianceWarLists) {
  hub_->ReqKickSingleMarchInRally("rally", "member");
  ASSERT_EQ(Sent(CommandID::KickSingleMarchInRally), 1u);
  // The replies below are matched by index, and this is the one of the kick itself.
  const std::size_t kick = svc_.net.sent.size() - 1;
  svc_.net.Reply(kick, std::make_shared<pc::RspKickSingleMarchInRally_data>());
  EXPECT_EQ(Sent(CommandID::AllianceGoingMultiMarchWarInfoList), 1u);
  EXPECT_EQ(Sent(CommandID::AllianceCommingMultiMarchWarInfoList), 1u);
  // The kicked march belongs to another member, so the player's own march list is not asked for.
  EXPECT_EQ(Sent(CommandID::MyMarchList), 0u);
}

TEST_F(HubFieldTest, ADonationAndAForcedMoveAskForWhatTheyChanged) {
  // The request alone changes nothing; the alliance's field objects are asked for once the
  // donation is confirmed.
  hub_->ReqSingleMarchDonateToAllianceDepot({5, 5}, {});
  ReplyLast(std::make_shared<pc::RspSingleMarchDonateToAllianceDepot_data>());
  EXPECT_EQ(Sent(CommandID::GetAllianceFieldObjInfo), 1u);
  svc_.net.sent.clear();
  // Two steps: the town record first, and its territory list when that reply is in, because the
  // territory depends on the position the record brings.
  hub_->AfterMoveTownByForced();
  ASSERT_EQ(Sent(CommandID::MyTownInfo), 1u);
  ReplyLast(std::make_shared<pc::RspMyTownInfo_data>());
  EXPECT_EQ(Sent(CommandID::MyTownTerritoryInfoList), 1u);
}

// ---- Auto-hunt -------------------------------------------------------------------------------

using HuntUnitPairs = std::vector<std::pair<int, int>>;
// Reduces units to pairs of type and count in their given order, so that a whole troop can be
// compared in one check.
HuntUnitPairs HuntUnitCounts(const std::vector<pc::UnitObj>& units) {
  HuntUnitPairs out;
  for (const auto& u : units) out.emplace_back(u.Type, u.Count);
  return out;
}

// Sets up one listed hunt with enough stamina and three tickets. It wants 1000 units of type 3 and
// 1000 of type 7, while the town has 500 and 2000, so the troop can't be sent as it is wished for.
class HubAutoHuntTest : public HubFieldTest {
 protected:
  void SetUp() override {
    HubFieldTest::SetUp();
    auto& lord = core::GameData::MyTownInfo->MyLordInfo_data;
    lord = std::make_shared<pc::RspMyLordInfo_data>();
    lord->LordInfo->Stamina = 100;
    lord->LordInfo->AutoHuntTicketCount = 3;
    core::GameData::MyTownInfo->MyTroopInTown_data = std::make_shared<pc::RspMyTroopInTown_data>();
    core::GameData::MyTownInfo->MyTroopInTown_data->Troop->Units =
        std::vector<pc::UnitObj>{Unit(3, 500), Unit(7, 2000)};
    MyList().SingleInfoList.emplace();
    entry_ = std::make_shared<core::AutoHuntMonster>();
    entry_->marchUUID = "hunt";
    entry_->reqSearchAndHuntMonster_data.FOType = U(FieldObjType::FO_SmallMonster);
    entry_->reqSearchAndHuntMonster_data.FOLevel = 2;
    entry_->reqSearchAndHuntMonster_data.Units =
        std::vector<pc::UnitObj>{Unit(3, 1000), Unit(7, 1000)};
    // The list shares the record with entry_, so a test sees the march and troop UUIDs that the
    // hub writes into it later.
    hub_->AddAutoHunt(entry_);
  }
  // The march comes home: the troops reply is what the decision waits for.
  void ComeHome() {
    hub_->ReqMyTroopInTownForEndRecallMarchOfMe("hunt");
    // Answers with the stored record itself, so coming home doesn't change the number of units in
    // the town.
    ReplyLast(core::GameData::MyTownInfo->MyTroopInTown_data);
  }
  std::shared_ptr<core::AutoHuntMonster> entry_;
};

// The tickets are checked when the march is home. Without one the hunt leaves the list, the player
// gets the notice and no request goes out.
TEST_F(HubAutoHuntTest, NoTicketsEndTheHuntWithItsNotice) {
  core::GameData::MyTownInfo->MyLordInfo_data->LordInfo->AutoHuntTicketCount = 0;
  ComeHome();
  EXPECT_EQ(svc_.popups.Last(), "notify:String_UI_Field:10103");
  EXPECT_TRUE(Field().autoHuntMonsterList.empty());
  EXPECT_EQ(Sent(CommandID::SearchAndHuntMonster), 0u);
}

TEST_F(HubAutoHuntTest, AShortWalletRetriesOnceWithTheTroopTrimmedToTownAndMarchLimits) {
  hub_->AddAutoHunt(entry_);  // already listed: unchanged
  EXPECT_EQ(Field().autoHuntMonsterList.size(), 1u);
  ComeHome();
  ASSERT_EQ(Sent(CommandID::SearchAndHuntMonster), 1u);
  EXPECT_EQ(svc_.net.sent.back().sendType, net::SendType::NotUseCommonErrorAction);
  // The first hunt already sends the trimmed troop (it once sent the stored 1000/1000).
  const auto first = svc_.net.Request<pc::ReqSearchAndHuntMonster_data>(svc_.net.sent.size() - 1);
  // Type 3 is first cut from 1000 to the 500 in town. 500 + 1000 is 300 above the limit of 1200 a
  // march, and the smallest type gives those up: 200 and 1000 remain.
  EXPECT_EQ(HuntUnitCounts(*first->Units), (HuntUnitPairs{{3, 200}, {7, 1000}}));
  auto refused = std::make_shared<pc::RspSearchAndHuntMonster_data>();
  refused->Error = ErrorCode::EC_InsufficientWallet;
  // A short wallet doesn't end the hunt at once. The hub first brings its records up to date and
  // decides again when the troops reply is in.
  ReplyLast(refused);  // the list and the troops are asked for first
  ASSERT_GE(svc_.net.sent.size(), 2u);
  ReplyLast(core::GameData::MyTownInfo->MyTroopInTown_data);
  ASSERT_EQ(Sent(CommandID::SearchAndHuntMonster), 2u);
  // The first try kept its refusal away from the common error action in order to retry. The second
  // is sent in the ordinary way, since no further try follows it.
  EXPECT_EQ(svc_.net.sent.back().sendType, net::SendType::None);
  // 1000/1000 wanted, 500/2000 in town, 1200 a march: the smallest type gives way.
  const auto req = svc_.net.Request<pc::ReqSearchAndHuntMonster_data>(svc_.net.sent.size() - 1);
  ASSERT_EQ(req->Units->size(), 2u);
  EXPECT_EQ((*req->Units)[0].Type, 3);
  EXPECT_EQ((*req->Units)[0].Count, 200);
  EXPECT_EQ((*req->Units)[1].Count, 1000);

  auto sent = std::make_shared<pc::RspSearchAndHuntMonster_data>();
  sent->MarchInfo->MarchUUID = "hunt2";
  sent->MarchInfo->Troop->TroopUUID = "t2";
  // A success gives the entry the UUIDs of the new march and troop, by which its next homecoming
  // or removal will be recognised. One ticket is used for the two tries, from 3 to 2.
  ReplyLast(sent);
  ReplyLast(core::GameData::MyTownInfo->MyTroopInTown_data);
  EXPECT_EQ(entry_->marchUUID, "hunt2");
  EXPECT_EQ(entry_->troopUUID, "t2");
  EXPECT_EQ(core::GameData::MyTownInfo->MyLordInfo_data->LordInfo->AutoHuntTicketCount, 2);
  EXPECT_EQ(Sent(CommandID::SearchAndHuntMonster), 2u);  // no third try
}

// A removal that finds nothing leaves the list and the march rows alone; one that finds the
// entry, and the emptying, rebuild the rows.
TEST_F(HubAutoHuntTest, OnlyARemovalThatFindsAnEntryRebuildsTheMarchRows) {
  entry_->troopUUID = "t1";
  int rebuilt = 0;
  // Counts the rebuilds of the march rows. The local is held by reference, and TearDown clears the
  // hook.
  routine::GetFieldHooks().setMarchUI = [&] { ++rebuilt; };
  hub_->RemoveAutoHuntMonster("someone-else");
  hub_->RemoveAutoHuntMonsterUseTroopUUID("t9");
  EXPECT_EQ(Field().autoHuntMonsterList.size(), 1u);
  EXPECT_EQ(rebuilt, 0);
  hub_->RemoveAutoHuntMonsterUseTroopUUID("t1");
  EXPECT_TRUE(Field().autoHuntMonsterList.empty());
  EXPECT_EQ(rebuilt, 1);
  hub_->RemoveAutoHuntMonster("hunt");  // already gone
  EXPECT_EQ(rebuilt, 1);
  // The same record can be listed again after its removal; this second removal, by march UUID,
  // makes the count 2.
  hub_->AddAutoHunt(entry_);
  hub_->RemoveAutoHuntMonster("hunt");
  EXPECT_EQ(rebuilt, 2);
  // The list is empty already, yet the form without a UUID rebuilds the rows and brings the count
  // to 3.
  hub_->RemoveAutoHuntMonster();  // emptying always rebuilds
  EXPECT_EQ(rebuilt, 3);
}

// ---- Speed-ups -------------------------------------------------------------------------------

TEST_F(HubFieldTest, SpeedUpTapsCloserThanTheLockSendOnce) {
  // The second tap comes 0.1 s after the first and is dropped. After another 0.3 s the lock is
  // over and the gold coin form goes out.
  hub_->ReqSingleMarchAccelerationByItem("m", 900);
  Frame(0.1);
  hub_->ReqSingleMarchAccelerationByItem("m", 900);
  EXPECT_EQ(Sent(CommandID::SingleMarchAccelerationByItem), 1u);
  Frame(0.3);
  hub_->ReqSingleMarchAccelerationByGoldCoin("m", 900);
  EXPECT_EQ(Sent(CommandID::SingleMarchAccelerationByGoldCoin), 1u);

  // The item reply asks for the list before it takes the item and tells the views.
  svc_.net.sent.clear();
  pc::ReqSingleMarchAccelerationByItem_data req;
  req.MarchUUID = "m";
  req.UseItemType = 900;
  pc::RspSingleMarchAccelerationByItem_data rsp;
  rsp.MarchEndTick = 5;
  // Handed to the reply handler directly, without a request of its own. It asks for the march list
  // and takes one item of type 900 from the inventory.
  hub_->RspSingleMarchAccelerationByItem(req, rsp);
  EXPECT_EQ(Commands(), (std::vector<std::string>{"MyMarchList"}));
  EXPECT_EQ(town_.fake.events.back(), "decrease:900x1");
}

TEST_F(HubFieldTest, RallySpeedUpsWriteTheWarListsTheirRulesNameAndTheLeaderBuffWaitsForTheField) {
  core::GameData::rspLogin_data = std::make_shared<pc::RspLogin_data>();
  core::GameData::rspLogin_data->LordID = "lord-1";
  auto mine = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  mine->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
  mine->Info->MyAlliance->UUID = "al-1";
  core::GameData::MyAllianceInfo->MyAllianceInfo_data = mine;
  svc_.rules.inAlliance = true;
  // Makes a rally with its own end tick and one participant, m1, with a separate one, so that a
  // write to the wrong line shows.
  auto base = [](const std::string& uuid, int64_t end, int64_t entryEnd) {
    auto b = std::make_shared<pc::BaseMultiWarInfo>();
    b->MarchUUID = uuid;
    b->Line->EndTick = end;
    pc::EntryMarchInfo e;
    e.SingleMarchUUID = "m1";
    e.Line->EndTick = entryEnd;
    b->SrcEntries = std::vector<pc::EntryMarchInfo>{e};
    return b;
  };
  auto wars = std::make_shared<core::AllianceWarInfo>();
  auto& coming = *wars->rspAllianceCommingMultiMarchWarInfoList_data->MultiWarInfo;
  auto& going = *wars->rspAllianceGoingMultiMarchWarInfoList_data->MultiWarInfo;
  pc::TownMultiWarInfo inTown, outTown;
  // The lists below get copies, but BaseWarInfo is a shared pointer. The writes of the hub are
  // therefore seen through these locals.
  inTown.BaseWarInfo = base("r1", 10, 5);
  outTown.BaseWarInfo = base("r1", 10, 6);
  coming.TownWarList = std::vector<pc::TownMultiWarInfo>{inTown};
  going.TownWarList = std::vector<pc::TownMultiWarInfo>{outTown};
  pc::RaidMonsterMultiWarInfo raid;
  raid.BaseWarInfo = base("r2", 20, 0);
  going.RaidMonsterWarList = std::vector<pc::RaidMonsterMultiWarInfo>{raid};
  pc::AllianceFortressMultiWarInfo fort;
  fort.BaseWarInfo = base("r3", 30, 0);
  going.AllianceBuildingWarList = std::vector<pc::AllianceFortressMultiWarInfo>{fort};
  core::GameData::MyAllianceInfo->AllianceWarInfo = wars;

  // The first town rally and the raid rally take the server's end; a fortress rally waits.
  hub_->SetMultiMarchAccelerationEndtick("r1", 11);
  hub_->SetMultiMarchAccelerationEndtick("r2", 21);
  hub_->SetMultiMarchAccelerationEndtick("r3", 31);
  EXPECT_EQ(inTown.BaseWarInfo->Line->EndTick, 11);
  EXPECT_EQ(outTown.BaseWarInfo->Line->EndTick, 10);
  EXPECT_EQ(raid.BaseWarInfo->Line->EndTick, 21);
  EXPECT_EQ(fort.BaseWarInfo->Line->EndTick, 30);
  EXPECT_EQ(Sent(CommandID::MyMarchList), 3u);

  // A participant in a rally listed twice: the last list's entry; one not listed is still told.
  svc_.net.sent.clear();
  // Here the search goes on to the last list, the other way round from the rally's own end: the
  // entry in the going list goes from 6 to 4 and the coming one stays at 5.
  hub_->SetMultiMarchParticipantAccelerationEndTick("r1", "m1", 4);
  // No rally lists zz. There is nothing to write, but the views still hear the new end.
  hub_->SetMultiMarchParticipantAccelerationEndTick("r1", "zz", 3);
  EXPECT_EQ((*inTown.BaseWarInfo->SrcEntries)[0].Line->EndTick, 5);
  EXPECT_EQ((*outTown.BaseWarInfo->SrcEntries)[0].Line->EndTick, 4);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "joined r1 m1 4"), 1);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "joined r1 zz 3"), 1);
  EXPECT_TRUE(svc_.net.sent.empty());  // the own list is not asked for

  auto buff = std::make_shared<pc::RspUseDefenseLeaderBuff_data>();
  buff->SingleMarchInfo->MarchUUID = "m1";
  svc_.ui.state = NetGameState::MyTown;
  // In the town the reply is ignored completely. In the field the same reply asks for the wallet,
  // the viewport and the march list, in which the buffed march appears.
  hub_->RspUseDefenseLeaderBuff(buff);
  EXPECT_TRUE(svc_.net.sent.empty());  // outside the field: not even the wallet
  svc_.ui.state = NetGameState::Field;
  hub_->RspUseDefenseLeaderBuff(buff);
  EXPECT_EQ(Sent(CommandID::MyWalletInfo), 1u);
  EXPECT_EQ(Sent(CommandID::FieldViewport), 1u);
  ASSERT_EQ(svc_.net.sent.back().command, CommandID::MyMarchList);
  // The views are told after the list reply, so they find the buff in the stored march when they
  // look.
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "leader m1"), 0);
  ReplyLast(std::make_shared<pc::RspMyMarchList_data>());
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "leader m1"), 1);
}

// ---- Watch tower -----------------------------------------------------------------------------

class HubWatchTowerTest : public HubFieldTest {
 protected:
  // Adds what the watch needs to judge a march: a watch tower, the town's position and an own
  // march list, which stays empty.
  void SetUp() override {
    HubFieldTest::SetUp();
    Buildings().push_back(Building(60, nDataTables::BuildingType::BT_WatchTower, 1));
    auto& town = core::GameData::MyTownInfo->MyTownInfo_data;
    town = std::make_shared<pc::RspMyTownInfo_data>();
    town->TownInfo->FieldPos = std::vector<int32_t>{100, 100};
    MyList().SingleInfoList.emplace();
  }
  // An attack that ends at the town's position after inSec seconds. An empty alliance marks it as
  // hostile here, while the player's own alliance makes it a member's march.
  pc::SingleMarchInfoFromWatchTower Coming(const std::string& uuid, const std::string& alliance,
                                           int64_t inSec) {
    pc::SingleMarchInfoFromWatchTower m;
    m.SingleMarchUUID = uuid;
    m.LordAllianceUUID = alliance;
    m.DstPos = std::vector<int32_t>{100, 100};
    m.Purpose = U(SingleMarchPurpose::SMPP_Attack);
    m.Line->EndTick = Now() + inSec * kSec;
    return m;
  }
};

TEST_F(HubWatchTowerTest, AHostileAttackRaisesTheAttackFlagThenTheCloseFlagOnce) {
  // At 31 s the march counts as coming and as an attack but not yet as close; at 29 s it does. The
  // last second of frames shows that a flag is told when it changes and not again on each look.
  Field().watchMarchInfo.single = {Coming("h", "", 31)};
  Frame(0.01);
  EXPECT_EQ(journal_, (Journal{"coming 11"}));
  EXPECT_FALSE(Field().ExistBeCloseBeAttackMarch);
  Frames(10, 0.2);  // 29 s left
  Frames(5, 0.2);
  EXPECT_EQ(journal_, (Journal{"coming 11", "close 1"}));

  // The list empties: both flags fall back and the refresh stops asking.
  journal_.clear();
  Field().watchMarchInfo.single.clear();
  Frame(0.01);
  EXPECT_EQ(journal_, (Journal{"coming 00", "close 0"}));
  // The periodic form asks only while the list holds something, so an empty list ends the polling.
  hub_->ReqDetectMarchingToWatchTower();
  EXPECT_EQ(Sent(CommandID::DetectMarchingToWatchTower), 0u);
}

TEST_F(HubWatchTowerTest, TheWatchListKeepsInvasionsWithTheirStage) {
  // With false the request is sent although the list is empty; the plain call would ask for
  // nothing here and there would be no reply to give.
  hub_->ReqDetectMarchingToWatchTower(false);  // asked for, not the periodic refresh
  auto rsp = std::make_shared<pc::RspDetectMarchingToWatchTower_data>();
  pc::MonsterMarchInfoFromWatchTower invade;
  invade.MarchUUID = "i";
  invade.MarchType = U(nDataTables::MonsterMarchType::MMT_MonsterInvade);
  invade.MonsterMarchJson = R"({"InvadeStage":3})";
  pc::MonsterMarchInfoFromWatchTower other = invade;
  other.MarchUUID = "o";
  // A copy of the invasion with another type. It has to be left out although its JSON carries a
  // stage as well.
  other.MarchType = 2;
  rsp->MonsterMarchList = std::vector<pc::MonsterMarchInfoFromWatchTower>{other, invade};
  ASSERT_FALSE(svc_.net.sent.empty());
  svc_.net.Reply(svc_.net.sent.size() - 1, rsp);
  const auto& list = Field().watchMarchInfo.monsterInvade;
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].monster.MarchUUID, std::optional<std::string>("i"));
  EXPECT_EQ(list[0].invade.InvadeStage, 3);  // once left for every reader to dig out of the text
}

TEST_F(HubWatchTowerTest, AMembersMarchIsComingButNotHostile) {
  auto& alliance = core::GameData::MyAllianceInfo;
  if (!alliance) alliance = std::make_shared<core::cMyAllianceInfo>();
  alliance->MyAllianceInfo_data = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  alliance->MyAllianceInfo_data->Info->MyAlliance->UUID = "mine";
  // The UUID equals that of the player's alliance, so the march is announced without the attack
  // flag. With 10 s left it would be close if it were hostile, and no close event may follow.
  Field().watchMarchInfo.single = {Coming("m", "mine", 10)};
  Frame(0.01);
  EXPECT_EQ(journal_, (Journal{"coming 10"}));
}

// A town that lost its tower keeps its flags and asks nothing, whatever the list holds.
TEST_F(HubWatchTowerTest, WithoutATowerTheFlagsStayAndNothingIsAsked) {
  Buildings().clear();
  // Would raise all three flags if there were a tower. Both forms of the request are refused too,
  // so false gets past the empty list but not past the missing tower.
  Field().watchMarchInfo.single = {Coming("h", "", 10)};
  Frames(3, 0.2);
  EXPECT_TRUE(journal_.empty());
  EXPECT_FALSE(Field().ExistMarchToWatchTower);
  EXPECT_FALSE(Field().ExistBeAttackMarch);
  EXPECT_FALSE(Field().ExistBeCloseBeAttackMarch);
  hub_->ReqDetectMarchingToWatchTower();
  hub_->ReqDetectMarchingToWatchTower(false);
  EXPECT_EQ(Sent(CommandID::DetectMarchingToWatchTower), 0u);
}

// ---- Town moves ------------------------------------------------------------------------------

// The rules' questions as the UI puts them: the text and the OK action of each.
struct TownMoveQuestions : rules::NoticeSink {
  std::vector<std::string> asked;
  std::vector<std::function<void()>> ok;
  void OpenOKPopup(const std::string& t) override { asked.push_back(t); }
  void OpenNotifyPopup(const std::string& t) override { asked.push_back(t); }
  void OpenActionPopup(const std::string& t, const std::string&,
                       std::function<void()> onOk) override {
    asked.push_back(t);
    ok.push_back(std::move(onOk));
  }
  void OpenTitledActionPopup(const std::string&, const std::string& t, const std::string&,
                             std::function<void()> onOk) override {
    OpenActionPopup(t, "", std::move(onOk));
  }
};

// The item move asks about a leader buff only while it lasts (an ended one once still asked)
// and then about a running invasion of my alliance (once never asked).
TEST_F(HubFieldTest, AnItemMoveAsksAboutALastingLeaderBuffThenARunningInvasion) {
  TownMoveQuestions questions;
  // Set hands back the service that was there before. Both replacements are locals of this test,
  // so the old pointers have to be put back before it ends, or later code would call destroyed
  // objects.
  auto* previous = core::services::Set<rules::NoticeSink>(&questions);
  test::FakeTransport clock;  // the rules read the server tick from the transport
  clock.serverTick = Now();
  auto* previousClock = core::services::Set<core::services::Transport>(&clock);
  pc::SingleMarchInfo buffed;
  buffed.LeaderBuffInfo = std::make_shared<pc::LeaderBuffInfo>();
  buffed.LeaderBuffInfo->LeaderBuffType = 1;
  // An end equal to the current tick counts as over, so no question is asked and the move reaches
  // its own check for the item.
  buffed.LeaderBuffInfo->LeaderBuffEndTick = Now();  // over at this tick
  MyList().SingleInfoList = std::vector<pc::SingleMarchInfo>{buffed};
  const std::string noItem = "ok:|String_UI_InventoryShop:10023|";
  hub_->TownMoveByItem(nDataTables::ItemType::IT_TownMoveTarget);
  EXPECT_TRUE(questions.asked.empty());
  EXPECT_EQ(svc_.popups.Last(), noItem);  // the move went on to its own check

  svc_.popups.events.clear();
  auto& alliance = core::GameData::MyAllianceInfo;
  if (!alliance) alliance = std::make_shared<core::cMyAllianceInfo>();
  alliance->MyAllianceInfo_data = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  alliance->MyAllianceInfo_data->Info->MyAlliance->UUID = "mine";
  auto invade = std::make_shared<pc::RspGetAllianceMonsterInvadeInfo_data>();
  invade->IsStart = true;
  invade->MonsterInvadeConditionType = 1;  // running
  core::GameData::MonsterInvadeInfo->AllianceMonsterInvadeInfo = invade;
  // An end of -1 means that the buff lasts for good. Read as a plain tick, it would lie in the
  // past and the question would be missed.
  buffed.LeaderBuffInfo->LeaderBuffEndTick = -1;  // never ends
  MyList().SingleInfoList = std::vector<pc::SingleMarchInfo>{buffed};
  hub_->TownMoveByItem(nDataTables::ItemType::IT_TownMoveTarget);
  ASSERT_EQ(questions.ok.size(), 1u);
  EXPECT_EQ(questions.asked.back(), "String_UI_LeaderBuff:25");
  // The questions come one after the other: the OK of the first opens the second, and the move
  // itself goes on after the OK of the second. Until then the hub shows no popup of its own.
  questions.ok[0]();
  ASSERT_EQ(questions.ok.size(), 2u);
  EXPECT_EQ(questions.asked.back(), "String_UI_EventHall:118");
  EXPECT_TRUE(svc_.popups.events.empty());
  questions.ok[1]();
  EXPECT_EQ(svc_.popups.Last(), noItem);
  core::services::Set<core::services::Transport>(previousClock);
  core::services::Set<rules::NoticeSink>(previous);
}

// Without the random-move item the move offers its gold price; the OK asks the server only when
// the wallet holds the item's whole price (1000), else says the gold is short.
TEST_F(HubFieldTest, ARandomMoveWithoutTheItemOffersGoldAndPaysOnlyWithTheWholePrice) {
  MyList().SingleInfoList = std::vector<pc::SingleMarchInfo>{};
  // Kept so that the test can put the table back at its end; later tests in the same process read
  // the shared one.
  const auto shipped = datatables::ItemTable();
  auto items = std::make_shared<nDataTables::cItemTable>();
  items->Item_List = {
      {.ItemTypeNum = nDataTables::ItemType::IT_TownMoveRandom, .GoldCoinCost = 1000}};
  datatables::Install(items);
  // The dictionary is derived from the tables, so it has to be reset after each install. Otherwise
  // it could still answer with the price from the table before.
  rules::GameUtils::DataDictionary().Reset();
  auto wallet = std::make_shared<pc::RspMyWalletInfo_data>();
  wallet->Wallet = std::make_shared<pc::Wallet>();
  auto gold = [&](int64_t amount) {
    wallet->Wallet->GoldCoinWallet = std::vector<pc::Resource>{
        {static_cast<uint16_t>(nDataTables::StackableType::ST_GoldCoin), amount}};
  };
  core::GameData::MyTownInfo->MyWalletInfo_data = wallet;
  // One coin short of 1000. The offer is shown all the same, and the shortage is told after the
  // OK, without a request.
  gold(999);
  hub_->OnTownMoveRandomByItem();
  EXPECT_EQ(svc_.popups.Last(), "ok:|String_UI_InventoryShop:10024|");
  ASSERT_TRUE(svc_.popups.okButton);
  svc_.popups.okButton();
  EXPECT_EQ(svc_.popups.Last(), "ok:|String_UI_InventoryShop:10025|");
  EXPECT_EQ(Sent(CommandID::MoveHomeTownRandomByGoldCoin), 0u);
  gold(1000);
  // Calls the paid move directly. With 1000 in the wallet the price is met exactly, which is
  // enough.
  hub_->OnTownMoveRandomByGoldCoin();
  EXPECT_EQ(Sent(CommandID::MoveHomeTownRandomByGoldCoin), 1u);
  datatables::Install(shipped);
  rules::GameUtils::DataDictionary().Reset();
}

// A new lord record with a forced move opens its notice; closing it closes the OK popup and
// goes to the field (the popup once stayed, and a later lord record never asked).
TEST_F(HubFieldTest, AForcedMoveIsNoticedOnTheLordRecordAndItsCloseLeavesForTheField) {
  std::vector<uint16_t> opened;
  routine::GetFieldHooks().openForceMovedTown = [&](uint16_t type) { opened.push_back(type); };
  // The same record serves as the stored one and as both replies, so changing its field below
  // changes what the server seems to send.
  auto lord = std::make_shared<pc::RspMyLordInfo_data>();
  lord->LordInfo->ForceMoveTown = 0;
  core::GameData::MyTownInfo->MyLordInfo_data = lord;
  hub_->ReqMyLordInfo();
  ReplyLast(lord);
  EXPECT_TRUE(opened.empty());
  // A value other than 0 opens the notice, which receives it as its type; the first reply with 0
  // opened nothing.
  lord->LordInfo->ForceMoveTown = 1;  // FMTT_BurnCastle
  hub_->ReqMyLordInfo();
  ReplyLast(lord);
  EXPECT_EQ(opened, (std::vector<uint16_t>{1}));

  bool toField = false;
  // Notes the change of state and doesn't run the function it is given, so the test sees that the
  // hub leaves for the field but not what would happen on arrival.
  routine::GetFieldHooks().changeStateToField = [&](std::function<void()>) { toField = true; };
  hub_->SetForceMoveTownEffect();
  EXPECT_EQ(svc_.popups.Last(), "close:2");
  EXPECT_TRUE(toField);
  EXPECT_TRUE(core::GameData::MyTownInfo->checkForceMoveTownEffectReady);
}

// ---- Town-move errors ------------------------------------------------------------------------

TEST_F(HubFieldTest, MoveErrorsToastTheirRowOrShowTheCommonErrorWithoutOne) {
  // One continent error row: the move tile refused for its coordinate.
  ContinentErrorRows tables;
  tables.rows[{CommandID::MoveHomeTownXYByItem, ErrorCode::EC_WrongCoordinate}].StringKey = 77;
  // The row is found by command and code together and its text is shown as a toast. The common
  // error stays out, so the player sees one message.
  hub_->MoveHomeError(CommandID::MoveHomeTownXYByItem, ErrorCode::EC_WrongCoordinate);
  EXPECT_EQ(svc_.popups.Last(), "notify:String_Explain_ContinentError:77");
  EXPECT_TRUE(svc_.net.errors.empty());
  // A code without a row is no longer silent: the player sees the common error popup.
  hub_->MoveHomeError(CommandID::MoveHomeTownXYByItem, ErrorCode::EC_Apifail);
  ASSERT_EQ(svc_.net.errors.size(), 1u);
  EXPECT_EQ(svc_.net.errors[0].second, ErrorCode::EC_Apifail);
  // The random move paid with gold coins is no longer refused in silence either.
  svc_.net.errors.clear();
  // This command has no row either, so its refusal goes to the common error under its own command.
  // The town didn't move, and its record is not asked for again.
  hub_->ReqMoveHomeTownRandomByGoldCoin();
  auto refused = std::make_shared<pc::RspMoveHomeTownRandomByGoldCoin_data>();
  refused->Error = ErrorCode::EC_NoSpace;
  ReplyLast(refused);
  ASSERT_EQ(svc_.net.errors.size(), 1u);
  EXPECT_EQ(svc_.net.errors[0].first, CommandID::MoveHomeTownRandomByGoldCoin);
  EXPECT_EQ(Sent(CommandID::MyTownInfo), 0u);
}

}  // namespace
}  // namespace hubtest
