/*
 * Expands the shared group definition macro for DefenseWeapon and its three sheets.
 */
#include "tables/groups/DefenseWeaponTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(DefenseWeapon)
