#include "tables/groups/ResourceTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Resource)
