// Display names and explanations of town and alliance technologies.
//
//   auto name = rules::GameUtils::GetTechnologyName(TechnologyType(101));   // none without a row
#pragma once

#include <optional>
#include <string>

#include "tables/enums/TownEnums.h"
#include "tables/enums/WorldEnums.h"

namespace rules::GameUtils {

// "String_Name_Technology" with the row's TechNameStringKey; none when the type has no row.
std::optional<std::string> GetTechnologyName(nDataTables::TechnologyType type);
// "String_UI_Academy" with the category row's CategoryNameKey; the empty text without a row.
std::string GetTechnologyCategoryName(nDataTables::TechnologyCategoryType type);
// "String_Explain_Technology" with the row's TechExplainStringKey; the empty text without a row.
std::string GetTechExplain(nDataTables::TechnologyType type);
// "String_Name_AllianceTechnology" with the row's AllyTechNameKey; the member's name without one.
std::string GetAllianceTechnologyName(nDataTables::AllianceTechnologyType type);

}  // namespace rules::GameUtils
