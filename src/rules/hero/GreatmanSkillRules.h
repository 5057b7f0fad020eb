// Great-man skills: names, explanations, effect values and icons, and their states (learned,
// in cool-down, buff running, open for use) for the hero screens and the skill quick slot.
//
//   bool ready = rules::GameUtils::CheckLearnedGreatmanSkill(skill) &&
//                !rules::GameUtils::CheckGreatmanSkillInCoolTime(skill, serverTick);
//
// A skill row of a table is its first row with the skill. A skill without its rows is never
// learned and shows empty texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tables/enums/BuffEnums.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/WorldEnums.h"

namespace widgets {
class UISprite;
}
namespace packet_client2continent {
struct Buff;
}
namespace nDataTables {
struct cGreatmanSkill_Active;
struct cGreatmanSkill_Buff;
struct cGreatmanSkill_Passive;
}  // namespace nDataTables

namespace rules::GameUtils {

// The skill quick slot's state of one skill.
struct ActiveSkillDataGroup {
  bool isGreatmanSkill = false;
  nDataTables::GreatmanSkillType greatmanSkillType{};
  nDataTables::WorldTreasureSkillType worldTreasureSkillType{};
  bool isLearned = false;
  bool isCoolDown = false;
  bool isDurationTime = false;
};

std::string GetGreatmanSkillName(nDataTables::GreatmanSkillType skill);
std::string GetGreatmanSkillExplainString(nDataTables::GreatmanSkillType skill);
// The explanation with the value, the count and the duration the skill's rows give.
std::string GetGreatmanSkillDetailExplainString(nDataTables::GreatmanSkillType skill);
std::string GetGreatmanKillGroupTypeName(nDataTables::GreatmanSkillTypeGroup group);
std::string GetGreatManSkillEffectValueString(const nDataTables::cGreatmanSkill_Active& row);
std::string GetGreatManSkillEffectValueString(const nDataTables::cGreatmanSkill_Buff& row);
std::string GetGreatManSkillEffectValueString(const nDataTables::cGreatmanSkill_Passive& row);
// Leaves the sprite as it is when the skill has no display row.
void SetGreatmanSkillSprite(widgets::UISprite* sprite, nDataTables::GreatmanSkillType skill);
nDataTables::GreatmanSkillSlotType GetGreatmanSkillSlotType(nDataTables::GreatManType type,
                                                            nDataTables::GreatmanSkillType skill);
nDataTables::BuffEffectIDType GetBuffEffectIDTypeByGreatmanSkillType(
    nDataTables::GreatmanSkillType skill);
// The great man level that opens the skill: ActivSkillGreatmanLv of its row in its group's sheet;
// none for another group or a missing row (the skill never opens).
std::optional<int> GetGreatmanSkillOpenLevel(nDataTables::GreatmanSkillTypeGroup group,
                                             nDataTables::GreatmanSkillType skill);
// The owning great man is mine and has reached the level of the skill's row.
bool CheckLearnedGreatmanSkill(nDataTables::GreatmanSkillType skill);
bool CheckGreatmanSkillInCoolTime(nDataTables::GreatmanSkillType skill, int64_t serverTick);
// The running buff of a buff skill (the great man does not narrow the search), or null.
const packet_client2continent::Buff* GetBuffByGreatmanTypeAndSkillType(
    nDataTables::GreatManType type, nDataTables::GreatmanSkillType skill);
// One of my great men has the skill's slot open.
bool CheckPossibleUseGreatmanSkill(nDataTables::GreatmanSkillType skill);
ActiveSkillDataGroup GetGreatmanActiveSkillDataGroup(nDataTables::GreatmanSkillType skill,
                                                     int64_t serverTick);

}  // namespace rules::GameUtils
