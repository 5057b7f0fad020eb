/*
 * Expands the shared group definitions once for the Medal group.
 */
#include "tables/groups/MedalTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Medal)
