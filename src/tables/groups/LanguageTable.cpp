/*
 * Expands the shared group definitions once for Language's three listed sheets.
 */
#include "tables/groups/LanguageTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Language)
