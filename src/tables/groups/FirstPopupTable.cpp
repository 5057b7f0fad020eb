/*
 * Expands the shared definition macro for FirstPopup, a group without lookup methods.
 */
#include "tables/groups/FirstPopupTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(FirstPopup)
