// The event screens and what the HUD and the buff list read of the events, installed by the
// composition root.
#pragma once

namespace app {

void InstallEventHooks();
void UninstallEventHooks();

}  // namespace app
