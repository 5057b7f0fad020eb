/*
 * Instantiates the shared group definitions for Atlas from the header's sheet list.
 */
#include "tables/groups/AtlasTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Atlas)
