// A screen's trip of the town camera: where it stood before the screen moved it, and the move
// back when the screen closes.
//
//   TownCameraOrigin origin;
//   if (origin.Save()) ZoomTownCameraTo(nDataTables::BuildingType::BT_Statue);  // in Start
//   origin.Restore();                                                           // in OnDestroy
//
// Without a town on screen nothing is saved and nothing moves.
#pragma once

#include "engine/Math.h"
#include "tables/enums/TownEnums.h"

namespace town {

class UIDraggableTownCamera;

// The camera of the town on screen, or nullptr.
UIDraggableTownCamera* CurrentTownCamera();

struct TownCameraOrigin {
  engine::Vec3 pos{};
  float zoom = 0;
  bool saved = false;

  // Keeps the town camera's place and zoom; false without a town.
  bool Save();
  // Back to the kept place and zoom in 0.3 s, if one was kept.
  void Restore() const;
};

// Zooms the town camera onto the point of the first building of the type (its near view).
void ZoomTownCameraTo(nDataTables::BuildingType type);

}  // namespace town
