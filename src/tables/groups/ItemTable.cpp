#include "tables/groups/ItemTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Item)
