// The town's hourly output of food, wood, stone and iron (PopupType::ResourcesInfo), opened by
// the resource notice board: a total on each tab and, for the chosen resource, the base, the
// effects' share, the troops' food upkeep (food only) and one row per producing building.
//
//   ui->MakePopup(ui::PopupType::ResourcesInfo);   // "FoodButton/Label" "1,235/h", "Grid/<n>"
#pragma once

#include <string>

#include "core/GameNotification.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/TownEnums.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace town {

// "##,0": the nearest whole number with thousands grouped.
std::string ResourceAmountText(double value);

// A title and an hourly value ("{0}/h", "N0"); the screen keeps it for the template's rows.
class ResourcesInfoValue : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> LabelTitle{this, "Title"};
  widgets::Part<widgets::UILabel> LabelValue{this, "Value"};
  void SetData(const std::string& title, double value);
};

class ResourcesInfoBuilding : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> SpriteBuilding{this, "Icon"};
  widgets::Part<widgets::UILabel> LabelLevel{this, "Level"};
  widgets::Part<widgets::UILabel> LabelValue{this, "Value"};
  void SetData(const packet_client2continent::BuildingObj& building);
};

class ResourcesInfoPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> LabelFoodButton{this, "FoodButton/Label"};
  widgets::Part<widgets::UILabel> LabelWoodButton{this, "WoodButton/Label"};
  widgets::Part<widgets::UILabel> LabelStoneButton{this, "StoneButton/Label"};
  widgets::Part<widgets::UILabel> LabelIronButton{this, "IronButton/Label"};
  widgets::Part<widgets::UIButton> FoodButton{this, "FoodButton"};
  widgets::Part<widgets::UIButton> WoodButton{this, "WoodButton"};
  widgets::Part<widgets::UIButton> StoneButton{this, "StoneButton"};
  widgets::Part<widgets::UIButton> IronButton{this, "IronButton"};
  widgets::Part<widgets::UILabel> LabelBasic{this, "Basic"};
  widgets::Part<widgets::UILabel> LabelEffect{this, "Effect"};
  widgets::Part<engine::Object> ObjectTroopConsume{this, "TroopConsume"};
  widgets::Part<widgets::UILabel> LabelTroopConsume{this, "TroopConsume/Label"};
  widgets::Part<widgets::UILabel> LabelBuildingTitle{this, "BuildingTitle"};
  widgets::Part<widgets::UIGrid> Grid{this, "Grid"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};

  nDataTables::BuildingType curBuildingType = nDataTables::BuildingType::BT_Farm;

  void Init();
  void SetButton();
  void SetUI(nDataTables::BuildingType type, bool scrollReposition = true);
  void OnClickFood() { SetUI(nDataTables::BuildingType::BT_Farm); }
  void OnClickWood() { SetUI(nDataTables::BuildingType::BT_LumberCamp); }
  void OnClickStone() { SetUI(nDataTables::BuildingType::BT_Quarry); }
  void OnClickIron() { SetUI(nDataTables::BuildingType::BT_IronMine); }
  void Refresh();

 protected:
  void Awake() override;
  void Start() override;
};

class ResourcesInfoObserver : public core::GameNotification {
 public:
  void OnChangeBuffInfo() override;
  void OnChangeEffect() override;
};

}  // namespace town
