// The quest navigation in the town: the camera's moves to a building or a build point (with the
// pointer over it and a callback on arrival), the target building's action ring with one button
// highlighted, and the town branch that picks the building or screen of a user action.
//
//   rules::GameUtils::MoveToBuildingAndActionButtonEffectOn(BuildingType::BT_Castle,
//                                                           ActionButtonType::ABT_Upgrade);
//   rules::GameUtils::_MoveToQuestTarget_Town(UserActionType::UAT_UnitTraining, "UT_Axeman", 10);
//
// Nothing here fails its caller: a missing town, building or row ends the move quietly. The
// callbacks after a camera move find their building again by its point. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/Delegates.h"
#include "engine/Math.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"

namespace rules::GameUtils {

// The camera move primitive: zoom to the point at the current size in 0.3 s; on arrival the
// pointer (when asked) and then the callback.
void MoveTownCamera(int32_t pointIdx, bool pointer = false, core::voidDelegate cb = nullptr);
// To the first building of the type, or (missing, or findFreePoint) to the type's free point,
// leaving the BuildingType hint.
void MoveTownCamera(nDataTables::BuildingType type, bool pointer, bool findFreePoint);
inline void MoveTownCamera(nDataTables::BuildingType type, bool pointer = false) {
  MoveTownCamera(type, pointer, false);
}
void MoveTownCamera(engine::Vec3 localPosition);

// Camera to the target building of the type: idle with `exist`, that runs on arrival (without,
// the pointer shows); busy, or missing (then to the free point), the pointer and `other`.
void FindTargetBuildingAndEvent(nDataTables::BuildingType type, core::voidDelegate exist = nullptr,
                                core::voidDelegate other = nullptr);
// Camera to the target; when idle its ring opens with the button highlighted.
void MoveToBuildingAndActionButtonEffectOn(nDataTables::BuildingType type,
                                           nDataTables::ActionButtonType button);

void _MoveToQuestTarget_Town(nDataTables::UserActionType type, const std::string& purpose,
                             int64_t purposeCount);

}  // namespace rules::GameUtils
