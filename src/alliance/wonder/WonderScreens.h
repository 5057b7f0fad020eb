// The wonder screens' popups: the overview, the detail, the history and a guardian's detail.
//
//   alliance::RegisterWonderScreens();   // once, in the composition root
#pragma once

namespace alliance {

void RegisterWonderScreens();

}  // namespace alliance
