// The rule helpers over the lord's own town holder (GameData::MyTownInfo), for callers that ask
// about the player rather than about records they hold.
//
//   int level = rules::GameUtils::GetBuildingLevel(nDataTables::BuildingType::BT_Castle);
//   int64_t food = GameUtils::GetMyTotalResourceAmount(nDataTables::StackableType::RT_Food);
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "protocol/CoreRecords.h"
#include "rules/item/ItemUtils.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {
struct cAges;
}

namespace rules::GameUtils {

std::span<const packet_client2continent::BuildingObj> MyBuildings();
const packet_client2continent::Wallet& MyWallet();
Inventories MyInventories();

// The first of the lord's buildings of the type in list order (locked contents included), or
// none; and the production entry of a build point, or none.
const packet_client2continent::BuildingObj* FirstBuilding(nDataTables::BuildingType type);
const packet_client2continent::TownFarmInfo* FarmInfoAt(int32_t buildingPos);

int GetBuildingLevel(nDataTables::BuildingType type);
// The age row of the nation table for the castle's level, or none.
const nDataTables::cAges* GetMyAge();
int64_t GetMyTotalResourceAmount(nDataTables::StackableType type);
// Gold-coin prices from the shipped price rows.
int64_t ExchangeNanoSecToGoldCoin(int64_t nanoSec);
int64_t ExchangeSecToGoldCoin(int64_t sec);
int64_t ExchangeSecToGoldCoin(float sec);
int64_t ExchangeSecToGoldCoin(double sec);
int64_t ExchangeResourceToGoldCoin(std::span<const packet_client2continent::Resource> resList);
// The cost texts against the lord's wallet.
std::string CheckAmountStr(nDataTables::StackableType type, int64_t needAmount,
                           bool bUnitStr = true);
std::string CheckNeedAmountStr(nDataTables::StackableType type, int64_t needAmount,
                               bool bUnitStr = true);
int64_t GetItemCount(nDataTables::ItemType _ItemType);
bool CheckHaveItem(nDataTables::ItemType _ItemType, int64_t count = 1);
// The holder's building queries leave out buildings whose content is still locked.
bool CheckOpenCondition(nDataTables::OpenConditionalType _openConditionalType,
                        std::string_view _purpose, int64_t _count);

}  // namespace rules::GameUtils
