// The quest layer's hooks into the HUD and the town: the quest buttons' counts, the quest-board
// badge source and the great men's quest-board badges.
//
//   app::InstallQuestHooks();     // with the other hooks of the composition root
//   app::UninstallQuestHooks();
#pragma once

namespace app {

void InstallQuestHooks();
void UninstallQuestHooks();

}  // namespace app
