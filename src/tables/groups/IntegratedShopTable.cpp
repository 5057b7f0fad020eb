/*
 * Expands the shared group definitions once for IntegratedShop's seven listed sheets.
 */
#include "tables/groups/IntegratedShopTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(IntegratedShop)
