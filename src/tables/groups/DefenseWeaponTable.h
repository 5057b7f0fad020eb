// Table group DefenseWeapon: its container and the records of its sheets.
// Readers: DataTables::instance().DefenseWeaponTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cDefenseWeapon_Attribute(F)
CLIENT_RECORD(cDefenseWeapon_Attribute, NDT_REC_cDefenseWeapon_Attribute)
#define NDT_REC_cDefenseWeaponGroup_Attribute(F)
CLIENT_RECORD(cDefenseWeaponGroup_Attribute, NDT_REC_cDefenseWeaponGroup_Attribute)
#define NDT_REC_cDefenseWeaponLineUp(F)
CLIENT_RECORD(cDefenseWeaponLineUp, NDT_REC_cDefenseWeaponLineUp)
// clang-format on

class cDefenseWeaponTable {
 public:
  std::vector<cDefenseWeapon_Attribute> DefenseWeapon_Attribute;
  std::vector<cDefenseWeaponGroup_Attribute> DefenseWeaponGroup_Attribute;
  std::vector<cDefenseWeaponLineUp> DefenseWeaponLineUp;
};

}  // namespace nDataTables
