// Sending the player to a place on the world map from wherever they are: popups close, a camera
// that follows a march stops, the town gives way to the map (the move runs once the map is
// built), and the view's own viewport moves take over.
//
//   rules::GameUtils::MoveField({120, 340}, [] { ... });   // from the town: the map opens there
//   rules::GameUtils::MoveFieldWithActionBtn({501, 499});    // and that tile's ring opens
//
// These rules live with the map view because they drive it. Hazards: main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Delegates.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/WorldEnums.h"

namespace engine {
class Object;
}

namespace rules::GameUtils {

void MoveField();
void MoveField(const std::vector<int32_t>& _MovedPos);
void MoveField(const std::vector<int32_t>& _MovedPos, core::voidDelegate _CB);
void MoveField(const std::vector<int32_t>& _MovedPos, bool _Point, core::voidDelegate _CB);
void MoveFieldWithActionBtn(const std::vector<int32_t>& _MovedPos);
void MoveFieldWithMoveObj(const std::vector<int32_t>& _Coordinate,
                          nDataTables::FieldObjType _FieldObjType,
                          nDataTables::StackableType _StackableType, bool _Preview);
void StopMoveCamera();
// The deferred return to the map after a continent move: two frames, then MoveField when a
// continent move was asked for.
void MoveInitField();
// Makes child a child of parent with local scale 1, position 0 and rotation 0.
engine::Object* AddChild(engine::Object& parent, engine::Object& child);

}  // namespace rules::GameUtils
