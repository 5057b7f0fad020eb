/*
 * Supplies the Shop group's definitions, generated from its header's sheet list.
 */
#include "tables/groups/ShopTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Shop)
