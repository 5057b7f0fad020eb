/*
 * Expands the shared definition macro for GDPR, a group of one list.
 */
#include "tables/groups/GDPRTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(GDPR)
