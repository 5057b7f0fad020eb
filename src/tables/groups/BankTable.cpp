/*
 * Instantiates the shared group definitions for Bank from the header's sheet list.
 */
#include "tables/groups/BankTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Bank)
