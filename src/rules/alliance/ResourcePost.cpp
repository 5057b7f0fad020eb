/*
 * Works out how much of a resource can be carried, stored or received, and finds the matching
 * table rows. The wallet helpers bring resource lists into one fixed four-slot order, and the
 * amount functions depend on their arguments alone. The remaining functions read the lord's town,
 * wallet or the data tables; the row lookups match their key exactly and give null when no row
 * fits.
 */
#include "rules/alliance/ResourcePost.h"

#include <algorithm>
#include <cmath>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "rules/item/WalletUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ResourceTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::BuildingType;
using nDataTables::StackableType;

// Food sits at 0 too, so the result alone does not tell food from an unlisted type.
int GetStackableTypeNumnber(StackableType type) {
  for (int i = 0; i < 4; ++i)
    if (kPostResourceOrder[i] == type) return i;
  return 0;
}

std::vector<pc::Resource> InPostOrder(const std::vector<pc::Resource>& list) {
  // Starting from the empty wallet fixes size and order, so types outside the four are dropped.
  std::vector<pc::Resource> out = EmptyPostWallet();
  for (auto& slot : out) {
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const pc::Resource& r) { return r.Type == slot.Type; });
    if (it != list.end()) slot.Amount = it->Amount;
  }
  return out;
}

std::vector<pc::Resource> EmptyPostWallet() {
  std::vector<pc::Resource> out(4);
  for (int i = 0; i < 4; ++i) out[i].Type = static_cast<uint16_t>(kPostResourceOrder[i]);
  return out;
}

int64_t SumAmounts(const std::vector<pc::Resource>& list) {
  int64_t sum = 0;
  for (const auto& r : list) sum += r.Amount;
  return sum;
}

int64_t DepotCapacity(int64_t base, float capacityIncreaseRatio) {
  // The cast cuts the fraction before the multiplication: a ratio of 150 gives 1.5, cut to 1, and
  // a base of 1000 becomes 2000.
  const auto factor = static_cast<int64_t>(capacityIncreaseRatio * 0.01f);
  return base + base * factor;
}

std::optional<int64_t> AcceptPostAmount(bool open, int64_t amount, int64_t chosen,
                                        int64_t available, int64_t room) {
  if (!open || amount < 0 || amount == chosen) return std::nullopt;
  // A decrease made here passes as requested, without being held to `available`.
  if (room <= 0) {
    if (amount < chosen) return amount;
    return std::nullopt;
  }
  // The request is held to the stock first, then its growth over `chosen` is held to the room.
  // With chosen 10, available 50 and room 20, a request for 40 grows by 30 and ends at 30, while
  // one for 25 stays 25.
  const int64_t want = std::min(amount, std::max<int64_t>(available, 0));
  if (want - chosen > room) return chosen + room;
  // The stock limit can bring a request back to where it was: asking for 80 with 50 available and
  // 50 chosen changes nothing.
  if (want == chosen) return std::nullopt;
  return want;
}

// Part units are dropped: a maximum of 100, a load of 30 and a weight of 20 leave 3. An overloaded
// cargo can give a negative result, which AcceptPostAmount treats as no room.
int64_t CargoRoomUnits(int64_t maxWeight, int64_t curWeight, int32_t weight) {
  return weight > 0 ? (maxWeight - curWeight) / weight : 0;
}

int64_t AmountAfterTax(int64_t sent, float ratePercent) {
  // A float holds whole numbers exactly only up to 2^24, so larger amounts may be rounded before
  // the tax. 101 at 10 percent leaves about 90.9, floored to 90.
  const float s = static_cast<float>(sent);
  return static_cast<int64_t>(std::floor(s - ratePercent * 0.01f * s));
}

std::vector<pc::Resource> GetUseWallet(nDataTables::UseWalletRoute route) {
  const auto& town = core::GameData::MyTownInfo;
  // Stays empty without a town or a depot, so FindDepotRow can tell that apart from a real level.
  std::optional<int32_t> depotLevel;
  if (const pc::BuildingObj* depot = town ? town->GetBuildingObj(BuildingType::BT_Depot) : nullptr)
    depotLevel = depot->Level;
  const auto* depotRow =
      FindDepotRow(datatables::BuildingTable()->BuildingAbility_Depot, depotLevel);
  return GetUseWallet(datatables::ResourceTable()->UseWallet_Attribute, static_cast<int32_t>(route),
                      MyWallet(), depotRow);
}

int RequiredBuildingLevelOfMine(BuildingType type) {
  return FirstBuilding(type) ? GetBuildingLevel(type) : 1;
}

const nDataTables::cResource_Attribute* ResourceAttributeOf(StackableType type) {
  const auto table = datatables::ResourceTable();
  for (const auto& row : table->Resource_Attribute)
    if (row.ResourceType == type) return &row;
  return nullptr;
}

const nDataTables::cAllianceDepot_CapacityPerCastleLevel* DepotCastleRow() {
  const auto table = datatables::AllianceBuildingTable();
  const int castle = GetBuildingLevel(BuildingType::BT_Castle);
  for (const auto& row : table->AllianceDepot_CapacityPerCastleLevel)
    if (row.CastleLevel == castle) return &row;
  return nullptr;
}

// Takes the depot's level from the caller, whereas DepotCastleRow looks up the lord's castle level
// itself.
const nDataTables::cAllianceDepot_CapacityPerDepotLevel* DepotLevelRow(int32_t depotLevel) {
  const auto table = datatables::AllianceBuildingTable();
  for (const auto& row : table->AllianceDepot_CapacityPerDepotLevel)
    if (row.AllianceDepotLevel == depotLevel) return &row;
  return nullptr;
}

}  // namespace rules::GameUtils
