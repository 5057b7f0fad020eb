// The local server's caught thieves: each catch pays the next reward of the server's list, an
// item into the lord's stacks or gold coins into the wallet; below the thieves' castle level
// nothing is paid and the turn does not move.
#include <gtest/gtest.h>

#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/ThiefPlay.h"

namespace {

using devserver::ThiefPlay;

constexpr uint16_t kThiefFood = 3, kThiefWood = 4;  // IT_Food1, IT_Wood1

TEST(ThiefPlayTest, CatchesPayTheListInTurnIntoTheItemsAndTheWallet) {
  devserver::ContinentItems items;
  ASSERT_EQ(items.Load({{"items", {{{"ItemType", kThiefFood}, {"ItemCount", 10}}}}}), "");
  base::Json wallet = base::Json::object();
  ThiefPlay thief;
  // Nothing to catch under the content's level, or without a content row.
  for (const auto& [castle, open] : {std::pair{1, 2}, std::pair{5, -1}}) {
    std::string what;
    const base::Json refused = thief.Catch(castle, open, items, wallet, &what);
    EXPECT_EQ(refused.value("Error", ""), "EC_InvalidObjectState") << castle << " " << open;
    EXPECT_NE(what.find("no thief"), std::string::npos) << what;
  }
  EXPECT_EQ(items.Held(kThiefFood), 10);
  EXPECT_EQ(devserver::GoldCoinsOf(wallet), 0);

  const auto rewards = ThiefPlay::Rewards();
  ASSERT_EQ(rewards.size(), 3u);
  for (std::size_t i = 0; i < rewards.size() + 1; ++i) {
    SCOPED_TRACE(i);
    const base::Json reply = thief.Catch(2, 2, items, wallet);
    EXPECT_FALSE(reply.contains("Error"));
    const auto& reward = rewards[i % rewards.size()];
    EXPECT_EQ(reply["RewardItem"].value("ItemType", 0), reward.itemType);
    EXPECT_EQ(reply["RewardItem"].value("ItemCount", int64_t{0}), reward.count);
  }
  // Food twice (the list came round), wood once, the gold coins in the wallet and not stacked.
  EXPECT_EQ(items.Held(kThiefFood), 12);
  EXPECT_EQ(items.Held(kThiefWood), 1);
  EXPECT_EQ(devserver::GoldCoinsOf(wallet), 5);
  EXPECT_EQ(items.Held(1), 0);
}

// An escape pays nothing and does not move the reward list on; only the first setting counts.
TEST(ThiefPlayTest, ThievesThatGetAwayPayNothingAndKeepTheTurn) {
  devserver::ContinentItems items;
  ASSERT_EQ(items.Load({{"items", base::Json::array()}}), "");
  base::Json wallet = base::Json::object();
  ThiefPlay thief;
  thief.EscapeFirst(1);
  thief.EscapeFirst(5);
  std::string what;
  const base::Json away = thief.Catch(2, 2, items, wallet, &what);
  EXPECT_EQ(away["RewardItem"].value("ItemCount", int64_t{-1}), 0);
  EXPECT_NE(what.find("get away"), std::string::npos) << what;
  const base::Json caught = thief.Catch(2, 2, items, wallet);
  EXPECT_EQ(caught["RewardItem"].value("ItemType", 0), kThiefFood);
  EXPECT_EQ(items.Held(kThiefFood), 1);
}

}  // namespace
