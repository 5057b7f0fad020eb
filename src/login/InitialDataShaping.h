// The lord's device-stored options that the login loads before asking for the tutorial step:
// the town's thief count and three display options. Each writes its default when the lord has
// no value yet (rules/device/LocalSave.h keys them by the logged-in lord).
//
//   base::Random rng(seed);
//   login::LoadDeviceStoredOptions(rng);   // after the town holder was filled
#pragma once

#include <cstdint>

namespace base {
class Random;
}

namespace login {

// The saved count plus 5 to 8 new thieves, at most 12; saved back.
int32_t SetThiefData(base::Random& rng);
void SetCorrectionColor();
void SetPriorityWithMarchAndBuilding();
void SetShowBuildingNameOnDrag();

// The troop presets (login/LoginShaping.h) and the four above, in the login's order.
void LoadDeviceStoredOptions(base::Random& rng);

}  // namespace login
