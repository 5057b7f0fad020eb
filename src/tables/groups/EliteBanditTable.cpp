/*
 * Expands the shared group definition macro for EliteBandit and its seven sheets.
 */
#include "tables/groups/EliteBanditTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(EliteBandit)
