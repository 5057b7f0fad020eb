/*
 * Supplies the repeatperiod group's out-of-line definitions through one macro expansion.
 */
#include "tables/groups/repeatperiodTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(repeatperiod)
