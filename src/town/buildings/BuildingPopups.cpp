/*
 * Binds each building popup type to the controller class that runs it, in one call. A caller that
 * asks the UI manager for one of these types by class, as the upgrade screen does with
 * BuyHammerUI, relies on the pair listed here. The call belongs before the first such popup is
 * made.
 */
#include "town/buildings/BuildingPopups.h"

#include "text/TextComponents.h"
#include "town/buildings/BuildingBuildUI.h"
#include "town/buildings/BuildingInfoUI.h"
#include "town/buildings/BuildingUpgradePopups.h"
#include "town/buildings/BuildingUpgradeUI.h"
#include "town/buildings/ChooseNationOKpopup.h"
#include "town/buildings/ChooseNationUI.h"
#include "town/buildings/DetailInfoPopup.h"
#include "town/buildings/ResourcesInfoPopup.h"
#include "town/buildings/WorkingListPopup.h"
#include "ui/UIManager.h"

namespace town {

void RegisterBuildingPopups() {
  using ui::PopupType;
  using ui::UIManager;
  // Runs ahead of the controllers, together with the nation label, so that the components a popup
  // template uses are known before a template is opened.
  text::RegisterTextComponents();  // the templates localize their fixed labels
  RegisterNationLabel();
  UIManager::RegisterPopupController<BuildingUpgradeUI>(PopupType::BuildingUpgrade);
  UIManager::RegisterPopupController<BuildingBuildUI>(PopupType::BuildingBuild);
  UIManager::RegisterPopupController<BuildingUpgradeOpenInfoUI>(PopupType::BuildingUpgradeOpenInfo);
  UIManager::RegisterPopupController<BuyHammerUI>(PopupType::BuyHammer);
  UIManager::RegisterPopupController<BuildingInfoUI>(PopupType::BuildingInfo);
  // One class serves two popup types, so a change to DetailInfoPopup affects both the building and
  // the effect details.
  UIManager::RegisterPopupController<DetailInfoPopup>(PopupType::BuildingDetailInfo);
  UIManager::RegisterPopupController<DetailInfoPopup>(PopupType::EffectDetailInfo);
  UIManager::RegisterPopupController<ResourcesInfoPopup>(PopupType::ResourcesInfo);
  UIManager::RegisterPopupController<WorkingListPopup>(PopupType::WorkingList);
  UIManager::RegisterPopupController<ChooseCivilizationUI>(PopupType::ChooseCivilization);
  UIManager::RegisterPopupController<ChooseNationUI>(PopupType::ChooseNation);
  UIManager::RegisterPopupController<ChooseNationOKpopup>(PopupType::ChooseNationOK);
}

}  // namespace town
