/*
 * Expands the shared group definition macro for the Troop sheets.
 */
#include "tables/groups/TroopTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Troop)
