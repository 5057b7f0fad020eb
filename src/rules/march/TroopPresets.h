// The drill ground's troop presets on the device: one JSON text per preset slot under the
// lord-local key LSK_TroopPresetSetting with the slot as option number, mirrored in
// GameData::MyTownInfo.TroopPresetList; and the unit each footman barrack last trained, kept
// in step with the lord's nation.
//
//   rules::GameUtils::SaveMarchPresetData(MarchPresetType::MPT_First, "Raid", units);
//   auto preset = rules::GameUtils::LordMarchPresetData(MarchPresetType::MPT_First);  // or null
#pragma once

#include <string>
#include <vector>

#include <memory>

#include "core/MarchPreset.h"
#include "tables/enums/UnitEnums.h"

namespace nDataTables {
enum class NationType : int32_t;
}

namespace rules::GameUtils {

void SaveMarchPresetData(nDataTables::MarchPresetType _type, const std::string& presetName,
                         const std::vector<core::UnitObj_Serialized>& unitList);
// The preset saved for the slot; null when none is, or when the saved text does not read.
std::shared_ptr<core::MarchPresetData> LordMarchPresetData(nDataTables::MarchPresetType _type);
// A special unit of the old nation becomes its base unit, a base unit the new nation's special
// unit; both tests read the unit stored before, and where both match the second wins.
void AlterBarrackLastUnitData(nDataTables::NationType curNation,
                              nDataTables::NationType targetNation);

}  // namespace rules::GameUtils
