/*
 * Expands the shared group definition macro for FameGrade and its five sheets.
 */
#include "tables/groups/FameGradeTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(FameGrade)
