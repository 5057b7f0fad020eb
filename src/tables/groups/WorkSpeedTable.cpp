/*
 * Supplies the WorkSpeed group's out-of-line definitions through one macro expansion.
 */
#include "tables/groups/WorkSpeedTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(WorkSpeed)
