#include "tables/groups/NPCTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(NPC)
