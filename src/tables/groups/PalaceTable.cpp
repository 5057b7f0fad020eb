/*
 * Defines the Palace group by macro; readers search its lists themselves.
 */
#include "tables/groups/PalaceTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Palace)
