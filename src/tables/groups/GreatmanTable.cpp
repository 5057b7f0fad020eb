#include "tables/groups/GreatmanTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Greatman)
