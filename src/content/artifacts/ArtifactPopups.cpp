#include "content/artifacts/ArtifactPopups.h"

#include "content/artifacts/ArtifactCategoryUI.h"
#include "content/artifacts/ArtifactEquipChangePopup.h"
#include "content/artifacts/ArtifactEquipEffectedUI.h"
#include "content/artifacts/ArtifactEquipPopup.h"
#include "content/artifacts/ArtifactFilterUI.h"
#include "content/artifacts/ArtifactInfoPopup.h"
#include "content/artifacts/ArtifactInventoryPopup.h"
#include "ui/UIManager.h"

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
}

}  // namespace content::artifacts
