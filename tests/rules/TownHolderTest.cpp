#include "rules/TownHolder.h"

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "support/GameDataReset.h"

namespace {

using nDataTables::BuildingType;
namespace G = rules::GameUtils;

TEST(TownHolder, BuildingsWalletAndConditionsOfThePlayer) {
  test::ScopedGameDataReset reset;
  EXPECT_EQ(G::GetBuildingLevel(BuildingType::BT_Prison), 1);  // a fresh holder: no buildings
  EXPECT_EQ(G::GetMyTotalResourceAmount(nDataTables::StackableType::RT_Food), 0);
  EXPECT_FALSE(G::CheckHaveItem(static_cast<nDataTables::ItemType>(1)));  // no inventory yet

  auto& town = *core::GameData::MyTownInfo;
  packet_client2continent::BuildingObj castle;
  castle.Type = static_cast<uint16_t>(BuildingType::BT_Castle);
  castle.Level = 12;
  town.MyBuildingInfo_data->Buildings->push_back(castle);
  EXPECT_EQ(G::GetBuildingLevel(BuildingType::BT_Castle), 12);

  packet_client2continent::Resource food;
  food.Type = static_cast<uint16_t>(nDataTables::StackableType::RT_Food);
  food.Amount = 500;
  town.MyWalletInfo_data->Wallet->RcsWallet->push_back(food);
  EXPECT_EQ(G::GetMyTotalResourceAmount(nDataTables::StackableType::RT_Food), 500);

  town.MyLordInfo_data->LordInfo->Level = 10;
  EXPECT_TRUE(G::CheckOpenCondition(nDataTables::OpenConditionalType::OCT_LordLevel, "", 10));
  EXPECT_FALSE(G::CheckOpenCondition(nDataTables::OpenConditionalType::OCT_LordLevel, "", 11));
  EXPECT_TRUE(
      G::CheckOpenCondition(nDataTables::OpenConditionalType::OCT_Building, "BT_Castle", 12));
  EXPECT_FALSE(
      G::CheckOpenCondition(nDataTables::OpenConditionalType::OCT_Building, "BT_Academy", 1));
}

}  // namespace
