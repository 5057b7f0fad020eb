/*
 * Turns a skill and its group into a header, a run of caption and value rows, and a lock notice.
 * SetData picks the table sheet by group, and each value goes through AddEffItem, which takes the
 * next grid row and counts it in rows_. The count has to be reset before the first row and the
 * unused rows hidden after the last, or a second SetData would mix in rows of the previous skill.
 */
#include "content/greatmen/GreatManSkillInfo.h"

#include "content/greatmen/GreatmenCommon.h"
#include "rules/hero/EffectTexts.h"
#include "rules/hero/GreatmanSkillRules.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/GreatmanTable.h"

namespace content {

namespace GU = rules::GameUtils;
namespace gm = greatmen;
using Group = nDataTables::GreatmanSkillTypeGroup;

namespace {

// Effect rows carry only an effect id, while the value formatter also needs a display type. An id
// with no attribute row yields the zero enum value instead of an error.
nDataTables::EffectDisplayType SkillInfoDisplayOf(nDataTables::EffectTypeID id) {
  for (const auto& row : datatables::EffectTable()->Effect_Attribute)
    if (row.EffectTypeID == id) return row.EffectDisplayType;
  return nDataTables::EffectDisplayType{};
}

// One search serves the three skill sheets, whose row types differ. The result points into the
// table itself, or is nullptr when the sheet lacks the skill. front() is only named for its type
// and never run, so an empty sheet is fine.
template <class Rows>
auto SkillInfoRowOf(const Rows& rows, nDataTables::GreatmanSkillType skill)
    -> decltype(&rows.front()) {
  for (const auto& row : rows)
    if (row.GreatmanSkillType == skill) return &row;
  return nullptr;
}

}  // namespace

void GreatManSkillInfoList::SetString(const std::string& caption, const std::string& value,
                                      bool background) {
  lbExplain->SetText(caption);
  lbEffectValue->SetText(value);
  gm::Show(objBG, background);
}

void GreatManSkillInfoPopup::Awake() {
  PopupController::Awake();
  gm::BindClick(backButton.Get(), this, &GreatManSkillInfoPopup::OnClickBackButton);
}

void GreatManSkillInfoPopup::AddEffItem(const std::string& caption, const std::string& value,
                                        bool background) {
  // The counter is raised before use, so the first call after a reset fills row 1.
  if (auto* row = gm::ShowRow<GreatManSkillInfoList>(*grid, ++rows_))
    row->SetString(caption, value, background);
}

void GreatManSkillInfoPopup::SetData(nDataTables::GreatmanSkillType skill, Group group,
                                     int greatmanLv) {
  lbSkillName->SetText(GU::GetGreatmanSkillName(skill));
  lbSkillExplain->SetText(GU::GetGreatmanSkillExplainString(skill));
  GU::SetGreatmanSkillSprite(spSkill.Get(), skill);
  lbSkillType->SetText(GU::GetGreatmanKillGroupTypeName(group));
  rows_ = 0;
  const auto& table = *datatables::GreatmanTable();
  // Stays 0 for a group without a case or a skill without a row, and then no level from 0 up
  // counts as locked.
  int unlock = 0;
  switch (group) {
    case Group::GSTG_Buff:
      if (const auto* row = SkillInfoRowOf(table.GreatmanSkill_Buff, skill)) {
        unlock = row->ActivSkillGreatmanLv;
        AddEffItem(gm::Text(30009), GU::GetTimeTextUseSec_HourFix(row->CoolTimeSec), false);
        // The skill row only names its buff; the effect and its value sit in the buff sheet. The
        // first match is used, and without one the effect row is left out.
        for (const auto& buff : datatables::EffectTable()->Buff_Attribute)
          if (buff.BuffEffectIDType == row->BuffEffectIDType) {
            AddEffItem(gm::Text(30010),
                       GU::GetEffectValueString(SkillInfoDisplayOf(buff.EffectTypeID),
                                                buff.BuffEffectValue),
                       true);
            break;
          }
        // Without an application count this row is skipped and the duration moves up, from row 4
        // to row 3 when the effect was found.
        if (row->EffectApplyCount > 0)
          AddEffItem(gm::Text(30011), gm::Text(30032, row->EffectApplyCount), false);
        AddEffItem(gm::Text(30012), GU::GetTimeTextUseSec_HourFix(row->DurationTimeSec), false);
      }
      break;
    case Group::GSTG_Passive:
      if (const auto* row = SkillInfoRowOf(table.GreatmanSkill_Passive, skill)) {
        unlock = row->ActivSkillGreatmanLv;
        AddEffItem(
            gm::Text(30010),
            GU::GetEffectValueString(SkillInfoDisplayOf(row->EffectTypeID), row->EffectValue),
            true);
      }
      break;
    case Group::GSTG_Active:
      if (const auto* row = SkillInfoRowOf(table.GreatmanSkill_Active, skill)) {
        unlock = row->ActivSkillGreatmanLv;
        AddEffItem(gm::Text(30009), GU::GetTimeTextUseSec_HourFix(row->CoolTimeSec), false);
        AddEffItem(gm::Text(30010), GU::GetGreatManSkillEffectValueString(*row), true);
      }
      break;
    default:
      break;
  }
  gm::HideRowsAfter(*grid, rows_);
  // The opening level itself is enough: for an opening level of 10, level 9 is locked and level 10
  // is not.
  const bool locked = greatmanLv < unlock;
  gm::Show(objLocked, locked);
  if (locked) lbLocked->SetText(gm::Text(50032, unlock));
}

}  // namespace content
