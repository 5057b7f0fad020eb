// The popup controllers of the town's building and defence screens (castle level, buffs, statue,
// prisoners, watch tower, wall, resting place), registered with the town's own popups.
#pragma once

namespace town {

void RegisterTownScreenPopups();

}  // namespace town
