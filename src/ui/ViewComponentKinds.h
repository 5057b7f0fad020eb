// Registers the template kinds of the view components that only templates carry: field model
// animations, the viewport and distance helpers, render order and the material tweens.
#pragma once

namespace ui {
void RegisterViewComponentKinds();
}  // namespace ui
