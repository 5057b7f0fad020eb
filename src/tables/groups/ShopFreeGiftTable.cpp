/*
 * Supplies the ShopFreeGift group's definitions, generated from its header's sheet list.
 */
#include "tables/groups/ShopFreeGiftTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(ShopFreeGift)
