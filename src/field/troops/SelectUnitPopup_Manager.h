// The host of the troop selection popup: the information rows of the march, the fill menu, the
// three preset buttons, the auto-hunt, extra-reward and attack-leader toggles, the shop
// shortcuts, the help, march and back buttons, and the pool of unit rows. GetPopup adds the
// selection component for the target's kind to the same popup and returns it.
//
//   auto* host = ui->MakePopup<field::SelectUnitPopup_Manager>(ui::PopupType::SelectUnit);
//   host->GetPopup(FieldObjType::FO_Food)->SetInfo(...);
//
// Main thread only; the host lives as long as the popup.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"
#include "ui/ObjectPool.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace field {

class SelectUnitPopup_Base;

class SelectUnitPopup_Manager : public ui::PopupController {
 public:
  enum class MarchInfoType : int32_t {
    UnitCount = 0,
    Stamina = 1,
    Loadage = 2,
    AutoHunt = 3,
    BanditAddReward = 4,
    RaidTicket = 5,
    Power = 6,
    AttackLeader = 7,
    MarchTime = 8,
  };
  enum class SortType : int32_t { None = 0, Power = 1, Balance = 2, Speed = 3, Loadage = 4 };
  // The selection component a target kind gets.
  enum class ComponentKind {
    Town,
    Farm,
    Camp,
    Monster,
    Ruin,
    AlFortress,
    AlFarm,
    AlDepot,
    AlMonster,
    Bandit,
    Palace,
    Wonder,
    Raid,
    Base,
    Tutorial,
  };

  struct MarchInfo {
    MarchInfoType type;
    engine::WeakHandle<engine::Object> info;
    engine::WeakHandle<widgets::UILabel> label;
  };
  struct PresetInfo {
    nDataTables::MarchPresetType type;
    engine::WeakHandle<engine::Object> selected;
  };

  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<engine::Object> sortMenu{this, "SortMenu"};
  widgets::Part<widgets::UIButton> sortMenuButton{this, "SortMenuButton"};
  widgets::Part<widgets::UILabel> sortMenuLabel{this, "SortMenuButton/Label"};
  widgets::Part<widgets::UISprite> sortMenuSprite{this, "SortMenuButton/Icon"};
  widgets::Part<widgets::UIButton> sortPowerButton{this, "SortMenu/Power"};
  widgets::Part<widgets::UIButton> sortBalanceButton{this, "SortMenu/Balance"};
  widgets::Part<widgets::UIButton> sortSpeedButton{this, "SortMenu/Speed"};
  widgets::Part<widgets::UIButton> sortLoadageButton{this, "SortMenu/Loadage"};
  widgets::Part<widgets::UIButton> clearButton{this, "ClearButton"};
  widgets::Part<widgets::UIButton> preset1Button{this, "Preset1"};
  widgets::Part<widgets::UIButton> preset2Button{this, "Preset2"};
  widgets::Part<widgets::UIButton> preset3Button{this, "Preset3"};
  widgets::Part<engine::Object> preset1Selected{this, "Preset1/Selected"};
  widgets::Part<engine::Object> preset2Selected{this, "Preset2/Selected"};
  widgets::Part<engine::Object> preset3Selected{this, "Preset3/Selected"};
  widgets::Part<widgets::UIGrid> marchInfoGrid{this, "MarchInfoGrid"};
  widgets::Part<widgets::UIGrid> unitGrid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> marchButton{this, "MarchButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  widgets::Part<widgets::UIButton> loadageHelpButton{this, "MarchInfoGrid/Loadage/HelpButton"};
  widgets::Part<widgets::UIButton> shopTroopCountButton{this, "MarchInfoGrid/UnitCount/ShopButton"};
  widgets::Part<widgets::UIButton> shopStaminaButton{this, "MarchInfoGrid/Stamina/ShopButton"};
  widgets::Part<widgets::UIButton> shopAutoHuntButton{this, "MarchInfoGrid/AutoHunt/ShopButton"};
  widgets::Part<widgets::UIToggle> autoHuntToggle{this, "MarchInfoGrid/AutoHunt/Toggle"};
  widgets::Part<widgets::UIToggle> addRewardToggle{this, "MarchInfoGrid/BanditAddReward/Toggle"};
  widgets::Part<widgets::UIToggle> attackLeaderToggle{this, "MarchInfoGrid/AttackLeader/Toggle"};

  engine::WeakHandle<SelectUnitPopup_Base> selectUnitPopup;
  engine::WeakHandle<ui::ObjectPool> unitObjectPool;
  std::vector<PresetInfo> presetList;
  std::vector<MarchInfo> infoList;
  int32_t viewListCount = 4;
  SortType sortType = SortType::None;
  bool initAddReward = false;
  bool initAutoHunt = false;

  static ComponentKind GetPopupComponentType(nDataTables::FieldObjType _Type);
  SelectUnitPopup_Base* GetPopup(nDataTables::FieldObjType _Type);
  void SetMarchLabel(MarchInfoType _Type, const std::string& _Msg);
  engine::Object* GetMarchInfo(MarchInfoType _Type);
  void SetSortMenu(SortType _Type);
  void OnSort_Menu();
  void OnSort_CloseMenu();
  void OnSort_Power();
  void OnSort_Balance();
  void OnSort_Speed();
  void OnSort_Loadge();
  void OnSort_Clear();
  void OnSort_Preset1() { OnSort_Preset(nDataTables::MarchPresetType::MPT_First); }
  void OnSort_Preset2() { OnSort_Preset(nDataTables::MarchPresetType::MPT_Second); }
  void OnSort_Preset3() { OnSort_Preset(nDataTables::MarchPresetType::MPT_Third); }
  void OnSort_Preset(nDataTables::MarchPresetType type);
  bool CheckExistPreset(nDataTables::MarchPresetType type);
  void SetActivePreset(nDataTables::MarchPresetType type);
  void ClearPreset();
  void OnMarch();
  void OnLoadageHelp();
  void OnToggle_AutoHunt();
  void OnToggle_BanditAddReward();
  void OnToggle_AttackLeader();
  void OnShop_IncreaseTroopCount();
  void OnShop_Stamina();
  void OnShop_AutoHunt();
  void OnClickBackButton() override;
  void OnCloseAllPopup();
  // The rows' scroll view back to its start.
  void ResetUnitScroll();

 protected:
  void Awake() override;

 private:
  void BuildLists();
};

// Opens the popup for that kind (the hub's opener); null without the UI.
SelectUnitPopup_Base* OpenSelectUnitPopup(nDataTables::FieldObjType type);
// The popup's controller, the hub's opener and the ring's troop handlers.
void InstallTroopSelection();
void UninstallTroopSelection();

}  // namespace field
