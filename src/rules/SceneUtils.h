// Scene-object helpers many views share, and the guard that stops the player while a daily
// reset is still being applied.
#pragma once

#include <span>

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
// True (and the OK popup) while the kind's reset data is still delayed.
bool CheckDelayedResetDataByRepeatWorkType(std::span<const nDataTables::RepeatWorkType> delayed,
                                           nDataTables::RepeatWorkType _RepeatWorkType);

}  // namespace rules::GameUtils
