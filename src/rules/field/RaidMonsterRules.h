// Raid monsters: name, dialogue, small and large pictures, and the raid tickets the lord holds.
// Level names are with the other field names (rules/field/FieldNames.h).
//
//   label->SetText(rules::GameUtils::GetRaidMonsterName(type));
//   int64_t tickets = rules::GameUtils::GetRaidTicketCount();
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tables/enums/WorldEnums.h"

namespace engine {
class Asset;
}
namespace widgets {
class UISprite;
}

namespace rules::GameUtils {

// The first row of the type, whatever its level.
std::string GetRaidMonsterName(nDataTables::RaidMonsterType _RaidMonsterType);
std::string GetRaidMonsterExplainText(nDataTables::RaidMonsterType _RaidMonsterType, int _LV);
std::string GetRaidMonsterSpriteName(nDataTables::RaidMonsterType _RaidMonsterType, int _LV);
void SetRaidMonsterSprite(widgets::UISprite* _UISprite,
                          nDataTables::RaidMonsterType _RaidMonsterType, int _LV);
std::shared_ptr<engine::Asset> GetRaidMonsterTexture(nDataTables::RaidMonsterType _RaidMonsterType,
                                                     int _LV);
// The ticket item of the lord's raid ranking group; 0 without one.
int64_t GetRaidTicketCount();

}  // namespace rules::GameUtils
