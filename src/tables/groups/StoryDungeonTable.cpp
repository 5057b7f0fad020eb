#include "tables/groups/StoryDungeonTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(StoryDungeon)
