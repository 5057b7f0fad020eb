#include "tables/groups/BuildingTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Building)
