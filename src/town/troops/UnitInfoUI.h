// One unit type's figures, skills and story, paged through a list of types, with a count of
// units to dismiss. Opened from the training screen, the drill ground, the hospital (injured
// units) and the resting place (spirits); the kind decides what is counted and dismissed.
//
//   town::OpenUnitInfo(types, UnitType::UT_Axeman, town::UnitInfoPopupType::DrillGround);
#pragma once

#include <optional>
#include <vector>

#include "core/GameNotification.h"
#include "tables/enums/UnitEnums.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "tables/groups/UnitTable.h"
#include "town/troops/CountPicker.h"
#include "town/troops/TroopPopupsOpen.h"
#include "ui/UIManager.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace town {

// One skill row (also of the defence-weapon information).
class UnitInfoSkill : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> SkillNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> SkillDescLabel{this, "Desc"};
  widgets::Part<widgets::UISprite> SkillIconSprite{this, "Icon"};
  void SetData(const nDataTables::cUnitDisplay& unitDisplay, int index);
  void SetData(const nDataTables::cDefenseWeaponLineUp& unitLineUp, int index);

 private:
  void Fill(const std::string& icon, const std::string& name, const std::string& desc);
};

// Collects the skill rows under a grid (children in order, up to the first without one), each
// hidden; only while `rows` is empty.
void AddUnitInfoSkillObj(engine::Object& grid, std::vector<engine::WeakHandle<UnitInfoSkill>>& rows);

class UnitInfoUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> NameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> AtkLabel{this, "Atk"};
  widgets::Part<widgets::UILabel> DefLabel{this, "Def"};
  widgets::Part<widgets::UILabel> HpLabel{this, "Hp"};
  widgets::Part<widgets::UILabel> SpdLabel{this, "Spd"};
  widgets::Part<widgets::UILabel> CargoLabel{this, "Cargo"};
  widgets::Part<widgets::UILabel> FoodCostLabel{this, "FoodCost"};
  widgets::Part<widgets::UILabel> StoryLabel{this, "Story"};
  widgets::Part<widgets::UILabel> UnitCountLabel{this, "UnitCount"};
  widgets::Part<widgets::UILabel> UnitTierLabel{this, "Tier"};
  widgets::Part<engine::Object> SliderObject{this, "Dismiss"};
  widgets::Part<widgets::UISlider> UnitCountSlider{this, "Dismiss/Slider"};
  widgets::Part<widgets::UIInput> UnitCountInput{this, "Dismiss/Input"};
  widgets::Part<widgets::UIButton> SubButton{this, "Dismiss/Sub"};
  widgets::Part<widgets::UIButton> AddButton{this, "Dismiss/Add"};
  widgets::Part<widgets::UIButton> DismissButton{this, "Dismiss/DismissButton"};
  widgets::Part<widgets::UILabel> btnLabel{this, "Dismiss/DismissButton/Label"};
  widgets::Part<widgets::UIButton> LeftButton{this, "LeftButton"};
  widgets::Part<widgets::UIButton> RightButton{this, "RightButton"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};
  widgets::Part<engine::Object> SkillGrid{this, "Skills"};

  std::vector<nDataTables::UnitType> unitTypeList;
  nDataTables::UnitType curUnitType = nDataTables::UnitType::UT_None;
  std::optional<nDataTables::cUnit_Attribute> curUnitAttribute;
  int32_t unitCount = 0;
  int32_t unitDisperseCount = 0;
  std::vector<engine::WeakHandle<UnitInfoSkill>> unitInfoSkills;
  UnitInfoPopupType popupType = UnitInfoPopupType::Barrack;

  void SetData(std::vector<nDataTables::UnitType> _displayUnitTypeList,
               nDataTables::UnitType _curUnitType, UnitInfoPopupType _popupType);
  void Init();
  void InitUI() { Init(); }
  void SetUI();
  void SetDisperseCount(int32_t num);
  int32_t GetUnitCount() const;
  void SetUnitCountLabel();
  void SelectDismissBtn();
  void DismissSpirit(const packet_client2continent::UnitObj& unit);
  void OnClickLeftButton();
  void OnClickRightButton();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  CountPicker picker_;
};

}  // namespace town
