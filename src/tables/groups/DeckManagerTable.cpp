/*
 * Expands the shared group definition macro for DeckManager and its three sheets.
 */
#include "tables/groups/DeckManagerTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(DeckManager)
