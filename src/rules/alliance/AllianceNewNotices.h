// What is new in my alliance since the player last looked: other members' help requests,
// completed buildings and wonders (or wonders that changed hands), honour-shop goods and
// recommended technologies, against the seen-cache GameData::MyAllianceInfo->allianceNotiInfo.
// Read only: the hub rebuilds the cache when the matching screen closes.
//
//   bool dot = !rules::GameUtils::GetNewAllianceTerritoryNotiInfo().empty();
#pragma once

#include <cstdint>
#include <vector>

#include "core/AllianceNotiInfo.h"
#include "protocol/AllianceRecords.h"

namespace rules::GameUtils {

int32_t GetNewAllianceSupportNotiInfo();
// Fortresses by kind, farms by kind and resource, the depot and the lair by their kinds.
std::vector<core::AllianceBuildingNotiInfo> GetNewAllianceTerritoryNotiInfo();
std::vector<core::AllianceWonderNotiInfo> GetNewAllianceWonderNotiInfo();
std::vector<packet_client2continent::AllianceHonorShopGoodsInfo> GetNewAllianceShopNotiInfo();
std::vector<uint16_t> GetNewAllianceTechNotiInfo();

}  // namespace rules::GameUtils
