// Layout and list widgets of the game's own, beside the toolkit's grid, table and lists:
// a stacking table and a width-flowing table, a right-to-left grid, a movable reel, a circle,
// a scroll view that centres short content, list groups, a list its owner fills at the edges,
// the progress bar with its thumb and a button that repeats while held.
//
//   auto* t = obj->AddComponent<ui::UITable2>();  t->interval = 10;  t->Reposition();
//   auto xs = ui::UITable_UsingWidth::GetCalculatedPositionList(3, 250, 100, 40, {10, 5});
//   auto* c = obj->AddComponent<ui::GridCircle>();  c->Radius_Width = 100;  c->Reposition();
//
// Sizes are the bounds of a child's widgets in the container's space (the toolkit's relative
// widget bounds, children included).
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/WeakHandle.h"
#include "ui/ShownTimeText.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Widget.h"

namespace ui {

// Stacks children top to bottom with a fixed gap.
class UITable2 : public engine::Clonable<UITable2> {
 public:
  bool includeInactiveObj = false;
  float interval = 0;
  void Reposition() { RepositionFromY(0); }
  void RepositionFromY(float _StartY);
  void RepositionInHere();
  // Re-stacks around a row whose height changed, keeping it in place.
  void RepositionFromList(engine::Object* _List, float _AddedValue = 0);

 private:
  bool Takes(const engine::Object& child) const { return includeInactiveObj || child.ActiveSelf(); }
  widgets::Bounds Measure(const engine::Object& child) const;
};

// Flows children left to right, wrapping at a maximum width.
class UITable_UsingWidth : public engine::Clonable<UITable_UsingWidth> {
 public:
  engine::WeakHandle<widgets::UIPanel> targetPanel;
  float maxWidthSize = std::numeric_limits<float>::infinity();
  engine::Vec2 padding{0, 0};
  bool hideInactive = true;
  std::vector<engine::Object*> children;
  // What the last Reposition placed, each with its line from 0: the dump tells the lines.
  struct Placed {
    engine::WeakHandle<engine::Object> obj;
    int line = 0;
  };
  std::vector<Placed> placed;

  void Reposition();
  // The settings check of the view designer: paddings not negative, the panel's width, 0 or
  // less unlimited; then Reposition.
  void CheckSettings();
  // Centres of equal-sized items flowed into a width.
  static std::vector<engine::Vec3> GetCalculatedPositionList(int _itemCount, float _totalWidth,
                                                             float _itemWidth, float _itemHeight,
                                                             engine::Vec2 _padding);
};

enum class ObjectOrderType { LeftToRight = 1, RightToLeft = -1 };

// A grid that can lay its cells out right to left; a copy from a template keeps its order.
class UIGridExt : public engine::Clonable<UIGridExt, widgets::UIGrid> {
 public:
  ObjectOrderType orderType = ObjectOrderType::LeftToRight;

 protected:
  void ResetPosition(const std::vector<engine::Object*>& list) override;
};

// A wrap-content list for custom scroll directions that code can move and reset (reels);
// the list's own collection step serves, with the direction found here.
class UIWrapContentExt : public engine::Clonable<UIWrapContentExt, widgets::UIWrapContent> {
 public:
  void MoveContent(float _moveSize);
  void MoveContentReset();
  bool Horizontal() const { return mHorizontal; }

 protected:
  bool CacheScrollView() override;
};

// Fits a grid's column count to the screen width once, and centres it.
class GridContentAutoSetter : public engine::Clonable<GridContentAutoSetter> {
 public:
  float scrollViewWidth = 0;
  float scrollViewHeight = 0;

 protected:
  void Start() override;
};

enum class GridCircleOrder { ClockWise, CounterClockWise };

// Children evenly on an ellipse; 0 degrees is straight up.
class GridCircle : public engine::Clonable<GridCircle> {
 public:
  GridCircleOrder CircleOrder = GridCircleOrder::ClockWise;
  float TotalAngle = 360;
  float StartAngle = 0;
  float Radius_Width = 1;
  float Radius_Height = 1;
  bool OnlyUseWidth = true;
  void Reposition();

 protected:
  void Start() override { Reposition(); }
};

// Short content sits centred, long content starts at the top.
class AutoScrollViewPivot : public engine::Clonable<AutoScrollViewPivot> {
 public:
  widgets::Pivot overSize_Pivot = widgets::Pivot::TopLeft;
  widgets::Pivot underSize_Pivot = widgets::Pivot::Center;
  bool curFit = false;
  // True when the content overflows the visible area.
  bool isFit();

 protected:
  // The content present at start already picks its pivot; later changes pick it again.
  void Start() override { Apply(isFit()); }
  void LateUpdate() override;

 private:
  void Apply(bool fit);
};

// A table or grid with its row template, for screens that add, list and clear rows.
struct ListGroup {
  widgets::UITable* table = nullptr;
  engine::Object* list = nullptr;  // the row template
  widgets::UIGrid* grid = nullptr;

  void Reposition();
  void RepositionScrollView();
  engine::Object* Add();
  template <class T>
  T* Add() {
    engine::Object* o = Add();
    return o ? o->GetComponent<T>() : nullptr;
  }
  std::vector<engine::Object*> GetListAll() const;
  void DestroyChild();
};

// The bar's thumb shows only while the bar is neither empty nor (optionally) full.
class UIProgressThumbCtr : public engine::Clonable<UIProgressThumbCtr> {
 public:
  bool controlActive = false;
  bool notActiveFull = false;
  bool thumbEnable = false;
  void SetThumbEnable(bool value) { thumbEnable = value; }
  void Refresh();

 protected:
  void Start() override;

 private:
  widgets::UIProgressBar* progressBar = nullptr;
  engine::WeakHandle<engine::Object> thumbObj;
};

// The common progress bar with its time or text label.
class ProgressUI : public engine::Clonable<ProgressUI> {
 public:
  widgets::UIProgressBar* progressBar = nullptr;
  widgets::UILabel* timeLabel = nullptr;
  UIProgressThumbCtr* progressThumbCtr = nullptr;
  void SetData(float progress, const std::string& text);
  void SetData(float progress, const std::string& text, bool thumbEnable);
  // The remaining time of a running work, in nanoseconds. Countdowns call this every frame:
  // the text is formatted again only when its whole seconds change (or someone else wrote the
  // label).
  void SetData(float progress, int64_t nanoSec);

 private:
  ShownTimeText shownTime_;
};

// A button that keeps firing while it is held (real time, whatever the time scale).
class UIRepeatButton : public widgets::UIButton {
 public:
  widgets::EventList onRepeat;
  float delay = 0.5f;
  float interval = 0.05f;
  bool mIsPressed = false;
  double mNextClick = 0;
  int fired = 0;
  void OnPress(bool pressed) override;

 protected:
  void Update() override;

 private:
  void Fire();
};

// A vertical list of rows of differing heights that its owner fills from the edges: each frame
// rows more than 1.2 world units outside the markers are switched off, and when the gap above
// the highest (below the lowest) active row exceeds emptyInterval the owner is told with that
// row; it adds the neighbouring row with AddTopList / AddBottomList. Idle while either callback
// is unset. The rows are the active rows of objectPool (the first pool among the children, found
// on waking), or without a pool the active children of `content`.
//
//   scroll->bottomEmptyEvent = [&](engine::Object* row) { scroll->AddBottomList(Next(row)); };
//   if (scroll->CheckCurrentState(row, true, 50)) ...   // less than half of it above the top
class ObjectPool;

class MailRecyclingScroll : public engine::Clonable<MailRecyclingScroll> {
 public:
  using EmptyCallBack = std::function<void(engine::Object* edgeRow)>;
  EmptyCallBack topEmptyEvent, bottomEmptyEvent;
  engine::WeakHandle<engine::Object> top, bottom, content;
  float emptyInterval = 10;
  float listInterval = 0;
  engine::WeakHandle<ObjectPool> objectPool;
  engine::WeakHandle<widgets::UIPanel> panel;  // the scroll panel on this object

  void AddTopList(engine::Object* newRow);
  void AddBottomList(engine::Object* newRow);
  // With `_Down`: the row's lowest edge is below the top marker's; without: its highest edge is
  // above the bottom marker's. Bounds are each object's own.
  bool CheckShowCurrentState(engine::Object* _LatelyObj, bool _Down) const;
  // With `_Down`: less than `_OverlapRatio` percent of the row's height sticks out above the top
  // marker; without: less than that below the bottom marker.
  bool CheckCurrentState(engine::Object* _LatelyObj, bool _Down, int _OverlapRatio) const;
  // Every T among the children, inactive ones included.
  template <class T>
  std::vector<T*> GetAllComponent() const {
    return GetObject().GetComponentsInChildren<T>(true);
  }
  // The frame step (LateUpdate runs it).
  void CheckEdges();

 protected:
  void Awake() override;
  void LateUpdate() override { CheckEdges(); }

 private:
  std::vector<engine::Object*> ActiveRows() const;  // lowest first
  bool Settled() const;                             // a scroll view above that no finger drags
  void SettleAtTheEnd(bool atTop);
  void Place(engine::Object* newRow, bool above);
};

// Names the list widgets above for view templates (and the screen dump).
void RegisterListWidgetKinds();

}  // namespace ui
