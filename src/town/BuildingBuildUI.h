// The build menu of an empty build point: one button per building type its group allows,
// left out where the lord already has as many as the type may have. A tap opens the
// construction screen of that type at level 1.
//
//   auto* menu = ui::UIManager::instance()->MakePopup<town::BuildingBuildUI>(
//       ui::PopupType::BuildingBuild, true);
//   menu->SetData(13, point);  // buttons "Types/<BuildingType number>"
#pragma once

#include <cstdint>
#include <vector>

#include "ui/UIManager.h"

namespace nDataTables {
enum class BuildingType : int32_t;
}

namespace town {

class BuildingBuildUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};

  int32_t buildPos = -1;
  engine::WeakHandle<engine::Object> buildPoint;
  // The types offered, in table order.
  std::vector<nDataTables::BuildingType> buildingTypes;
  void SetData(int32_t pos, engine::Object* point);
  void OnClickBuildingType(nDataTables::BuildingType type);

 protected:
  void Awake() override;
};

}  // namespace town
