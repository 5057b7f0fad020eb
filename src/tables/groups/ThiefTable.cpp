/*
 * Expands the shared group definition macro for the two Thief sheets.
 */
#include "tables/groups/ThiefTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Thief)
