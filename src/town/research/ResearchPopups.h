// The academy's popup controllers, registered with the UI manager in one place.
#pragma once

namespace town {

void RegisterResearchPopups();

}  // namespace town
