// The lord's level rows and the two bars every lord screen draws from them: the experience
// toward the next level and the stamina against the level's cap.
//
//   const auto* next = rules::GameUtils::GetLordStatus(lord.Level + 1);
//   bar->SetValue(rules::GameUtils::LordExpProgress(lord.Experience, next));
#pragma once

#include <cstdint>

namespace nDataTables {
struct cLordStatus;
}

namespace rules::GameUtils {

// The first LordStatus row of that level, or null (past the last level).
const nDataTables::cLordStatus* GetLordStatus(int level);
// Experience over the next row's requirement; full without a next row or with a requirement of
// 0 (nothing to divide by).
float LordExpProgress(int64_t experience, const nDataTables::cLordStatus* next);
// Stamina over the cap; full at or over the cap, and when the level has no row.
float LordStaminaProgress(int32_t stamina, const nDataTables::cLordStatus* current);
// The skill points a lord of that level has earned: every row's points up to the level, held
// at the int32 bounds.
int32_t GetTotalLordSkillPoint(int level);

}  // namespace rules::GameUtils
