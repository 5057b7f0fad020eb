// The field requests against the local continent server's world, over loopback, with one
// clock the test moves for the client and the server: a gather march leaves, its state changes
// arrive as pushes on the server's clock, it comes home, and the town is right afterwards.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/FieldInfo.h"
#include "core/MyTownInfo.h"
#include "devserver/continent/BattlePlay.h"
#include "devserver/continent/ContinentWorld.h"
#include "devserver/continent/MonsterInvadePlay.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/HubSend.h"
#include "routine/march/HubFieldHooks.h"
#include "routine_net/LoopbackFixture.h"
#include "rules/march/GatherLoad.h"
#include "rules/town/ResourceRules.h"
#include "support/ShippedData.h"
#include "support/Ticks.h"

namespace {

namespace pc = packet_client2continent;
using pc::CommandID;
using pc::NotiID;

using testsupport::kSec;
constexpr int64_t kStart = 1700000060000000000;  // the sample lord's "now"

std::string Fixture(const std::string& name) {
  const char* source = std::getenv("CLIENT_SOURCE_DIR");
  return (std::filesystem::path(source ? source : ".") / "devserver/fixtures" / name).string();
}

int64_t Amount(const std::shared_ptr<pc::Wallet>& wallet, uint16_t type) {
  if (!wallet || !wallet->RcsWallet) return -1;
  for (const auto& r : *wallet->RcsWallet)
    if (r.Type == type) return r.Amount;
  return 0;
}

int32_t Count(uint16_t type) {
  const auto& troops = core::GameData::MyTownInfo->MyTroopInTown_data;
  if (!troops || !troops->Troop || !troops->Troop->Units) return -1;
  for (const auto& u : *troops->Troop->Units)
    if (u.Type == type) return u.Count;
  return 0;
}

// The lord's gathering bonus shortens the stay the server keeps, as the troop selection shows it
// (2,800 food at castle level 3: 03:47 plain, 01:55 at +100 %).
TEST(ContinentWorldTest, AGatheringBonusShortensTheStayAsTheSelectionShows) {
  test::ShippedData shipped;
  const auto food = static_cast<uint16_t>(nDataTables::StackableType::RT_Food);
  const base::Json bonus = base::Json::parse(R"([{"EffectTypeID": 6, "EffectValue": 100}])");
  EXPECT_EQ(devserver::battleplay::Judge().GatherSeconds(2800, food, 3), 227);
  EXPECT_EQ(devserver::battleplay::Judge().GatherSeconds(2800, food, 3, bonus), 115);
}

// The world alone: a march's states on its clock, and what each reply says meanwhile.
TEST(ContinentWorldTest, AGatherMarchGoesOutGathersAndComesHomeWithItsLoad) {
  test::ShippedData shipped;  // the load and the stay are the sheets' rules
  devserver::ContinentWorld world;
  base::Json fixture = base::Json::parse(R"({"secondsPerTile": 2,
      "viewport": {"FieldFarmObjs": [{"Pos": [503, 500], "Type": 1}]}})");
  std::map<std::string, base::Json> lord;
  lord["MyTroopInTown"] = base::Json::parse(R"({"Troop": {"Units": [{"Type": 1, "Count": 200}]}})");
  lord["MyWalletInfo"] =
      base::Json::parse(R"({"Wallet": {"RcsWallet": [{"Type": 3, "Amount": 10}]}})");
  ASSERT_EQ(world.Load(fixture, lord), "");
  // A field that names no amount left gives all the troop carries, gathered at the castle's
  // speed (a lord without buildings has a level-1 castle).
  const auto load = static_cast<int64_t>(rules::GameUtils::GatherLoad(
      {{nDataTables::UnitType::UT_Axeman, 150}}, nDataTables::StackableType::RT_Food, INT32_MAX));
  ASSERT_GT(load, 0);
  const int64_t stay = devserver::battleplay::Judge().GatherSeconds(
      load, static_cast<uint16_t>(nDataTables::StackableType::RT_Food), 1);
  ASSERT_GT(stay, 1);
  const int64_t t0 = kStart;
  auto sent = world.Reply(CommandID::SingleMarch,
                          base::Json::parse(R"({"Purpose": 1, "FieldPos": [503, 500],
                                                "Units": [{"Type": 1, "Count": 150}]})"),
                          t0);
  ASSERT_TRUE(sent);
  EXPECT_EQ((*sent)["MarchInfo"]["Line"]["EndTick"], t0 + 6 * kSec);  // 3 tiles, 2 s each
  EXPECT_EQ((*world.Reply(CommandID::MyTroopInTown, {}, t0))["Troop"]["Units"][0]["Count"], 50);

  struct Step {
    int64_t at;
    std::vector<uint16_t> states;  // of the march pushes at that moment
    bool fieldChanged;             // the field's occupier changed: the viewport is stale
  };
  const int64_t done = 6 + stay;  // arrived at 6 s, then the stay
  const Step steps[] = {{5, {}, false},    {6, {2}, true},        {done - 1, {}, false},
                        {done, {4}, true}, {done + 5, {}, false}, {done + 6, {4}, false}};
  const uint64_t kMarches = uint64_t{1} << static_cast<int>(nDataTables::ChangeDataFlag::CDF_March);
  for (const Step& s : steps) {
    std::vector<uint16_t> got;
    bool flagged = false;
    for (auto& [id, body] : world.Advance(t0 + s.at * kSec)) {
      if (id == NotiID::UpdateChangedFlags) {
        EXPECT_EQ(body["Flags"].get<uint64_t>(), kMarches);
        flagged = true;
        continue;
      }
      EXPECT_EQ(id, NotiID::ChangeSingleMarch);
      got.push_back(body["MarchInfo"]["CurrentState"].get<uint16_t>());
    }
    EXPECT_EQ(got, s.states) << "at " << s.at << " s";
    EXPECT_EQ(flagged, s.fieldChanged) << "at " << s.at << " s";
    if (s.at == 6) {
      const auto staying = *world.Reply(CommandID::MySingleMarchStayingInfo, {}, t0 + 6 * kSec);
      EXPECT_EQ(staying["FarmInfo"][0]["EndTick"], t0 + done * kSec);
      // The map's record of the staying march runs from its arrival to the stay's end.
      const auto field = *world.Reply(CommandID::SingleMarchListByViewport, {}, t0 + 6 * kSec);
      EXPECT_EQ(field["SingleMarchList"][0]["Line"]["BeginTick"], t0 + 6 * kSec);
      EXPECT_EQ(field["SingleMarchList"][0]["Line"]["EndTick"], t0 + done * kSec);
    }
  }
  EXPECT_TRUE(
      (*world.Reply(CommandID::MyMarchList, {}, t0 + (done + 6) * kSec))["SingleInfoList"].empty());
  EXPECT_EQ((*world.Reply(CommandID::MyTroopInTown, {}, 0))["Troop"]["Units"][0]["Count"], 200);
  EXPECT_EQ((*world.Reply(CommandID::MyWalletInfo, {}, 0))["Wallet"]["RcsWallet"][0]["Amount"],
            10 + load);
}

TEST(ContinentWorldTest, AHostileMarchOnRequestIsPushedAndWatched) {
  devserver::ContinentWorld world;
  ASSERT_EQ(
      world.Load(base::Json::parse(R"({"hostileMarch": {"from": [520, 512], "seconds": 45}})"), {}),
      "");
  auto pushes = world.Advance(kStart);
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].first, NotiID::CatchingBeganSingleMarchFromWatchTower);
  EXPECT_EQ(pushes[0].second["Info"]["Line"]["EndTick"], kStart + 45 * kSec);
  EXPECT_TRUE(world.Advance(kStart + kSec).empty());
  EXPECT_EQ(
      (*world.Reply(CommandID::DetectMarchingToWatchTower, {}, kStart))["SingleMarchList"].size(),
      1u);
  EXPECT_TRUE((*world.Reply(CommandID::DetectMarchingToWatchTower, {},
                            kStart + 46 * kSec))["SingleMarchList"]
                  .empty());
}

// Sped up by its sender, the march keeps its start and base duration; the watch tower is told of
// the nearer end, and the march is gone from its list once that end has passed.
TEST(ContinentWorldTest, AHostileMarchSpedUpIsSeenWithItsNewEnd) {
  devserver::ContinentWorld world;
  ASSERT_EQ(world.Load(base::Json::parse(R"({"hostileMarch": {"from": [520, 512], "seconds": 45,
                                              "speedUp": {"after": 10, "percent": 50}}})"),
                       {}),
            "");
  ASSERT_EQ(world.Advance(kStart).size(), 1u);
  EXPECT_TRUE(world.Advance(kStart + 9 * kSec).empty());
  auto pushes = world.Advance(kStart + 10 * kSec);
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].first, NotiID::CatchingBeganSingleMarchFromWatchTower);
  const base::Json& line = pushes[0].second["Info"]["Line"];
  EXPECT_EQ(line["EndTick"], kStart + 10 * kSec + 35 * kSec / 2);
  EXPECT_EQ(line["BeginTick"], kStart);
  EXPECT_EQ(line["BaseDuration"], 45 * kSec);
  EXPECT_TRUE(world.Advance(kStart + 11 * kSec).empty());
  EXPECT_TRUE((*world.Reply(CommandID::DetectMarchingToWatchTower, {},
                            kStart + 30 * kSec))["SingleMarchList"]
                  .empty());
}

// A forced move waits for its moment, then moves the town record and flags it; the lord record
// tells why once, so a later refresh does not open the notice again.
TEST(ContinentWorldTest, AForcedMoveFlagsTheLordMovesTheTownAndTellsWhyOnce) {
  devserver::ContinentWorld world;
  const std::map<std::string, base::Json> lord{
      {"MyTownInfo", base::Json::parse(R"({"TownInfo": {"FieldPos": [500, 500]}})")}};
  ASSERT_EQ(
      world.Load(base::Json::parse(R"({"forcedMove": {"after": 4, "to": [524, 476], "type": 2}})"),
                 lord),
      "");
  EXPECT_TRUE(world.Advance(kStart).empty());
  EXPECT_EQ(world.TakeForcedMove("lord-sample-1"), 0);
  auto pushes = world.Advance(kStart + 4 * kSec);
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_EQ(pushes[0].first, NotiID::UpdateChangedFlags);
  EXPECT_EQ(pushes[0].second["Flags"], uint64_t{1} << 12);  // CDF_TownMovedBySystem
  EXPECT_EQ((*world.Reply(CommandID::MyTownInfo, {}, kStart + 4 * kSec))["TownInfo"]["FieldPos"],
            base::Json::parse("[524, 476]"));
  EXPECT_EQ(world.TakeForcedMove("lord-other"), 0);
  EXPECT_EQ(world.TakeForcedMove("lord-sample-1"), 2);
  EXPECT_EQ(world.TakeForcedMove("lord-sample-1"), 0);
  EXPECT_TRUE(world.Advance(kStart + 10 * kSec).empty());
  devserver::ContinentWorld nowhere;
  EXPECT_NE(nowhere.Load(base::Json::parse(R"({"forcedMove": {"after": 1}})"), lord), "");
}

// A building or repair in the viewport ends on the clock in the finished building; a state with
// no end is left alone.
TEST(ContinentWorldTest, TimedAllianceBuildingStatesEndInTheFinishedBuilding) {
  devserver::ContinentWorld world;
  ASSERT_EQ(world.Load(base::Json::parse(R"({
      "viewport": {
        "FieldAlFortress": [ { "Pos": [520, 480], "FortressStateType": 3 },
                             { "Pos": [530, 470], "FortressStateType": 5 } ],
        "FieldAlDepot": [ { "Pos": [516, 484], "DepotStateType": 1 } ] },
      "buildingWork": [ { "Pos": [520, 480], "state": 2, "seconds": 5 },
                        { "Pos": [530, 470], "state": 6, "seconds": 8 } ]})"),
                       {}),
            "");
  world.Advance(kStart);
  auto view = [&](int64_t at) { return *world.Reply(CommandID::FieldViewport, {}, at); };
  auto before = view(kStart + 4 * kSec);
  EXPECT_EQ(before["FieldAlFortress"][0]["FortressStateType"], 2);
  EXPECT_EQ(before["FieldAlFortress"][0]["CurrentStateEndTick"], kStart + 5 * kSec);
  auto built = view(kStart + 5 * kSec);
  EXPECT_EQ(built["FieldAlFortress"][0]["FortressStateType"], 3);
  EXPECT_EQ(built["FieldAlFortress"][0]["CurrentStateEndTick"], 0);
  EXPECT_EQ(built["FieldAlFortress"][1]["FortressStateType"], 6);
  auto repaired = view(kStart + 8 * kSec);
  EXPECT_EQ(repaired["FieldAlFortress"][1]["FortressStateType"], 3);
  EXPECT_EQ(repaired["FieldAlDepot"][0]["DepotStateType"], 1);
}

// An invasion a fixture ran already waits for its rewards until the due moment, then has ended;
// it cannot be started again, and other alliances have none.
TEST(MonsterInvadePlayTest, AnInvasionRunAlreadyWaitsForItsRewardsThenHasEnded) {
  test::ShippedData shipped;  // the run's and the wait's lengths are the sheets'
  devserver::MonsterInvadePlay refused;
  EXPECT_NE(refused.Load(base::Json::parse(R"({"rewardsDueIn": {"a": -1}})")), "");
  EXPECT_NE(refused.Load(base::Json::parse(R"({"rewardsDueIn": [25]})")), "");
  devserver::MonsterInvadePlay invasions;
  ASSERT_EQ(invasions.Load(base::Json::parse(R"({"rewardsDueIn": {"a": 25}})")), "");
  auto condition = [&](const std::string& alliance, int64_t at) {
    return (*invasions.Reply(CommandID::GetAllianceMonsterInvadeInfo, alliance, {},
                             at))["MonsterInvadeConditionType"];
  };
  EXPECT_EQ(condition("a", kStart), 3);
  EXPECT_EQ(condition("a", kStart + 24 * kSec), 3);
  EXPECT_EQ(condition("a", kStart + 25 * kSec), 2);
  EXPECT_EQ(condition("b", kStart), 0);
  EXPECT_EQ((*invasions.Reply(CommandID::StartMonsterInvade, "a", {}, kStart))["Error"],
            "EC_ActionProhibited");
}

using HubFieldLoopbackTest = test::HubWorldLoopbackFixture;

TEST_F(HubFieldLoopbackTest, AGatherMarchComesHomeWithTheTownsTroopsAndResourcesRight) {
  test::ShippedData shipped;  // the load and the stay are the sheets' rules
  ASSERT_EQ(continent_.LoadFixtureFile(Fixture("sample_lord.json")), "");
  ASSERT_EQ(continent_.LoadFixtureFile(Fixture("sample_world.json")), "");
  ASSERT_TRUE(ConnectAndLogIn());
  core::GameData::isLoginStateComplete = true;  // pushes reach the hub from here on
  net_->ReqRspServerTick();
  ASSERT_TRUE(PumpUntil([&] { return net_->GetServerTick() >= kStart; }, 0)) << logs_.All();
  bool ready = false;
  hub_->ReqMyTroopInTown([&] { hub_->ReqMyMarchList([&] { ready = true; }); });
  ASSERT_TRUE(PumpUntil([&] { return ready; }, 0)) << logs_.All();
  ASSERT_EQ(Count(1), 200);
  // The castle's level adds to the gathering speed.
  auto& town = *core::GameData::MyTownInfo;
  hub_->Send(pc::ReqMyBuildingInfo_data{},
             [&town](const std::shared_ptr<pc::RspMyBuildingInfo_data>& r) {
               town.MyBuildingInfo_data = r;
             });
  ASSERT_TRUE(PumpUntil([&] { return town.MyBuildingInfo_data != nullptr; }, 0)) << logs_.All();

  bool marched = false;
  pc::UnitObj axemen;
  axemen.Type = 1;
  axemen.Count = 120;
  hub_->ReqSingleMarch(nDataTables::FieldObjType::FO_Food, 1,
                       nDataTables::SingleMarchPurpose::SMPP_Attack, {503, 500}, {axemen},
                       core::voidDelegate([&] { marched = true; }));
  ASSERT_TRUE(PumpUntil([&] { return marched; }, 0)) << logs_.All();
  auto& marches = core::GameData::MyTownInfo->MyMarchList_data;
  ASSERT_EQ(marches->SingleInfoList->size(), 1u);
  EXPECT_EQ(Count(1), 80);

  const auto pushesBefore = [&] {
    std::size_t n = 0;
    for (const auto& f : continent_.Received())
      n += f.header.cmd == static_cast<uint16_t>(CommandID::MyMarchList);
    return n;
  };
  const std::size_t listsAsked = pushesBefore();
  Advance(7);  // 3 tiles out: arrived, the watch asks for the lists again
  EXPECT_GT(pushesBefore(), listsAsked);
  ASSERT_EQ(marches->SingleInfoList->size(), 1u);
  EXPECT_EQ((*marches->SingleInfoList)[0].CurrentState,
            static_cast<uint16_t>(nDataTables::SingleMarchCurrentState::SMCS_ArrivedAtDest));
  ASSERT_FALSE(core::GameData::FieldInfo()->rspMySingleMarchStayingInfo_data->FarmInfo->empty());

  // The load and the stay follow the rules the troop selection shows: what 120 axemen carry of
  // the field's 12,000 food, at the lord's gathering speed.
  const auto load = static_cast<int64_t>(rules::GameUtils::GatherLoad(
      {{nDataTables::UnitType::UT_Axeman, 120}}, nDataTables::StackableType::RT_Food, 12000));
  const double perSec = rules::GameUtils::GetResourceGatheringAmountPerSec(
      nDataTables::StackableType::RT_Food, false);
  ASSERT_GT(load, 0);
  ASSERT_GT(perSec, 0);
  const auto stay = static_cast<int>(static_cast<double>(load) / perSec);
  Advance(stay - 2, 0.5);  // still gathering
  EXPECT_EQ((*marches->SingleInfoList)[0].CurrentState,
            static_cast<uint16_t>(nDataTables::SingleMarchCurrentState::SMCS_ArrivedAtDest));
  Advance(3);  // gathered: on its way home
  ASSERT_EQ(marches->SingleInfoList->size(), 1u);
  EXPECT_EQ((*marches->SingleInfoList)[0].CurrentState,
            static_cast<uint16_t>(nDataTables::SingleMarchCurrentState::SMCS_ReturningToHome));

  Advance(8);  // home
  EXPECT_TRUE(marches->SingleInfoList->empty());
  EXPECT_EQ(Count(1), 200);
  EXPECT_EQ(Amount(core::GameData::MyTownInfo->MyWalletInfo_data
                       ? core::GameData::MyTownInfo->MyWalletInfo_data->Wallet
                       : nullptr,
                   3),
            50000 + load);
}

}  // namespace
