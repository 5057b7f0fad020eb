/*
 * Lets a screen borrow the town camera, by saving its local position and size, moving it to a
 * building's marker and tweening it back later.
 */
#include "town/TownCameraTrips.h"

#include "rules/town/TownHolder.h"
#include "town/MyTownUI.h"
#include "town/TownCamera.h"

namespace town {

UIDraggableTownCamera* CurrentTownCamera() {
  MyTownUI* view = MyTownUI::Current();
  return view ? view->TownCamera() : nullptr;
}

bool TownCameraOrigin::Save() {
  UIDraggableTownCamera* cam = CurrentTownCamera();
  // A failed save leaves an earlier saved origin as it was.
  if (!cam) return false;
  pos = cam->GetObject().LocalPosition();
  zoom = cam->ZoomSize();
  saved = true;
  return true;
}

void TownCameraOrigin::Restore() const {
  if (!saved) return;
  if (UIDraggableTownCamera* cam = CurrentTownCamera()) cam->ZoomToTarget(pos, zoom, 0.3f);
}

void ZoomTownCameraTo(nDataTables::BuildingType type) {
  MyTownUI* view = MyTownUI::Current();
  UIDraggableTownCamera* cam = view ? view->TownCamera() : nullptr;
  const auto* building = rules::GameUtils::FirstBuilding(type);
  // Each lookup depends on the one before, so a missing view, camera, building or point ends in a
  // null marker and no move.
  engine::Object* point = cam && building ? view->FindBuildPoint(building->Pos) : nullptr;
  const auto* marker = point ? point->GetComponent<BuildingCamPos>() : nullptr;
  if (marker) marker->ZoomToPos(BuildingCamPos::eZoomType::Big, *cam);
}

}  // namespace town
