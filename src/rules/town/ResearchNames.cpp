/*
 * Scans the technology and alliance sheets for a type's first matching row and turns the string
 * key in it into local text. Each lookup walks its table anew and keeps nothing between calls.
 * GetTechnologyPower stands apart: it collects the town's learned technologies and leaves the
 * calculation to the overload that takes the table.
 */
#include "rules/town/ResearchNames.h"

#include "base/Enum.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/TownCommands.h"
#include "rules/hero/PowerRules.h"
#include "rules/text/LocalText.h"
#include "tables/groups/AllianceTable.h"
#include "tables/groups/TechnologyTable.h"

namespace rules::GameUtils {

std::optional<std::string> GetTechnologyName(nDataTables::TechnologyType type) {
  for (const auto& r : datatables::TechnologyTable()->Technology_Attribute)
    if (r.TechnologyType == type) return LocalText("String_Name_Technology", r.TechNameStringKey);
  return std::nullopt;
}

std::string GetTechnologyCategoryName(nDataTables::TechnologyCategoryType type) {
  for (const auto& r : datatables::TechnologyTable()->TechnologyCategory_Attribute)
    if (r.TechnologyCategoryType == type) return LocalText("String_UI_Academy", r.CategoryNameKey);
  return {};
}

std::string GetTechExplain(nDataTables::TechnologyType type) {
  for (const auto& r : datatables::TechnologyTable()->Technology_Attribute)
    if (r.TechnologyType == type)
      return LocalText("String_Explain_Technology", r.TechExplainStringKey);
  return {};
}

// The span only views the list inside the town holder and copies nothing. It stays empty while the
// town or its technology data is absent, so the overload then runs with no learned technologies.
double GetTechnologyPower(PowerScale scale) {
  const auto& town = core::GameData::MyTownInfo;
  std::span<const packet_client2continent::TechnologyInfo> learned;
  if (town && town->MyLearnedTechnologies_data && town->MyLearnedTechnologies_data->TechInfoList)
    learned = *town->MyLearnedTechnologies_data->TechInfoList;
  return GetTechnologyPower(*datatables::TechnologyTable(), learned, scale);
}

std::string GetAllianceTechnologyName(nDataTables::AllianceTechnologyType type) {
  for (const auto& r : datatables::AllianceTable()->AllianceTechnologyAttribute)
    if (r.AllianceTechnologyType == type)
      return LocalText("String_Name_AllianceTechnology", r.AllyTechNameKey);
  // This fallback is the enum member's own name, not local text.
  return base::EnumName(type);
}

}  // namespace rules::GameUtils
