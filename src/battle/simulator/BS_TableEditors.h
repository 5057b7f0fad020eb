// The simulator's table editors: unit-group skill rates and percents, each side's fighting
// order per battle type, and the attack and defence synastry percents between unit groups. They
// write into the simulator's working tables (BS_BaseDataSave), keep their values on the device,
// and reset to the values the tables had when the scene started.
//
// Device keys: "BS_UnitSkillItem_<skill>_<unit type>" (member names; the whole row, its rate and
// percent columns read back), "BS_UnitFormationItem_<side>_<battle type>" (eight group numbers),
// "BS_UnitSynastryItem_<kind>_<group>" (eight floats).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tables/enums/UnitEnums.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/UIInput.h"
#include "widgets/View.h"

namespace battle {

class BS_UnitSkillItem : public widgets::View {
 public:
  static constexpr const char* BASEKEY = "BS_UnitSkillItem";
  int itemIdx = 0;
  nDataTables::UnitGroupSkillType skillType{};
  nDataTables::UnitGroupSkill skill{};
  nDataTables::UnitType unitType{};

  widgets::Part<widgets::UILabel> lbSkillNo{this, "SkillNo"};
  widgets::Part<widgets::UILabel> lbSkillType{this, "SkillType"};
  widgets::Part<widgets::UIInput> lbRate{this, "Rate"};
  widgets::Part<widgets::UILabel> lbSkillEffectText{this, "SkillEffectText"};
  widgets::Part<widgets::UIInput> lbSkillEffectRate{this, "SkillEffectRate"};
  widgets::Part<widgets::UILabel> lbSpecialUnitType{this, "SpecialUnitType"};
  widgets::Part<widgets::UIInput> lbSpecialAtkRate{this, "SpecialAtkRate"};
  widgets::Part<widgets::UIInput> lbSpecialDefRate{this, "SpecialDefRate"};
  widgets::Part<widgets::UILabel> lbBattleType{this, "BattleType"};
  widgets::Part<widgets::UIInput> lbBattleTypeAktTurn_Atk{this, "BattleTypeAktTurn_Atk"};
  widgets::Part<widgets::UIInput> lbBattleTypeAktTurn_Def{this, "BattleTypeAktTurn_Def"};
  widgets::Part<widgets::UIInput> lbBattleTypeDefTurn_Atk{this, "BattleTypeDefTurn_Atk"};
  widgets::Part<widgets::UIInput> lbBattleTypeDefTurn_Def{this, "BattleTypeDefTurn_Def"};
  widgets::Part<widgets::UIButton> btnReset{this, "Reset"};

  void SetData(int index, nDataTables::UnitGroupType groupType,
               nDataTables::UnitGroupSkillType type, nDataTables::UnitGroupSkill skill,
               nDataTables::UnitType unitType);
  void LoadMyData();
  void SaveMyData();
  void SetUI();
  void OnChangeValue();
  void OnClickResetBtn();
  std::string GetBaseKey() const;

 protected:
  void Awake() override;

 private:
  // The editable inputs of this item's type, in the order of the row's editable columns.
  std::vector<widgets::UIInput*> Inputs();
  bool drawing_ = false;
};

class BS_UnitSkill : public widgets::View {
 public:
  struct BS_SkillDataClass {
    nDataTables::UnitGroupSkill skill{};
    nDataTables::UnitGroupSkillType skillType{};
    nDataTables::UnitType unitType{};
  };
  std::vector<BS_SkillDataClass> skillDataList;
  nDataTables::UnitGroupType curUnitGroupType = nDataTables::UnitGroupType::UGT_Swordman;
  widgets::Part<engine::Object> grid{this, "Grid"};
  // Hidden row layouts by skill type: battle type (1), special unit (2), the others (3-8).
  widgets::Part<engine::Object> objSkillItem_battleType{this, "Templates/BattleType"};
  widgets::Part<engine::Object> objSkillItem_special{this, "Templates/Special"};
  widgets::Part<engine::Object> objSkillItem_actpas{this, "Templates/ActPas"};

  // Builds every group's items once, applying what is stored; ends on group 8.
  void Init();
  void CB_OnClickUnitGroupTypeBtn(nDataTables::UnitGroupType group);
  void UpdateData();
  void SetUI();
  void AddSkillData(nDataTables::UnitGroupSkill skill, nDataTables::UnitGroupSkillType type);
  // The row layout a skill of this type is made from.
  engine::Object& TemplateFor(nDataTables::UnitGroupSkillType type);

 protected:
  void Awake() override;
};

class BS_UnitFormationSelector : public widgets::View {
 public:
  std::function<void(nDataTables::UnitGroupType)> onClickGroupBtn;
  void OnSelectorPopup(std::function<void(nDataTables::UnitGroupType)> callback);
  void SetCB(std::function<void(nDataTables::UnitGroupType)> callback) {
    onClickGroupBtn = std::move(callback);
  }
  void OnClickGroupTypeBtn(nDataTables::UnitGroupType group);
  void OffSelectorPopup();

 protected:
  void Awake() override;
};

class BS_UnitFormationItem : public widgets::View {
 public:
  static constexpr const char* BASEKEY = "BS_UnitFormationItem";
  nDataTables::BattleRollTypeGroup rollType{};
  nDataTables::BattleTypeGroup battleType{};
  nDataTables::UnitGroupType selectType{};
  std::vector<nDataTables::UnitGroupType> dataList;
  BS_UnitFormationSelector* formationSelector = nullptr;
  widgets::Part<widgets::UILabel> lbBattleType{this, "BattleType"};
  widgets::Part<widgets::UIButton> btnReset{this, "Reset"};

  void SetData(nDataTables::BattleRollTypeGroup side, nDataTables::BattleTypeGroup type,
               BS_UnitFormationSelector* selector);
  void LoadMyData();
  void SaveMyData();
  void UpdateToDatTables();
  void UpdateBtns();
  void OnClickTypeBtn(int index);
  void CB_OnClickSelectorItem(nDataTables::UnitGroupType group);
  void OnClickResetBtn();
  std::string GetDataKey() const;
};

class BS_UnitFormation : public widgets::View {
 public:
  nDataTables::BattleRollTypeGroup rollType{};
  widgets::Part<engine::Object> grid{this, "Grid"};
  widgets::Part<BS_UnitFormationSelector> objSelector{this, "Selector"};
  void Init();
};

class BS_UnitSynastryItem : public widgets::View {
 public:
  enum class SynastryType { None = 0, Attack = 1, Defense = 2 };
  static constexpr const char* BASEKEY = "BS_UnitSynastryItem";
  SynastryType synastryType = SynastryType::None;
  nDataTables::UnitGroupType groupType{};
  std::vector<float> dataList;
  widgets::Part<widgets::UILabel> lbGroupType{this, "GroupType"};
  widgets::Part<widgets::UIButton> btnReset{this, "Reset"};

  void SetData(SynastryType type, nDataTables::UnitGroupType group);
  void LoadMyData();
  void SaveMyData();
  void UpdateToDataTables();
  void UpdateToDataTables_AttackSynastry(nDataTables::UnitGroupType attack,
                                         nDataTables::UnitGroupType defense, float value);
  void UpdateToDataTables_DefenseSynastry(nDataTables::UnitGroupType defense,
                                          nDataTables::UnitGroupType attack, float value);
  void GetDefaultValues();
  static float GetAttackSynastryValue(nDataTables::UnitGroupType attack,
                                      nDataTables::UnitGroupType defense);
  static float GetDefenseSynastryValue(nDataTables::UnitGroupType defense,
                                       nDataTables::UnitGroupType attack);
  void UpdateUI();
  void OnChangeValue();
  void OnClickResetBtn();
  std::string GetDataKey() const;

 private:
  widgets::UIInput* Cell(int column);
  bool drawing_ = false;
};

class BS_UnitSynastry : public widgets::View {
 public:
  BS_UnitSynastryItem::SynastryType synastryType = BS_UnitSynastryItem::SynastryType::None;
  widgets::Part<engine::Object> grid{this, "Grid"};
  void Init();
};

}  // namespace battle
