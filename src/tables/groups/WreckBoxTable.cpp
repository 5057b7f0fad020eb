/*
 * Supplies the WreckBox group's out-of-line definitions through one macro expansion.
 */
#include "tables/groups/WreckBoxTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(WreckBox)
