#include "tables/groups/ActionButtonTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(ActionButton)
