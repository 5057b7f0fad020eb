/*
 * Switches scene objects on and off, destroys them, and keeps a caller's routine handle in step
 * with what it runs. The component form of SetActive goes through the object form, so both share
 * its null and destroyed checks. No state is kept here: handles and object pointers belong to the
 * caller and are changed through references.
 */
#include "rules/device/SceneUtils.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"

namespace rules::GameUtils {

void SetActive(bool active, std::span<engine::Object* const> objects) {
  for (engine::Object* o : objects)
    if (o && !o->IsDestroyed() && o->ActiveSelf() != active) o->SetActive(active);
}

void SetActive(bool active, std::span<engine::Component* const> components) {
  for (engine::Component* c : components)
    if (c) {
      engine::Object* o = &c->GetObject();
      SetActive(active, std::span<engine::Object* const>(&o, 1));
    }
}

void Destroy(engine::Object*& object) {
  if (!object) return;
  object->GetEngine().Destroy(object);
  object = nullptr;
}

void StartCoroutine_Utils(engine::Component* owner, engine::RoutineHandle& held,
                          engine::Routine routine) {
  // A missing or inactive owner leaves the held routine as it was, neither stopped nor replaced.
  if (!owner || !owner->IsActiveAndEnabled()) return;
  held.Stop();
  held = owner->StartRoutine(std::move(routine));
}

void StopCoroutine_Utils(engine::Component* owner, engine::RoutineHandle& held) {
  if (!owner || !held.Valid()) return;
  held.Stop();
  held = engine::RoutineHandle();
}

bool CheckDelayedResetDataByRepeatWorkType(std::span<const nDataTables::RepeatWorkType> delayed,
                                           nDataTables::RepeatWorkType type) {
  // An empty list gives false and no popup.
  if (std::find(delayed.begin(), delayed.end(), type) == delayed.end()) return false;
  ShowOKPopup(LocalText("String_UI_OK", 100043));
  return true;
}

}  // namespace rules::GameUtils
