/*
 * Defines the CashPackage table group by expanding one shared macro.
 */
#include "tables/groups/CashPackageTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(CashPackage)
