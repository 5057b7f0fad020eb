#include "town/GreatmanTownEntrance.h"

#include "tables/enums/EffectEnums.h"
#include "town/MyTownUI.h"
#include "town/TownCamera.h"
#include "town/WaypointFollower.h"
#include "ui/EffectManager.h"

namespace town {

bool PlayGreatmanTownEntrance(nDataTables::GreatManType type) {
  MyTownUI* view = MyTownUI::Current();
  engine::Object* model = view ? view->CreateGreatmanModel(type, false) : nullptr;
  if (!model) return false;
  // The close-up's zoom is 0.3 of the screen's height in world units; the camera counts in
  // pixels of size, so it is converted (and kept at the camera's closest zoom).
  if (auto* cam = view->GetEngine().FindComponent<UIDraggableTownCamera>())
    cam->StartTrackingTarget(model, cam->SizeForWorldZoom(0.3f), 2.5f, 0.7f, 0.7f);
  if (ui::EffectManager::HasInstance())
    if (engine::Object* effect = ui::EffectManager::instance()->GetOriginalObject(
            nDataTables::DisplayEffect::DE_Town_GetGreatmanZoomIn))
      view->GetEngine().Instantiate(*effect, model);
  if (auto* walker = model->GetComponent<WaypointFollower>())
    walker->WaitSecWithAnimation(walker->BaseAni_Idle, 4.2f);
  return true;
}

}  // namespace town
