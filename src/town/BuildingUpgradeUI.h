// The upgrade screen of a building, and with no building the construction screen of level 1:
// its name, the level it goes to, the resources that level costs ("Cost/Food" ... one label
// per resource it needs), and the button that starts the work. Research and the gold-coin
// forms are the buildings screens' own; this screen only starts plain work.
//
//   auto* ui = ui::UIManager::instance()->MakePopup<town::BuildingUpgradeUI>(
//       ui::PopupType::BuildingUpgrade, true);
//   ui->SetData(1, point, &castle, BuildingType::BT_Castle);
//   ui->SetData(13, point, nullptr, BuildingType::BT_Farm);  // a new farm
#pragma once

#include <cstdint>

#include "protocol/CoreRecords.h"
#include "ui/UIManager.h"

namespace nDataTables {
enum class BuildingType : int32_t;
}

namespace town {

class BuildingUpgradeUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> LevelLabel{this, "Level"};
  widgets::Part<widgets::UIButton> UpgradeButton{this, "UpgradeButton"};
  widgets::Part<widgets::UILabel> UpgradeLabel{this, "UpgradeButton/Label"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};

  int32_t buildPos = -1;
  packet_client2continent::BuildingObj buildingObj;  // Level 0 when none stands there
  nDataTables::BuildingType buildingType{};
  void SetData(int32_t pos, engine::Object* buildPoint,
               const packet_client2continent::BuildingObj* building,
               nDataTables::BuildingType type);
  void OnClickUpgrade();

 protected:
  void Awake() override;
};

}  // namespace town
