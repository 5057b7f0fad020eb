/*
 * Expands NDT_DEFINE_GROUP for Quest; searching the lists stays with readers.
 */
#include "tables/groups/QuestTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Quest)
