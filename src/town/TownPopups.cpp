/*
 * Wires the town into the UI manager and the routine layer. RegisterTownPopups registers the popup
 * controllers, partly through the registration functions of the town's sub-areas, and then fills
 * hook tables with function pointers through which routine code reaches the town.
 */
#include "town/TownPopups.h"

#include "routine/hero/GreatmanSceneHooks.h"
#include "routine/town/HubTownHooks.h"
#include "town/BuildingMove.h"
#include "town/GreatmanTownEntrance.h"
#include "town/MyTownUI.h"
#include "town/ReplacePeriodPopup.h"
#include "town/buildings/BuildingPopups.h"
#include "town/buildings/TownScreenPopups.h"
#include "town/research/ResearchPopups.h"
#include "town/rewards/FountainOfGoddessPopup.h"
#include "town/rewards/PlayTimeRewardPopups.h"
#include "town/troops/TroopPopups.h"
#include "ui/UIManager.h"

namespace town {

void RegisterTownPopups() {
  RegisterBuildingPopups();
  ui::UIManager::RegisterPopupController<BuildingMovePopup>(ui::PopupType::BuildingMove);
  ui::UIManager::RegisterPopupController<ReplacePeriodPopup>(ui::PopupType::ReplacePeriod);
  RegisterTroopPopups();
  RegisterTownScreenPopups();
  RegisterResearchPopups();
  RegisterFountainPopups();
  RegisterPlayTimeRewardPopups();
  routine::TownMoveHooks& hooks = routine::GetTownMoveHooks();
  hooks.onBuildingMove = &OnBuildingMove;
  // The hooks look up their target when called, so registration needs no live popup or town view.
  hooks.closeBuildingMovePopup = [] {
    ui::UIManager::instance()->ClosePopup(ui::PopupType::BuildingMove);
  };
  hooks.clearBuildingParts = [](int pointIdx) {
    // With no current town view there are no building parts to clear, and the call does nothing.
    if (MyTownUI* town = MyTownUI::Current()) town->ClearBuildingParts(pointIdx);
  };
  routine::GetGreatmanSceneHooks().playTownEntrance = &PlayGreatmanTownEntrance;
}

}  // namespace town
