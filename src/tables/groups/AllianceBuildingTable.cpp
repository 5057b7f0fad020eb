/*
 * Expands the group definition macro for AllianceBuilding and adds no lookups.
 */
#include "tables/groups/AllianceBuildingTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(AllianceBuilding)
