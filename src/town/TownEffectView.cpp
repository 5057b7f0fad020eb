/*
 * Connects the effect manager to the town view from Awake until OnDestroy. In between, calls are
 * answered from the MyTownUI on the same object and the first zoom camera below it.
 */
#include "town/TownEffectView.h"

#include "engine/Object.h"
#include "town/MyTownUI.h"
#include "town/TownCamera.h"

namespace town {

void TownEffectView::Awake() { ui::EffectManager::instance()->SetTownView(this); }

void TownEffectView::OnDestroy() {
  if (ui::EffectManager::HasInstance()) ui::EffectManager::instance()->ClearTownView(this);
}

engine::Object* TownEffectView::FindBuildPoint(int pointIdx) {
  auto* view = GetObject().GetComponent<MyTownUI>();
  return view ? view->FindBuildPoint(pointIdx) : nullptr;
}

engine::Object* TownEffectView::AddBuildingParts(int pointIdx, const engine::Object& original) {
  engine::Object* point = FindBuildPoint(pointIdx);
  if (!point) return nullptr;
  // Copies gather under one "parts" child, made on first use. Resetting the local transform puts
  // the copy exactly on that child whatever the original's placement was.
  engine::Object* parts = point->Find("parts");
  if (!parts) parts = point->CreateChild("parts");
  engine::Object* o = GetEngine().Instantiate(original, parts);
  o->SetName(original.Name());
  o->SetLocalPosition({});
  o->SetLocalRotation({});
  o->SetLocalScale(engine::Vec3::One());
  o->SetLayer(parts->Layer());
  o->SetActive(true);
  return o;
}

void TownEffectView::ZoomToTarget(engine::Vec3 localPos, float duration,
                                  core::voidDelegate onDone) {
  auto* camera = GetObject().GetComponentInChildren<ZoomDragCamera>(true);
  if (!camera) {
    if (onDone) onDone();
    return;
  }
  // Passing the camera's current zoom size makes this a pan: the place changes and the size stays.
  camera->ZoomToTarget(localPos, camera->ZoomSize(), duration, std::move(onDone));
}

}  // namespace town
