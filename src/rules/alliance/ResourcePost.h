// The arithmetic of the screens that carry resources for the alliance: the depot's capacities,
// how far a requested amount may go, and what a receiver gets after the trading post's tax.
// Pure functions over numbers, plus the few holder forms the screens call.
//
//   int64_t daily = rules::GameUtils::DepotCapacity(row.DailyCapacity,
//   depotRow.CapacityIncreaseRatio); auto next = rules::GameUtils::AcceptPostAmount(true,
//   requested, chosen, available, room); int64_t got =
//   rules::GameUtils::AmountAfterTax(1000, 12.5f);   // 875
//
// Every amount is 64-bit: wallets and depot capacities pass 2^31 in late game.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {
struct cResource_Attribute;
struct cAllianceDepot_CapacityPerCastleLevel;
struct cAllianceDepot_CapacityPerDepotLevel;
}  // namespace nDataTables

namespace rules::GameUtils {

// The four resources in the rows' fixed order: food, wood, stone, iron.
inline constexpr nDataTables::StackableType kPostResourceOrder[4] = {
    nDataTables::StackableType::RT_Food, nDataTables::StackableType::RT_Wood,
    nDataTables::StackableType::RT_Stone, nDataTables::StackableType::RT_Iron};
// Position of a resource in that order; anything else 0.
int GetStackableTypeNumnber(nDataTables::StackableType type);
// `list` in the four-resource order, each taking the first entry of its type (0 when absent).
std::vector<packet_client2continent::Resource> InPostOrder(
    const std::vector<packet_client2continent::Resource>& list);
// The four resources at 0.
std::vector<packet_client2continent::Resource> EmptyPostWallet();
int64_t SumAmounts(const std::vector<packet_client2continent::Resource>& list);

// A depot capacity raised by its level's ratio, which counts in whole hundreds only (the
// server's own limit): 50 adds nothing, 100 and 150 double, 200 triples.
int64_t DepotCapacity(int64_t base, float capacityIncreaseRatio);

// What a request for `amount` makes of the chosen amount, or none when it is refused. `room`
// is how many more units fit (the depot's room or the cargo's room in whole units). An
// increase never passes the room nor `available`; with no room only a decrease goes.
std::optional<int64_t> AcceptPostAmount(bool open, int64_t amount, int64_t chosen,
                                        int64_t available, int64_t room);

// Cargo room in whole units of a resource of `weight` (0 for a weightless one).
int64_t CargoRoomUnits(int64_t maxWeight, int64_t curWeight, int32_t weight);

// What the receiver gets of `sent` after a tax of `ratePercent`, in the game's single precision.
int64_t AmountAfterTax(int64_t sent, float ratePercent);

// ---- Holder forms ----
// The lord's resources a spending route may use (the wallet, the depot's protection).
std::vector<packet_client2continent::Resource> GetUseWallet(nDataTables::UseWalletRoute route);
// The lord's level of a building a resource needs; a missing building counts as level 1.
int RequiredBuildingLevelOfMine(nDataTables::BuildingType type);
const nDataTables::cResource_Attribute* ResourceAttributeOf(nDataTables::StackableType type);
const nDataTables::cAllianceDepot_CapacityPerCastleLevel* DepotCastleRow();
const nDataTables::cAllianceDepot_CapacityPerDepotLevel* DepotLevelRow(int32_t depotLevel);

}  // namespace rules::GameUtils
