#include "tables/groups/FieldTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Field)
