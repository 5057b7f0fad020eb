#include "tables/groups/TutorialTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Tutorial)
