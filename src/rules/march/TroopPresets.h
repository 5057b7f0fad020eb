// The drill ground's troop presets on the device: one JSON text per preset slot under the
// lord-local key LSK_TroopPresetSetting with the slot as option number, mirrored in
// GameData::MyTownInfo.TroopPresetList.
//
//   rules::GameUtils::SaveMarchPresetData(MarchPresetType::MPT_First, "Raid", units);
#pragma once

#include <string>
#include <vector>

#include "core/MarchPreset.h"
#include "tables/enums/UnitEnums.h"

namespace rules::GameUtils {

void SaveMarchPresetData(nDataTables::MarchPresetType _type, const std::string& presetName,
                         const std::vector<core::UnitObj_Serialized>& unitList);

}  // namespace rules::GameUtils
