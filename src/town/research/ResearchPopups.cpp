/*
 * Ties the five academy popup types to their controller classes, so that code opening one of these
 * screens can name it by its PopupType and need not know the class behind it.
 */
#include "town/research/ResearchPopups.h"

#include "town/research/AcademyReserchInfoUI.h"
#include "town/research/AcademyTechTreeUI.h"
#include "town/research/AcademyUI.h"
#include "ui/UIManager.h"

namespace town {

void RegisterResearchPopups() {
  using ui::PopupType;
  using ui::UIManager;
  UIManager::RegisterPopupController<AcademyUI>(PopupType::Academy);
  UIManager::RegisterPopupController<AcademyTechTreeUI>(PopupType::AcademyTechTree);
  UIManager::RegisterPopupController<AcademyReserchInfoUI>(PopupType::AcademyReserchInfo);
  UIManager::RegisterPopupController<AcademyReserchInProgressUI>(
      PopupType::AcademyReserchInProgress);
  UIManager::RegisterPopupController<AcademyReserchMaxUI>(PopupType::AcademyReserchMax);
}

}  // namespace town
