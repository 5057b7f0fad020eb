// Opening the troop and defence popups from one another: each opener makes the popup through
// the UI manager and hands it its data before it starts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "ui/PopupType.h"

namespace nDataTables {
struct cDefenseWeaponLineUp;
}

namespace town {

// Where the unit information was opened from; it decides what may be dismissed.
enum class UnitInfoPopupType { Barrack = 0, DrillGround = 1, Hospital = 2, Spirit = 3 };

void OpenUnitInfo(const std::vector<nDataTables::UnitType>& types, nDataTables::UnitType shown,
                  UnitInfoPopupType kind);
void OpenTrainingCountItemSelect(
    const packet_client2continent::InvenItem& chosen,
    std::function<void(const packet_client2continent::InvenItem&)> onSelect);
void OpenDefenseWeaponInfo(const nDataTables::cDefenseWeaponLineUp& row);
void OpenPresetEditor(nDataTables::MarchPresetType type);
// The academy's tree at the technology's category, through the academy's building check; the
// notice when the town has no academy.
void OpenAcademyFor(nDataTables::TechnologyType tech, const std::string& noAcademyNotice);
enum class BoostItemKind;  // town/buildings/WorkingListPopup.h

// The speed-up item popup for that work (the training's building; none for the others).
void OpenBoostItems(BoostItemKind kind,
                    const packet_client2continent::BuildingObj* building = nullptr);

}  // namespace town
