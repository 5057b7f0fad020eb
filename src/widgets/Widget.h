// The widget base of the headless UI toolkit: rectangles with a depth, a size, a pivot, a
// colour and anchors, grouped under panels (depth, alpha, clipping) below a UI root that
// fixes the design size. Nothing is drawn; geometry is real so that layout can be tested.
//
//   auto* w = obj->AddComponent<widgets::UIWidget>();
//   w->SetDimensions(200, 80);
//   w->pivot = widgets::Pivot::TopLeft;
//   w->SetAnchor(parentObj, 0, 10, 0, 10, 1, -10, 1, -10);   // inset 10 on every side
//   w->ResetAndUpdateAnchors();
//   widgets::Bounds b = widgets::CalculateRelativeWidgetBounds(*root, *obj);
//
// Coordinates: UI units, y up, the UI root at the origin. A widget's rectangle is placed
// around its object's position by its pivot. Hazards: anchors are applied when asked
// (UpdateAnchors) or at the moments chosen by `updateAnchors`, never implicitly on read. A
// widget with nothing to follow on update leaves the frame's Update pass (crowded screens hold
// thousands of widgets); SetAnchor and UpdateAnchors bring it back, so a running widget given
// anchors through its `AnchorPoint` fields or a new `updateAnchors` needs one of those calls.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/HeldComponent.h"
#include "engine/Math.h"

namespace widgets {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color& x, const Color& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }
  static Color White() { return {1, 1, 1, 1}; }
  static Color Black() { return {0, 0, 0, 1}; }
  static Color Lerp(Color from, Color to, float t);
  // "RRGGBB" or "RRGGBBAA"; false (and c unchanged) when malformed.
  static bool ParseHex(std::string_view hex, Color& c);
  std::string ToHex(bool withAlpha = false) const;
};

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
// 0..1 from the left and from the bottom: TopLeft is (0, 1).
engine::Vec2 GetPivotOffset(Pivot p);
std::string_view PivotName(Pivot p);
bool ParsePivot(std::string_view name, Pivot& p);

// An axis-aligned box (centre and size); `valid` is false until something was enclosed.
struct Bounds {
  engine::Vec3 center;
  engine::Vec3 size;
  engine::Vec3 Min() const { return center - size * 0.5f; }
  engine::Vec3 Max() const { return center + size * 0.5f; }
  engine::Vec3 Extents() const { return size * 0.5f; }
  void SetMinMax(engine::Vec3 mn, engine::Vec3 mx);
  void Encapsulate(engine::Vec3 p);
  void Encapsulate(const Bounds& b);
};

class UIPanel;

// One side of an anchor: a target object and where on it (relative 0..1 of the target's
// extent on that axis, plus an absolute offset in UI units).
struct AnchorPoint {
  engine::Object* target = nullptr;
  float relative = 0;
  int absolute = 0;
  void Set(engine::Object* t, float rel, int abs) {
    target = t;
    relative = rel;
    absolute = abs;
  }
};

enum class AnchorUpdate { OnEnable, OnUpdate, OnStart };

class UIWidget : public engine::Clonable<UIWidget> {
 public:
  UIWidget() = default;
  UIWidget(const UIWidget&) = default;

  Pivot pivot = Pivot::Center;
  Color color;
  int renderQueue = 3000;  // kept for views that read it; nothing draws
  AnchorUpdate updateAnchors = AnchorUpdate::OnUpdate;
  AnchorPoint leftAnchor, rightAnchor, bottomAnchor, topAnchor;
  // Set when a box collider on the same object follows this widget's rectangle.
  bool autoResizeBoxCollider = true;

  int Depth() const { return depth_; }
  void SetDepth(int d) { depth_ = d; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  virtual void SetWidth(int w);
  virtual void SetHeight(int h);
  void SetDimensions(int w, int h) {
    SetWidth(w);
    SetHeight(h);
  }
  float Alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  // Own alpha times the alpha of the nearest widget or panel above.
  float FinalAlpha() const;

  // Left, bottom, right, top in the object's local space.
  engine::Vec2 PivotOffset() const { return GetPivotOffset(pivot); }
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<engine::Vec3, 4> LocalCorners() const;
  std::array<engine::Vec3, 4> WorldCorners() const;
  // The point where the pivot sits changes when the pivot changes; this keeps the rectangle
  // in place on screen.
  void SetPivotKeepPosition(Pivot p);

  // Anchors: every side may follow a target. Horizontal anchoring needs both left and right
  // (else the size stays and only the position follows the one set side); same vertically.
  void SetAnchor(engine::Object* target);  // all four sides flush with the target
  void SetAnchor(engine::Object* target, float leftRel, int leftAbs, float bottomRel, int bottomAbs,
                 float rightRel, int rightAbs, float topRel, int topAbs);
  bool IsAnchored() const {
    return leftAnchor.target || rightAnchor.target || bottomAnchor.target || topAnchor.target;
  }
  void UpdateAnchors();
  // Recomputes nothing stored (offsets are absolute here) but drops targets that were
  // destroyed; kept so callers can say "reset and apply" as they would elsewhere.
  void ResetAnchors();
  void ResetAndUpdateAnchors() {
    ResetAnchors();
    UpdateAnchors();
  }

  // The panel this widget belongs to (nearest above, itself included), or nullptr. Held
  // between calls: searched again only after components or parents changed somewhere.
  UIPanel* Panel() const;
  // Panel depth * 1000 + depth: what decides which widget is on top.
  int RaycastDepth() const;

  // Something changed that a view may want to re-lay out (kept for parity with callers).
  void MarkAsChanged() { ++changeCount_; }
  int ChangeCount() const { return changeCount_; }

  virtual std::string_view KindName() const { return "UIWidget"; }
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void OnEnable() override;
  void Start() override;
  // Final: a widget pauses its own Update when it has nothing to follow, which would silence
  // a subclass's.
  void Update() final;
  virtual void OnResize() {}

  int depth_ = 0;
  int width_ = 100;
  int height_ = 100;
  int changeCount_ = 0;

 private:
  mutable engine::HeldComponent<UIPanel, engine::Lookup::InParent> panel_;
};

enum class Clipping { None, SoftClip, ConstrainButDontClip };

class UIPanel : public engine::Clonable<UIPanel> {
 public:
  UIPanel() = default;
  // A copy starts without a clip-move listener: the listener belongs to the original's list.
  UIPanel(const UIPanel& other);

  int depth = 0;
  int sortingOrder = 0;
  int renderQueue = 3000;
  float alpha = 1;
  Clipping clipping = Clipping::None;
  // Centre x, centre y, width, height in the panel's local space (before the offset).
  engine::Rect baseClipRegion{0, 0, 300, 200};  // x, y hold the centre here
  engine::Vec2 clipSoftness;
  // Runs whenever the clip offset moves (the scroll view moves its panel this way).
  std::function<void(UIPanel&)> onClipMove;

  engine::Vec2 ClipOffset() const { return clipOffset_; }
  void SetClipOffset(engine::Vec2 offset);
  // Centre and size of the visible area in local space, offset included. Without
  // clipping: the screen (in UI units) around the panel's origin.
  engine::Rect FinalClipRegion() const;
  engine::Vec2 GetViewSize() const;
  // Bottom-left, top-left, top-right, bottom-right of the visible area, in world space.
  std::array<engine::Vec3, 4> WorldCorners() const;
  float FinalAlpha() const;
  bool HasClipping() const { return clipping != Clipping::None; }

  // Highest depth among the panels on and under an object (inactive ones included).
  static int HighestDepth(const engine::Object& root, bool* found = nullptr);

 private:
  engine::Vec2 clipOffset_;
};

enum class ScalingStyle { Flexible, Constrained, ConstrainedOnMobiles };

// The UI root: the design size that maps screen pixels to UI units.
class UIRoot : public engine::Clonable<UIRoot> {
 public:
  UIRoot() = default;
  UIRoot(const UIRoot&) = default;

  ScalingStyle scalingStyle = ScalingStyle::Constrained;
  int manualWidth = 1280;
  int manualHeight = 720;
  int minimumHeight = 320;
  int maximumHeight = 1536;
  bool fitWidth = false;
  bool fitHeight = true;

  // UI units covered by the screen's height.
  int ActiveHeight() const;
  // UI units per screen pixel.
  float PixelSizeAdjustment() const;
  static float GetPixelSizeAdjustment(const engine::Object& obj);
  // The root above an object (itself included); nullptr when none.
  static UIRoot* Find(const engine::Object& obj);
};

// Screen size in UI units for an object (its root's scale; 1 unit per pixel without one).
engine::Vec2 ScreenSizeInUnits(const engine::Object& obj);

// Box around every enabled widget under `content` (itself included), in `relativeTo`'s
// local space. Inactive objects count only when considerInactive. An empty result is a
// zero box at the origin.
Bounds CalculateRelativeWidgetBounds(const engine::Object& relativeTo,
                                     const engine::Object& content, bool considerInactive = false);
Bounds CalculateRelativeWidgetBounds(const engine::Object& obj, bool considerInactive = false);
// The same in world space.
Bounds CalculateAbsoluteWidgetBounds(const engine::Object& content);

// Spring helpers in 1 ms steps (frames longer than a second count as one second), so a
// long frame moves as far as several short ones.
engine::Vec2 SpringDampen(engine::Vec2& velocity, float strength, float deltaTime);
engine::Vec3 SpringDampen(engine::Vec3& velocity, float strength, float deltaTime);
float SpringLerp(float from, float to, float strength, float deltaTime);
engine::Vec3 SpringLerp(engine::Vec3 from, engine::Vec3 to, float strength, float deltaTime);
// Offset that keeps content inside an area (content larger than the area: the area inside
// the content). Per axis: min below the area's min pushes up, max beyond pushes down.
engine::Vec2 ConstrainRect(engine::Vec2 minRect, engine::Vec2 maxRect, engine::Vec2 minArea,
                           engine::Vec2 maxArea);

}  // namespace widgets
