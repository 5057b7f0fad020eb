#include "tables/groups/RankingTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Ranking)
