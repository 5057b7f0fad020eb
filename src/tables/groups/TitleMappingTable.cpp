/*
 * Expands the shared group definition macro for the TitleMapping sheets.
 */
#include "tables/groups/TitleMappingTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(TitleMapping)
