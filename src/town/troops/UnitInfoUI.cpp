/*
 * Shows one unit type at a time, with its figures, skills, story and current count, and turns a
 * chosen number into a dismissal. SetData stores the list, the type and the popup kind; Init then
 * collects the skill rows and calls SetUI, which redraws from curUnitType. The kind picks both the
 * source of the count in GetUnitCount and the request in SelectDismissBtn, so the two switches
 * have to agree. The count picker reads its limit and value through callbacks and writes through
 * SetDisperseCount.
 */
#include "town/troops/UnitInfoUI.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "base/Text.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/TroopCommands.h"
#include "town/troops/ScreenBinding.h"
#include "town/troops/TroopHub.h"
#include "ui/Popups.h"
#include "ui/UIText.h"
#include "widgets/Label.h"

namespace town {

namespace {

namespace pc = packet_client2continent;
using nDataTables::UnitType;
using ui::LocalFormat;
using ui::LocalText;

// Sits on the popup's own object and finds it there as a component. Either notification runs Init
// again, which puts the dismiss count back to 0 and can close the popup if no units are left.
class UnitInfoObserver : public core::GameNotification {
 public:
  void OnUpdateTownUnit() override { Redraw(); }
  void OnUpdateMyWaitTreatmentTroop() override { Redraw(); }

 private:
  void Redraw() {
    if (auto* s = GetObject().GetComponent<UnitInfoUI>()) s->Init();
  }
};

int64_t Sum(const std::vector<pc::UnitObj>& units) {
  int64_t n = 0;
  for (const auto& u : units) n += u.Count;
  return n;
}

// Pins the 64-bit sum to 0..INT32_MAX: 3,000,000,000 becomes 2,147,483,647 instead of wrapping to
// a negative number, which SetUI would treat as no units.
int32_t ToCount(int64_t n) { return static_cast<int32_t>(std::clamp<int64_t>(n, 0, INT32_MAX)); }

}  // namespace

void UnitInfoSkill::Fill(const std::string& icon, const std::string& name,
                         const std::string& desc) {
  // "0" (or nothing) names no skill: the row stays hidden and says nothing.
  const bool shown = base::Utf16Length(icon) > 1;
  // The test is on length alone, so a one-character icon name hides the row. The sprite and both
  // labels are blanked as well, so a row used again for another unit keeps nothing of the last
  // one.
  GetObject().SetActive(shown);
  SkillIconSprite->SetSpriteName(shown ? icon : std::string());
  SkillNameLabel->SetText(shown ? name : std::string());
  SkillDescLabel->SetText(shown ? desc : std::string());
}

void UnitInfoSkill::SetData(const nDataTables::cUnitDisplay& d, int index) {
  const std::string* icons[] = {&d.Skill1Icon, &d.Skill2Icon, &d.Skill3Icon, &d.Skill4Icon};
  const int names[] = {d.Skill1NameStringKey, d.Skill2NameStringKey, d.Skill3NameStringKey,
                       d.Skill4NameStringKey};
  const int descs[] = {d.Skill1ExplainStringKey, d.Skill2ExplainStringKey, d.Skill3ExplainStringKey,
                       d.Skill4ExplainStringKey};
  // Has to come before the arrays are read. An index outside 0 to 3 leaves the row as it was,
  // neither hidden nor cleared.
  if (index < 0 || index > 3) return;
  Fill(*icons[index], LocalText("String_Name_UnitSkill", names[index]),
       LocalText("String_Explain_UnitSkill", descs[index]));
}

// A weapon row has two targets, so an index other than 0 or 1 changes nothing and the row stays
// hidden if AddUnitInfoSkillObj has just collected it.
void UnitInfoSkill::SetData(const nDataTables::cDefenseWeaponLineUp& row, int index) {
  if (index == 0) {
    Fill(row.Target1Icon, LocalText("String_Name_DefenseWeaponSkill", row.Target1NameStringKey),
         LocalText("String_Explain_DefenseWeaponSkill", row.Target1ExplainStringKey));
  } else if (index == 1) {
    Fill(row.Target2Icon, LocalText("String_Name_DefenseWeaponSkill", row.Target2NameStringKey),
         LocalText("String_Explain_DefenseWeaponSkill", row.Target2ExplainStringKey));
  }
}

void AddUnitInfoSkillObj(engine::Object& grid,
                         std::vector<engine::WeakHandle<UnitInfoSkill>>& rows) {
  // Init runs again on unit updates; without this test the same rows would be added a second time.
  if (!rows.empty()) return;
  // A grid without rows of its own (no template) gets the four it can show.
  if (grid.ChildCount() == 0)
    for (int i = 1; i <= 4; ++i) grid.CreateChild(std::to_string(i))->AddComponent<UnitInfoSkill>();
  for (engine::Object* child : grid.Children()) {
    auto* row = child->GetComponent<UnitInfoSkill>();
    if (!row) break;
    child->SetActive(false);
    rows.push_back(row->WeakAs<UnitInfoSkill>());
  }
}

void UnitInfoUI::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<UnitInfoObserver>()) GetObject().AddComponent<UnitInfoObserver>();
  auto weak = WeakAs<UnitInfoUI>();
  BindClick(*this, DismissButton.Get(), &UnitInfoUI::SelectDismissBtn);
  BindClick(*this, LeftButton.Get(), &UnitInfoUI::OnClickLeftButton);
  BindClick(*this, RightButton.Get(), &UnitInfoUI::OnClickRightButton);
  // Holds a weak handle, so a click that arrives after the popup is gone does nothing.
  widgets::EventDelegate::Set(CloseButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
  // The picker gets functions for the limit and the current value, in that order, so it sees later
  // changes of either without being bound again.
  picker_.Bind(
      UnitCountSlider.Get(), UnitCountInput.Get(), SubButton.Get(), AddButton.Get(),
      [weak] { return weak.Get() ? weak.Get()->unitCount : 0; },
      [weak] { return weak.Get() ? weak.Get()->unitDisperseCount : 0; },
      [weak](int32_t asked) {
        if (auto* self = weak.Get()) self->SetDisperseCount(asked);
      });
}

void UnitInfoUI::Start() {
  PopupController::Start();
  Init();
}

void UnitInfoUI::SetData(std::vector<UnitType> _displayUnitTypeList, UnitType _curUnitType,
                         UnitInfoPopupType _popupType) {
  unitTypeList = std::move(_displayUnitTypeList);
  curUnitType = _curUnitType;
  popupType = _popupType;
}

void UnitInfoUI::Init() {
  AddUnitInfoSkillObj(*SkillGrid, unitInfoSkills);
  SetUI();
}

void UnitInfoUI::SetUI() {
  const auto& units = *datatables::UnitTable();
  const auto* display = units.FindUnitDisplay(curUnitType);
  const auto* attr = units.FindUnitAttribute(curUnitType);
  curUnitAttribute = attr ? std::optional(*attr) : std::nullopt;
  NameLabel->SetText(nDataTables::cUnitTable::GetUnitName(curUnitType));
  if (attr) {
    UnitTierLabel->SetText(std::to_string(attr->UnitTier));
    AtkLabel->SetText(base::Format("{0}", attr->Attack));
    DefLabel->SetText(base::Format("{0}", attr->Defense));
    HpLabel->SetText(base::Format("{0}", attr->Hp));
    SpdLabel->SetText(std::to_string(attr->Speed));
    CargoLabel->SetText(base::Format("{0}", attr->CargoCapacity));
    FoodCostLabel->SetText(base::Format("{0}", attr->FoodCost));
  }
  // Row i takes skill i. The loop stops at the rows there are, and skips a row that has been
  // destroyed or a unit without a display record.
  for (int i = 0; i < 4 && i < static_cast<int>(unitInfoSkills.size()); ++i)
    if (auto* row = unitInfoSkills[i].Get(); row && display) row->SetData(*display, i);
  StoryLabel->SetText(display ? LocalText("String_Explain_Unit", display->Unit_Explane_String_IDX)
                              : std::string());
  // Must run before the tests below: it refreshes unitCount, which decides whether the dismiss
  // part shows and limits SetDisperseCount.
  SetUnitCountLabel();
  if (unitCount >= 1) {
    SliderObject->SetActive(true);
  } else if (popupType == UnitInfoPopupType::Barrack) {
    // The barrack kind also serves as a plain information page, so it stays open at a count of 0
    // with the dismiss part hidden; the other kinds close.
    SliderObject->SetActive(false);
  } else {
    OnClickBackButton();  // nothing left to dismiss
    return;
  }
  // Starts again from 0, so a number picked for one type never carries over to the next.
  SetDisperseCount(0);
  btnLabel->SetText(popupType == UnitInfoPopupType::Spirit ? LocalText("String_UI_Spirit", 27)
                                                           : LocalText("String_UI_Barrack", 40014));
}

void UnitInfoUI::SetUnitCountLabel() {
  unitCount = GetUnitCount();
  UnitCountLabel->SetText(popupType == UnitInfoPopupType::Spirit
                              ? LocalFormat("String_UI_Spirit", 35, unitCount)
                              : LocalFormat("String_UI_Barrack", 100001, unitCount));
}

int32_t UnitInfoUI::GetUnitCount() const {
  auto& town = core::GameData::MyTownInfo;
  // Without town data the count is 0, which makes SetUI close the popup for kinds other than
  // Barrack.
  if (!town) return 0;
  switch (popupType) {
    case UnitInfoPopupType::Spirit:
      if (town->SpiritInfo && town->SpiritInfo->SpiritUnits)
        for (const auto& u : *town->SpiritInfo->SpiritUnits)
          if (u.Type == static_cast<uint16_t>(curUnitType)) return u.Count;
      return 0;
    case UnitInfoPopupType::Hospital:
      return ToCount(Sum(town->GetTotalWaitTreatmentUnitList(curUnitType)));
    case UnitInfoPopupType::Barrack:
    case UnitInfoPopupType::DrillGround:
      return ToCount(Sum(town->GetTotalReadyInTownUnitList(curUnitType)));
  }
  return 0;
}

void UnitInfoUI::SetDisperseCount(int32_t num) {
  // Stored before Show, so the picker's callbacks and the number it displays agree.
  unitDisperseCount = ClampCount(num, unitCount);
  picker_.Show(unitDisperseCount, unitCount);
}

void UnitInfoUI::SelectDismissBtn() {
  if (unitDisperseCount < 1) {
    TroopHub::Get().Notify(LocalText("String_UI_Spirit", 51));
    return;
  }
  pc::UnitObj unit;
  unit.Type = static_cast<uint16_t>(curUnitType);
  unit.Count = unitDisperseCount;
  switch (popupType) {
    // Spirits go through a confirmation popup first; the other kinds send their request at once.
    case UnitInfoPopupType::Spirit:
      return DismissSpirit(unit);
    case UnitInfoPopupType::Hospital:
      return TroopHub::Get().DismissTroopWaitTreatmentTroop(unit);
    case UnitInfoPopupType::Barrack:
    case UnitInfoPopupType::DrillGround:
      return TroopHub::Get().DismissTroopInTown(unit);
  }
}

void UnitInfoUI::DismissSpirit(const pc::UnitObj& unit) {
  if (unit.Count < 1) {
    TroopHub::Get().Notify(LocalText("String_UI_Spirit", 36));
    return;
  }
  auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK);
  if (!ok) return;
  // The callback holds its own copy of the unit, so paging while the question is open does not
  // alter what gets dismissed.
  ok->SetPopupTitle(LocalText("String_UI_Spirit", 27), LocalText("String_UI_Spirit", 28),
                    LocalText("String_UI_Spirit", 24),
                    [unit] { TroopHub::Get().DismissSpirit(unit); });
}

// Steps back with wrap-around: in A, B, C, going left from A gives C. A current type that is not
// in the list also goes to the last entry.
void UnitInfoUI::OnClickLeftButton() {
  if (unitTypeList.size() < 2) return;
  auto it = std::find(unitTypeList.begin(), unitTypeList.end(), curUnitType);
  curUnitType =
      (it == unitTypeList.end() || it == unitTypeList.begin()) ? unitTypeList.back() : *(it - 1);
  SetUI();
}

void UnitInfoUI::OnClickRightButton() {
  if (unitTypeList.size() < 2) return;
  auto it = std::find(unitTypeList.begin(), unitTypeList.end(), curUnitType);
  // The end() test comes first because it + 1 is invalid on end(). From the last entry, or from a
  // type not listed, it goes to the first.
  curUnitType =
      (it == unitTypeList.end() || it + 1 == unitTypeList.end()) ? unitTypeList.front() : *(it + 1);
  SetUI();
}

void UnitInfoUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::UnitInfo);
}

}  // namespace town
