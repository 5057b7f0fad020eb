// Small widget steps the town's building and defence screens share.
#pragma once

#include "engine/Object.h"
#include "widgets/Controls.h"
#include "widgets/UICamera.h"

namespace town {

inline void SetButtonEnabled(widgets::UIButton& button, bool enabled) {
  widgets::SetButtonEnabled(&button, enabled);
}

}  // namespace town
