/*
 * Expands the shared definition macro for Init_Data, whose lists readers search themselves.
 */
#include "tables/groups/Init_DataTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Init_Data)
