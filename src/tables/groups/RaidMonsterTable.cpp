#include "tables/groups/RaidMonsterTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(RaidMonster)
