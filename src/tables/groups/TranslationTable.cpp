/*
 * Expands the shared group definition macro for the Translation sheets.
 */
#include "tables/groups/TranslationTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Translation)
