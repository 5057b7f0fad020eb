/*
 * Resolves technology types to display names by taking the first row of the type and passing its
 * name key to LocalText. A missing row is handled differently by the two lookups: the first
 * returns an empty optional, the second falls back to the enum name.
 */
#include "rules/ResearchNames.h"

#include "base/Enum.h"
#include "rules/LocalText.h"
#include "tables/DataTables.h"
#include "tables/groups/AllianceTable.h"
#include "tables/groups/TechnologyTable.h"

namespace rules::GameUtils {

std::optional<std::string> GetTechnologyName(nDataTables::TechnologyType type) {
  for (const auto& r : datatables::DataTables::instance().TechnologyTable()->Technology_Attribute)
    if (r.TechnologyType == type) return LocalText("String_Name_Technology", r.TechNameStringKey);
  return std::nullopt;
}

std::string GetAllianceTechnologyName(nDataTables::AllianceTechnologyType type) {
  for (const auto& r :
       datatables::DataTables::instance().AllianceTable()->AllianceTechnologyAttribute)
    if (r.AllianceTechnologyType == type)
      return LocalText("String_Name_AllianceTechnology", r.AllyTechNameKey);
  return base::EnumName(type);
}

}  // namespace rules::GameUtils
