/*
 * Defines the MissonEvent group through the shared macro, with no lookups.
 */
#include "tables/groups/MissonEventTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(MissonEvent)
