/*
 * Expands NDT_DEFINE_GROUP for Push_Data, at global scope, outside nDataTables.
 */
#include "tables/groups/Push_DataTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Push_Data)
