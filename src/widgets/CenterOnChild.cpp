#include "widgets/CenterOnChild.h"

#include <limits>

#include "widgets/Layout.h"
#include "widgets/Widget.h"

namespace widgets {

namespace {

engine::Vec3 VisibleCentre(const UIPanel& panel) {
  const auto c = panel.WorldCorners();
  return (c[0] + c[2]) * 0.5f;
}

}  // namespace

UIScrollView* UICenterOnChild::ScrollView() const {
  return GetObject().GetComponentInParent<UIScrollView>();
}

void UICenterOnChild::Start() {
  UIScrollView* scroll = ScrollView();
  if (!scroll || hooked_) return;
  hooked_ = true;
  // The drag's end is shared with whatever the scroll view already told.
  auto before = std::move(scroll->onDragFinished);
  auto self = WeakAs<UICenterOnChild>();
  scroll->onDragFinished = [before, self] {
    if (before) before();
    if (auto* c = self.Get()) c->Recenter();
  };
}

void UICenterOnChild::Recenter() {
  UIScrollView* scroll = ScrollView();
  UIPanel* panel = scroll ? scroll->Panel() : nullptr;
  if (!panel) return;
  const engine::Vec3 centre = VisibleCentre(*panel);
  engine::Object* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (engine::Object* child : GetObject().Children()) {
    if (!child->ActiveSelf()) continue;
    const float d = (child->Position() - centre).Length();
    if (d < best) {
      best = d;
      nearest = child;
    }
  }
  CenterOn(nearest);
}

void UICenterOnChild::CenterOn(engine::Object* target) {
  UIScrollView* scroll = ScrollView();
  UIPanel* panel = scroll ? scroll->Panel() : nullptr;
  if (!panel || !target) return;
  engine::Object& view = scroll->GetObject();
  engine::Object* parent = view.Parent();
  // The content moves by the target's distance from the middle, in the scroll view's parent.
  const engine::Vec3 from =
      parent ? parent->InverseTransformPoint(target->Position()) : target->Position();
  const engine::Vec3 to =
      parent ? parent->InverseTransformPoint(VisibleCentre(*panel)) : VisibleCentre(*panel);
  engine::Vec3 offset = to - from;
  if (!scroll->CanMoveHorizontally()) offset.x = 0;
  if (!scroll->CanMoveVertically()) offset.y = 0;
  offset.z = 0;
  centered_ = target->Weak();
  // The spring, not the fling, takes the content the rest of the way.
  scroll->SetCurrentMomentum({});
  SpringPanel::Begin(view, view.LocalPosition() + offset, springStrength);
  if (onCenter) onCenter(target);
}

}  // namespace widgets
