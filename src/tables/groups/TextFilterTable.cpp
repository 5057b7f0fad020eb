/*
 * Expands the shared group definition macro for the TextFilter sheets.
 */
#include "tables/groups/TextFilterTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(TextFilter)
