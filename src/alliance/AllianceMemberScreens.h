// The screens that run an alliance from the inside: its members and their actions, the
// management and configuration screens, help, polls and the alliance's map marks. Registers
// their popups by type and fills the lobby's and the information popup's member panels.
//
//   alliance::RegisterAllianceMemberScreens();   // the composition root, once
//
// Main thread only.
#pragma once

namespace alliance {

void RegisterAllianceMemberScreens();

}  // namespace alliance
