#include "tables/groups/SoundTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Sound)
