/*
 * Places child objects in grids and tables, scrolls content behind a fixed clip window, and
 * recycles a few cells along a long list. Grid and table passes collect and sort the children,
 * compute local positions, then may ask a scroll view above to pull its content back into view.
 * Dragging, gliding and springing of a scroll view end in MoveRelative, which shifts the object
 * and its panel's clip offset by opposite amounts. Content bounds are cached, so code that moves
 * or resizes children has to call InvalidateBounds before relying on them. Wrapped lists listen to
 * the panel's clip movement and relocate cells from there.
 */
#include "widgets/Layout.h"
#include "widgets/ClippedScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "widgets/Tween.h"

namespace widgets {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {
// The sorts are stable, so children that compare equal keep their order in the child list.
// Vertical sorts by falling y because y points up and the topmost child comes first. Custom
// without a comparator leaves the list as it is.
void SortChildren(std::vector<Object*>& list, Sorting sorting,
                  const std::function<bool(Object*, Object*)>& custom) {
  switch (sorting) {
    case Sorting::None:
      break;
    case Sorting::Alphabetic:
      std::stable_sort(list.begin(), list.end(),
                       [](Object* a, Object* b) { return a->Name() < b->Name(); });
      break;
    case Sorting::Horizontal:
      std::stable_sort(list.begin(), list.end(), [](Object* a, Object* b) {
        return a->LocalPosition().x < b->LocalPosition().x;
      });
      break;
    case Sorting::Vertical:
      std::stable_sort(list.begin(), list.end(), [](Object* a, Object* b) {
        return a->LocalPosition().y > b->LocalPosition().y;
      });
      break;
    case Sorting::Custom:
      if (custom) std::stable_sort(list.begin(), list.end(), custom);
      break;
  }
}

std::vector<Object*> ChildList(const Object& o, bool hideInactive) {
  std::vector<Object*> out;
  for (Object* c : o.Children()) {
    if (!hideInactive || c->ActiveSelf()) out.push_back(c);
  }
  return out;
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Rounds halfway values to the even neighbour.
float SnapTo(float v, float step) {
  // A step of zero or less turns snapping off for that axis and avoids a division by zero. With
  // step 200, 250 gives 200, while the halfway values 100 and 300 give 0 and 400.
  if (step <= 0) return v;
  return std::nearbyint(v / step) * step;
}

// Looks only at the nearest panel: a scroll view counts when it sits on the same object as that
// panel, and one further up behind another panel is not found.
UIScrollView* ScrollViewAbove(const Object& o) {
  auto* panel = o.GetComponentInParent<UIPanel>(true);
  return panel ? panel->GetObject().GetComponent<UIScrollView>() : nullptr;
}
}  // namespace

// ---- UIGrid --------------------------------------------------------------------------------

std::vector<Object*> UIGrid::GetChildList() const {
  auto list = ChildList(GetObject(), hideInactive);
  // CellSnap derives each target from the child's own position, so order has no effect on it and
  // sorting is skipped.
  SortChildren(list, arrangement == Arrangement::CellSnap ? Sorting::None : sorting, onCustomSort);
  return list;
}

UIGrid& GridOf(Object& list, Arrangement arrangement, float cellWidth, float cellHeight,
               Pivot pivot) {
  if (auto* g = list.GetComponent<UIGrid>()) return *g;
  auto* g = list.AddComponent<UIGrid>();
  g->arrangement = arrangement;
  g->cellWidth = cellWidth;
  g->cellHeight = cellHeight;
  g->pivot = pivot;
  return *g;
}

void UIGrid::Start() { Reposition(); }

void UIGrid::Update() {
  if (repositionNow) Reposition();
}

void UIGrid::Reposition() {
  // Cleared before the work, so a request made during placement or in onReposition survives and
  // runs at the next Update.
  repositionNow = false;
  ResetPosition(GetChildList());
  if (keepWithinPanel) ConstrainWithinPanel();
  if (onReposition) onReposition();
}

void UIGrid::Place(Object* child, Vec3 pos) {
  Vec3 now = child->LocalPosition();
  Vec3 d = pos - now;
  // The squared distance is compared, so moves shorter than 0.01 units are made at once instead of
  // starting a spring.
  if (animateSmoothly && Vec3::Dot(d, d) >= 0.0001f) {
    SpringPosition* sp = SpringPosition::Begin(*child, pos, 15);
    sp->ignoreTimeScale = true;
    sp->updateScrollView = true;
  } else {
    // Stops a spring left from an earlier pass, which would otherwise go on pulling the child to
    // its old target.
    if (auto* sp = child->GetComponent<SpringPosition>()) sp->SetEnabled(false);
    child->SetLocalPosition(pos);
  }
}

// Works in two passes because the pivot shift needs the extent of the whole grid. Five children,
// three per line, cells 200 by 200, Horizontal: the last one lands at (200, -200), with maxX = 2
// and maxY = 1.
void UIGrid::ResetPosition(const std::vector<Object*>& list) {
  int x = 0, y = 0, maxX = 0, maxY = 0;
  std::vector<std::pair<Object*, Vec3>> targets;
  for (Object* t : list) {
    Vec3 pos = t->LocalPosition();
    if (arrangement == Arrangement::CellSnap) {
      pos.x = SnapTo(pos.x, cellWidth);
      pos.y = SnapTo(pos.y, cellHeight);
    } else if (arrangement == Arrangement::Horizontal) {
      pos = {cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), pos.z};
    } else {
      // In Vertical arrangement x counts down a column and y counts the columns, so the two swap
      // roles. The child's z is kept.
      pos = {cellWidth * static_cast<float>(y), -cellHeight * static_cast<float>(x), pos.z};
    }
    targets.push_back({t, pos});
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
    // The increment has to stay in the first operand so that it runs for every child. With
    // maxPerLine 0 the second operand is false and the line never breaks.
    if (++x >= maxPerLine && maxPerLine > 0) {
      x = 0;
      ++y;
    }
  }
  if (pivot != Pivot::TopLeft && arrangement != Arrangement::CellSnap) {
    // The extent runs between cell origins, so three columns of 200 span 400, not 600. With the
    // five children above and a pivot offset of (0.5, 0.5), fx is 200 and fy is -100, which takes
    // the first child to (-200, 100).
    Vec2 po = GetPivotOffset(pivot);
    bool h = arrangement == Arrangement::Horizontal;
    float fx = po.x * static_cast<float>(h ? maxX : maxY) * cellWidth;
    float fy = Lerp(-static_cast<float>(h ? maxY : maxX) * cellHeight, 0, po.y);
    for (auto& [t, pos] : targets) pos = pos - Vec3{fx, fy, 0};
  }
  for (auto& [t, pos] : targets) Place(t, pos);
}

void UIGrid::ConstrainWithinPanel() {
  if (UIScrollView* sv = ScrollViewAbove(GetObject())) {
    // The children have just moved, so the cached box is stale and must be dropped before the
    // scroll view measures against it.
    sv->InvalidateBounds();
    sv->RestrictWithinBounds(true);
  }
}

// ---- UITable -------------------------------------------------------------------------------

std::vector<Object*> UITable::GetChildList() const {
  auto list = ChildList(GetObject(), hideInactive);
  SortChildren(list, sorting, onCustomSort);
  return list;
}

void UITable::Start() { Reposition(); }

void UITable::Update() {
  if (repositionNow) Reposition();
}

// First measures every child and takes the widest per column and the tallest per row, then shifts
// each child into its cell. The pivot shift comes last, since it needs the total size.
void UITable::Reposition() {
  repositionNow = false;
  auto list = GetChildList();
  const Object& self = GetObject();
  size_t n = list.size();
  // An empty table still gets one column, which keeps the divisions and remainders below valid.
  int cols = columns > 0 ? columns : static_cast<int>(std::max<size_t>(n, 1));
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
  int rows = static_cast<int>((n + cols - 1) / cols);
  std::vector<Bounds> b(n);
  std::vector<float> colW(cols, 0), rowH(std::max(rows, 1), 0);
  for (size_t i = 0; i < n; ++i) {
    b[i] = CalculateRelativeWidgetBounds(self, *list[i], !hideInactive);
    // Measured where the child is now; placement below uses offsets from its position.
    int c = static_cast<int>(i) % cols, r = static_cast<int>(i) / cols;
    colW[c] = std::max(colW[c], b[i].size.x);
    rowH[r] = std::max(rowH[r], b[i].size.y);
  }
  Vec2 ca = GetPivotOffset(cellAlignment);
  float totalW = 0, totalH = 0;
  for (float w : colW) totalW += w + padding.x * 2;
  for (float h : rowH) totalH += h + padding.y * 2;
  for (size_t i = 0; i < n; ++i) {
    int c = static_cast<int>(i) % cols, r = static_cast<int>(i) / cols;
    float left = padding.x;
    // Each earlier column contributes its width and the padding on both of its sides. With padding
    // 10 and a first column 100 wide, the second column's content starts at 10 + 100 + 20 = 130.
    for (int k = 0; k < c; ++k) left += colW[k] + padding.x * 2;
    float top = padding.y;
    for (int k = 0; k < r; ++k) top += rowH[k] + padding.y * 2;
    // Target box of the child inside its cell.
    float bx = left + (colW[c] - b[i].size.x) * ca.x;
    // The pivot offset counts upwards while this distance counts downwards, hence 1 - ca.y.
    float by = top + (rowH[r] - b[i].size.y) * (1 - ca.y);  // distance below the table top
    Object* t = list[i];
    Vec3 pos = t->LocalPosition();
    Vec3 mn = b[i].Min(), mx = b[i].Max();
    // Moves by the gap between the wanted and the measured edge, so the child's origin may lie
    // anywhere in its box. A child at x = 50 whose box starts at 20 moves by 110 to reach 130, and
    // ends at x = 160.
    pos.x += bx - mn.x;
    // Down puts the box's top edge at -by, Up puts its bottom edge at by, so rows grow away from
    // the origin in either direction.
    if (direction == TableDirection::Down) {
      pos.y += -by - mx.y;
    } else {
      pos.y += by - mn.y;
    }
    t->SetLocalPosition(pos);
  }
  if (pivot != Pivot::TopLeft) {
    Vec2 po = GetPivotOffset(pivot);
    float fx = totalW * po.x;
    float fy = direction == TableDirection::Down ? Lerp(-totalH, 0, po.y) : Lerp(0, totalH, po.y);
    for (Object* t : list) t->SetLocalPosition(t->LocalPosition() - Vec3{fx, fy, 0});
  }
  if (keepWithinPanel) {
    if (UIScrollView* sv = ScrollViewAbove(self)) {
      sv->InvalidateBounds();
      sv->RestrictWithinBounds(true);
    }
  }
  if (onReposition) onReposition();
}

// ---- UIScrollView --------------------------------------------------------------------------

void UIScrollView::Awake() {
  // Panel() looks on this object alone, and clipping, bounds checks and scroll bars all depend on
  // finding one there.
  if (!GetObject().GetComponent<UIPanel>()) GetObject().AddComponent<UIPanel>();
}

UIPanel* UIScrollView::Panel() const { return GetObject().GetComponent<UIPanel>(); }

// The box is relative to this object, so scrolling, which moves the object itself, leaves the
// cache valid. Changes to the children do not, and call for InvalidateBounds.
const Bounds& UIScrollView::GetBounds() {
  if (!boundsValid_) {
    bounds_ = CalculateRelativeWidgetBounds(GetObject(), GetObject());
    boundsValid_ = true;
  }
  return bounds_;
}

bool UIScrollView::CanMoveHorizontally() const {
  return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
         (movement == Movement::Custom && customMovement.x != 0);
}

bool UIScrollView::CanMoveVertically() const {
  return movement == Movement::Vertical || movement == Movement::Unrestricted ||
         (movement == Movement::Custom && customMovement.y != 0);
}

// With disableDragIfFits set, an axis moves only while the content is larger than the view.
// Without a panel there is no view to compare with, and the axis may move.
bool UIScrollView::ShouldMoveHorizontally() {
  if (!CanMoveHorizontally()) return false;
  if (!disableDragIfFits) return true;
  UIPanel* p = Panel();
  return !p || GetBounds().size.x > p->GetViewSize().x;
}

bool UIScrollView::ShouldMoveVertically() {
  if (!CanMoveVertically()) return false;
  if (!disableDragIfFits) return true;
  UIPanel* p = Panel();
  return !p || GetBounds().size.y > p->GetViewSize().y;
}

// Drops z and the axes that do not scroll. Custom scales instead of masking: customMovement (1,
// 0.5) passes half of the vertical movement.
Vec3 UIScrollView::AxisMask(Vec3 v) const {
  switch (movement) {
    case Movement::Horizontal:
      return {v.x, 0, 0};
    case Movement::Vertical:
      return {0, v.y, 0};
    case Movement::Unrestricted:
      return {v.x, v.y, 0};
    case Movement::Custom:
      return {v.x * customMovement.x, v.y * customMovement.y, 0};
  }
  return v;
}

void UIScrollView::MoveRelative(Vec3 relative) {
  Object& o = GetObject();
  o.SetLocalPosition(o.LocalPosition() + relative);
  if (UIPanel* p = Panel()) {
    Vec2 co = p->ClipOffset();
    // The clip offset lives in this object's space, so it must move the other way for the window
    // to stay put. Moving by (0, 300) raises the object by 300 and lowers the offset by 300, which
    // reveals content further down.
    p->SetClipOffset({co.x - relative.x, co.y - relative.y});
  }
  UpdateScrollbars();
}

void UIScrollView::MoveAbsolute(Vec3 worldDelta) {
  Object& o = GetObject();
  Vec3 a = o.InverseTransformPoint({0, 0, 0});
  Vec3 b = o.InverseTransformPoint(worldDelta);
  // Subtracting the transformed origin cancels the translation, leaving a pure offset.
  MoveRelative(b - a);
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
  return RestrictWithinBounds(instant, true, true);
}

// Returns true when a correction was made or a spring was started, and false when the content
// already fits, there is no panel, or the needed axes are locked. The two flags can only narrow
// the axes that movement allows.
bool UIScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
  UIPanel* p = Panel();
  if (!p) return false;
  const Bounds& b = GetBounds();
  engine::Rect clip = p->FinalClipRegion();
  Vec2 view = p->GetViewSize();
  // The clip region's x and y are its centre, so half the view size leads to its edges.
  Vec2 minArea{clip.x - view.x / 2, clip.y - view.y / 2};
  Vec2 maxArea{clip.x + view.x / 2, clip.y + view.y / 2};
  Vec3 mn = b.Min(), mx = b.Max();
  Vec2 c = ConstrainRect({mn.x, mn.y}, {mx.x, mx.y}, minArea, maxArea);
  Vec3 offset{c.x, c.y, 0};
  if (!horizontal || !CanMoveHorizontally()) offset.x = 0;
  if (!vertical || !CanMoveVertically()) offset.y = 0;
  if (Vec3::Dot(offset, offset) <= 0.0001f) return false;
  if (instant) {
    MoveRelative(offset);
    // Leftover momentum or a running spring would carry the content away from the corrected place.
    momentum_ = {};
    DisableSpring();
  } else {
    // The spring's target is a position in the parent's space, so the offset is added to the
    // current local position.
    SpringPanel::Begin(GetObject(), GetObject().LocalPosition() + offset, 13);
  }
  return true;
}

void UIScrollView::DisableSpring() {
  if (auto* sp = GetObject().GetComponent<SpringPanel>()) sp->SetEnabled(false);
}

// Discards the cached box, spring and momentum first, so that fresh bounds are used and nothing
// moves the content afterwards. For content from y = -600 to 0, a view 400 tall centred at 0 and a
// top pivot, contentY is 0 and viewY is 200, so the content rises by 200 and the tops meet.
void UIScrollView::ResetPosition() {
  UIPanel* p = Panel();
  if (!p) return;
  InvalidateBounds();
  DisableSpring();
  momentum_ = {};
  const Bounds& b = GetBounds();
  engine::Rect clip = p->FinalClipRegion();
  Vec2 view = p->GetViewSize();
  Vec2 po = GetPivotOffset(contentPivot);
  Vec3 mn = b.Min();
  float contentX = mn.x + b.size.x * po.x, contentY = mn.y + b.size.y * po.y;
  float viewX = clip.x - view.x / 2 + view.x * po.x, viewY = clip.y - view.y / 2 + view.y * po.y;
  // The view moves onto the content: the content moves the other way.
  Vec3 rel{viewX - contentX, viewY - contentY, 0};
  if (!CanMoveHorizontally()) rel.x = 0;
  if (!CanMoveVertically()) rel.y = 0;
  MoveRelative(rel);
}

void UIScrollView::UpdateScrollbars() {
  UIPanel* p = Panel();
  if (!p || (!horizontalScrollBar && !verticalScrollBar)) return;
  const Bounds& b = GetBounds();
  engine::Rect clip = p->FinalClipRegion();
  Vec2 view = p->GetViewSize();
  auto update = [](UIProgressBar* bar, float contentMin, float contentSize, float viewMin,
                   float viewSize, bool inverted) {
    if (!bar) return;
    float extra = contentSize - viewSize;
    // The value is the share of the hidden length that lies before the view. Content of 1000 in a
    // view of 400 hides 600, so a view starting 150 in gives 0.25, and the bar size is 0.4.
    float v = extra > 0 ? (viewMin - contentMin) / extra : 0;
    if (inverted) v = 1 - v;
    if (auto* sb = dynamic_cast<UIScrollBar*>(bar)) {
      sb->SetBarSize(contentSize > 0 ? std::min(1.0f, viewSize / contentSize) : 1);
    }
    bar->SetValue(v);
  };
  update(horizontalScrollBar, b.Min().x, b.size.x, clip.x - view.x / 2, view.x, false);
  // The vertical bar reads 0 at the top.
  update(verticalScrollBar, b.Min().y, b.size.y, clip.y - view.y / 2, view.y, true);
}

void UIScrollView::Press(bool pressed) {
  if (!IsActiveAndEnabled()) return;
  if (pressed) {
    // Rows may have changed since the last touch, so each press measures the content anew.
    InvalidateBounds();
    momentum_ = {};
    scroll_ = 0;
    DisableSpring();
    pressed_ = true;
    dragStarted_ = false;
  } else {
    bool wasDragging = dragStarted_;
    // Both flags are cleared before any callback, so IsDragging() is already false inside
    // onDragFinished. The saved copy keeps a plain tap from reporting a finished drag.
    pressed_ = false;
    dragStarted_ = false;
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring) {
      RestrictWithinBounds(dragEffect == DragEffect::None, CanMoveHorizontally(),
                           CanMoveVertically());
    }
    if (wasDragging && onDragFinished) onDragFinished();
  }
}

void UIScrollView::Drag(Vec2 delta) {
  if (!IsActiveAndEnabled() || !pressed_) return;
  if (UICamera::currentTouch)
    UICamera::currentTouch->clickNotification = ClickNotification::BasedOnDelta;
  if (!ShouldMoveHorizontally() && !ShouldMoveVertically()) return;
  if (!dragStarted_) {
    dragStarted_ = true;
    if (onDragStarted) onDragStarted();
    if (smoothDragStart) return;  // the first step only arms the drag
  }
  float adj = UIRoot::GetPixelSizeAdjustment(GetObject());
  // The local position is in the parent's space, so the movement is divided by the parent's world
  // scale.
  Vec3 parentScale = GetObject().Parent() ? GetObject().Parent()->LossyScale() : Vec3::One();
  Vec3 offset = AxisMask({delta.x * adj / parentScale.x, delta.y * adj / parentScale.y, 0});
  MoveRelative(offset);
  // Each step adds a fixed share of its movement. With momentumAmount 35, a drag of 10 units adds
  // 10 * 0.35 * 0.67 = 2.345. LateUpdate applies the sum after release.
  Vec3 target = momentum_ + offset * (momentumAmount * 0.01f);
  momentum_ = momentum_ + (target - momentum_) * 0.67f;
  // MomentumAndSpring lets the content be pulled past its edge until release. The other effects
  // hold it inside at every step.
  if (dragEffect != DragEffect::MomentumAndSpring && restrictWithinPanel) {
    if (RestrictWithinBounds(true)) momentum_ = {};
  }
  if (dragEffect == DragEffect::None) momentum_ = {};
}

void UIScrollView::Scroll(float delta) {
  if (!IsActiveAndEnabled() || scrollWheelFactor == 0) return;
  DisableSpring();
  // Turning the wheel the other way drops what is left of the old direction, so the reversal takes
  // effect at once.
  if ((scroll_ >= 0) != (delta >= 0)) scroll_ = 0;
  scroll_ += delta * scrollWheelFactor;
}

// Runs on unscaled time, so gliding goes on while the game's time scale is zero. Wheel input first
// feeds momentum, and momentum then moves the content.
void UIScrollView::LateUpdate() {
  float dt = GetEngine().UnscaledDeltaTime();
  // While held, the content follows Drag alone; a spring would pull against the finger.
  if (pressed_) {
    DisableSpring();
    return;
  }
  if (scroll_ != 0) {
    Vec3 push = AxisMask({-scroll_ * 20, scroll_ * 20, 0});
    if (movement == Movement::Horizontal) push = {scroll_ * 20, 0, 0};
    momentum_ = momentum_ + push;
    scroll_ = SpringLerp(scroll_, 0, 20, dt);
    // The easing only approaches zero, so a tiny remainder is cut off to end the wheel push.
    if (std::fabs(scroll_) < 0.0001f) scroll_ = 0;
  }
  if (momentum_.Length() > 0.0001f) {
    Vec3 offset = SpringDampen(momentum_, 9, dt);
    MoveRelative(AxisMask(offset));
    moving_ = true;
    if (restrictWithinPanel) {
      if (dragEffect == DragEffect::None) {
        RestrictWithinBounds(true);
      } else {
        RestrictWithinBounds(false, CanMoveHorizontally(), CanMoveVertically());
      }
    }
    if (onMomentumMove) onMomentumMove();
  } else {
    momentum_ = {};
    // Makes onStoppedMoving fire once per glide, not on each idle frame.
    if (moving_) {
      moving_ = false;
      if (onStoppedMoving) onStoppedMoving();
    }
  }
}

// The copied members still point at the source's scroll bars, so they are translated through the
// clone map. The cached box is measured again for the copy's own content.
void UIScrollView::OnCloned(const engine::CloneMap& map) {
  if (horizontalScrollBar) horizontalScrollBar = map.Map(horizontalScrollBar);
  if (verticalScrollBar) verticalScrollBar = map.Map(verticalScrollBar);
  boundsValid_ = false;
}

// ---- UIDragScrollView ----------------------------------------------------------------------

UIScrollView* UIDragScrollView::Target() {
  // The result is kept, so the search up the hierarchy runs only while no scroll view is set.
  if (!scrollView) scrollView = GetObject().GetComponentInParent<UIScrollView>(true);
  return scrollView;
}

void UIDragScrollView::OnPress(bool pressed) {
  if (UIScrollView* s = Target(); s && IsActiveAndEnabled()) s->Press(pressed);
}

void UIDragScrollView::OnDrag(Vec2 delta) {
  if (UIScrollView* s = Target(); s && IsActiveAndEnabled()) s->Drag(delta);
}

void UIDragScrollView::OnScroll(float delta) {
  if (UIScrollView* s = Target(); s && IsActiveAndEnabled()) s->Scroll(delta);
}

void UIDragScrollView::OnCloned(const engine::CloneMap& map) {
  if (scrollView) scrollView = map.Map(scrollView);
}

// ---- SpringPanel ---------------------------------------------------------------------------

SpringPanel* SpringPanel::Begin(Object& obj, Vec3 pos, float strength) {
  auto* sp = obj.GetComponent<SpringPanel>();
  if (!sp) sp = obj.AddComponent<SpringPanel>();
  sp->target = pos;
  sp->strength = strength;
  sp->onFinished = nullptr;
  sp->SetEnabled(true);
  return sp;
}

void SpringPanel::Update() {
  Object& o = GetObject();
  float dt = GetEngine().UnscaledDeltaTime();
  Vec3 before = o.LocalPosition();
  Vec3 after = SpringLerp(before, target, strength, dt);
  // Within one unit the move snaps to the target, so the last offset lands exactly: 99.4 on the
  // way to 100 becomes 100.
  bool done = (after - target).Length() < 1.0f;
  if (done) after = target;
  Vec3 offset = after - before;
  if (auto* sv = o.GetComponent<UIScrollView>()) {
    // MoveRelative also adjusts the clip offset and the scroll bars. The branch below does the
    // clip part by hand for a panel without a scroll view.
    sv->MoveRelative(offset);
  } else {
    o.SetLocalPosition(after);
    if (auto* p = o.GetComponent<UIPanel>()) {
      Vec2 co = p->ClipOffset();
      p->SetClipOffset({co.x - offset.x, co.y - offset.y});
    }
  }
  if (done) {
    // Disabled and emptied before the call, because the callback may start a new spring through
    // Begin on this same object. Its new target, callback and enabled state then survive.
    SetEnabled(false);
    if (onFinished) {
      auto fn = std::move(onFinished);
      onFinished = nullptr;
      fn();
    }
  }
}

// ---- UIWrapContent -------------------------------------------------------------------------

void UIWrapContent::Start() {
  SortBasedOnScrollMovement();
  WrapContent();
  if (mScroll) mScroll->InvalidateBounds();
  mFirstTime = false;
}

// Succeeds only for a scroll view that moves along a single axis, since wrapping needs one list
// direction. For others no clip callback is installed.
bool UIWrapContent::CacheScrollView() {
  mPanel = GetObject().GetComponentInParent<UIPanel>(true);
  mScroll = mPanel ? mPanel->GetObject().GetComponent<UIScrollView>() : nullptr;
  if (!mScroll) return false;
  if (mScroll->movement == Movement::Horizontal) {
    mHorizontal = true;
  } else if (mScroll->movement == Movement::Vertical) {
    mHorizontal = false;
  } else {
    return false;
  }
  // The panel can outlive this component, so its callback holds a weak handle and does nothing
  // once the component is gone.
  engine::WeakHandle<UIWrapContent> self = WeakAs<UIWrapContent>();
  mPanel->onClipMove = [self](UIPanel& p) {
    if (UIWrapContent* w = self.Get()) w->OnMove(p);
  };
  return true;
}

void UIWrapContent::SortBasedOnScrollMovement() {
  if (!CacheScrollView()) return;
  mChildren = ChildList(GetObject(), hideInactive);
  if (hideInactive) {
    // ChildList tests only the child's own flag; this also removes children hidden by an inactive
    // parent.
    std::erase_if(mChildren, [](Object* o) { return !o->ActiveInHierarchy(); });
  }
  if (mHorizontal) {
    std::stable_sort(mChildren.begin(), mChildren.end(), [](Object* a, Object* b) {
      return a->LocalPosition().x < b->LocalPosition().x;
    });
  } else {
    std::stable_sort(mChildren.begin(), mChildren.end(), [](Object* a, Object* b) {
      return a->LocalPosition().y > b->LocalPosition().y;
    });
  }
  ResetChildPositions();
}

void UIWrapContent::SortAlphabetically() {
  if (!CacheScrollView()) return;
  mChildren = ChildList(GetObject(), hideInactive);
  std::stable_sort(mChildren.begin(), mChildren.end(),
                   [](Object* a, Object* b) { return a->Name() < b->Name(); });
  ResetChildPositions();
}

void UIWrapContent::ResetChildPositions() {
  for (size_t i = 0; i < mChildren.size(); ++i) {
    float d = static_cast<float>(i) * static_cast<float>(itemSize);
    mChildren[i]->SetLocalPosition(mHorizontal ? Vec3{d, 0, 0} : Vec3{0, -d, 0});
    UpdateItem(mChildren[i], static_cast<int>(i));
  }
}

// The index is read back from the position: y = -300 with itemSize 100 is item 3. Rounding absorbs
// small float errors.
int UIWrapContent::RealIndex(const Object& item) const {
  Vec3 p = item.LocalPosition();
  float v = mHorizontal ? p.x : -p.y;
  return static_cast<int>(std::lround(v / static_cast<float>(itemSize)));
}

void UIWrapContent::OnMove(UIPanel&) { WrapContent(); }

// Treats the cells as a loop as long as all of them together and moves a cell by that whole length
// when it is over half a loop from the view's centre. With 5 cells of 100 and the centre at 400,
// the cell at 0 is 400 behind, beyond the 250 allowed, so it goes to 500 and now shows item 5.
void UIWrapContent::WrapContent() {
  if (!mPanel || mChildren.empty() || itemSize <= 0) return;
  float size = static_cast<float>(itemSize);
  float extents = size * static_cast<float>(mChildren.size()) * 0.5f;
  float ext2 = extents * 2;
  auto wc = mPanel->WorldCorners();
  const Object& self = GetObject();
  // Corners 0 and 2 are opposite ones, so their midpoint is the view's centre in this object's
  // space.
  Vec3 a = self.InverseTransformPoint(wc[0]), b = self.InverseTransformPoint(wc[2]);
  Vec3 center = (a + b) * 0.5f;
  bool limited = minIndex != maxIndex;
  Vec2 view = mPanel->GetViewSize();
  for (size_t i = 0; i < mChildren.size(); ++i) {
    Object* t = mChildren[i];
    if (t->IsDestroyed()) continue;
    Vec3 pos = t->LocalPosition();
    bool moved = false;
    // Along the list axis, "forward" is towards higher item indices.
    float axisPos = mHorizontal ? pos.x : -pos.y;
    float axisCenter = mHorizontal ? center.x : -center.y;
    // Repeats because one large jump can pass several loop lengths. The bound ends the loop even
    // if rounding at huge distances stops the position from changing.
    for (int guard = 0; guard < 1 << 20; ++guard) {
      float d = axisPos - axisCenter;
      float next;
      if (d < -extents) {
        next = axisPos + ext2;
      } else if (d > extents) {
        next = axisPos - ext2;
      } else {
        break;
      }
      int idx = static_cast<int>(std::lround(next / size));
      // Tested before the move is accepted, so a cell that would show an item outside the range
      // stays where it was.
      if (limited && (idx < minIndex || idx > maxIndex)) break;
      axisPos = next;
      moved = true;
    }
    if (moved) {
      t->SetLocalPosition(mHorizontal ? Vec3{axisPos, pos.y, pos.z} : Vec3{pos.x, -axisPos, pos.z});
      UpdateItem(t, static_cast<int>(i));
    } else if (mFirstTime) {
      UpdateItem(t, static_cast<int>(i));
    }
    if (cullContent) {
      float d = axisPos - axisCenter;
      // One extra item on each side keeps cells active just before they enter: a view of 400 with
      // items of 100 covers 300 either way from the centre.
      float half = (mHorizontal ? view.x : view.y) * 0.5f + size;
      bool visible = d > -half && d < half;
      if (t->ActiveSelf() != visible) t->SetActive(visible);
    }
  }
}

// The real index comes from the item's position, so callers set the position first. The other
// index is the cell's fixed place in mChildren.
void UIWrapContent::UpdateItem(Object* item, int index) {
  if (onInitializeItem) onInitializeItem(item, index, RealIndex(*item));
}

void MakeClippedScroll(UIScrollView& sc, Movement movement, float w, float h) {
  sc.movement = movement;
  auto* clip = sc.GetObject().GetComponent<UIPanel>();
  if (!clip) clip = sc.GetObject().AddComponent<UIPanel>();
  // A panel that already clips keeps its own region, and w and h are then unused. Otherwise the
  // new region is centred on the object's origin.
  if (!clip->HasClipping()) {
    clip->clipping = Clipping::SoftClip;
    clip->baseClipRegion = {0, 0, w, h};
  }
}

}  // namespace widgets
