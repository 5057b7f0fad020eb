// Scene-object helpers many views share, and the guard that stops the player while a daily
// reset is still being applied.
#pragma once

#include <span>

#include "engine/Routine.h"

#include "tables/enums/TownEnums.h"

namespace engine {
class Object;
class Component;
}  // namespace engine

namespace rules::GameUtils {

// Switches every existing object whose own state differs; missing entries are skipped.
void SetActive(bool _Active, std::span<engine::Object* const> _ObjArray);
void SetActive(bool _Active, std::span<engine::Component* const> _ObjArray);
// Destroys the object when there is one and clears the reference.
void Destroy(engine::Object*& _DestroyObj);
// Only on an active, enabled component: the routine held in the reference is stopped and the
// new one started in its place, so one reference never runs two copies.
void StartCoroutine_Utils(engine::Component* _AddedObj, engine::RoutineHandle& _CoroutineValueable,
                          engine::Routine _CoroutineMethod);
void StopCoroutine_Utils(engine::Component* _AddedObj, engine::RoutineHandle& _CoroutineValueable);
// True (and the OK popup) while the kind's reset data is still delayed.
bool CheckDelayedResetDataByRepeatWorkType(std::span<const nDataTables::RepeatWorkType> delayed,
                                           nDataTables::RepeatWorkType _RepeatWorkType);

}  // namespace rules::GameUtils
