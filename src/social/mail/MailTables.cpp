/*
 * Looks up mail sheet rows by scanning them in order, so the first matching row wins and an
 * unlisted type or category yields null.
 */
#include "social/mail/MailTables.h"

namespace social {

using namespace nDataTables;

const cMail_CategoryMapping* MailMappingOf(MailType type) {
  for (const auto& row : datatables::MailTable()->Mail_CategoryMapping)
    if (row.MailType == type) return &row;
  return nullptr;
}

const cMail_CategoryAttribute* MailAttributeOf(MailCategoryType category) {
  for (const auto& row : datatables::MailTable()->Mail_CategoryAttribute)
    if (row.MailCategoryType == category) return &row;
  return nullptr;
}

bool MailCategoryAllows(MailCategoryType category, int32_t cMail_CategoryAttribute::*flag) {
  const cMail_CategoryAttribute* row = MailAttributeOf(category);
  // A missing row denies, and so does a flag value other than 1.
  return row && row->*flag == 1;
}

}  // namespace social
