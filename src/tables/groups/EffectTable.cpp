/*
 * Expands the shared group definition macro for Effect and its sixteen sheets.
 */
#include "tables/groups/EffectTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Effect)
