#include "tables/groups/RallyTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Rally)
