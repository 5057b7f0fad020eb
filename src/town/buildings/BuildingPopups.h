// The building screens' popup controllers, registered with the UI manager in one place.
#pragma once

namespace town {

void RegisterBuildingPopups();

}  // namespace town
