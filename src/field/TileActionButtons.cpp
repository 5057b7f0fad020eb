/*
 * Builds the situation key of a tapped object, filters the button sheet with it and supplies the
 * ring's layout. CurrentActionKey feeds ChooseFieldActionRows; the display rows looked up for the
 * result then let SpecialButtonIndex pick the button that stands apart, and ActionButtonAngle
 * places the others. Nothing is kept between calls.
 */
#include "field/TileActionButtons.h"

#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/field/PalaceRules.h"

namespace field {

namespace GU = rules::GameUtils;
using nDataTables::EmperorType;
using nDataTables::PositionType;

namespace {

// The rows are not evenly spaced on purpose: they clear the coordinate label under the ring.
constexpr int32_t kBtnAngle[7][7] = {
    {-90, 0, 0, 0, 0, 0, 0},
    {-10, -170, 0, 0, 0, 0, 0},
    {0, -90, -180, 0, 0, 0, 0},
    {0, -55, -125, -180, 0, 0, 0},
    {10, -40, -90, -140, -190, 0, 0},
    {25, -15, -55, -123, -165, -205, 0},
    {20, -15, -50, -90, -130, -165, -200},
};

}  // namespace

FieldActionKey CurrentActionKey(const rules::FieldData& data) {
  FieldActionKey key;
  // The kind comes first because the palace post and shield lookups below take it as input.
  key.type = GU::ConvertFieldDataToFieldObjType(data);
  key.relation = GU::GetIdentificationFriendOrFoeType(data);
  // For example, privilege group 5 gives 2, group 3 gives 1, and no alliance gives 0 whatever the
  // group.
  key.alliancePosition =
      !GU::CheckJoinAlliance() ? 0 : (GU::GetMyAlliancePrivilegeLevelGroup() == 5 ? 2 : 1);
  key.emperor = GU::CheckEmperor(false) ? EmperorType::EMT_Emperor : EmperorType::EMT_NoEmperor;
  key.position = GU::GetPalacePositionType(key.type, data);
  key.shield = GU::GetFieldObjShield(key.type, data);
  return key;
}

std::vector<const nDataTables::cFieldActionButton*> ChooseFieldActionRows(
    const FieldActionKey& key, const std::vector<nDataTables::cFieldActionButton>& rows) {
  std::vector<const nDataTables::cFieldActionButton*> out;
  for (const auto& r : rows) {
    // Kind and relation must match exactly; unlike the columns below they have no value that
    // matches any.
    if (r.FieldObjType != key.type || r.IdentificationFriendOrFoeType != key.relation) continue;
    if (r.EmperorOrNot != EmperorType::EMT_BothEmperor && r.EmperorOrNot != key.emperor) continue;
    if (r.PositionOrNot != PositionType::PST_BothPosition && r.PositionOrNot != key.position)
      continue;
    if (r.ShieldOnOff != 2 && r.ShieldOnOff != key.shield) continue;
    if (r.AlliancePosition != 3 && r.AlliancePosition != key.alliancePosition) continue;
    out.push_back(&r);
  }
  return out;
}

const nDataTables::cFieldActionButton_Display* FieldActionDisplay(
    nDataTables::FieldActionButtonType type,
    const std::vector<nDataTables::cFieldActionButton_Display>& rows) {
  for (const auto& r : rows)
    if (r.FieldActionButtonType == type) return &r;
  return nullptr;
}

int SpecialButtonIndex(const std::vector<const nDataTables::cFieldActionButton_Display*>& shown) {
  int best = -1;
  for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
    const auto* d = shown[i];
    if (!d || d->FieldActionButtonOrder == 0) continue;
    // The strict comparison keeps the earlier entry on a tie: orders 0, 4, 2, 2 give index 2.
    if (best < 0 || d->FieldActionButtonOrder < shown[best]->FieldActionButtonOrder) best = i;
  }
  return best;
}

int32_t ActionButtonAngle(int count, int slot) {
  // The bounds check keeps callers off the zero padding: count 3, slot 1 gives -90, while slot 3
  // is refused.
  if (count < 1 || count > 7 || slot < 0 || slot >= count) return 0;
  return kBtnAngle[count - 1][slot];
}

}  // namespace field
