// The local server's shore: goods and bottles in turn, a bottle's page the lord has not had.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/continent/WreckPlay.h"

namespace {

using packet_client2continent::CommandID;

TEST(WreckPlayTest, GoodsAndBottlesTakeTurnsAndABottleBringsAPageNotHeld) {
  devserver::WreckPlay wreck;
  base::Json collection = {{"CollectionList",
                            {{{"GreatmanDocumentaryType", 1}, {"IsNew", false}},
                             {{"GreatmanDocumentaryType", 2}, {"IsNew", true}}}}};
  EXPECT_FALSE(wreck.Overlay(CommandID::GetGreatmanDocumentaryCollectionList, collection));
  base::Json shore = {{"Info", {{"NextReward", 1}}}};
  EXPECT_FALSE(wreck.Overlay(CommandID::TownShipwreckInfo, shore));

  const base::Json goods = {{"Info", {{"NextReward", 1}}}, {"Rewards", {{{"ItemType", 4}}}}};
  base::Json first = goods;
  ASSERT_TRUE(wreck.Overlay(CommandID::GatherTownShipwreckItem, first));
  EXPECT_EQ(first["Info"]["NextReward"], devserver::WreckPlay::kBottle);
  EXPECT_EQ(first["Rewards"].size(), 1u);  // the goods as scripted
  ASSERT_TRUE(wreck.Overlay(CommandID::TownShipwreckInfo, shore));
  EXPECT_EQ(shore["Info"]["NextReward"], devserver::WreckPlay::kBottle);

  base::Json bottle = goods;
  ASSERT_TRUE(wreck.Overlay(CommandID::GatherTownShipwreckItem, bottle));
  EXPECT_EQ(bottle["RewardGreatmanDocumentaryType"], 3);  // 1 and 2 were held
  EXPECT_TRUE(bottle["Rewards"].empty());
  EXPECT_EQ(bottle["Info"]["NextReward"], 1);  // goods again

  // A refused gather changes nothing: the goods still wait.
  base::Json refused = {{"Error", "EC_InvalidParam"}};
  EXPECT_FALSE(wreck.Overlay(CommandID::GatherTownShipwreckItem, refused));
  base::Json again = {{"Info", {{"NextReward", 1}}}};
  EXPECT_FALSE(wreck.Overlay(CommandID::TownShipwreckInfo, again));

  ASSERT_TRUE(wreck.Overlay(CommandID::GetGreatmanDocumentaryCollectionList, collection));
  ASSERT_EQ(collection["CollectionList"].size(), 3u);
  EXPECT_EQ(collection["CollectionList"][2]["GreatmanDocumentaryType"], 3);
  EXPECT_EQ(collection["CollectionList"][2]["IsNew"], true);
  // Listed once, however often it is fetched.
  wreck.Overlay(CommandID::GetGreatmanDocumentaryCollectionList, collection);
  EXPECT_EQ(collection["CollectionList"].size(), 3u);
}

}  // namespace
