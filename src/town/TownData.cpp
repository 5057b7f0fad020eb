/*
 * Reads the player's held town record, the building sheet and the hub's clocks, and answers with
 * plain values or pointers. Each look-up is a linear walk that stops at the first match and keeps
 * no state of its own. A missing town, list or row gives null, 0 or -1, which callers must test
 * for.
 */
#include "town/TownData.h"

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "routine/HubNet.h"
#include "tables/groups/BuildingTable.h"

namespace town {

int64_t ServerTick() { return routine::HubNet::CurrentServerTick(); }

int64_t ServerTime() { return routine::HubNet::CurrentServerTime(); }

int CastleLevel() {
  const auto& t = core::GameData::MyTownInfo;
  return t ? t->GetCastleLevel() : 0;
}

// The result points into the held list, so use it at once and don't keep it across a reply that
// may replace the list.
const packet_client2continent::TownFarmInfo* FarmInfoAt(int32_t pos) {
  const auto& t = core::GameData::MyTownInfo;
  if (!t || !t->MyTownFarmInfoList_data || !t->MyTownFarmInfoList_data->InfoList) return nullptr;
  for (const auto& farm : *t->MyTownFarmInfoList_data->InfoList) {
    if (farm.BuildingPos == pos) return &farm;
  }
  return nullptr;
}

const packet_client2continent::HammerObj* HammerInSlot(int32_t slot) {
  const auto& t = core::GameData::MyTownInfo;
  if (!t || !t->MyHammerInfo_data || !t->MyHammerInfo_data->Hammers) return nullptr;
  for (const auto& h : *t->MyHammerInfo_data->Hammers) {
    if (h.Slot == slot) return &h;
  }
  return nullptr;
}

const nDataTables::cBuildingPoint_Attribute* PointAttribute(int32_t pos) {
  auto table = datatables::BuildingTable();
  for (const auto& row : table->BuildingPoint_Attribute) {
    if (row.Buildpoint_IDX == pos) return &row;
  }
  return nullptr;
}

int GroupPoint(nDataTables::BuildingGroupType group) {
  auto table = datatables::BuildingTable();
  for (const auto& row : table->BuildingPoint_Attribute) {
    if (row.BuildingGroup == group) return row.Buildpoint_IDX;
  }
  return -1;
}

}  // namespace town
