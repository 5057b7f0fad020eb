/*
 * Answers lookups over the Field lists by scanning from the front, so the first matching row wins.
 * A town picture name is joined from two lists, with the nation table's age linking the level to
 * the centre row. The record lookups return pointers into the container's own lists, so those rows
 * must outlive their use.
 */
#include "tables/groups/FieldTable.h"

#include "core/Debug.h"
#include "tables/SheetGroupDefine.h"
#include "tables/groups/NationTable.h"

NDT_DEFINE_GROUP(Field)

namespace nDataTables {

std::string cFieldTable::GetTownImageFile(int _lv, NationType _NationType,
                                          const cNationTable& nations) const {
  const cFieldTownObject_LastName* last = nullptr;
  for (const auto& row : FieldTownObject_LastName) {
    if (row.TownLevel == _lv) {
      last = &row;
      break;
    }
  }
  // The level picks the age and the age picks the centre row, so a level without an age leaves
  // centre null and ends in the logged, empty result.
  const cAges* age = nations.GetAge(_lv);
  const cFieldTownObject_CenterName* centre = nullptr;
  if (age) {
    for (const auto& row : FieldTownObject_CenterName) {
      if (row.NationType == _NationType && row.AgeType == age->AgeType) {
        centre = &row;
        break;
      }
    }
  }
  if (!last || !centre) {
    core::Debug::LogError("no town picture for level " + std::to_string(_lv) + " of " +
                          base::EnumName(_NationType));
    return {};
  }
  return centre->CenterPrefabName + last->LastPrefabName;
}

std::string cFieldTable::GetTownImageFile(int _lv, NationType _NationType) const {
  return GetTownImageFile(_lv, _NationType, *datatables::NationTable());
}

// Levels must match exactly: with rows for 1 and 3, asking for 2 gives null, not the nearest row.
const cFieldResourceObject_Display* cFieldTable::GetFieldResourceObject_Display(
    int _lv, FieldObjType _FieldObjType) const {
  for (const auto& row : FieldResourceObject_Display) {
    if (row.ObjectLevel == _lv && row.FieldObjType == _FieldObjType) return &row;
  }
  return nullptr;
}

const cFieldObject_Attribute* cFieldTable::GetFieldObject_Attribute(
    FieldObjType _FieldObjType) const {
  for (const auto& row : FieldObject_Attribute) {
    if (row.FieldObjType == _FieldObjType) return &row;
  }
  return nullptr;
}

}  // namespace nDataTables
