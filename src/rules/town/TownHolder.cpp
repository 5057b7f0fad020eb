/*
 * Answers questions about the player's own town by fetching buildings, wallet, inventories or lord
 * level from GameData::MyTownInfo and handing them to overloads that take such records as
 * arguments. Town() is read again on every call, and absent data becomes an empty span, an empty
 * wallet or a refusal, so callers need no null test of the holder first. The spans, references and
 * pointers returned look into the holder's own data and must not be kept past a change of it. The
 * gold-coin exchanges use rates from the resource table and touch no town data.
 */
#include "rules/town/TownHolder.h"

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "rules/item/WalletUtils.h"
#include "rules/text/GenericUtils.h"
#include "rules/town/TownUtils.h"
#include "tables/groups/NationTable.h"

namespace rules::GameUtils {

namespace {
const core::cMyTownInfo* Town() { return core::GameData::MyTownInfo.get(); }
}  // namespace

std::span<const packet_client2continent::BuildingObj> MyBuildings() {
  const auto* town = Town();
  if (!town || !town->MyBuildingInfo_data || !town->MyBuildingInfo_data->Buildings) return {};
  return *town->MyBuildingInfo_data->Buildings;
}

const packet_client2continent::Wallet& MyWallet() {
  // The function returns a reference, so the empty fallback must outlive the call; a plain local
  // would leave the caller with a dangling one.
  static const packet_client2continent::Wallet kEmpty;
  const auto* town = Town();
  if (!town || !town->MyWalletInfo_data || !town->MyWalletInfo_data->Wallet) return kEmpty;
  return *town->MyWalletInfo_data->Wallet;
}

Inventories MyInventories() {
  Inventories inv;
  const auto* town = Town();
  if (!town) return inv;
  if (town->Inventory_data && town->Inventory_data->Inven)
    inv.Inven = &*town->Inventory_data->Inven;
  // These three lists are direct members of the town, so they are set whenever a town exists, even
  // if Inven above was left unset.
  inv.ArtifactFragmentList = &town->ArtifactFragmentList;
  inv.TicketInventoryList = &town->TicketInventoryList;
  inv.SlotMaterialInventoryList = &town->SlotMaterialInventoryList;
  return inv;
}

const packet_client2continent::BuildingObj* FirstBuilding(nDataTables::BuildingType type) {
  for (const auto& b : MyBuildings()) {
    // Stops at the first match: with farms of level 3 and 7 in that order, the level 3 one is
    // returned, while GetBuildingObj over the same list would pick level 7.
    if (b.Type == static_cast<uint16_t>(type)) return &b;
  }
  return nullptr;
}

const packet_client2continent::TownFarmInfo* FarmInfoAt(int32_t buildingPos) {
  const auto* town = Town();
  if (!town || !town->MyTownFarmInfoList_data || !town->MyTownFarmInfoList_data->InfoList)
    return nullptr;
  for (const auto& info : *town->MyTownFarmInfoList_data->InfoList) {
    if (info.BuildingPos == buildingPos) return &info;
  }
  return nullptr;
}

int GetBuildingLevel(nDataTables::BuildingType type) {
  // Without a town the span is empty and the overload answers 1, not 0.
  return GetBuildingLevel(MyBuildings(), type);
}

const nDataTables::cAges* GetMyAge() {
  const auto* town = Town();
  return datatables::NationTable()->GetAge(town ? town->GetCastleLevel() : 0);
}

int64_t GetMyTotalResourceAmount(nDataTables::StackableType type) {
  return GetMyTotalResourceAmount(MyWallet(), type);
}

int64_t ExchangeNanoSecToGoldCoin(int64_t nanoSec) {
  return ExchangeNanoSecToGoldCoin(datatables::ResourceTable()->AccelerationTimeToGoldCoin,
                                   nanoSec);
}

// Of the three one-argument forms, none fits a plain int exactly and the call would be ambiguous,
// so pass an int64_t for whole seconds.
int64_t ExchangeSecToGoldCoin(int64_t sec) {
  return ExchangeSecToGoldCoin(datatables::ResourceTable()->AccelerationTimeToGoldCoin, sec);
}

int64_t ExchangeSecToGoldCoin(float sec) {
  return ExchangeSecToGoldCoin(datatables::ResourceTable()->AccelerationTimeToGoldCoin, sec);
}

int64_t ExchangeSecToGoldCoin(double sec) {
  return ExchangeSecToGoldCoin(datatables::ResourceTable()->AccelerationTimeToGoldCoin, sec);
}

int64_t ExchangeResourceToGoldCoin(std::span<const packet_client2continent::Resource> resList) {
  return ExchangeResourceToGoldCoin(datatables::ResourceTable()->AccelerationResourceToGoldCoin,
                                    resList);
}

std::string CheckAmountStr(nDataTables::StackableType type, int64_t needAmount, bool bUnitStr) {
  return CheckAmountStr(MyWallet(), type, needAmount, bUnitStr);
}

std::string CheckNeedAmountStr(nDataTables::StackableType type, int64_t needAmount, bool bUnitStr) {
  return CheckNeedAmountStr(MyWallet(), type, needAmount, bUnitStr);
}

int64_t GetItemCount(nDataTables::ItemType type) { return GetItemCount(MyInventories(), type); }

bool CheckHaveItem(nDataTables::ItemType type, int64_t count) {
  return CheckHaveItem(MyInventories(), type, count);
}

bool CheckOpenCondition(nDataTables::OpenConditionalType type, std::string_view purpose,
                        int64_t count) {
  using nDataTables::OpenConditionalType;
  const auto* town = Town();
  // With no town, only a condition that asks for nothing is met.
  if (!town) return type == OpenConditionalType::OCT_None;
  if (type == OpenConditionalType::OCT_Building ||
      type == OpenConditionalType::OCT_Building_Insignia) {
    const auto building = TryParseEnum<nDataTables::BuildingType>(purpose);
    const packet_client2continent::BuildingObj* obj = town->GetBuildingObj(building);
    if (!obj || building == nDataTables::BuildingType::BT_None) return false;
    // Only the building the holder returned is passed on, not MyBuildings(), so a locked building
    // cannot satisfy the condition. The lord level of 0 is not read for these two types.
    return CheckOpenCondition(std::span(obj, 1), 0, type, purpose, count);
  }
  // Stays 0 while the lord's record is absent, so a lord-level condition with a count of 1 fails
  // until it arrives.
  int64_t level = 0;
  if (town->MyLordInfo_data && town->MyLordInfo_data->LordInfo)
    level = town->MyLordInfo_data->LordInfo->Level;
  return CheckOpenCondition({}, level, type, purpose, count);
}

}  // namespace rules::GameUtils
