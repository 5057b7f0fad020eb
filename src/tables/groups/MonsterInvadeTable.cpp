/*
 * Supplies the MonsterInvade group's definitions by macro and nothing more.
 */
#include "tables/groups/MonsterInvadeTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(MonsterInvade)
