/*
 * Turns unit types into localized names and finds unit rows by type. Name lookups go through the
 * store's table to a display row, then use its string index with the localization service.
 */
#include "tables/groups/UnitTable.h"

#include <string>

#include "core/services/Localization.h"
#include "core/services/Services.h"
#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Unit)

namespace nDataTables {

// The local shared_ptr keeps row valid until the text is fetched. A missing row or service gives
// an empty string.
std::string cUnitTable::GetUnitName(UnitType unitType) {
  const auto table = datatables::UnitTable();
  const cUnitDisplay* row = table->FindUnitDisplay(unitType);
  auto* localization = core::services::Get<core::services::Localization>();
  if (!row || !localization) return {};
  return localization->Get("String_Name_Unit", row->Unit_Namestring_IDX);
}

std::string cUnitTable::GetUnitName(uint16_t unitType) {
  return GetUnitName(static_cast<UnitType>(unitType));
}

// Index and list go together: displayIndex_ is searched with UnitDisplay and keyed by
// UnitTypeName.
const cUnitDisplay* cUnitTable::FindUnitDisplay(UnitType unitType) const {
  return displayIndex_.Find(UnitDisplay, unitType,
                            [](const cUnitDisplay& r) { return r.UnitTypeName; });
}

const cUnit_Attribute* cUnitTable::FindUnitAttribute(UnitType unitType) const {
  return attributeIndex_.Find(Unit_Attribute, unitType,
                              [](const cUnit_Attribute& r) { return r.UnitTypeName; });
}

}  // namespace nDataTables
