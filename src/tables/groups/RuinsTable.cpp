/*
 * Supplies the Ruins group's definitions, generated from its header's sheet list.
 */
#include "tables/groups/RuinsTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Ruins)
