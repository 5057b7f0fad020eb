#pragma once
// One active skill of one of my great men: its mapping, display and active rows in a great-man
// table, and the great man in the lord's list, as the hub's skill use and skill shows read them.
#include <cstdint>
#include <vector>

#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "tables/groups/GreatmanTable.h"

namespace testsupport {

struct ActiveGreatmanSkill {
  nDataTables::GreatManType man;
  nDataTables::GreatmanSkillSlotType slot;
  nDataTables::GreatmanSkillType skill;
  nDataTables::DisplayDirection direction;
  nDataTables::ActiveEffectType effect;
  float value = 0;
  int32_t coolSec = 0;
  nDataTables::DisplayEffect show{};
};

inline void AddActiveGreatmanSkill(nDataTables::cGreatmanTable& rows,
                                   const ActiveGreatmanSkill& s) {
  nDataTables::cGreatman_SkillMapping map;
  map.GreatManType = s.man, map.GreatmanSkillSlotType = s.slot, map.GreatmanSkillType = s.skill;
  map.GreatmanSkillGroup = nDataTables::GreatmanSkillTypeGroup::GSTG_Active;
  rows.Greatman_SkillMapping.push_back(map);
  nDataTables::cGreatmanSkillDisplay display;
  display.GreatmanSkillType = s.skill, display.GreatmanDisplayDirection = s.direction;
  display.GreatmanSkillDisplayEffect = s.show;
  rows.GreatmanSkillDisplay.push_back(display);
  nDataTables::cGreatmanSkill_Active active;
  active.GreatmanSkillType = s.skill, active.ActiveEffectType = s.effect;
  active.EffectValue = s.value, active.CoolTimeSec = s.coolSec;
  rows.GreatmanSkill_Active.push_back(active);
  packet_client2continent::GreatmanInfo man;
  man.GreatmanType = static_cast<uint16_t>(s.man);
  man.SkillList = std::vector<packet_client2continent::GreatmanSkillInfo>{};
  core::GameData::GreatmanInfo->greatmanInfoList.push_back(man);
}

}  // namespace testsupport
