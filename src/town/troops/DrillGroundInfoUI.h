// The drill ground's overview: five figures of the lord's army, one button per troop preset,
// and the troops that stand in the town grouped by age (newest age first), with the owned
// defence weapons as the last group. Unit and weapon icons open their information.
//
//   ui::UIManager::instance()->MakePopup(ui::PopupType::DrillGroundInfo);   // fills itself
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/GameNotification.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace town {

using AgeUnits =
    std::vector<std::pair<nDataTables::AgeType, std::vector<packet_client2continent::UnitObj>>>;

// The units by age in the order the ages are first met; tiers outside 1 to 6 are left out.
AgeUnits GroupUnitsByAge(const std::vector<packet_client2continent::UnitObj>& units);

class DrillGroundUnitIcon : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> Sprite{this, "Unit"};
  widgets::Part<widgets::UILabel> CountLabel{this, "Count"};
  widgets::Part<widgets::UILabel> TierLabel{this, "Tier"};
  widgets::Part<widgets::UIButton> Button{this, "Button"};
  packet_client2continent::UnitObj curUnitObjData;
  std::function<void(nDataTables::UnitType)> onClickUnitInfoCB;
  void SetData(const packet_client2continent::UnitObj& data,
               std::function<void(nDataTables::UnitType)> cb);
  void SelectIconBtn();

 protected:
  void Awake() override;
};

class DrillGroundUnitGroup : public widgets::View {
 public:
  widgets::Part<widgets::UIGrid> Grid{this, "Grid"};
  widgets::Part<widgets::UILabel> TotalLabel{this, "Total"};
  widgets::Part<widgets::UILabel> AgeLabel{this, "Age"};
  nDataTables::AgeType ageType = nDataTables::AgeType::AT_None;
  std::vector<packet_client2continent::UnitObj> curGroup;
  // Sorts `group` in place by line-up slot (the caller's list is the displayed order).
  void SetData(nDataTables::AgeType age, std::vector<packet_client2continent::UnitObj>& group,
               std::function<void(nDataTables::UnitType)> cb);

 protected:
  void Awake() override;
};

class DrillGroundDefenseWeaponIcon : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> Sprite{this, "Weapon"};
  widgets::Part<widgets::UILabel> CountLabel{this, "Count"};
  widgets::Part<widgets::UIButton> Button{this, "Button"};
  packet_client2continent::DefenseWeaponObj curDefenseWeapon;
  void SetData(const packet_client2continent::DefenseWeaponObj& data);
  void SelectIconBtn();

 protected:
  void Awake() override;
};

class DrillGroundDefenseWeaponGroup : public widgets::View {
 public:
  widgets::Part<widgets::UIGrid> Grid{this, "Grid"};
  widgets::Part<widgets::UILabel> GroupLabel{this, "Group"};
  widgets::Part<widgets::UILabel> TotalLabel{this, "Total"};
  int64_t totalCount = 0;
  void SetData();

 protected:
  void Awake() override;
};

class DrillGroundInfoUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> TroopLabel{this, "Summary/Troops"};
  widgets::Part<widgets::UILabel> FoodLabel{this, "Summary/Food"};
  widgets::Part<widgets::UILabel> MarchLabel{this, "Summary/Marches"};
  widgets::Part<widgets::UILabel> WoundedLabel{this, "Summary/Wounded"};
  widgets::Part<widgets::UILabel> WeaponLabel{this, "Summary/Weapons"};
  widgets::Part<widgets::UIGrid> PresetGrid{this, "Presets"};
  widgets::Part<widgets::UITable> Table{this, "Scroll/Table"};
  widgets::Part<widgets::UIButton> BackButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};

  AgeUnits drillGroundUnitGroup;
  std::vector<nDataTables::UnitType> displayUnitTypeList;

  void Init();
  void InitUI();
  void SetInfoLabel();
  void SetPresetButton();
  void SetUnitList();
  void OnClickPresetIcon(nDataTables::MarchPresetType type);
  void OnClickUnitInfo(nDataTables::UnitType unitType);
  void OnClickCloseButton();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace town
