#include "tables/groups/RewardTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Reward)
