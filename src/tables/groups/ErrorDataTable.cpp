/*
 * Expands the shared group definition macro for ErrorData and its three sheets.
 */
#include "tables/groups/ErrorDataTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(ErrorData)
