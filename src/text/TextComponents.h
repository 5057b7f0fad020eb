// Lets view templates carry the text components: "QorLocalize" (settings LocalFileName, key,
// fixEnabled) and "ArabicModifier" (debug, isChatting).
//
//   text::RegisterTextComponents();    // once at start-up, before templates are built
#pragma once

namespace text {

void RegisterTextComponents();

}  // namespace text
