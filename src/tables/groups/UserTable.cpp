/*
 * Supplies the User group's out-of-line definitions through one macro expansion.
 */
#include "tables/groups/UserTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(User)
