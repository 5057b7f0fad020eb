// The town's own popup controllers (upgrade, building move, age advance), registered with the
// UI manager together with the town view.
#pragma once

namespace town {

void RegisterTownPopups();

}  // namespace town
