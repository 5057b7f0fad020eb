// Layout components: grids, tables, scroll views with momentum and spring-back, and the
// wrap-content list that reuses a fixed set of cells for a list of any length.
//
//   auto* grid = obj->AddComponent<widgets::UIGrid>();
//   grid->maxPerLine = 3;  grid->cellWidth = 200;  grid->cellHeight = 200;
//   grid->Reposition();                  // children at (0,0) (200,0) (400,0) (0,-200) ...
//
//   scroll->movement = widgets::Movement::Vertical;
//   wrap->minIndex = 0;  wrap->maxIndex = 9999;   // item i at y = -i * itemSize
//   wrap->onInitializeItem = [](engine::Object* cell, int wrapIndex, int realIndex) { ... };
//   scroll->MoveRelative({0, 300, 0});            // cells that left the view are refilled
//
// Positions are local to the layout's object. Children are measured by the box around
// their widgets (CalculateRelativeWidgetBounds), inactive ones only when the layout says so.
#pragma once

#include <functional>
#include <vector>

#include "widgets/Controls.h"
#include "widgets/UICamera.h"
#include "widgets/Widget.h"

namespace widgets {

enum class Arrangement { Horizontal, Vertical, CellSnap };
enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };

class UIGrid : public engine::Clonable<UIGrid> {
 public:
  UIGrid() = default;
  UIGrid(const UIGrid&) = default;

  Arrangement arrangement = Arrangement::Horizontal;
  Sorting sorting = Sorting::None;
  Pivot pivot = Pivot::TopLeft;
  int maxPerLine = 0;  // 0: one endless line
  float cellWidth = 200;
  float cellHeight = 200;
  bool animateSmoothly = false;
  bool hideInactive = true;
  bool keepWithinPanel = false;
  std::function<void()> onReposition;
  std::function<bool(engine::Object*, engine::Object*)> onCustomSort;
  // Reposition at the next Update.
  bool repositionNow = false;

  // The children that take part, in layout order.
  std::vector<engine::Object*> GetChildList() const;
  void Reposition();

 protected:
  void Start() override;
  void Update() override;
  // Places the sorted cells; layouts of the game's own replace it.
  virtual void ResetPosition(const std::vector<engine::Object*>& list);
  void Place(engine::Object* child, engine::Vec3 pos);
  void ConstrainWithinPanel();
};

// The grid of a list made in code: the object's own when it has one (a template's settings
// win), else a new one with these settings.
UIGrid& GridOf(engine::Object& list, Arrangement arrangement, float cellWidth, float cellHeight,
               Pivot pivot = Pivot::TopLeft);

enum class TableDirection { Down, Up };

class UITable : public engine::Clonable<UITable> {
 public:
  UITable() = default;
  UITable(const UITable&) = default;

  int columns = 0;  // cells per row; 0: one endless row
  TableDirection direction = TableDirection::Down;
  Sorting sorting = Sorting::None;
  Pivot pivot = Pivot::TopLeft;          // which corner of the table sits at the origin
  Pivot cellAlignment = Pivot::TopLeft;  // where a child sits inside its cell
  bool hideInactive = true;
  bool keepWithinPanel = false;
  // Space on each side of every cell (so 2 * padding between neighbours).
  engine::Vec2 padding;
  std::function<void()> onReposition;
  std::function<bool(engine::Object*, engine::Object*)> onCustomSort;
  bool repositionNow = false;

  std::vector<engine::Object*> GetChildList() const;
  void Reposition();

 protected:
  void Start() override;
  void Update() override;
};

enum class Movement { Horizontal, Vertical, Unrestricted, Custom };
enum class DragEffect { None, Momentum, MomentumAndSpring };

class UIScrollView : public engine::Clonable<UIScrollView>, public UIEventHandler {
 public:
  UIScrollView() = default;
  UIScrollView(const UIScrollView&) = default;

  Movement movement = Movement::Horizontal;
  engine::Vec2 customMovement{1, 0};
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;
  bool disableDragIfFits = false;
  bool smoothDragStart = true;
  float momentumAmount = 35;
  float scrollWheelFactor = 0.25f;
  Pivot contentPivot = Pivot::TopLeft;
  UIProgressBar* horizontalScrollBar = nullptr;
  UIProgressBar* verticalScrollBar = nullptr;
  std::function<void()> onDragStarted, onDragFinished, onMomentumMove, onStoppedMoving;

  UIPanel* Panel() const;
  // Box around the content in this object's space (cached until InvalidateBounds).
  const Bounds& GetBounds();
  void InvalidateBounds() { boundsValid_ = false; }
  bool CanMoveHorizontally() const;
  bool CanMoveVertically() const;
  bool ShouldMoveHorizontally();
  bool ShouldMoveVertically();
  bool IsDragging() const { return pressed_ && dragStarted_; }

  engine::Vec3 CurrentMomentum() const { return momentum_; }
  void SetCurrentMomentum(engine::Vec3 m) { momentum_ = m; }

  // Moves the content by a local offset (the visible area keeps its place on screen).
  void MoveRelative(engine::Vec3 relative);
  void MoveAbsolute(engine::Vec3 worldDelta);
  // Brings the content back inside the view: at once, or by springing there.
  bool RestrictWithinBounds(bool instant);
  bool RestrictWithinBounds(bool instant, bool horizontal, bool vertical);
  void DisableSpring();
  // Puts the content's pivot point on the view's same point (on the axes it moves).
  void ResetPosition();
  void UpdateScrollbars();

  void Press(bool pressed);
  void Drag(engine::Vec2 delta);
  void Scroll(float delta);

  void OnPress(bool pressed) override { Press(pressed); }
  void OnDrag(engine::Vec2 delta) override { Drag(delta); }
  void OnScroll(float delta) override { Scroll(delta); }
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Vec3 AxisMask(engine::Vec3 v) const;
  Bounds bounds_;
  bool boundsValid_ = false;
  engine::Vec3 momentum_;
  float scroll_ = 0;
  bool pressed_ = false;
  bool dragStarted_ = false;
  bool moving_ = false;
};

// Forwards touches on a list row to the scroll view above it.
class UIDragScrollView : public engine::Clonable<UIDragScrollView>, public UIEventHandler {
 public:
  UIDragScrollView() = default;
  UIDragScrollView(const UIDragScrollView&) = default;
  UIScrollView* scrollView = nullptr;  // found above when not set

  void OnPress(bool pressed) override;
  void OnDrag(engine::Vec2 delta) override;
  void OnScroll(float delta) override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  UIScrollView* Target();
};

// Moves a panel's object to a local target by a spring, keeping its clip region in place.
class SpringPanel : public engine::Clonable<SpringPanel> {
 public:
  SpringPanel() = default;
  SpringPanel(const SpringPanel&) = default;
  engine::Vec3 target;
  float strength = 10;
  std::function<void()> onFinished;
  static SpringPanel* Begin(engine::Object& obj, engine::Vec3 pos, float strength);

 protected:
  void Update() override;
};

class UIWrapContent : public engine::Clonable<UIWrapContent> {
 public:
  UIWrapContent() = default;
  UIWrapContent(const UIWrapContent&) = default;

  int itemSize = 100;
  bool cullContent = true;
  // Range of item indices; equal values mean no limit. Item i sits at x = i * itemSize
  // (horizontal) or y = -i * itemSize (vertical).
  int minIndex = 0;
  int maxIndex = 0;
  bool hideInactive = false;
  std::function<void(engine::Object* item, int wrapIndex, int realIndex)> onInitializeItem;

  virtual void SortBasedOnScrollMovement();
  void SortAlphabetically();
  virtual void WrapContent();
  const std::vector<engine::Object*>& Children() const { return mChildren; }
  // A copy finds its own scroll view and cells when it starts.
  void OnCloned(const engine::CloneMap&) override {
    mPanel = nullptr;
    mScroll = nullptr;
    mChildren.clear();
    mFirstTime = true;
  }

 protected:
  void Start() override;
  virtual bool CacheScrollView();
  virtual void UpdateItem(engine::Object* item, int index);
  void ResetChildPositions();
  void OnMove(UIPanel& panel);
  int RealIndex(const engine::Object& item) const;

  UIPanel* mPanel = nullptr;
  UIScrollView* mScroll = nullptr;
  bool mHorizontal = false;
  bool mFirstTime = true;
  std::vector<engine::Object*> mChildren;
};

}  // namespace widgets
