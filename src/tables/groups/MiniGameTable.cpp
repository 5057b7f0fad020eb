/*
 * Defines the MiniGame group through NDT_DEFINE_GROUP and adds no lookups.
 */
#include "tables/groups/MiniGameTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(MiniGame)
