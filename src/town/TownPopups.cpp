#include "town/TownPopups.h"

#include "town/BuildingUpgradeUI.h"
#include "ui/UIManager.h"

namespace town {

void RegisterTownPopups() {
  ui::UIManager::RegisterPopupController<BuildingUpgradeUI>(ui::PopupType::BuildingUpgrade);
}

}  // namespace town
