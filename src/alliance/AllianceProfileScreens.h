// Registers the screens through which members shape their alliance's face: the contribution
// ranking and its rewards, the profile changes (name, initial, language, admission rule,
// declaration, notice, rank names) and the symbol editor, as the popups of their types.
//
//   alliance::RegisterAllianceProfileScreens();   // once, by the composition root
#pragma once

namespace alliance {

void RegisterAllianceProfileScreens();

}  // namespace alliance
