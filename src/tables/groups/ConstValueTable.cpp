/*
 * Expands the shared group definition macro for ConstValue, a one-sheet group.
 */
#include "tables/groups/ConstValueTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(ConstValue)
