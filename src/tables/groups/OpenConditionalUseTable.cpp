/*
 * Defines the OpenConditionalUse group by macro, without adding any lookups.
 */
#include "tables/groups/OpenConditionalUseTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(OpenConditionalUse)
