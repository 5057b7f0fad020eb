/*
 * Fills a popup for one defence weapon and lets the player choose how many owned ones to discard.
 * SetData stores the table row, Start draws it through Init and SetUI, and a town unit
 * notification runs the same path again. The slider, input and step buttons all go through
 * SetDisperseCount, which keeps the chosen number that SelectDismissBtn hands to TroopHub.
 */
#include "town/defence/DefenseWeaponInfoUI.h"

#include <string>

#include "base/Format.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "rules/text/DisplayNames.h"
#include "town/defence/DefenseWeaponUI.h"
#include "town/troops/TroopHub.h"
#include "town/troops/TroopModels.h"
#include "town/troops/TroopState.h"
#include "ui/UIText.h"
#include "widgets/Label.h"

namespace town {

namespace {

using nDataTables::BuildingType;

class DefenseWeaponInfoObserver : public core::GameNotification {
 public:
  // Redraws from the stored row, so the owned count is read afresh and the chosen discard count
  // returns to 0.
  void OnUpdateTownUnit() override {
    if (auto* s = GetObject().GetComponent<DefenseWeaponInfoUI>()) s->Init();
  }
};

}  // namespace

void DefenseWeaponInfoUI::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<DefenseWeaponInfoObserver>())
    GetObject().AddComponent<DefenseWeaponInfoObserver>();
  // The callbacks hold a weak handle, so one that runs after the popup is gone does nothing or
  // reads 0.
  auto weak = WeakAs<DefenseWeaponInfoUI>();
  widgets::EventDelegate::Set(DiscardButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->SelectDismissBtn();
  });
  widgets::EventDelegate::Set(CloseButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
  picker_.Bind(
      CountSlider.Get(), CountInput.Get(), SubButton.Get(), AddButton.Get(),
      [weak] { return weak.Get() ? weak.Get()->unitCount : 0; },
      [weak] { return weak.Get() ? weak.Get()->unitDisperseCount : 0; },
      [weak](int32_t asked) {
        if (auto* self = weak.Get()) self->SetDisperseCount(asked);
      });
}

void DefenseWeaponInfoUI::Start() {
  PopupController::Start();
  Init();
}

// Only stores the row; a popup that has already started needs Init or SetUI to show it.
void DefenseWeaponInfoUI::SetData(const nDataTables::cDefenseWeaponLineUp& unitLineUp) {
  curUnitLineUp = unitLineUp;
}

void DefenseWeaponInfoUI::Init() {
  AddUnitInfoSkillObj(*SkillGrid, unitInfoSkills);
  if (curUnitLineUp) SetUI(*curUnitLineUp);
}

void DefenseWeaponInfoUI::SetUI(const nDataTables::cDefenseWeaponLineUp& row) {
  const auto& weapons = *datatables::DefenseWeaponTable();
  // Init passes the value inside curUnitLineUp as row, so resetting that field before this copy
  // would destroy what row refers to.
  curUnitLineUp = row;
  ShowModel(*ModelAnchor, "Town_DefenseWeapon/" + row.DefenseWeaponImage_File);
  // Cleared first so that a weapon without an attribute row does not keep the previous one's
  // figures; if several rows match, the last wins.
  curUnitAttribute.reset();
  for (const auto& a : weapons.DefenseWeapon_Attribute)
    if (a.DefenseWeaponType == row.DefenseWeaponType) curUnitAttribute = a;
  const bool locked = curUnitAttribute && IsDefenseWeaponTechLocked(*curUnitAttribute);
  const auto& town = core::GameData::MyTownInfo;
  const auto* workshop = town ? town->GetBuildingObj(BuildingType::BT_BattleWorkshop) : nullptr;
  const int required = curUnitAttribute ? curUnitAttribute->BattleWorkshopLevel : 0;
  // With a required level of 5, a workshop at level 4 hides the discard controls and one at 5
  // shows them. Without an attribute row the requirement is 0, but a workshop must still exist.
  DiscardObject->SetActive(!locked && workshop && workshop->Level >= required);
  NameLabel->SetText(
      rules::GameUtils::GetDefenseWeponName(weapons.DefenseWeaponLineUp, row.DefenseWeaponType)
          .value_or(std::string()));
  if (curUnitAttribute) {
    GradeLabel->SetText(std::to_string(curUnitAttribute->DefenseWeaponGrade));
    AttackLabel->SetText(base::Format("{0}", curUnitAttribute->Attack));
    CriticalChanceLabel->SetText(base::Format("{0}", curUnitAttribute->CriticalChance));
    CriticalDamageLabel->SetText(base::Format("{0}~{1}", curUnitAttribute->CriticalDamageMin,
                                              curUnitAttribute->CriticalDamageMax));
  }
  for (int i = 0; i < 2 && i < static_cast<int>(unitInfoSkills.size()); ++i)
    if (auto* skill = unitInfoSkills[i].Get()) skill->SetData(row, i);
  StoryLabel->SetText(
      ui::LocalText("String_Explain_DefenseWeapon", row.DefenseWeapon_Explane_String_IDX));
  // Must be set before SetDisperseCount, which uses it as the upper limit.
  unitCount = troops::OwnedDefenseWeaponCount(row.DefenseWeaponType);
  CountLabel->SetText(ui::LocalFormat("String_UI_DefenseWeapon", 40002, unitCount));
  SetDisperseCount(0);
}

void DefenseWeaponInfoUI::SetDisperseCount(int32_t num) {
  unitDisperseCount = ClampCount(num, unitCount);
  picker_.Show(unitDisperseCount, unitCount);
}

void DefenseWeaponInfoUI::SelectDismissBtn() {
  // Neither count is changed here; the screen follows at the next Init.
  if (unitDisperseCount <= 0 || !curUnitLineUp) return;
  TroopHub::Get().DiscardDefenseWeapon(static_cast<uint16_t>(curUnitLineUp->DefenseWeaponType),
                                       unitDisperseCount);
}

}  // namespace town
