#include "tables/groups/MonsterTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Monster)
