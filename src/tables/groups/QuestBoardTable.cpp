/*
 * Holds the QuestBoard group's NDT_DEFINE_GROUP expansion; the container adds no lookups.
 */
#include "tables/groups/QuestBoardTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(QuestBoard)
