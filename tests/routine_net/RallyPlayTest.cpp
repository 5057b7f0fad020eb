// Another lord in the lord's rally, on the local continent server's world: a scripted lord's
// join is a march from her own town that her sessions hear at every change, the leader hears
// her reach the rally point, and the rally takes her along to the fight and sends her home.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devserver/continent/ContinentLords.h"
#include "devserver/continent/ContinentWorld.h"
#include "protocol/Commands.h"
#include "support/ShippedData.h"
#include "support/Ticks.h"
#include "tables/enums/SystemEnums.h"

namespace {

namespace rp = packet_client2continent;
using testsupport::kSec;
constexpr int64_t kRallyStart = 1700000060000000000;

// The states of the pushes one kind of notification carried, in order.
std::vector<uint16_t> StatesOf(const std::vector<devserver::ContinentWorld::LordPush>& pushes,
                               rp::NotiID id, const std::string& lordID) {
  std::vector<uint16_t> out;
  for (const auto& p : pushes) {
    EXPECT_EQ(p.lordID, lordID);
    if (p.id == id) out.push_back(p.body["MarchInfo"]["CurrentState"].get<uint16_t>());
  }
  return out;
}

TEST(RallyPlayTest, AJoiningLordMarchesFromHerTownAndHearsHerMarchAndTheRally) {
  devserver::ContinentWorld world;
  ASSERT_EQ(
      world.Load(base::Json::parse(R"({"secondsPerTile": 1, "battleSeconds": 2,
      "standbySeconds": {"1": 20},
      "viewport": {"FieldTownObjs": [
        {"Pos": [500, 500], "LordID": "lord-sample-1", "LordNickname": "Aldwin"},
        {"Pos": [508, 496], "LordID": "lord-friend-1", "LordNickname": "Brenna"},
        {"Pos": [512, 506], "LordID": "lord-raider-1", "LordNickname": "Garrick"}]}})"),
                 {{"MyTroopInTown",
                   base::Json::parse(R"({"Troop": {"Units": [{"Type": 1, "Count": 300}]}})")}}),
      "");
  const base::Json forty = base::Json::parse(R"([{"Type": 1, "Count": 40}])");
  EXPECT_FALSE(world.JoinWaitingRally("Brenna", forty, kRallyStart));  // no rally waits

  const auto declared = world.Reply(rp::CommandID::RallyMultiMarch, base::Json::parse(R"({
      "Purpose": 1, "FieldPos": [512, 506], "StandbyTimeType": 1,
      "Units": [{"Type": 1, "Count": 100}]})"),
                                    kRallyStart);
  ASSERT_TRUE(declared && !declared->contains("Error"));
  EXPECT_EQ((*declared)["MultiMarchStartTick"], kRallyStart + 20 * kSec);
  world.Advance(kRallyStart);

  ASSERT_TRUE(world.JoinWaitingRally("Brenna", forty, kRallyStart + kSec));
  EXPECT_FALSE(world.JoinWaitingRally("Brenna", forty, kRallyStart + kSec));  // in it already
  bool rallyChanged = false, marchesChanged = false;
  for (auto& [id, body] : world.Advance(kRallyStart + kSec)) {
    rallyChanged = rallyChanged || id == rp::NotiID::ChangeMultiMarch;
    marchesChanged = marchesChanged || id == rp::NotiID::UpdateChangedFlags;
  }
  EXPECT_TRUE(rallyChanged);
  EXPECT_TRUE(marchesChanged);  // the leader's map asks for the marches again
  auto heard = world.TakeLordPushes();
  EXPECT_EQ(StatesOf(heard, rp::NotiID::ChangeSingleMarch, "lord-friend-1"),
            std::vector<uint16_t>{1});
  EXPECT_EQ(StatesOf(heard, rp::NotiID::ChangeMultiMarch, "lord-friend-1"),
            std::vector<uint16_t>{1});
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard[0].body["MarchInfo"]["DstPos"], base::Json::parse("[500, 500]"));
  const auto map = *world.Reply(rp::CommandID::SingleMarchListByViewport, {}, kRallyStart + kSec);
  bool seen = false;
  for (const auto& m : map["SingleMarchList"])
    if (m.value("LordNickname", "") == "Brenna") {
      seen = true;
      EXPECT_EQ(m["DstMultiMarchUUID"], (*declared)["SingleMarchInfo"]["MultiMarchUUID"]);
    }
  EXPECT_TRUE(seen);

  // About nine tiles later she stands at the rally point, and the leader hears of it.
  rallyChanged = false;
  for (auto& [id, body] : world.Advance(kRallyStart + 11 * kSec))
    rallyChanged = rallyChanged || id == rp::NotiID::ChangeMultiMarch;
  EXPECT_TRUE(rallyChanged);
  EXPECT_EQ(StatesOf(world.TakeLordPushes(), rp::NotiID::ChangeSingleMarch, "lord-friend-1"),
            std::vector<uint16_t>{2});

  // The wait ends: she leaves with the rally, whose entries hold her troops.
  world.Advance(kRallyStart + 20 * kSec);
  heard = world.TakeLordPushes();
  EXPECT_EQ(StatesOf(heard, rp::NotiID::ChangeSingleMarch, "lord-friend-1"),
            std::vector<uint16_t>{1});
  EXPECT_EQ(StatesOf(heard, rp::NotiID::ChangeMultiMarch, "lord-friend-1"),
            std::vector<uint16_t>{2});
  const auto rallies = *world.Reply(rp::CommandID::MultiMarchListByViewport, {}, kRallyStart);
  ASSERT_EQ(rallies["MultiMarchList"].size(), 1u);
  int brennas = 0;
  for (const auto& e : rallies["MultiMarchList"][0]["EntryMarchObjs"])
    if (e.value("LordNickname", "") == "Brenna") brennas += e["Units"][0]["Count"].get<int>();
  EXPECT_EQ(brennas, 40);

  // The fight, then her way home from the target; she leaves the map with her last report.
  std::vector<devserver::ContinentWorld::LordPush> rest;
  for (int s = 21; s <= 120; ++s) {
    world.Advance(kRallyStart + s * kSec);
    for (auto& p : world.TakeLordPushes()) rest.push_back(std::move(p));
  }
  const auto marchStates = StatesOf(rest, rp::NotiID::ChangeSingleMarch, "lord-friend-1");
  ASSERT_FALSE(marchStates.empty());
  EXPECT_EQ(marchStates.back(), 4);  // returning, then gone
  EXPECT_EQ(StatesOf(rest, rp::NotiID::ChangeMultiMarch, "lord-friend-1").back(), 4);
  // Held by name: a loop over a member of the temporary reply would read freed memory.
  const auto after = *world.Reply(rp::CommandID::SingleMarchListByViewport, {}, kRallyStart);
  for (const auto& m : after["SingleMarchList"]) EXPECT_NE(m.value("LordNickname", ""), "Brenna");
  EXPECT_EQ((*world.Reply(rp::CommandID::MyTroopInTown, {}, 0))["Troop"]["Units"][0]["Count"], 300);
}

TEST(RallyPlayTest, AScriptedRallyJoinWaitsOnlyForARally) {
  devserver::ContinentLords lords;
  ASSERT_EQ(lords.AddLord({"lord-a", "Aldwin", "al-1", "Dawn Riders", "DAWN", 5}), "");
  // Her help waits for a membership that never comes; the join does not wait behind it.
  ASSERT_EQ(lords.AddLord({"lord-b", "Brenna"}, base::Json::parse(R"([
      {"do": "help", "helpType": 1},
      {"do": "joinRally", "units": [{"Type": 1, "Count": 40}]}])")),
            "");
  int asked = 0;
  bool waiting = false;
  auto join = [&](const devserver::ContinentLords::Lord& lord, const base::Json& step) {
    ++asked;
    EXPECT_EQ(lord.nickname, "Brenna");
    EXPECT_EQ(step["units"][0]["Count"], 40);
    return waiting;
  };
  lords.Advance(kRallyStart, join);
  EXPECT_EQ(asked, 1);  // no rally yet: it waits
  waiting = true;
  lords.Advance(kRallyStart + kSec, join);
  lords.Advance(kRallyStart + 2 * kSec, join);
  EXPECT_EQ(asked, 2);  // joined once
}

// Rallies the fixture declares on a bandit nest, an alliance monster, a wonder and a fortress:
// each is listed among the outgoing rallies of its target's kind with what its row reads, and
// the monsters' fights file their own reports, the wonder's a field battle.
TEST(RallyPlayTest, RalliesAreListedByTargetAndMonsterFightsFileTheirReports) {
  test::ShippedData shipped;  // every fight is the engine's, by the shipped sheets
  devserver::ContinentWorld world;
  ASSERT_EQ(
      world.Load(base::Json::parse(R"({"secondsPerTile": 1, "battleSeconds": 2,
      "standbySeconds": {"1": 10}, "attackLeaderSeconds": 5,
      "viewport": {
        "FieldTownObjs": [{"Pos": [500, 500], "LordID": "lord-sample-1", "LordNickname": "Aldwin"}],
        "FieldBanditNestObjs": [{"Pos": [506, 492], "Level": 1, "EliteBanditList": [2]}],
        "FieldAlMonster": [{"Pos": [494, 494], "AllianceMonsterLevel": 1}],
        "FieldAlWonder": [{"Pos": [504, 495], "Type": 30, "StateType": 2,
                           "OwnerAllianceUUID": "al-1", "OwnerAllianceName": "Dawn Riders"}],
        "FieldAlFortress": [{"Pos": [510, 500], "Type": 19, "FortressStateType": 7}]},
      "rallyReportUnits": {"38": [{"Type": 1, "OriginCount": 100, "InjuredCount": 25}]},
      "defenders": [{"Pos": [504, 495], "Units": [{"Type": 1, "Count": 5}]},
                    {"Pos": [510, 500], "Units": [{"Type": 1, "Count": 5}]}],
      "rallies": [
        {"to": [506, 492], "units": [{"Type": 1, "Count": 40}], "leaderBuff": true},
        {"to": [494, 494], "units": [{"Type": 1, "Count": 40}]},
        {"to": [504, 495], "units": [{"Type": 1, "Count": 40}]},
        {"to": [510, 500], "units": [{"Type": 1, "Count": 40}]},
        {"to": [600, 600], "units": [{"Type": 1, "Count": 40}]}]})"),
                 {{"MyTroopInTown",
                   base::Json::parse(R"({"Troop": {"Units": [{"Type": 1, "Count": 300}]}})")}}),
      "");
  world.Advance(kRallyStart);
  const auto going =
      world.Reply(rp::CommandID::AllianceGoingMultiMarchWarInfoList, {}, kRallyStart);
  ASSERT_TRUE(going);
  const base::Json& lists = (*going)["MultiWarInfo"];
  for (const char* name :
       {"BanditNestWarList", "AlMonsterWarList", "WonderWarList", "AllianceBuildingWarList"})
    ASSERT_EQ(lists[name].size(), 1u) << name;  // nothing stands at (600, 600): not declared
  EXPECT_TRUE(lists["RaidMonsterWarList"].empty());
  const base::Json& bandit = lists["BanditNestWarList"][0]["BaseWarInfo"];
  EXPECT_EQ(bandit["DstFOType"], 37);
  EXPECT_EQ(bandit["LeaderBuffInfo"]["LeaderBuffType"], 1);
  EXPECT_EQ(bandit["LeaderBuffInfo"]["LeaderBuffEndTick"], kRallyStart + 5 * kSec);
  EXPECT_EQ(lists["AlMonsterWarList"][0]["BaseWarInfo"]["LeaderBuffInfo"]["LeaderBuffType"], 0);
  EXPECT_EQ(lists["AlMonsterWarList"][0]["AllianceMonsterLevel"], 1);
  EXPECT_EQ(lists["WonderWarList"][0]["OwnAllianceName"], "Dawn Riders");
  EXPECT_EQ(lists["WonderWarList"][0]["StateType"], 2);
  EXPECT_EQ(lists["AllianceBuildingWarList"][0]["FortressStateType"], 7);

  // Past the wait, the longest way (ten tiles) and the fight.
  for (int s = 1; s <= 30; ++s) world.Advance(kRallyStart + s * kSec);
  std::vector<int> types;
  for (const auto& mail : world.Reports()) {
    types.push_back(mail["MailType"].get<int>());
    if (mail["MailType"] == 65 || mail["MailType"] == 66) {
      EXPECT_EQ(mail["Category"], 3);
    }
    const base::Json body = base::Json::parse(mail["Body"].get<std::string>());
    if (mail["MailType"] == 65) {
      EXPECT_EQ(body["EliteBanditType"], 2);  // the nest's first bandit when none was chosen
      EXPECT_EQ(body["AttackerLordNickname"], "Aldwin");
      EXPECT_EQ(body["AttackerTotalBattleInfo"]["Units"][0]["OriginCount"], 40);
    }
    if (mail["MailType"] == 66) {
      EXPECT_EQ(body["AllianceMonsterLevel"], 1);
      EXPECT_EQ(body["MonsterUnits"][0]["Units"][0]["OriginCount"], 100);
    }
  }
  std::sort(types.begin(), types.end());
  EXPECT_EQ(types, (std::vector<int>{5, 5, 65, 66}));  // the wonder's and the fortress's fights
}

// The war history records each rally's fight as the engine fought it: a rally of five axemen
// on a fortress held by two hundred is lost, one of two hundred on a single one is won.
TEST(RallyPlayTest, TheWarHistoryRecordsEachRallysRealOutcome) {
  test::ShippedData shipped;
  devserver::ContinentWorld world;
  ASSERT_EQ(
      world.Load(base::Json::parse(R"({"secondsPerTile": 1, "battleSeconds": 2,
      "standbySeconds": {"1": 10},
      "viewport": {
        "FieldTownObjs": [{"Pos": [500, 500], "LordID": "lord-sample-1", "LordNickname": "Aldwin"}],
        "FieldAlFortress": [{"Pos": [503, 500], "Type": 19}, {"Pos": [497, 500], "Type": 19}]},
      "defenders": [{"Pos": [503, 500], "Units": [{"Type": 1, "Count": 200}]},
                    {"Pos": [497, 500], "Units": [{"Type": 1, "Count": 1}]}],
      "rallies": [{"to": [503, 500], "units": [{"Type": 1, "Count": 5}]},
                  {"to": [497, 500], "units": [{"Type": 1, "Count": 200}]}]})"),
                 {{"MyTroopInTown",
                   base::Json::parse(R"({"Troop": {"Units": [{"Type": 1, "Count": 300}]}})")}}),
      "");
  for (int s = 0; s <= 30; ++s) world.Advance(kRallyStart + s * kSec);
  const auto history = world.Reply(rp::CommandID::AllianceWarHistoryList, {}, kRallyStart);
  ASSERT_TRUE(history);
  const base::Json& wars = (*history)["WarList"];
  ASSERT_EQ(wars.size(), 2u);
  std::vector<bool> outcomes;
  for (const auto& w : wars) outcomes.push_back(w["IsWin"].get<bool>());
  std::sort(outcomes.begin(), outcomes.end());
  EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
}

// Another alliance's rally on the lord's fortress is an incoming rally under that alliance's
// initial, with the defending leader the fixture starts on the fortress; without one the
// scripted incoming list still answers.
TEST(RallyPlayTest, AHostileRallyIsIncomingWithTheDefendingLeader) {
  const char* viewport = R"("viewport": {
      "FieldTownObjs": [{"Pos": [500, 500], "LordID": "lord-sample-1", "LordNickname": "Aldwin"}],
      "FieldAlFortress": [{"Pos": [520, 480], "Type": 19, "OccupierLordNickname": "Aldwin"}]})";
  devserver::ContinentWorld quiet;
  ASSERT_EQ(quiet.Load(base::Json::parse(std::string("{") + viewport + "}"), {}), "");
  quiet.Advance(kRallyStart);
  EXPECT_FALSE(quiet.Reply(rp::CommandID::AllianceCommingMultiMarchWarInfoList, {}, kRallyStart));

  devserver::ContinentWorld world;
  ASSERT_EQ(world.Load(base::Json::parse(std::string("{") + viewport + R"(,
      "hostileRallies": [{"nickname": "Garrick", "allianceUUID": "al-iron", "initial": "IRON",
        "from": [512, 506], "to": [520, 480], "waitSeconds": 30, "defenseLeaderSeconds": 10,
        "units": [{"Type": 1, "Count": 120}]},
        {"nickname": "Nobody", "from": [512, 506], "to": [1, 1]}]})"),
                       {}),
            "");
  world.Advance(kRallyStart);
  const auto coming =
      world.Reply(rp::CommandID::AllianceCommingMultiMarchWarInfoList, {}, kRallyStart);
  ASSERT_TRUE(coming);
  const base::Json& forts = (*coming)["MultiWarInfo"]["AllianceBuildingWarList"];
  ASSERT_EQ(forts.size(), 1u);  // nothing stands at (1, 1)
  EXPECT_EQ(forts[0]["BaseWarInfo"]["SrcAllianceInitial"], "IRON");
  EXPECT_EQ(forts[0]["BaseWarInfo"]["SrcAllianceUUID"], "al-iron");
  EXPECT_EQ(forts[0]["BaseWarInfo"]["SrcEntries"][0]["TotalTroopCount"], 120);
  EXPECT_EQ(forts[0]["DstLordNickname"], "Aldwin");
  EXPECT_EQ(forts[0]["LeaderBuffInfo"]["LeaderBuffType"], 2);
  EXPECT_EQ(forts[0]["LeaderBuffInfo"]["LeaderBuffEndTick"], kRallyStart + 10 * kSec);
  const auto going =
      world.Reply(rp::CommandID::AllianceGoingMultiMarchWarInfoList, {}, kRallyStart);
  ASSERT_TRUE(going);
  EXPECT_TRUE((*going)["MultiWarInfo"]["AllianceBuildingWarList"].empty());
}

}  // namespace
