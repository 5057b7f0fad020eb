#include "tables/groups/AllianceTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Alliance)
