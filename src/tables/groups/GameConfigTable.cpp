/*
 * Expands the shared definition macro for GameConfig, a group of one list.
 */
#include "tables/groups/GameConfigTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(GameConfig)
