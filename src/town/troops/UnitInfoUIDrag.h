// Adds up one drag over an object and hands the whole movement to its callback when the drag
// ends. The unit information popup pages by its buttons and binds none; the defence-weapon
// information popup has its own kind of the same reader, and nothing sets its callback yet.
//
//   obj->AddComponent<town::UnitInfoUIDrag>()->SetOnDrag([](engine::Vec2 d) { Page(d.x); });
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "widgets/UICamera.h"

namespace town {

template <class Self>
class DragTotalReader : public engine::Clonable<Self>, public widgets::UIEventHandler {
 public:
  using OnDragDelegate = std::function<void(engine::Vec2)>;

  OnDragDelegate onDrag;
  engine::Vec2 delta{0, 0};

  void SetOnDrag(OnDragDelegate callback) { onDrag = std::move(callback); }
  void OnDragStart() override { delta = {0, 0}; }
  void OnDrag(engine::Vec2 movement) override {
    delta.x += movement.x;
    delta.y += movement.y;
  }
  void OnDragEnd() override {
    if (onDrag) onDrag(delta);
  }
};

class UnitInfoUIDrag : public DragTotalReader<UnitInfoUIDrag> {};
class DefenseWeaponInfoUIDrag : public DragTotalReader<DefenseWeaponInfoUIDrag> {};

}  // namespace town
