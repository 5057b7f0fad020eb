/*
 * Defines the CashchargeEvent table group by expanding one shared macro.
 */
#include "tables/groups/CashchargeEventTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(CashchargeEvent)
