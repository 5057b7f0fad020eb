#include "tables/groups/AccumAttendEventTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(AccumAttendEvent)
