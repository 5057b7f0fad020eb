#include "town/TownPopups.h"

#include "routine/HubTownHooks.h"
#include "town/BuildingBuildUI.h"
#include "town/BuildingMove.h"
#include "town/BuildingUpgradeUI.h"
#include "town/ReplacePeriodPopup.h"
#include "town/buildings/TownScreenPopups.h"
#include "ui/UIManager.h"

namespace town {

void RegisterTownPopups() {
  ui::UIManager::RegisterPopupController<BuildingUpgradeUI>(ui::PopupType::BuildingUpgrade);
  ui::UIManager::RegisterPopupController<BuildingBuildUI>(ui::PopupType::BuildingBuild);
  ui::UIManager::RegisterPopupController<BuildingMovePopup>(ui::PopupType::BuildingMove);
  ui::UIManager::RegisterPopupController<ReplacePeriodPopup>(ui::PopupType::ReplacePeriod);
  RegisterTownScreenPopups();
  routine::TownMoveHooks& hooks = routine::GetTownMoveHooks();
  hooks.onBuildingMove = &OnBuildingMove;
  hooks.closeBuildingMovePopup = [] {
    ui::UIManager::instance()->ClosePopup(ui::PopupType::BuildingMove);
  };
}

}  // namespace town
