// Which buttons the tile ring offers: the rows of the field action-button sheet that match the
// situation of the tapped object (its kind, my relation to it, my alliance rank, whether I am
// the emperor, whether its lord holds a palace post, its shield), in sheet order, and how the
// ring lays them out (the special button apart, the rest on a fixed arc).
//
//   auto key = field::CurrentActionKey(data);
//   for (const auto* row : field::ChooseFieldActionRows(key, table.FieldActionButton)) ...
//
// Hazards: the returned rows point into the table they were chosen from.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/field/FieldCoordinates.h"
#include "tables/groups/ActionButtonTable.h"

namespace field {

struct FieldActionKey {
  nDataTables::FieldObjType type = nDataTables::FieldObjType::FO_None;
  nDataTables::IdentificationFriendOrFoeType relation =
      nDataTables::IdentificationFriendOrFoeType::IFFT_None;
  int32_t alliancePosition = 0;  // 0 without alliance, 1 member, 2 top rank
  nDataTables::EmperorType emperor = nDataTables::EmperorType::EMT_NoEmperor;
  nDataTables::PositionType position = nDataTables::PositionType::PST_BothPosition;
  int32_t shield = 0;
};

// The situation of the logged-in lord towards a tapped object (none for an empty cell).
FieldActionKey CurrentActionKey(const rules::FieldData& data);

// The rows for the situation, in sheet order. Rank 3, emperor 3, post 3 and shield 2 match any.
std::vector<const nDataTables::cFieldActionButton*> ChooseFieldActionRows(
    const FieldActionKey& key, const std::vector<nDataTables::cFieldActionButton>& rows);

// The first display row of a button type, or null.
const nDataTables::cFieldActionButton_Display* FieldActionDisplay(
    nDataTables::FieldActionButtonType type,
    const std::vector<nDataTables::cFieldActionButton_Display>& rows);

// The entry that goes apart from the arc: the smallest order above 0, the earlier on a tie;
// -1 when every order is 0 (or a display is missing).
int SpecialButtonIndex(const std::vector<const nDataTables::cFieldActionButton_Display*>& shown);

// The arc angle in degrees of slot `slot` in a ring of `count` buttons (count 1 … 7), else 0.
int32_t ActionButtonAngle(int count, int slot);

}  // namespace field
