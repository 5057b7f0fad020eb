#include "tables/groups/DefenseWeaponTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cDefenseWeapon_Attribute, NDT_REC_cDefenseWeapon_Attribute)
CLIENT_RECORD_DEFINE(cDefenseWeaponGroup_Attribute, NDT_REC_cDefenseWeaponGroup_Attribute)
CLIENT_RECORD_DEFINE(cDefenseWeaponLineUp, NDT_REC_cDefenseWeaponLineUp)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadDefenseWeaponData() {
  auto table = std::make_shared<nDataTables::cDefenseWeaponTable>();
  _DefenseWeaponTable = table;
  table->DefenseWeapon_Attribute =
      TableLoader<nDataTables::cDefenseWeapon_Attribute>("DefenseWeapon/DefenseWeapon_Attribute");
  table->DefenseWeaponGroup_Attribute = TableLoader<nDataTables::cDefenseWeaponGroup_Attribute>(
      "DefenseWeapon/DefenseWeaponGroup_Attribute");
  table->DefenseWeaponLineUp =
      TableLoader<nDataTables::cDefenseWeaponLineUp>("DefenseWeapon/DefenseWeaponLineUp");
}

}  // namespace datatables
