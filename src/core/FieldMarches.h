// The client-side march records of the world map: a viewport single march with its invasion
// stage, the viewport march snapshot, and an auto-hunt entry. Held by GameData::FieldInfo().
//
//   auto& marches = core::GameData::FieldInfo()->rspMarchListByViewport_data->SingleMarchList;
//   for (const auto& hunt : core::GameData::FieldInfo()->autoHuntMonsterList) ...
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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

// The player marches in list order, each with stage 0 (the monster marches become town attacks
// in rules::GameUtils::GetFieldSingleMarch_ClaList).
std::vector<FieldSingleMarch_Cla> GetFieldSingleMarch_ClaList(
    const std::vector<packet_client2continent::FieldSingleMarch>& marches);

// The stage a monster march's JSON text names ({"InvadeStage": n}); 0 for a text that is
// absent, unreadable or without the stage.
int32_t ReadMonsterInvadeStage(const std::optional<std::string>& json);

// The JSON text of a monster-invasion march, decoded.
struct MonsterMarchJsonMonsterInvade {
  int32_t InvadeStage = 0;
};

// A monster-invasion march the watch tower sees, with its decoded JSON text.
struct MarchInfoFromWatchTower_MonsterInvade {
  packet_client2continent::MonsterMarchInfoFromWatchTower monster;
  MonsterMarchJsonMonsterInvade invade;
};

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
