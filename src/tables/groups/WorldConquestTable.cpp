/*
 * Supplies the WorldConquest group's out-of-line definitions through one macro expansion.
 */
#include "tables/groups/WorldConquestTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(WorldConquest)
