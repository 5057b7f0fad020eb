// A troop preset of the drill ground: a name and the units it sends. Kept on the device as JSON
// of this record ("presetName", "unitList" of {"Type", "Count"}), one text per preset slot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace core {

#define REC_UnitObj_Serialized(F) \
  F(uint16_t, Type, NONE)         \
  F(int32_t, Count, NONE)
CLIENT_RECORD(UnitObj_Serialized, REC_UnitObj_Serialized)

#define REC_MarchPresetData(F)     \
  F(std::string, presetName, NONE) \
  F(std::vector<::core::UnitObj_Serialized>, unitList, NONE)
CLIENT_RECORD(MarchPresetData, REC_MarchPresetData)

}  // namespace core
