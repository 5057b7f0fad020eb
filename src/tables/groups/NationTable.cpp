#include "tables/groups/NationTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Nation)
