/*
 * Defines the CardBattle_Data table group by expanding one shared macro.
 */
#include "tables/groups/CardBattle_DataTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(CardBattle_Data)
