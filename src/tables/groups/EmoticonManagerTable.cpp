#include "tables/groups/EmoticonManagerTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(EmoticonManager)
