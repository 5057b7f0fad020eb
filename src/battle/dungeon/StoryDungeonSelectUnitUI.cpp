/*
 * Lets the player split owned units over one row per unit type, up to a cap on the total. The
 * popup's InitInfo builds the rows, works out the cap and makes the automatic pick. Every later
 * change, whether from slider, input, plus and minus buttons or a pick, ends in the row's
 * SetValue, which limits the count and has the popup add up its rows again. Rows and popup hold
 * each other through weak handles and share the popup's curTroopCount, which must be current
 * before a row checks the cap. Entering sends the rows above zero.
 */
#include "battle/dungeon/StoryDungeonSelectUnitUI.h"

#include <algorithm>
#include <cmath>
#include <map>
#include "battle/dungeon/StoryDungeonRows.h"

#include "base/Format.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/dungeon/HubStoryDungeon.h"
#include "rules/hero/EffectEngine.h"
#include "rules/hero/UnitRules.h"
#include "rules/item/IconWidgets.h"
#include "rules/march/AutoTroopSelection.h"
#include "rules/text/LocalText.h"
#include "rules/town/Capacities.h"
#include "tables/enums/BuffEnums.h"
#include "tables/groups/UnitTable.h"

namespace battle {

namespace {

namespace GU = rules::GameUtils;
namespace pc = packet_client2continent;

void Toast(const std::string& text) {
  if (auto* hub = routine::HubIfAny<routine::HubCore>()) hub->OpenNotifyPopup(text);
}

}  // namespace

// ---- A row ------------------------------------------------------------------------------------

void StoryDungeonSelectUnitList::InitInfo(const pc::UnitObj& unit,
                                          StoryDungeonSelectUnitUI* popup) {
  GU::SetUIInput_Integer(inputCurTroopCount.Get());
  // Without a bar the slider measures no touch: a press or a drag would change nothing.
  if (slider) widgets::GiveSliderABar(*slider);
  // Weak handles let the popup and the row be destroyed in either order; a callback that outlives
  // its row finds null and does nothing.
  selectUnitPopup = popup->WeakAs<StoryDungeonSelectUnitUI>();
  auto weak = WeakAs<StoryDungeonSelectUnitList>();
  auto on = [weak](void (StoryDungeonSelectUnitList::*fn)()) {
    return [weak, fn] {
      if (auto* s = weak.Get()) (s->*fn)();
    };
  };
  widgets::EventDelegate::Set(slider->onChange, on(&StoryDungeonSelectUnitList::OnChangeSlide));
  widgets::EventDelegate::Set(inputCurTroopCount->onSubmit,
                              on(&StoryDungeonSelectUnitList::OnChangeTroopCount));
  widgets::EventDelegate::Set(plusBtn->onClick, on(&StoryDungeonSelectUnitList::OnIncrease));
  widgets::EventDelegate::Set(minusBtn->onClick, on(&StoryDungeonSelectUnitList::OnDecrease));
  // Runs after the handlers are bound, so a slider event raised by this first display reaches
  // OnChangeSlide and clears checkInit.
  SetUnitObj(unit);
  const auto type = static_cast<nDataTables::UnitType>(unit.Type);
  if (const auto* display = datatables::UnitTable()->FindUnitDisplay(type)) {
    lbName->SetText(rules::LocalText("String_Name_Unit", display->Unit_Namestring_IDX));
    unitIconSprite->SetSpriteName(display->UnitImage_File);
  }
  inputCurTroopCount->Set("0", false);
  gradeLabel->SetText(GU::GetUnitGrade(type));
}

// Moves slider and input to a count without treating it as the player's edit: quiet_ makes
// OnChangeSlide return before it calls SetValue, which would call back here. A unit count below 1
// puts the slider at 0 instead of dividing by zero.
void StoryDungeonSelectUnitList::ShowQuietly(int32_t count) {
  quiet_ = true;
  slider->SetValue(
      unitObj.Count < 1 ? 0.0f : static_cast<float>(count) / static_cast<float>(unitObj.Count));
  inputCurTroopCount->Set(std::to_string(count), false);
  quiet_ = false;
}

void StoryDungeonSelectUnitList::SetUnitObj(const pc::UnitObj& unit) {
  unitObj = unit;
  ShowQuietly(curTroopCount);
}

// The one way a row's count changes. The request is held to 0..unitObj.Count and then to the room
// left under the popup's cap. The input is rewritten before the early return, so a typed 999 on a
// row of 20 turns into 20 even when the row already stood at 20.
void StoryDungeonSelectUnitList::SetValue(int64_t count) {
  auto* owner = selectUnitPopup.Get();
  int64_t c = std::clamp<int64_t>(count, 0, unitObj.Count);
  inputCurTroopCount->Set(std::to_string(c), false);
  if (c == curTroopCount) return;
  // The row gets what the other rows leave free. With a cap of 100, a total of 90 and this row at
  // 20, a request for 50 would give 120, so c becomes 100 + 20 - 90 = 30.
  if (owner && owner->curTroopCount + c - curTroopCount > owner->possibleTroopCount)
    c = owner->possibleTroopCount + curTroopCount - owner->curTroopCount;
  // If the total already exceeds the cap by more than this row holds, the line above yields a
  // negative number; this brings it back to 0.
  c = std::clamp<int64_t>(c, 0, unitObj.Count);
  curTroopCount = static_cast<int32_t>(c);
  ShowQuietly(curTroopCount);
  if (!checkInit && owner) {
    owner->SetSelectTroopCount();
    owner->SetSelectUnitPower();
  }
}

void StoryDungeonSelectUnitList::OnChangeSlide() {
  if (quiet_) {
    // The slider's first event comes from the row's own set-up; left pending, it would swallow
    // the player's first drag and keep the owner's total stale, so the cap would not hold.
    checkInit = false;
    return;
  }
  // In the default rounding mode a half goes to the even number: 5 units at slider 0.5 give 2.5,
  // which becomes 2.
  SetValue(
      static_cast<int64_t>(std::nearbyint(static_cast<double>(unitObj.Count) * slider->Value())));
  if (checkInit) {
    checkInit = false;
  } else if (auto* owner = selectUnitPopup.Get()) {
    // A change by hand ends the automatic or balanced pick, so the next press of either button
    // picks afresh instead of clearing.
    owner->SetSelectType(SelectType::None);
  }
}

void StoryDungeonSelectUnitList::OnChangeTroopCount() {
  // While the input is still selected the text is not taken over.
  if (inputCurTroopCount->IsSelected()) return;
  if (auto* owner = selectUnitPopup.Get()) owner->SetSelectType(SelectType::None);
  int64_t n = 0;
  try {
    size_t used = 0;
    n = std::stoll(inputCurTroopCount->Value(), &used);
    // stoll stops at the first character that is no digit, so "12a" would pass as 12; comparing
    // the length used turns it into 0. Empty text and numbers too large for 64 bits throw and end
    // as 0 too.
    if (used != inputCurTroopCount->Value().size()) n = 0;
  } catch (...) {
    n = 0;  // not a number counts as none
  }
  checkInit = false;
  SetValue(n);
}

void StoryDungeonSelectUnitList::OnIncrease() {
  if (auto* owner = selectUnitPopup.Get()) owner->SetSelectType(SelectType::None);
  checkInit = false;
  // Widened before adding, so the largest 32-bit count cannot overflow; SetValue then limits the
  // result.
  SetValue(static_cast<int64_t>(curTroopCount) + 1);
}

void StoryDungeonSelectUnitList::OnDecrease() {
  if (auto* owner = selectUnitPopup.Get()) owner->SetSelectType(SelectType::None);
  checkInit = false;
  SetValue(static_cast<int64_t>(curTroopCount) - 1);
}

// ---- The popup --------------------------------------------------------------------------------

void StoryDungeonSelectUnitUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<StoryDungeonSelectUnitUI>();
  BindTo(autoBtn.Get(), weak, &StoryDungeonSelectUnitUI::OnAutoSelect);
  BindTo(balanceBtn.Get(), weak, &StoryDungeonSelectUnitUI::OnBalanceSelect);
  BindTo(enterBtn.Get(), weak, &StoryDungeonSelectUnitUI::OnClickEnterStoryDungeon);
  BindTo(backBtn.Get(), weak, &StoryDungeonSelectUnitUI::OnClickBackButton);
  BindTo(closeBtn.Get(), weak, &StoryDungeonSelectUnitUI::OnClickCloseButton);
}

// Skips rows that no longer exist. The pointers are for immediate use, not for keeping.
std::vector<StoryDungeonSelectUnitList*> StoryDungeonSelectUnitUI::Rows() const {
  std::vector<StoryDungeonSelectUnitList*> out;
  for (const auto& w : liSelectUnitList)
    if (auto* r = w.Get()) out.push_back(r);
  return out;
}

std::vector<pc::UnitObj> StoryDungeonSelectUnitUI::OwnedUnits() const {
  auto owned = GU::GetTotalUnitObjList();
  // SortUnitObj compares three ways, so a negative result means "comes before"; units that compare
  // equal keep their order.
  std::stable_sort(owned.begin(), owned.end(), [](const pc::UnitObj& a, const pc::UnitObj& b) {
    return GU::SortUnitObj(a, b) < 0;
  });
  return owned;
}

// The group goes in first because the cap and the info box read its limit. The automatic pick
// comes last, as it needs the rows and the cap; it fills them because selectType starts as None.
void StoryDungeonSelectUnitUI::InitInfo(const cStoryDungeonDataGroup& group) {
  storyDungeonDataGroup = group;
  SetUnitScroll();
  SetTotalUnitCount();
  SetInfoBox();
  OnAutoSelect();
}

void StoryDungeonSelectUnitUI::SetUnitScroll() {
  for (const auto& unit : OwnedUnits()) {
    if (unit.Count == 0) continue;
    StoryDungeonSelectUnitList* row = nullptr;
    // A type that already has a row gets its data refreshed in place, which keeps the row's chosen
    // count.
    for (auto* r : Rows())
      if (r->unitObj.Type == unit.Type) row = r;
    if (row) {
      row->SetUnitObj(unit);
      continue;
    }
    engine::Object* o = grid->GetObject().CreateChild(
        base::EnumName(static_cast<nDataTables::UnitType>(unit.Type)));
    row = o->AddComponent<StoryDungeonSelectUnitList>();
    row->InitInfo(unit, this);
    liSelectUnitList.push_back(row->WeakAs<StoryDungeonSelectUnitList>());
  }
  // A limit of 0 means the stage sets none, and the lord's maximum per march applies.
  const int limit = storyDungeonDataGroup.storyDungeonData.MaxLimitUnitCount;
  possibleTroopCount = limit != 0 ? limit : GU::GetOnceMarchMaxUnitCount();
  grid->Reposition();
}

void StoryDungeonSelectUnitUI::SetTotalUnitCount() {
  totalUnitCount = 0;
  for (const auto& u : GU::GetTotalUnitObjList()) totalUnitCount += u.Count;
}

void StoryDungeonSelectUnitUI::SetInfoBox() {
  const int limit = storyDungeonDataGroup.storyDungeonData.MaxLimitUnitCount;
  if (limit == 0) {
    infoBoxSprite->SetSpriteName("Common_Anci_TrainingCenter");
    infoBoxLabel->SetText(rules::LocalText("String_UI_StoryDungeon", 54));
  } else {
    infoBoxSprite->SetSpriteName("Common_StoryDungeon");
    infoBoxLabel->SetText(rules::LocalText("String_UI_StoryDungeon", 55, limit));
  }
}

void StoryDungeonSelectUnitUI::ClearRows() {
  for (auto* r : Rows()) r->SetValue(0);
  selectType = SelectType::None;
}

// Each pick passes through SetValue and so obeys the cap; a pick whose type has no row is dropped.
void StoryDungeonSelectUnitUI::ApplyPicks(const std::vector<pc::UnitObj>& picks) {
  for (const auto& pick : picks)
    for (auto* r : Rows())
      if (r->unitObj.Type == pick.Type) r->SetValue(pick.Count);
}

// Works as a toggle: from None or Balance it picks, from Auto it clears. Other modes leave the
// rows alone.
void StoryDungeonSelectUnitUI::OnAutoSelect() {
  switch (selectType) {
    case SelectType::None:
    case SelectType::Balance:
      ClearRows();
      // SetValue measures free room against the popup's total, and a row with checkInit still set
      // does not refresh it. Summing here makes the whole cap available to the picks.
      SetSelectTroopCount();
      ApplyPicks(GU::GetAutoUnitObj(OwnedUnits(), possibleTroopCount));
      selectType = SelectType::Auto;
      break;
    case SelectType::Auto:
      ClearRows();
      break;
    default:
      break;
  }
  SetSelectUnitPower();
  SetSelectTroopCount();
}

void StoryDungeonSelectUnitUI::OnBalanceSelect() {
  if (Rows().empty()) {
    Toast(rules::LocalText("String_UI_Field", 10034));
    return;
  }
  // With fewer units than the cap there is nothing to balance, so the automatic pick is used.
  // Resetting selectType first makes OnAutoSelect pick even if it was in Auto.
  if (totalUnitCount < possibleTroopCount) {
    selectType = SelectType::None;
    OnAutoSelect();
    return;
  }
  // Read before ClearRows resets it to None; a second press in Balance mode therefore only clears.
  const SelectType before = selectType;
  ClearRows();
  SetSelectTroopCount();
  if (before != SelectType::Balance) {
    const auto owned = OwnedUnits();
    ApplyPicks(GU::GetBalanceUnitObj(&owned, possibleTroopCount));
    selectType = SelectType::Balance;
  }
  SetSelectUnitPower();
  SetSelectTroopCount();
}

void StoryDungeonSelectUnitUI::SetSelectTroopCount() {
  curTroopCount = 0;
  for (auto* r : Rows()) curTroopCount += r->curTroopCount;
  const auto& town = core::GameData::MyTownInfo;
  const bool extended =
      town && town->CheckApplyBuffEff(nDataTables::BuffEffectIDType::BEIT_MarchExtend_25,
                                      GU::CurrentServerTick());
  const std::string cap = extended ? rules::LocalText("String_UI_Field", 10029, possibleTroopCount)
                                   : std::to_string(possibleTroopCount);
  selectCountLabel->SetText(rules::LocalText("String_UI_Field", 10028, curTroopCount, cap));
}

void StoryDungeonSelectUnitUI::SetSelectUnitPower() {
  // Counts are added up per type, so GetPower sees each type once.
  std::map<uint16_t, int32_t> merged;
  for (auto* r : Rows()) merged[r->unitObj.Type] += r->curTroopCount;
  std::vector<pc::UnitObj> list;
  for (const auto& [type, count] : merged) list.push_back({.Type = type, .Count = count});
  powerLabel->SetText(
      base::Format("{0:##,0}", static_cast<int64_t>(std::floor(GU::GetPower(list)))));
}

void StoryDungeonSelectUnitUI::OnClickEnterStoryDungeon() {
  // Built anew on each press, so units from an earlier attempt do not stay in. With nothing chosen
  // the player is told so and the popup stays open.
  unitObjList.clear();
  for (auto* r : Rows())
    if (r->curTroopCount > 0)
      unitObjList.push_back({.Type = r->unitObj.Type, .Count = r->curTroopCount});
  if (unitObjList.empty()) {
    Toast(rules::LocalText("String_UI_Field", 10032));
    return;
  }
  ui::UIManager::instance()->ClosePopup(ui::PopupType::StoryDungeonMonsterInfo);
  if (auto* hub = routine::HubIfAny<routine::HubStoryDungeon>())
    hub->ReqEnterStoryDungeon(storyDungeonDataGroup.storyDungeonData.StoryDungeonStage_IDX,
                              unitObjList);
}

void StoryDungeonSelectUnitUI::OnClickCloseButton() { ui::UIManager::instance()->CloseAllPopup(); }

}  // namespace battle
