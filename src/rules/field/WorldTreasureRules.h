// World treasures: names, icons and model paths, who holds each, the treasures of a lord, a
// skill's cool-down and effect end, the quick-slot record, the game state a skill's effect
// shows in, and whether the holder or a skill's target stands in the field view.
//
//   if (rules::GameUtils::CheckWorldTreasureSkillDurationTime(skill)) ShowRunning(skill);
//   auto types = rules::GameUtils::GetUsersWorldTreasureTypeList(lordUUID);
//
// The forms with `now` take the server tick; the others read the transport's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/NetworkPopups.h"
#include "rules/hero/GreatmanSkillRules.h"
#include "tables/enums/WorldEnums.h"
#include "tables/groups/WorldTreasureTable.h"

namespace rules::GameUtils {

using nDataTables::WorldTreasureSkillType;
using nDataTables::WorldTreasureType;

// The treasure's attribute row; null for a type the sheet lacks.
const nDataTables::cWorldTreasure_Attribute* GetWorldTreasureAttribute(WorldTreasureType _Type);
std::string GetWorldTreasureNameString(WorldTreasureType _Type);
std::string GetWorldTreasureExplainString(WorldTreasureType _Type);
std::string GetWorldTreasureSpriteName(WorldTreasureType _Type);
std::string GetWorldTreasure3dObjectPath(WorldTreasureType _Type);
// "(initial)nickname", or the no-owner text for a treasure nobody holds.
std::string GetWorldTreasureOwnerNameWithAlliance(WorldTreasureType _Type);
std::string GetWorldTreasureOwnerUUID(WorldTreasureType _Type);
std::vector<WorldTreasureType> GetUsersWorldTreasureTypeList(std::string_view _LordUUID);

int64_t GetWorldTreasureSkillCoolDownTick(WorldTreasureSkillType _SkillType);
bool CheckWorldTreasureSkillCoolTime(WorldTreasureSkillType _SkillType, int64_t now);
bool CheckWorldTreasureSkillCoolTime(WorldTreasureSkillType _SkillType);
// A buff ends its duration after the moment of use; a duration-active skill when its running
// entry ends; other skills have no effect time (0).
int64_t GetWorldTreasureSkillDurationTime(WorldTreasureSkillType _SkillType);
bool CheckWorldTreasureSkillDurationTime(WorldTreasureSkillType _SkillType, int64_t now);
bool CheckWorldTreasureSkillDurationTime(WorldTreasureSkillType _SkillType);
ActiveSkillDataGroup GetWorldTreasureActiveSkillDataGroup(WorldTreasureSkillType _SkillType);
core::services::NetGameState GetGameStateByWorldTreasureSkillType(
    WorldTreasureSkillType _SkillType);

// Both false outside the field state.
bool CheckWorldTreasureOwnerInField(WorldTreasureSkillType _SkillType, bool _IncludeSameAlliance);
bool CheckWorldTreasureSkillTargetInField(const std::vector<int32_t>* _Coordinate);

}  // namespace rules::GameUtils
