#include "tables/groups/SpecialEventTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(SpecialEvent)
