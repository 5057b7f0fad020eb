// One defence weapon in full (figures, target skills, story, the owned count) with a count of
// owned weapons to discard. Opened from the crafting screen and the drill ground.
//
//   town::OpenDefenseWeaponInfo(lineUpRow);
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/GameNotification.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "town/troops/CountPicker.h"
#include "town/troops/UnitInfoUI.h"
#include "town/troops/UnitInfoUIDrag.h"
#include "ui/UIManager.h"
#include "widgets/UICamera.h"
#include "widgets/UIInput.h"

namespace town {

// SetData should come before Start, because Start draws whatever row is stored and leaves the
// labels untouched when there is none.
class DefenseWeaponInfoUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> ModelAnchor{this, "Model"};
  widgets::Part<widgets::UILabel> NameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> GradeLabel{this, "Grade"};
  widgets::Part<widgets::UILabel> AttackLabel{this, "Attack"};
  widgets::Part<widgets::UILabel> CriticalChanceLabel{this, "CriticalChance"};
  widgets::Part<widgets::UILabel> CriticalDamageLabel{this, "CriticalDamage"};
  widgets::Part<widgets::UILabel> StoryLabel{this, "Story"};
  widgets::Part<widgets::UILabel> CountLabel{this, "Count"};
  widgets::Part<engine::Object> SkillGrid{this, "Skills"};
  // Parent of the slider, input and buttons below, so switching it off hides them together.
  widgets::Part<engine::Object> DiscardObject{this, "Discard"};
  widgets::Part<widgets::UISlider> CountSlider{this, "Discard/Slider"};
  widgets::Part<widgets::UIInput> CountInput{this, "Discard/Input"};
  widgets::Part<widgets::UIButton> SubButton{this, "Discard/Sub"};
  widgets::Part<widgets::UIButton> AddButton{this, "Discard/Add"};
  widgets::Part<widgets::UIButton> DiscardButton{this, "Discard/DiscardButton"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};

  // A copy of the table row, empty until SetData or SetUI; while it is empty, Init draws no weapon
  // and a discard is ignored.
  std::optional<nDataTables::cDefenseWeaponLineUp> curUnitLineUp;
  // Looked up again by weapon type on each SetUI, and empty when no row matches.
  std::optional<nDataTables::cDefenseWeapon_Attribute> curUnitAttribute;
  int32_t unitCount = 0;
  // Change it through SetDisperseCount, which limits it by unitCount and updates the picker as
  // well.
  int32_t unitDisperseCount = 0;
  // Weak handles, so each is checked before use; SetUI fills at most the first two.
  std::vector<engine::WeakHandle<UnitInfoSkill>> unitInfoSkills;

  void SetData(const nDataTables::cDefenseWeaponLineUp& unitLineUp);
  void Init();
  void InitUI() { Init(); }
  void SetUI(const nDataTables::cDefenseWeaponLineUp& row);
  void SetDisperseCount(int32_t num);
  void SelectDismissBtn();

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Reads both counts through callbacks bound in Awake and reports a requested number back, so the
  // popup's fields remain the source of truth.
  CountPicker picker_;
};

}  // namespace town
