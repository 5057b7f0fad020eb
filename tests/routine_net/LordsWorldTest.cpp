// Every lord a player on the local continent server's world: each lord's requests are played
// from that lord's own town, troops and wallet; a march at another lord's town reaches that
// lord's watch tower, fights there and leaves both a report; a reinforcement stays in the host's
// list until recalled; a lord a person plays is not scripted.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/RecordJson.h"
#include "battle/BattleLogicPlayer.h"
#include "devserver/continent/ContinentLords.h"
#include "devserver/continent/ContinentWorld.h"
#include "protocol/Commands.h"
#include "protocol/MailBodyRecords.h"
#include "support/ShippedData.h"
#include "support/Ticks.h"

namespace {

namespace lw = packet_client2continent;
using testsupport::kSec;
constexpr int64_t kLordsStart = 1700000060000000000;
constexpr const char* kAldwin = "lord-sample-1";
constexpr const char* kBrenna = "lord-friend-1";

std::map<std::string, base::Json> LordReplies(const char* nickname, int x, int y, int troops,
                                              int food) {
  return {{"MyLordInfo", base::Json{{"LordInfo", {{"Nickname", nickname}}}}},
          {"MyTownInfo", base::Json{{"TownInfo", {{"FieldPos", {x, y}}}}}},
          {"MyTroopInTown", base::Json::parse(R"({"Troop": {"Units": [{"Type": 1, "Count": )" +
                                              std::to_string(troops) + "}]}}")},
          {"MyWalletInfo", base::Json::parse(R"({"Wallet": {"RcsWallet": [{"Type": 3, "Amount": )" +
                                             std::to_string(food) + "}]}}")}};
}

int64_t CountIn(const base::Json& list, const char* key) {
  int64_t n = 0;
  for (const auto& e : list) n += e.value(key, int64_t{0});
  return n;
}

struct LordsWorld : ::testing::Test {
  virtual int BrennasTroops() const { return 150; }
  void SetUp() override {
    ASSERT_EQ(world.Load(base::Json::parse(R"({"secondsPerTile": 1, "battleSeconds": 2,
        "viewport": {"FieldTownObjs": [
          {"Pos": [500, 500], "LordID": "lord-sample-1", "LordNickname": "Aldwin"},
          {"Pos": [508, 496], "LordID": "lord-friend-1", "LordNickname": "Brenna"},
          {"Pos": [512, 506], "LordID": "lord-raider-1", "LordNickname": "Garrick"}]}})"),
                         LordReplies("Aldwin", 500, 500, 300, 50000), kAldwin),
              "");
    world.AddLord(kBrenna, LordReplies("Brenna", 508, 496, BrennasTroops(), 30000));
    world.allianceOf = [](const std::string&) { return std::string("alliance-1"); };
    world.Advance(kLordsStart);
  }
  int64_t Troops(const char* lord) {
    return CountIn(
        (*world.Reply(lord, lw::CommandID::MyTroopInTown, {}, kLordsStart))["Troop"]["Units"],
        "Count");
  }
  int64_t Food(const char* lord) { return CountIn(world.Wallet(lord)["RcsWallet"], "Amount"); }
  devserver::ContinentWorld world;
};

TEST_F(LordsWorld, EachLordSendsFromTheirOwnTownAndTroops) {
  EXPECT_EQ(Troops(kAldwin), 300);
  EXPECT_EQ(Troops(kBrenna), 150);
  // More than Brenna holds, though Aldwin holds that many.
  const auto refused = world.Reply(kBrenna, lw::CommandID::SingleMarch, base::Json::parse(R"({
      "Purpose": 3, "FieldPos": [500, 500], "Units": [{"Type": 1, "Count": 200}]})"),
                                   kLordsStart);
  ASSERT_TRUE(refused);
  EXPECT_EQ((*refused)["Error"], "EC_InvalidParam");
  const auto sent = world.Reply(kBrenna, lw::CommandID::SingleMarch, base::Json::parse(R"({
      "Purpose": 3, "FieldPos": [500, 500], "Units": [{"Type": 1, "Count": 100}]})"),
                                kLordsStart);
  ASSERT_TRUE(sent && !sent->contains("Error"));
  EXPECT_EQ(Troops(kBrenna), 50);
  EXPECT_EQ(Troops(kAldwin), 300);
  const std::string uuid = (*sent)["MarchInfo"]["MarchUUID"];
  // Hers alone: Aldwin's march list does not hold it, and he cannot recall it.
  EXPECT_TRUE((*world.Reply(kAldwin, lw::CommandID::MyMarchList, {}, kLordsStart))["SingleInfoList"]
                  .empty());
  EXPECT_EQ((*world.Reply(kAldwin, lw::CommandID::RecallSingleMarch, {{"MarchUUID", uuid}},
                          kLordsStart))["Error"],
            "EC_ObjectNotFound");

  // It arrives and stays in his town's list of supporting troops; her recall brings it home.
  world.Advance(kLordsStart + 9 * kSec);
  const base::Json staying = world.SupportIn(kAldwin);
  ASSERT_EQ(staying.size(), 1u);
  EXPECT_EQ(staying[0]["LordNickname"], "Brenna");
  EXPECT_EQ(CountIn(staying[0]["Units"], "Count"), 100);
  EXPECT_TRUE(world.SupportIn(kBrenna).empty());
  const auto recalled = world.Reply(kBrenna, lw::CommandID::RecallSingleMarch,
                                    {{"MarchUUID", uuid}}, kLordsStart + 10 * kSec);
  ASSERT_TRUE(recalled && !recalled->contains("Error"));
  EXPECT_TRUE(world.SupportIn(kAldwin).empty());
  world.Advance(kLordsStart + 10 * kSec);
  bool heard = false;
  for (const auto& p : world.TakeLordPushes())
    heard = heard || (p.lordID == kBrenna && p.id == lw::NotiID::ChangeSingleMarch);
  EXPECT_TRUE(heard);
  world.Advance(kLordsStart + 30 * kSec);
  EXPECT_EQ(Troops(kBrenna), 150);
}

// A town the battle engine (the shipped sheets) lets Aldwin's 100 take.
struct LordsWorldWeakTown : LordsWorld {
  int BrennasTroops() const override { return 8; }
  test::ShippedData shipped;
};

// What a side lost by a report body's BattleUnitInfo list.
int64_t Deaths(const base::Json& units) { return CountIn(units, "DeathCount"); }

// Aldwin's hundred swordsmen attack Brenna's town and fight there; the body of his report.
base::Json AttackBrenna(devserver::ContinentWorld& world,
                        const std::map<std::string, base::Json>& aldwin,
                        const std::map<std::string, base::Json>& brenna) {
  EXPECT_EQ(world.Load(base::Json::parse(R"({"secondsPerTile": 1, "battleSeconds": 2,
      "viewport": {"FieldTownObjs": [
        {"Pos": [508, 496], "LordID": "lord-friend-1", "LordNickname": "Brenna"}]}})"),
                       aldwin, kAldwin),
            "");
  world.AddLord(kBrenna, brenna);
  world.Advance(kLordsStart);
  world.Reply(kAldwin, lw::CommandID::SingleMarch, base::Json::parse(R"({
      "Purpose": 1, "FieldPos": [508, 496], "Units": [{"Type": 1, "Count": 100}]})"),
              kLordsStart);
  world.Advance(kLordsStart + 12 * kSec);
  EXPECT_EQ(world.Reports(kAldwin).size(), 1u);
  if (world.Reports(kAldwin).empty()) return base::Json::object();
  return base::Json::parse(world.Reports(kAldwin)[0]["Body"].get<std::string>());
}

TEST_F(LordsWorldWeakTown, AnAttackOnALordsTownWarnsThemAndTakesTroopsAndResources) {
  const auto sent = world.Reply(kAldwin, lw::CommandID::SingleMarch, base::Json::parse(R"({
      "Purpose": 1, "FieldPos": [508, 496], "Units": [{"Type": 1, "Count": 100}]})"),
                                kLordsStart);
  ASSERT_TRUE(sent && !sent->contains("Error"));
  const auto tower =
      world.Reply(kBrenna, lw::CommandID::DetectMarchingToWatchTower, {}, kLordsStart + kSec);
  ASSERT_EQ((*tower)["SingleMarchList"].size(), 1u);
  EXPECT_EQ((*tower)["SingleMarchList"][0]["LordNickname"], "Aldwin");
  world.Advance(kLordsStart + kSec);
  bool warned = false;
  for (const auto& p : world.TakeLordPushes())
    warned = warned ||
             (p.lordID == kBrenna && p.id == lw::NotiID::CatchingBeganSingleMarchFromWatchTower);
  EXPECT_TRUE(warned);
  // Aldwin's own tower sees nothing.
  EXPECT_TRUE((*world.Reply(kAldwin, lw::CommandID::DetectMarchingToWatchTower, {},
                            kLordsStart + kSec))["SingleMarchList"]
                  .empty());

  world.Advance(kLordsStart + 12 * kSec);  // arrived at 8 s, fought 2 s later
  ASSERT_EQ(world.Reports(kAldwin).size(), 1u);
  ASSERT_EQ(world.Reports(kBrenna).size(), 1u);
  // The engine's fight: his side won, and each lord's troops follow the report's deaths.
  const base::Json body = base::Json::parse(world.Reports(kAldwin)[0]["Body"].get<std::string>());
  EXPECT_EQ(body["BattleWinnerRole"], 1);
  const int64_t hers = Deaths(body["DefenserTotalBattleInfo"]["Units"]);
  const int64_t his = Deaths(body["AttackerTotalBattleInfo"]["Units"]);
  EXPECT_GT(hers, 0);
  EXPECT_EQ(Troops(kBrenna), 8 - hers);
  // Her town has no depot: his survivors load all they can carry, ten food each.
  const int64_t carried = (100 - his) * 10;
  EXPECT_EQ(Food(kBrenna), 30000 - carried);
  ASSERT_EQ(body["AttackerTotalBattleInfo"]["Resources"].size(), 1u);
  EXPECT_EQ(body["AttackerTotalBattleInfo"]["Resources"][0]["Amount"], carried);
  EXPECT_EQ(body["MyBattleLordInfo"]["Resources"], body["AttackerTotalBattleInfo"]["Resources"]);
  EXPECT_NE(world.Reports(kAldwin)[0]["UUID"], world.Reports(kBrenna)[0]["UUID"]);
  bool result = false;
  for (const auto& p : world.TakeLordPushes())
    result = result || (p.lordID == kBrenna && p.id == lw::NotiID::FieldBattleResult);
  EXPECT_TRUE(result);
  // The plunder comes home with his troop.
  world.Advance(kLordsStart + 40 * kSec);
  EXPECT_EQ(Food(kAldwin), 50000 + carried);
  EXPECT_EQ(Troops(kAldwin), 300 - his);
}

// A town with no troops at home still fights with what defends it, by the engine.
struct LordsWorldEmptyTown : LordsWorld {
  int BrennasTroops() const override { return 0; }
  test::ShippedData shipped;
};

TEST_F(LordsWorldEmptyTown, ATownWithoutTroopsIsFoughtByTheEngineAndPlundered) {
  world.Reply(kAldwin, lw::CommandID::SingleMarch, base::Json::parse(R"({
      "Purpose": 1, "FieldPos": [508, 496], "Units": [{"Type": 1, "Count": 100}]})"),
              kLordsStart);
  world.Advance(kLordsStart + 12 * kSec);
  ASSERT_EQ(world.Reports(kAldwin).size(), 1u);
  const base::Json body = base::Json::parse(world.Reports(kAldwin)[0]["Body"].get<std::string>());
  EXPECT_EQ(body["BattleWinnerRole"], 1);
  EXPECT_TRUE(body.contains("AttackerStartRandomIdx"));  // the engine's replay data
  EXPECT_EQ(Deaths(body["AttackerTotalBattleInfo"]["Units"]), 0);
  EXPECT_LT(Food(kBrenna), 30000);
}

TEST_F(LordsWorldWeakTown, TroopsStationedInATownFightBesideItAndShareItsLosses) {
  constexpr const char* kGarrick = "lord-raider-1";
  world.AddLord(kGarrick, LordReplies("Garrick", 512, 506, 200, 10000));
  const auto support = world.Reply(kGarrick, lw::CommandID::SingleMarch, base::Json::parse(R"({
      "Purpose": 3, "FieldPos": [508, 496], "Units": [{"Type": 1, "Count": 60}]})"),
                                   kLordsStart);
  ASSERT_TRUE(support && !support->contains("Error"));
  world.Advance(kLordsStart + 12 * kSec);
  ASSERT_EQ(world.SupportIn(kBrenna).size(), 1u);

  const int64_t sent = kLordsStart + 12 * kSec;
  ASSERT_TRUE(world.Reply(kAldwin, lw::CommandID::SingleMarch, base::Json::parse(R"({
      "Purpose": 1, "FieldPos": [508, 496], "Units": [{"Type": 1, "Count": 100}]})"),
                          sent));
  world.Advance(sent + 12 * kSec);
  ASSERT_EQ(world.Reports(kAldwin).size(), 1u);
  const base::Json body = base::Json::parse(world.Reports(kAldwin)[0]["Body"].get<std::string>());
  // The town's side is her 8 and his 60, and both lords are named on it.
  EXPECT_EQ(CountIn(body["DefenserTotalBattleInfo"]["Units"], "OriginCount"), 68);
  ASSERT_EQ(body["Defensers"].size(), 2u);
  EXPECT_EQ(body["Defensers"][1]["LordNickname"], "Garrick");
  // What the side kept is split between them; his report is in his mailbox.
  const int64_t lost = Deaths(body["DefenserTotalBattleInfo"]["Units"]);
  EXPECT_GT(lost, 0);
  const auto marches = world.Reply(kGarrick, lw::CommandID::MyMarchList, {}, sent + 12 * kSec);
  ASSERT_EQ((*marches)["SingleInfoList"].size(), 1u);
  const int64_t his = CountIn((*marches)["SingleInfoList"][0]["Troop"]["Units"], "Count");
  EXPECT_EQ(Troops(kBrenna) + his, 68 - lost);
  EXPECT_LT(his, 60);
  ASSERT_EQ(world.Reports(kGarrick).size(), 1u);
  EXPECT_NE(world.Reports(kGarrick)[0]["UUID"], world.Reports(kBrenna)[0]["UUID"]);
  // Each report's own lines are that lord's share: what they brought and what they lost.
  const auto own = [&](const char* lord) {
    return base::Json::parse(
        world.Reports(lord)[0]["Body"].get<std::string>())["MyBattleLordInfo"]["Units"];
  };
  EXPECT_EQ(CountIn(own(kGarrick), "OriginCount"), 60);
  EXPECT_EQ(Deaths(own(kGarrick)), 60 - his);
  EXPECT_EQ(CountIn(own(kBrenna), "OriginCount"), 8);
  EXPECT_EQ(Deaths(own(kBrenna)) + Deaths(own(kGarrick)), lost);
}

// A world case may start with a lord's troop already staying in another lord's town.
TEST_F(LordsWorldWeakTown, AWorldCaseStationsATroopInATownAtTheStart) {
  constexpr const char* kGarrick = "lord-raider-1";
  devserver::ContinentWorld w;
  ASSERT_EQ(w.Load(base::Json::parse(R"({"secondsPerTile": 1, "battleSeconds": 2,
      "stationed": [{"lordID": "lord-raider-1", "to": [508, 496], "units": [{"Type": 1, "Count": 40}]}],
      "viewport": {"FieldTownObjs": [
        {"Pos": [508, 496], "LordID": "lord-friend-1", "LordNickname": "Brenna"}]}})"),
                   LordReplies("Aldwin", 500, 500, 300, 50000), kAldwin),
            "");
  w.AddLord(kBrenna, LordReplies("Brenna", 508, 496, 8, 30000));
  w.AddLord(kGarrick, LordReplies("Garrick", 512, 506, 200, 10000));
  w.Advance(kLordsStart);
  const base::Json staying = w.SupportIn(kBrenna);
  ASSERT_EQ(staying.size(), 1u);
  EXPECT_EQ(staying[0]["LordNickname"], "Garrick");
  EXPECT_EQ(CountIn(staying[0]["Units"], "Count"), 40);
  EXPECT_EQ(
      CountIn((*w.Reply(kGarrick, lw::CommandID::MyTroopInTown, {}, kLordsStart))["Troop"]["Units"],
              "Count"),
      160);
  // His report's own lines are what he brought and lost, even when nothing of it is left.
  w.Reply(kAldwin, lw::CommandID::SingleMarch, base::Json::parse(R"({
      "Purpose": 1, "FieldPos": [508, 496], "Units": [{"Type": 1, "Count": 300}]})"),
          kLordsStart);
  w.Advance(kLordsStart + 12 * kSec);
  ASSERT_EQ(w.Reports(kGarrick).size(), 1u);
  const base::Json body = base::Json::parse(w.Reports(kGarrick)[0]["Body"].get<std::string>());
  const base::Json left = w.SupportIn(kBrenna);
  const int64_t kept = left.empty() ? 0 : CountIn(left[0]["Units"], "Count");
  EXPECT_EQ(CountIn(body["MyBattleLordInfo"]["Units"], "OriginCount"), 40);
  EXPECT_EQ(Deaths(body["MyBattleLordInfo"]["Units"]), 40 - kept);
}

// What a winner carries off a town: what lies above the depot's protection, of the resources
// the sheet lets be plundered in its priority, as far as the survivors' load goes (an axeman
// carries 10; food and wood weigh 1, stone 4).
// Brenna's march takes the treasure box first: Aldwin's, sent at it too, finds the tile empty,
// hears why, and turns home with its troop whole.
TEST(LordsTargetGoneTest, AMarchWhoseTargetWasTakenFailsAndTurnsHome) {
  devserver::ContinentWorld world;
  ASSERT_EQ(world.Load(base::Json::parse(R"({"secondsPerTile": 1,
      "viewport": {"FieldTreasureBoxObjs": [{"Pos": [500, 506], "Level": 1}]},
      "otherMarches": [{"lordID": "lord-friend-1", "from": [500, 509], "to": [500, 506],
                        "units": [{"Type": 1, "Count": 5}]}]})"),
                       LordReplies("Aldwin", 500, 500, 300, 50000), kAldwin),
            "");
  world.Advance(kLordsStart);
  const auto sent = world.Reply(kAldwin, lw::CommandID::SingleMarch, base::Json::parse(R"({
      "Purpose": 1, "FieldPos": [500, 506], "Units": [{"Type": 1, "Count": 100}]})"),
                                kLordsStart);
  ASSERT_TRUE(sent && !sent->contains("Error"));
  const auto heard = [&](int64_t at, lw::NotiID id) -> std::optional<base::Json> {
    for (auto& [pushed, body] : world.Advance(at))
      if (pushed == id) return body;
    return std::nullopt;
  };
  // Hers arrives first: the box leaves the map, and Aldwin's map is told.
  const auto boxGone = heard(kLordsStart + 4 * kSec, lw::NotiID::UpdateChangedFlags);
  ASSERT_TRUE(boxGone);
  EXPECT_EQ((*boxGone)["Flags"], uint64_t{1} << 0);  // CDF_Fieldobj
  EXPECT_FALSE(heard(kLordsStart + 5 * kSec, lw::NotiID::MarchFail));
  const auto pushes = world.Advance(kLordsStart + 7 * kSec);
  std::optional<base::Json> fail, change;
  for (const auto& [id, body] : pushes) {
    if (id == lw::NotiID::MarchFail) fail = body;
    if (id == lw::NotiID::ChangeSingleMarch) change = body;
  }
  ASSERT_TRUE(fail);
  EXPECT_EQ((*fail)["FailReason"], 1);  // MFRT_ChangeTargetObj
  ASSERT_TRUE(change);
  EXPECT_EQ((*change)["MarchInfo"]["CurrentState"], 4);  // returning, without a fight or a box
  world.Advance(kLordsStart + 20 * kSec);
  EXPECT_EQ(CountIn((*world.Reply(kAldwin, lw::CommandID::MyTroopInTown, {},
                                  kLordsStart))["Troop"]["Units"],
                    "Count"),
            300);
}

// A march heading into the alliance's fortress territory from outside the alliance is told to
// the alliance's lords when it leaves (the shipped fortress claims two cells a side); one of the
// alliance's own, or one outside the territory, is not.
TEST(LordsTerritoryTest, AnEnemyMarchIntoTheAlliancesTerritoryIsToldToItsLords) {
  test::ShippedData shipped;
  struct Case {
    const char* what;
    const char* lordID;
    std::vector<int32_t> to;
    bool told;
  } cases[] = {
      {"an enemy at the fortress", "lord-raider-1", {520, 480}, true},
      {"an enemy inside its territory", "lord-raider-1", {522, 480}, true},
      {"an enemy beside the territory", "lord-raider-1", {523, 480}, false},
      {"an ally at the fortress", kBrenna, {520, 480}, false},
  };
  for (const Case& c : cases) {
    devserver::ContinentWorld world;
    base::Json fixture = base::Json::parse(R"({"secondsPerTile": 1, "viewport": {
        "FieldTownObjs": [{"Pos": [512, 506], "LordID": "lord-raider-1", "LordNickname": "Garrick",
                           "AllianceUUID": "alliance-iron"}],
        "FieldAlFortress": [{"Pos": [520, 480], "Type": 19, "ConstructedTick": 1,
                             "OwnerAllianceUUID": "alliance-1"}]}})");
    fixture["otherMarches"] =
        base::Json::array({{{"lordID", c.lordID},
                            {"nickname", "Garrick"},
                            {"from", {512, 506}},
                            {"to", c.to},
                            {"after", 5},
                            {"units", base::Json::parse(R"([{"Type": 1, "Count": 5}])")}}});
    ASSERT_EQ(world.Load(fixture, LordReplies("Aldwin", 500, 500, 300, 50000), kAldwin), "");
    world.AddLord(kBrenna, LordReplies("Brenna", 508, 496, 150, 30000));
    world.allianceOf = [](const std::string& id) {
      return id == kAldwin || id == kBrenna ? std::string("alliance-1") : std::string();
    };
    const auto told = [&](int64_t at) -> std::optional<base::Json> {
      for (auto& [id, body] : world.Advance(at))
        if (id == lw::NotiID::EnemyMoveOnAllianceTerritory) return body;
      return std::nullopt;
    };
    EXPECT_FALSE(told(kLordsStart)) << c.what;
    const auto notice = told(kLordsStart + 5 * kSec);
    ASSERT_EQ(notice.has_value(), c.told) << c.what;
    if (!notice) continue;
    EXPECT_EQ((*notice)["LordNickname"], "Garrick");
    EXPECT_EQ((*notice)["Pos"], base::Json(c.to));
  }
}

// A raid monster keeps what each hit leaves of its troop: a hit on its whole composition leaves
// it standing, worn down; a hit that kills what is left kills it, and every lord hears who did.
TEST(LordsRaidTest, ARaidMonsterDiesOfTheHitThatKillsWhatIsLeftOfIt) {
  test::ShippedData shipped;
  struct Case {
    const char* what;
    const char* raidLeft;  // none: the composition row's troop
    bool dies;
  } cases[] = {
      {"whole", nullptr, false},
      {"worn down to three axemen", R"([{"Pos": [500, 503], "Units": [{"Type": 1, "Count": 3}]}])",
       true},
  };
  for (const Case& c : cases) {
    devserver::ContinentWorld world;
    base::Json fixture = base::Json::parse(R"({"secondsPerTile": 1, "battleSeconds": 1,
        "viewport": {"FieldRaidMonsterObjs": [{"Pos": [500, 503], "RaidMonsterType": 1,
                                               "Level": 2}]}})");
    if (c.raidLeft) fixture["raidLeft"] = base::Json::parse(c.raidLeft);
    ASSERT_EQ(world.Load(fixture, LordReplies("Aldwin", 500, 500, 300, 50000), kAldwin), "");
    world.Advance(kLordsStart);
    const auto sent = world.Reply(kAldwin, lw::CommandID::SingleMarch, base::Json::parse(R"({
        "Purpose": 1, "FieldPos": [500, 503], "Units": [{"Type": 1, "Count": 100}]})"),
                                  kLordsStart);
    ASSERT_TRUE(sent && !sent->contains("Error")) << c.what;
    std::optional<base::Json> kill;
    for (int64_t s = 1; s <= 10; ++s)
      for (auto& [id, body] : world.Advance(kLordsStart + s * kSec))
        if (id == lw::NotiID::KillRaidMonster) kill = body;
    EXPECT_EQ(kill.has_value(), c.dies) << c.what;
    const auto standing = world.Reply(kAldwin, lw::CommandID::GetRaidMonsterPos, {}, kLordsStart);
    EXPECT_EQ((*standing)["RaidMonsterPosInfo"].size(), c.dies ? 0u : 1u) << c.what;
    if (kill) {
      EXPECT_EQ((*kill)["KillerLordNickname"], "Aldwin");
      EXPECT_EQ((*kill)["RaidMonsterType"], 1);
    }
  }
}

TEST(LordsPlunderTest, TheDepotProtectsAndTheSurvivorsLoadCaps) {
  test::ShippedData shipped;
  struct Case {
    const char* what;
    int axemen, depotLevel;
    const char* wallet;
    const char* plunder;
  } cases[] = {
      {"stock under the protection", 100, 1,
       R"({"RcsWallet": [{"Type": 3, "Amount": 4000}, {"Type": 4, "Amount": 5000},
                          {"Type": 5, "Amount": 1500}, {"Type": 2, "Amount": 800}]})",
       "[]"},
      {"no depot, the load caps", 10, 0, R"({"RcsWallet": [{"Type": 3, "Amount": 30000}]})",
       R"([{"Type": 3, "Amount": 100}])"},
      {"by priority until the load is full", 100, 1,
       R"({"RcsWallet": [{"Type": 2, "Amount": 1500}, {"Type": 5, "Amount": 2400},
                          {"Type": 4, "Amount": 5200}, {"Type": 3, "Amount": 5600}]})",
       R"([{"Type": 3, "Amount": 600}, {"Type": 4, "Amount": 200}, {"Type": 5, "Amount": 50}])"},
      {"no survivors", 0, 0, R"({"RcsWallet": [{"Type": 3, "Amount": 30000}]})", "[]"},
      {"the safe wallet is never taken", 100, 0,
       R"({"RcsWallet": [], "SafeRcsWallet": [{"Type": 3, "Amount": 5000}]})", "[]"},
  };
  devserver::battleplay::Judge judge;
  for (const Case& c : cases) {
    const base::Json units =
        c.axemen ? base::Json::array({{{"Type", 1}, {"Count", c.axemen}}}) : base::Json::array();
    EXPECT_EQ(judge.Plunder(units, base::Json::parse(c.wallet), c.depotLevel),
              base::Json::parse(c.plunder))
        << c.what;
  }
}

// The same fight with and without the attacker's troop-attack effect (42, +100 %): the effect is
// written into the report for the replay and the engine fights with it.
TEST(LordsEffectsTest, ALordsEffectsAreFoughtWithAndWrittenIntoTheReport) {
  test::ShippedData shipped;
  auto fight = [](bool strong) {
    devserver::ContinentWorld world;
    auto aldwin = LordReplies("Aldwin", 500, 500, 300, 50000);
    if (strong)
      aldwin["MyBuffEffectInfo"] = base::Json::parse(
          R"({"BuffEffectInfo": {"LordEffectList": [{"EffectTypeID": 42, "EffectValue": 100}]}})");
    return AttackBrenna(world, aldwin, LordReplies("Brenna", 508, 496, 150, 30000));
  };
  const base::Json plain = fight(false), strong = fight(true);
  EXPECT_TRUE(plain["AttackerApplyEffect"].empty());
  ASSERT_EQ(strong["AttackerApplyEffect"].size(), 1u);
  EXPECT_EQ(strong["AttackerApplyEffect"][0]["EffectTypeID"], 42);
  EXPECT_GT(Deaths(strong["DefenserTotalBattleInfo"]["Units"]),
            Deaths(plain["DefenserTotalBattleInfo"]["Units"]));
}

// Brenna's town with and without its archer tower and defence weapons: they strike before the
// first round, so the attacker loses more; the report names what fired and what it killed, the
// town keeps only the weapons that did not fire, and the body replays to the report's figures.
TEST(LordsTownDefenceTest, ATownsTowerAndWeaponsFightAndTheReportReplaysTheSame) {
  test::ShippedData shipped;
  struct Fought {
    base::Json body;
    std::optional<base::Json> weapons;  // the town's list, once the world keeps it
  };
  auto fight = [](bool defended) {
    devserver::ContinentWorld world;
    auto brenna = LordReplies("Brenna", 508, 496, 150, 30000);
    brenna["MyLordInfo"]["LordInfo"]["MainGreatManType"] = 2;
    if (defended) {
      // Two kinds: one the weapon sheet has no row of does not fire and stays in the town.
      brenna["GetMyDefenseWeaponInfo"] = base::Json::parse(
          R"({"DefenseWeapon": [{"Type": 1, "Count": 4}, {"Type": 2, "Count": 3}]})");
      brenna["MyBuildingInfo"] =
          base::Json::parse(R"({"Buildings": [{"Pos": 44, "Type": 22, "Level": 2}]})");
    }
    base::Json body = AttackBrenna(world, LordReplies("Aldwin", 500, 500, 300, 50000), brenna);
    return Fought{std::move(body), world.Reply(kBrenna, lw::CommandID::GetMyDefenseWeaponInfo, {},
                                               kLordsStart + 12 * kSec)};
  };
  const Fought bare = fight(false), defended = fight(true);
  EXPECT_EQ(bare.body.value("ArcherTowerDmg", 0.0), 0.0);
  EXPECT_TRUE(bare.body["LoseDefenseWeapon"].empty());
  EXPECT_FALSE(bare.weapons);  // nothing spent: the scripted list answers
  EXPECT_EQ(defended.body["DefenserGreatmanType"], 2);
  EXPECT_EQ(defended.body["ArcherTowerDmg"], 2000.0);
  EXPECT_GT(defended.body["KillCountFromArcherTower"].get<int>(), 0);
  ASSERT_EQ(defended.body["LoseDefenseWeapon"].size(), 1u);
  EXPECT_EQ(defended.body["LoseDefenseWeapon"][0]["Type"], 1);
  EXPECT_EQ(defended.body["LoseDefenseWeapon"][0]["Count"], 4);
  ASSERT_EQ(defended.body["DefenseWeaponKillUnit"].size(), 1u);
  EXPECT_EQ(defended.body["DefenseWeaponKillUnit"][0]["KillCount"],
            defended.body["KillCountFromDefenseWeapon"]);
  EXPECT_GT(defended.body["KillCountFromDefenseWeapon"].get<int>(), 0);
  // The troops' kills and the town's own add up to what the attacker lost.
  EXPECT_EQ(CountIn(defended.body["DefenserTotalBattleInfo"]["KillUnit"], "KillCount") +
                defended.body["KillCountFromArcherTower"].get<int64_t>() +
                defended.body["KillCountFromDefenseWeapon"].get<int64_t>(),
            Deaths(defended.body["AttackerTotalBattleInfo"]["Units"]));
  EXPECT_GT(Deaths(defended.body["AttackerTotalBattleInfo"]["Units"]),
            Deaths(bare.body["AttackerTotalBattleInfo"]["Units"]));
  ASSERT_TRUE(defended.weapons);
  EXPECT_EQ((*defended.weapons)["DefenseWeapon"],
            base::Json::parse(R"([{"Type": 2, "Count": 3}])"));
  // The client's replay of the defended body ends where the report says.
  packet_client2continent::BattleReportMailBody report;
  ASSERT_TRUE(static_cast<bool>(base::FromJson(defended.body, report)));
  battle::BattleLogicPlayer player;
  player.SetData(report);
  player.PlayBattle();
  ASSERT_FALSE(player.Failed()) << player.FailureMessage();
  EXPECT_EQ(static_cast<int64_t>(player.AttackTroop.troopUnitCount),
            100 - Deaths(defended.body["AttackerTotalBattleInfo"]["Units"]));
  EXPECT_EQ(static_cast<int64_t>(player.DefenseTroop.troopUnitCount),
            150 - Deaths(defended.body["DefenserTotalBattleInfo"]["Units"]));
}

// Another alliance's rally gathering on the lord's town is seen by the watch tower, at the level
// of the town's tower; a world case's weapons of another lord's town are that town's.
TEST(LordsTownDefenceTest, TheWatchTowerSeesARallyOnTheTownAndACaseArmsATown) {
  test::ShippedData shipped;
  devserver::ContinentWorld world;
  auto aldwin = LordReplies("Aldwin", 500, 500, 300, 50000);
  aldwin["MyBuildingInfo"] =
      base::Json::parse(R"({"Buildings": [{"Pos": 45, "Type": 25, "Level": 3}]})");
  ASSERT_EQ(world.Load(base::Json::parse(R"({"secondsPerTile": 1, "battleSeconds": 2,
      "viewport": {"FieldTownObjs": [
        {"Pos": [500, 500], "LordID": "lord-sample-1", "LordNickname": "Aldwin"},
        {"Pos": [508, 496], "LordID": "lord-friend-1", "LordNickname": "Brenna"},
        {"Pos": [512, 506], "LordID": "lord-raider-1", "LordNickname": "Garrick"}]},
      "homeWeapons": {"lord-friend-1": [{"Type": 1, "Count": 4}]},
      "hostileRallies": [{"lordID": "lord-raider-1", "nickname": "Garrick", "from": [512, 506],
                          "to": [500, 500], "waitSeconds": 600,
                          "units": [{"Type": 1, "Count": 120}]}]})"),
                       aldwin, kAldwin),
            "");
  world.AddLord(kBrenna, LordReplies("Brenna", 508, 496, 150, 30000));
  world.Advance(kLordsStart);
  const auto seen =
      world.Reply(kAldwin, lw::CommandID::DetectMarchingToWatchTower, {}, kLordsStart + kSec);
  ASSERT_TRUE(seen);
  ASSERT_EQ((*seen)["MultiMarchList"].size(), 1u);
  EXPECT_EQ((*seen)["MultiMarchList"][0]["LordNickname"], "Garrick");
  EXPECT_EQ((*seen)["MultiMarchList"][0]["Purpose"], 1);
  EXPECT_EQ((*seen)["MultiMarchList"][0]["WatchTowerLv"], 3);
  EXPECT_EQ(CountIn((*seen)["MultiMarchList"][0]["Units"], "Count"), 120);
  world.Reply(kAldwin, lw::CommandID::SingleMarch, base::Json::parse(R"({
      "Purpose": 1, "FieldPos": [508, 496], "Units": [{"Type": 1, "Count": 100}]})"),
              kLordsStart);
  world.Advance(kLordsStart + 30 * kSec);
  ASSERT_FALSE(world.Reports(kAldwin).empty());
  const base::Json body = base::Json::parse(world.Reports(kAldwin)[0]["Body"].get<std::string>());
  EXPECT_EQ(body["LoseDefenseWeapon"], base::Json::parse(R"([{"Type": 1, "Count": 4}])"));
}

TEST_F(LordsWorld, AnAlliesRallyIsOnTheMembersWarBoardAndTakesTheirMarch) {
  const auto declared = world.Reply(kAldwin, lw::CommandID::RallyMultiMarch,
                                    base::Json::parse(R"({"Purpose": 1, "FieldPos": [512, 506],
                                      "StandbyTimeType": 1, "Units": [{"Type": 1, "Count": 50}]})"),
                                    kLordsStart);
  ASSERT_TRUE(declared && !declared->contains("Error"));
  const auto board = world.Reply(kBrenna, lw::CommandID::AllianceGoingMultiMarchWarInfoList, {},
                                 kLordsStart + kSec);
  ASSERT_TRUE(board);
  ASSERT_EQ((*board)["MultiWarInfo"]["TownWarList"].size(), 1u);
  const std::string rally =
      (*board)["MultiWarInfo"]["TownWarList"][0]["BaseWarInfo"]["MarchUUID"].get<std::string>();
  const auto joined =
      world.Reply(kBrenna, lw::CommandID::JoinMultiMarch,
                  base::Json{{"TargetMultiMarchUUID", rally},
                             {"Units", base::Json::parse(R"([{"Type": 1, "Count": 40}])")}},
                  kLordsStart + kSec);
  ASSERT_TRUE(joined && !joined->contains("Error"));
  EXPECT_EQ(Troops(kBrenna), 110);
  const auto hers = world.Reply(kBrenna, lw::CommandID::MyMarchList, {}, kLordsStart + kSec);
  EXPECT_EQ((*hers)["MultiInfoList"].size(), 1u);
}

// A rally on another lord's town: that lord's watch tower is told as it is declared (and with
// its arrival once it leaves), and told again when it is called off.
TEST_F(LordsWorld, ARallyOnALordsTownIsToldToTheirWatchTowerUntilCalledOff) {
  world.TakeLordPushes();
  const auto declared = world.Reply(kAldwin, lw::CommandID::RallyMultiMarch,
                                    base::Json::parse(R"({"Purpose": 1, "FieldPos": [508, 496],
                                      "StandbyTimeType": 1, "Units": [{"Type": 1, "Count": 50}]})"),
                                    kLordsStart);
  ASSERT_TRUE(declared && !declared->contains("Error"));
  world.Advance(kLordsStart + kSec);
  std::string rally;
  for (const auto& p : world.TakeLordPushes()) {
    if (p.lordID == kBrenna && p.id == lw::NotiID::CatchingBeganMultiMarchFromWatchTower) {
      EXPECT_EQ(p.body["Info"]["LordNickname"], "Aldwin");
      EXPECT_EQ(p.body["Info"]["WatchTowerLv"], 1);  // no tower of her own
      rally = p.body["Info"]["MultiMarchUUID"].get<std::string>();
    }
  }
  ASSERT_FALSE(rally.empty());
  const auto cancelled = world.Reply(kAldwin, lw::CommandID::CancelRallyMultiMarch,
                                     base::Json{{"MultiMarchUUID", rally}}, kLordsStart + 2 * kSec);
  ASSERT_TRUE(cancelled && !cancelled->contains("Error"));
  world.Advance(kLordsStart + 3 * kSec);
  int told = 0;
  for (const auto& p : world.TakeLordPushes())
    if (p.id == lw::NotiID::CancelMultiMarchFromWatchTower) {
      EXPECT_EQ(p.lordID, kBrenna);
      EXPECT_EQ(p.body["MultiMarchUUID"], rally);
      ++told;
    }
  EXPECT_EQ(told, 1);
}

TEST(LordsScriptTest, APlayedLordIsNotScripted) {
  devserver::ContinentLords lords;
  ASSERT_EQ(lords.AddLord({"lord-b", "Brenna"}, base::Json::parse(R"([
      {"after": 1, "do": "chat", "chatType": 1, "text": "not typed by her"}])")),
            "");
  lords.SetPlayed("lord-b", true);
  EXPECT_TRUE(lords.Advance(kLordsStart).empty());
  EXPECT_TRUE(lords.Advance(kLordsStart + 10 * kSec).empty());
  lords.SetPlayed("lord-b", false);
  EXPECT_FALSE(lords.Advance(kLordsStart + 11 * kSec).empty());
}

}  // namespace

// The scripted detail of a palace tile is its occupier's: a ballista the map gives to another
// lord, or to nobody, lists only that lord's stationed marches, and the hand-over stays the
// occupier's alone.
TEST(PalaceTiles, EachTileDetailFollowsTheOccupierTheMapNames) {
  devserver::ContinentWorld world;
  ASSERT_EQ(world.Load(base::Json::parse(R"({"viewport": {"FieldPalaceFortress": [
      {"Pos": [497, 497], "FOType": 16, "OccupierLordUUID": "lord-raider-1",
       "OccupierNickname": "Garrick"},
      {"Pos": [501, 497], "FOType": 14},
      {"Pos": [502, 502], "FOType": 15, "OccupierLordUUID": "lord-sample-1",
       "OccupierNickname": "Aldwin"}]}})"),
                       {{"GetPalaceFieldObjDetailInfo", base::Json::parse(R"({
      "OccupierLordUUID": "lord-sample-1", "DefLeaderNickname": "Aldwin", "EmbassyLv": 1,
      "MaxStayTroopCnt": 50000, "OccupyingMarchInfoList": [
        {"MarchUUID": "m-aldwin", "LordUUID": "lord-sample-1", "LordNickname": "Aldwin",
         "EmbassyLv": 1, "Units": [{"Type": 1, "Count": 1200}]},
        {"MarchUUID": "m-garrick", "LordUUID": "lord-raider-1", "LordNickname": "Garrick",
         "EmbassyLv": 1, "Units": [{"Type": 1, "Count": 700}]}]})")}},
                       kAldwin),
            "");
  const auto detail = [&](int x, int y) {
    return *world.Reply(lw::CommandID::GetPalaceFieldObjDetailInfo, {{"Pos", {x, y}}}, 0);
  };
  struct Case {
    int x, y;
    const char* holder;
    const char* leader;
    int64_t stationed;
  };
  for (const Case& c :
       {Case{502, 502, kAldwin, "Aldwin", 1900}, Case{497, 497, "lord-raider-1", "Garrick", 700},
        Case{501, 497, "", "", 0}}) {
    const base::Json d = detail(c.x, c.y);
    SCOPED_TRACE(c.x);
    EXPECT_EQ(d.value("OccupierLordUUID", std::string()), c.holder);
    EXPECT_EQ(d.value("DefLeaderNickname", std::string()), c.leader);
    EXPECT_EQ(d["MaxStayTroopCnt"], 50000);
    int64_t units = 0;
    for (const auto& m : d["OccupyingMarchInfoList"]) units += CountIn(m["Units"], "Count");
    EXPECT_EQ(units, c.stationed);
  }
  // Aldwin holds only his own tile's command.
  EXPECT_EQ((*world.Reply(lw::CommandID::TransferOccupier,
                          {{"Pos", {497, 497}}, {"LordID", kBrenna}}, 0))["Error"],
            "EC_ActionProhibited");
}
