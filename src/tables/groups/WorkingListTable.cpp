/*
 * Supplies the WorkingList group's out-of-line definitions through one macro expansion.
 */
#include "tables/groups/WorkingListTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(WorkingList)
