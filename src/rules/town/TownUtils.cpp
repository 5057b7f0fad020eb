/*
 * Holds the building and open-condition rules over records and tables supplied by the caller, so
 * the same rules serve any lord's data. CheckOpenCondition finds its building through
 * GetBuildingObj, while the explaining text takes the building's name by way of
 * GetOpenConditionPurposeStr and GetBuildingName. For the two building conditions the purpose text
 * names a BuildingType; the other conditions do not use it.
 */
#include "rules/town/TownUtils.h"

#include "rules/text/GenericUtils.h"
#include "rules/text/LocalText.h"

namespace rules::GameUtils {

using nDataTables::BuildingType;

bool CheckResourceBuilding(uint16_t type) {
  return CheckResourceBuilding(static_cast<BuildingType>(type));
}

bool CheckResourceBuilding(BuildingType type) {
  return type == BuildingType::BT_Farm || type == BuildingType::BT_LumberCamp ||
         type == BuildingType::BT_Quarry || type == BuildingType::BT_IronMine;
}

int GetBuildingLevel(std::span<const BuildingObj> buildings, BuildingType type) {
  for (const BuildingObj& b : buildings)
    if (b.Type == static_cast<uint16_t>(type)) return b.Level;
  // A missing building reads as level 1, so this result cannot show whether the building exists;
  // GetBuildingObj can.
  return 1;
}

const BuildingObj* GetBuildingObj(std::span<const BuildingObj> buildings, BuildingType type) {
  const BuildingObj* best = nullptr;
  // The strict comparison keeps the earlier of equal levels: 4, 9, 9 yields the second record. The
  // pointer looks into the caller's span and lives only as long as those records.
  for (const BuildingObj& b : buildings)
    if (b.Type == static_cast<uint16_t>(type) && (!best || b.Level > best->Level)) best = &b;
  return best;
}

bool CheckOpenCondition(std::span<const BuildingObj> buildings, int64_t lordLevel,
                        nDataTables::OpenConditionalType type, std::string_view purpose,
                        int64_t count) {
  using nDataTables::OpenConditionalType;
  switch (type) {
    case OpenConditionalType::OCT_None:
      return true;
    case OpenConditionalType::OCT_LordLevel:
      return lordLevel >= count;
    case OpenConditionalType::OCT_Building:
    case OpenConditionalType::OCT_Building_Insignia: {
      // Text that names no building type becomes BT_None and is refused below instead of being
      // searched for.
      const BuildingType building =
          base::ParseEnum<BuildingType>(purpose).value_or(BuildingType::BT_None);
      if (building == BuildingType::BT_None) return false;
      const BuildingObj* obj = GetBuildingObj(buildings, building);
      if (!obj) return false;
      // The building is chosen by Level in both cases; the type only decides which of its two
      // numbers is compared with count.
      return (type == OpenConditionalType::OCT_Building ? obj->Level : obj->InsigniaLv) >= count;
    }
    // A condition type not handled here stays closed.
    default:
      return false;
  }
}

std::string GetBuildingName(const nDataTables::cBuildingTable& buildings, BuildingType type) {
  // The first row names the building whatever the nation; the nation's own row is for the
  // text that asks for a higher level.
  for (const auto& row : buildings.BuildingDisplay_Data) {
    if (row.BuildingType == type) return LocalText("String_Name_Building", row.Building_Name);
  }
  return {};
}

std::string GetOpenConditionPurposeStr(const nDataTables::cBuildingTable& buildings,
                                       nDataTables::OpenConditionalType type,
                                       std::string_view purpose) {
  using nDataTables::OpenConditionalType;
  if (type != OpenConditionalType::OCT_Building &&
      type != OpenConditionalType::OCT_Building_Insignia)
    return {};
  return GetBuildingName(buildings, TryParseEnum<BuildingType>(purpose));
}

std::string GetOpenConditionExplainString(
    std::span<const nDataTables::cOpenConditionalUse_Data> explains,
    const nDataTables::cBuildingTable& buildings, nDataTables::OpenConditionalType type,
    std::string_view purpose, int64_t count) {
  for (const auto& row : explains) {
    if (row.OpenConditionalType != type) continue;
    // The purpose is empty for conditions that are not about a building, but count is still passed
    // to the text.
    return LocalText("String_Explain_OpenInfo", row.ExplainStringKey,
                     GetOpenConditionPurposeStr(buildings, type, purpose), count);
  }
  return {};
}

}  // namespace rules::GameUtils
