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
  // pixels of size, so it is converted. The shot goes closer than a player may zoom: the
  // tracking routine holds neither the zoom limits nor the town's area.
  if (auto* cam = view->GetEngine().FindComponent<UIDraggableTownCamera>())
    cam->StartTrackingTarget(model, cam->WorldZoomToSize(0.3f), 2.5f, 0.7f, 0.7f);
  if (ui::EffectManager::HasInstance())
    if (engine::Object* effect = ui::EffectManager::instance()->GetOriginalObject(
            nDataTables::DisplayEffect::DE_Town_GetGreatmanZoomIn))
      view->GetEngine().Instantiate(*effect, model);
  if (auto* walker = model->GetComponent<WaypointFollower>())
    walker->WaitSecWithAnimation(walker->BaseAni_Idle, 4.2f);
  return true;
}

}  // namespace town
