// The local server's story dungeon: battles fought by the replay engine, tickets and the prior
// stage gate an entry, a lost battle ends the run, a step's reward must be taken before the next
// step, the last reward clears the stage once, and a cure costs its tier and brings back every lost
// unit.
#include "devserver/continent/ContinentDungeon.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/Resmanager.h"
#include "engine/Resources.h"

namespace {

using devserver::ContinentDungeon;
using packet_client2continent::CommandID;

base::Json DungeonFixture() {
  return base::Json::parse(R"({
    "DungeonTicket": 1, "LastClearStoryDungeonStageID": 0,
    "treatment": [{"TreatmentCount": 0, "UseGoldCoinCount": 10},
                  {"TreatmentCount": 1, "UseGoldCoinCount": 20},
                  {"TreatmentCount": 3, "UseGoldCoinCount": 50}],
    "stages": [
      {"StoryDungeonStageID": 1, "ticket": 1,
       "steps": [{"ExploreType": 4, "monsters": [{"Type": 10, "OriginCount": 4}]},
                 {"ExploreType": 2, "reward": [{"ItemType": 8, "ItemCount": 1}]}]},
      {"StoryDungeonStageID": 2, "ticket": 1,
       "steps": [{"ExploreType": 4, "monsters": [{"Type": 10, "OriginCount": 5000}]}]}]})");
}

std::string DungeonErrorOf(const base::Json& reply) { return reply.value("Error", std::string()); }

base::Json DungeonGold(int64_t amount) {
  return base::Json{{"FreeGoldCoinWallet", {{{"Type", 1}, {"Amount", amount}}}}};
}

int64_t DungeonGoldLeft(const base::Json& wallet) {
  return wallet["FreeGoldCoinWallet"][0]["Amount"];
}

// The battles are fought by the replay engine on the shipped sheets.
class ContinentDungeonTest : public ::testing::Test {
 protected:
  void SetUp() override { core::Resmanager::SetBuiltInResources(&shipped_); }
  void TearDown() override { core::Resmanager::SetBuiltInResources(nullptr); }

 private:
  engine::Resources shipped_{std::filesystem::path(std::getenv("CLIENT_SOURCE_DIR")
                                                       ? std::getenv("CLIENT_SOURCE_DIR")
                                                       : ".") /
                             "resources/3_AssetBundle"};
};

TEST_F(ContinentDungeonTest, ARunClearsItsStageOnceAndCuresByTheirTiers) {
  ContinentDungeon d;
  ASSERT_EQ(d.Load(DungeonFixture()), "");
  base::Json wallet = DungeonGold(100);
  const base::Json units = {{"Units", {{{"Type", 1}, {"Count", 70}}}}};
  EXPECT_EQ(
      DungeonErrorOf(*d.Reply(CommandID::EnterStoryDungeon, {{"StoryDungeonStageID", 2}}, wallet)),
      "EC_NotClearPriorDungeon");
  base::Json enter = units;
  enter["StoryDungeonStageID"] = 1;
  EXPECT_EQ(DungeonErrorOf(*d.Reply(CommandID::EnterStoryDungeon, enter, wallet)), "");
  EXPECT_EQ((*d.Reply(CommandID::GetLordDungeonInfo, {}, wallet))["DungeonTicket"], 0);

  auto battle = *d.Reply(CommandID::StartStoryDungeonExplore, {}, wallet);
  // The engine's outcome: the four monsters fall, and the units it killed are the ones lost.
  const base::Json& result = battle["BattleResult"];
  EXPECT_TRUE(result["IsWin"].get<bool>());
  EXPECT_EQ(result["MonsterUnits"][0]["Units"][0]["DeathCount"], 4);
  const int dead = result["AttackerUnits"][0]["Units"][0]["DeathCount"];
  EXPECT_GT(dead, 0);
  EXPECT_LT(dead, 70);
  EXPECT_EQ(DungeonErrorOf(*d.Reply(CommandID::StartStoryDungeonExplore, {}, wallet)),
            "EC_InvalidParam")
      << "the reward comes first";
  // The first cure costs the row-0 price and brings every unit back; with none lost, none.
  auto cure = *d.Reply(CommandID::StoryDungeonTreatment, {}, wallet);
  EXPECT_EQ(cure["Units"][0]["Count"], 70);
  EXPECT_EQ(DungeonGoldLeft(wallet), 90);
  EXPECT_EQ(DungeonErrorOf(*d.Reply(CommandID::StoryDungeonTreatment, {}, wallet)),
            "EC_NoInjuredUnitInDungeon");
  d.Reply(CommandID::TakeRewardStoryDungeonExplore, {}, wallet);
  d.Reply(CommandID::StartStoryDungeonExplore, {}, wallet);
  auto last = *d.Reply(CommandID::TakeRewardStoryDungeonExplore, {}, wallet);
  EXPECT_TRUE(last["FirstDungeonClear"].get<bool>());
  EXPECT_EQ(last["RewardItemList"][0]["ItemType"], 8);
  EXPECT_EQ((*d.Reply(CommandID::GetLordDungeonInfo, {}, wallet))["LastClearStoryDungeonStageID"],
            1);
  EXPECT_EQ(DungeonErrorOf(*d.Reply(CommandID::EnterStoryDungeon, enter, wallet)),
            "EC_InsufficientDungeonTicket");
}

TEST_F(ContinentDungeonTest, ALostBattleEndsTheRun) {
  base::Json fixture = DungeonFixture();
  fixture["LastClearStoryDungeonStageID"] = 1;
  ContinentDungeon d;
  ASSERT_EQ(d.Load(fixture), "");
  base::Json wallet = DungeonGold(5);
  base::Json enter{{"StoryDungeonStageID", 2}, {"Units", {{{"Type", 1}, {"Count", 70}}}}};
  ASSERT_EQ(DungeonErrorOf(*d.Reply(CommandID::EnterStoryDungeon, enter, wallet)), "");
  auto battle = *d.Reply(CommandID::StartStoryDungeonExplore, {}, wallet);
  EXPECT_FALSE(battle["BattleResult"]["IsWin"].get<bool>());
  EXPECT_EQ(DungeonErrorOf(*d.Reply(CommandID::TakeRewardStoryDungeonExplore, {}, wallet)),
            "EC_InvalidParam");
  EXPECT_EQ(DungeonErrorOf(*d.Reply(CommandID::StartStoryDungeonExplore, {}, wallet)),
            "EC_InvalidParam");
  EXPECT_FALSE(d.Reply(CommandID::MyWalletInfo, {}, wallet).has_value());
}

}  // namespace
