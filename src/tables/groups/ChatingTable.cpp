/*
 * Defines the Chating table group by expanding one shared macro.
 */
#include "tables/groups/ChatingTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Chating)
