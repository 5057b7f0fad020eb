// The client-side march records of the world map: a viewport single march with its invasion
// stage, the viewport march snapshot, and an auto-hunt entry. Held by GameData::FieldInfo().
//
//   auto& marches = core::GameData::FieldInfo()->rspMarchListByViewport_data->SingleMarchList;
//   for (const auto& hunt : core::GameData::FieldInfo()->autoHuntMonsterList) ...
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "protocol/FieldCommands.h"
#include "protocol/MarchRecords.h"

namespace core {

// A viewport single march; monster marches of the own continent come in the same shape.
struct FieldSingleMarch_Cla : packet_client2continent::FieldSingleMarch {
  int32_t InvadeStage = 0;

  FieldSingleMarch_Cla() = default;
  explicit FieldSingleMarch_Cla(const packet_client2continent::FieldSingleMarch& march)
      : packet_client2continent::FieldSingleMarch(march) {}
};

// Player marches first, then the monster marches (invasion stage read from their JSON), each
// in list order.
std::vector<FieldSingleMarch_Cla> GetFieldSingleMarch_ClaList(
    const std::vector<packet_client2continent::FieldSingleMarch>& marches,
    const std::vector<packet_client2continent::FieldMonsterMarch>& monsters = {});

// The marches that cross the viewport, replaced whole by each viewport march reply.
struct RspMarchListByViewport_data {
  std::vector<FieldSingleMarch_Cla> SingleMarchList;
  std::vector<packet_client2continent::FieldMultiMarch> MultiMarchList;
};

// One auto-hunting march: what to send at the next hunt, and the march that carries it now.
struct AutoHuntMonster {
  packet_client2continent::ReqSearchAndHuntMonster_data reqSearchAndHuntMonster_data;
  std::string marchUUID;
  std::string troopUUID;
};

}  // namespace core
