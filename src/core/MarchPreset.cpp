/*
 * Defines the two preset records from their header field lists.
 */
#include "core/MarchPreset.h"

namespace core {

CLIENT_RECORD_DEFINE(UnitObj_Serialized, REC_UnitObj_Serialized)
CLIENT_RECORD_DEFINE(MarchPresetData, REC_MarchPresetData)

}  // namespace core
