/*
 * Binds each artifact popup's key in PopupType to the controller class that stands for it, then
 * registers one list component under a text name. Every popup takes a single template call, with
 * the class as the template argument and the enum value as the key. The function only fills these
 * registries and asks for no popup to be opened.
 */
#include "content/artifacts/ArtifactPopups.h"

#include "content/artifacts/ArtifactCategoryUI.h"
#include "content/artifacts/ArtifactCollectionPopup.h"
#include "content/artifacts/ArtifactComposePopup.h"
#include "content/artifacts/ArtifactEquipChangePopup.h"
#include "content/artifacts/ArtifactEquipEffectedUI.h"
#include "content/artifacts/ArtifactEquipPopup.h"
#include "content/artifacts/ArtifactFilterUI.h"
#include "content/artifacts/ArtifactInfoPopup.h"
#include "content/artifacts/ArtifactInventoryPopup.h"
#include "content/artifacts/ArtifactPromotionPopup.h"
#include "content/artifacts/ArtifactRestoreIcon.h"
#include "content/artifacts/ArtifactRestorePopup.h"
#include "content/artifacts/ArtifactRuinPopup.h"
#include "content/artifacts/ArtifactSetUI.h"
#include "content/artifacts/ArtifactUpgradeUI.h"
#include "ui/UIManager.h"

#include "widgets/ViewTemplate.h"

namespace content::artifacts {

void RegisterArtifactPopups() {
  using ui::PopupType;
  ui::UIManager::RegisterPopupController<ArtifactInventoryPopup>(PopupType::ArtifactInventory);
  ui::UIManager::RegisterPopupController<ArtifactCategoryUI>(PopupType::ArtifactCategory);
  ui::UIManager::RegisterPopupController<ArtifactFilterUI>(PopupType::ArtifactFilter);
  ui::UIManager::RegisterPopupController<ArtifactEquipChangePopup>(PopupType::ArtifactEquipChange);
  ui::UIManager::RegisterPopupController<ArtifactEquipEffectedUI>(PopupType::ArtifactEquipEffected);
  ui::UIManager::RegisterPopupController<ArtifactEquipPopup>(PopupType::ArtifactEquip);
  ui::UIManager::RegisterPopupController<ArtifactInfoPopup>(PopupType::ArtifactInfo);
  ui::UIManager::RegisterPopupController<ArtifactRestorePopup>(PopupType::ArtifactRestore);
  // Declared in ArtifactRestoreIcon.h beside the icon. Its cells, ChooseFragmentIcon, need no
  // entry here, since the popup adds them directly by type.
  ui::UIManager::RegisterPopupController<ChooseFragmentPopup>(PopupType::ChooseFragment);
  ui::UIManager::RegisterPopupController<ArtifactUpgradeUI>(PopupType::ArtifactUpgrade);
  // Shared with promotion: ArtifactPromotionPopup opens this same key and passes
  // ArtifactResultUIType::Promotion, so a change of class or key here touches both flows.
  ui::UIManager::RegisterPopupController<ArtifactUpgradeResultUI>(PopupType::ArtifactUpgradeResult);
  ui::UIManager::RegisterPopupController<ArtifactPromotionPopup>(PopupType::ArtifactPromotion);
  ui::UIManager::RegisterPopupController<ArtifactComposePopup>(PopupType::ArtifactCompose);
  ui::UIManager::RegisterPopupController<ArtifactCollectionPopup>(PopupType::ArtifactCollection);
  ui::UIManager::RegisterPopupController<ArtifactSetUI>(PopupType::ArtifactSet);
  ui::UIManager::RegisterPopupController<ArtifactRuinPopup>(PopupType::ArtifactRuin);
  ui::UIManager::RegisterPopupController<ArtifactRuinResultPopup>(PopupType::ArtifactRuinResult);
  ui::UIManager::RegisterPopupController<ArtifactComposeSelectPopup>(
      PopupType::ArtifactComposeSelect);
  // The key is text, not a PopupType, so the compiler cannot check it: renaming the class leaves
  // the string behind.
  widgets::ViewTemplates::RegisterComponentType<ArtifactCollectionGroup>("ArtifactCollectionGroup");
}

}  // namespace content::artifacts
