/*
 * Resolves skills through Greatman_SkillMapping, where the first matching row wins and a miss
 * gives the enum's None value. The maximum level takes two steps: the mapping gives the skill's
 * group, then the group decides which of the three skill lists is scanned.
 */
#include "tables/groups/GreatmanTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Greatman)

namespace nDataTables {

namespace {

// Serves all three skill lists because their rows share the names GreatmanSkillType and SkillLev.
// It takes the last matching row, not the largest level: levels 1, 2, 3 give 3, but 1, 3, 2 give
// 2.
template <class Row>
int LastSkillLevel(const std::vector<Row>& rows, GreatmanSkillType type) {
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    if (it->GreatmanSkillType == type) return it->SkillLev;
  }
  return 0;
}

}  // namespace

GreatmanSkillTypeGroup cGreatmanTable::GetGreatmanSkillTypeGroup(
    GreatmanSkillType _GreatmanSkillType) const {
  for (const auto& row : Greatman_SkillMapping) {
    if (row.GreatmanSkillType == _GreatmanSkillType) return row.GreatmanSkillGroup;
  }
  return GreatmanSkillTypeGroup::GSTG_None;
}

GreatmanSkillType cGreatmanTable::GetGreatmanSkillType(
    GreatManType _GreatManType, GreatmanSkillSlotType _GreatmanSkillSlotType) const {
  for (const auto& row : Greatman_SkillMapping) {
    if (row.GreatManType == _GreatManType && row.GreatmanSkillSlotType == _GreatmanSkillSlotType) {
      return row.GreatmanSkillType;
    }
  }
  return GreatmanSkillType::GST_None;
}

// The numbers are cast without a range check; a pair that matches no mapping row gives GST_None.
GreatmanSkillType cGreatmanTable::GetGreatmanSkillType(uint16_t _GreatManType,
                                                       uint16_t _GreatmanSkillSlotType) const {
  return GetGreatmanSkillType(static_cast<GreatManType>(_GreatManType),
                              static_cast<GreatmanSkillSlotType>(_GreatmanSkillSlotType));
}

GreatManType cGreatmanTable::GetGreatmanType(GreatmanSkillType _GreatmanSkillType) const {
  for (const auto& row : Greatman_SkillMapping) {
    if (row.GreatmanSkillType == _GreatmanSkillType) return row.GreatManType;
  }
  return GreatManType::GMT_None;
}

int cGreatmanTable::GetGreatmanSkillMaxLevel(GreatmanSkillType _GreatmanSkillType) const {
  switch (GetGreatmanSkillTypeGroup(_GreatmanSkillType)) {
    case GreatmanSkillTypeGroup::GSTG_Active:
      return LastSkillLevel(GreatmanSkill_Active, _GreatmanSkillType);
    case GreatmanSkillTypeGroup::GSTG_Passive:
      return LastSkillLevel(GreatmanSkill_Passive, _GreatmanSkillType);
    case GreatmanSkillTypeGroup::GSTG_Buff:
      return LastSkillLevel(GreatmanSkill_Buff, _GreatmanSkillType);
    // An unmapped skill arrives here as GSTG_None and so reports level 0.
    default:
      return 0;
  }
}

}  // namespace nDataTables
