// Whether a great-man or world-treasure skill may be used now, why not (a toast or a message
// popup), how many skills are ready for the quick-slot badge, whether a world-treasure duration
// skill is switched on, and the game state in which a skill's effect shows.
//
//   if (!rules::GameUtils::CheckUseGreatmanSkill(type, slot)) return;   // the refusal was shown
//   int ready = rules::GameUtils::GetGreatmanUseableSkillCnt() +
//               rules::GameUtils::GetWorldTreasureUseableSkillCnt();
//
// Reads the tables and GameData; changes nothing. Main thread only.
#pragma once

#include "core/services/NetworkPopups.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct FieldTownShortInfo;
}

namespace rules::GameUtils {

bool CheckUseGreatmanSkill(nDataTables::GreatManType type, nDataTables::GreatmanSkillSlotType slot);
// From the quick slot.
bool CheckUseWorldTreasureSkill(nDataTables::WorldTreasureSkillType skill, bool withNotice);
// A duration skill aimed at a town.
bool CheckUseWorldTreasureSkill(nDataTables::WorldTreasureSkillType skill,
                                const packet_client2continent::FieldTownShortInfo& town,
                                bool withNotice);
int32_t GetWorldTreasureSkillLimitLevel(nDataTables::WorldTreasureSkillType skill);
bool CheckDurationActiveskillActive(nDataTables::DurationActiveSkillType type);
// The skill a town tile's treasure attack aims: the one whose timed mode is running, Mjolnir's
// first skill when none runs (the check then refuses it with its own notice).
nDataTables::WorldTreasureSkillType GetRunningDurationSkill();
bool CheckWorldtreasureDurationSkillActiveTime();
// CheckWorldTreasureSkillCoolTime: rules/field/WorldTreasureRules.h.
core::services::NetGameState GetGameStateByDisplayDirection(
    nDataTables::DisplayDirection direction);
int GetGreatmanUseableSkillCnt();
int GetWorldTreasureUseableSkillCnt();

}  // namespace rules::GameUtils
