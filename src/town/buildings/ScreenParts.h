// Small widget steps the town's building and defence screens share.
#pragma once

#include "engine/Object.h"
#include "widgets/Controls.h"
#include "widgets/UICamera.h"

namespace town {

// A synthesized button has no collider to switch, so it would always read as enabled: give it
// one first.
inline void SetButtonEnabled(widgets::UIButton& button, bool enabled) {
  engine::Object& o = button.GetObject();
  if (!o.GetComponent<widgets::BoxCollider>()) o.AddComponent<widgets::BoxCollider>();
  button.SetIsEnabled(enabled);
}

}  // namespace town
