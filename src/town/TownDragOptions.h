// The town camera's drag and zoom parameters for the developer panel (ui::DragTest).
#pragma once

namespace town {

// Gives the panel the parameters of the town view's zoom camera, read when the panel opens.
void RegisterTownDragOptions();

}  // namespace town
