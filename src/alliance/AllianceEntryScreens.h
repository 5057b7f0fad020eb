// Registers the screens through which a lord finds, founds and joins an alliance (the list and
// search, creation, information and privileges, admissions, invitations and recommendations,
// and the national flag) as the popups of their types.
//
//   alliance::RegisterAllianceEntryScreens();   // once, by the composition root
#pragma once

namespace alliance {

void RegisterAllianceEntryScreens();

}  // namespace alliance
