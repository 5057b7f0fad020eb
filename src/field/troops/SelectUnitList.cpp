/*
 * Keeps one troop row's count, slider and number field in step. The slider, the typed text and the
 * plus and minus buttons feed SetValue, which clamps the wish, writes the result to both controls
 * and calls onChanged. While it writes, showing_ keeps the controls' own change events from coming
 * back as user input. New totals arrive through the observer component beside the row and count
 * from the next SetValue on.
 */
#include "field/troops/SelectUnitList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "rules/hero/UnitRules.h"
#include "rules/item/IconWidgets.h"
#include "tables/groups/UnitTable.h"
#include "ui/UIText.h"

namespace field {

namespace {

// Digits only, with an optional sign; anything else (or a number past 64 bits) counts as 0.
int64_t ParseRowCount(const std::string& text) {
  // Eighteen characters, sign included, fit in 64 bits, so the loop needs no overflow check.
  // "-250" gives -250, which SetValue raises to 0; "12a" gives 0.
  if (text.empty() || text.size() > 18) return 0;
  size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (i == text.size()) return 0;
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    v = v * 10 + (text[i] - '0');
  }
  return text[0] == '-' ? -v : v;
}

}  // namespace

void SelectUnitList::Awake() {
  View::Awake();
  if (slider) widgets::GiveSliderABar(*slider);
  auto weak = WeakAs<SelectUnitList>();
  auto* observer = GetObject().GetComponent<SelectUnitListObserver>();
  if (!observer) observer = GetObject().AddComponent<SelectUnitListObserver>();
  observer->row = weak;
  widgets::EventDelegate::Set(slider->onChange, [weak] {
    if (auto* s = weak.Get(); s && !s->showing_) s->OnChangeSlider();
  });
  widgets::EventDelegate::Set(inputCurTroopCount->onChange, [weak] {
    if (auto* s = weak.Get(); s && !s->showing_) s->OnChangeInput();
  });
  widgets::EventDelegate::Set(inputCurTroopCount->onSubmit, [weak] {
    if (auto* s = weak.Get(); s && !s->showing_) s->OnChangeInput();
  });
  widgets::EventDelegate::Set(plusButton->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnIncrease();
  });
  widgets::EventDelegate::Set(minusButton->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnDecrease();
  });
}

void SelectUnitList::SetInfo(const packet_client2continent::UnitObj& _UnitObj,
                             int32_t _CurSelectedUnitCount, int32_t _MaxSelectedUnitCount) {
  const auto table = datatables::UnitTable();
  unit_Attribute = table->FindUnitAttribute(static_cast<nDataTables::UnitType>(_UnitObj.Type));
  curSelectedUnitCount = _CurSelectedUnitCount;
  maxSelectedUnitCount = _MaxSelectedUnitCount;
  unitObj = _UnitObj;
  // The totals and unitObj must be stored before this, since SetValue clamps against them. A fresh
  // row still holds -1 here and comes out as 0.
  SetValue(curTroopCount);
  SetList();
}

void SelectUnitList::SetList() {
  rules::GameUtils::SetUIInput_Integer(inputCurTroopCount.Get());
  const auto type = static_cast<nDataTables::UnitType>(unitObj.Type);
  const auto* display = datatables::UnitTable()->FindUnitDisplay(type);
  lbName->SetText(display ? ui::LocalText("String_Name_Unit", display->Unit_Namestring_IDX)
                          : std::string());
  // The toolkit raises no change of its own when the row comes up.
  isInit = true;
  inputCurTroopCount->Set("0", true);
  if (display) unitIconSprite->SetSpriteName(display->UnitImage_File);
  gradeLabel->SetText(rules::GameUtils::GetUnitGrade(type));
}

void SelectUnitList::SetValue(int64_t count) {
  const int64_t held = std::max(unitObj.Count, 0);
  const int64_t a = std::clamp<int64_t>(count, 0, held);
  // The popup total with this row's old count swapped for the wish, less the cap. With cap 1000,
  // total 900, this row at 200 and a wish of 500: 500 + 900 - 200 - 1000 = 200 over, so the row
  // gets 300.
  const int64_t over = a + curSelectedUnitCount - Count() - int64_t{maxSelectedUnitCount};
  const int64_t next = std::clamp<int64_t>(over > 0 ? a - over : a, 0, held);
  curTroopCount = static_cast<int32_t>(next);
  showing_ = true;
  // A unit the town holds none of would divide by zero, so its slider rests at 0.
  slider->SetValue(held > 0 ? static_cast<float>(next) / static_cast<float>(held) : 0.f);
  inputCurTroopCount->Set(std::to_string(next), false);
  showing_ = false;
  // Comes last, so a recount from inside the callback already sees the new count.
  if (onChanged) onChanged();
}

// Stores without clamping again. A SetValue here would call onChanged, which leads back to this
// method.
void SelectUnitList::SetUnitCount(int32_t _CurSelectedUnitCount, int32_t _MaxSelectedUnitCount) {
  curSelectedUnitCount = _CurSelectedUnitCount;
  maxSelectedUnitCount = _MaxSelectedUnitCount;
}

void SelectUnitList::OnChangeSlider() {
  if (!isInit) {
    isInit = true;
    return;
  }
  // Halves to even, as the slider's share is rounded everywhere else.
  SetValue(static_cast<int64_t>(
      std::nearbyint(static_cast<double>(std::max(unitObj.Count, 0)) * slider->Value())));
}

void SelectUnitList::OnChangeInput() {
  // A selected field is left alone, so a number still being typed is not clamped and rewritten.
  if (inputCurTroopCount->IsSelected()) return;
  SetValue(ParseRowCount(inputCurTroopCount->Value()));
}

}  // namespace field
