/*
 * Expands the shared group definitions once for LeaderBuff's single listed sheet.
 */
#include "tables/groups/LeaderBuffTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(LeaderBuff)
