/*
 * Fills one troop row: each SetInfo settles the count label, then SetUnit looks up the unit's
 * display row for name and icon. Parts missing from the template are skipped.
 */
#include "social/mail/MailDetailScoutList.h"

#include "rules/text/LocalText.h"
#include "tables/groups/UnitTable.h"

namespace social {

void MailDetailScoutList::SetInfo(nDataTables::UnitType _UnitType, const std::string& _Count) {
  if (auto* count = countLabel.Get()) {
    // Switched on again because the overload without a count may have hidden the label earlier.
    count->GetObject().SetActive(true);
    count->SetText(_Count);
  }
  SetUnit(_UnitType);
}

void MailDetailScoutList::SetInfo(nDataTables::UnitType _UnitType) {
  if (auto* count = countLabel.Get()) count->GetObject().SetActive(false);
  SetUnit(_UnitType);
}

void MailDetailScoutList::SetUnit(nDataTables::UnitType type) {
  const auto* row = datatables::UnitTable()->FindUnitDisplay(type);
  if (!row) return;
  if (auto* name = unitNameLabel.Get())
    name->SetText(rules::LocalText("String_Name_Unit", row->Unit_Namestring_IDX));
  if (auto* icon = unitIcon.Get()) icon->SetSpriteName(row->UnitImage_File);
}

}  // namespace social
