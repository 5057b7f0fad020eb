/*
 * Supplies the SeasonalEvent group's definitions, generated from its header's sheet list.
 */
#include "tables/groups/SeasonalEventTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(SeasonalEvent)
