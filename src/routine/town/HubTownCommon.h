// What the town request families share: the town service, the server tick, the town
// holder's lists (never null once asked for) and the alliance help list.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/NanoTicks.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/HubTown.h"
#include "core/services/Services.h"
#include "protocol/AllianceCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "routine/HubNet.h"

namespace routine::town {

namespace pc = packet_client2continent;

inline core::services::HubTown* Town() { return core::services::Get<core::services::HubTown>(); }

inline int64_t ServerTick() { return HubNet::CurrentServerTick(); }

// An enumeration as the 16-bit number the records carry.
inline uint16_t U16(auto v) { return static_cast<uint16_t>(v); }

using base::SecToNano;

// The town holder, made on first use like the login screen makes it.
inline core::cMyTownInfo& TownInfo() {
  auto& holder = core::GameData::MyTownInfo;
  if (!holder) holder = std::make_shared<core::cMyTownInfo>();
  return *holder;
}

inline pc::MyTownObj& MyTown() {
  auto& data = TownInfo().MyTownInfo_data;
  if (!data) data = std::make_shared<pc::RspMyTownInfo_data>();
  if (!data->TownInfo) data->TownInfo = std::make_shared<pc::MyTownObj>();
  return *data->TownInfo;
}

inline std::vector<pc::HammerObj>& Hammers() {
  auto& data = TownInfo().MyHammerInfo_data;
  if (!data) data = std::make_shared<pc::RspMyHammerInfo_data>();
  if (!data->Hammers) data->Hammers.emplace();
  return *data->Hammers;
}

inline std::vector<pc::BuildingObj>& Buildings() {
  auto& data = TownInfo().MyBuildingInfo_data;
  if (!data) data = std::make_shared<pc::RspMyBuildingInfo_data>();
  if (!data->Buildings) data->Buildings.emplace();
  return *data->Buildings;
}

inline std::vector<pc::TownFarmInfo>& Farms() {
  auto& data = TownInfo().MyTownFarmInfoList_data;
  if (!data) data = std::make_shared<pc::RspMyTownFarmInfoList_data>();
  if (!data->InfoList) data->InfoList.emplace();
  return *data->InfoList;
}

inline pc::TownFarmInfo* FarmAt(int32_t pos) {
  for (pc::TownFarmInfo& farm : Farms()) {
    if (farm.BuildingPos == pos) return &farm;
  }
  return nullptr;
}

// A shared handle to a listed slot that keeps the hammer reply alive; the list itself is never
// grown by the hub, so the element stays put.
inline std::shared_ptr<pc::HammerObj> ListedHammer(pc::HammerObj& hammer) {
  return std::shared_ptr<pc::HammerObj>(TownInfo().MyHammerInfo_data, &hammer);
}

inline bool IsResourceBuilding(uint16_t type) {
  auto* town = Town();
  return town && town->CheckResourceBuilding(static_cast<nDataTables::BuildingType>(type));
}

// Removes one value of the help types already asked for.
inline void RemoveRequestedHelp(nDataTables::AllianceHelpType type) {
  auto& alliance = core::GameData::MyAllianceInfo;
  if (!alliance || !alliance->MyRequestAllianceHelpList_data) return;
  auto& list = alliance->MyRequestAllianceHelpList_data->AlreadyRequestHelpTypes;
  if (!list) return;
  auto it = std::find(list->begin(), list->end(), static_cast<uint16_t>(type));
  if (it != list->end()) list->erase(it);
}

inline void PlaySE(const char* name) {
  if (auto* town = Town()) town->PlaySE(name);
}

inline bool PlayingForcedTuto() {
  auto* town = Town();
  return town && town->IsPlayingForcedTuto();
}

inline void ClearTutoTimerPauseTick() {
  if (auto* town = Town(); town && town->IsPlayingForcedTuto()) town->ClearTutoTimerPauseTick();
}

}  // namespace routine::town
