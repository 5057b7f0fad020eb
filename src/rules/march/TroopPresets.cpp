#include "rules/march/TroopPresets.h"

#include <memory>

#include "base/RecordJson.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "rules/device/LocalSave.h"

namespace rules::GameUtils {

void SaveMarchPresetData(nDataTables::MarchPresetType _type, const std::string& presetName,
                         const std::vector<core::UnitObj_Serialized>& unitList) {
  auto preset = std::make_shared<core::MarchPresetData>();
  preset->presetName = presetName;
  preset->unitList = unitList;
  SaveLocalData(nDataTables::LocalSaveKey::LSK_TroopPresetSetting, static_cast<int32_t>(_type),
                std::string_view(base::ToJsonText(*preset)));
  if (core::GameData::MyTownInfo) core::GameData::MyTownInfo->TroopPresetList[_type] = preset;
}

}  // namespace rules::GameUtils
