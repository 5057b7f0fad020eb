// The local server's town work: a rearrangement moves the buildings with their work and
// production or leaves the town as it was, and a nation wish rides on the castle's upgrade to
// the level its row names, from the nation it grows out of; an upgrade waits for its technology.
#include "devserver/continent/TownWorkPlay.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "rules/item/WalletUtils.h"
#include "support/ShippedData.h"
#include "tables/DataTables.h"
#include "tables/groups/ResourceTable.h"

namespace {

using devserver::TownWorkPlay;
using packet_client2continent::CommandID;

constexpr int64_t kNow = 1700000000000000000;

std::string Key(CommandID cmd) { return std::to_string(static_cast<int>(cmd)); }

struct Town {
  base::Json wallet = base::Json::parse(R"({"RcsWallet": [
      {"Type": 3, "Amount": 100000}, {"Type": 4, "Amount": 100000},
      {"Type": 5, "Amount": 100000}, {"Type": 6, "Amount": 100000}],
      "GoldCoinWallet": [{"Type": 1, "Amount": 100000}]})");
  base::Json scripted = base::Json::object();
  TownWorkPlay work;
  TownWorkPlay::Context ctx;

  Town(int castleLevel, int nation) {
    scripted[Key(CommandID::MyBuildingInfo)] =
        base::Json{{"Buildings",
                    {{{"UUID", "b-1"}, {"Pos", 1}, {"Type", 1}, {"Level", castleLevel}},
                     {{"UUID", "b-2"}, {"Pos", 2}, {"Type", 2}, {"Level", 3}},
                     {{"UUID", "b-12"}, {"Pos", 12}, {"Type", 8}, {"Level", 2}},
                     {{"UUID", "b-14"}, {"Pos", 14}, {"Type", 7}, {"Level", 1}}}}};
    scripted[Key(CommandID::MyHammerInfo)] =
        base::Json::parse(R"({"Hammers": [{"Slot": 1, "Type": 1, "State": 1, "IsActive": true}]})");
    scripted[Key(CommandID::MyTownInfo)] = base::Json{{"TownInfo", {{"Nation", nation}}}};
    ctx.wallet = &wallet;
    ctx.buffs = base::Json::object();
    ctx.scripted = [this](CommandID cmd) {
      const auto it = scripted.find(Key(cmd));
      return it == scripted.end() ? base::Json::object() : *it;
    };
  }
  std::string Error(CommandID cmd, const base::Json& request) {
    const auto reply = work.Reply(cmd, request, kNow, ctx);
    return reply ? reply->value("Error", std::string("EC_None")) : "no reply";
  }
  base::Json Shown(CommandID cmd, const char* list) {
    return (*work.Reply(cmd, base::Json::object(), kNow, ctx))[list];
  }
  base::Json TownInfo() {
    base::Json reply{{"TownInfo", base::Json::object()}};
    work.OverlayTown(reply);
    return reply["TownInfo"];
  }
};

base::Json Moves(std::initializer_list<std::tuple<const char*, int, int>> moves) {
  base::Json list = base::Json::array();
  for (const auto& [uuid, src, dest] : moves)
    list.push_back({{"BuildingUUID", uuid}, {"SrcPos", src}, {"DestPos", dest}});
  return base::Json{{"BuildingMoveInfoList", list}};
}

int PosOf(const base::Json& buildings, const std::string& uuid) {
  for (const auto& b : buildings)
    if (b["UUID"] == uuid) return b["Pos"];
  return -1;
}

TEST(TownWorkPlayTest, ABuildingMoveTakesItsWorkAndProductionAlongOrNothingMoves) {
  test::ShippedData shipped;
  Town town(5, 0);
  // The lumber camp's upgrade runs while it moves.
  ASSERT_EQ(town.Error(CommandID::UpgradeBuilding, {{"BuildingPos", 12}}), "EC_None");
  struct Case {
    const char* what;
    base::Json request;
  } refused[] = {
      {"unknown building", Moves({{"b-99", 12, 13}})},
      {"not on its point", Moves({{"b-12", 11, 13}})},
      {"onto another building", Moves({{"b-12", 12, 14}})},
      {"no point", Moves({{"b-12", 12, 0}})},
      {"nothing", base::Json{{"BuildingMoveInfoList", base::Json::array()}}},
  };
  for (const auto& c : refused)
    EXPECT_EQ(town.Error(CommandID::MoveBuildings, c.request), "EC_InvalidParam") << c.what;
  EXPECT_EQ(PosOf(town.Shown(CommandID::MyBuildingInfo, "Buildings"), "b-12"), 12);
  // Two buildings trade places in one rearrangement.
  EXPECT_EQ(town.Error(CommandID::MoveBuildings, Moves({{"b-12", 12, 14}, {"b-14", 14, 12}})),
            "EC_None");
  const base::Json buildings = town.Shown(CommandID::MyBuildingInfo, "Buildings");
  EXPECT_EQ(PosOf(buildings, "b-12"), 14);
  EXPECT_EQ(PosOf(buildings, "b-14"), 12);
  EXPECT_EQ(town.Shown(CommandID::MyHammerInfo, "Hammers")[0]["BuildingPos"], 14);
  std::map<int, int> farms;  // point -> count
  for (const auto& f : town.Shown(CommandID::MyTownFarmInfoList, "InfoList"))
    ++farms[f["BuildingPos"].get<int>()];
  EXPECT_EQ(farms, (std::map<int, int>{{12, 1}, {14, 1}}));
}

TEST(TownWorkPlayTest, ANationWishRidesOnTheCastleUpgradeItsRowNames) {
  test::ShippedData shipped;
  struct Case {
    const char* what;
    int castle, nation, wished;
    const char* error;
  } cases[] = {
      {"a civilization at castle 10", 10, 0, 2, "EC_None"},
      {"a civilization too early", 9, 0, 2, "EC_InvalidParam"},
      {"a country before a civilization", 20, 0, 3, "EC_InvalidParam"},
      {"a western country from the East", 20, 1, 7, "EC_InvalidParam"},
      {"an eastern country from the East", 20, 1, 3, "EC_None"},
      {"no nation", 10, 0, 0, "EC_InvalidParam"},
  };
  for (const auto& c : cases) {
    Town town(c.castle, c.nation);
    EXPECT_EQ(town.Error(CommandID::WannabeNation, {{"Nation", c.wished}}), c.error) << c.what;
    const bool taken = std::string(c.error) == "EC_None";
    EXPECT_EQ(town.TownInfo()["WannabeNation"], taken ? c.wished : 0) << c.what;
    EXPECT_EQ(town.TownInfo()["Nation"], c.nation) << c.what;
  }
  // The timed wish becomes the town's nation when the castle's work is finished.
  Town timed(10, 0);
  const int64_t food = timed.wallet["RcsWallet"][0]["Amount"];
  ASSERT_EQ(timed.Error(CommandID::WannabeNation, {{"Nation", 2}}), "EC_None");
  EXPECT_EQ(food - timed.wallet["RcsWallet"][0]["Amount"].get<int64_t>(), 5500);  // the row's
  ASSERT_EQ(timed.Error(CommandID::FinishHammerTask, {{"HammerSlot", 1}}), "EC_None");
  EXPECT_EQ(timed.TownInfo(), base::Json::parse(R"({"Nation": 2, "WannabeNation": 0})"));
  // At once: the castle is up a level and the town of its nation on the spot.
  Town now(10, 0);
  ASSERT_EQ(now.Error(CommandID::WannabeNationImmediately, {{"Nation", 1}}), "EC_None");
  EXPECT_EQ(now.TownInfo(), base::Json::parse(R"({"Nation": 1, "WannabeNation": 0})"));
  EXPECT_EQ(now.Shown(CommandID::MyBuildingInfo, "Buildings")[0]["Level"], 11);
}

TEST(TownWorkPlayTest, AGoldFinishPaysOnlyTheTimeBeyondTheFreeWindow) {
  test::ShippedData shipped;
  constexpr int64_t kSec = 1'000'000'000;
  auto gold = [](const Town& t) { return t.wallet["GoldCoinWallet"][0]["Amount"].get<int64_t>(); };
  Town town(5, 0);
  ASSERT_EQ(town.Error(CommandID::UpgradeBuilding, {{"BuildingPos", 1}}), "EC_None");
  const base::Json hammer = town.Shown(CommandID::MyHammerInfo, "Hammers")[0];
  const int64_t left = hammer["EndTick"].get<int64_t>() - kNow;
  ASSERT_GT(left, 300 * kSec);  // longer than the free window
  const int64_t before = gold(town);
  ASSERT_EQ(town.Error(CommandID::FinishHammerTask, {{"HammerSlot", 1}}), "EC_None");
  EXPECT_EQ(before - gold(town),
            rules::GameUtils::ExchangeNanoSecToGoldCoin(
                datatables::ResourceTable()->AccelerationTimeToGoldCoin, left - 300 * kSec));
  EXPECT_LT(before - gold(town),
            rules::GameUtils::ExchangeNanoSecToGoldCoin(
                datatables::ResourceTable()->AccelerationTimeToGoldCoin, left));
}

// The lumber camp's next level asks a technology and gold of its own: the server lets no form of
// the upgrade through before the technology is learned, and charges the row's gold only at once,
// as the upgrade screen prices it.
TEST(TownWorkPlayTest, AnUpgradeWaitsForItsTechnologyAndPaysItsRowsGoldOnlyAtOnce) {
  test::ShippedData shipped;
  // The lumber camp's third level asks Footman Attack (2) at level 2, and `rowGold` of its own.
  std::ifstream in(test::SourceDir() /
                   "resources/3_AssetBundle/DATA_TABLE/Building/Build_LumberCamp.csv");
  const std::string shippedCamp{std::istreambuf_iterator<char>(in), {}};
  const std::string thirdLevel = "\n3,BT_LumberCamp,0,180,0,900,720,180,0,0,0,";
  const std::string untaught = "BT_None,0,TTG_None,0,TTG_None,0,";
  auto install = [&](int rowGold) {
    std::string camp = shippedCamp;
    const auto at = camp.find(thirdLevel);
    ASSERT_NE(at, std::string::npos);
    camp.replace(at + thirdLevel.size() - 2, 2, std::to_string(rowGold) + ",");
    const auto tree = camp.find(untaught, at);
    ASSERT_NE(tree, std::string::npos);
    camp.replace(tree, untaught.size(), "BT_None,0,TTG_None,0,TTG_FootmanAttack_Tear1,2,");
    datatables::DataTables::SetThreadStoreSheets({{"Build_LumberCamp.csv", camp}});
  };
  struct Restore {
    ~Restore() { datatables::DataTables::SetThreadStoreSheets({}); }
  } restore;
  auto learn = [](Town& town, int level) {
    town.scripted[Key(CommandID::MyLearnedTechnologies)] =
        base::Json{{"TechInfoList", {{{"TechnologyType", 2}, {"Level", level}}}}};
  };
  auto gold = [](const Town& t) { return t.wallet["GoldCoinWallet"][0]["Amount"].get<int64_t>(); };
  auto food = [](const Town& t) { return t.wallet["RcsWallet"][0]["Amount"].get<int64_t>(); };
  const CommandID forms[] = {CommandID::UpgradeBuilding, CommandID::UpgradeBuildingWithGoldCoin,
                             CommandID::UpgradeBuildingImmediately};
  install(30);
  // Not learned, or learned a level short: refused with nothing taken and nothing begun.
  for (int learned : {0, 1}) {
    for (CommandID cmd : forms) {
      Town town(5, 0);
      if (learned) learn(town, learned);
      const base::Json before = town.wallet;
      EXPECT_EQ(town.Error(cmd, {{"BuildingPos", 12}}), "EC_NeedBuildingPrerequisite")
          << static_cast<int>(cmd) << " learned " << learned;
      EXPECT_EQ(town.wallet, before);
      EXPECT_EQ(town.Shown(CommandID::MyBuildingInfo, "Buildings")[2]["Level"], 2);
      EXPECT_EQ(town.Shown(CommandID::MyHammerInfo, "Hammers")[0]["State"], 1);
    }
  }
  // Learned: every form upgrades and takes the resources; with nothing missing only the upgrade
  // at once takes gold, the row's 30 on top of the time's.
  std::map<CommandID, int64_t> paid;
  for (CommandID cmd : forms) {
    Town town(5, 0);
    learn(town, 2);
    const int64_t goldBefore = gold(town), foodBefore = food(town);
    ASSERT_EQ(town.Error(cmd, {{"BuildingPos", 12}}), "EC_None") << static_cast<int>(cmd);
    EXPECT_GT(foodBefore, food(town)) << static_cast<int>(cmd);
    paid[cmd] = goldBefore - gold(town);
  }
  EXPECT_EQ(paid[CommandID::UpgradeBuilding], 0);
  EXPECT_EQ(paid[CommandID::UpgradeBuildingWithGoldCoin], 0);
  install(0);
  Town free(5, 0);
  learn(free, 2);
  const int64_t before = gold(free);
  ASSERT_EQ(free.Error(CommandID::UpgradeBuildingImmediately, {{"BuildingPos", 12}}), "EC_None");
  EXPECT_EQ(paid[CommandID::UpgradeBuildingImmediately], before - gold(free) + 30);
}

// A level row that asks for items: the normal forms need them all and take them (a cancel gives
// them back); the upgrade at once takes what is held and buys the rest at the item's price.
TEST(TownWorkPlayTest, AnUpgradeTakesItsRowsItemsOrBuysTheMissingOnesOnlyAtOnce) {
  test::ShippedData shipped;
  std::ifstream in(test::SourceDir() /
                   "resources/3_AssetBundle/DATA_TABLE/Building/Build_LumberCamp.csv");
  std::string camp{std::istreambuf_iterator<char>(in), {}};
  const std::string thirdLevel = "\n3,BT_LumberCamp,0,180,0,900,720,180,0,0,0,";
  const auto at = camp.find(thirdLevel);
  ASSERT_NE(at, std::string::npos);
  const auto item = camp.find("IT_None,0,", at);
  ASSERT_NE(item, std::string::npos);
  camp.replace(item, 10, "IT_RepairWall,3,");  // 100 gold each in the item sheet
  datatables::DataTables::SetThreadStoreSheets({{"Build_LumberCamp.csv", camp}});
  struct Restore {
    ~Restore() { datatables::DataTables::SetThreadStoreSheets({}); }
  } restore;
  static constexpr uint16_t kRepairWall = 5182;
  struct Bagged : Town {
    std::map<uint16_t, int64_t> bag;
    explicit Bagged(int64_t held) : Town(5, 0) {
      if (held > 0) bag[kRepairWall] = held;
      ctx.heldItem = [this](uint16_t t) { return bag.count(t) ? bag[t] : int64_t{0}; };
      ctx.takeItem = [this](uint16_t t, int64_t n) {
        if (!bag.count(t) || bag[t] < n) return false;
        bag[t] -= n;
        return true;
      };
      ctx.grantItem = [this](uint16_t t, int64_t n) { bag[t] += n; };
    }
    int64_t Gold() const { return wallet["GoldCoinWallet"][0]["Amount"].get<int64_t>(); }
  };
  const base::Json camp12{{"BuildingPos", 12}};
  for (CommandID cmd : {CommandID::UpgradeBuilding, CommandID::UpgradeBuildingWithGoldCoin}) {
    Bagged short2(1);
    const base::Json before = short2.wallet;
    EXPECT_EQ(short2.Error(cmd, camp12), "EC_NeedBuildingPrerequisite") << static_cast<int>(cmd);
    EXPECT_EQ(short2.wallet, before);
    EXPECT_EQ(short2.bag[kRepairWall], 1);
    EXPECT_EQ(short2.Shown(CommandID::MyHammerInfo, "Hammers")[0]["State"], 1);

    Bagged enough(4);
    ASSERT_EQ(enough.Error(cmd, camp12), "EC_None") << static_cast<int>(cmd);
    EXPECT_EQ(enough.bag[kRepairWall], 1);
    ASSERT_EQ(enough.Error(CommandID::CancelHammerTask, {{"HammerSlot", 1}}), "EC_None");
    EXPECT_EQ(enough.bag[kRepairWall], 4);
  }
  // At once: with all three held the price is the time's alone; each missing one adds 100.
  std::map<int64_t, int64_t> paid;
  for (int64_t held : {0, 1, 3}) {
    Bagged town(held);
    const int64_t before = town.Gold();
    ASSERT_EQ(town.Error(CommandID::UpgradeBuildingImmediately, camp12), "EC_None") << held;
    paid[held] = before - town.Gold();
    EXPECT_EQ(town.bag[kRepairWall], 0) << held;
    EXPECT_EQ(town.Shown(CommandID::MyBuildingInfo, "Buildings")[2]["Level"], 3);
  }
  EXPECT_EQ(paid[1] - paid[3], 200);
  EXPECT_EQ(paid[0] - paid[3], 300);
}

// Speed-up items move a research's end on the lord's screen; the server must agree, or the
// collect the screen offers is refused and the gold finish charges the time already taken off.
TEST(TownWorkPlayTest, AResearchShortenedByItemsEndsAndChargesByItsShortenedEnd) {
  test::ShippedData shipped;
  constexpr int64_t kSec = 1'000'000'000;
  const auto researching = [](int64_t secondsLeft) {
    return base::Json{{"Info",
                       {{"State", 2},
                        {"Tech", {{"TechnologyType", 2}, {"Level", 2}}},
                        {"BeginTick", kNow - 60 * kSec},
                        {"EndTick", kNow + secondsLeft * kSec}}}};
  };
  {
    Town town(5, 0);
    town.scripted[Key(CommandID::MyTownTechResearchInfo)] = researching(720);
    EXPECT_EQ(town.Error(CommandID::CollectTownTech, {}), "EC_InvalidObjectState");
    town.ctx.shortened = [](const std::string& key) { return key == "tech" ? 3600 * kSec : 0; };
    EXPECT_EQ(town.Error(CommandID::CollectTownTech, {}), "EC_None");
    EXPECT_EQ(town.Shown(CommandID::MyLearnedTechnologies, "TechInfoList")[0]["Level"], 2);
  }
  {
    Town town(5, 0);
    town.scripted[Key(CommandID::MyTownTechResearchInfo)] = researching(7200);
    town.ctx.shortened = [](const std::string& key) { return key == "tech" ? 3600 * kSec : 0; };
    const int64_t before = town.wallet["GoldCoinWallet"][0]["Amount"].get<int64_t>();
    ASSERT_EQ(town.Error(CommandID::FinishResearchTownTechInProgress, {}), "EC_None");
    EXPECT_EQ(before - town.wallet["GoldCoinWallet"][0]["Amount"].get<int64_t>(),
              rules::GameUtils::ExchangeNanoSecToGoldCoin(
                  datatables::ResourceTable()->AccelerationTimeToGoldCoin, 3600 * kSec));
  }
}

}  // namespace

TEST(TownWorkPlayTest, TheStatuesFreeUsesComeBackAtItsDailyResetNotAtMidnight) {
  test::ShippedData shipped;
  Town town(5, 0);
  town.scripted[Key(CommandID::GetStatueInfo)] = base::Json::parse(
      R"({"RemainFreeCount": 0, "StatueSkillList": [{"StatueSkillType": 1, "UsedCount": 1}]})");
  constexpr int64_t kSec = 1'000'000'000, kHour = 3600 * kSec;
  const int64_t midnight = (kNow / (24 * kHour) + 1) * 24 * kHour;  // the day after kNow's
  struct Case {
    const char* when;
    int64_t now;
    int free, used;
  };
  for (const Case& c : {Case{"the evening before", midnight - kHour, 0, 1},
                        Case{"just past midnight", midnight + 60 * kSec, 0, 1},
                        Case{"04:00 itself", midnight + 4 * kHour, 0, 1},
                        Case{"just past 04:00", midnight + 4 * kHour + kSec, 1, 0},
                        Case{"later that morning", midnight + 5 * kHour, 1, 0}}) {
    const auto reply =
        *town.work.Reply(CommandID::GetStatueInfo, base::Json::object(), c.now, town.ctx);
    EXPECT_EQ(reply.value("RemainFreeCount", -1), c.free) << c.when;
    EXPECT_EQ(reply["StatueSkillList"][0].value("UsedCount", -1), c.used) << c.when;
  }
}
