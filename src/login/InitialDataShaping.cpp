/*
 * Brings the options kept on the device into core::GameData::MyTownInfo, which must be filled
 * before any of this runs. Each setter writes a default when its key is absent and then loads the
 * value, so a first login and a later one take the same path. The thief count differs: it grows by
 * a random draw and is written back.
 */
#include "login/InitialDataShaping.h"

#include <algorithm>

#include "base/Random.h"
#include "base/SaturatingCast.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "login/LoginShaping.h"
#include "rules/device/LocalSave.h"

namespace login {

namespace G = rules::GameUtils;
using nDataTables::LocalSaveKey;

int32_t SetThiefData(base::Random& rng) {
  if (!G::HasKey(LocalSaveKey::LSK_ThiefCount)) G::SaveLocalData(LocalSaveKey::LSK_ThiefCount, 0);
  int32_t saved = 0;
  G::LoadLocalData(LocalSaveKey::LSK_ThiefCount, saved);
  // The + 1 is there because Range leaves out its upper bound: for bounds 5 and 8 it can draw 8
  // but not 9.
  const int32_t spawned = rng.Range(core::GameConst::LoginSpawnThiefCount_Min,
                                    core::GameConst::LoginSpawnThiefCount_Max + 1);
  // The store is the device's: a damaged count clamps like any other instead of overflowing.
  const int32_t count =
      std::clamp(base::SaturatingAdd(saved, spawned), 0, core::GameConst::MaxSpawnThiefLimitCount);
  // With 10 saved and 6 drawn, 16 is cut to the limit of 12; a stored -20 would give -14 and so 0.
  core::GameData::MyTownInfo->TownThiefCount = count;
  // The next login adds to this sum, not to the old value.
  G::SaveLocalData(LocalSaveKey::LSK_ThiefCount, count);
  return count;
}

void SetCorrectionColor() {
  if (!G::HasKey(LocalSaveKey::LSK_CorrectionColor))
    G::SaveLocalData(LocalSaveKey::LSK_CorrectionColor, false);
  G::LoadLocalData(LocalSaveKey::LSK_CorrectionColor,
                   core::GameData::MyTownInfo->checkCorrectionColor);
}

void SetPriorityWithMarchAndBuilding() {
  if (!G::HasKey(LocalSaveKey::LSK_PriorityWithMarchAndBuilding))
    G::SaveLocalData(LocalSaveKey::LSK_PriorityWithMarchAndBuilding, int32_t{0});
  int32_t value = 0;
  G::LoadLocalData(LocalSaveKey::LSK_PriorityWithMarchAndBuilding, value);
  // An unknown stored number falls back to the default.
  core::GameData::MyTownInfo->priorityWithMarchAndBuilding =
      value == 1 ? core::PriorityWithMarchAndBuilding::Building
                 : core::PriorityWithMarchAndBuilding::March;
}

void SetShowBuildingNameOnDrag() {
  if (!G::HasKey(LocalSaveKey::LSK_ShowBuildingNameOnDrag))
    G::SaveLocalData(LocalSaveKey::LSK_ShowBuildingNameOnDrag, true);
  G::LoadLocalData(LocalSaveKey::LSK_ShowBuildingNameOnDrag,
                   core::GameData::MyTownInfo->checkShowBuildingNameOnDrag);
}

void LoadDeviceStoredOptions(base::Random& rng) {
  LoadTroopPreset();
  // The returned count is not needed here, as it is already in MyTownInfo.
  SetThiefData(rng);
  SetCorrectionColor();
  SetPriorityWithMarchAndBuilding();
  SetShowBuildingNameOnDrag();
}

}  // namespace login
