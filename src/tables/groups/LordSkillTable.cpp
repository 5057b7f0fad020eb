/*
 * Expands the shared group definitions once for LordSkill's two listed sheets.
 */
#include "tables/groups/LordSkillTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(LordSkill)
