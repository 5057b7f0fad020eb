/*
 * Expands the shared group definition macro for DetailDisplayPopup, a one-sheet group.
 */
#include "tables/groups/DetailDisplayPopupTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(DetailDisplayPopup)
