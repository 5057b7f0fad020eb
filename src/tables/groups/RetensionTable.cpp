/*
 * Supplies the Retension group's definitions, generated from its header's sheet list.
 */
#include "tables/groups/RetensionTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Retension)
