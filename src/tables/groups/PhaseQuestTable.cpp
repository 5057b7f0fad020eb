/*
 * Instantiates the PhaseQuest group's definitions by expanding NDT_DEFINE_GROUP at global scope.
 */
#include "tables/groups/PhaseQuestTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(PhaseQuest)
