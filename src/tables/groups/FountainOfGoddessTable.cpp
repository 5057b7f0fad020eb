#include "tables/groups/FountainOfGoddessTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(FountainOfGoddess)
