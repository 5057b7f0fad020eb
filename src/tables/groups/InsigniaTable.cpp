/*
 * Expands the shared group definitions once for Insignia's two listed sheets.
 */
#include "tables/groups/InsigniaTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Insignia)
