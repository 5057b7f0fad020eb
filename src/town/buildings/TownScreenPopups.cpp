/*
 * Ties each popup type of the town's building and defence screens to the controller class that
 * runs it. It only fills the UI manager's registry and opens nothing, so it has to run before one
 * of these popups is asked for.
 */
#include "town/buildings/TownScreenPopups.h"

#include "town/buildings/CastleLevelUp.h"
#include "town/buildings/PrisonerHistoryListPopup.h"
#include "town/buildings/PrisonerInfoListPopup.h"
#include "town/buildings/StatueInfoUI.h"
#include "town/buildings/TownBuffPopup.h"
#include "town/defence/SpiritPopup.h"
#include "town/defence/WallInfoUI.h"
#include "town/defence/WatchTowerPopup.h"
#include "ui/UIManager.h"

namespace town {

// A new popup needs its header included above and one line here. Type and class must agree with
// what callers ask for: a buff row requests TownBuffDetailPopup under TownBuffDetail and fills it
// through the pointer it gets, so another class registered there would break the row's tap.
void RegisterTownScreenPopups() {
  using ui::PopupType;
  using ui::UIManager;
  UIManager::RegisterPopupController<CastleLevelUpPopup>(PopupType::CastleLevelUp);
  UIManager::RegisterPopupController<CastleLevelUpRewardPopup>(PopupType::CastleLevelUpReward);
  UIManager::RegisterPopupController<TownBuffPopup>(PopupType::TownBuff);
  UIManager::RegisterPopupController<TownBuffDetailPopup>(PopupType::TownBuffDetail);
  UIManager::RegisterPopupController<WallInfoUI>(PopupType::WallInfo);
  UIManager::RegisterPopupController<WatchTowerPopup>(PopupType::WatchTower);
  UIManager::RegisterPopupController<WatchTowerDetailPopup>(PopupType::WatchTowerDetail);
  UIManager::RegisterPopupController<WatchTowerDetailMonsterInvadePopup>(
      PopupType::WatchTowerDetailMonsterInvade);
  UIManager::RegisterPopupController<StatueInfoUI>(PopupType::StatueInfo);
  UIManager::RegisterPopupController<PrisonerInfoListPopup>(PopupType::PrisonerInfoList);
  UIManager::RegisterPopupController<PrisonerManagePopup>(PopupType::PrisonerManage);
  UIManager::RegisterPopupController<PrisonerEffectDetailPopup>(PopupType::PrisonerEffectDetail);
  UIManager::RegisterPopupController<PrisonerHistoryListPopup>(PopupType::PrisonerHistoryList);
  UIManager::RegisterPopupController<SpiritPopup>(PopupType::Spirit);
  UIManager::RegisterPopupController<SpiritUnitPopup>(PopupType::SpiritUnit);
  UIManager::RegisterPopupController<SpiritLackHolyPopup>(PopupType::SpiritLackHoly);
}

}  // namespace town
