#include "tables/groups/ReliefGoodsTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(ReliefGoods)
