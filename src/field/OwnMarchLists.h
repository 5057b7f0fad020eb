// What the field HUD and its march rows read of my marches: the own march list, the staying
// reply, my town's cell and the server tick, each empty or zero while it is not in.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/FieldCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/TownCommands.h"
#include "rules/hero/EffectEngine.h"

namespace field::ownmarch {

inline std::string Str(const std::optional<std::string>& s) { return s.value_or(std::string()); }

inline int64_t Now() { return rules::GameUtils::CurrentServerTick(); }

inline const packet_client2continent::RspMyMarchList_data* MyMarches() {
  const auto& town = core::GameData::MyTownInfo;
  return town ? town->MyMarchList_data.get() : nullptr;
}

inline const packet_client2continent::RspMySingleMarchStayingInfo_data* Staying() {
  const auto& field = core::GameData::FieldInfo();
  return field ? field->rspMySingleMarchStayingInfo_data.get() : nullptr;
}

inline std::optional<std::vector<int32_t>> TownCell() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyTownInfo_data || !town->MyTownInfo_data->TownInfo) return std::nullopt;
  const auto& pos = town->MyTownInfo_data->TownInfo->FieldPos;
  if (!pos || pos->size() < 2) return std::nullopt;
  return *pos;
}

inline int64_t EndOf(const std::shared_ptr<packet_client2continent::MarchLineInfo>& line) {
  return line ? line->EndTick : 0;
}

}  // namespace field::ownmarch
