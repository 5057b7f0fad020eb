/*
 * Expands the shared definition macro for HolyWater, a group without lookup methods.
 */
#include "tables/groups/HolyWaterTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(HolyWater)
