// The town's requests carried out by the hub's typed town requests, so that a tap in the town
// reaches the continent server. Names the hub has no request for yet are logged by the hub.
//
//   town::InstallTownActionsHub();                    // once, by the executable
//   town::TownActions::Get().Request("ReqUpgradeBuilding", 1);   // sends UpgradeBuilding
#pragma once

#include <cstdint>
#include <string_view>

namespace packet_client2continent {
struct HammerObj;
}

namespace town {

void InstallTownActionsHub();
// Whether a request name has a typed hub request behind it.
bool HubHasTownRequest(std::string_view name);
// The town's hammer working in a slot, if any.
const packet_client2continent::HammerObj* HammerInSlot(int32_t slot);

}  // namespace town
