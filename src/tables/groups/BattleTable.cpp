/*
 * Instantiates the shared group definitions for Battle from the header's sheet list.
 */
#include "tables/groups/BattleTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Battle)
