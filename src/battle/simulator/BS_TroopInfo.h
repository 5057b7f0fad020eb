// One side's army editor in the simulator: unit lines by unit group, the side's injury rate for
// the report and its start row of the probability table. Its lines also edit each unit type's
// attack, defence and hit points in the simulator's working unit table (shared by both sides).
//
// Device keys: "BS_TroopInfo_<side>_<group>" (the group's lines), "BS_TroopInfo_<side>_injury"
// (the rate) and "BS_TroopInfoItem_<unit type>" (the unit's row; attack, defence, hp read back).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tables/enums/UnitEnums.h"
#include "tables/groups/UnitTable.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/UIInput.h"
#include "widgets/View.h"

namespace battle {

struct BSUnitData {
  nDataTables::UnitType unitType{};
  int64_t unitCount = 0;
};

class BS_TroopInfoItem : public widgets::View {
 public:
  static constexpr const char* BASEKEY = "BS_TroopInfoItem";
  int itemIdx = -1;
  BSUnitData unitData;
  nDataTables::cUnit_Attribute* unitAttr = nullptr;
  std::function<void(BSUnitData)> updateCB;
  std::string DataKey;

  widgets::Part<widgets::UILabel> lbNumber{this, "Number"};
  widgets::Part<widgets::UILabel> lbName{this, "Name"};
  widgets::Part<widgets::UIInput> iptCount{this, "Count"};
  widgets::Part<widgets::UIInput> iptATK{this, "ATK"};
  widgets::Part<widgets::UIInput> iptDEF{this, "DEF"};
  widgets::Part<widgets::UIInput> iptHP{this, "HP"};
  widgets::Part<widgets::UIButton> btnReset{this, "Reset"};
  widgets::Part<widgets::UIButton> btnRemove{this, "Remove"};

  void SetData(int number, BSUnitData data, std::function<void(BSUnitData)> callback);
  void LoadMyData();
  void SaveMyData();
  void SetUI();
  void ChangeUnitCount();
  void ChangeATK();
  void ChangeDEF();
  void ChangeHP();
  void CallUpdate();
  void OnClickResetBtn();
  void OnClickRemoveBtn();

 protected:
  void Awake() override;

 private:
  void ChangeStat(double nDataTables::cUnit_Attribute::*stat, widgets::UIInput& input);
  bool drawing_ = false;  // inputs set by SetUI report no change
};

class BS_TroopInfoUnitTypeItem : public widgets::View {
 public:
  nDataTables::UnitType unitType{};
  std::function<void(nDataTables::UnitType)> onClickCB;
  widgets::Part<widgets::UILabel> lbName{this, "Name"};
  widgets::Part<widgets::UIButton> btn{this, ""};

  void SetData(nDataTables::UnitType type, std::function<void(nDataTables::UnitType)> cb);
  void OnClickItem() {
    if (onClickCB) onClickCB(unitType);
  }

 protected:
  void Awake() override;
};

class BS_TroopInfo : public widgets::View {
 public:
  static constexpr const char* BASEKEY = "BS_TroopInfo";
  static constexpr int EnumCount = 9;
  nDataTables::BattleRollTypeGroup rollType{};
  std::map<nDataTables::UnitGroupType, std::vector<BSUnitData>> unitDataList;
  nDataTables::UnitGroupType curUnitGroupType = nDataTables::UnitGroupType::UGT_Swordman;
  float injuryRate = 0;
  int randomKeyIdx = 0;
  bool isInputRandomKey = false;

  widgets::Part<engine::Object> lines{this, "Lines"};
  widgets::Part<engine::Object> selector{this, "Selector"};
  widgets::Part<engine::Object> selectorItems{this, "Selector/Items"};
  widgets::Part<widgets::UIButton> btnSelectorClose{this, "Selector/Close"};
  widgets::Part<widgets::UIButton> btnAdd{this, "Add"};
  widgets::Part<widgets::UIButton> btnRemoveGroup{this, "RemoveGroup"};
  widgets::Part<widgets::UIButton> btnRemoveTotal{this, "RemoveTotal"};
  widgets::Part<widgets::UILabel> lbGroup{this, "Group"};
  widgets::Part<widgets::UILabel> lbGroupCount{this, "GroupCount"};
  widgets::Part<widgets::UILabel> lbGroupATK{this, "GroupATK"};
  widgets::Part<widgets::UILabel> lbGroupDEF{this, "GroupDEF"};
  widgets::Part<widgets::UILabel> lbGroupHP{this, "GroupHP"};
  widgets::Part<widgets::UILabel> lbTotalCount{this, "TotalCount"};
  widgets::Part<widgets::UILabel> lbTotalATK{this, "TotalATK"};
  widgets::Part<widgets::UILabel> lbTotalDEF{this, "TotalDEF"};
  widgets::Part<widgets::UILabel> lbTotalHP{this, "TotalHP"};
  widgets::Part<widgets::UIInput> iptInjuryRate{this, "InjuryRate"};
  widgets::Part<widgets::UIInput> iptRandomKey{this, "RandomKey"};
  widgets::Part<widgets::UIButton> btnRandomKey{this, "RandomKey/Generate"};

  // When the scene starts: the stored lines and rate, a drawn start row, the first draw.
  void OnShow();
  float GetInjuryRate() const { return injuryRate; }
  int GetRandomKey();
  void OnClickRandKeyGenerateBtn();
  void ChangeRandomKey();
  void ChangeInjuryRate();
  void CB_OnClickUnitGroupTypeBtn(nDataTables::UnitGroupType group);
  void OnClickAddItemBtn();
  void CB_OnClickUnitTypeItem(nDataTables::UnitType type);
  void OnClickUnitTypeSelectorCloseBtn();
  void OnClickRemoveGroupUnit();
  void OnClickRemoveTotalUnit();
  void CB_OnUpdateItemData(BSUnitData line);
  void SetUI();
  void UpdateItemList();
  void LoadMyGroupData();
  void SaveMyGroupData();
  void LoadInjuryRate();
  void SaveInjuryRate();
  std::string GetBaseKey() const;
  std::string GetBaseKey(const std::string& text) const;
  std::string GetGroupDataKey(nDataTables::UnitGroupType group) const;

 protected:
  void Awake() override;

 private:
  bool drawing_ = false;
};

}  // namespace battle
