/*
 * Passes a component's enable and routine requests to the engine reached through its object, and
 * copes with having no object yet.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

Component::~Component() = default;

Engine& Component::GetEngine() const { return object_->GetEngine(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before the engine is called, so hooks that run from there already see the new value.
  enabled_ = enabled;
  // An unattached component only remembers the flag.
  if (destroyed_ || !object_) return;
  if (enabled) {
    if (object_->ActiveInHierarchy()) GetEngine().ActivateComponent(this);
  } else {
    GetEngine().DeactivateComponent(this);
  }
}

bool Component::IsActiveAndEnabled() const {
  return object_ && !destroyed_ && enabled_ && object_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_) {
    log::Error("StartRoutine refused: the component is not attached to an object");
    return RoutineHandle();
  }
  return GetEngine().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (object_) GetEngine().StopRoutines(*this);
}

}  // namespace engine
