// The screens that move resources and troops between members and alliance buildings: the
// depot's storage, the trading post, the support step, a march's troops and the embassy.
#pragma once

namespace alliance {

// Registers their popups and fills the hub's openers; once, from the composition root.
void RegisterAllianceResourceScreens();

}  // namespace alliance
