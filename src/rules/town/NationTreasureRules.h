// The nation change's price and the national treasures' alliance sums.
//
//   int64_t price = rules::GameUtils::GetChangeNationSalePrice(500, 20.0f);   // 399
//   auto sum = rules::GameUtils::GetAllianceNationalEffectInfo(NationType::NT_Korea, list);
//
// Prices cut toward zero from a single-precision product, so a 20 % sale of 500 is 399 (the
// product is 399.99997); the local server charges the same figure through this header.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tables/enums/TownEnums.h"

namespace packet_client2continent {
struct AllianceNationalTreasure;
struct SeasonalEventInfo;
}  // namespace packet_client2continent

namespace nDataTables {
struct cNationalTreasureAttribute;
struct cNationalTreasure_Display;
struct cNation;
}  // namespace nDataTables

namespace rules::GameUtils {

// Header-only so the local server needs no more than this file.
inline int64_t GetChangeNationSalePrice(int64_t price, float salePercent) {
  const float rate = (100.0f - salePercent) * 0.01f;
  return static_cast<int64_t>(static_cast<float>(price) * rate);
}

// The running sale of the change price: the event that carries the sale buff and the buff's
// percent; none when no such event runs at `now`.
struct NationChangeSale {
  const packet_client2continent::SeasonalEventInfo* event = nullptr;
  float percent = 0;
};
std::optional<NationChangeSale> GetNationChangeSale(int64_t now);
// The change item's full gold price (0 without its row).
int64_t GetChangeNationFullPrice();

// One nation's share of the alliance's treasures.
struct AllianceNationalEffectInfo {
  nDataTables::NationType nationType = nDataTables::NationType::NT_None;
  int32_t userCount = 0;
  float totalValue1 = 0;
  float totalValue2 = 0;
};
AllianceNationalEffectInfo GetAllianceNationalEffectInfo(
    nDataTables::NationType nation,
    const std::vector<packet_client2continent::AllianceNationalTreasure>& list);
// Every nation (Korea to Persia), members or not, the most members first.
std::vector<AllianceNationalEffectInfo> GetAllianceNationalEffectInfoList(
    const std::vector<packet_client2continent::AllianceNationalTreasure>& list);

const nDataTables::cNationalTreasureAttribute* GetNationalTreasureAttribute(
    nDataTables::NationType nation, int32_t level);
const nDataTables::cNationalTreasure_Display* GetNationalTreasureDisplay(
    nDataTables::NationType nation);
const nDataTables::cNation* GetNationRow(nDataTables::NationType nation);

}  // namespace rules::GameUtils
