#include "tables/groups/TreasureBoxTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(TreasureBox)
