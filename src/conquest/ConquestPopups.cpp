/*
 * Ties each conquest screen class to the popup type it is opened by, and lets the treasure and HUD
 * parts register their own. The MakePopup calls of the conquest code name the same pairs, such as
 * IslandUpgradeUI with IslandUpgrade, so this must run before the first of them.
 */
#include "conquest/ConquestPopups.h"

#include "conquest/IslandInfoUI.h"
#include "conquest/NationalTreasureUI.h"
#include "conquest/WorldConquestReadyUI.h"
#include "conquest/WorldConquestUI.h"
#include "conquest/WorldConquestResourceUI.h"
#include "ui/UIManager.h"

namespace conquest {

void RegisterConquestPopups() {
  using ui::PopupType;
  ui::UIManager::RegisterPopupController<WorldConquestReadyUI>(PopupType::WorldConquestReady);
  ui::UIManager::RegisterPopupController<WorldConquestProgressUI>(PopupType::WorldConquestProgress);
  ui::UIManager::RegisterPopupController<WorldConquestProfitInfoUI>(
      PopupType::WorldConquestProfitInfo);
  ui::UIManager::RegisterPopupController<WorldConquestUpgradeBuffUI>(
      PopupType::WorldConquestUpgradeBuffInfo);
  ui::UIManager::RegisterPopupController<IslandInfoUI>(PopupType::IslandInfo);
  ui::UIManager::RegisterPopupController<IslandUpgradeUI>(PopupType::IslandUpgrade);
  RegisterNationalTreasurePopups();
  RegisterWorldConquestHud();
}

}  // namespace conquest
