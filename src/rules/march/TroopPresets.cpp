/*
 * Stores troop presets on the device as JSON text and reads them back, and rewrites the last
 * trained unit kept for each footman barrack when the lord's nation changes. Saving also refreshes
 * the town's in-memory preset list, while loading reads only the device text and leaves that list
 * as it was. The barrack part works on the device entries alone, keyed by building position.
 */
#include "rules/march/TroopPresets.h"

#include <memory>

#include "base/RecordJson.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/CoreRecords.h"
#include "rules/device/LocalSave.h"
#include "tables/groups/UnitTable.h"

namespace rules::GameUtils {

void SaveMarchPresetData(nDataTables::MarchPresetType _type, const std::string& presetName,
                         const std::vector<core::UnitObj_Serialized>& unitList) {
  auto preset = std::make_shared<core::MarchPresetData>();
  preset->presetName = presetName;
  preset->unitList = unitList;
  SaveLocalData(nDataTables::LocalSaveKey::LSK_TroopPresetSetting, static_cast<int32_t>(_type),
                std::string_view(base::ToJsonText(*preset)));
  // The town list gets the object just written, so its readers see the new preset without a load;
  // with no town, only the device copy changes.
  if (core::GameData::MyTownInfo) core::GameData::MyTownInfo->TroopPresetList[_type] = preset;
}

std::shared_ptr<core::MarchPresetData> LordMarchPresetData(nDataTables::MarchPresetType _type) {
  std::string text;
  LoadLocalData(nDataTables::LocalSaveKey::LSK_TroopPresetSetting, static_cast<int32_t>(_type),
                text);
  // An empty text counts as no preset, so the JSON reader is not run on it.
  if (text.empty()) return nullptr;
  auto preset = std::make_shared<core::MarchPresetData>();
  if (const base::ReadStatus st = base::FromJsonText(text, *preset); !st) {
    // A damaged slot reads as empty; the preset screens write it anew.
    core::Debug::Log("troop preset " + std::to_string(static_cast<int>(_type)) +
                     " unreadable: " + st.message);
    return nullptr;
  }
  return preset;
}

void AlterBarrackLastUnitData(nDataTables::NationType curNation,
                              nDataTables::NationType targetNation) {
  const auto& town = core::GameData::MyTownInfo;
  auto units = datatables::UnitTable();
  if (!town || !units) return;
  const auto& matching = units->Unit_SpecialUnitMatching;
  for (const auto* building :
       town->GetBuildingObjList(nDataTables::BuildingType::BT_FootmanBarrack)) {
    int32_t stored = 0;
    LoadLocalData(nDataTables::LocalSaveKey::LSK_LastTrainedUnit, building->Pos, stored);
    // Fixed before both loops, so the first loop's write does not feed the second. If u is a
    // special unit saved as its base unit, the second loop still searches for u, not for that base
    // unit.
    const auto u = static_cast<nDataTables::UnitType>(stored);
    for (const auto& row : matching) {
      if (row.NationType == curNation && row.SpecialUnit == u) {
        SaveLocalData(nDataTables::LocalSaveKey::LSK_LastTrainedUnit, building->Pos,
                      static_cast<int32_t>(row.BaseUnit));
        break;
      }
    }
    for (const auto& row : matching) {
      if (row.NationType == targetNation && row.BaseUnit == u) {
        SaveLocalData(nDataTables::LocalSaveKey::LSK_LastTrainedUnit, building->Pos,
                      static_cast<int32_t>(row.SpecialUnit));
        break;
      }
    }
  }
}

}  // namespace rules::GameUtils
