// What the player has already seen of his alliance, kept per lord on the device
// (LSK_AlliancePublicNotice): completed buildings, wonders and their owners, honour-shop goods,
// recommended technologies. The hub rebuilds a part when its screen closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace core {

// clang-format off
#define REC_AllianceMissionNotiInfo(F) \
  F(uint16_t, type, NONE) \
  F(int64_t, time, NONE) \
  F(bool, noti, NONE)
CLIENT_RECORD(AllianceMissionNotiInfo, REC_AllianceMissionNotiInfo)

#define REC_AllianceWonderNotiInfo(F) \
  F(std::string, allianceUUID, NONE) \
  F(uint16_t, type, NONE)
CLIENT_RECORD(AllianceWonderNotiInfo, REC_AllianceWonderNotiInfo)

#define REC_AllianceBuildingNotiInfo(F) \
  F(uint16_t, type, NONE) \
  F(uint16_t, stackableType, NONE)
CLIENT_RECORD(AllianceBuildingNotiInfo, REC_AllianceBuildingNotiInfo)

#define REC_AllianceNotiInfo(F) \
  F(std::string, allianceUUID, NONE) \
  F(std::shared_ptr<::core::AllianceMissionNotiInfo>, missionNotiInfo, NEW) \
  F(std::vector<::core::AllianceWonderNotiInfo>, wonderNotiInfoList, NONE) \
  F(std::vector<::core::AllianceBuildingNotiInfo>, buildingNotiInfoList, NONE) \
  F(std::vector<uint16_t>, shopNotiInfoList, NONE) \
  F(std::vector<uint16_t>, techNotiInfoList, NONE)
CLIENT_RECORD(AllianceNotiInfo, REC_AllianceNotiInfo)
// clang-format on

}  // namespace core
