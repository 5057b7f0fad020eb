// Registers the alliance activity screens (weekly missions, the emperor's way and its
// donations, the monster gate, the daily missions, achievements, the shop and its history) as
// the popups of their types.
//
//   alliance::RegisterAllianceActivityScreens();   // once, by the composition root
#pragma once

namespace alliance {

void RegisterAllianceActivityScreens();

}  // namespace alliance
