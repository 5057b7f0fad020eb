/*
 * Finds lord level rows and derives bar fractions and earned skill points from them, with a fixed
 * answer wherever a row or the table is missing.
 */
#include "rules/hero/LordStatusRules.h"

#include "base/SaturatingCast.h"
#include "tables/groups/LordTable.h"

namespace rules::GameUtils {

const nDataTables::cLordStatus* GetLordStatus(int level) {
  auto lords = datatables::LordTable();
  if (!lords) return nullptr;
  for (const auto& row : lords->LordStatus)
    if (row.LordLevel == level) return &row;
  return nullptr;
}

// The fraction is not capped: 150 of 100 gives 1.5.
float LordExpProgress(int64_t experience, const nDataTables::cLordStatus* next) {
  if (!next || next->LordRequiredExp <= 0) return 1.f;
  return static_cast<float>(experience) / static_cast<float>(next->LordRequiredExp);
}

float LordStaminaProgress(int32_t stamina, const nDataTables::cLordStatus* current) {
  if (!current || current->LordMaxRegenStamina <= 0 || stamina >= current->LordMaxRegenStamina)
    return 1.f;
  return static_cast<float>(stamina) / static_cast<float>(current->LordMaxRegenStamina);
}

// Row order does not matter, as every row is compared. With 1, 2 and 2 points for levels 1 to 3,
// level 2 has earned 3.
int32_t GetTotalLordSkillPoint(int level) {
  auto lords = datatables::LordTable();
  if (!lords) return 0;
  int64_t total = 0;
  for (const auto& row : lords->LordStatus)
    if (row.LordLevel <= level) total = base::SaturatingAdd(total, int64_t{row.AcquireSkillPoint});
  return base::TruncSaturate<int32_t>(static_cast<double>(total));
}

}  // namespace rules::GameUtils
