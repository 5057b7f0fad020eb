/*
 * Computes the rectangles, sizes and alphas of a UI tree, and the scroll and spring arithmetic
 * that moves its content. Lengths flow down from the root: the screen size becomes UI units, an
 * unclipped panel takes that as its area, and anchored widgets derive size and position from their
 * targets' world corners. Geometry is worked out on each call from current fields and transforms,
 * so a result is only as fresh as the last anchor update. Corner arrays share one order, starting
 * at the bottom-left and going through the top-left.
 */
#include "widgets/Widget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Screen.h"

namespace widgets {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

// t is not clamped: values outside 0..1 extrapolate and can leave the 0..1 colour range, which
// ToHex clamps again.
Color Color::Lerp(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

// Digits are gathered in a local array and c is assigned only at the end, so a bad digit in the
// last pair still leaves c untouched. Alpha stays 1 for six digits: "ff8000" gives 1, 128/255, 0,
// 1. A leading '#' makes the length 7 and is rejected.
bool Color::ParseHex(std::string_view hex, Color& c) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  float v[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    v[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  c = {v[0], v[1], v[2], v[3]};
  return true;
}

std::string Color::ToHex(bool withAlpha) const {
  // Clamping first keeps every channel to two hex digits; rounding to nearest brings a parsed byte
  // back to the same byte. 0.5 becomes 127.5, rounds to 128 and prints as "80".
  auto byte = [](float f) {
    return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
  };
  char buf[16];
  if (withAlpha) {
    std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", byte(r), byte(g), byte(b), byte(a));
  } else {
    std::snprintf(buf, sizeof buf, "%02x%02x%02x", byte(r), byte(g), byte(b));
  }
  return buf;
}

Vec2 GetPivotOffset(Pivot p) {
  switch (p) {
    case Pivot::TopLeft:
      return {0, 1};
    case Pivot::Top:
      return {0.5f, 1};
    case Pivot::TopRight:
      return {1, 1};
    case Pivot::Left:
      return {0, 0.5f};
    case Pivot::Center:
      return {0.5f, 0.5f};
    case Pivot::Right:
      return {1, 0.5f};
    case Pivot::BottomLeft:
      return {0, 0};
    case Pivot::Bottom:
      return {0.5f, 0};
    case Pivot::BottomRight:
      return {1, 0};
  }
  return {0.5f, 0.5f};
}

namespace {
// Indexed by the enum's value, so the order must match Pivot exactly; a new pivot also needs the
// loop bound in ParsePivot raised.
constexpr std::string_view kPivotNames[] = {
    "TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"};
}

std::string_view PivotName(Pivot p) { return kPivotNames[static_cast<int>(p)]; }

// The match is exact, case included; on failure p keeps its value, so callers can preset a
// default.
bool ParsePivot(std::string_view name, Pivot& p) {
  for (int i = 0; i < 9; ++i) {
    if (kPivotNames[i] == name) {
      p = static_cast<Pivot>(i);
      return true;
    }
  }
  return false;
}

// Expects mn to be no greater than mx on each axis; swapped corners would store a negative size.
void Bounds::SetMinMax(Vec3 mn, Vec3 mx) {
  center = (mn + mx) * 0.5f;
  size = mx - mn;
}

// Grows from the box as it stands, so a default box would pull the origin in. Callers that start
// empty must first set the centre to their first point.
void Bounds::Encapsulate(Vec3 p) {
  Vec3 mn = Min(), mx = Max();
  SetMinMax({std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)},
            {std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)});
}

void Bounds::Encapsulate(const Bounds& b) {
  // Two opposite corners are enough because both boxes are aligned to the same axes.
  Encapsulate(b.Min());
  Encapsulate(b.Max());
}

// ---- UIWidget ------------------------------------------------------------------------------

void UIWidget::SetWidth(int w) {
  // Negative sizes become 0 before the comparison, so setting the current size again neither
  // counts as a change nor calls OnResize. The hook runs after the new width is stored and can
  // read it.
  int v = std::max(w, 0);
  if (v != width_) {
    width_ = v;
    ++changeCount_;
    OnResize();
  }
}

void UIWidget::SetHeight(int h) {
  int v = std::max(h, 0);
  if (v != height_) {
    height_ = v;
    ++changeCount_;
    OnResize();
  }
}

float UIWidget::FinalAlpha() const {
  float a = color.a;
  // Stops at the nearest ancestor holding a widget or panel and lets that one continue upwards, so
  // each level is multiplied in once. On an object holding both, the widget is taken.
  for (const Object* o = GetObject().Parent(); o; o = o->Parent()) {
    if (auto* w = o->GetComponent<UIWidget>()) return a * w->FinalAlpha();
    if (auto* p = o->GetComponent<UIPanel>()) return a * p->FinalAlpha();
  }
  if (auto* p = GetObject().GetComponent<UIPanel>()) return a * p->FinalAlpha();
  return a;
}

std::array<Vec3, 4> UIWidget::LocalCorners() const {
  Vec2 po = PivotOffset();
  // The pivot is the local origin. A 200 by 80 widget with a TopLeft pivot spans x 0..200 and y
  // -80..0.
  float x0 = -po.x * width_, y0 = -po.y * height_;
  float x1 = x0 + width_, y1 = y0 + height_;
  return {Vec3{x0, y0, 0}, Vec3{x0, y1, 0}, Vec3{x1, y1, 0}, Vec3{x1, y0, 0}};
}

std::array<Vec3, 4> UIWidget::WorldCorners() const {
  auto c = LocalCorners();
  for (auto& v : c) v = GetObject().TransformPoint(v);
  return c;
}

void UIWidget::SetPivotKeepPosition(Pivot p) {
  if (p == pivot) return;
  // Moves the object by the world-space shift of one corner. Going from Left to Right on an
  // unscaled, unrotated widget 100 wide takes that corner from 0 to -100, so the object moves by
  // +100.
  Vec3 before = WorldCorners()[0];
  pivot = p;
  Vec3 after = WorldCorners()[0];
  Object& o = GetObject();
  o.SetPosition(o.Position() + (before - after));
}

void UIWidget::SetAnchor(Object* target) { SetAnchor(target, 0, 0, 0, 0, 1, 0, 1, 0); }

void UIWidget::SetAnchor(Object* target, float leftRel, int leftAbs, float bottomRel, int bottomAbs,
                         float rightRel, int rightAbs, float topRel, int topAbs) {
  leftAnchor.Set(target, leftRel, leftAbs);
  bottomAnchor.Set(target, bottomRel, bottomAbs);
  rightAnchor.Set(target, rightRel, rightAbs);
  topAnchor.Set(target, topRel, topAbs);
  // A widget without anchors has paused its own Update; without this call the new targets would
  // not be followed. Nothing moves here: the rectangle changes at the next UpdateAnchors.
  ResumeUpdate();
}

void UIWidget::ResetAnchors() {
  for (AnchorPoint* a : {&leftAnchor, &rightAnchor, &bottomAnchor, &topAnchor}) {
    // Only the target is dropped; relative and absolute stay, and the side simply counts as unset.
    if (a->target && a->target->IsDestroyed()) a->target = nullptr;
  }
}

namespace {
// Left, bottom, right, top of a target in `space`'s parent coordinates.
struct Sides {
  float left, bottom, right, top;
};

// Works in the coordinates of self's parent because the result feeds SetLocalPosition. A target
// with neither widget nor panel collapses to a point, so `relative` has no effect on it. For a
// rotated target the sides are those of its enclosing box.
Sides TargetSides(const Object& target, const Object& self) {
  std::array<Vec3, 4> wc;
  if (auto* w = target.GetComponent<UIWidget>()) {
    wc = w->WorldCorners();
  } else if (auto* p = target.GetComponent<UIPanel>()) {
    wc = p->WorldCorners();
  } else {
    Vec3 pos = target.Position();
    wc = {pos, pos, pos, pos};
  }
  const Object* parent = self.Parent();
  float l = std::numeric_limits<float>::max(), b = l, r = -l, t = -l;
  for (Vec3 v : wc) {
    Vec3 lp = parent ? parent->InverseTransformPoint(v) : v;
    l = std::min(l, lp.x);
    r = std::max(r, lp.x);
    b = std::min(b, lp.y);
    t = std::max(t, lp.y);
  }
  return {l, b, r, t};
}
}  // namespace

void UIWidget::UpdateAnchors() {
  ResumeUpdate();
  // Must come before any edge is read, since the edges dereference their targets.
  ResetAnchors();
  if (!IsAnchored()) return;
  Object& self = GetObject();
  Vec3 pos = self.LocalPosition();
  Vec2 po = PivotOffset();
  // Position of one side: with a target spanning 0..400, relative 1 and absolute -10 give 390.
  // Call it only for a side whose target is set.
  auto edge = [&](const AnchorPoint& a, bool horizontal) {
    Sides s = TargetSides(*a.target, self);
    float lo = horizontal ? s.left : s.bottom, hi = horizontal ? s.right : s.top;
    return lo + (hi - lo) * a.relative + static_cast<float>(a.absolute);
  };
  // Horizontal.
  if (leftAnchor.target && rightAnchor.target) {
    // Both edges are read before the resize. Edges at 10 and 390 give width 380, and a Center
    // pivot puts x at 10 + 0.5 * 380 = 200.
    float l = edge(leftAnchor, true), r = edge(rightAnchor, true);
    int w = static_cast<int>(std::lround(r - l));
    SetWidth(w);
    // Uses width_ rather than w, so the position matches the size actually stored: crossed edges
    // give width 0 at the left edge. Rounding to whole units is absorbed on the right side.
    pos.x = l + po.x * static_cast<float>(width_);
  } else if (leftAnchor.target) {
    pos.x = edge(leftAnchor, true) + po.x * static_cast<float>(width_);
  } else if (rightAnchor.target) {
    // The pivot sits (1 - po.x) of the width left of the right edge; the width itself is kept.
    pos.x = edge(rightAnchor, true) - (1 - po.x) * static_cast<float>(width_);
  }
  if (bottomAnchor.target && topAnchor.target) {
    float b = edge(bottomAnchor, false), t = edge(topAnchor, false);
    int h = static_cast<int>(std::lround(t - b));
    SetHeight(h);
    pos.y = b + po.y * static_cast<float>(height_);
  } else if (bottomAnchor.target) {
    pos.y = edge(bottomAnchor, false) + po.y * static_cast<float>(height_);
  } else if (topAnchor.target) {
    pos.y = edge(topAnchor, false) - (1 - po.y) * static_cast<float>(height_);
  }
  // An axis without targets, and z, keep the local values read at the start.
  self.SetLocalPosition(pos);
}

void UIWidget::OnEnable() {
  if (updateAnchors == AnchorUpdate::OnEnable) UpdateAnchors();
}

void UIWidget::Start() {
  if (updateAnchors == AnchorUpdate::OnStart) UpdateAnchors();
}

// If every target was destroyed, UpdateAnchors clears them in this frame and the widget pauses in
// the next one. Widgets in the other two modes pause on their first Update.
void UIWidget::Update() {
  if (updateAnchors == AnchorUpdate::OnUpdate && IsAnchored()) {
    UpdateAnchors();
  } else {
    PauseUpdate();
  }
}

void UIWidget::OnCloned(const engine::CloneMap& map) {
  for (AnchorPoint* a : {&leftAnchor, &rightAnchor, &bottomAnchor, &topAnchor}) {
    // The copied component still holds the original's target pointers; the map translates them for
    // the cloned tree.
    if (a->target) a->target = map.Map(a->target);
  }
}

UIPanel* UIWidget::Panel() const { return panel_.On(GetObject()); }

int UIWidget::RaycastDepth() const {
  UIPanel* p = Panel();
  // Panel depth 2 and widget depth 5 give 2005. Panel order decides only while the widget depths
  // in use span less than 1000; without a panel the widget's own depth stands alone.
  return (p ? p->depth * 1000 : 0) + depth_;
}

// ---- UIPanel -------------------------------------------------------------------------------

UIPanel::UIPanel(const UIPanel& other)
    : engine::Clonable<UIPanel>(other),
      depth(other.depth),
      sortingOrder(other.sortingOrder),
      renderQueue(other.renderQueue),
      alpha(other.alpha),
      clipping(other.clipping),
      baseClipRegion(other.baseClipRegion),
      clipSoftness(other.clipSoftness),
      clipOffset_(other.clipOffset_) {}

void UIPanel::SetClipOffset(Vec2 offset) {
  if (offset == clipOffset_) return;
  // Stored before the listener runs, so the listener sees the new offset. An unchanged offset does
  // not notify.
  clipOffset_ = offset;
  if (onClipMove) onClipMove(*this);
}

engine::Rect UIPanel::FinalClipRegion() const {
  // baseClipRegion is ignored in this mode, but the offset still applies.
  if (clipping == Clipping::None) {
    Vec2 s = ScreenSizeInUnits(GetObject());
    return {clipOffset_.x, clipOffset_.y, s.x, s.y};
  }
  return {baseClipRegion.x + clipOffset_.x, baseClipRegion.y + clipOffset_.y, baseClipRegion.width,
          baseClipRegion.height};
}

Vec2 UIPanel::GetViewSize() const {
  engine::Rect r = FinalClipRegion();
  // Softness is taken off both ends: 300 wide with softness 10 leaves 280. ConstrainButDontClip
  // keeps the full region.
  if (clipping == Clipping::SoftClip)
    return {r.width - clipSoftness.x * 2, r.height - clipSoftness.y * 2};
  return {r.width, r.height};
}

std::array<Vec3, 4> UIPanel::WorldCorners() const {
  engine::Rect r = FinalClipRegion();
  // The region's x and y are its centre, so the edges lie half a size to either side.
  float x0 = r.x - r.width / 2, x1 = r.x + r.width / 2;
  float y0 = r.y - r.height / 2, y1 = r.y + r.height / 2;
  const Object& o = GetObject();
  return {o.TransformPoint({x0, y0, 0}), o.TransformPoint({x0, y1, 0}),
          o.TransformPoint({x1, y1, 0}), o.TransformPoint({x1, y0, 0})};
}

// Unlike the widget version, this looks at panels only: the alpha of widgets in between does not
// fade a panel.
float UIPanel::FinalAlpha() const {
  float a = alpha;
  for (const Object* o = GetObject().Parent(); o; o = o->Parent()) {
    if (auto* p = o->GetComponent<UIPanel>()) return a * p->FinalAlpha();
  }
  return a;
}

int UIPanel::HighestDepth(const Object& root, bool* found) {
  // Starting from the lowest int lets panels with negative depths report their real maximum. A
  // result of 0 can also mean no panel, which only `found` tells apart.
  int best = std::numeric_limits<int>::min();
  bool any = false;
  for (UIPanel* p : root.GetComponentsInChildren<UIPanel>(true)) {
    best = std::max(best, p->depth);
    any = true;
  }
  if (found) *found = any;
  return any ? best : 0;
}

// ---- UIRoot --------------------------------------------------------------------------------

int UIRoot::ActiveHeight() const {
  const engine::Screen& screen = GetEngine().GetScreen();
  // At least one pixel each way, so a screen reporting zero size cannot cause a division by zero
  // below.
  float sw = static_cast<float>(std::max(screen.Width(), 1));
  float sh = static_cast<float>(std::max(screen.Height(), 1));
  // Only Flexible follows the pixel height; both constrained styles take the path below.
  if (scalingStyle == ScalingStyle::Flexible) {
    return std::clamp(static_cast<int>(sh), minimumHeight, maximumHeight);
  }
  if (fitWidth && fitHeight) {
    // Whichever keeps the whole design area on screen.
    float screenAspect = sw / sh;
    float designAspect = static_cast<float>(manualWidth) / static_cast<float>(manualHeight);
    // The screen is narrower than the design, so the height grows until the width fits: 1280x720
    // on a 1024x768 screen gives 1280 / 1.333 = 960. Wider screens keep manualHeight and gain
    // width instead.
    if (screenAspect < designAspect) {
      return static_cast<int>(std::lround(static_cast<float>(manualWidth) / screenAspect));
    }
    return manualHeight;
  }
  if (fitWidth) return static_cast<int>(std::lround(static_cast<float>(manualWidth) * sh / sw));
  return manualHeight;
}

float UIRoot::PixelSizeAdjustment() const {
  int h = std::max(GetEngine().GetScreen().Height(), 1);
  return static_cast<float>(ActiveHeight()) / static_cast<float>(h);
}

UIRoot* UIRoot::Find(const Object& obj) { return obj.GetComponentInParent<UIRoot>(true); }

float UIRoot::GetPixelSizeAdjustment(const Object& obj) {
  UIRoot* r = Find(obj);
  return r ? r->PixelSizeAdjustment() : 1.0f;
}

// In that 1024x768 case the adjustment is 960 / 768 = 1.25, which gives 1280 by 960 units.
Vec2 ScreenSizeInUnits(const Object& obj) {
  const engine::Screen& s = obj.GetEngine().GetScreen();
  float adj = UIRoot::GetPixelSizeAdjustment(obj);
  return {static_cast<float>(s.Width()) * adj, static_cast<float>(s.Height()) * adj};
}

// ---- Bounds of widget trees ----------------------------------------------------------------

namespace {
template <class F>
void ForEachWidget(const Object& o, bool considerInactive, bool isRoot, F&& fn) {
  // The starting object is checked against its whole ancestry; for children their own flag is
  // enough, since the recursion only gets there through active parents. An inactive object hides
  // its entire subtree.
  if (!considerInactive && !(isRoot ? o.ActiveInHierarchy() : o.ActiveSelf())) return;
  for (UIWidget* w : o.GetComponents<UIWidget>()) {
    // A disabled widget is left out even when inactive objects count, but its children are still
    // visited.
    if (w->Enabled()) fn(*w);
  }
  for (Object* c : o.Children()) ForEachWidget(*c, considerInactive, false, fn);
}
}  // namespace

Bounds CalculateRelativeWidgetBounds(const Object& relativeTo, const Object& content,
                                     bool considerInactive) {
  bool any = false;
  Bounds b;
  ForEachWidget(content, considerInactive, true, [&](UIWidget& w) {
    for (Vec3 c : w.WorldCorners()) {
      Vec3 p = relativeTo.InverseTransformPoint(c);
      // The first corner replaces the default box instead of growing it; otherwise a widget at x
      // 100..200 would report 0..200.
      if (!any) {
        b.center = p;
        b.size = {};
        any = true;
      } else {
        b.Encapsulate(p);
      }
    }
  });
  return b;
}

Bounds CalculateRelativeWidgetBounds(const Object& obj, bool considerInactive) {
  return CalculateRelativeWidgetBounds(obj, obj, considerInactive);
}

Bounds CalculateAbsoluteWidgetBounds(const Object& content) {
  bool any = false;
  Bounds b;
  ForEachWidget(content, false, true, [&](UIWidget& w) {
    for (Vec3 c : w.WorldCorners()) {
      if (!any) {
        b.center = c;
        b.size = {};
        any = true;
      } else {
        b.Encapsulate(c);
      }
    }
  });
  return b;
}

// ---- Springs -------------------------------------------------------------------------------

namespace {
// Negative times count as 0. Frames shorter than half a millisecond round to 0 steps, so the
// springs stand still for that call.
int Millis(float dt) {
  float t = std::min(std::max(dt, 0.0f), 1.0f);
  return static_cast<int>(std::lround(t * 1000.0f));
}
}  // namespace

Vec2 SpringDampen(Vec2& velocity, float strength, float deltaTime) {
  int ms = Millis(deltaTime);
  float f = 1.0f - strength * 0.001f;
  float d = std::pow(f, static_cast<float>(ms));
  // The decaying velocity summed over the frame in closed form, scaled by 0.06. With strength 9
  // over 100 ms, d is about 0.405, so a velocity of 10 yields an offset near 39.5 and drops to
  // about 4.05.
  Vec2 offset = velocity * ((d - 1.0f) / std::log(f) * 0.06f);
  // Must follow the offset, which is based on the velocity at the start of the frame.
  velocity = velocity * d;
  return offset;
}

Vec3 SpringDampen(Vec3& velocity, float strength, float deltaTime) {
  int ms = Millis(deltaTime);
  float f = 1.0f - strength * 0.001f;
  float d = std::pow(f, static_cast<float>(ms));
  Vec3 offset = velocity * ((d - 1.0f) / std::log(f) * 0.06f);
  velocity = velocity * d;
  return offset;
}

float SpringLerp(float from, float to, float strength, float deltaTime) {
  int ms = Millis(deltaTime);
  float k = strength * 0.001f;
  // Each step covers a fixed share of the remaining distance: strength 10 from 0 to 100 gives 1,
  // then 1.99. At strengths below 1000 the target is approached without overshooting.
  for (int i = 0; i < ms; ++i) from += (to - from) * k;
  return from;
}

Vec3 SpringLerp(Vec3 from, Vec3 to, float strength, float deltaTime) {
  int ms = Millis(deltaTime);
  float k = strength * 0.001f;
  for (int i = 0; i < ms; ++i) from = from + (to - from) * k;
  return from;
}

Vec2 ConstrainRect(Vec2 minRect, Vec2 maxRect, Vec2 minArea, Vec2 maxArea) {
  Vec2 offset;
  float contentX = maxRect.x - minRect.x, contentY = maxRect.y - minRect.y;
  float areaX = maxArea.x - minArea.x, areaY = maxArea.y - minArea.y;
  // Widening the area by the excess on both sides lets oversized content slide while still
  // covering the area. Content 10..110 in area 0..60 has an excess of 50, so the area becomes
  // -50..110 and the offset is 0; content at 20..120 is moved back by 10.
  if (contentX > areaX) {
    float diff = contentX - areaX;
    minArea.x -= diff;
    maxArea.x += diff;
  }
  if (contentY > areaY) {
    float diff = contentY - areaY;
    minArea.y -= diff;
    maxArea.y += diff;
  }
  // The offset is returned, not applied; content already inside gives no movement on that axis.
  if (minRect.x < minArea.x) offset.x += minArea.x - minRect.x;
  if (maxRect.x > maxArea.x) offset.x -= maxRect.x - maxArea.x;
  if (minRect.y < minArea.y) offset.y += minArea.y - minRect.y;
  if (maxRect.y > maxArea.y) offset.y -= maxRect.y - maxArea.y;
  return offset;
}

}  // namespace widgets
