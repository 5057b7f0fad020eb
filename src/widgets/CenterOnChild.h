// Snaps the child of its object (the grid under a scroll view) that lies nearest the middle of
// the visible area to that middle when a drag ends, and says which child it centred.
//
//   auto* centre = grid->GetObject().AddComponent<widgets::UICenterOnChild>();
//   centre->onCenter = [](engine::Object* page) { ... };
//   centre->Recenter();   // after the grid is laid out: the nearest child, now
//
// The content springs there on the axes the scroll view moves on. Main thread only.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace widgets {

class UIScrollView;

class UICenterOnChild : public engine::Clonable<UICenterOnChild> {
 public:
  UICenterOnChild() = default;
  UICenterOnChild(const UICenterOnChild&) = default;

  float springStrength = 8;
  std::function<void(engine::Object*)> onCenter;

  engine::Object* CenteredObject() const { return centered_.Get(); }
  // Centres the active child nearest the middle of the view.
  void Recenter();
  void CenterOn(engine::Object* target);

 protected:
  void Start() override;

 private:
  UIScrollView* ScrollView() const;
  engine::WeakHandle<engine::Object> centered_;
  bool hooked_ = false;
};

}  // namespace widgets
