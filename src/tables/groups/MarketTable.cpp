/*
 * Expands the shared group definitions once for Market's five listed sheets.
 */
#include "tables/groups/MarketTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Market)
