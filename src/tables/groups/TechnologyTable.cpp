#include "tables/groups/TechnologyTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Technology)
