/*
 * Ties popup types to their controllers and gives the screens plain functions for opening one
 * another. RegisterTroopPopups has to run first, since the openers ask the UI manager for popups
 * by those types. Most openers then follow one pattern: make the popup and, if there is one, pass
 * it its data. The academy opener differs in going through TroopHub, which may refuse or delay the
 * opening.
 */
#include "town/troops/TroopPopups.h"

#include <utility>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "tables/groups/TechnologyTable.h"
#include "town/buildings/WorkingListPopup.h"
#include "town/defence/DefenseWeaponInfoUI.h"
#include "town/defence/DefenseWeaponUI.h"
#include "town/research/AcademyTechTreeUI.h"
#include "town/research/ResearchCommon.h"
#include "town/troops/DrillGroundInfoUI.h"
#include "town/troops/DrillGroundPresetUI.h"
#include "town/troops/HospitalPopupUI.h"
#include "town/troops/TrainingCountItemSelectUI.h"
#include "town/troops/TroopHub.h"
#include "town/troops/TroopPopupsOpen.h"
#include "town/troops/UnitInfoUI.h"
#include "town/troops/UnitTrainingUI.h"
#include "ui/UIManager.h"

namespace town {

namespace pc = packet_client2continent;
using ui::PopupType;

void RegisterTroopPopups() {
  ui::UIManager::RegisterPopupController<UnitTrainingUI>(PopupType::UnitTraining);
  ui::UIManager::RegisterPopupController<UnitInfoUI>(PopupType::UnitInfo);
  ui::UIManager::RegisterPopupController<HospitalPopupUI>(PopupType::Hospital);
  // The building check opens the workshop's screen by type; it starts on the saved weapon.
  ui::UIManager::RegisterPopupController(PopupType::DefenseWeapon, [](engine::Object& o) {
    auto* ui = o.AddComponent<DefenseWeaponUI>();
    ui->SetData(nDataTables::DefenseWeaponType::DWT_None);
    // The cast gives the lambda the common base pointer as its return type instead of
    // DefenseWeaponUI*.
    return static_cast<ui::PopupController*>(ui);
  });
  ui::UIManager::RegisterPopupController<DefenseWeaponInfoUI>(PopupType::DefenseWeaponInfo);
  ui::UIManager::RegisterPopupController<DrillGroundInfoUI>(PopupType::DrillGroundInfo);
  ui::UIManager::RegisterPopupController<DrillGroundPresetUI>(PopupType::DrillGroundPreset);
  ui::UIManager::RegisterPopupController<DrillGroundnitPresetRenameUI>(
      PopupType::DrillGroundPresetRename);
  ui::UIManager::RegisterPopupController<TrainingCountItemSelectUI>(
      PopupType::TrainingCountItemSelect);
}

void OpenUnitTraining(const pc::BuildingObj& barrack) {
  // MakePopup can yield null; the data is then dropped and the caller is not told.
  if (auto* ui =
          ui::UIManager::instance()->MakePopup<UnitTrainingUI>(PopupType::UnitTraining, true))
    ui->SetData(barrack);
}

void OpenUnitInfo(const std::vector<nDataTables::UnitType>& types, nDataTables::UnitType shown,
                  UnitInfoPopupType kind) {
  if (auto* info = ui::UIManager::instance()->MakePopup<UnitInfoUI>(PopupType::UnitInfo))
    info->SetData(types, shown, kind);
}

// The callback may run many times while the popup stays open, once per tap, and receives a default
// InvenItem when the choice is cleared.
void OpenTrainingCountItemSelect(const pc::InvenItem& chosen,
                                 std::function<void(const pc::InvenItem&)> onSelect) {
  if (auto* popup = ui::UIManager::instance()->MakePopup<TrainingCountItemSelectUI>(
          PopupType::TrainingCountItemSelect))
    popup->SetInfo(chosen, std::move(onSelect));
}

void OpenDefenseWeaponInfo(const nDataTables::cDefenseWeaponLineUp& row) {
  if (auto* info =
          ui::UIManager::instance()->MakePopup<DefenseWeaponInfoUI>(PopupType::DefenseWeaponInfo))
    info->SetData(row);
}

void OpenPresetEditor(nDataTables::MarchPresetType type) {
  if (auto* editor =
          ui::UIManager::instance()->MakePopup<DrillGroundPresetUI>(PopupType::DrillGroundPreset))
    editor->SetData(type);
}

// Has three outcomes: the notice when there is no academy, nothing at all when the technology has
// no attribute row, and otherwise the building check, which decides whether the tree opens.
void OpenAcademyFor(nDataTables::TechnologyType tech, const std::string& noAcademyNotice) {
  const auto& town = core::GameData::MyTownInfo;
  // A town that is not loaded yet counts as one without an academy. Testing it first also keeps
  // the lookup from going through a null holder.
  if (!town || !town->GetBuildingObj(nDataTables::BuildingType::BT_Academy)) {
    TroopHub::Get().Notify(noAcademyNotice);
    return;
  }
  const auto* attr = research::TechAttribute(tech);
  if (!attr) return;
  const auto category = attr->TechnologyCategoryType;
  // Category and technology are captured by value because the check may call back after this
  // function has returned, when its locals are gone.
  TroopHub::Get().MakePopupAbleCheck(nDataTables::BuildingType::BT_Academy,
                                     [category, tech] { OpenAcademyTechTree(category, tech); });
}

// Lets screens open the boost popup through the light opener header, where BoostItemKind is only
// declared, without including the working list's header.
void OpenBoostItems(BoostItemKind kind, const pc::BuildingObj* building) {
  OpenBoostItem(kind, building);
}

}  // namespace town
