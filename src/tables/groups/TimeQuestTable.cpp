/*
 * Expands the shared group definition macro for the TimeQuest sheets.
 */
#include "tables/groups/TimeQuestTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(TimeQuest)
