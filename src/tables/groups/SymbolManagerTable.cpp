#include "tables/groups/SymbolManagerTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(SymbolManager)
