/*
 * Expands the shared group definitions once for Lord's seven listed sheets.
 */
#include "tables/groups/LordTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Lord)
