/*
 * Defines the NationalTreasure group by macro; it has no lookups.
 */
#include "tables/groups/NationalTreasureTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(NationalTreasure)
