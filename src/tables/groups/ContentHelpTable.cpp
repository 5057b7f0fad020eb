/*
 * Expands the shared group definition macro for ContentHelp and its six sheets.
 */
#include "tables/groups/ContentHelpTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(ContentHelp)
