// The per-level ability columns of a building kind, read through the level sheet's record
// descriptor: position 0 is BuildingLevel, then the value columns in sheet order (a NationType
// column is not counted). Both the information screen and the detail table show them.
//
//   auto cells = town::AbilityColumns(BuildingType::BT_Farm, 3, NationType::NT_None);
//   if (cells) for (const auto& c : *cells) ... c.value, c.kind
//
// Kinds without a level sheet, and levels without a row, give no columns.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tables/enums/TownEnums.h"
#include "tables/groups/BuildingTable.h"

namespace town {

struct AbilityCell {
  enum class Kind { Integer, Fraction, Text };
  Kind kind = Kind::Integer;
  double value = 0;   // integers and fractions; a text column's key as a number
  std::string sheet;  // the text column's localization sheet
};

// Whether the kind has a level sheet at all.
bool HasAbilitySheet(nDataTables::BuildingType type);
std::optional<std::vector<AbilityCell>> AbilityColumns(nDataTables::BuildingType type, int level,
                                                       nDataTables::NationType nation);
// The column descriptions of the kind for the nation, in table order (position N describes
// column N).
std::vector<const nDataTables::cBuildingAbility_Display*> AbilityDescriptions(
    nDataTables::BuildingType type, nDataTables::NationType nation);
// The value text of a column: "String_UI_Common" 10004 with sign, value and unit; a text
// column is its own sheet's text.
std::string AbilityValueText(const nDataTables::cBuildingAbility_Display* desc,
                             const AbilityCell& cell);
std::string AbilityTitleText(const nDataTables::cBuildingAbility_Display* desc);

}  // namespace town
