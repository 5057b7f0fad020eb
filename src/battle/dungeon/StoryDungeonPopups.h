// The story dungeon's popups and the seams they fill: the hub's run (the explore screen, the
// unit selection's close) and the card battle's boss fight (its result, its reward, its leave
// check).
//
//   battle::RegisterStoryDungeonPopups();   // at start-up, once
//   battle::InstallStoryDungeonHooks();     // Uninstall empties them again
#pragma once

namespace battle {

void RegisterStoryDungeonPopups();
void InstallStoryDungeonHooks();
void UninstallStoryDungeonHooks();

}  // namespace battle
