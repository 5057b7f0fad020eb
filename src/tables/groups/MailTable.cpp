/*
 * Expands the shared group definitions once for Mail's eleven listed sheets.
 */
#include "tables/groups/MailTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Mail)
