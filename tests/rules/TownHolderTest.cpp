/*
 * Checks the lookups that read the player's holders and the installed tables without being handed
 * rows: building levels, wallet amounts, open conditions, gold prices, cost texts, reset dates and
 * reward boxes. Tests fill core::GameData or install small tables first, then call the rule and
 * compare. Holders and table store are shared by the whole process, so ScopedGameDataReset
 * brackets the tests that touch holders, and those that install tables reset the store at the end.
 */
#include "rules/town/TownHolder.h"

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "rules/item/RewardUtils.h"
#include "rules/text/TimeUtils.h"
#include "support/GameDataReset.h"
#include "tables/DataTables.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/RewardTable.h"
#include "tables/groups/repeatperiodTable.h"

namespace {

using nDataTables::BuildingType;
namespace G = rules::GameUtils;

TEST(TownHolder, BuildingsWalletAndConditionsOfThePlayer) {
  test::ScopedGameDataReset reset;
  // A building that isn't there reads as level 1, not 0.
  EXPECT_EQ(G::GetBuildingLevel(BuildingType::BT_Prison), 1);  // a fresh holder: no buildings
  EXPECT_EQ(G::GetMyTotalResourceAmount(nDataTables::StackableType::RT_Food), 0);
  EXPECT_FALSE(G::CheckHaveItem(static_cast<nDataTables::ItemType>(1)));  // no inventory yet

  auto& town = *core::GameData::MyTownInfo;
  packet_client2continent::BuildingObj castle;
  // Protocol records carry types as 16-bit numbers, so table enums are cast when a record is
  // filled.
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
  // The required level is inclusive: lord level 10 meets 10 and misses 11.
  EXPECT_TRUE(G::CheckOpenCondition(nDataTables::OpenConditionalType::OCT_LordLevel, "", 10));
  EXPECT_FALSE(G::CheckOpenCondition(nDataTables::OpenConditionalType::OCT_LordLevel, "", 11));
  // For buildings the text argument names the enum value and the number is the level needed.
  EXPECT_TRUE(
      G::CheckOpenCondition(nDataTables::OpenConditionalType::OCT_Building, "BT_Castle", 12));
  // The academy isn't in the building list, so even level 1 is not met. The level 1 that
  // GetBuildingLevel reports for the missing prison must not be taken as proof that a building
  // stands.
  EXPECT_FALSE(
      G::CheckOpenCondition(nDataTables::OpenConditionalType::OCT_Building, "BT_Academy", 1));
}

}  // namespace

namespace {

using nDataTables::StackableType;

packet_client2continent::Resource Res(StackableType type, int64_t amount) {
  packet_client2continent::Resource r;
  r.Type = static_cast<uint16_t>(type);
  r.Amount = amount;
  return r;
}

// The forms without rows read the shipped tables and the lord's wallet.
TEST(TownHolder, PricesAndCostTextsReadTheStoreAndTheWallet) {
  test::ScopedGameDataReset reset;
  auto& tables = datatables::DataTables::instance();
  auto resources = std::make_shared<nDataTables::cResourceTable>();
  // The rows hold a step, a time in seconds and its gold price. Prices between two rows lie on the
  // straight line joining them.
  resources->AccelerationTimeToGoldCoin = {{1, 60, 1}, {2, 3600, 20}, {3, 86400, 300}};
  resources->AccelerationResourceToGoldCoin = {{StackableType::RT_Food, 1, 1000, 1},
                                               {StackableType::RT_Food, 2, 100000, 50}};
  datatables::Install(resources);

  // 1830 s is halfway between 60 s (1 coin) and 3600 s (20 coins), which gives 10.5, cut to 10.
  EXPECT_EQ(G::ExchangeSecToGoldCoin(int64_t{1830}), 10);
  EXPECT_EQ(G::ExchangeSecToGoldCoin(1830.9f), 10);
  // Two days lie past the last row, so the slope of the last segment continues: 300 + 86400 * 280
  // / 82800 is about 592.2, cut to 592.
  EXPECT_EQ(G::ExchangeSecToGoldCoin(172800.0), 592);
  EXPECT_EQ(G::ExchangeNanoSecToGoldCoin(int64_t{3600} * G::BaseSec), 20);
  const std::vector<packet_client2continent::Resource> cost = {Res(StackableType::RT_Food, 50500),
                                                               Res(StackableType::ST_GoldCoin, 10)};
  // 50500 food is halfway between 1 and 50 coins, 25.5, and the 10 gold coins count at face value.
  // The sum of 35.5 comes out as 36, so here the fraction goes up, unlike the time prices.
  EXPECT_EQ(G::ExchangeResourceToGoldCoin(cost), 36);

  auto& wallet = *core::GameData::MyTownInfo->MyWalletInfo_data->Wallet;
  wallet.RcsWallet->push_back(Res(StackableType::RT_Food, 2000));
  // Gold is held in a list of its own, not in RcsWallet with the food.
  wallet.FreeGoldCoinWallet = std::vector{Res(StackableType::ST_GoldCoin, 1000)};
  // 1500 exceeds the 1000 held, so the colour tag marks the shortage. Gold is written out in full,
  // while food is shortened to "1.5K".
  EXPECT_EQ(G::CheckNeedAmountStr(StackableType::ST_GoldCoin, 1500), "[FF2424]1,500");
  EXPECT_EQ(G::CheckNeedAmountStr(StackableType::RT_Food, 1500), "1.5K");
  // The first number is what the lord holds, the second what is needed, and the colour applies to
  // the needed amount alone.
  EXPECT_EQ(G::CheckAmountStr(StackableType::RT_Food, 5000), "2.0K/[FF2424]5.0K");
  // The store outlives the test, so these prices would otherwise stay in place for the next one.
  tables.Reset();
}

TEST(TownHolder, ResetDatesAndRewardBoxesReadTheStore) {
  auto& tables = datatables::DataTables::instance();
  auto periods = std::make_shared<nDataTables::crepeatperiodTable>();
  periods->RepeatPeriod_Week.resize(1);
  periods->RepeatPeriod_Week[0].RepeatWorkType = static_cast<nDataTables::RepeatWorkType>(4);
  periods->RepeatPeriod_Week[0].RepeatWeek_Mon = 1;
  datatables::Install(periods);
  // Sunday 2026-12-27 23:59:59 UTC: the Monday reset is one second later.
  const int64_t sunday = G::ChangeSecToNanoSec(int64_t{1798415999});
  EXPECT_EQ(G::GetNextResetDateTime(static_cast<nDataTables::RepeatWorkType>(4), sunday)
                .ToString("yyyy-MM-dd HH:mm:ss"),
            "2026-12-28 00:00:00");

  const auto item = [](int type, int64_t count) {
    packet_client2continent::InvenItem i;
    i.ItemType = type;
    i.ItemCount = count;
    return i;
  };
  auto items = std::make_shared<nDataTables::cItemTable>();
  // FixRewardIDX 5 leads to the FixReward row with RewardIDX 5, whose two items replace the box.
  items->Item_FixedRewardBox = {
      {.ItemTypeNum = nDataTables::ItemType(900), .FixRewardIDX = 5, .RewardDisplayType = 1}};
  datatables::Install(items);
  auto rewards = std::make_shared<nDataTables::cRewardTable>();
  rewards->FixReward = {{.RewardIDX = 5,
                         .RewardItem1 = nDataTables::ItemType(1),
                         .RewardItem1Count = 10,
                         .RewardItem2 = nDataTables::ItemType(2),
                         .RewardItem2Count = 1}};
  datatables::Install(rewards);
  const std::vector list = {item(7, 1), item(900, 1), item(8, 1)};
  const auto out = G::GetFixedRewardItemCheckDecomposition(list);
  // An assertion that stops the test, because the lines below index up to out[3].
  ASSERT_EQ(out.size(), 4u);
  // The input 7, 900, 8 comes back reversed, with the box opened where it stood: 8, then its
  // contents 1 and 2 in their table order, then 7.
  EXPECT_EQ(out[0].ItemType, 8);
  EXPECT_EQ(out[1].ItemType, 1);
  EXPECT_EQ(out[1].ItemCount, 10);
  EXPECT_EQ(out[2].ItemType, 2);
  EXPECT_EQ(out[3].ItemType, 7);
  tables.Reset();
}

}  // namespace
