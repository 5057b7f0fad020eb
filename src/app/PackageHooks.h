// The cash packages' rules as the HUD reads them, and the package screens and the store
// purchase as the hub reaches them, installed by the composition root.
#pragma once

namespace app {

void InstallPackageHooks();
void UninstallPackageHooks();

}  // namespace app
