/*
 * Turns effect types, effect values and nations into display text and finds a building's position.
 * The overload that takes an effect id looks up the table row for its display type, then passes
 * that type to the overload that does the formatting. The colour code has no influence on the text
 * here.
 */
#include "rules/PendingEffectRules.h"

#include "base/Enum.h"
#include "base/Format.h"
#include "rules/TableCache.h"
#include "rules/TownHolder.h"
#include "rules/TownUtils.h"

namespace rules::GameUtils {

std::string GetEffectExplainString(nDataTables::EffectTypeID etid, std::string_view) {
  return base::EnumName(etid);
}

std::string GetEffectValueString(nDataTables::EffectDisplayType type, float value,
                                 std::string_view) {
  using D = nDataTables::EffectDisplayType;
  // At most two decimals, with trailing zeros dropped; 12.50 as EDT_PlusRatio reads +12.5%.
  const std::string n = base::Format("{0:0.##}", value);
  switch (type) {
    case D::EDT_PlusRatio:
      return "+" + n + "%";
    case D::EDT_MinusRatio:
      return "-" + n + "%";
    case D::EDT_PlusFixedValue:
      return "+" + n;
    case D::EDT_MinusFixedValue:
      return "-" + n;
    default:
      return n;
  }
}

std::string GetEffectValueString(nDataTables::EffectTypeID etid, float value,
                                 std::string_view colorCode) {
  const auto* row = GetEffect_Attribute(etid);
  return GetEffectValueString(row ? row->EffectDisplayType : nDataTables::EffectDisplayType{},
                              value, colorCode);
}

std::string GetNationName(nDataTables::NationType nation) { return base::EnumName(nation); }

int32_t GetBuildingPos(nDataTables::BuildingType type) {
  const auto* b = GetBuildingObj(MyBuildings(), type);
  return b ? b->Pos : 0;
}

}  // namespace rules::GameUtils
