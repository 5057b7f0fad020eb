#include "tables/groups/StatueTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Statue)
