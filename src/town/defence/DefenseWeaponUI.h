// The battle workshop's crafting screen: every defence weapon of the line-up as an icon, the
// selected weapon's figures and target skills, and one board by the workshop's state: crafting
// (count, costs, craft, craft at once), progress (boost with gold, speed-up items, collect) or
// an information board that says why the weapon cannot be crafted yet.
//
//   auto* ui = ui::UIManager::instance()->MakePopup<town::DefenseWeaponUI>(
//       ui::PopupType::DefenseWeapon, true);
//   ui->SetData(DefenseWeaponType::DWT_None);   // the saved or the last allowed weapon
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Math.h"
#include "protocol/CoreRecords.h"
#include "rules/hero/EffectValueData.h"
#include "tables/enums/UnitEnums.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "town/troops/CountPicker.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace town {

// A weapon whose attribute row names a technology the lord has not learned.
bool IsDefenseWeaponTechLocked(const nDataTables::cDefenseWeapon_Attribute& attr);
// The weapon a new screen selects: the target, else the saved weapon, else the last row in
// sheet order that the workshop's level and the learned technologies allow (none when none).
nDataTables::DefenseWeaponType ChooseDefenseWeapon(
    nDataTables::DefenseWeaponType target, nDataTables::DefenseWeaponType saved, int workshopLevel,
    std::span<const nDataTables::cDefenseWeaponLineUp> lineUp,
    const std::function<
        const nDataTables::cDefenseWeapon_Attribute*(nDataTables::DefenseWeaponType)>& attributeOf);

// One tile of the weapon list. It draws its own lock state and reports taps through a callback,
// but never changes the selection itself; the screen decides which tile is highlighted.
class DefenseWeaponIcon : public widgets::View {
 public:
  using Callback =
      std::function<void(DefenseWeaponIcon&, const nDataTables::cDefenseWeaponLineUp&)>;
  widgets::Part<widgets::UISprite> UnitSprite{this, "Weapon"};
  widgets::Part<engine::Object> ActiveSprite{this, "Active"};
  widgets::Part<engine::Object> LockSprite{this, "Lock"};
  widgets::Part<widgets::UILabel> tierLabel{this, "Grade"};
  widgets::Part<engine::Object> objTargetEff{this, "QuestMark"};
  widgets::Part<widgets::UIButton> Button{this, "Button"};
  // Copy taken at the fill; SetIcon reads the workshop level from it.
  packet_client2continent::BuildingObj curBuildingObjData;
  nDataTables::cDefenseWeaponLineUp curUnitLineUp;
  // Empty when the weapon has no attribute row; the grade is then blank and no technology lock
  // applies.
  std::optional<nDataTables::cDefenseWeapon_Attribute> curUnitAttribute;
  // May be empty, in which case a tap does nothing.
  Callback onSelect;

  // Stores its arguments and redraws at once, so no separate SetIcon call is needed.
  void SetData(const packet_client2continent::BuildingObj& building,
               const nDataTables::cDefenseWeaponLineUp& unit, Callback del);
  void SetIcon();
  void SelectIcon();
  void SetActiveSprite(bool on);
  void SetQuestEffect(bool on);

 protected:
  void Awake() override;
};

// Call SetData right after making the popup; Start then fills it. Most handlers work on the
// selected weapon and return quietly while there is none.
class DefenseWeaponUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIGrid> UnitGrid{this, "Scroll/Grid"};
  widgets::Part<engine::Object> ModelAnchor{this, "Model"};
  widgets::Part<widgets::UILabel> NameLabel{this, "Weapon/Name"};
  widgets::Part<widgets::UILabel> GradeLabel{this, "Weapon/Grade"};
  widgets::Part<widgets::UILabel> CountLabel{this, "Weapon/Count"};
  widgets::Part<widgets::UIProgressBar> AttBar{this, "Weapon/Attack"};
  widgets::Part<engine::Object> SkillTip{this, "SkillTip"};
  widgets::Part<widgets::UILabel> SkillTipName{this, "SkillTip/Name"};
  widgets::Part<widgets::UILabel> SkillTipExplain{this, "SkillTip/Explain"};
  widgets::Part<widgets::UIButton> Skill1{this, "Skills/1"};
  widgets::Part<widgets::UIButton> Skill2{this, "Skills/2"};
  // At most one of CraftBoard, ProgressBoard and InfoBoard is visible at a time; SetUnitInfo hides
  // all three before showing one.
  widgets::Part<engine::Object> CraftBoard{this, "CraftBoard"};
  widgets::Part<widgets::UILabel> FoodLabel{this, "CraftBoard/Food"};
  widgets::Part<widgets::UILabel> WoodLabel{this, "CraftBoard/Wood"};
  widgets::Part<widgets::UILabel> StoneLabel{this, "CraftBoard/Stone"};
  widgets::Part<widgets::UILabel> IronLabel{this, "CraftBoard/Iron"};
  widgets::Part<widgets::UILabel> TimeLabel{this, "CraftBoard/Time"};
  widgets::Part<widgets::UILabel> GoldLabel{this, "CraftBoard/Gold"};
  widgets::Part<widgets::UISlider> CountSlider{this, "CraftBoard/Slider"};
  widgets::Part<widgets::UIInput> CountInput{this, "CraftBoard/Input"};
  widgets::Part<widgets::UIButton> SubButton{this, "CraftBoard/Sub"};
  widgets::Part<widgets::UIButton> AddButton{this, "CraftBoard/Add"};
  widgets::Part<widgets::UIButton> CraftButton{this, "CraftBoard/CraftButton"};
  widgets::Part<widgets::UIButton> ImmediateButton{this, "CraftBoard/ImmediateButton"};
  widgets::Part<widgets::UIButton> InfoButton{this, "InfoButton"};
  widgets::Part<engine::Object> ProgressBoard{this, "ProgressBoard"};
  widgets::Part<widgets::UILabel> ProgressName{this, "ProgressBoard/Name"};
  widgets::Part<widgets::UILabel> ProgressGrade{this, "ProgressBoard/Grade"};
  widgets::Part<widgets::UIProgressBar> ProgressBar{this, "ProgressBoard/Progress"};
  widgets::Part<widgets::UILabel> ProgressTime{this, "ProgressBoard/Progress/Time"};
  widgets::Part<widgets::UILabel> StatusLabel{this, "ProgressBoard/Status"};
  widgets::Part<widgets::UIButton> BoostButton{this, "ProgressBoard/BoostButton"};
  widgets::Part<widgets::UILabel> BoostGold{this, "ProgressBoard/BoostButton/Gold"};
  widgets::Part<widgets::UIButton> AccelerateButton{this, "ProgressBoard/AccelerateButton"};
  widgets::Part<engine::Object> InfoBoard{this, "InfoBoard"};
  widgets::Part<widgets::UILabel> InfoLabel1{this, "InfoBoard/Label1"};
  widgets::Part<widgets::UILabel> InfoLabel2{this, "InfoBoard/Label2"};
  // Lies outside the boards, as CollectButton does, so hiding a board does not hide it; each has
  // to be switched separately.
  widgets::Part<widgets::UIButton> AcademyButton{this, "AcademyButton"};
  widgets::Part<widgets::UIButton> CollectButton{this, "CollectButton"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};
  widgets::Part<widgets::UIButton> CloseAllButton{this, "CloseAllButton"};

  // Offset from a skill button's local position to the tooltip's.
  engine::Vec3 tipPos{-197, 94, 0};
  // The workshop as it was at the last SetData. Read level and state through Building(), which
  // prefers the live record; a type of 0 means there is no workshop.
  packet_client2continent::BuildingObj curBuildingObjData;
  // Own copy of the line-up in sheet order, which is also the order of the icons and of the
  // automatic choice.
  std::vector<nDataTables::cDefenseWeaponLineUp> UnitLineUpList;
  // Weak, because a refill destroys the icons; it is tested before the old highlight is cleared.
  engine::WeakHandle<DefenseWeaponIcon> curUnitIcon;
  // The selected weapon, empty before the first selection and during a refill.
  std::optional<nDataTables::cDefenseWeaponLineUp> curUnitLineUp;
  // Set together with curUnitLineUp, but empty if the weapon has no attribute row, so test it on
  // its own.
  std::optional<nDataTables::cDefenseWeapon_Attribute> curDefenseWeaponAttribute;
  // The count that is priced and ordered, after ClampCount.
  int32_t trainingCount = 0;
  // The starting count for a newly selected weapon: the batch limit when the workshop is idle,
  // otherwise 0.
  int32_t maxTrainingCount = 0;
  // Largest batch for one craft, given by the workshop; also the picker's upper limit.
  int32_t OnceTrainingMaxCount = 0;
  // Holds the craft-at-once price when set by SetUnitCount and the boost price when set by the
  // progress handlers; the last writer wins.
  int64_t needGoldCoin = 0;
  // The count last asked for, before clamping.
  int32_t curSelectCount = 0;
  // DWT_None leaves the choice to the saved weapon or the last allowed row.
  nDataTables::DefenseWeaponType openTargetUnitType = nDataTables::DefenseWeaponType::DWT_None;
  // The icon of this weapon gets the quest mark during a refill; it does not affect which weapon
  // is selected.
  nDataTables::DefenseWeaponType questNaviTarget = nDataTables::DefenseWeaponType::DWT_None;
  // Cost effects cached by SetEffectValue, used with the attribute's base costs.
  rules::EffectValueData FoodEffectValue, WoodEffectValue, StoneEffectValue, IronEffectValue;
  // Seconds for one weapon with speed effects applied; 0 without an attribute row.
  double TimeEffectValue = 0;
  double curFood = 0, curWood = 0, curStone = 0, curIron = 0;

  // Only stores data and draws nothing. On a screen already open, follow it with InitUI, as
  // OnCollectedTownTech does.
  void SetData(nDataTables::DefenseWeaponType _selectTarget);
  void Init();
  // Rebuilds icons, selection and boards, so a count the player has set is lost.
  void InitUI();
  void SelectTrainingBtn();
  void SelectImmediateBtn();
  void SelectBoostBtn();
  void SelectAccelerateBtn();
  void SelectCollectBtn();
  void SelectUnitInfoBtn();
  void SelectSkillBtn(int number);
  void SelectAcademyBtn();
  void OnCloseAllPopup();
  void SeletUnitIcon(DefenseWeaponIcon& icon, const nDataTables::cDefenseWeaponLineUp& unit);
  // Also recalculates costs, time and gold price, so calling it with the current count serves as a
  // refresh.
  void SetUnitCount(int32_t num);
  nDataTables::DefenseWeaponType LoadLastTrainedUnit() const;
  // Costs for the current trainingCount, with effects applied; empty without an attribute row.
  std::vector<packet_client2continent::Resource> GetNeedResoruceList() const;
  bool CheckResourcesCondition() const;

  void OnUpdateTownUnit();
  void OnNotiBattleWorkShopCrafting(int64_t remain, float progress);
  void OnNotiBattleWorkShopCraftDone();
  void OnCollectedTownTech();
  void OnEffectsChanged();

 protected:
  void Awake() override;
  void Start() override;
  // A touch anywhere puts the skill tooltip away.
  void Update() override;

 private:
  // Not to be kept across town updates, since it may refer to the live record.
  const packet_client2continent::BuildingObj& Building() const;
  void SetUnitList();
  void SetUnitInfo(const nDataTables::cDefenseWeaponLineUp& unit);
  void SetMaxUnitCount();
  void SetEffectValue();
  // Returns true only with a positive count, a selected weapon and its attribute row, enough room
  // for the batch and a sufficient workshop level. Resources and gold are left to the callers.
  bool PassesCraftChecks();
  // Ties slider, input field and the two step buttons to one count; changes come back through
  // SetUnitCount.
  CountPicker picker_;
};

}  // namespace town
