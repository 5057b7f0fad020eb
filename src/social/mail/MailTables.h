// The mail table rows the mailbox screens read: a mail type's category row and a category's
// permissions. Null when the sheet has no row.
#pragma once

#include "tables/enums/SystemEnums.h"
#include "tables/groups/MailTable.h"

namespace social {

const nDataTables::cMail_CategoryMapping* MailMappingOf(nDataTables::MailType type);
const nDataTables::cMail_CategoryAttribute* MailAttributeOf(nDataTables::MailCategoryType category);
// The permission flag of the category; false without a row.
bool MailCategoryAllows(nDataTables::MailCategoryType category,
                        int32_t nDataTables::cMail_CategoryAttribute::*flag);

}  // namespace social
