// The town's requests carried out by the hub's typed town requests, so that a tap in the town
// reaches the continent server. Names the hub has no request for yet are logged by the hub.
//
//   town::InstallTownActionsHub();                    // once, by the executable
//   town::TownActions::Get().Request("ReqUpgradeBuilding", 1);   // sends UpgradeBuilding
#pragma once

#include <string_view>
#include <vector>

namespace town {

void InstallTownActionsHub();
// Whether a request name has a typed hub request behind it.
bool HubHasTownRequest(std::string_view name);
// Every name of the table, in table order.
std::vector<std::string_view> HubTownRequestNames();

}  // namespace town
