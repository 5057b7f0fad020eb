/*
 * Expands the shared definition macro for FlowerGift, whose lists readers search themselves.
 */
#include "tables/groups/FlowerGiftTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(FlowerGift)
