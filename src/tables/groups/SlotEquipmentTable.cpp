#include "tables/groups/SlotEquipmentTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(SlotEquipment)
