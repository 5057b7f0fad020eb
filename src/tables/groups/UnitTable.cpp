#include "tables/groups/UnitTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Unit)
