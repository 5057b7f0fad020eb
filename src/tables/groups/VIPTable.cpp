#include "tables/groups/VIPTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(VIP)
