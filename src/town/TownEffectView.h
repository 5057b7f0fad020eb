// The town view's side of the building effects: the effect manager finds build points, places
// effect copies and moves the town camera through it. It sits on the town view's object and
// installs itself with the effect manager while it lives.
//
//   townObject->AddComponent<town::TownEffectView>();
//   ui::EffectManager::instance()->Play_Building(effect, nDataTables::BuildingType::BT_Castle);
#pragma once

#include "engine/Component.h"
#include "ui/EffectManager.h"

namespace town {

class TownEffectView : public engine::Clonable<TownEffectView, engine::Component>,
                       public ui::EffectTownView {
 public:
  TownEffectView() = default;
  TownEffectView(const TownEffectView&) = default;

  engine::Object* FindBuildPoint(int pointIdx) override;
  engine::Object* AddBuildingParts(int pointIdx, const engine::Object& original) override;
  // The first zoom camera under the town view; without one `onDone` runs at once.
  void ZoomToTarget(engine::Vec3 localPos, float duration, core::voidDelegate onDone) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace town
