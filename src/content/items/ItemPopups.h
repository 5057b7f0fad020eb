// The item popups' controllers, registered once before the town's popups open, and the hooks
// through which the shared use-or-buy button reaches the hub's item popups and the shop.
#pragma once

namespace content {

void RegisterItemPopups();
void InstallItemHooks();
void UninstallItemHooks();

}  // namespace content
