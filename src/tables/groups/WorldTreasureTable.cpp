/*
 * Supplies the WorldTreasure group's out-of-line definitions through one macro expansion.
 */
#include "tables/groups/WorldTreasureTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(WorldTreasure)
